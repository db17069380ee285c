// CGridCtrl: counts, sizes, structure, sizing to contents and to the window, and geometry.
#include "CGridCtrl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "GridLayout.h"

namespace {

// Message of LoadFromFile (shown in English by this grid in every language).
const char* const kLoadFailed = "Unable to load grid data";

// Splits a line at the separator or a line feed; an empty last field after the final
// separator or line feed is dropped, empty fields in between count.
std::vector<CString> SplitLine(const std::string& line, char cSeparator)
{
    std::vector<CString> fields;
    std::string field;
    bool bPending = false;
    for (char c : line) {
        if (c == cSeparator || c == '\n') {
            fields.push_back(CString(field.c_str()));
            field.clear();
            bPending = false;
        } else if (c != '\r') {
            field += c;
            bPending = true;
        }
    }
    if (bPending)
        fields.push_back(CString(field.c_str()));
    return fields;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Counts and sizes

BOOL CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0)
        return FALSE;
    if (nRows == m_nRows)
        return TRUE;

    m_topLeftCache = CCellID(-1, -1);
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    if (m_focusCell.row >= nRows)
        SetFocusCell(-1, -1);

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
        m_arRowHeights.resize(static_cast<size_t>(nRows));
        if (m_bVirtualMode) {
            for (int nRow = m_nRows; nRow < nRows; ++nRow)
                m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(m_cellDefault.GetHeight());
            m_nRows = nRows;
        } else {
            m_rowData.reserve(static_cast<size_t>(nRows));
            while (m_nRows < nRows) {
                const int nRow = m_nRows;
                m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(m_cellDefault.GetHeight());
                GridRow* pRow = new GridRow(static_cast<size_t>(m_nCols), NULL);
                m_rowData.push_back(pRow);
                for (int nCol = 0; nCol < m_nCols; ++nCol)
                    (*pRow)[static_cast<size_t>(nCol)] = CreateCell(nRow, nCol);
                ++m_nRows;
            }
        }
    } catch (const std::bad_alloc&) {
        bResult = FALSE;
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

    m_topLeftCache = CCellID(-1, -1);
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_focusCell.col >= nCols)
        SetFocusCell(-1, -1);

    if (nCols < m_nCols && !m_bVirtualMode) {
        for (int nRow = 0; nRow < m_nRows; ++nRow) {
            for (int nCol = nCols; nCol < m_nCols; ++nCol)
                DestroyCell(nRow, nCol);
        }
    }

    BOOL bResult = TRUE;
    const int nOldCols = m_nCols;
    try {
        m_arColWidths.resize(static_cast<size_t>(nCols));
        for (int nCol = nOldCols; nCol < nCols; ++nCol)
            m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(m_cellFixedColDef.GetWidth());
        if (!m_bVirtualMode) {
            for (int nRow = 0; nRow < m_nRows; ++nRow) {
                GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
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

    ResetSelectedRange();
    m_topLeftCache = CCellID(-1, -1);
    if (m_nRows < nFixedRows && !SetRowCount(nFixedRows))
        return FALSE;
    if (m_focusCell.row < nFixedRows)
        SetFocusCell(-1, -1);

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

    if (m_nCols < nFixedCols && !SetColumnCount(nFixedCols))
        return FALSE;
    if (m_focusCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    ResetSelectedRange();
    m_topLeftCache = CCellID(-1, -1);

    if (nFixedCols > m_nFixedCols)
        ChangeFixedPart(false, m_nFixedCols, nFixedCols, true);
    else
        ChangeFixedPart(false, nFixedCols, m_nFixedCols, false);
    m_nFixedCols = nFixedCols;
    Refresh();
    return TRUE;
}

void CGridCtrl::ChangeFixedPart(bool bRows, int nFrom, int nTo, bool bFixed)
{
    if (m_bVirtualMode)
        return;
    const DWORD own = bRows ? CGridCellBase::StateFixedRow : CGridCellBase::StateFixedCol;
    const DWORD both = CGridCellBase::StateFixed | own;
    for (int nRow = bRows ? nFrom : 0; nRow < (bRows ? nTo : m_nRows); ++nRow) {
        for (int nCol = bRows ? 0 : nFrom; nCol < (bRows ? m_nCols : nTo); ++nCol) {
            CGridCellBase* pCell = GetCell(nRow, nCol);
            if (pCell == NULL)
                continue;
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
    if (GetRowHeight(nRow) < 0 || nHeight < 0)
        return FALSE;
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(nHeight);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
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
    if (nColumn >= 0 && (nColumn < m_nFixedCols || nColumn > m_nCols))
        return -1;

    m_topLeftCache = CCellID(-1, -1);
    ResetSelectedRange();
    if (m_nRows < 1 && !SetRowCount(1))
        return -1;

    try {
        if (nColumn < 0 || nColumn == m_nCols) {
            nColumn = m_nCols;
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
        m_nCols++;
        if (!m_bVirtualMode) {
            for (int nRow = 0; nRow < m_nRows; ++nRow)
                (*m_rowData[static_cast<size_t>(nRow)])[static_cast<size_t>(nColumn)] = CreateCell(nRow, nColumn);
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }

    SetItemText(0, nColumn, pszHeading);
    for (int nRow = 0; nRow < m_nRows; ++nRow)
        SetItemFormat(nRow, nColumn, nFormat);
    m_arColWidths[static_cast<size_t>(nColumn)] =
        static_cast<UINT>(std::max(0L, static_cast<long>(GetTextExtent(0, nColumn, pszHeading).cx)));

    if (m_focusCell.col >= 0 && nColumn <= m_focusCell.col && m_focusCell.col < m_nCols - 1)
        m_focusCell.col++;

    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nColumn;
}

int CGridCtrl::InsertRow(LPCSTR pszHeading, int nRow)
{
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
        return -1;

    m_topLeftCache = CCellID(-1, -1);
    ResetSelectedRange();
    if (m_nCols < 1 && !SetColumnCount(1))
        return -1;

    try {
        if (nRow < 0)
            nRow = m_nRows;
        m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0);
        if (!m_bVirtualMode) {
            GridRow* pRow = NULL;
            try {
                pRow = new GridRow(static_cast<size_t>(m_nCols), NULL);
                m_rowData.insert(m_rowData.begin() + nRow, pRow);
            } catch (const std::bad_alloc&) {
                delete pRow;
                m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
                return -1;
            }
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
    const int nHeight = pszHeading != NULL && *pszHeading != '\0' ? GetTextExtent(nRow, 0, pszHeading).cy
                                                                  : m_cellFixedRowDef.GetHeight();
    m_arRowHeights[static_cast<size_t>(nRow)] = static_cast<UINT>(std::max(0, nHeight));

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
        for (int nCol = 0; nCol < m_nCols; ++nCol)
            DestroyCell(nRow, nCol);
        delete pRow;
        m_rowData.erase(m_rowData.begin() + nRow);
    }
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    m_nRows--;
    if (nRow < m_nFixedRows)
        m_nFixedRows--;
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
    for (int nRow = m_nRows - 1; nRow >= m_nFixedRows; --nRow)
        DeleteRow(nRow);
    return TRUE;
}

BOOL CGridCtrl::DeleteAllCells()
{
    ResetSelectedRange();
    if (!m_bVirtualMode) {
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
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Sizing to contents

void CGridCtrl::AutoSizeRowSpan(UINT nStyle, int& nFirst, int& nLast) const
{
    if (nStyle == 0)
        nStyle = static_cast<UINT>(m_nAutoSizeStyle);
    nFirst = (nStyle & 0x1) != 0 ? 0 : m_nFixedRows;
    nLast = (nStyle & 0x2) != 0 ? m_nRows - 1 : m_nFixedRows - 1;
}

void CGridCtrl::SizeToContents(UINT nStyle)
{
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
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nFirst, 0, nLast, m_nCols - 1));

    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        if (m_arRowHeights[static_cast<size_t>(nRow)] > 0)
            m_arRowHeights[static_cast<size_t>(nRow)] = 1;
    }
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
    if (GetColumnWidth(nCol) <= 0 || !::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    if (dc.m_hDC == NULL)
        return FALSE;
    MeasureScope measure(*this, dc.m_hDC);
    int nFirst = 0;
    int nLast = -1;
    AutoSizeRowSpan(nStyle, nFirst, nLast);
    if (nFirst > nLast)
        return TRUE;
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nFirst, nCol, nLast, nCol));
    int nWidth = 0;
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        if (CGridCellBase* pCell = GetCell(nRow, nCol))
            nWidth = std::max(nWidth, static_cast<int>(pCell->GetCellExtent(&dc).cx));
    }
    m_arColWidths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));
    if (bResetScroll)
        ResetScrollBars();
    return TRUE;
}

void CGridCtrl::SizeColumnsToContents(UINT nStyle)
{
    for (int nCol = 0; nCol < m_nCols; ++nCol) {
        if (m_arColWidths[static_cast<size_t>(nCol)] > 0)
            SizeColumnToContents(nCol, nStyle, FALSE);
    }
    ResetScrollBars();
}

BOOL CGridCtrl::SizeRowToContents(int nRow, BOOL bResetScroll)
{
    if (GetRowHeight(nRow) <= 0 || !::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    if (dc.m_hDC == NULL)
        return FALSE;
    MeasureScope measure(*this, dc.m_hDC);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(nRow, 0, nRow, m_nCols - 1));
    int nHeight = 0;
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
    const int nWidth = std::max(1, m_cellDefault.GetWidth());
    const int nHeight = std::max(1, m_cellDefault.GetHeight());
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
    if (nCount == 0 || (!bIncludeFixed && nCount <= nFixed) || !::IsWindow(m_hWnd))
        return;
    ShowScrollBars(bCols ? SB_HORZ : SB_VERT, FALSE);
    CRect client;
    GetClientRect(client);
    const int nSpare = bCols ? client.Width() - GetTotalWidth() : client.Height() - GetTotalHeight();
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
    StretchColumnsToWindow(bIncludeFixed);
    StretchRowsToWindow(bIncludeFixed);
    StretchColumnsToWindow(bIncludeFixed);
    Refresh();
}

void CGridCtrl::StretchLastColumn()
{
    int nLast = m_nCols - 1;
    while (nLast >= 0 && m_arColWidths[static_cast<size_t>(nLast)] == 0)
        --nLast;
    if (nLast <= 0 || !::IsWindow(m_hWnd))
        return;
    ShowScrollBars(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(client);
    const int nTotal = GetTotalWidth();
    if (client.Width() > nTotal) {
        m_arColWidths[static_cast<size_t>(nLast)] += static_cast<UINT>(client.Width() - nTotal);
        Refresh();
    }
    ResetScrollBars();
}

// ---------------------------------------------------------------------------------------
// Geometry

CCellID CGridCtrl::GetTopLeftScrollCell(BOOL bRecompute)
{
    if (m_topLeftCache.row >= 0 && m_topLeftCache.col >= 0 && !bRecompute)
        return m_topLeftCache;
    m_topLeftCache.col = GridScrollStartIndex(m_arColWidths, m_nFixedCols, GetScrollPosition(SB_HORZ));
    m_topLeftCache.row = GridScrollStartIndex(m_arRowHeights, m_nFixedRows, GetScrollPosition(SB_VERT));
    return m_topLeftCache;
}

void CGridCtrl::GetVisibleScrollRange(CCellBlock* pRange, LPRECT pVisibleRect, BOOL bRecompute)
{
    CRect client(0, 0, 0, 0);
    if (::IsWindow(m_hWnd))
        GetClientRect(client);
    const CCellID topLeft = GetTopLeftScrollCell(bRecompute);

    int nBottom = 0;
    int nLastRow = GridLastReachedIndex(m_arRowHeights, topLeft.row, GetFixedRowsHeight(), client.bottom, nBottom);
    int nRight = 0;
    int nLastCol = GridLastReachedIndex(m_arColWidths, topLeft.col, GetFixedColumnsWidth(), client.right, nRight);
    if (topLeft.row >= m_nRows) {
        nLastRow = m_nRows - 1;
        nBottom = GetFixedRowsHeight();
    }
    if (topLeft.col >= m_nCols) {
        nLastCol = m_nCols - 1;
        nRight = GetFixedColumnsWidth();
    }
    if (pRange != NULL)
        *pRange = CCellBlock(topLeft.row, topLeft.col, nLastRow, nLastCol);
    if (pVisibleRect != NULL)
        ::SetRect(pVisibleRect, 0, 0, std::min(nRight, static_cast<int>(client.right)),
                  std::min(nBottom, static_cast<int>(client.bottom)));
}

CCellBlock CGridCtrl::GetFullyVisibleScrollRange(BOOL bRecompute)
{
    CRect client(0, 0, 0, 0);
    if (::IsWindow(m_hWnd))
        GetClientRect(client);
    const CCellID topLeft = GetTopLeftScrollCell(bRecompute);
    int nBottom = 0;
    int nLastRow = GridLastReachedIndex(m_arRowHeights, topLeft.row, GetFixedRowsHeight(), client.bottom, nBottom);
    int nRight = 0;
    int nLastCol = GridLastReachedIndex(m_arColWidths, topLeft.col, GetFixedColumnsWidth(), client.right, nRight);
    if (nBottom > client.bottom && nLastRow > 0)
        --nLastRow;
    if (nRight > client.right && nLastCol > 0)
        --nLastCol;
    return CCellBlock(topLeft.row, topLeft.col, nLastRow, nLastCol);
}

BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p)
{
    if (!IsValidCell(nRow, nCol) || p == NULL)
        return FALSE;
    CCellID topLeft(0, 0);
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols)
        topLeft = GetTopLeftScrollCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col))
        return FALSE;
    p->x = nCol < m_nFixedCols ? GridSumSizes(m_arColWidths, 0, nCol)
                               : GetFixedColumnsWidth() + GridSumSizes(m_arColWidths, topLeft.col, nCol);
    p->y = nRow < m_nFixedRows ? GridSumSizes(m_arRowHeights, 0, nRow)
                               : GetFixedRowsHeight() + GridSumSizes(m_arRowHeights, topLeft.row, nRow);
    return TRUE;
}

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect)
{
    CPoint origin;
    if (pRect == NULL || !GetCellOrigin(nRow, nCol, &origin))
        return FALSE;
    ::SetRect(pRect, origin.x, origin.y, origin.x + GetColumnWidth(nCol) - 1, origin.y + GetRowHeight(nRow) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetCellRangeRect(const CCellBlock& range, LPRECT pRect)
{
    CPoint topLeft;
    CPoint bottomRight;
    if (pRect == NULL || !GetCellOrigin(range.minRow, range.minCol, &topLeft) ||
        !GetCellOrigin(range.maxRow, range.maxCol, &bottomRight))
        return FALSE;
    ::SetRect(pRect, topLeft.x, topLeft.y, bottomRight.x + GetColumnWidth(range.maxCol) - 1,
              bottomRight.y + GetRowHeight(range.maxRow) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetCellTextRect(int nRow, int nCol, LPRECT pRect)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || !GetCellRect(nRow, nCol, pRect))
        return FALSE;
    return pCell->GetTextRect(pRect);
}

CCellID CGridCtrl::CellFromPoint(CPoint point, BOOL bAllowFixed)
{
    CCellID cell(-1, -1);
    const CCellID topLeft = GetTopLeftScrollCell();
    if (!bAllowFixed && !IsValidCell(topLeft))
        return cell;

    const int nFixedWidth = GetFixedColumnsWidth();
    if (point.x < 0)
        cell.col = -1;
    else if (point.x < nFixedWidth)
        cell.col = bAllowFixed ? GridIndexAtOffset(m_arColWidths, 0, m_nFixedCols, point.x) : -1;
    else
        cell.col = GridIndexAtOffset(m_arColWidths, topLeft.col, m_nCols, point.x - nFixedWidth);

    const int nFixedHeight = GetFixedRowsHeight();
    if (point.y < 0)
        cell.row = -1;
    else if (point.y < nFixedHeight)
        cell.row = bAllowFixed ? GridIndexAtOffset(m_arRowHeights, 0, m_nFixedRows, point.y) : -1;
    else
        cell.row = GridIndexAtOffset(m_arRowHeights, topLeft.row, m_nRows, point.y - nFixedHeight);
    return cell;
}

CPoint CGridCtrl::GetPointInCell(int nRow, int nCol, CPoint point)
{
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return CPoint(0, 0);
    return CPoint(point.x - origin.x, point.y - origin.y);
}

CSize CGridCtrl::GetTextExtent(int nRow, int nCol, LPCSTR pszText)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetTextExtent(pszText) : CSize(0, 0);
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!::IsWindow(m_hWnd) || !IsValidCell(nRow, nCol))
        return FALSE;
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return FALSE;
    CRect client;
    GetClientRect(client);
    return origin.x < client.right && origin.y < client.bottom;
}

