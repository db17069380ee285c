// CGridCtrl: counts, sizes, structure, and sizing to contents and to the window.
#include "CGridCtrl.h"

#include <algorithm>
#include <new>

#include "GridLayout.h"

// ---------------------------------------------------------------------------------------
// Counts and sizes

BOOL CGridCtrl::SetRowCount(int nRows)
{
    // Negative counts are rejected. Asking for the current count returns TRUE at once, without
    // marking the grid modified or repainting it.
    if (nRows < 0)
        return FALSE;
    if (nRows == m_nRows)
        return TRUE;

    // The cached top-left scroll cell depends on the row count, so it is cleared. Fixed rows are
    // clamped to the new count, and the focus is dropped if its row would no longer exist.
    m_topLeftCache = CCellID(-1, -1);
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    if (m_focusCell.row >= nRows)
        SetFocusCell(-1, -1);

    // Shrinking in non-virtual mode destroys every cell of the trailing rows and frees their row
    // vectors. It then sets m_nRows to nRows, so the growth loop below does not run.
    if (nRows < m_nRows && !m_bVirtualMode) {
        for (int nRow = nRows; nRow < m_nRows; ++nRow) {
            for (int nCol = 0; nCol < m_nCols; ++nCol)
                DestroyCell(nRow, nCol);
            delete m_rowData[static_cast<size_t>(nRow)];
            m_rowData[static_cast<size_t>(nRow)] = NULL;
        }
        m_rowData.resize(static_cast<size_t>(nRows));
        m_nRows = nRows;
    }

    BOOL bResult = TRUE;
    try {
        // Heights are resized before any rows are built. Virtual mode stores no cells, so its new
        // rows only get the default cell height.
        m_arRowHeights.resize(static_cast<size_t>(nRows));
        if (m_bVirtualMode) {
            for (int nRow = m_nRows; nRow < nRows; ++nRow)
                m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(m_cellDefault.GetHeight());
            m_nRows = nRows;
        } else {
            // The reserve means the push_back below cannot reallocate. m_nRows is raised only
            // after a row is fully built, so it always counts complete rows, and the handler
            // relies on that.
            m_rowData.reserve(static_cast<size_t>(nRows));
            while (m_nRows < nRows) {
                const int nRow = m_nRows;
                m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(m_cellDefault.GetHeight());
                // Each new row starts as m_nCols NULL pointers and is pushed before its cells are
                // made. A CreateCell failure therefore leaves a partly filled row past m_nRows for
                // the handler to remove.
                GridRow* pRow = new GridRow(static_cast<size_t>(m_nCols), NULL);
                m_rowData.push_back(pRow);
                for (int nCol = 0; nCol < m_nCols; ++nCol)
                    (*pRow)[static_cast<size_t>(nCol)] = CreateCell(nRow, nCol);
                ++m_nRows;
            }
        }
    } catch (const std::bad_alloc&) {
        bResult = FALSE;
        // Example: growing from 3 to 10 rows and failing while building row 6. m_nRows is 6 but
        // m_rowData holds 7 entries, so entry 6 and its cells are freed and the heights are cut
        // back to 6.
        if (!m_bVirtualMode) {
            // Keep the rows finished so far, nothing half built.
            while (static_cast<int>(m_rowData.size()) > m_nRows) {
                GridRow* pRow = m_rowData.back();
                if (pRow != NULL) {
                    for (CGridCellBase* pCell : *pRow)
                        delete pCell;
                }
                delete pRow;
                m_rowData.pop_back();
            }
        }
        m_arRowHeights.resize(static_cast<size_t>(m_nRows));
    }

    // These calls run even after a failure, because the row count may already have changed
    // partway.
    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return bResult;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        return FALSE;
    if (nCols == m_nCols)
        return TRUE;

    // Same preparation as SetRowCount: the cache is cleared, fixed columns are clamped and the
    // focus is dropped if its column goes away.
    m_topLeftCache = CCellID(-1, -1);
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_focusCell.col >= nCols)
        SetFocusCell(-1, -1);

    // Shrinking destroys the trailing cells of every row here. Their slots are removed later by
    // the resize of each row vector.
    if (nCols < m_nCols && !m_bVirtualMode) {
        for (int nRow = 0; nRow < m_nRows; ++nRow) {
            for (int nCol = nCols; nCol < m_nCols; ++nCol)
                DestroyCell(nRow, nCol);
        }
    }

    BOOL bResult = TRUE;
    const int nOldCols = m_nCols;
    try {
        // New columns take the width of the fixed-column default cell, not of m_cellDefault.
        m_arColWidths.resize(static_cast<size_t>(nCols));
        for (int nCol = nOldCols; nCol < nCols; ++nCol)
            m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(m_cellFixedColDef.GetWidth());
        if (!m_bVirtualMode) {
            for (int nRow = 0; nRow < m_nRows; ++nRow) {
                GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
                // Every row is resized before any cell is created. Each row then has nCols slots,
                // new ones NULL, and a later failure can be found by scanning for NULLs.
                pRow->resize(static_cast<size_t>(nCols), NULL);
            }
            m_nCols = nCols;   // new cells learn their fixed bits from the new count
            for (int nRow = 0; nRow < m_nRows; ++nRow) {
                GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
                for (int nCol = nOldCols; nCol < nCols; ++nCol)
                    (*pRow)[static_cast<size_t>(nCol)] = CreateCell(nRow, nCol);
            }
        }
    } catch (const std::bad_alloc&) {
        bResult = FALSE;
    }
    // m_nCols is set whether or not creation succeeded. On failure it is recomputed just below.
    m_nCols = nCols;
    if (!bResult) {
        // Columns whose cells could not all be made go again, so every row keeps one cell per column.
        int nComplete = std::min(nCols, static_cast<int>(m_arColWidths.size()));
        if (!m_bVirtualMode) {
            for (GridRow* pRow : m_rowData) {
                int nMade = 0;
                while (nMade < static_cast<int>(pRow->size()) && (*pRow)[static_cast<size_t>(nMade)] != NULL)
                    ++nMade;
                nComplete = std::min(nComplete, nMade);
            }
            for (GridRow* pRow : m_rowData) {
                for (size_t i = static_cast<size_t>(nComplete); i < pRow->size(); ++i)
                    delete (*pRow)[i];
                pRow->resize(static_cast<size_t>(nComplete));
            }
        }
        m_arColWidths.resize(static_cast<size_t>(nComplete));
        m_nCols = nComplete;
        // Losing columns may leave more fixed columns than columns remain.
        if (m_nFixedCols > m_nCols)
            m_nFixedCols = m_nCols;
    }

    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return bResult;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        return FALSE;
    if (nFixedRows == m_nFixedRows)
        return TRUE;

    // The selection is cleared before the row count is touched. A failed growth still returns
    // FALSE with the selection gone.
    ResetSelectedRange();
    m_topLeftCache = CCellID(-1, -1);
    // Asking for more fixed rows than exist first grows the grid to that many rows.
    if (m_nRows < nFixedRows && !SetRowCount(nFixedRows))
        return FALSE;
    // A focus that would fall inside the fixed band is dropped. A row of -1 also passes this test,
    // which only clears an already empty focus.
    if (m_focusCell.row < nFixedRows)
        SetFocusCell(-1, -1);

    // The band between the old and new counts changes state. m_nFixedRows still holds the old
    // value here, and ChangeFixedPart reads only m_nFixedCols when it works on rows.
    if (nFixedRows > m_nFixedRows)
        ChangeFixedPart(true, m_nFixedRows, nFixedRows, true);
    else
        ChangeFixedPart(true, nFixedRows, m_nFixedRows, false);
    m_nFixedRows = nFixedRows;
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        return FALSE;
    if (nFixedCols == m_nFixedCols)
        return TRUE;

    // Growing the column count comes first, so a failure leaves the selection, focus and cache as
    // they were.
    if (m_nCols < nFixedCols && !SetColumnCount(nFixedCols))
        return FALSE;
    if (m_focusCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    ResetSelectedRange();
    m_topLeftCache = CCellID(-1, -1);

    // The band between the old and new counts changes state, with m_nFixedCols still at its old
    // value; this mirrors SetFixedRowCount.
    if (nFixedCols > m_nFixedCols)
        ChangeFixedPart(false, m_nFixedCols, nFixedCols, true);
    else
        ChangeFixedPart(false, nFixedCols, m_nFixedCols, false);
    m_nFixedCols = nFixedCols;
    Refresh();
    return TRUE;
}

