/*
 * Wraps the Windows RECT with arithmetic: construction from coordinates, points, sizes or another
 * rectangle, queries, and in-place edits, with operators that forward to the named methods.
 * Rectangles are half-open, so PtInRect excludes the right and bottom edges and Width is simply
 * right minus left. The binary operators copy *this and apply the matching in-place method to the
 * copy.
 */
#pragma once

#include "AfxDefs.h"
#include "CPoint.h"
#include "CSize.h"

// Rectangle (left, top, right, bottom); right and bottom lie outside. Converts to LPRECT
// and LPCRECT.
class CRect : public tagRECT
{
public:
    // (0, 0, 0, 0) is both empty and null.
    CRect() { SetRectEmpty(); }
    CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
    CRect(const RECT& srcRect) { CopyRect(&srcRect); }
    // A NULL pointer gives the empty rectangle through CopyRect.
    CRect(LPCRECT lpSrcRect) { CopyRect(lpSrcRect); }
    // Example: point (2, 3) and size (10, 5) give (2, 3, 12, 8).
    CRect(POINT point, SIZE size) { SetRect(point.x, point.y, point.x + size.cx, point.y + size.cy); }
    CRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }

    // Negative when the rectangle is not normalised.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // Relies on left and top lying next to each other like POINT's x and y, and likewise right and
    // bottom; writes through the returned reference change the rectangle.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    // Integer division rounds toward zero: (0, 0, 5, 5) gives (2, 2).
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Lets a CRect be passed wherever a RECT pointer is expected, with no copy.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Empty: width or height not positive. Null: all four coordinates 0.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open: for (0, 0, 10, 10) the point (9, 9) is inside and (10, 5) is not.
    BOOL PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
    void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT lpSrcRect)
    {
        if (lpSrcRect != NULL)
            SetRect(lpSrcRect->left, lpSrcRect->top, lpSrcRect->right, lpSrcRect->bottom);
        else
            SetRectEmpty();
    }
    // A NULL pointer never counts as equal.
    BOOL EqualRect(LPCRECT lpRect) const
    {
        return lpRect != NULL && left == lpRect->left && top == lpRect->top &&
               right == lpRect->right && bottom == lpRect->bottom;
    }

    void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The four fields are amounts, not coordinates: (1, 2, 3, 4) moves left out by 1, top by 2,
    // right by 3 and bottom by 4. lpRect is dereferenced, so it must not be NULL.
    void InflateRect(LPCRECT lpRect) { InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Positive amounts push every side outward and negative ones pull it in; the other overloads
    // all end here.
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect) { DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    void OffsetRect(int x, int y) { left += x; right += x; top += y; bottom += y; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // Moves the top-left corner to (x, y) and keeps width and height.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void MoveToX(int x) { OffsetRect(x - left, 0); }
    void MoveToY(int y) { OffsetRect(0, y - top); }

    // Swaps the coordinates so that left <= right and top <= bottom.
    void NormalizeRect()
    {
        // Example: (10, 0, 2, 5) becomes (2, 0, 10, 5).
        if (left > right) {
            int n = left;
            left = right;
            right = n;
        }
        if (top > bottom) {
            int n = top;
            top = bottom;
            bottom = n;
        }
    }

    // The common part; an empty (0, 0, 0, 0) result and FALSE when they do not overlap.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
    {
        // Copies first because lpRect1 or lpRect2 may be this, as in operator&=, and SetRectEmpty
        // would otherwise clear an input before it is read.
        CRect r1(lpRect1), r2(lpRect2);
        // Example: (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10); rectangles that only
        // share an edge give zero width here, so FALSE.
        CRect r(r1.left > r2.left ? r1.left : r2.left, r1.top > r2.top ? r1.top : r2.top,
                r1.right < r2.right ? r1.right : r2.right, r1.bottom < r2.bottom ? r1.bottom : r2.bottom);
        if (r1.IsRectEmpty() || r2.IsRectEmpty() || r.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = r;
        return TRUE;
    }
    // The bounding rectangle; empty rectangles are ignored. FALSE when the result is empty.
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
    {
        // Copies for the same reason as IntersectRect: either input may be this.
        CRect r1(lpRect1), r2(lpRect2);
        if (r1.IsRectEmpty()) {
            if (r2.IsRectEmpty()) {
                SetRectEmpty();
                return FALSE;
            }
            *this = r2;
            return TRUE;
        }
        if (r2.IsRectEmpty()) {
            *this = r1;
            return TRUE;
        }
        // Example: (0, 0, 5, 5) and (10, 10, 12, 12) give (0, 0, 12, 12), which also covers the
        // gap between them.
        SetRect(r1.left < r2.left ? r1.left : r2.left, r1.top < r2.top ? r1.top : r2.top,
                r1.right > r2.right ? r1.right : r2.right, r1.bottom > r2.bottom ? r1.bottom : r2.bottom);
        return TRUE;
    }

    CRect& operator=(const RECT& srcRect) { CopyRect(&srcRect); return *this; }
    bool operator==(const RECT& rect) const { return EqualRect(&rect) != FALSE; }
    bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    // With a rectangle, += inflates by its four amounts instead of moving.
    void operator+=(LPCRECT lpRect) { InflateRect(lpRect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(LPCRECT lpRect) { DeflateRect(lpRect); }
    // Both methods copy their inputs before writing, so passing this as an input works.
    void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
    void operator|=(const RECT& rect) { UnionRect(this, &rect); }

    CRect operator+(POINT point) const { CRect r(*this); r.OffsetRect(point); return r; }
    CRect operator-(POINT point) const { CRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
    CRect operator+(SIZE size) const { CRect r(*this); r.OffsetRect(size); return r; }
    CRect operator-(SIZE size) const { CRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
    CRect operator+(LPCRECT lpRect) const { CRect r(*this); r.InflateRect(lpRect); return r; }
    CRect operator-(LPCRECT lpRect) const { CRect r(*this); r.DeflateRect(lpRect); return r; }
    // r starts empty and receives the result, leaving *this unchanged.
    CRect operator&(const RECT& rect) const { CRect r; r.IntersectRect(this, &rect); return r; }
    CRect operator|(const RECT& rect) const { CRect r; r.UnionRect(this, &rect); return r; }
};
