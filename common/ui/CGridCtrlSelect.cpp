// CGridCtrl: focus cell, selection, replacing cell texts and the default hooks.
#include "CGridCtrl.h"

#include <algorithm>
#include <memory>

void CGridCtrl::RedrawIfVisible(int nRow, int nCol, CDC* pDC, const CCellBlock& visible)
{
    // Fixed rows and columns count as always shown; other cells must lie inside the visible scroll
    // range.
    const bool bRowShown = nRow < m_nFixedRows || (nRow >= visible.minRow && nRow <= visible.maxRow);
    const bool bColShown = nCol < m_nFixedCols || (nCol >= visible.minCol && nCol <= visible.maxCol);
    if (!bRowShown || !bColShown)
        return;
    // With a context, the cell is drawn at once; without one, it is only invalidated for the next
    // paint.
    if (pDC != NULL)
        RedrawCell(nRow, nCol, pDC);
    else
        InvalidateCell(nRow, nCol);
}

void CGridCtrl::RedrawTrackedFixedCells(const CCellID& cell, const CCellID& other)
{
    // Only when focus tracking is on: if the column changed, the fixed cells above it are redrawn,
    // and if the row changed, the fixed cells to its left are redrawn.
    if (!m_bTrackFocusCell)
        return;
    if (cell.col != other.col) {
        for (int r = 0; r < m_nFixedRows; ++r)
            RedrawCell(r, cell.col);
    }
    if (cell.row != other.row) {
        for (int c = 0; c < m_nFixedCols; ++c)
            RedrawCell(cell.row, c);
    }
}

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    // Indexes inside the fixed area are moved to the first non-fixed row or column, e.g. (0, 0)
    // with one fixed row and column becomes (1, 1); -1 is kept and means no focus.
    if (nRow != -1)
        nRow = std::max(nRow, m_nFixedRows);
    if (nCol != -1)
        nCol = std::max(nCol, m_nFixedCols);
    const CCellID cell(nRow, nCol);
    const CCellID previous = m_focusCell;
    if (cell == previous)
        return previous;

    if (IsValidCell(previous)) {
        // In virtual mode no cell state is stored, so only the redraw happens.
        if (!m_bVirtualMode)
            SetItemState(previous.row, previous.col,
                         GetItemState(previous.row, previous.col) & ~CGridCellBase::StateFocused);
        // The focus is cleared before the old cell is redrawn, so no cell is the focus cell during
        // that redraw.
        m_focusCell = CCellID(-1, -1);
        RedrawCell(previous);
        RedrawTrackedFixedCells(previous, cell);
    }

    m_focusCell = cell;
    if (IsValidCell(cell)) {
        if (!m_bVirtualMode)
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | CGridCellBase::StateFocused);
        RedrawCell(cell);
        RedrawTrackedFixedCells(cell, previous);
    }
    // Returns the previous focus cell, also when nothing changed.
    return previous;
}

void CGridCtrl::OnSelecting(const CCellID& cell)
{
    // The hook runs even when selection is disabled.
    OnSelectingCell(cell.row, cell.col);
    if (!m_bEnableSelection)
        return;
    switch (m_nMouseMode) {
    case MouseSelectAll:
        SelectAll();
        break;
    case MouseSelectCol:
        SelectColumns(cell, FALSE, TRUE);
        break;
    case MouseSelectRow:
        SelectRows(cell, FALSE, TRUE);
        break;
    case MouseSelectCells:
        SelectCells(cell, FALSE, TRUE);
        break;
    // Any other mouse mode selects nothing.
    default:
        break;
    }
}

void CGridCtrl::SelectAll()
{
    if (!m_bEnableSelection)
        return;
    // Covers every non-fixed cell and replaces the current selection.
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE, TRUE);
}

void CGridCtrl::SelectCells(CCellID cell, BOOL bForceRepaint, BOOL bSelectCells)
{
    if (!m_bEnableSelection || !IsValidCell(cell) || IsCellFixed(cell.row, cell.col))
        return;
    // Selects the rectangle between the selection start and the cell: start (2, 3) and cell (5, 1)
    // give rows 2..5 and columns 1..3.
    const CCellID start = IsValidCell(m_selectionStartCell) ? m_selectionStartCell : cell;
    SetSelectedRange(std::min(start.row, cell.row), std::min(start.col, cell.col), std::max(start.row, cell.row),
                     std::max(start.col, cell.col), bForceRepaint, bSelectCells);
}

