/*
 * Declares a non-copyable wrapper around a GDI device context that converts straight to its output
 * handle and groups thin calls for selection, attributes, mapping, clipping, drawing, text and
 * printing. Attach, Detach and DeleteDC govern who owns the handle, and FromHandle maps a raw
 * handle back to its attached object or a short-lived wrapper. The five printing calls are virtual
 * so that a derived context can take over a document's pages, as CMetaFileDC does by recording
 * each page as a picture.
 */
#pragma once

#include "afx.h"

#include <windows.h>

#include "TrxAfxApi.h"

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class CRgn;

// A device context: output (m_hDC) and attributes (m_hAttribDC); deletes an owned context.
class TRXAFX_API CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)

public:
    CDC();
    virtual ~CDC();
    // Copying is forbidden because two objects holding one handle would each delete the context
    // they own.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The handle drawing goes to; operator HDC returns this one, not m_hAttribDC.
    HDC m_hDC;
    // CMetaFileDC always points this at the same handle as m_hDC.
    HDC m_hAttribDC;
    // IsPrinting reads this flag; CMetaFileDC::CreatePrinter sets it to TRUE.
    BOOL m_bPrinting;

    // Lets a CDC be passed directly to Win32 calls that take an HDC.
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const;   // NULL also for a null object pointer
    // The object the context is attached to (a CPaintDC, say), else a temporary wrapper
    // (valid until the library entry that made it returns or the next idle point; never
    // delete it).
    static CDC* FromHandle(HDC hDC);
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL IsPrinting() const { return m_bPrinting; }
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Selection: each answers the previous object as a temporary wrapper, null on failure.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // Unlike the other overloads, the region overload returns an int result instead of a wrapper
    // of the previous object.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Selects a stock object by its GetStockObject index, so the caller owns nothing that needs
    // deleting.
    CGdiObject* SelectStockObject(int nIndex);
    CFont* GetCurrentFont() const;
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CBitmap* GetCurrentBitmap() const;

    // Attributes
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    UINT SetTextAlign(UINT nFlags);
    int SetROP2(int nDrawMode);
    int GetDeviceCaps(int nIndex) const;
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    // With the default count of 1, the single point at lpPoints is converted in place; pass nCount
    // for an array.
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    int GetClipBox(LPRECT lpRect) const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int SelectClipRgn(CRgn* pRgn);

    // Drawing
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Fills with one colour, which becomes the background colour (SetBkColor).
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    BOOL DrawFocusRect(LPCRECT lpRect);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    // pSrcDC supplies the pixels; xSrc and ySrc are in its coordinates, and dwRop chooses how
    // source and destination combine.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

    // Text
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount,
                    LPINT lpDxWidths);
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // Takes the ANSI TEXTMETRICA, matching the LPCSTR text calls.
    BOOL GetTextMetrics(LPTEXTMETRICA lpMetrics) const;

    // Printing (CMetaFileDC records the pages instead)
    virtual int StartDoc(LPDOCINFOA lpDocInfo);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();
    virtual int AbortDoc();
};
