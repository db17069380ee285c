/*
 * Runs a combo box over one grid cell. The constructor grows the cell rectangle to hold the
 * dropped list, fills the items, shows the cell text, takes the focus and drops the list. Editable
 * styles also bind the edit part and place its selection by the opening key. A picked item is
 * written into the cell at once by OnCloseUp. EndEdit reports once per object and posts WM_CLOSE,
 * and PostNcDestroy deletes the object.
 */
#include "CInPlaceList.h"

#include <algorithm>

#include "CGridCtrl.h"

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropdown)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Id of the edit part of a drop-down combo box.
const int kComboEditId = 1001;

}  // namespace

// The dropped list shows 4 to 15 lines: 2 items give 4, 8 give 8 and 20 give 15.
CInPlaceList::CInPlaceList(CGridCtrl* pGrid, CRect rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           COLORREF crFore, COLORREF crBack, const CStringArray& items,
                           const CString& strInitText, UINT nFirstChar)
    : m_nNumLines(std::max(4, std::min(15, static_cast<int>(items.GetSize())))),
      m_strInitText(strInitText),
      m_nRow(nRow),
      m_nCol(nColumn),
      m_nLastChar(0),
      m_bExitOnArrows(FALSE),
      m_crForeClr(crFore),
      m_crBackClr(crBack),
      m_pGrid(pGrid),
      m_bEnded(FALSE)
{
    if (pGrid == NULL)
        return;
    const int nCellHeight = rect.Height();
    // A combo's window height includes its list: a 20-high cell with 8 lines grows by a scroll bar
    // height plus 160.
    rect.bottom += ::GetSystemMetrics(SM_CYHSCROLL) + m_nNumLines * nCellHeight;
    if (!Create(WS_BORDER | WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | dwStyle, rect, pGrid, nID))
        return;
    SetOwner(pGrid);
    for (int i = 0; i < static_cast<int>(items.GetSize()); ++i)
        AddString(items[i]);
    SendMessage(WM_SETFONT, static_cast<WPARAM>(pGrid->SendMessage(WM_GETFONT)), 0);
    SetItemHeight(-1, static_cast<UINT>(std::max(1, nCellHeight)));
    SetDropDownWidth();
    SetHorizontalExtent(0);

    if (SelectString(-1, strInitText) == CB_ERR)
        SetWindowText(strInitText);
    // The focus first: a focus change while the list is down puts the dialog above the list on
    // the screen (Wine), where Windows still counts it on top.
    SetFocus();
    ShowDropDown(TRUE);

    // The two low style bits give the combo type; a drop-down list has no edit part, so it binds
    // none and ignores the opening key.
    if ((dwStyle & 0x3) == CBS_DROPDOWNLIST)
        return;
    m_edit.SubclassDlgItem(kComboEditId, this);
    switch (nFirstChar) {
    case VK_LBUTTON:
    case VK_RETURN:
        SetEditSel(-1, -1);
        break;
    case CGridCtrl::EditByClick:
        SetEditSel(0, -1);
        break;
    case VK_BACK:
        SetEditSel(-1, -1);
        SendMessage(WM_CHAR, VK_BACK, 0);
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        SetEditSel(0, -1);
        break;
    default:
        SetEditSel(0, -1);
        SendMessage(WM_CHAR, nFirstChar, 0);
        break;
    }
}

CInPlaceList::~CInPlaceList()
{
}

void CInPlaceList::PostNcDestroy()
{
    delete this;
}

void CInPlaceList::SetDropDownWidth()
{
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    int nWidest = 0;
    CString strItem;
    SIZE size = {};
    for (int i = 0; i < GetCount(); ++i) {
        GetLBText(i, strItem);
        ::GetTextExtentPoint32A(hDC, strItem, strItem.GetLength(), &size);
        nWidest = std::max(nWidest, static_cast<int>(size.cx));
    }
    ::GetTextExtentPoint32A(hDC, "0", 1, &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // Widest item plus a vertical scroll bar and one digit's width, capped at 200: 150, 17 and 8
    // give 175.
    SetDroppedWidth(static_cast<UINT>(std::min(200, nWidest + ::GetSystemMetrics(SM_CXVSCROLL) + static_cast<int>(size.cx))));
}

void CInPlaceList::EndEdit()
{
    // The flag belongs to this object, so a second end of the same combo is ignored.
    if (m_bEnded || !::IsWindow(m_hWnd))
        return;
    m_bEnded = TRUE;
    const HWND hSelf = m_hWnd;
    // The key is taken and cleared before the report, so it is used once.
    const UINT nLastKey = m_nLastChar;
    m_nLastChar = 0;
    CGridCtrl::ReportEndEdit(hSelf, m_nRow, m_nCol, nLastKey);
    if (::IsWindow(hSelf))
        ::PostMessageA(hSelf, WM_CLOSE, 0, 0);
}

void CInPlaceList::LeaveWith(UINT nKey)
{
    // Stored first: the focus change ends the edit with this key.
    m_nLastChar = nKey;
    if (m_pGrid != NULL && ::IsWindow(m_pGrid->GetSafeHwnd()))
        m_pGrid->SetFocus();
    else
        EndEdit();
}

void CInPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    // The focus moving into the combo's own edit part does not end the edit, and for the editable
    // styles this handler never ends it.
    if (pNewWnd->GetSafeHwnd() == m_edit.m_hWnd && m_edit.m_hWnd != NULL)
        return;
    if ((GetStyle() & 0x3) == CBS_DROPDOWNLIST)
        EndEdit();
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool bNavigation = nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_LEFT || nChar == VK_UP ||
                             nChar == VK_RIGHT || nChar == VK_DOWN;
    // Navigation keys leave only with Ctrl held or m_bExitOnArrows set; otherwise even plain Up
    // and Down go to the combo.
    if (bNavigation && (::GetKeyState(VK_CONTROL) < 0 || m_bExitOnArrows)) {
        LeaveWith(nChar);
        return;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceList::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) {
        SetWindowText(m_strInitText);
        LeaveWith(VK_ESCAPE);
        return;
    }
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        // Tab is reported as Enter.
        LeaveWith(VK_RETURN);
        return;
    }
    CComboBox::OnChar(nChar, nRepCnt, nFlags);
}

UINT CInPlaceList::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CInPlaceList::OnDropdown()
{
    // Measured again each time the list drops, so items added since then count.
    SetDropDownWidth();
}

void CInPlaceList::OnCloseUp()
{
    if (m_pGrid == NULL || !::IsWindow(m_pGrid->GetSafeHwnd()))
        return;
    const int nSel = GetCurSel();
    // With no item chosen the cell stays as it is; otherwise the item's text and index go to the
    // grid at once.
    if (nSel == CB_ERR)
        return;
    CString strItem;
    GetLBText(nSel, strItem);
    m_pGrid->SetItemText(m_nRow, m_nCol, strItem);
    m_pGrid->OnComboSelChanged(m_nRow, m_nCol, nSel);
}

void CInPlaceList::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_pGrid == NULL || !::IsWindow(m_pGrid->GetSafeHwnd()))
        return;
    ::MapWindowPoints(m_hWnd, m_pGrid->m_hWnd, &point, 1);
    m_pGrid->OnRButtonUp(nFlags, point);
}
