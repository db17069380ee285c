/*
 * Wraps the Windows SIZE with component-wise comparison and arithmetic.
 */
#pragma once

#include "AfxDefs.h"

class CPoint;

// Extent (cx, cy) with arithmetic.
class CSize : public tagSIZE
{
public:
    CSize() { cx = 0; cy = 0; }
    CSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    CSize(SIZE initSize) { cx = initSize.cx; cy = initSize.cy; }
    // Explicit, so a POINT never turns into a size by accident; x and y become cx and cy.
    explicit CSize(POINT initPt) { cx = initPt.x; cy = initPt.y; }

    void SetSize(int CX, int CY) { cx = CX; cy = CY; }

    // Equal only when both components match.
    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    // Negates both components, e.g. (3, -2) gives (-3, 2).
    CSize operator-() const { return CSize(-cx, -cy); }
};