void CGridCtrl::ScrollCellIntoView(int nRow, int nCol)
{
    if (!m_bAllowDraw || !IsValidCell(nRow, nCol) || !::IsWindow(m_hWnd))
        return;
    HWND hFocus = ::GetFocus();
    const CCellBlock visible = GetVisibleScrollRange();

    if (nCol >= m_nFixedCols) {
        for (int c = visible.maxCol + 1; c <= nCol; ++c) {
            if (GetColumnWidth(c) > 0)
                SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        }
        for (int c = visible.minCol - 1; c >= nCol; --c) {
            if (GetColumnWidth(c) > 0)
                SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        }
    }
    if (nRow >= m_nFixedRows) {
        for (int r = visible.maxRow + 1; r <= nRow; ++r) {
            if (GetRowHeight(r) > 0)
                SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        }
        for (int r = visible.minRow - 1; r >= nRow; --r) {
            if (GetRowHeight(r) > 0)
                SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        }
    }

    CRect client;
    GetClientRect(client);
    CRect rect;
    while (GetCellRect(nRow, nCol, rect) && rect.right > client.right && rect.left > GetFixedColumnsWidth()) {
        const int nBefore = GetScrollPosition(SB_HORZ);
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        if (GetScrollPosition(SB_HORZ) == nBefore)
            break;
    }
    while (GetCellRect(nRow, nCol, rect) && rect.bottom > client.bottom && rect.top > GetFixedRowsHeight()) {
        const int nBefore = GetScrollPosition(SB_VERT);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        if (GetScrollPosition(SB_VERT) == nBefore)
            break;
    }
    if (hFocus != NULL && ::IsWindow(hFocus) && ::GetFocus() != hFocus)
        ::SetFocus(hFocus);
}