// Visits rows [nFrom, nTo) across all columns when bRows is true, else columns [nFrom, nTo) across
// all rows. Setting adds StateFixed plus the band's own bit and resets both colours to
// DefaultColor. Example: fixed rows going from 2 to 1 with one fixed column. Cell (1,0) loses only
// StateFixedRow, while cell (1,3) loses both bits and its colours.
void CGridCtrl::ChangeFixedPart(bool bRows, int nFrom, int nTo, bool bFixed)
{
    // Virtual mode keeps no cell objects whose state could change.
    if (m_bVirtualMode)
        return;
    const DWORD own = bRows ? CGridCellBase::StateFixedRow : CGridCellBase::StateFixedCol;
    const DWORD both = CGridCellBase::StateFixed | own;
    for (int nRow = bRows ? nFrom : 0; nRow < (bRows ? nTo : m_nRows); ++nRow) {
        for (int nCol = bRows ? 0 : nFrom; nCol < (bRows ? m_nCols : nTo); ++nCol) {
            CGridCellBase* pCell = GetCell(nRow, nCol);
            if (pCell == NULL)
                continue;
            // A cell that also lies in the other fixed band must stay fixed, so it loses only its
            // own bit and keeps its colours.
            const bool bStaysFixed = bRows ? nCol < m_nFixedCols : nRow < m_nFixedRows;
            if (!bFixed && bStaysFixed) {
                pCell->SetState(pCell->GetState() & ~own);
                continue;
            }
            pCell->SetState(bFixed ? (pCell->GetState() | both) : (pCell->GetState() & ~both));
            pCell->SetTextColor(CGridCellBase::DefaultColor);
            pCell->SetBackColor(CGridCellBase::DefaultColor);
        }
    }
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    // Returns -1 for any row outside both the count and the height array. The setters below use
    // this as their validity check.
    if (nRow < 0 || nRow >= m_nRows || static_cast<size_t>(nRow) >= m_arRowHeights.size())
        return -1;
    return static_cast<int>(m_arRowHeights[static_cast<size_t>(nRow)]);
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols || static_cast<size_t>(nCol) >= m_arColWidths.size())
        return -1;
    return static_cast<int>(m_arColWidths[static_cast<size_t>(nCol)]);
}

