/*
 * Runs an editor over one grid cell. The constructor gives it the grid's font, the cell text and
 * the focus, then places caret or selection by the key that opened it. Leaving keys store
 * themselves and hand the focus to the grid. The focus loss calls EndEdit, which reports to the
 * grid, sends WM_CLOSE and lets PostNcDestroy delete the object.
 */
#include "CInPlaceEdit.h"

#include <algorithm>

#include "CGridCtrl.h"
#include "EditShortcuts.h"

BOOL CInPlaceEdit::s_bAlreadyEnding = FALSE;

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(CGridCtrl* pGrid, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           const CString& strInitText, UINT nFirstChar)
    : m_nRow(nRow),
      m_nColumn(nColumn),
      m_pGrid(pGrid),
      m_strInitText(strInitText),
      m_nLastChar(0),
      m_bExitOnArrows(FALSE),
      m_rectEdit(rect)
{
    const DWORD dwEditStyle = WS_BORDER | WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | dwStyle;
    if (pGrid == NULL || !Create(dwEditStyle, rect, pGrid, nID))
        return;
    SendMessage(WM_SETFONT, static_cast<WPARAM>(pGrid->SendMessage(WM_GETFONT)), 0);
    SetWindowText(strInitText);
    SetFocus();

    const int nLength = strInitText.GetLength();
    switch (nFirstChar) {
    // For mouse or Enter the text stays and the caret goes behind it; Backspace then also deletes
    // the last character.
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(nLength, nLength);
        break;
    case VK_BACK:
        SetSel(nLength, nLength);
        SendMessage(WM_CHAR, VK_BACK, 0);
        break;
    // The click-to-edit code and navigation keys select the whole text, so typing replaces it.
    case CGridCtrl::EditByClick:
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        SetSel(0, -1);
        break;
    default:
        // Sent, not posted: characters typed after it reach the grid, which hands them on at
        // once, so a posted first character would land behind them.
        SetSel(0, -1);
        SendMessage(nFirstChar >= 128 ? WM_IME_CHAR : WM_CHAR, nFirstChar, 0);
        break;
    }
}

CInPlaceEdit::~CInPlaceEdit()
{
}

void CInPlaceEdit::PostNcDestroy()
{
    // The object must come from new; nothing may touch it after its window is destroyed.
    delete this;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Returning TRUE drops Alt-key characters and handled shortcuts before the edit sees them.
    if (pMsg->message == WM_SYSCHAR || HandleEditShortcut(pMsg))
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

void CInPlaceEdit::EndEdit()
{
    if (s_bAlreadyEnding || !::IsWindow(m_hWnd))
        return;
    s_bAlreadyEnding = TRUE;

    // After the report only the saved handle and the static flag are used, as the grid may already
    // have deleted this object.
    const HWND hSelf = m_hWnd;
    CGridCtrl::ReportEndEdit(hSelf, m_nRow, m_nColumn, m_nLastChar);

    // The grid may have closed this editor meanwhile (then the object is gone already).
    if (::IsWindow(hSelf))
        ::SendMessageA(hSelf, WM_CLOSE, 0, 0);
    s_bAlreadyEnding = FALSE;
}

void CInPlaceEdit::LeaveWith(UINT nKey)
{
    // The key is stored first: the focus change runs OnKillFocus and EndEdit, which report it.
    m_nLastChar = nKey;
    if (m_pGrid != NULL && ::IsWindow(m_pGrid->GetSafeHwnd()))
        m_pGrid->SetFocus();
    else
        EndEdit();
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWith(nChar);
        return;
    }
    if (nChar == VK_ESCAPE) {
        SetWindowText(m_strInitText);
        LeaveWith(nChar);
        return;
    }
    if (nChar == VK_LBUTTON) {
        // The grid hands on a double click or F2 on the cell being edited: edit the text as it
        // is, the caret behind it.
        const int nLength = GetWindowTextLength();
        SetSel(nLength, nLength);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);

    // Widens to fit what was typed, up to the grid's right edge.
    CString strText;
    GetWindowText(strText);
    strText += "  ";
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    SIZE size = {};
    ::GetTextExtentPoint32A(hDC, strText, strText.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // Only ever widens: a 100-wide editor whose text measures 130 grows to 130, unless the grid's
    // client right edge comes first.
    if (size.cx > m_rectEdit.Width() && m_pGrid != NULL) {
        CRect client;
        m_pGrid->GetClientRect(client);
        m_rectEdit.right = std::min(m_rectEdit.left + size.cx, client.right);
        MoveWindow(m_rectEdit);
    }
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    // Up and Down always leave; Page Up, Page Down, Left and Right leave only with Ctrl held or
    // m_bExitOnArrows set.
    if (nChar == VK_UP || nChar == VK_DOWN ||
        ((nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_LEFT || nChar == VK_RIGHT) &&
         (bCtrl || m_bExitOnArrows))) {
        LeaveWith(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

UINT CInPlaceEdit::OnGetDlgCode()
{
    // Tab, Enter and Escape come to this control rather than to dialog navigation.
    return DLGC_WANTALLKEYS;
}

void CInPlaceEdit::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_pGrid == NULL || !::IsWindow(m_pGrid->GetSafeHwnd()))
        return;
    ::MapWindowPoints(m_hWnd, m_pGrid->m_hWnd, &point, 1);
    m_pGrid->OnRButtonUp(nFlags, point);
}