void CGridCtrl::SelectColumns(CCellID cell, BOOL bForceRepaint, BOOL bSelectCells)
{
    if (!m_bEnableSelection || cell.col < m_nFixedCols || cell.col >= m_nCols)
        return;
    int nFirst = cell.col;
    // With single-column selection only the clicked column is used; otherwise the span starts at
    // the selection start column.
    if (!m_bSingleColSelection && m_selectionStartCell.col >= 0)
        nFirst = m_selectionStartCell.col;
    SetSelectedRange(m_nFixedRows, std::min(nFirst, cell.col), m_nRows - 1, std::max(nFirst, cell.col),
                     bForceRepaint, bSelectCells);
}

void CGridCtrl::SelectRows(CCellID cell, BOOL bForceRepaint, BOOL bSelectCells)
{
    if (!m_bEnableSelection || cell.row < m_nFixedRows || cell.row >= m_nRows)
        return;
    int nFirst = cell.row;
    // Only list mode with single-row selection ignores the selection start row.
    if (!(m_bListMode && m_bSingleRowSelection) && m_selectionStartCell.row >= 0)
        nFirst = m_selectionStartCell.row;
    SetSelectedRange(std::min(nFirst, cell.row), m_nFixedCols, std::max(nFirst, cell.row), m_nCols - 1,
                     bForceRepaint, bSelectCells);
}

void CGridCtrl::SetSelectedRange(const CCellBlock& range, BOOL bForceRepaint, BOOL bSelectCells)
{
    SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, bForceRepaint, bSelectCells);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                 BOOL bSelectCells)
{
    if (!m_bEnableSelection)
        return;
    CWaitCursor wait;
    std::unique_ptr<CClientDC> dc;
    // A client DC exists only for a forced repaint of a live, drawable window; otherwise cells are
    // invalidated instead of drawn.
    if (bForceRepaint && ::IsWindow(m_hWnd) && m_bAllowDraw)
        dc.reset(new CClientDC(this));
    CDC* pDC = dc && dc->m_hDC != NULL ? dc.get() : NULL;

    // Indexes in the fixed area move to the first non-fixed index, while -1 stays: with two fixed
    // rows, 0 becomes 2.
    auto raise = [](int nValue, int nFixed) { return nValue >= 0 && nValue < nFixed ? nFixed : nValue; };
    nMinRow = raise(nMinRow, m_nFixedRows);
    nMaxRow = raise(nMaxRow, m_nFixedRows);
    nMinCol = raise(nMinCol, m_nFixedCols);
    nMaxCol = raise(nMaxCol, m_nFixedCols);
    const CCellBlock block(nMinRow, nMinCol, nMaxRow, nMaxCol);
    const CCellBlock visible = GetVisibleScrollRange();

    if (bSelectCells) {
        // Loops over a copy because entries are erased from m_selectedCells inside the loop.
        const CellMap selected = m_selectedCells;
        for (const auto& entry : selected) {
            const CCellID cell = entry.second;
            if (!IsValidCell(cell)) {
                m_selectedCells.erase(entry.first);
                continue;
            }
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~CGridCellBase::StateSelected);
            m_selectedCells.erase(entry.first);
            // Cells inside the new block are not redrawn here; the block loop below reselects and
            // redraws them.
            if (!block.InRange(cell))
                RedrawIfVisible(cell.row, cell.col, pDC, visible);
        }
        // Cells from the previous selection are selected again, except in single-row list mode.
        if (!(m_bListMode && m_bSingleRowSelection)) {
            for (const auto& entry : m_prevSelectedCells) {
                const CCellID cell = entry.second;
                if (!IsValidCell(cell))
                    continue;
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | CGridCellBase::StateSelected);
                RedrawIfVisible(cell.row, cell.col, pDC, visible);
            }
        }
    }

    // A block of -1 indexes is not a valid range, so ResetSelectedRange ends with nothing
    // selected.
    if (IsValidRange(block)) {
        for (int nRow = block.minRow; nRow <= block.maxRow; ++nRow) {
            for (int nCol = block.minCol; nCol <= block.maxCol; ++nCol) {
                const BOOL bSelected = IsCellSelected(nRow, nCol);
                // Skips cells already in the requested state, so only changed cells are redrawn.
                if ((bSelected != FALSE) == (bSelectCells != FALSE))
                    continue;
                const UINT nState = GetItemState(nRow, nCol);
                SetItemState(nRow, nCol, bSelectCells ? (nState | CGridCellBase::StateSelected)
                                                      : (nState & ~CGridCellBase::StateSelected));
                RedrawIfVisible(nRow, nCol, pDC, visible);
            }
        }
    }
}