BOOL CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
    // A negative height is rejected and zero is accepted; drawing and the sizing loops skip rows
    // of height 0.
    if (GetRowHeight(nRow) < 0 || nHeight < 0)
        return FALSE;
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(nHeight);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
    // Same rules as SetRowHeight: a negative width is rejected and zero is accepted.
    if (GetColumnWidth(nCol) < 0 || nWidth < 0)
        return FALSE;
    m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    ResetScrollBars();
    return TRUE;
}

int CGridCtrl::GetFixedRowsHeight() const
{
    return GridSumSizes(m_arRowHeights, 0, m_nFixedRows);
}

int CGridCtrl::GetFixedColumnsWidth() const
{
    return GridSumSizes(m_arColWidths, 0, m_nFixedCols);
}

int CGridCtrl::GetTotalHeight() const
{
    return GridSumSizes(m_arRowHeights, 0, m_nRows);
}

int CGridCtrl::GetTotalWidth() const
{
    return GridSumSizes(m_arColWidths, 0, m_nCols);
}

// ---------------------------------------------------------------------------------------
// Structure

int CGridCtrl::InsertColumn(LPCSTR pszHeading, UINT nFormat, int nColumn)
{
    // A negative nColumn appends. Otherwise it must lie in [m_nFixedCols, m_nCols], so nothing can
    // be inserted among the fixed columns, and m_nCols itself appends.
    if (nColumn >= 0 && (nColumn < m_nFixedCols || nColumn > m_nCols))
        return -1;

    m_topLeftCache = CCellID(-1, -1);
    ResetSelectedRange();
    // The heading goes into row 0, so at least one row must exist.
    if (m_nRows < 1 && !SetRowCount(1))
        return -1;

    try {
        if (nColumn < 0 || nColumn == m_nCols) {
            nColumn = m_nCols;
            // Width 0 is a placeholder until the heading is measured below.
            m_arColWidths.push_back(0);
            if (!m_bVirtualMode) {
                for (int nRow = 0; nRow < m_nRows; ++nRow) {
                    GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
                    if (pRow == NULL)
                        return -1;
                    pRow->push_back(NULL);
                }
            }
        } else {
            m_arColWidths.insert(m_arColWidths.begin() + nColumn, 0);
            if (!m_bVirtualMode) {
                for (int nRow = 0; nRow < m_nRows; ++nRow) {
                    GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
                    if (pRow == NULL)
                        return -1;
                    pRow->insert(pRow->begin() + nColumn, static_cast<CGridCellBase*>(NULL));
                }
            }
        }
        // m_nCols is raised before CreateCell so new cells see the final column count.
        m_nCols++;
        if (!m_bVirtualMode) {
            for (int nRow = 0; nRow < m_nRows; ++nRow)
                (*m_rowData[static_cast<size_t>(nRow)])[static_cast<size_t>(nColumn)] = CreateCell(nRow, nColumn);
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }

    // The heading is written to row 0 only, while the format is applied to every row of the new
    // column.
    SetItemText(0, nColumn, pszHeading);
    for (int nRow = 0; nRow < m_nRows; ++nRow)
        SetItemFormat(nRow, nColumn, nFormat);
    // The column takes the measured width of its heading, with a negative extent clamped to 0.
    m_arColWidths[static_cast<size_t>(nColumn)] =
        static_cast<UINT>(std::max(0L, static_cast<long>(GetTextExtent(0, nColumn, pszHeading).cx)));

    // A focus at or right of the insertion point moves one column right, provided the moved index
    // stays inside the grid.
    if (m_focusCell.col >= 0 && nColumn <= m_focusCell.col && m_focusCell.col < m_nCols - 1)
        m_focusCell.col++;

    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nColumn;
}

int CGridCtrl::InsertRow(LPCSTR pszHeading, int nRow)
{
    // A negative nRow appends. Otherwise it must lie in [m_nFixedRows, m_nRows); unlike
    // InsertColumn, m_nRows itself is rejected.
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
        return -1;

    m_topLeftCache = CCellID(-1, -1);
    ResetSelectedRange();
    // The heading goes into column 0, so at least one column must exist.
    if (m_nCols < 1 && !SetColumnCount(1))
        return -1;

    try {
        if (nRow < 0)
            nRow = m_nRows;
        // Height 0 is a placeholder until the heading is measured.
        m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0);
        if (!m_bVirtualMode) {
            GridRow* pRow = NULL;
            // If the row cannot be allocated or inserted, the height inserted above is removed
            // again. This keeps m_arRowHeights and m_rowData the same length.
            try {
                pRow = new GridRow(static_cast<size_t>(m_nCols), NULL);
                m_rowData.insert(m_rowData.begin() + nRow, pRow);
            } catch (const std::bad_alloc&) {
                delete pRow;
                m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
                return -1;
            }
            // m_nRows is raised before CreateCell, as in InsertColumn.
            m_nRows++;
            for (int nCol = 0; nCol < m_nCols; ++nCol)
                (*pRow)[static_cast<size_t>(nCol)] = CreateCell(nRow, nCol);
        } else {
            m_nRows++;
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }

    SetItemText(nRow, 0, pszHeading);
    // A non-empty heading sets the height from its text extent. A NULL or empty heading uses the
    // fixed-row default height.
    const int nHeight = pszHeading != NULL && *pszHeading != '\0' ? GetTextExtent(nRow, 0, pszHeading).cy
                                                                  : m_cellFixedRowDef.GetHeight();
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(std::max(0, nHeight));

    // A focus at or below the new row moves down one row.
    if (m_focusCell.row >= 0 && nRow <= m_focusCell.row && m_focusCell.row < m_nRows - 1)
        m_focusCell.row++;

    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nRow;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows)
        return FALSE;
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
        if (pRow == NULL)
            return FALSE;
        // The cells are destroyed while the row is still in m_rowData, and only then is the row
        // vector freed.
        for (int nCol = 0; nCol < m_nCols; ++nCol)
            DestroyCell(nRow, nCol);
        delete pRow;
        m_rowData.erase(m_rowData.begin() + nRow);
    }
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    m_nRows--;
    // Deleting a fixed row leaves one fewer fixed row.
    if (nRow < m_nFixedRows)
        m_nFixedRows--;
    // A focus in the deleted row is dropped; a focus below it moves up one row.
    if (nRow == m_focusCell.row)
        m_focusCell = CCellID(-1, -1);
    else if (nRow < m_focusCell.row)
        m_focusCell.row--;
    m_topLeftCache = CCellID(-1, -1);
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        // Every row is checked before any cell is destroyed, so a missing row leaves the grid
        // unchanged.
        for (int nRow = 0; nRow < m_nRows; ++nRow) {
            if (m_rowData[static_cast<size_t>(nRow)] == NULL)
                return FALSE;
        }
        for (int nRow = 0; nRow < m_nRows; ++nRow) {
            DestroyCell(nRow, nCol);
            GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
            pRow->erase(pRow->begin() + nCol);
        }
    }
    m_arColWidths.erase(m_arColWidths.begin() + nCol);
    m_nCols--;
    if (nCol < m_nFixedCols)
        m_nFixedCols--;
    if (nCol == m_focusCell.col)
        m_focusCell = CCellID(-1, -1);
    else if (nCol < m_focusCell.col)
        m_focusCell.col--;
    m_topLeftCache = CCellID(-1, -1);
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

