// CGridCtrl: clipboard, the edit commands, and OLE drag and drop of cell texts.
#include "CGridCtrl.h"

#include <afxole.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The pieces of text between the separators, empty ones included.
std::vector<CString> SplitAt(const CString& strText, const char* pszSeparators)
{
    // The loop runs up to and including nLength so that the piece after the last separator is
    // always pushed, even when it is empty. For example, "a,,b" split at "," gives "a", "", "b",
    // and "a\n" split at "\n" gives "a", "". Empty text gives one empty piece. At i == nLength the
    // short-circuit means strText[i] is never read.
    std::vector<CString> pieces;
    int nStart = 0;
    const int nLength = strText.GetLength();
    for (int i = 0; i <= nLength; ++i) {
        if (i == nLength || std::strchr(pszSeparators, strText[i]) != NULL) {
            pieces.push_back(strText.Mid(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    return pieces;
}

// The text of global memory: at most its size, up to the first zero byte (data of other
// programs need not end in one). FALSE when it cannot be read.
BOOL ReadGlobalText(HGLOBAL hGlobal, CString& strText)
{
    // GlobalSize can be larger than the text that was written, so the size only bounds the search
    // for the terminating zero below.
    const SIZE_T nSize = ::GlobalSize(hGlobal);
    const char* pData = static_cast<const char*>(::GlobalLock(hGlobal));
    if (pData == NULL)
        return FALSE;
    BOOL bRead = TRUE;
    try {
        const void* pZero = std::memchr(pData, 0, nSize);
        // The length runs to the first zero byte, or over the whole block when there is none. It
        // is then capped at the largest int, because the CString constructor takes an int length.
        const SIZE_T nLength = pZero != NULL ? static_cast<SIZE_T>(static_cast<const char*>(pZero) - pData) : nSize;
        strText = CString(pData, static_cast<int>(std::min<SIZE_T>(nLength, 0x7FFFFFFF)));
    } catch (CMemoryException* e) {
        e->Delete();
        bRead = FALSE;
    } catch (const std::bad_alloc&) {
        bRead = FALSE;
    }
    ::GlobalUnlock(hGlobal);
    return bRead;
}

bool IsEditControl(HWND hWnd)
{
    // GetClassNameA truncates names that do not fit the 16-byte buffer, and the comparison ignores
    // case. A class name other than "Edit" therefore never matches.
    char szClass[16] = "";
    return ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 && _stricmp(szClass, "Edit") == 0;
}

DROPEFFECT EffectOfKeys(DWORD dwKeyState)
{
    // Holding Ctrl asks for a copy. Any other key state asks for a move, and StartDragDrop then
    // empties the source cells.
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

}  // namespace

// The window is registered as a drop target only once a window exists. Calling this earlier sets
// the flag but leaves the target unregistered. The IsRegistered checks make repeated calls with
// the same value do nothing.
void CGridCtrl::EnableDragAndDrop(BOOL bAllow)
{
    m_bAllowDragAndDrop = bAllow;
    if (bAllow && !m_dropTarget.IsRegistered() && ::IsWindow(m_hWnd))
        m_dropTarget.Register(this);
    else if (!bAllow && m_dropTarget.IsRegistered())
        m_dropTarget.Revoke();
}

COleDataSource* CGridCtrl::CreateDataSource()
{
    // The text covers the bounding block of the selection. Rows of zero height and columns of zero
    // width are left out with no separator. An unselected cell inside the block adds an empty text
    // but keeps its tab. For example, with a 2x3 block whose middle column is hidden and whose
    // cell (1,2) is unselected, the text is "a\t\nb\tc".
    const CCellBlock selection = GetSelectedCellRange();
    if (!IsValidRange(selection))
        return NULL;
    // In virtual mode the owner receives a cache hint for the block before the texts are read. The
    // hint is cleared with (-1,-1,-1,-1) afterwards.
    if (m_bVirtualMode)
        NotifyCacheHint(selection);

    std::string text;
    bool bFirstRow = true;
    for (int nRow = selection.minRow; nRow <= selection.maxRow; ++nRow) {
        if (GetRowHeight(nRow) <= 0)
            continue;
        if (!bFirstRow)
            text += '\n';
        bFirstRow = false;
        bool bFirstCol = true;
        for (int nCol = selection.minCol; nCol <= selection.maxCol; ++nCol) {
            if (GetColumnWidth(nCol) <= 0)
                continue;
            if (!bFirstCol)
                text += '\t';
            bFirstCol = false;
            if (GetCell(nRow, nCol) != NULL && IsCellSelected(nRow, nCol))
                text += static_cast<LPCSTR>(GetItemText(nRow, nCol));
        }
    }
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));

    // One extra zeroed byte holds the terminator. If the allocation or the lock fails, NULL is
    // returned, and copying or dragging then does nothing.
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, text.size() + 1);
    char* pData = hGlobal != NULL ? static_cast<char*>(::GlobalLock(hGlobal)) : NULL;
    if (pData == NULL) {
        if (hGlobal != NULL)
            ::GlobalFree(hGlobal);
        return NULL;
    }
    std::memcpy(pData, text.c_str(), text.size() + 1);
    ::GlobalUnlock(hGlobal);

    // The data source takes the global block, and the caller owns the source. CopyToClipboard
    // hands it to SetClipboard, and StartDragDrop deletes it after DoDragDrop.
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, hGlobal);
    return pSource;
}

