// CGridCtrl: whole-cell records, cell texts and attributes, and the modified flags.
#include "CGridCtrl.h"

#include <cstdarg>

// ---------------------------------------------------------------------------------------
// Whole-cell records and attributes

BOOL CGridCtrl::SetItem(const GridItem* pItem)
{
    // Virtual mode and a missing cell are rejected before anything changes. The cell is marked
    // modified before its fields are written, so a write into the sort column clears the sort
    // indicator even when the mask is empty.
    if (pItem == NULL || m_bVirtualMode)
        return FALSE;
    CGridCellBase* pCell = GetCell(pItem->row, pItem->col);
    if (pCell == NULL)
        return FALSE;
    SetModified(TRUE, pItem->row, pItem->col);
    if (pItem->mask & GridItem::MaskText)
        pCell->SetText(pItem->text);
    if (pItem->mask & GridItem::MaskData)
        pCell->SetData(pItem->lParam);
    if (pItem->mask & GridItem::MaskImage)
        pCell->SetImage(pItem->image);
    if (pItem->mask & GridItem::MaskState)
        SetItemState(pItem->row, pItem->col, pItem->state);
    if (pItem->mask & GridItem::MaskFormat)
        pCell->SetFormat(pItem->format);
    if (pItem->mask & GridItem::MaskBackColor)
        pCell->SetBackColor(pItem->backColor);
    if (pItem->mask & GridItem::MaskTextColor)
        pCell->SetTextColor(pItem->textColor);
    if (pItem->mask & GridItem::MaskFont)
        pCell->SetFont(&pItem->font);
    if (pItem->mask & GridItem::MaskMargin)
        pCell->SetMargin(pItem->margin);
    return TRUE;
}

BOOL CGridCtrl::GetItem(GridItem* pItem)
{
    // Only fields whose mask bit is set are written. Every other field keeps whatever the caller
    // left in it.
    if (pItem == NULL)
        return FALSE;
    CGridCellBase* pCell = GetCell(pItem->row, pItem->col);
    if (pCell == NULL)
        return FALSE;
    if (pItem->mask & GridItem::MaskText)
        pItem->text = pCell->GetText();
    if (pItem->mask & GridItem::MaskData)
        pItem->lParam = pCell->GetData();
    if (pItem->mask & GridItem::MaskImage)
        pItem->image = pCell->GetImage();
    if (pItem->mask & GridItem::MaskState)
        pItem->state = pCell->GetState();
    if (pItem->mask & GridItem::MaskFormat)
        pItem->format = pCell->GetFormat();
    if (pItem->mask & GridItem::MaskBackColor)
        pItem->backColor = pCell->GetBackColor();
    if (pItem->mask & GridItem::MaskTextColor)
        pItem->textColor = pCell->GetTextColor();
    if (pItem->mask & GridItem::MaskFont) {
        // If the cell has no font, the caller's font field is left unchanged rather than cleared.
        if (const LOGFONTA* plf = pCell->GetFont())
            pItem->font = *plf;
    }
    if (pItem->mask & GridItem::MaskMargin)
        pItem->margin = pCell->GetMargin();
    return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A missing cell gives an empty string, so callers cannot tell a bad coordinate from empty
    // text.
    return pCell != NULL ? CString(pCell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCSTR pszText)
{
    if (m_bVirtualMode)
        return FALSE;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return FALSE;
    // Text is stored first, then the cell and grid are flagged modified through SetModified.
    pCell->SetText(pszText);
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

BOOL CGridCtrl::FormatItemText(int nRow, int nCol, LPCSTR pszFormat, ...)
{
    // The cell is checked before formatting, so no formatting work is done for a bad coordinate.
    // SetItemText checks it again.
    if (m_bVirtualMode || GetCell(nRow, nCol) == NULL || pszFormat == NULL)
        return FALSE;
    va_list args;
    va_start(args, pszFormat);
    CString text;
    text.FormatV(pszFormat, args);
    va_end(args);
    // The formatted CString is passed where SetItemText expects an LPCSTR.
    return SetItemText(nRow, nCol, text);
}

BOOL CGridCtrl::FormatItemTextFromResource(int nRow, int nCol, UINT nID, ...)
{
    if (m_bVirtualMode || GetCell(nRow, nCol) == NULL)
        return FALSE;
    CString format;
    // If the string resource cannot be loaded, the call returns FALSE and the cell is left
    // untouched.
    if (!format.LoadString(nID))
        return FALSE;
    va_list args;
    va_start(args, nID);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return SetItemText(nRow, nCol, text);
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetState() : 0;
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT nState)
{
    // The selection map, keyed by CellKey, is synchronised before the virtual-mode check. In
    // virtual mode the selection therefore still changes even though FALSE is returned.
    const BOOL bSelected = IsCellSelected(nRow, nCol);
    if (bSelected && (nState & CGridCellBase::StateSelected) == 0)
        m_selectedCells.erase(CellKey(nRow, nCol));
    else if (!bSelected && (nState & CGridCellBase::StateSelected) != 0)
        m_selectedCells[CellKey(nRow, nCol)] = CCellID(nRow, nCol);
    if (m_bVirtualMode)
        return FALSE;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return FALSE;
    pCell->SetState(nState);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    // Format, back colour, text colour and font changes go through ChangeCell without calling
    // SetModified. Image and data changes do call it.
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetFormat(nFormat); }))
        return FALSE;
    return TRUE;
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // -1 is returned both for a missing cell and for a cell that has no image.
    return pCell != NULL ? pCell->GetImage() : -1;
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int nImage)
{
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetImage(nImage); }))
        return FALSE;
    // The cell is only flagged modified after ChangeCell succeeds.
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetData() : 0;
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetData(lParam); }))
        return FALSE;
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBackColor(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetBackColor() : 0;
}

