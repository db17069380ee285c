/*
 * Keeps the keys that end or steer an edit away from both the dialog and the edit control, and
 * sends them to the edit's parent, the in-place list, which ends the edit. Key-down and key-up
 * messages are dispatched at once, so the dialog never turns them into its own moves between
 * controls. Losing the focus to any window but that parent ends the edit.
 */
#include "CComboEdit.h"

#include "CInPlaceList.h"

BEGIN_MESSAGE_MAP(CComboEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

bool IsNavigationKey(UINT nChar)
{
    return nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT ||
           nChar == VK_DOWN;
}

bool IsEndingKey(UINT nChar)
{
    return nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE;
}

}  // namespace

BOOL CComboEdit::PreTranslateMessage(MSG* pMsg)
{
    // These are dispatched here and reported as handled, so the dialog's own message handling
    // never sees Tab, Enter or Escape as moves between controls.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageA(pMsg);
        return TRUE;
    }
    // Alt+character is swallowed, so no dialog mnemonic fires while editing.
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

void CComboEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Ctrl with a page or arrow key goes to the parent; plain arrows still move the caret.
    if (::GetKeyState(VK_CONTROL) < 0 && IsNavigationKey(nChar)) {
        ::SendMessageA(::GetParent(m_hWnd), WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsEndingKey(nChar)) {
        ::SendMessageA(::GetParent(m_hWnd), WM_KEYUP, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

// Tab, Enter and Escape end the edit through the combo box, which reacts to their characters.
void CComboEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsEndingKey(nChar)) {
        ::SendMessageA(::GetParent(m_hWnd), WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    const HWND hList = ::GetParent(m_hWnd);
    // When the focus moves to the list itself, the edit stays open.
    if (pNewWnd->GetSafeHwnd() == hList)
        return;
    if (CInPlaceList* pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList)))
        pList->EndEdit();
}

UINT CComboEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}