BOOL CGridCtrl::PasteData(int nRow, int nCol, COleDataObject* pDataObject, BOOL bSelect)
{
    // Only the anchor cell is checked here. The cells below and to its right are written by
    // PasteCellText without a check at this point.
    if (!IsValidCell(nRow, nCol) || !IsCellEditable(nRow, nCol) || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(CF_TEXT))
        return FALSE;
    // GetGlobalData hands back a block that the caller must free, which is why it is freed right
    // after reading.
    HGLOBAL hGlobal = pDataObject->GetGlobalData(CF_TEXT);
    if (hGlobal == NULL)
        return FALSE;
    CString strText;
    const BOOL bRead = ReadGlobalText(hGlobal, strText);
    ::GlobalFree(hGlobal);
    if (!bRead)
        return FALSE;

    // Lines are split at '\n' only. A '\r' of a "\r\n" pair stays at the end of the last cell and
    // is removed by Trim. For example, "1\t2\r\n3\t4\r\n" gives the lines "1\t2\r", "3\t4\r" and a
    // trailing empty line, which is dropped.
    std::vector<CString> lines = SplitAt(strText, "\n");
    if (!lines.empty() && lines.back().IsEmpty())
        lines.pop_back();   // a line feed after the last line (other programs write one)
    // When m_bPasteTabsOnly is FALSE, commas split cells as well, so "1,5" fills two cells.
    const char* const pszSeparators = m_bPasteTabsOnly ? "\t" : "\t,";
    // PasteCellText can run owner code that destroys the grid. The shared flag outlives the
    // object, so *alive is checked after each cell, before any member is touched again.
    std::shared_ptr<bool> alive = m_pAlive;
    m_pastedCells.clear();
    int nMaxRow = nRow;
    int nMaxCol = nCol;
    // The counters start one before the anchor so that the first increment lands on it. Hidden
    // rows and columns are skipped, so the values go only to visible cells. Lines beyond the last
    // row and cells beyond the last column are dropped.
    int nTargetRow = nRow - 1;
    for (const CString& strLine : lines) {
        ++nTargetRow;
        while (nTargetRow < m_nRows && GetRowHeight(nTargetRow) <= 0)
            ++nTargetRow;
        if (nTargetRow >= m_nRows)
            break;
        int nTargetCol = nCol - 1;
        for (CString strCell : SplitAt(strLine, pszSeparators)) {
            ++nTargetCol;
            while (nTargetCol < m_nCols && GetColumnWidth(nTargetCol) <= 0)
                ++nTargetCol;
            if (nTargetCol >= m_nCols)
                break;
            strCell.Trim();
            PasteCellText(nTargetRow, nTargetCol, strCell);
            if (!*alive)
                return FALSE;
            // Each written cell loses its selected state, and m_pastedCells records it.
            // StartDragDrop uses that record to spare the cells a drop onto this grid has
            // overwritten.
            SetItemState(nTargetRow, nTargetCol,
                         GetItemState(nTargetRow, nTargetCol) & ~CGridCellBase::StateSelected);
            m_pastedCells[CellKey(nTargetRow, nTargetCol)] = CCellID(nTargetRow, nTargetCol);
            nMaxRow = std::max(nMaxRow, nTargetRow);
            nMaxCol = std::max(nMaxCol, nTargetCol);
        }
    }

    // A clipboard paste selects the block from the anchor to the furthest cell written. A drop
    // (bSelect FALSE) clears the selection instead.
    if (bSelect) {
        SetSelectedRange(nRow, nCol, nMaxRow, nMaxCol, TRUE, TRUE);
    } else {
        ResetSelectedRange();
        Refresh();
    }
    return TRUE;
}

