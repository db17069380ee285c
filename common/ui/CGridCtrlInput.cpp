// CGridCtrl: keyboard and mouse, the mouse-mode state machine, sizing rows and columns by
// dragging, and the editing flow.
#include "CGridCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "CGridCellCombo.h"

namespace {

bool IsKeyDown(int nVirtKey)
{
    // GetKeyState returns a negative value while the key is down at the time of the current
    // message.
    return ::GetKeyState(nVirtKey) < 0;
}

LPARAM PointParam(CPoint point)
{
    // Going through short keeps the sign of negative coordinates, which the window receives while
    // it holds the capture, inside the 16-bit halves.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(point.x)), static_cast<WORD>(static_cast<short>(point.y)));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Keyboard

BOOL CGridCtrl::FindNextCell(CCellID from, int nDRow, int nDCol, CCellID& next, BOOL bActivatableOnly)
{
    // The search fails for an invalid start, for a grid without scrolling rows or columns, or for
    // a zero step.
    if (!IsValidCell(from) || m_nRows <= m_nFixedRows || m_nCols <= m_nFixedCols || (nDRow == 0 && nDCol == 0))
        return FALSE;
    CCellID cell = from;
    // The step limit ends the loop even when no cell qualifies. Returning to the start ends it
    // earlier.
    const long nMaxSteps = static_cast<long>(m_nRows) * m_nCols + 1;
    for (long nStep = 0; nStep < nMaxSteps; ++nStep) {
        cell.row += nDRow;
        cell.col += nDCol;
        // Stepping past the last column goes to the first scrolling column of the next row, and
        // past the last row to the first scrolling row. Stepping backwards wraps the other way.
        // For example, in a 5x4 grid with one fixed row and column, a step of (0,1) from (4,3)
        // lands on (1,1).
        if (cell.col >= m_nCols) {
            cell.col = m_nFixedCols;
            cell.row++;
        }
        if (cell.row >= m_nRows)
            cell.row = m_nFixedRows;
        if (cell.col < m_nFixedCols) {
            cell.col = m_nCols - 1;
            cell.row--;
        }
        if (cell.row < m_nFixedRows)
            cell.row = m_nRows - 1;
        if (cell == from)
            return FALSE;
        // Hidden rows and columns are passed over. With bActivatableOnly, only a cell whose
        // CanActivate is true is accepted.
        if (GetRowHeight(cell.row) <= 0 || GetColumnWidth(cell.col) <= 0)
            continue;
        if (!bActivatableOnly) {
            next = cell;
            return TRUE;
        }
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        if (pCell != NULL && pCell->CanActivate()) {
            next = cell;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CGridCtrl::OnTabKey(int, int, BOOL)
{
    // Returning TRUE makes OnKeyDown stop without moving the focus whenever m_bHandleTabKey is
    // set.
    return TRUE;
}

BOOL CGridCtrl::IsCellFullyVisible(const CCellID& cell)
{
    CRect rect;
    if (!IsCellVisible(cell) || !GetCellRect(cell, rect))
        return FALSE;
    CRect client;
    GetClientRect(client);
    // The rectangle is inclusive, so "fully visible" means both far edges lie strictly inside the
    // client area.
    return rect.right < client.right && rect.bottom < client.bottom;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const LPARAM lKeyData = MAKELPARAM(nRepCnt, nFlags);
    // Without a focus cell, neither the shortcuts nor the navigation apply.
    if (!IsValidCell(m_focusCell)) {
        DefWindowProc(WM_KEYDOWN, nChar, lKeyData);
        return;
    }
    const bool bShift = IsKeyDown(VK_SHIFT);
    const bool bCtrl = IsKeyDown(VK_CONTROL);
    // After a Ctrl shortcut the key still goes through the switch below. Ctrl+Home and Ctrl+End
    // navigate, while keys such as 'C' reach the default case.
    if (bCtrl) {
        std::shared_ptr<bool> alive = m_pAlive;
        if (nChar == 'C' || nChar == VK_INSERT)
            CopyToClipboard();
        else if (nChar == 'A')
            SelectAllCells();
        else if (nChar == 'V')
            PasteFromClipboard();
        else if (nChar == 'X')
            CutToClipboard();
        if (!*alive)
            return;
    }
    if (bShift && !bCtrl && nChar == VK_INSERT) {
        // Shift+Insert only pastes. Afterwards it goes to the default handling, and only if the
        // grid still exists.
        std::shared_ptr<bool> alive = m_pAlive;
        PasteFromClipboard();
        if (*alive)
            DefWindowProc(WM_KEYDOWN, nChar, lKeyData);
        return;
    }

    CCellID next = m_focusCell;
    CCellID found;
    // An activatable cell is preferred. Without one, any visible cell in that direction is taken.
    auto search = [&](int nDRow, int nDCol) {
        return FindNextCell(m_focusCell, nDRow, nDCol, found, TRUE) ||
               FindNextCell(m_focusCell, nDRow, nDCol, found, FALSE);
    };

    switch (nChar) {
    case VK_SPACE:
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
            pCell->Activate();
        DefWindowProc(WM_KEYDOWN, nChar, lKeyData);
        return;
    case VK_DELETE:
        ClearSelectedText();
        break;
    case VK_DOWN:
    case VK_UP:
        if (search(nChar == VK_DOWN ? 1 : -1, 0))
            next = found;
        break;
    case VK_RIGHT:
    case VK_LEFT:
        if (search(0, nChar == VK_RIGHT ? 1 : -1))
            next.col = found.col;
        break;
    case VK_TAB:
        // With m_bHandleTabKey set, OnTabKey may consume the Tab key before the focus moves.
        if (m_bHandleTabKey && OnTabKey(m_focusCell.row, m_focusCell.col, bShift))
            return;
        if (search(0, bShift ? -1 : 1))
            next = found;
        break;
    case VK_NEXT:
    case VK_PRIOR: {
        // The focus moves by as many rows as paging moved the top row. For example, if the top
        // goes from 10 to 30, focus row 15 becomes 35, clamped to the last row. When the top does
        // not move, the focus goes to the last or the first scrolling row.
        const int nTop = GetTopLeftScrollCell().row;
        SendMessage(WM_VSCROLL, nChar == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, 0);
        const int nNewTop = GetTopLeftScrollCell(TRUE).row;
        if (nChar == VK_NEXT)
            next.row = nNewTop == nTop ? m_nRows - 1 : std::min(m_nRows - 1, m_focusCell.row + nNewTop - nTop);
        else
            next.row = nNewTop == nTop ? m_nFixedRows : std::max(m_nFixedRows, m_focusCell.row + nNewTop - nTop);
        break;
    }
    case VK_HOME:
        if (bCtrl) {
            SendMessage(WM_VSCROLL, SB_TOP, 0);
            next.row = m_nFixedRows;
        }
        SendMessage(WM_HSCROLL, SB_LEFT, 0);
        next.col = m_nFixedCols;
        // Hidden columns and rows are skipped forwards, so Home lands on a visible cell where one
        // exists.
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) <= 0)
            next.col++;
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) <= 0)
            next.row++;
        break;
    case VK_END:
        if (bCtrl) {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            next.row = m_nRows - 1;
        }
        SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        next.col = m_nCols - 1;
        // End skips hidden columns and rows backwards from the last ones.
        while (next.col > m_nFixedCols + 1 && GetColumnWidth(next.col) <= 0)
            next.col--;
        while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) <= 0)
            next.row--;
        break;
    case VK_F2:
        // VK_LBUTTON stands in as the key that opened the editor.
        StartEdit(m_focusCell.row, m_focusCell.col, CPoint(-1, -1), VK_LBUTTON);
        break;
    default:
        DefWindowProc(WM_KEYDOWN, nChar, lKeyData);
        return;
    }

    // Shift extends the selection, except with Tab. When the focus cannot move, OnKeyDownDone
    // still runs for the current cell.
    if (next != m_focusCell && IsValidCell(next))
        MoveFocusByKey(next, nChar, bShift && nChar != VK_TAB);
    else if (IsValidCell(m_focusCell))
        OnKeyDownDone(m_focusCell.row, m_focusCell.col, nChar);
}

