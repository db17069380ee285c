/*
 * Hands the control's own painting to the default rich-edit handling, and turns its left clicks
 * and double clicks into the same messages sent to the parent window, with the point remapped from
 * this control's client coordinates into the parent's.
 */
#include "CTRXRichEditCtrl.h"

BEGIN_MESSAGE_MAP(CTRXRichEditCtrl, CRichEditCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTRXRichEditCtrl::DoPaint()
{
    Default();
}

void CTRXRichEditCtrl::OnPaint()
{
    DoPaint();
}

void CTRXRichEditCtrl::ForwardToParent(UINT nMessage, UINT nFlags, CPoint point)
{
    const HWND hParent = ::GetParent(m_hWnd);
    if (hParent == NULL)
        return;
    ::MapWindowPoints(m_hWnd, hParent, &point, 1);
    ::SendMessageA(hParent, nMessage, nFlags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CTRXRichEditCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_LBUTTONDOWN, nFlags, point);
}

void CTRXRichEditCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_LBUTTONDBLCLK, nFlags, point);
}