BOOL CGridCtrl::InvalidateCell(int nRow, int nCol)
{
    if (!::IsWindow(m_hWnd) || !m_bAllowDraw || !IsValidCell(nRow, nCol) || !IsCellVisible(nRow, nCol))
        return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, rect))
        return FALSE;
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateRange(const CCellBlock& range)
{
    if (!::IsWindow(m_hWnd) || !m_bAllowDraw || !IsValidRange(range))
        return FALSE;
    const CCellBlock visible = GetVisibleScrollRange();
    CCellBlock block = range;
    if (block.minRow >= m_nFixedRows)
        block.minRow = std::max(block.minRow, visible.minRow);
    if (block.minCol >= m_nFixedCols)
        block.minCol = std::max(block.minCol, visible.minCol);
    block.maxRow = std::min(block.maxRow, visible.maxRow);
    block.maxCol = std::min(block.maxCol, visible.maxCol);
    CRect rect;
    if (!block.IsValid() || !GetCellRangeRect(block, rect))
        return FALSE;
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

CCellID CGridCtrl::FindCellByState(CCellID start, UINT nFlags)
{
    DWORD dwWanted = nFlags & 0x1F;
    if ((nFlags & 0x20) != 0)
        dwWanted |= CGridCellBase::StateModified;
    auto matches = [&](int nRow, int nCol) {
        return (GetItemState(nRow, nCol) & dwWanted) != 0;
    };
    const UINT nDir = nFlags & 0xF00;

    if (nDir == 0xE00) {
        int nRow = start.row;
        int nCol = start.col + 1;
        if (start.row <= 0 || start.col <= 0) {
            nRow = m_nFixedRows;
            nCol = m_nFixedCols;
        }
        for (nRow = std::max(nRow, m_nFixedRows); nRow < m_nRows; ++nRow, nCol = m_nFixedCols) {
            for (nCol = std::max(nCol, m_nFixedCols); nCol < m_nCols; ++nCol) {
                if (matches(nRow, nCol))
                    return CCellID(nRow, nCol);
            }
        }
    } else if (nDir == 0xA00) {
        for (int nRow = std::max(start.row, m_nFixedRows); nRow < m_nRows; ++nRow) {
            for (int nCol = std::max(start.col + 1, m_nFixedCols); nCol < m_nCols; ++nCol) {
                if (matches(nRow, nCol))
                    return CCellID(nRow, nCol);
            }
        }
    } else if (nDir == 0x100) {
        if (start.col >= m_nFixedCols && start.col < m_nCols) {
            for (int nRow = std::min(start.row, m_nRows) - 1; nRow >= m_nFixedRows; --nRow) {
                if (matches(nRow, start.col))
                    return CCellID(nRow, start.col);
            }
        }
    } else if (nDir == 0x200) {
        if (start.col >= m_nFixedCols && start.col < m_nCols) {
            for (int nRow = std::max(start.row + 1, m_nFixedRows); nRow < m_nRows; ++nRow) {
                if (matches(nRow, start.col))
                    return CCellID(nRow, start.col);
            }
        }
    } else if (nDir == 0x400) {
        if (start.row >= m_nFixedRows && start.row < m_nRows) {
            for (int nCol = std::min(start.col, m_nCols) - 1; nCol >= m_nFixedCols; --nCol) {
                if (matches(start.row, nCol))
                    return CCellID(start.row, nCol);
            }
        }
    } else if (nDir == 0x800) {
        if (start.row >= m_nFixedRows && start.row < m_nRows) {
            for (int nCol = std::max(start.col + 1, m_nFixedCols); nCol < m_nCols; ++nCol) {
                if (matches(start.row, nCol))
                    return CCellID(start.row, nCol);
            }
        }
    }
    return CCellID(-1, -1);
}

void CGridCtrl::ShowScrollBars(int nWhich, BOOL bShow)
{
    if (!::IsWindow(m_hWnd))
        return;
    const bool bHorz = nWhich == SB_HORZ || nWhich == SB_BOTH;
    const bool bVert = nWhich == SB_VERT || nWhich == SB_BOTH;
    if (bHorz && ((m_nBarState & 0x1) != 0) != (bShow != FALSE)) {
        ShowScrollBar(SB_HORZ, bShow);
        m_nBarState = bShow ? (m_nBarState | 0x1) : (m_nBarState & ~0x1);
    }
    if (bVert && ((m_nBarState & 0x2) != 0) != (bShow != FALSE)) {
        ShowScrollBar(SB_VERT, bShow);
        m_nBarState = bShow ? (m_nBarState | 0x2) : (m_nBarState & ~0x2);
    }
}

BOOL CGridCtrl::LoadFromFile(LPCSTR pszFileName, char cSeparator)
{
    if (m_bVirtualMode || pszFileName == NULL)
        return FALSE;
    CStdioFile file;
    CFileException error;
    if (!file.Open(pszFileName, CFile::modeRead | CFile::typeText, &error)) {
        error.ReportError();
        return FALSE;
    }
    DeleteAllCells();

    BOOL bResult = TRUE;
    try {
        CString line;
        if (file.ReadString(line)) {
            const std::vector<CString> headings = SplitLine(std::string(line) + "\n", cSeparator);
            for (const CString& heading : headings)
                InsertColumn(heading, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            while (file.ReadString(line)) {
                const std::vector<CString> fields = SplitLine(std::string(line) + "\n", cSeparator);
                if (fields.empty())
                    continue;
                const int nRow = InsertRow(fields[0], -1);
                for (size_t i = 1; i < fields.size() && static_cast<int>(i) < m_nCols; ++i)
                    SetItemText(nRow, static_cast<int>(i), fields[i]);
            }
        }
        SizeColumnsToContents(static_cast<UINT>(m_nAutoSizeStyle));
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(kLoadFailed, MB_OK);
        bResult = FALSE;
    }
    file.Close();
    return bResult;
}