void CGridCtrl::MoveFocusByKey(const CCellID& next, UINT nChar, bool bShift)
{
    // The selection follows the keyboard only when no mouse operation is running. A select mode is
    // set just for the OnSelecting call and cleared afterwards. Without Shift the anchor moves to
    // the new cell, so the selection collapses to it.
    if (m_nMouseMode == MouseNothing) {
        m_prevSelectedCells.clear();
        m_nMouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
        if (!bShift)
            m_selectionStartCell = next;
        NotifyOwner(next.row, next.col, NotifyItemChanging);
        OnSelecting(next);
        NotifyOwner(next.row, next.col, NotifyItemChanged);
        m_nMouseMode = MouseNothing;
    }
    SetFocusCell(next);

    const bool bShiftTab = nChar == VK_TAB && IsKeyDown(VK_SHIFT);
    // A cell that is not fully visible is first moved by one line in the key's direction, then
    // brought fully into view and repainted.
    if (!IsCellFullyVisible(next)) {
        switch (nChar) {
        case VK_TAB:
            SendMessage(WM_HSCROLL, bShiftTab ? SB_LINELEFT : SB_LINERIGHT, 0);
            break;
        case VK_LEFT:
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
            break;
        case VK_RIGHT:
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
            break;
        case VK_UP:
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            break;
        case VK_DOWN:
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            break;
        default:
            break;
        }
        ScrollCellIntoView(next);
        Invalidate();
    }
    ScrollCellIntoView(next);

    // SB_ENDSCROLL is sent for the axis each key moves along. Ctrl+Home and Ctrl+End move along
    // both axes.
    if (nChar == VK_TAB || nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_HOME || nChar == VK_END)
        SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_UP || nChar == VK_DOWN ||
        ((nChar == VK_HOME || nChar == VK_END) && IsKeyDown(VK_CONTROL)))
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
    OnKeyDownDone(next.row, next.col, nChar);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A typed character opens the editor with that character. This does not happen while Ctrl is
    // down, during a mouse operation, for Escape, or for a Tab that the grid keeps for itself.
    if (!IsKeyDown(VK_CONTROL) && m_nMouseMode == MouseNothing && nChar != VK_ESCAPE &&
        !(nChar == VK_TAB && m_bWantTab))
        StartEdit(m_focusCell.row, m_focusCell.col, CPoint(-1, -1), nChar);
    // Opening the editor can run owner code that destroys the window, so the window is checked
    // before the default handling.
    if (::IsWindow(m_hWnd))
        DefWindowProc(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

LRESULT CGridCtrl::OnImeChar(WPARAM wParam, LPARAM)
{
    if (!IsKeyDown(VK_CONTROL) && m_nMouseMode == MouseNothing && wParam != VK_ESCAPE)
        StartEdit(m_focusCell.row, m_focusCell.col, CPoint(-1, -1), static_cast<UINT>(wParam));
    return 0;
}

void CGridCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefWindowProc(WM_SYSKEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

UINT CGridCtrl::OnGetDlgCode()
{
    // Arrows and characters always go to the grid. Tab goes to it only when m_bWantTab is set and
    // Ctrl is up, which leaves Ctrl+Tab to the dialog.
    UINT nCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bWantTab && !IsKeyDown(VK_CONTROL))
        nCode |= DLGC_WANTTAB;
    return nCode;
}

// ---------------------------------------------------------------------------------------
// Mouse

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint point)
{
    // Only the fixed header rows offer column dividers. For example, with a capture range of 3 and
    // a column spanning x 100 to 179, points 100 to 102 (unless it is column 0) and 178 to 179 are
    // on a divider.
    if (point.y >= GetFixedRowsHeight())
        return FALSE;
    const CCellID cell = CellFromPoint(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start))
        return FALSE;
    const int nEnd = start.x + GetColumnWidth(cell.col);
    return (point.x - start.x < m_nResizeCaptureRange && cell.col != 0) || nEnd - point.x < m_nResizeCaptureRange;
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint point)
{
    if (point.x >= GetFixedColumnsWidth())
        return FALSE;
    const CCellID cell = CellFromPoint(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start))
        return FALSE;
    const int nEnd = start.y + GetRowHeight(cell.row);
    return (point.y - start.y < m_nResizeCaptureRange && cell.row != 0) || nEnd - point.y < m_nResizeCaptureRange;
}

