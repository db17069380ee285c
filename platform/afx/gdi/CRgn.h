/*
 * Declares the region wrapper: rectangle creation, combining two regions into this one, point hit
 * tests and conversion to the raw handle.
 */
#pragma once

#include "CGdiObject.h"

// A region.
class TRXAFX_API CRgn : public CGdiObject
{
    DECLARE_DYNCREATE(CRgn)

public:
    CRgn();
    static CRgn* FromHandle(HRGN hRgn);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
    BOOL PtInRegion(int x, int y) const;
};