BOOL CGridCtrl::DeleteDataRows()
{
    ResetSelectedRange();
    // Rows are deleted from the bottom up so the indices still to visit do not shift. Fixed rows
    // stay.
    for (int nRow = m_nRows - 1; nRow >= m_nFixedRows; --nRow)
        DeleteRow(nRow);
    return TRUE;
}

BOOL CGridCtrl::DeleteAllCells()
{
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        // The loop walks m_rowData.size() rather than m_nRows, so every stored row is freed. Each
        // cell's editor is discarded before the cell is deleted.
        for (int nRow = 0; nRow < static_cast<int>(m_rowData.size()); ++nRow) {
            GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
            if (pRow == NULL)
                continue;
            for (CGridCellBase* pCell : *pRow) {
                DiscardEditor(pCell);
                delete pCell;
            }
            delete pRow;
        }
        m_rowData.clear();
    }
    m_selectedCells.clear();
    m_prevSelectedCells.clear();
    m_arRowHeights.clear();
    m_arColWidths.clear();
    m_focusCell = CCellID(-1, -1);
    m_topLeftCache = CCellID(-1, -1);
    // All four counts are zeroed, so the grid ends with no rows, no columns and nothing fixed.
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Sizing to contents

void CGridCtrl::AutoSizeRowSpan(UINT nStyle, int& nFirst, int& nLast) const
{
    // Style 0 means the grid's own auto-size style.
    if (nStyle == 0)
        nStyle = static_cast<UINT>(m_nAutoSizeStyle);
    // Bit 0x1 starts the span at row 0, taking in the fixed rows. Bit 0x2 ends it at the last row,
    // taking in the data rows. Example with 1 fixed row of 10: 0x3 gives rows 0..9, 0x2 gives 1..9
    // and 0x1 gives 0..0. With neither bit, nFirst is greater than nLast and callers treat the
    // span as empty.
    nFirst = (nStyle & 0x1) != 0 ? 0 : m_nFixedRows;
    nLast = (nStyle & 0x2) != 0 ? m_nRows - 1 : m_nFixedRows - 1;
}

