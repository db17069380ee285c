/*
 * Wraps a system region: the creators attach a new rectangular region handle, CombineRgn writes
 * the combination of two regions into this one, and PtInRegion tests a point.
 */
#include "CRgn.h"

#include "CResourceException.h"

IMPLEMENT_DYNCREATE(CRgn, CGdiObject)

CRgn::CRgn()
{
}

CRgn* CRgn::FromHandle(HRGN hRgn)
{
    return static_cast<CRgn*>(FromHandleOfClass(hRgn, RUNTIME_CLASS(CRgn)));
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return Attach(::CreateRectRgnIndirect(lpRect));
}

int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode)
{
    // This region must already exist, since it receives the result; both pointers are dereferenced
    // and must be non-null. The result is ::CombineRgn's: the resulting region's kind, or ERROR.
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(pRgn1->GetSafeHandle()),
                        static_cast<HRGN>(pRgn2->GetSafeHandle()), nCombineMode);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}