void CGridCtrl::ResetSelectedRange()
{
    m_prevSelectedCells.clear();
    // m_prevSelectedCells is cleared first so that nothing is selected again here.
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
}

CCellBlock CGridCtrl::GetSelectedCellRange() const
{
    if (m_selectedCells.empty())
        return CCellBlock(m_nRows, m_nCols, -1, -1);
    // Otherwise the result is the bounding box of all selected cells, which may include unselected
    // ones.
    CCellBlock range(m_nRows, m_nCols, -1, -1);
    for (const auto& entry : m_selectedCells) {
        const CCellID& cell = entry.second;
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

void CGridCtrl::ReplaceCellText(int nRow, int nCol, LPCSTR pszText)
{
    // The order matters: the owner can veto the edit before anything changes, unchanged text is
    // skipped, and a rejected validation or end notification puts the old text back.
    if (!IsValidCell(nRow, nCol) || !IsCellEditable(nRow, nCol))
        return;
    if (NotifyOwner(nRow, nCol, NotifyBeginLabelEdit) < 0)
        return;
    const CString strOld = GetItemText(nRow, nCol);
    // A NULL text compares as an empty string.
    if (strOld == (pszText != NULL ? pszText : ""))
        return;
    SetItemText(nRow, nCol, pszText);
    if (ValidateEdit(nRow, nCol, pszText) && NotifyOwner(nRow, nCol, NotifyEndLabelEdit) >= 0) {
        SetModified(TRUE, nRow, nCol);
        RedrawCell(nRow, nCol);
    } else {
        SetItemText(nRow, nCol, strOld);
    }
}

void CGridCtrl::ClearSelectedText()
{
    // Does nothing unless the grid is editable; each cell still goes through ReplaceCellText's own
    // checks and notifications.
    if (!m_bEditable)
        return;
    const CellMap selected = m_selectedCells;
    for (const auto& entry : selected)
        ReplaceCellText(entry.second.row, entry.second.col, "");
}

void CGridCtrl::ClearCellBlock(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    // The block is clamped to the grid, and cells in zero-height rows or zero-width columns are
    // skipped.
    for (int nRow = std::max(0, nMinRow); nRow <= nMaxRow && nRow < m_nRows; ++nRow) {
        if (GetRowHeight(nRow) <= 0)
            continue;
        for (int nCol = std::max(0, nMinCol); nCol <= nMaxCol && nCol < m_nCols; ++nCol) {
            if (GetColumnWidth(nCol) > 0)
                ReplaceCellText(nRow, nCol, "");
        }
    }
    // One refresh after all cells have been cleared.
    Refresh();
}

void CGridCtrl::SelectAllCells()
{
    // The changing notification names the cell of the last left-button press, and the changed
    // notification names the focus cell.
    NotifyOwner(m_leftClickDownCell.row, m_leftClickDownCell.col, NotifyItemChanging);
    SelectAll();
    NotifyOwner(m_focusCell.row, m_focusCell.col, NotifyItemChanged);
}

void CGridCtrl::StopEditing()
{
    // Only a valid focus cell with a cell object is told to end editing.
    if (CGridCellBase* pCell = IsValidCell(m_focusCell) ? GetCell(m_focusCell.row, m_focusCell.col) : NULL)
        pCell->EndEdit();
}

BOOL CGridCtrl::ValidateEdit(int nRow, int nCol, LPCSTR pszText)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A position with no cell object accepts any text.
    return pCell != NULL ? pCell->ValidateEdit(pszText) : TRUE;
}

void CGridCtrl::OnCheckChanged(int, int)
{
}

void CGridCtrl::OnComboSelChanged(int, int, int)
{
}

void CGridCtrl::OnButtonClicked(int, int)
{
}

void CGridCtrl::OnSelectingCell(int, int)
{
}

void CGridCtrl::OnKeyDownDone(int, int, UINT)
{
}

LPCSTR CGridCtrl::GetTitleTipText(int, int)
{
    // By default no title tip text is given.
    return "";
}
