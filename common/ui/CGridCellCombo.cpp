/*
 * Implements a cell edited through a CInPlaceList combo box. Edit creates the list and hands it to
 * AdoptEditor, and OpenList finds the open editor again through OpenEditor. EndEdit and GetEditWnd
 * act only while a list is open. Draw decides for one drawing whether a drop-down button is shown.
 * It keeps that decision in m_bButtonShown only while drawing, so a text rectangle asked for
 * during the drawing leaves room for the button.
 */
#include "CGridCellCombo.h"

#include "CGridCtrl.h"
#include "CInPlaceList.h"

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

CGridCellCombo::CGridCellCombo() : m_dwStyle(CBS_DROPDOWN), m_bButtonShown(FALSE)
{
}

// Replaces the whole option list with a copy of the given strings; an empty array leaves no
// options.
void CGridCellCombo::SetOptions(const CStringArray& items)
{
    m_items.RemoveAll();
    for (int i = 0; i < static_cast<int>(items.GetSize()); ++i)
        m_items.Add(items[i]);
}

// Fills the caller's array with a copy of the options and returns how many there are.
int CGridCellCombo::GetOptions(CStringArray& items) const
{
    items.RemoveAll();
    for (int i = 0; i < static_cast<int>(m_items.GetSize()); ++i)
        items.Add(m_items[i]);
    return static_cast<int>(m_items.GetSize());
}

CInPlaceList* CGridCellCombo::OpenList() const
{
    return dynamic_cast<CInPlaceList*>(OpenEditor());
}

BOOL CGridCellCombo::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    // A second Edit while one is already running opens no new list and reports success.
    if (m_bEditing)
        return TRUE;
    m_bEditing = TRUE;
    // The editing flag is set before the list is created and cleared again if AdoptEditor refuses
    // it. nChar, the key that started the edit, is passed on to the list along with the current
    // text and options.
    if (!AdoptEditor(new CInPlaceList(GetGrid(), rect, m_dwStyle, nID, nRow, nCol, GetTextColor(), GetBackColor(),
                                      m_items, GetText(), nChar))) {
        m_bEditing = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CGridCellCombo::EndEdit()
{
    if (CInPlaceList* pList = OpenList())
        pList->EndEdit();
}

CWnd* CGridCellCombo::GetEditWnd() const
{
    CInPlaceList* pList = OpenList();
    // The low two style bits select the combo type. A CBS_DROPDOWNLIST has no edit field, so NULL
    // is returned both for that style and when no list is open.
    if (pList == NULL || (m_dwStyle & 0x3) == CBS_DROPDOWNLIST)
        return NULL;
    return pList->GetComboEdit();
}

CSize CGridCellCombo::GetCellExtent(CDC* pDC)
{
    const CSize size = CGridCell::GetCellExtent(pDC);
    // The extent grows by one scroll-arrow width and height, which is the room needed for the
    // drop-down button.
    return CSize(size.cx + ::GetSystemMetrics(SM_CXVSCROLL), size.cy + ::GetSystemMetrics(SM_CYHSCROLL));
}

BOOL CGridCellCombo::GetTextRect(LPRECT pRect)
{
    const BOOL bResult = CGridCell::GetTextRect(pRect);
    if (m_bButtonShown)
        pRect->right -= ::GetSystemMetrics(SM_CXVSCROLL);
    return bResult;
}

BOOL CGridCellCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const int nButtonWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const int nButtonHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    const bool bOpen = OpenList() != NULL;
    // The button is shown only on an editable cell with no open list that is taller and wider than
    // the button height. For example, with a 17-pixel button a 100x20 cell shows it, but a 100x16
    // cell does not.
    m_bButtonShown = m_pGrid != NULL && m_pGrid->IsCellEditable(nRow, nCol) && !bOpen &&
                     rect.Width() > nButtonHeight && rect.Height() > nButtonHeight;

    // While the list is open the cell shows no text beneath it.
    const CString strText = m_strText;
    // The text is emptied only for the base drawing and is restored right after it, so the stored
    // value is never lost.
    if (bOpen)
        m_strText.Empty();
    const BOOL bResult = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    m_strText = strText;

    if (bResult && m_bButtonShown) {
        // The button sits in the top-right corner with scroll-arrow size, whatever the cell height
        // is.
        CRect button(rect.right - nButtonWidth, rect.top, rect.right, rect.top + nButtonHeight);
        pDC->DrawFrameControl(button, DFC_SCROLL, DFCS_SCROLLDOWN);
    }
    // The flag is cleared so that text rectangles asked for outside a drawing use the full width.
    m_bButtonShown = FALSE;
    return bResult;
}