void CGridCtrl::InvertSizingLine(CPoint point)
{
    CRect client;
    GetClientRect(client);
    // The line is 2 pixels wide and drawn by inversion. Drawing it twice at the same point
    // restores the pixels, which is how the old line is erased.
    CRect line = m_nMouseMode == MouseSizingCol ? CRect(point.x, client.top, point.x + 2, client.bottom)
                                                : CRect(client.left, point.y, client.right, point.y + 2);
    CClientDC dc(this);
    if (dc.m_hDC != NULL)
        dc.InvertRect(line);
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The grid takes the keyboard focus first, which can end an editor running in another window.
    SetFocus();
    m_leftClickDownPoint = point;
    m_bLMouseButtonDown = TRUE;
    m_leftClickDownCell = CellFromPoint(point);
    if (!IsValidCell(m_leftClickDownCell))
        return;

    const bool bCtrl = (nFlags & MK_CONTROL) != 0;
    // Without Shift the clicked cell becomes the selection anchor. With Shift the anchor stays, or
    // falls back to the focus cell when none is set.
    if ((nFlags & MK_SHIFT) == 0)
        m_selectionStartCell = m_leftClickDownCell;
    else if (!IsValidCell(m_selectionStartCell))
        m_selectionStartCell = m_focusCell;

    StopEditing();
    CGridCellBase* pCell = GetCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    BOOL bInTextArea = FALSE;
    if (pCell != NULL) {
        pCell->OnClickDown(GetPointInCell(m_leftClickDownCell.row, m_leftClickDownCell.col, point));
        CRect rect;
        if (GetCellRect(m_leftClickDownCell, rect) && pCell->GetTextRect(rect))
            bInTextArea = rect.PtInRect(point);
    }

    // A click on the text of the already focused editable cell waits: the button release opens the
    // editor, and a move before it turns into a drag. No capture is taken on this path.
    if (m_leftClickDownCell == m_focusCell && !bCtrl && bInTextArea && IsCellEditable(m_leftClickDownCell)) {
        m_nMouseMode = MousePrepareEdit;
        return;
    }
    // A click on an unselected cell moves the focus, or clears it on a fixed cell. This does not
    // happen while the pointer is on a divider. A Ctrl+click on a selected cell hands it to
    // SelectRows or SelectCells and returns without capture. A plain click on a selected cell
    // prepares a drag.
    if (!IsCellSelected(m_leftClickDownCell)) {
        if (m_nMouseMode != MouseOverRowDivide && m_nMouseMode != MouseOverColDivide) {
            if (IsCellFixed(m_leftClickDownCell.row, m_leftClickDownCell.col))
                SetFocusCell(-1, -1);
            else
                SetFocusCell(m_leftClickDownCell);
        }
    } else if (bCtrl) {
        SetFocusCell(m_leftClickDownCell);
        if (m_bListMode)
            SelectRows(m_leftClickDownCell, TRUE, FALSE);
        else
            SelectCells(m_leftClickDownCell, TRUE, FALSE);
        return;
    } else if (m_bAllowDragAndDrop) {
        m_nMouseMode = MousePrepareDrag;
    }

    // The capture keeps mouse moves and the release arriving even outside the window.
    SetCapture();
    if (m_nMouseMode == MouseNothing) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            m_nMouseMode = MouseOverColDivide;
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            m_nMouseMode = MouseOverRowDivide;
            ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
        }
    }

    if (m_nMouseMode == MouseOverColDivide || m_nMouseMode == MouseOverRowDivide) {
        BeginSizing(m_nMouseMode == MouseOverColDivide, point);
    } else if (m_nMouseMode != MousePrepareDrag) {
        NotifyOwner(m_leftClickDownCell.row, m_leftClickDownCell.col, NotifyItemChanging);
        // With Ctrl the current selection is kept in m_prevSelectedCells. Otherwise that set is
        // emptied.
        m_prevSelectedCells.clear();
        if (bCtrl)
            m_prevSelectedCells = m_selectedCells;
        CCellID cell = m_leftClickDownCell;
        if (cell.row < m_nFixedRows) {
            HandleFixedRowClick(cell);
        } else if (cell.col < m_nFixedCols) {
            HandleFixedColumnClick(cell);
        } else {
            m_nMouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
            OnSelecting(cell);
            // The timer drives OnTimer, which scrolls while the pointer is held beyond the edges.
            m_nTimerId = SetTimer(AutoScrollTimer, static_cast<UINT>(m_nTimerInterval));
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::BeginSizing(bool bCol, CPoint point)
{
    m_nMouseMode = bCol ? MouseSizingCol : MouseSizingRow;
    const std::vector<UINT>& sizes = bCol ? m_arColWidths : m_arRowHeights;
    const int nCount = bCol ? m_nCols : m_nRows;
    auto size = [&](int i) { return static_cast<int>(sizes[static_cast<size_t>(i)]); };
    CPoint start;
    GetCellOrigin(m_leftClickDownCell, &start);
    // nIndex refers into m_leftClickDownCell, so the row or column chosen here is the one
    // OnLButtonUp resizes.
    int& nIndex = bCol ? m_leftClickDownCell.col : m_leftClickDownCell.row;
    const bool bNearStart = (bCol ? point.x - start.x : point.y - start.y) < m_nResizeCaptureRange;
    const bool bLastTooSmall = size(nCount - 1) < m_nResizeCaptureRange;
    // A press just after a column's start grabs the divider of the column before. The exception is
    // the last column when it is narrower than the capture range, which then sizes itself. For
    // example, with range 3 and column 2 starting at x 100, a press at 101 sizes column 1.
    if (bNearStart && nIndex > 0 && !(nIndex == nCount - 1 && bLastTooSmall))
        --nIndex;
    if (!(bCol ? m_bHiddenColUnhide : m_bHiddenRowUnhide)) {
        // Unless hidden columns may be unhidden this way, zero-width columns are passed over, so
        // the visible column before the divider is sized.
        while (nIndex > 0 && size(nIndex) == 0)
            --nIndex;
    }
    InvertSizingLine(point);

    // The pointer stays right of (below) the sized column's (row's) start.
    CPoint origin;
    GetCellOrigin(m_leftClickDownCell, &origin);
    CRect clip;
    GetClientRect(clip);
    // The cursor is kept at least one pixel past the sized column's start, so the size measured at
    // release is at least 1.
    if (bCol)
        clip.left = origin.x + 1;
    else
        clip.top = origin.y + 1;
    // ClipCursor takes screen coordinates. OnLButtonUp releases the clip with ClipCursor(NULL).
    ClientToScreen(clip);
    ::ClipCursor(clip);
}

void CGridCtrl::HandleFixedColumnClick(CCellID& cell)
{
    if (!m_bFixedColumnSelection)
        return;
    // In the corner, where the row is fixed too, the click selects all cells. Elsewhere it selects
    // the row.
    m_nMouseMode = cell.row < m_nFixedRows ? MouseSelectAll : MouseSelectRow;
    OnSelecting(cell);
}

void CGridCtrl::HandleFixedRowClick(CCellID& cell)
{
    if (m_bSortOnClick) {
        CWaitCursor wait;
        // The second argument is TRUE for a column other than m_nSortColumn, or when m_bAscending
        // is FALSE.
        SortItems(cell.col, cell.col != m_nSortColumn || !m_bAscending);
        Invalidate();
    }
    if (!m_bFixedRowSelection)
        return;
    // A header cell that is also in a fixed column selects all cells. Otherwise the column is
    // selected.
    m_nMouseMode = cell.col < m_nFixedCols ? MouseSelectAll : MouseSelectCol;
    OnSelecting(cell);
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(client);
    // Moves outside the client area are ignored, except while dragging, when the drag loop needs
    // them.
    if (!client.PtInRect(point) && m_nMouseMode != MouseDragging)
        return;

    // While no button operation is running, the move only tracks the divider under the pointer.
    // The mode it sets is what OnLButtonDown later reads to start sizing.
    if (!m_bLMouseButtonDown || m_nMouseMode == MouseNothing) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            if (m_nMouseMode != MouseOverColDivide) {
                ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
                m_nMouseMode = MouseOverColDivide;
            }
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            if (m_nMouseMode != MouseOverRowDivide) {
                ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
                m_nMouseMode = MouseOverRowDivide;
            }
        } else if (m_nMouseMode != MouseNothing) {
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            m_nMouseMode = MouseNothing;
        }

        // The owner's tip text comes first and the cell's own text second. A tip is shown only
        // when the cell gives a rectangle for it, and never while the right button is down or the
        // cell is being edited.
        if (!m_bVirtualMode || m_bTitleTips) {
            const CCellID cell = CellFromPoint(point);
            CGridCellBase* pCell = GetCell(cell.row, cell.col);
            if (pCell != NULL) {
                pCell->OnMouseOver();
                if (m_bTitleTips && !m_bRMouseButtonDown && !pCell->IsEditing()) {
                    LPCSTR pszTip = GetTitleTipText(cell.row, cell.col);
                    if (pszTip == NULL || *pszTip == '\0')
                        pszTip = pCell->GetTipText();
                    CRect cellRect;
                    if (pszTip != NULL && *pszTip != '\0' && GetCellRect(cell, cellRect)) {
                        CRect textRect = cellRect;
                        if (pCell->GetTipTextRect(textRect)) {
                            m_titleTip.SetParentWnd(this);
                            m_titleTip.Show(textRect, pszTip, 0, cellRect, pCell->GetFont(), m_crTTipTextColor,
                                            m_crTTipBackColor);
                        }
                    }
                }
            }
        }
        m_lastMousePoint = point;
        return;
    }

    if (!IsValidCell(m_leftClickDownCell)) {
        m_lastMousePoint = point;
        return;
    }
    if ((nFlags & MK_LBUTTON) != 0 || m_bLMouseButtonDown) {
        switch (m_nMouseMode) {
        case MouseSelectAll:
            break;
        case MouseSelectCol:
        case MouseSelectRow:
        case MouseSelectCells: {
            const CCellID cell = CellFromPoint(point);
            if (!IsValidCell(cell))
                return;
            // The selection grows only when the pointer enters a cell other than the focus cell.
            // In cell-selection mode the focus does not move onto fixed cells.
            if (cell != m_focusCell) {
                OnSelecting(cell);
                if (cell.row >= m_nFixedRows && cell.col >= m_nFixedCols)
                    SetFocusCell(cell);
                else if (m_nMouseMode != MouseSelectCells)
                    SetFocusCell(cell);
            }
            break;
        }
        case MouseSizingCol:
        case MouseSizingRow:
            // The line at the previous point is inverted again, which erases it, before the line
            // is drawn at the new point.
            InvertSizingLine(m_lastMousePoint);
            InvertSizingLine(point);
            break;
        case MousePrepareEdit:
        case MousePrepareDrag: {
            // Any move after a press on the focused text or on a selected cell starts a drag.
            // StartDragDrop blocks until the drop, and the grid may be gone after it.
            m_nMouseMode = MousePrepareDrag;
            std::shared_ptr<bool> alive = m_pAlive;
            StartDragDrop();
            if (!*alive)
                return;
            break;
        }
        default:
            break;
        }
    }
    // m_lastMousePoint is where the sizing line was last drawn, so it can be erased on the next
    // move and at release.
    m_lastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    DefWindowProc(WM_LBUTTONUP, nFlags, PointParam(point));
    m_bLMouseButtonDown = FALSE;
    ::ClipCursor(NULL);
    if (::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
        KillTimer(AutoScrollTimer);
        m_nTimerId = 0;
    }

    std::shared_ptr<bool> alive = m_pAlive;
    const CCellID down = m_leftClickDownCell;
    // The click point is taken relative to the focus cell, which OnLButtonDown may have moved to
    // the clicked cell.
    const CPoint focusPoint = GetPointInCell(m_focusCell.row, m_focusCell.col, point);
    const int nMode = m_nMouseMode;
    switch (nMode) {
    case MousePrepareEdit:
        m_nMouseMode = MouseNothing;
        StartEdit(m_focusCell.row, m_focusCell.col, focusPoint, EditByClick);
        break;
    case MousePrepareDrag:
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
            pCell->OnClick(focusPoint);
        NotifyOwner(down.row, down.col, NotifyClick);
        if (!*alive)
            return;
        NotifyOwner(down.row, down.col, NotifyItemChanging);
        // A press and release on a selected cell with no move between them collapses the
        // selection.
        ResetSelectedRange();
        NotifyOwner(m_focusCell.row, m_focusCell.col, NotifyItemChanged);
        break;
    case MouseSizingCol:
    case MouseSizingRow: {
        InvertSizingLine(m_lastMousePoint);
        // A release where the press was, or at (0,0), changes nothing. Otherwise the new size is
        // the distance from the sized column's origin. For example, an origin at 100 and a release
        // at 160 give a width of 60. The minimum is 0 when hiding is allowed, otherwise 1.
        if (point != m_leftClickDownPoint && point != CPoint(0, 0)) {
            CPoint start;
            if (GetCellOrigin(down, &start)) {
                if (nMode == MouseSizingCol)
                    SetColumnWidth(down.col, std::max(point.x - start.x, m_bAllowColHide ? 0L : 1L));
                else
                    SetRowHeight(down.row, std::max(point.y - start.y, m_bAllowRowHide ? 0L : 1L));
                ResetScrollBars();
                Invalidate();
            }
        }
        break;
    }
    default:
        NotifyOwner(m_focusCell.row, m_focusCell.col, NotifyItemChanged);
        if (!*alive)
            return;
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
            pCell->OnClick(focusPoint);
        NotifyOwner(down.row, down.col, NotifyClick);
        break;
    }
    if (!*alive || !::IsWindow(m_hWnd))
        return;

    // The press and release are replayed. On the now focused cell the press can enter the
    // wait-for-edit state, and the release then opens the editor. Clearing the flag around the
    // replay keeps it from repeating itself.
    if (m_bEditOnSingleClick && nMode != MousePrepareEdit && IsValidCell(down) && IsCellEditable(down) &&
        !IsCellFixed(down.row, down.col)) {
        m_bEditOnSingleClick = FALSE;
        OnLButtonDown(nFlags, point);
        OnLButtonUp(nFlags, point);
        if (!*alive)
            return;
        m_bEditOnSingleClick = TRUE;
    }

    // A drop-down cell opens its list at the first click, on its text or on its arrow, as a
    // combo box does; a second click on the focused cell has opened it already.
    if (nMode == MouseSelectCells && (nFlags & (MK_CONTROL | MK_SHIFT)) == 0 && down == m_focusCell &&
        IsCellEditable(down) && !IsCellFixed(down.row, down.col)) {
        CGridCellBase* pCell = GetCell(down.row, down.col);
        if (pCell != NULL && pCell->IsKindOf(RUNTIME_CLASS(CGridCellCombo)) && !pCell->IsEditing()) {
            m_nMouseMode = MouseNothing;
            StartEdit(down.row, down.col, focusPoint, EditByClick);
            if (!*alive || !::IsWindow(m_hWnd))
                return;
        }
    }

    // The WM_COMMAND with code 0 and this window as lParam is posted, so the owner handles it
    // after this handler has finished.
    m_nMouseMode = MouseNothing;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    if (IsValidCell(down) && ::IsWindow(m_hWnd)) {
        HWND hOwner = GetOwner()->GetSafeHwnd();
        if (hOwner != NULL)
            ::PostMessageA(hOwner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
    }
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CCellID cell = CellFromPoint(point);
    if (!IsValidCell(cell))
        return;

    CPoint start;
    // The mode was set by hovering over a divider. The column left of the divider is sized to its
    // contents: the clicked one when near its right edge, the one before when near its left edge.
    // Hidden columns are passed over backwards.
    if (m_nMouseMode == MouseOverColDivide) {
        if (GetCellOrigin(cell, &start)) {
            int nCol = cell.col;
            if (point.x - start.x < m_nResizeCaptureRange)
                --nCol;
            while (nCol >= 0 && GetColumnWidth(nCol) == 0)
                --nCol;
            if (nCol >= 0) {
                SizeColumnToContents(nCol, static_cast<UINT>(m_nAutoSizeStyle));
                Invalidate();
            }
        }
    } else if (m_nMouseMode == MouseOverRowDivide) {
        if (GetCellOrigin(cell, &start)) {
            int nRow = cell.row;
            if (point.y - start.y < m_nResizeCaptureRange)
                --nRow;
            while (nRow >= 0 && GetRowHeight(nRow) == 0)
                --nRow;
            if (nRow >= 0) {
                SizeRowToContents(nRow);
                Invalidate();
            }
        }
    } else if (m_nMouseMode == MouseNothing) {
        CRect textRect;
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        const bool bInText = pCell != NULL && GetCellRect(cell, textRect) && pCell->GetTextRect(textRect) &&
                             textRect.PtInRect(point);
        const bool bFixed = IsCellFixed(cell.row, cell.col);
        std::shared_ptr<bool> alive = m_pAlive;
        // Editing by double click needs the text area of a scrolling cell. It also needs list mode
        // or an editable cell under the preceding press.
        if (!bFixed && bInText && (m_bListMode || (IsValidCell(m_leftClickDownCell) && IsCellEditable(m_leftClickDownCell)))) {
            StartEdit(cell.row, cell.col, GetPointInCell(cell.row, cell.col, point), VK_LBUTTON);
            if (!*alive)
                return;
            // The release that ends the double click is no click of its own: it would close
            // the editor and open it again with its text selected.
            m_leftClickDownCell = CCellID(-1, -1);
        }
        if (!*alive)
            return;
        if (CGridCellBase* pAfter = GetCell(cell.row, cell.col))
            pAfter->OnDblClick(GetPointInCell(cell.row, cell.col, point));
        NotifyOwner(cell.row, cell.col, NotifyDblClick);
        if (!*alive)
            return;
    }
    if (::IsWindow(m_hWnd))
        DefWindowProc(WM_LBUTTONDBLCLK, nFlags, PointParam(point));
}

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    DefWindowProc(WM_RBUTTONDOWN, nFlags, PointParam(point));
    // This flag suppresses title tips in OnMouseMove while the right button is down.
    m_bRMouseButtonDown = TRUE;
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    DefWindowProc(WM_RBUTTONUP, nFlags, PointParam(point));
    m_bRMouseButtonDown = FALSE;
    // Any open editor is closed before the right click is handled.
    StopEditing();
    const CCellID cell = CellFromPoint(point);
    if (!IsValidCell(cell)) {
        NotifyOwner(-1, -1, NotifyRClick);
        return;
    }
    SetFocusCell(-1, -1);
    // The cell is moved out of the fixed rows and columns before selecting. With one fixed row, a
    // right click on header cell (0,3) selects and focuses (1,3).
    const CCellID clamped(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    OnSelecting(clamped);
    SetFocusCell(clamped);
    if (CGridCellBase* pCell = GetCell(cell.row, cell.col))
        pCell->OnRClick(GetPointInCell(cell.row, cell.col, point));
    NotifyOwner(cell.row, cell.col, NotifyRClick);
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // With m_nRowsPerWheelNotch at -1, each full notch pages. Otherwise the rows scrolled are
    // zDelta times the rows per notch over WHEEL_DELTA, in integer arithmetic. For example, zDelta
    // 120 with 3 rows gives 3 line-ups, and -240 gives 6 line-downs. The scroll messages are
    // posted, so they run after this handler.
    if (m_nRowsPerWheelNotch == -1) {
        const int nPages = zDelta / WHEEL_DELTA;
        for (int i = 0; i < std::abs(nPages); ++i)
            PostMessage(WM_VSCROLL, nPages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    } else {
        const int nLines = zDelta * m_nRowsPerWheelNotch / WHEEL_DELTA;
        for (int i = 0; i < std::abs(nLines); ++i)
            PostMessage(WM_VSCROLL, nLines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), PointParam(pt)));
}

BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return static_cast<BOOL>(DefWindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()),
                                               MAKELPARAM(nHitTest, message)));
    // While a divider is under the pointer, the sizing cursor stays. During a drag the cursor is
    // left to the drag loop.
    switch (m_nMouseMode) {
    case MouseOverRowDivide:
        ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
        return TRUE;
    case MouseOverColDivide:
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return TRUE;
    case MouseDragging:
        return TRUE;
    default:
        break;
    }
    if (!m_bVirtualMode) {
        const DWORD dwPos = ::GetMessagePos();
        // GetMessagePos packs signed 16-bit screen coordinates, so the casts keep the negative
        // positions that monitors left of or above the primary one have.
        CPoint point(static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos)));
        ScreenToClient(&point);
        const CCellID cell = CellFromPoint(point);
        if (CGridCellBase* pCell = GetCell(cell.row, cell.col))
            return pCell->OnSetCursor();
    }
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    // Losing the capture to another window stops the auto-scroll timer and ends a drag mode.
    if (pWnd->GetSafeHwnd() == m_hWnd)
        return;
    if (m_nTimerId != 0) {
        KillTimer(AutoScrollTimer);
        m_nTimerId = 0;
    }
    if (m_nMouseMode == MouseDragging)
        m_nMouseMode = MouseNothing;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != AutoScrollTimer)
        return;
    CPoint point;
    if (!::GetCursorPos(&point))
        return;
    ScreenToClient(&point);
    CRect client;
    GetClientRect(client);
    const int nFixedHeight = GetFixedRowsHeight();
    const int nFixedWidth = GetFixedColumnsWidth();
    // The pointer is clamped into the client area, so CellFromPoint looks at the edge cell the
    // pointer has passed.
    const int x = std::max(0L, std::min(point.x, client.right));
    const int y = std::max(0L, std::min(point.y, client.bottom));
    // Beyond the bottom, a simulated Down key moves the focus and scrolls, and the selection grows
    // to the cell at the bottom edge. Above the scrolling rows, Up does the same towards the top.
    // The columns follow the same rule.
    if (point.y > client.bottom) {
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        OnSelecting(CellFromPoint(CPoint(x, client.bottom)));
    } else if (point.y < nFixedHeight) {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        OnSelecting(CellFromPoint(CPoint(x, nFixedHeight + 1)));
    }
    if (point.x > client.right) {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        OnSelecting(CellFromPoint(CPoint(client.right, y)));
    } else if (point.x < nFixedWidth) {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        OnSelecting(CellFromPoint(CPoint(nFixedWidth + 1, y)));
    }
}