void CGridCtrl::PasteCellText(int nRow, int nCol, const CString& strText)
{
    ReplaceCellText(nRow, nCol, strText);
}

void CGridCtrl::CutToClipboard()
{
    // A grid that is not editable does not even copy on a cut.
    if (!m_bEditable)
        return;
    CopyToClipboard();
    ClearSelectedText();
}

void CGridCtrl::CopyToClipboard()
{
    if (COleDataSource* pSource = CreateDataSource())
        pSource->SetClipboard();
}

void CGridCtrl::PasteFromClipboard()
{
    if (!m_bEditable)
        return;
    // The paste goes to the top-left cell of the selection. Without a selection it goes to the
    // focus cell, and without a focus cell to the first scrolled cell.
    CCellID cell;
    const CCellBlock selection = GetSelectedCellRange();
    if (IsValidRange(selection))
        cell = CCellID(selection.minRow, selection.minCol);
    else if (IsValidCell(m_focusCell))
        cell = m_focusCell;
    else
        cell = GetTopLeftScrollCell();
    if (!IsValidCell(cell))
        return;

    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    // While the anchor cell has an open editor of the "Edit" class, the clipboard text goes into
    // that editor through WM_PASTE instead of into the cells.
    HWND hEditor = pCell != NULL && pCell->IsEditing() ? pCell->GetEditorWindow() : NULL;
    if (hEditor != NULL && IsEditControl(hEditor)) {
        ::SendMessage(hEditor, WM_PASTE, 0, 0);
        return;
    }
    COleDataObject data;
    // AttachClipboard fails when the clipboard cannot be opened, and then nothing is pasted.
    if (data.AttachClipboard())
        PasteData(cell.row, cell.col, &data, TRUE);
}

void CGridCtrl::StartDragDrop()
{
    if (!m_bAllowDragAndDrop)
        return;
    COleDataSource* pSource = CreateDataSource();
    if (pSource == NULL)
        return;
    // The owner may destroy the grid while handling the begin-drag notification. In that case only
    // the data source, which is held locally, is released.
    std::shared_ptr<bool> alive = m_pAlive;
    const CCellBlock selection = GetSelectedCellRange();
    NotifyOwner(selection.minRow, selection.minCol, NotifyBeginDrag);
    if (!*alive) {
        delete pSource;
        return;
    }
    // MouseDragging keeps OnSetCursor from changing the cursor, and lets OnMouseMove act outside
    // the client area.
    m_nMouseMode = MouseDragging;
    m_bLMouseButtonDown = FALSE;
    // The selection is copied before DoDragDrop because a drop onto this grid runs PasteData,
    // which resets the selection and refills m_pastedCells.
    const CellMap source = m_selectedCells;
    m_pastedCells.clear();

    // DoDragDrop blocks until the drop or the cancel. This grid's OnDragOver and OnDrop run inside
    // this call.
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    delete pSource;
    if (!*alive)
        return;
    m_nMouseMode = MouseNothing;
    if ((effect & DROPEFFECT_MOVE) == 0 || !m_bEditable)
        return;
    // A move empties the source cells, except those the drop wrote into when it landed in
    // this grid (the drop has reset the selection then).
    for (const auto& entry : source) {
        // For example, moving A1:A2 onto A2 pastes into A2 and A3. A2 is then in m_pastedCells and
        // keeps its new text, while A1 is emptied.
        if (m_pastedCells.count(entry.first) != 0)
            continue;
        ReplaceCellText(entry.second.row, entry.second.col, "");
        if (!*alive)
            return;
    }
}

