/*
 * Finds where a rich-edit control draws an embedded picture. The size comes from the control's
 * IRichEditOle object list, the top-left corner from the character position, and the size is
 * turned from hundredths of a millimetre into pixels at the control's resolution.
 */
#include "RichEditPlaces.h"

#include <richedit.h>
#include <richole.h>

const SPictureClipboardKey kPictureClipboardKeys[2] = { { "Strg+C", 'C', 2 }, { "Strg+X", 'X', 1 } };

RECT RichEditPicturePlace(HWND hEdit, long cp)
{
    RECT rc = {};
    IRichEditOle* pOle = NULL;
    if (!::SendMessageW(hEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return rc;
    SIZEL size = {};
    for (LONG i = 0; i < pOle->GetObjectCount(); ++i) {
        REOBJECT object = {};
        object.cbStruct = sizeof object;
        // Every object is examined; if more than one stood at cp, the last one's size would be the
        // one kept.
        if (pOle->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) == S_OK && object.cp == cp)
            size = object.sizel;
    }
    pOle->Release();
    if (size.cx <= 0 || size.cy <= 0)
        return rc;
    POINTL at = {};
    ::SendMessageW(hEdit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), cp);
    HDC hDC = ::GetDC(hEdit);
    rc.left = at.x;
    rc.top = at.y;
    // sizel is in hundredths of a millimetre, and 2540 of them make an inch. At 96 pixels an inch,
    // 2540 becomes 96 pixels.
    rc.right = at.x + ::MulDiv(size.cx, ::GetDeviceCaps(hDC, LOGPIXELSX), 2540);
    rc.bottom = at.y + ::MulDiv(size.cy, ::GetDeviceCaps(hDC, LOGPIXELSY), 2540);
    ::ReleaseDC(hEdit, hDC);
    return rc;
}

POINT MiddleOf(const RECT& rc)
{
    const POINT pt = { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    return pt;
}
