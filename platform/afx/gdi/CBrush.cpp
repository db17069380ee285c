/*
 * Creates solid, system-colour and hatch brushes and attaches the new handle through CGdiObject's
 * Attach. The colour constructor turns a failed creation into a CResourceException.
 */
#include "CBrush.h"

#include "CResourceException.h"

IMPLEMENT_DYNCREATE(CBrush, CGdiObject)

CBrush::CBrush()
{
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(FromHandleOfClass(hBrush, RUNTIME_CLASS(CBrush)));
}

CBrush::CBrush(COLORREF crColor)
{
    // A constructor cannot return FALSE, so failure is raised as an exception instead.
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    // A private copy: system colour brushes must not be deleted.
    return Attach(::CreateSolidBrush(::GetSysColor(nIndex)));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return Attach(::CreateHatchBrush(nIndex, crColor));
}
