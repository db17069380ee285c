/*
 * Wraps a system pen: both creators attach a newly made pen handle to this object, and FromHandle
 * asks the base class for the CPen wrapper of an existing handle.
 */
#include "CPen.h"

#include "CResourceException.h"

IMPLEMENT_DYNCREATE(CPen, CGdiObject)

CPen::CPen()
{
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(FromHandleOfClass(hPen, RUNTIME_CLASS(CPen)));
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A constructor cannot return the FALSE that CreatePen gives, so failure becomes an exception.
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen)
{
    return Attach(::CreatePenIndirect(lpLogPen));
}