BOOL CGridCtrl::SetItemBackColor(int nRow, int nCol, COLORREF clr)
{
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetBackColor(clr); }))
        return FALSE;
    return TRUE;
}

COLORREF CGridCtrl::GetItemTextColor(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetTextColor() : 0;
}

BOOL CGridCtrl::SetItemTextColor(int nRow, int nCol, COLORREF clr)
{
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetTextColor(clr); }))
        return FALSE;
    return TRUE;
}

const LOGFONTA* CGridCtrl::GetItemFont(int nRow, int nCol)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetFont() : NULL;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONTA* plf)
{
    if (!ChangeCell(nRow, nCol, [&](CGridCellBase* pCell) { pCell->SetFont(plf); }))
        return FALSE;
    return TRUE;
}

void CGridCtrl::SetSortColumn(int nCol)
{
    // Row 0 of the old sort column is redrawn so that its sort indicator goes away. Passing -1
    // clears the sort with nothing new drawn.
    if (m_nSortColumn >= 0)
        InvalidateCell(0, m_nSortColumn);
    m_nSortColumn = nCol;
    if (nCol >= 0)
        InvalidateCell(0, nCol);
}

void CGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
    // A negative column, meaning the whole grid, or any edit in the sorted column makes the
    // current sort stale. For example, SetModified(TRUE, 3, 2) with sort column 2 clears the sort,
    // flags cell (3,2) and sets the grid flag.
    if (nCol < 0 || nCol == m_nSortColumn)
        SetSortColumn(-1);

    // A negative row or column sets or clears only the grid-wide flag.
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (CGridCellBase* pCell = m_bVirtualMode ? NULL : GetCell(nRow, nCol)) {
        if (bModified) {
            pCell->SetState(pCell->GetState() | CGridCellBase::StateModified);
            m_bModified = TRUE;
        } else {
            // Clearing one cell leaves m_bModified alone, because other cells may still be
            // modified.
            pCell->SetState(pCell->GetState() & ~CGridCellBase::StateModified);
        }
    }

    // When clearing and the grid flag is already false, the modified bit is stripped from every
    // stored cell. This also runs on a per-cell clear once the grid flag is false. Null rows and
    // cells are skipped.
    if (!bModified && !m_bModified && !m_bVirtualMode) {
        for (GridRow* pRow : m_rowData) {
            if (pRow == NULL)
                continue;
            for (CGridCellBase* pCell : *pRow) {
                if (pCell != NULL)
                    pCell->SetState(pCell->GetState() & ~CGridCellBase::StateModified);
            }
        }
    }
}

BOOL CGridCtrl::IsModified(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0)
        return m_bModified;
    // GetItemState returns 0 for a missing cell, so an unknown coordinate reads as unmodified.
    return (GetItemState(nRow, nCol) & CGridCellBase::StateModified) != 0;
}