void CGridCtrl::SizeToContents(UINT nStyle)
{
    // Measuring needs a live window and a client DC; without either nothing changes.
    if (!::IsWindow(m_hWnd))
        return;
    CClientDC dc(this);
    if (dc.m_hDC == NULL)
        return;
    MeasureScope measure(*this, dc.m_hDC);
    int nFirst = 0;
    int nLast = -1;
    AutoSizeRowSpan(nStyle, nFirst, nLast);
    if (nFirst > nLast)
        return;
    // In virtual mode the cache is told which block will be read before any cell is fetched, and
    // the hint is cleared after measuring.
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nFirst, 0, nLast, m_nCols - 1));

    // Visible rows in the span shrink to 1 so they can grow back to their tallest cell.
    // Zero-height rows stay 0 and are skipped, and rows outside the span keep their heights.
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        if (m_arRowHeights[static_cast<size_t>(nRow)] > 0)
            m_arRowHeights[static_cast<size_t>(nRow)] = 1;
    }
    // Zero-width columns are left untouched. Each other column becomes as wide as its widest
    // measured cell, and each row grows to the tallest cell across all columns.
    for (int nCol = 0; nCol < m_nCols; ++nCol) {
        if (m_arColWidths[static_cast<size_t>(nCol)] == 0)
            continue;
        int nWidth = 0;
        for (int nRow = nFirst; nRow <= nLast; ++nRow) {
            if (m_arRowHeights[static_cast<size_t>(nRow)] == 0)
                continue;
            CGridCellBase* pCell = GetCell(nRow, nCol);
            if (pCell == NULL)
                continue;
            const CSize size = pCell->GetCellExtent(&dc);
            nWidth = std::max(nWidth, static_cast<int>(size.cx));
            UINT& height = m_arRowHeights[static_cast<size_t>(nRow)];
            height = std::max(height, static_cast<UINT>(std::max(0L, static_cast<long>(size.cy))));
        }
        m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    }

    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));
    ResetScrollBars();
    Refresh();
}