void CGridCtrl::SetListMode(BOOL bEnableListMode)
{
    // Switching modes clears the selection and the sort column. It also turns off selecting rows
    // through the fixed columns.
    ResetSelectedRange();
    SetSortColumn(-1);
    m_bListMode = bEnableListMode;
    m_bFixedColumnSelection = FALSE;
    Refresh();
}

// ---------------------------------------------------------------------------------------
// Editing flow

void CGridCtrl::StartEdit(int nRow, int nCol, CPoint point, UINT nChar)
{
    // The title tip is hidden so it does not cover the editor. The cell is scrolled into view
    // before its rectangle is taken.
    m_titleTip.Hide();
    if (!IsValidCell(nRow, nCol) || !IsCellEditable(nRow, nCol))
        return;
    ScrollCellIntoView(nRow, nCol);
    CRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, rect))
        return;
    std::shared_ptr<bool> alive = m_pAlive;
    // A negative answer from the owner vetoes the edit.
    if (NotifyOwner(nRow, nCol, NotifyBeginLabelEdit) < 0 || !*alive || !::IsWindow(m_hWnd))
        return;
    // The owner may have changed the grid meanwhile: the cell and its place are fetched again.
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || !GetCellRect(nRow, nCol, rect))
        return;
    pCell->Edit(nRow, nCol, rect, point, InPlaceEditId, nChar);
}

