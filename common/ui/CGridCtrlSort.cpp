// CGridCtrl: sorting the rows by one column.
#include "CGridCtrl.h"

#include <cstdlib>
#include <utility>

namespace {

CGridCellBase* CellOf(LPARAM lParam)
{
    return reinterpret_cast<CGridCellBase*>(lParam);
}

}  // namespace

// Uses the grid's own compare function when one is set, else compares cell texts.
BOOL CGridCtrl::SortItems(int nCol, BOOL bAscending, LPARAM data)
{
    return SortItemsWith(m_pfnCompare != NULL ? m_pfnCompare : &CompareCellTexts, nCol, bAscending, data);
}

BOOL CGridCtrl::SortByText(int nCol, BOOL bAscending, LPARAM data)
{
    return SortItemsWith(&CompareCellTexts, nCol, bAscending, data);
}

BOOL CGridCtrl::SortItemsWith(SortCompareFunc pfnCompare, int nCol, BOOL bAscending, LPARAM data)
{
    // Virtual grids keep no cells to move.
    if (pfnCompare == NULL || nCol < 0 || nCol >= m_nCols || m_bVirtualMode)
        return FALSE;
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    // Rows are about to move, so a stored selection or focus cell would name other rows
    // afterwards; both are dropped first.
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    // Fixed rows stay on top; with no rows below them nHigh is below nLow and nothing moves.
    SortRows(pfnCompare, nCol, bAscending, data, m_nFixedRows, m_nRows - 1);
    if (::IsWindow(m_hWnd))
        Invalidate();
    return TRUE;
}

void CGridCtrl::SortRows(SortCompareFunc pfnCompare, int nCol, BOOL bAscending, LPARAM data, int nLow, int nHigh)
{
    // The smaller part is sorted by recursion and the larger one in the loop, so that the
    // stack stays shallow on any order of the rows.
    while (nLow < nHigh) {
        // The pivot is the middle row's cell pointer, not its row index, so it keeps naming the
        // same cell after SwapRows moves that cell's row.
        const LPARAM pivot = reinterpret_cast<LPARAM>(GetCell((nLow + nHigh) / 2, nCol));
        auto compare = [&](int nRow, LPARAM other) {
            return pfnCompare(reinterpret_cast<LPARAM>(GetCell(nRow, nCol)), other, data);
        };
        int i = nLow;
        int j = nHigh;
        while (i <= j) {
            if (bAscending) {
                // The bounds stop each scan at the range's ends; descending order turns the signs
                // round below.
                while (i < nHigh && compare(i, pivot) < 0)
                    ++i;
                while (j > nLow && compare(j, pivot) > 0)
                    --j;
            } else {
                while (i < nHigh && compare(i, pivot) > 0)
                    ++i;
                while (j > nLow && compare(j, pivot) < 0)
                    --j;
            }
            if (i <= j) {
                // Rows that compare equal are not swapped, but both indexes still move past them.
                if (compare(i, reinterpret_cast<LPARAM>(GetCell(j, nCol))) != 0)
                    SwapRows(i, j);
                ++i;
                --j;
            }
        }
        // Example: nLow 0 and nHigh 9 ending with j 2 and i 4: rows 0..2 are sorted by recursion
        // and the loop goes on with rows 4..9.
        if (j - nLow < nHigh - i) {
            SortRows(pfnCompare, nCol, bAscending, data, nLow, j);
            nLow = i;
        } else {
            SortRows(pfnCompare, nCol, bAscending, data, i, nHigh);
            nHigh = j;
        }
    }
}

void CGridCtrl::SwapRows(int nRow1, int nRow2)
{
    if (nRow1 == nRow2)
        return;
    // Heights travel with their rows, and each cell keeps its own coordinates, so the cells of
    // both rows are told their new row.
    std::swap(m_rowData[static_cast<size_t>(nRow1)], m_rowData[static_cast<size_t>(nRow2)]);
    std::swap(m_arRowHeights[static_cast<size_t>(nRow1)], m_arRowHeights[static_cast<size_t>(nRow2)]);
    for (int nRow : { nRow1, nRow2 }) {
        GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
        for (int nCol = 0; pRow != NULL && nCol < static_cast<int>(pRow->size()); ++nCol) {
            if (CGridCellBase* pCell = (*pRow)[static_cast<size_t>(nCol)])
                pCell->SetCoords(nRow, nCol);
        }
    }
}

int CALLBACK CGridCtrl::CompareCellTexts(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    CGridCellBase* pCell1 = CellOf(lParam1);
    CGridCellBase* pCell2 = CellOf(lParam2);
    // A missing cell compares equal to any cell.
    if (pCell1 == NULL || pCell2 == NULL)
        return 0;
    return CString(pCell1->GetText()).Compare(pCell2->GetText());
}

int CALLBACK CGridCtrl::CompareCellNumbers(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    CGridCellBase* pCell1 = CellOf(lParam1);
    CGridCellBase* pCell2 = CellOf(lParam2);
    if (pCell1 == NULL || pCell2 == NULL)
        return 0;
    // Text without leading digits reads as 0, and trailing text is ignored: 12abc gives 12.
    const long n1 = std::strtol(pCell1->GetText(), NULL, 10);
    const long n2 = std::strtol(pCell2->GetText(), NULL, 10);
    // Returns -1, 0 or 1 rather than n1 - n2, which could overflow for longs far apart.
    return n1 < n2 ? -1 : (n1 > n2 ? 1 : 0);
}