BOOL CGridCtrl::SizeColumnToContents(int nCol, UINT nStyle, BOOL bResetScroll)
{
    // Fails for an invalid or zero-width column, or when there is no window.
    if (GetColumnWidth(nCol) <= 0 || !::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    if (dc.m_hDC == NULL)
        return FALSE;
    MeasureScope measure(*this, dc.m_hDC);
    int nFirst = 0;
    int nLast = -1;
    AutoSizeRowSpan(nStyle, nFirst, nLast);
    // An empty span counts as success and changes nothing.
    if (nFirst > nLast)
        return TRUE;
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nFirst, nCol, nLast, nCol));
    int nWidth = 0;
    // Unlike SizeToContents, rows of height 0 are measured here too.
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        if (CGridCellBase* pCell = GetCell(nRow, nCol))
            nWidth = std::max(nWidth, static_cast<int>(pCell->GetCellExtent(&dc).cx));
    }
    // The width can shrink as well as grow: it becomes exactly the widest cell's extent.
    m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));
    if (bResetScroll)
        ResetScrollBars();
    return TRUE;
}

void CGridCtrl::SizeColumnsToContents(UINT nStyle)
{
    // Only visible columns are sized. Each call gets FALSE, so the scroll bars are reset once at
    // the end instead of once per column.
    for (int nCol = 0; nCol < m_nCols; ++nCol) {
        if (m_arColWidths[static_cast<size_t>(nCol)] > 0)
            SizeColumnToContents(nCol, nStyle, FALSE);
    }
    ResetScrollBars();
}

BOOL CGridCtrl::SizeRowToContents(int nRow, BOOL bResetScroll)
{
    // Fails for an invalid or zero-height row, or when there is no window.
    if (GetRowHeight(nRow) <= 0 || !::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    if (dc.m_hDC == NULL)
        return FALSE;
    MeasureScope measure(*this, dc.m_hDC);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nRow, 0, nRow, m_nCols - 1));
    int nHeight = 0;
    // Measures the row across all columns, including zero-width ones.
    for (int nCol = 0; nCol < m_nCols; ++nCol) {
        if (CGridCellBase* pCell = GetCell(nRow, nCol))
            nHeight = std::max(nHeight, static_cast<int>(pCell->GetCellExtent(&dc).cy));
    }
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(nHeight);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));
    if (bResetScroll)
        ResetScrollBars();
    return TRUE;
}

