/*
 * Wraps the system toolbar control. Each method sends one toolbar message to the window and
 * converts the result, and the wrapper keeps no state of its own. The check, enable, hide and
 * query methods name a button by its command id, while GetButton and GetItemRect take a zero-based
 * position. CommandToIndex converts a command id into that position.
 */
#include "CToolBarCtrl.h"

#include "CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

CToolBarCtrl::CToolBarCtrl()
{
}

BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck)
{
    // The flag goes in the low word of lParam and the high word stays zero; the other button-flag
    // methods below pass their flag the same way.
    return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
}

BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable)
{
    return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
}

BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide)
{
    return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
}

BOOL CToolBarCtrl::IsButtonChecked(int nID) const
{
    // The result is turned into a strict TRUE or FALSE by comparing with zero, not by casting the
    // raw message result.
    return SendMessage(TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)) != 0;
}

BOOL CToolBarCtrl::IsButtonEnabled(int nID) const
{
    return SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)) != 0;
}

int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }

BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const
{
    return static_cast<BOOL>(SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
}

int CToolBarCtrl::CommandToIndex(UINT nID) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nID)); }

BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

CToolTipCtrl* CToolBarCtrl::GetToolTips() const
{
    // The handle from the control is cast straight to a tool-tip wrapper without a class check.
    return static_cast<CToolTipCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS))));
}

void CToolBarCtrl::AutoSize() { SendMessage(TB_AUTOSIZE); }