void CGridCtrl::MarkDropTarget(BOOL bMark)
{
    // Nothing is drawn while no target cell is set, for example after OnDragOver has left the
    // cells.
    if (!IsValidCell(m_dropTargetCell))
        return;
    const UINT nState = GetItemState(m_dropTargetCell.row, m_dropTargetCell.col);
    SetItemState(m_dropTargetCell.row, m_dropTargetCell.col,
                 bMark ? (nState | CGridCellBase::StateDropHighlighted)
                       : (nState & ~CGridCellBase::StateDropHighlighted));
    RedrawCell(m_dropTargetCell);
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    // Fixed cells are never drop targets, because CellFromPoint is called with bAllowFixed FALSE.
    m_dropTargetCell = CellFromPoint(point, FALSE);
    if (!IsValidCell(m_dropTargetCell) || !IsCellEditable(m_dropTargetCell))
        return DROPEFFECT_NONE;
    MarkDropTarget(TRUE);
    return EffectOfKeys(dwKeyState);
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !m_bEditable || pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    const CCellID cell = CellFromPoint(point, FALSE);
    // Leaving the scrolling cells removes the highlight and forgets the target cell.
    if (!IsValidCell(cell)) {
        OnDragLeave();
        m_dropTargetCell = CCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    // Over a cell that cannot be edited, the highlight stays on the previous target and no drop is
    // offered.
    if (!IsCellEditable(cell))
        return DROPEFFECT_NONE;
    // The old cell is unmarked before m_dropTargetCell changes and the new one is marked after, so
    // only one cell is highlighted at a time.
    if (cell != m_dropTargetCell) {
        MarkDropTarget(FALSE);
        m_dropTargetCell = cell;
        MarkDropTarget(TRUE);
    }
    return EffectOfKeys(dwKeyState);
}

void CGridCtrl::OnDragLeave()
{
    MarkDropTarget(FALSE);
}

BOOL CGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    // The mouse mode is reset first, so even a refused drop takes the grid out of dragging.
    m_nMouseMode = MouseNothing;
    if (!m_bAllowDragAndDrop || !IsCellEditable(m_dropTargetCell))
        return FALSE;
    OnDragLeave();
    // With bSelect FALSE, the dropped text leaves no selection behind.
    return PasteData(m_dropTargetCell.row, m_dropTargetCell.col, pDataObject, FALSE);
}

// ---------------------------------------------------------------------------------------
// Edit commands

void CGridCtrl::OnEditCopy()
{
    CopyToClipboard();
}

void CGridCtrl::OnEditCut()
{
    CutToClipboard();
}

void CGridCtrl::OnEditPaste()
{
    PasteFromClipboard();
}

void CGridCtrl::OnEditSelectAll()
{
    SelectAllCells();
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    // Copy needs a selection, and cut (below) also needs an editable grid, matching the checks in
    // CutToClipboard and CreateDataSource.
    pCmdUI->Enable(GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEditable && GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    // The check uses the focus cell, even though PasteFromClipboard pastes at the top-left cell of
    // a selection first.
    pCmdUI->Enable(IsValidCell(m_focusCell) && IsCellEditable(m_focusCell) &&
                   ::IsClipboardFormatAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEnableSelection);
}