void CGridCtrl::SizeRowsToContents()
{
    // Only rows with a non-zero height are sized, and the bars are reset once after the loop.
    for (int nRow = 0; nRow < m_nRows; ++nRow) {
        if (m_arRowHeights[static_cast<size_t>(nRow)] > 0)
            SizeRowToContents(nRow, FALSE);
    }
    ResetScrollBars();
}

// ---------------------------------------------------------------------------------------
// Sizing to the window

void CGridCtrl::FillWindowWithCells()
{
    if (!::IsWindow(m_hWnd))
        return;
    CRect client;
    GetClientRect(client);
    // The max with 1 prevents division by zero for a default cell of size 0.
    const int nWidth = std::max(1, m_cellDefault.GetWidth());
    const int nHeight = std::max(1, m_cellDefault.GetHeight());
    // The +1 includes a partly visible last column or row. Example: a 500-pixel-wide client with
    // 60-pixel default cells gives 500/60 + 1 = 9 columns.
    SetColumnCount(client.Width() / nWidth + 1);
    SetRowCount(client.Height() / nHeight + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    StretchToWindow(TRUE);
}

void CGridCtrl::StretchToClient(bool bCols, BOOL bIncludeFixed)
{
    const int nCount = bCols ? m_nCols : m_nRows;
    const int nFixed = bCols ? m_nFixedCols : m_nFixedRows;
    // Nothing is done when there are no lines, or when all lines are fixed and fixed ones are
    // excluded.
    if (nCount == 0 || (!bIncludeFixed && nCount <= nFixed) || !::IsWindow(m_hWnd))
        return;
    // The bar is hidden first so the client size read next includes its space.
    ShowScrollBars(bCols ? SB_HORZ : SB_VERT, FALSE);
    CRect client;
    GetClientRect(client);
    // The spare space is the client size minus the total of all lines, and it can be negative. The
    // first index passed is 0 when fixed lines are included, else the fixed count.
    const int nSpare = bCols ? client.Width() - GetTotalWidth() : client.Height() - GetTotalHeight();
    // Nothing is repainted when GridStretchSizes reports false.
    if (!GridStretchSizes(bCols ? m_arColWidths : m_arRowHeights, bIncludeFixed ? 0 : nFixed, nSpare))
        return;
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::StretchColumnsToWindow(BOOL bIncludeFixed)
{
    StretchToClient(true, bIncludeFixed);
}

void CGridCtrl::StretchRowsToWindow(BOOL bIncludeFixed)
{
    StretchToClient(false, bIncludeFixed);
}

void CGridCtrl::StretchToWindow(BOOL bIncludeFixed)
{
    // Stretching rows hides the vertical bar, which widens the client area. Columns are therefore
    // stretched a second time to fill the width that frees.
    StretchColumnsToWindow(bIncludeFixed);
    StretchRowsToWindow(bIncludeFixed);
    StretchColumnsToWindow(bIncludeFixed);
    Refresh();
}

void CGridCtrl::StretchLastColumn()
{
    // Finds the last column with a non-zero width.
    int nLast = m_nCols - 1;
    while (nLast >= 0 && m_arColWidths[static_cast<size_t>(nLast)] == 0)
        --nLast;
    // Returns when no such column exists or it is column 0, so the first column is never stretched
    // this way.
    if (nLast <= 0 || !::IsWindow(m_hWnd))
        return;
    ShowScrollBars(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(client);
    const int nTotal = GetTotalWidth();
    // Only the spare width is added, and the column never shrinks. Example: a 600-pixel client
    // with 520 pixels of columns adds 80 to the last visible column.
    if (client.Width() > nTotal) {
        m_arColWidths[static_cast<size_t>(nLast)] += static_cast<UINT>(client.Width() - nTotal);
        Refresh();
    }
    ResetScrollBars();
}
