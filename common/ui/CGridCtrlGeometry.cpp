// CGridCtrl: geometry of cells, visibility, invalidation, searching by state and the scroll bars
// shown.
#include "CGridCtrl.h"

#include <algorithm>

#include "GridLayout.h"

// ---------------------------------------------------------------------------------------
// Geometry

CCellID CGridCtrl::GetTopLeftScrollCell(BOOL bRecompute)
{
    // The cached cell is reused while both coordinates are non-negative. Callers whose scroll
    // position may have changed pass bRecompute, as OnKeyDown does after paging.
    if (m_topLeftCache.row >= 0 && m_topLeftCache.col >= 0 && !bRecompute)
        return m_topLeftCache;
    // The first scrolling column and row are derived from the current scroll positions, past the
    // fixed columns and rows.
    m_topLeftCache.col = GridScrollStartIndex(m_arColWidths, m_nFixedCols, GetScrollPosition(SB_HORZ));
    m_topLeftCache.row = GridScrollStartIndex(m_arRowHeights, m_nFixedRows, GetScrollPosition(SB_VERT));
    return m_topLeftCache;
}

void CGridCtrl::GetVisibleScrollRange(CCellBlock* pRange, LPRECT pVisibleRect, BOOL bRecompute)
{
    // Without a window, the client rectangle stays empty, so the range reaches no further than the
    // layout helper allows for a zero extent.
    CRect client(0, 0, 0, 0);
    if (::IsWindow(m_hWnd))
        GetClientRect(client);
    const CCellID topLeft = GetTopLeftScrollCell(bRecompute);

    int nBottom = 0;
    int nLastRow = GridLastReachedIndex(m_arRowHeights, topLeft.row, GetFixedRowsHeight(), client.bottom, nBottom);
    int nRight = 0;
    int nLastCol = GridLastReachedIndex(m_arColWidths, topLeft.col, GetFixedColumnsWidth(), client.right, nRight);
    // When the top-left scroll index is past the last row (there are no scrolling rows), the range
    // ends at the last row and the visible area ends at the fixed rows.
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
    // A partly shown last row or column is part of the range, but the rectangle is clipped to the
    // client area.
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
    // The last row is dropped when its bottom passes the client area. For example, with a client
    // bottom of 100 and the last reached row ending at 110, that row is not fully visible. Row 0
    // and column 0 are never dropped.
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
    // Fixed cells are measured from the control's edge and need no scroll state. The top-left cell
    // is fetched only when a scrolling row or column is involved.
    CCellID topLeft(0, 0);
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols)
        topLeft = GetTopLeftScrollCell();
    // A scrolling cell that lies before the top-left scroll cell is scrolled out of view and has
    // no origin. Cells beyond the right or bottom edge still get one.
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col))
        return FALSE;
    // For example, with fixed columns 50 wide and top-left column 5, the x of column 7 is 50 plus
    // the widths of columns 5 and 6, so with 80 and 60 it is 190.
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
    // Both corners must have an origin, so a range whose top-left cell has scrolled off gives
    // FALSE.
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
    // Without fixed cells allowed, a grid with no valid top-left scroll cell gives (-1,-1).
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
    // A cell counts as visible when its origin lies above and left of the client's far edges, so a
    // partly shown cell counts.
    return origin.x < client.right && origin.y < client.bottom;
}

void CGridCtrl::ScrollCellIntoView(int nRow, int nCol)
{
    if (!m_bAllowDraw || !IsValidCell(nRow, nCol) || !::IsWindow(m_hWnd))
        return;
    // The scroll messages may move the keyboard focus. The window that had it before is given it
    // back at the end.
    HWND hFocus = ::GetFocus();
    const CCellBlock visible = GetVisibleScrollRange();

    if (nCol >= m_nFixedCols) {
        // One line scroll is sent for each non-hidden column between the visible range and the
        // target. Hidden columns get no step.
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
    // The loop stops once the right edge fits, once the scroll position no longer changes, or once
    // the cell's left edge reaches the fixed area. A cell wider than the view therefore ends up
    // left-aligned instead of being scrolled past.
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
    // GetCellRect gives an inclusive rectangle. Widening it by one makes InvalidateRect cover the
    // last pixel column and row as well.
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
    // Fixed starting rows and columns are not raised to the visible range, so header parts of the
    // range stay included. A range that lies wholly outside the view becomes invalid and gives
    // FALSE.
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
    // The low five bits of nFlags are used directly as cell-state bits, and bit 0x20 adds
    // StateModified. A cell matches when it has any one of the wanted bits.
    DWORD dwWanted = nFlags & 0x1F;
    if ((nFlags & 0x20) != 0)
        dwWanted |= CGridCellBase::StateModified;
    auto matches = [&](int nRow, int nCol) {
        return (GetItemState(nRow, nCol) & dwWanted) != 0;
    };
    const UINT nDir = nFlags & 0xF00;

    // This scan goes row by row from the cell after start and continues at the first scrolling
    // column of each later row. A start with row or column of 0 or less begins at the first
    // scrolling cell itself.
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
        // This scan starts every row from start.row on at the column after start.col.
        for (int nRow = std::max(start.row, m_nFixedRows); nRow < m_nRows; ++nRow) {
            for (int nCol = std::max(start.col + 1, m_nFixedCols); nCol < m_nCols; ++nCol) {
                if (matches(nRow, nCol))
                    return CCellID(nRow, nCol);
            }
        }
    } else if (nDir == 0x100) {
        // Branch 0x100 walks up the start column, 0x200 down it, 0x400 left along the start row
        // and 0x800 right along it. A start outside the scrolling columns or rows finds nothing.
        // For example, start (3,2) with 0x200 checks rows 4 and later in column 2.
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
    // Any other direction bits, or no match, give (-1,-1).
    return CCellID(-1, -1);
}

void CGridCtrl::ShowScrollBars(int nWhich, BOOL bShow)
{
    if (!::IsWindow(m_hWnd))
        return;
    // Bit 0x1 of m_nBarState records a shown horizontal bar and bit 0x2 a shown vertical one.
    // ShowScrollBar is called only when the requested state differs from the recorded one.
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