void CGridCtrl::FinishEdit(int nRow, int nCol, CString strText)
{
    // The guard stops a nested call, for example from owner code run during validation, from
    // finishing the same edit twice.
    if (m_bInFinishEdit)
        return;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return;
    m_bInFinishEdit = TRUE;
    std::shared_ptr<bool> alive = m_pAlive;
    const CString strOld = pCell->GetText();
    // Unchanged text skips validation and notification, but the cell's OnEndEdit still runs.
    if (strOld != strText) {
        // The modified flags are saved so a refused edit can restore them.
        const BOOL bCellModified = IsModified(nRow, nCol);
        const BOOL bGridModified = m_bModified;
        SetItemText(nRow, nCol, strText);
        // The new text is set before validation so ValidateEdit and the owner see it. Either of
        // them can refuse the edit.
        const BOOL bAccepted = ValidateEdit(nRow, nCol, strText) && NotifyOwner(nRow, nCol, NotifyEndLabelEdit) >= 0;
        if (!*alive)
            return;
        if (bAccepted) {
            SetModified(TRUE, nRow, nCol);
            RedrawCell(nRow, nCol);
        } else if (IsValidCell(nRow, nCol)) {
            // Taken back: the old text, and the cell is as modified as it was.
            SetItemText(nRow, nCol, strOld);
            SetModified(bCellModified, nRow, nCol);
            m_bModified = bGridModified;
        }
    }
    if (CGridCellBase* pAfter = GetCell(nRow, nCol))
        pAfter->OnEndEdit();
    m_bInFinishEdit = FALSE;
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!::IsWindow(m_hWnd))
        return;
    // The notification header is the first part of a GridDispInfo, which carries the cell and the
    // text.
    const GridDispInfo* pInfo = reinterpret_cast<const GridDispInfo*>(pNMHDR);
    const int nRow = pInfo->item.row;
    const int nCol = pInfo->item.col;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || pCell->GetEditorWindow() != pNMHDR->hwndFrom)
        return;   // the cell that opened this editor is gone
    std::shared_ptr<bool> alive = m_pAlive;
    // A text editor keeps whether anything was typed into it; Escape put its text back.
    char szClass[16] = "";
    ::GetClassNameA(pNMHDR->hwndFrom, szClass, sizeof szClass);
    // m_bEndedUntyped is TRUE only while FinishEdit runs, and only for an "Edit" editor that
    // reports no modification.
    m_bEndedUntyped = _stricmp(szClass, "Edit") == 0 && ::SendMessageA(pNMHDR->hwndFrom, EM_GETMODIFY, 0, 0) == 0;
    FinishEdit(nRow, nCol, pInfo->item.text);
    if (!*alive || !::IsWindow(m_hWnd))
        return;
    m_bEndedUntyped = FALSE;
    // When ContinuesEdit returns TRUE for the cell, the closing key is not acted on.
    if (ContinuesEdit(nRow, nCol))
        return;

    // An owner that rebuilt its rows for the edit (a new row's first value) lost the focus cell:
    // the next key goes on from the cell edited, not from where the focus enters the grid.
    if (!IsValidCell(m_focusCell) && IsValidCell(nRow, nCol))
        SetFocusCell(nRow, nCol);
    // The item's lParam carries the key that closed the editor.
    MoveOnAfterEdit(static_cast<UINT>(pInfo->item.lParam));
}

void CGridCtrl::MoveOnAfterEdit(UINT nKey)
{
    // Enter acts as m_nEnterKeyAs. Only Tab and the keys from VK_PRIOR to VK_DOWN (page keys, End,
    // Home and the arrows) move on, first through OnKeyDown and then by opening the editor on the
    // new focus cell.
    if (nKey == VK_RETURN)
        nKey = m_nEnterKeyAs;
    if (nKey != VK_TAB && (nKey < VK_PRIOR || nKey > VK_DOWN))
        return;
    std::shared_ptr<bool> alive = m_pAlive;
    OnKeyDown(nKey, 0, 0);
    if (!*alive || !::IsWindow(m_hWnd))
        return;
    StartEdit(m_focusCell.row, m_focusCell.col, CPoint(-1, -1), nKey);
}

void CGridCtrl::DiscardEditor(CGridCellBase* pCell)
{
    HWND hEditor = pCell != NULL ? pCell->GetEditorWindow() : NULL;
    if (hEditor == NULL)
        return;
    // The cell is told the edit ended before its editor window is destroyed.
    pCell->OnEndEdit();
    if (::IsWindow(hEditor))
        ::DestroyWindow(hEditor);
}
