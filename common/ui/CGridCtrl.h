#pragma once

#include <AfxCommandIds.h>
#include <afxwin.h>

#include <map>
#include <memory>
#include <vector>

#include "CCellBlock.h"
#include "CCellID.h"
#include "CGridCell.h"
#include "CGridDefaultCell.h"
#include "CGridDropTarget.h"
#include "CGridTextMeasure.h"
#include "CTitleTip.h"
#include "GridPrintLayout.h"
#include "GridRecords.h"

class CImageList;
class COleDataObject;
class COleDataSource;
class CPrintDialog;
class CPrintInfo;

// The spreadsheet-like grid window every grid of the program is built on: a table of cell
// objects with fixed header rows and columns, row heights and column widths, a selection, a
// focus cell, title tips, painting and scrolling. Derived grids override the hooks.
class CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)

public:
    // Window class of the grids of dialog templates.
    static const char* const WindowClassName;

    // Notification codes to the owner (WM_NOTIFY).
    enum : int
    {
        NotifyClick = -2,             // NM_CLICK
        NotifyDblClick = -3,          // NM_DBLCLK
        NotifyRClick = -5,            // NM_RCLICK
        NotifyItemChanging = -100,    // LVN_ITEMCHANGING
        NotifyItemChanged = -101,     // LVN_ITEMCHANGED
        NotifyBeginLabelEdit = -105,  // LVN_BEGINLABELEDIT
        NotifyEndLabelEdit = -106,    // LVN_ENDLABELEDIT
        NotifyBeginDrag = -109,       // LVN_BEGINDRAG
        NotifyCacheHintCode = -113,   // LVN_ODCACHEHINT
        NotifyGetDispInfo = -150,     // LVN_GETDISPINFO
    };

    // Control id of the in-place editors.
    static constexpr UINT InPlaceEditId = 8;
    // The "key" of an editor opened by a single click on a cell: its whole text is selected, so
    // that typing replaces the value as in a spreadsheet, while F2, a double click and Enter
    // (VK_LBUTTON, VK_RETURN) put the caret behind the text. No character has this code.
    static constexpr UINT EditByClick = 0x10000;

    typedef BOOL(CALLBACK* GridCallback)(GridDispInfo* pDispInfo, LPARAM lParam);
    typedef int(CALLBACK* SortCompareFunc)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrl();

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Registers the window class once per module; FALSE never (a failure throws).
    static BOOL RegisterWindowClass();

    // Counts and sizes
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int nRows = 10);
    BOOL SetColumnCount(int nCols = 10);
    BOOL SetFixedRowCount(int nFixedRows = 1);
    BOOL SetFixedColumnCount(int nFixedCols = 1);
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetRowHeight(int nRow, int nHeight);
    BOOL SetColumnWidth(int nCol, int nWidth);
    int GetFixedRowsHeight() const;
    int GetFixedColumnsWidth() const;
    int GetTotalHeight() const;
    int GetTotalWidth() const;

    // Structure
    int InsertColumn(LPCSTR pszHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                     int nColumn = -1);
    int InsertRow(LPCSTR pszHeading, int nRow = -1);
    BOOL DeleteColumn(int nColumn);
    BOOL DeleteRow(int nRow);
    BOOL DeleteDataRows();
    BOOL DeleteAllCells();

    // Sizing to contents and to the window; nStyle 0 means the grid's auto-size style.
    void SizeToContents(UINT nStyle = 0);
    BOOL SizeColumnToContents(int nCol, UINT nStyle = 0, BOOL bResetScroll = TRUE);
    void SizeColumnsToContents(UINT nStyle = 0);
    BOOL SizeRowToContents(int nRow, BOOL bResetScroll = TRUE);
    void SizeRowsToContents();
    void FillWindowWithCells();
    void StretchColumnsToWindow(BOOL bIncludeFixed);
    void StretchLastColumn();
    void StretchRowsToWindow(BOOL bIncludeFixed);
    void StretchToWindow(BOOL bIncludeFixed);

    // Geometry
    CCellID GetTopLeftScrollCell(BOOL bRecompute = FALSE);
    void GetVisibleScrollRange(CCellBlock* pRange, LPRECT pVisibleRect = NULL, BOOL bRecompute = FALSE);
    CCellBlock GetVisibleScrollRange() { CCellBlock range; GetVisibleScrollRange(&range); return range; }
    CCellBlock GetFullyVisibleScrollRange(BOOL bRecompute = FALSE);
    CCellBlock GetWholeRange() const { return CCellBlock(0, 0, m_nRows - 1, m_nCols - 1); }
    BOOL GetCellOrigin(int nRow, int nCol, LPPOINT p);
    BOOL GetCellOrigin(const CCellID& cell, LPPOINT p) { return GetCellOrigin(cell.row, cell.col, p); }
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect);
    BOOL GetCellRect(const CCellID& cell, LPRECT pRect) { return GetCellRect(cell.row, cell.col, pRect); }
    BOOL GetCellRangeRect(const CCellBlock& range, LPRECT pRect);
    BOOL GetCellTextRect(int nRow, int nCol, LPRECT pRect);
    CCellID CellFromPoint(CPoint point, BOOL bAllowFixed = TRUE);
    CPoint GetPointInCell(int nRow, int nCol, CPoint point);
    CSize GetTextExtent(int nRow, int nCol, LPCSTR pszText);
    BOOL IsCellVisible(int nRow, int nCol);
    BOOL IsCellVisible(const CCellID& cell) { return IsCellVisible(cell.row, cell.col); }
    void ScrollCellIntoView(int nRow, int nCol);
    void ScrollCellIntoView(const CCellID& cell) { ScrollCellIntoView(cell.row, cell.col); }
    BOOL InvalidateCell(int nRow, int nCol);
    BOOL InvalidateCell(const CCellID& cell) { return InvalidateCell(cell.row, cell.col); }
    BOOL InvalidateRange(const CCellBlock& range);
    // Low byte: state to look for (0x20 stands for the modified bit); high bits: direction.
    CCellID FindCellByState(CCellID start, UINT nFlags);
    // which: 0 horizontal, 1 vertical, 3 both.
    void ShowScrollBars(int nWhich, BOOL bShow);
    BOOL LoadFromFile(LPCSTR pszFileName, char cSeparator = ',');

    // Single cells
    CGridCellBase* GetCell(int nRow, int nCol) const;
    BOOL SetCell(int nRow, int nCol, CGridCellBase* pCell);
    BOOL SetCellClass(int nRow, int nCol, CRuntimeClass* pClass);
    BOOL SetDefaultCellClass(CRuntimeClass* pClass);
    CGridDefaultCell* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
    void InitDefaultCells();
    BOOL GetItem(GridItem* pItem);
    BOOL SetItem(const GridItem* pItem);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemText(int nRow, int nCol, LPCSTR pszText);
    BOOL FormatItemText(int nRow, int nCol, LPCSTR pszFormat, ...);
    BOOL FormatItemTextFromResource(int nRow, int nCol, UINT nID, ...);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT nState);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int nImage);
    LPARAM GetItemData(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    COLORREF GetItemBackColor(int nRow, int nCol) const;
    BOOL SetItemBackColor(int nRow, int nCol, COLORREF clr);
    COLORREF GetItemTextColor(int nRow, int nCol) const;
    BOOL SetItemTextColor(int nRow, int nCol, COLORREF clr);
    const LOGFONTA* GetItemFont(int nRow, int nCol);
    BOOL SetItemFont(int nRow, int nCol, const LOGFONTA* plf);
    void SetModified(BOOL bModified = TRUE, int nRow = -1, int nCol = -1);
    BOOL IsModified(int nRow = -1, int nCol = -1) const;

    // Tests on addresses
    BOOL IsValidCell(int nRow, int nCol) const;
    BOOL IsValidCell(const CCellID& cell) const { return IsValidCell(cell.row, cell.col); }
    BOOL IsValidRange(const CCellBlock& range) const;
    BOOL IsCellFixed(int nRow, int nCol) const;
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    BOOL IsCellSelected(int nRow, int nCol) const;
    BOOL IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
    BOOL IsCellHidden(const CCellID& cell) const;
    BOOL IsCellEditing(int nRow, int nCol) const;
    BOOL IsCellOfClass(int nRow, int nCol, LPCSTR pszClassName) const;

    // Virtual mode and notifications
    void SetVirtualMode(BOOL bVirtual);
    BOOL GetVirtualMode() const { return m_bVirtualMode; }
    void SetCallbackFunc(GridCallback pCallback, LPARAM lParam);
    LRESULT NotifyOwner(int nRow, int nCol, int nCode);
    LRESULT NotifyCacheHint(const CCellBlock& range);
    // What an in-place editor sends its grid when it ends: LVN_ENDLABELEDIT with the cell, the
    // editor's text and the key that ended it, to the editor's parent.
    static void ReportEndEdit(HWND hEditor, int nRow, int nCol, UINT nLastKey);
    LRESULT RequestCellDisplayInfo(GridDispInfo* pDispInfo);
    static int ReadWheelScrollLines();

    // Selection and focus
    CCellID GetFocusCell() const { return m_focusCell; }
    CCellID SetFocusCell(int nRow, int nCol);
    CCellID SetFocusCell(const CCellID& cell) { return SetFocusCell(cell.row, cell.col); }
    void SelectAll();
    void SelectCells(CCellID cell, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SelectRows(CCellID cell, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SelectColumns(CCellID cell, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                          BOOL bSelectCells = TRUE);
    void SetSelectedRange(const CCellBlock& range, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void ResetSelectedRange();
    // The smallest block holding every selected cell; invalid when nothing is selected.
    CCellBlock GetSelectedCellRange() const;
    int GetSelectedCount() const { return static_cast<int>(m_selectedCells.size()); }
    // The next cell from `from` in steps of (nDRow, nDCol), wrapping at the ends and skipping
    // hidden cells (and, with bActivatableOnly, cells that cannot be activated); FALSE when the
    // search comes back to `from`.
    BOOL FindNextCell(CCellID from, int nDRow, int nDCol, CCellID& next, BOOL bActivatableOnly);
    BOOL MouseOverColumnResizeArea(CPoint point);
    BOOL MouseOverRowResizeArea(CPoint point);
    void SetListMode(BOOL bEnableListMode = TRUE);
    BOOL GetListMode() const { return m_bListMode; }
    // Stores a text the way an edit does, with the owner's begin and end notifications.
    void ReplaceCellText(int nRow, int nCol, LPCSTR pszText);
    void ClearCellBlock(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);

    // Drawing and scrolling
    BOOL RedrawCell(int nRow, int nCol, CDC* pDC = NULL);
    BOOL RedrawCell(const CCellID& cell, CDC* pDC = NULL) { return RedrawCell(cell.row, cell.col, pDC); }
    BOOL RedrawRow(int nRow);
    BOOL RedrawColumn(int nCol);
    void Refresh();
    void ResetScrollBars();
    int GetScrollPosition(int nBar, BOOL bTrackPosition = FALSE);
    void SetScrollPosition(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetVScrollMax() const { return m_nVScrollMax; }
    int GetHScrollMax() const { return m_nHScrollMax; }

    // Simple settings
    void SetGridLines(int nWhichLines);
    int GetGridLines() const { return m_nGridLines; }
    void SetDrawingAllowed(BOOL bAllow, BOOL bResetScrollBars = FALSE);
    BOOL IsDrawingAllowed() const { return m_bAllowDraw; }
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    void SetHandleTabKey(bool bHandle) { m_bHandleTabKey = bHandle; }
    void SetEditOnSingleClick(BOOL bEdit) { m_bEditOnSingleClick = bEdit; }
    void SetEnterKeyAs(UINT nKey) { m_nEnterKeyAs = nKey; }
    void EnableColumnResize(BOOL bEnable = TRUE) { m_bAllowColumnResize = bEnable; }
    void EnableRowResize(BOOL bEnable = TRUE) { m_bAllowRowResize = bEnable; }
    void SetWantTab(BOOL bWant) { m_bWantTab = bWant; }
    BOOL IsEditable() const { return m_bEditable; }
    void EnableSelection(BOOL bEnable = TRUE);
    BOOL IsSelectionEnabled() const { return m_bEnableSelection; }
    void EnableTitleTips(BOOL bEnable = TRUE) { m_bTitleTips = bEnable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void SetDoubleBuffering(BOOL bBuffer = TRUE) { m_bDoubleBuffer = bBuffer; }
    void SetTrackFocusCell(BOOL bTrack) { m_bTrackFocusCell = bTrack; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(BOOL bFrame) { m_bFrameFocusCell = bFrame; }
    BOOL GetFrameFocusCell() const { return m_bFrameFocusCell; }
    void SetAutoSizeStyle(int nStyle) { m_nAutoSizeStyle = nStyle; }
    int GetAutoSizeStyle() const { return m_nAutoSizeStyle; }
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }
    void SetGridBkColor(COLORREF clr) { m_crGridBkColor = clr; }
    COLORREF GetGridBkColor() const { return m_crGridBkColor; }
    void SetGridLineColor(COLORREF clr) { m_crGridLineColor = clr; }
    COLORREF GetGridLineColor() const { return m_crGridLineColor; }
    void SetTitleTipBackColor(COLORREF clr) { m_crTTipBackColor = clr; }
    void SetTitleTipTextColor(COLORREF clr) { m_crTTipTextColor = clr; }
    void SetSortCompare(SortCompareFunc pfn) { m_pfnCompare = pfn; }
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int nCol);
    BOOL GetSortAscending() const { return m_bAscending; }
    void SetSortAscending(BOOL bAscending) { m_bAscending = bAscending; }
    // A font for cells with their own LOGFONT, remade on each call (valid until the next one).
    CFont* GetScratchFont(const LOGFONTA& lf);
    // While the grid sizes rows or columns to their contents: its measurer of single-line
    // texts on the sizing context; null otherwise.
    CGridTextMeasure* GetTextMeasure() const { return m_pMeasure; }

    // Clipboard and drag and drop. Drag and drop registers the window as a drop target (it
    // needs the window); pasted lines are split at tabs and commas, or at tabs only (the
    // program's grids: "1,5" is one value there).
    void EnableDragAndDrop(BOOL bAllow = TRUE);
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetPasteTabsOnly(BOOL bTabsOnly) { m_bPasteTabsOnly = bTabsOnly; }
    BOOL GetPasteTabsOnly() const { return m_bPasteTabsOnly; }
    CGridDropTarget& GetDropTarget() { return m_dropTarget; }

    // Printing: the whole grid on the dialog's printer (without a dialog one is shown first).
    void Print(CPrintDialog* pPrntDialog = NULL);
    // Prints the whole grid as one document on a printing context (a printer's, or a
    // recording one); FALSE when the document could not start or a page was refused, which
    // aborts it.
    BOOL PrintDocument(CDC* pDC, CPrintInfo* pInfo, LPCSTR pszDocName);
    // Margins in lines or characters of the print font; a negative value keeps that margin.
    void SetPrintMargins(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin, int nTopMargin,
                         int nBottomMargin, int nGap);
    void GetPrintMargins(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin,
                         int& nTopMargin, int& nBottomMargin, int& nGap) const;
    void SetPrintAsOnScreen(BOOL bAsOnScreen) { m_print.bPrintAsOnScreen = bAsOnScreen; }
    const GridPrintState& GetPrintState() const { return m_print; }

    // Text export: every row, fixed ones included, cells joined by the separator; FALSE (after
    // a message box) when the file cannot be written.
    BOOL Save(LPCSTR pszFileName, char cSeparator = ',');

    // Sorting of the non-fixed rows by one column; FALSE (nothing changed) for a column that
    // does not exist and in virtual mode. The compare functions get two cells (CGridCellBase*)
    // and the caller's value.
    void SetHeaderSort(BOOL bSortOnClick = TRUE) { m_bSortOnClick = bSortOnClick; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    BOOL SortItems(int nCol, BOOL bAscending, LPARAM data = 0);
    BOOL SortItemsWith(SortCompareFunc pfnCompare, int nCol, BOOL bAscending, LPARAM data = 0);
    BOOL SortByText(int nCol, BOOL bAscending, LPARAM data = 0);
    // Byte order of the texts; the texts read as long integers (leading number, else 0).
    // Either gives 0 when a cell is missing.
    static int CALLBACK CompareCellTexts(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int CALLBACK CompareCellNumbers(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    // Overridables, in the order derived grids know them
    virtual void ClearSelectedText();
    // The selected block as clipboard text; null when nothing is selected. The caller owns it.
    virtual COleDataSource* CreateDataSource();
    // Pastes the data's text into the cells from (nRow, nCol) on; FALSE when the start cell is
    // not editable or the data has no text.
    virtual BOOL PasteData(int nRow, int nCol, COleDataObject* pDataObject, BOOL bSelect);
    // Stores one pasted cell text; grids with typed cells take it as if it had been typed.
    virtual void PasteCellText(int nRow, int nCol, const CString& strText);
    virtual void StartDragDrop();
    // Called by the drop target; points in client coordinates.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void CutToClipboard();
    virtual void CopyToClipboard();
    virtual void PasteFromClipboard();
    virtual void SelectAllCells();
    // Printing steps; pInfo->m_rectDraw holds the header's or footer's rectangle for those.
    virtual void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    virtual void EndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Prints the cells nFirstCol..nLastCol of a row with their grid lines, the row's top-left
    // corner at (nLeft, nTop) in page units; answers the right edge.
    virtual int PrintRowCells(CDC* pDC, int nRow, int nFirstCol, int nLastCol, int nLeft, int nTop);
    virtual void PrintHeaderRows(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageFooter(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintBodyRows(CDC* pDC, CPrintInfo* pInfo);
    // Hooks: a check-box or radio cell was toggled; a combo cell's list closed on an item; a
    // button cell was pressed; a cell is being selected; a key was handled; the tip text of a cell.
    virtual void OnCheckChanged(int nRow, int nCol);
    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex);
    virtual void OnButtonClicked(int nRow, int nCol);
    virtual void OnSelectingCell(int nRow, int nCol);
    virtual void OnKeyDownDone(int nRow, int nCol, UINT nChar);
    virtual LPCSTR GetTitleTipText(int nRow, int nCol);
    virtual void HandleFixedColumnClick(CCellID& cell);
    virtual void HandleFixedRowClick(CCellID& cell);
    // Opens the in-place editor of a cell; nChar 1: by double click or F2, EditByClick: by a
    // single click, else the key that opened it.
    virtual void StartEdit(int nRow, int nCol, CPoint point, UINT nChar);
    // Stores an edited text unless the cell or the owner refuses it; ends the cell's editing.
    virtual void FinishEdit(int nRow, int nCol, CString strText);
    virtual BOOL ValidateEdit(int nRow, int nCol, LPCSTR pszText);
    virtual void StopEditing();
    // Tab or Shift+Tab on the focus cell: TRUE when handled (the grid then does nothing more).
    virtual BOOL OnTabKey(int nRow, int nCol, BOOL bShift);
    virtual void DrawGrid(CDC* pDC);
    virtual CGridCellBase* CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);
    // Right button released over the grid, or forwarded by an in-place editor (grid coordinates).
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    // After an editor's text was handed to FinishEdit: TRUE when the edit of that cell goes on
    // (a refused text is corrected there), so the key that ended it leads nowhere.
    virtual BOOL ContinuesEdit(int nRow, int nCol) { return FALSE; }

    // Right button pressed: derived grids call it from their own handler.
    void OnRButtonDown(UINT nFlags, CPoint point);

    // Where the key that ended an edit leads: Enter (as SetEnterKeyAs makes it), Tab, the arrow
    // and page keys move the focus cell as the key does and the editor opens there; others stay.
    void MoveOnAfterEdit(UINT nKey);
    // While the text of a cell's editor is handed on (FinishEdit, OnCellChanged): TRUE when the
    // editor was a text editor the user typed nothing into (left with Escape, or Enter, Tab or a
    // click without a key); FALSE for one he typed into, a list, a paste.
    BOOL EditEndedUntyped() const { return m_bEndedUntyped; }

protected:
    virtual void PreSubclassWindow() override;

    // One selection step according to the mouse mode.
    void OnSelecting(const CCellID& cell);
    // Applies change to the stored cell; FALSE in virtual mode or without a cell.
    template <class F>
    BOOL ChangeCell(int nRow, int nCol, F change)
    {
        CGridCellBase* pCell = m_bVirtualMode ? NULL : GetCell(nRow, nCol);
        if (pCell == NULL)
            return FALSE;
        change(pCell);
        return TRUE;
    }
    // Spreads the client width (bCols) or height over the columns or rows that may stretch.
    void StretchToClient(bool bCols, BOOL bIncludeFixed);
    // WM_NOTIFY with the header filled in to the owner (else the parent); 0 without either window.
    LRESULT SendToOwner(NMHDR* pHdr, int nCode);
    // Sets (bFixed) or clears the fixed bits of rows [nFrom, nTo) (bRows) or columns, with default
    // colours; cells that stay fixed the other way lose only the row or column bit.
    void ChangeFixedPart(bool bRows, int nFrom, int nTo, bool bFixed);
    // With focus tracking: redraws the fixed cells of the column and the row of cell that
    // differ from other's.
    void RedrawTrackedFixedCells(const CCellID& cell, const CCellID& other);
    // One scroll step along an axis (bHorz: columns, else rows); codes as for WM_HSCROLL.
    void Scroll(bool bHorz, UINT nSBCode);
    // Redraws a cell at once (pDC) or invalidates it, when it lies in the visible range.
    void RedrawIfVisible(int nRow, int nCol, CDC* pDC, const CCellBlock& visible);
    void DrawGridLines(CDC* pDC, const CCellBlock& visible, const CRect& visibleRect);
    // Rows taken part in when sizing to contents with nStyle.
    void AutoSizeRowSpan(UINT nStyle, int& nFirst, int& nLast) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnImeChar(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnEditSelectAll();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The key that moved the focus: selection, focus, scrolling and the hook (steps of a move).
    void MoveFocusByKey(const CCellID& next, UINT nChar, bool bShift);
    // TRUE when the whole cell lies inside the client area.
    BOOL IsCellFullyVisible(const CCellID& cell);
    // Starts sizing the column (bCol) or row at the pressed border.
    void BeginSizing(bool bCol, CPoint point);
    // The inverted line that follows the pointer while a row or column is sized.
    void InvertSizingLine(CPoint point);
    // Closes the editor of a cell that goes away, without storing its text.
    void DiscardEditor(CGridCellBase* pCell);
    // FALSE once the grid is destroyed; handlers of derived grids keep it across notifications.
    std::shared_ptr<bool> GetAliveFlag() const { return m_pAlive; }

    // Mouse modes
    enum GridMouseMode
    {
        MouseNothing = 0,
        MouseSelectAll = 1,
        MouseSelectCol = 2,
        MouseSelectRow = 3,
        MouseSelectCells = 4,
        MouseOverRowDivide = 6,
        MouseSizingRow = 7,
        MouseOverColDivide = 8,
        MouseSizingCol = 9,
        MousePrepareEdit = 10,
        MousePrepareDrag = 11,
        MouseDragging = 12,
    };

    typedef std::vector<CGridCellBase*> GridRow;
    typedef std::map<DWORD, CCellID> CellMap;
    static DWORD CellKey(int nRow, int nCol)
    {
        return (static_cast<DWORD>(nCol) << 16) | (static_cast<DWORD>(nRow) & 0xFFFF);
    }

    // Colours
    COLORREF m_crGridBkColor;
    COLORREF m_crGridLineColor;
    COLORREF m_crWindowText;
    COLORREF m_crWindowColor;
    COLORREF m_cr3DFace;
    COLORREF m_crShadow;
    COLORREF m_crTTipBackColor;
    COLORREF m_crTTipTextColor;

    // Virtual mode
    BOOL m_bVirtualMode;
    LPARAM m_lParamCallback;
    GridCallback m_pfnCallback;

    // Options
    int m_nGridLines;
    BOOL m_bEditable;
    BOOL m_bModified;
    BOOL m_bAllowDragAndDrop;
    BOOL m_bListMode;
    BOOL m_bSingleRowSelection;
    BOOL m_bSingleColSelection;
    BOOL m_bAllowDraw;
    BOOL m_bEnableSelection;
    BOOL m_bFixedColumnSelection;
    BOOL m_bFixedRowSelection;
    BOOL m_bSortOnClick;
    BOOL m_bWantTab;
    BOOL m_bDoubleBuffer;
    BOOL m_bTitleTips;
    int m_nBarState;                 // 0x1 horizontal, 0x2 vertical scroll bar shown
    BOOL m_bHiddenColUnhide;         // hidden columns resizable
    BOOL m_bHiddenRowUnhide;         // hidden rows resizable
    BOOL m_bAllowColHide;            // columns may shrink to 0
    BOOL m_bAllowRowHide;            // rows may shrink to 0
    BOOL m_bTrackFocusCell;
    BOOL m_bFrameFocusCell;
    int m_nAutoSizeStyle;            // 0x1 fixed rows, 0x2 the other rows
    bool m_bHandleTabKey;

    // Cells, rows and columns
    int m_nRows;
    int m_nFixedRows;
    int m_nCols;
    int m_nFixedCols;
    std::vector<UINT> m_arRowHeights;
    std::vector<UINT> m_arColWidths;
    int m_nVScrollMax;
    int m_nHScrollMax;
    UINT m_nEnterKeyAs;
    BOOL m_bEditOnSingleClick;
    CRuntimeClass* m_pRtcDefault;
    CGridDefaultCell m_cellDefault;
    CGridDefaultCell m_cellFixedColDef;
    CGridDefaultCell m_cellFixedRowDef;
    CGridDefaultCell m_cellFixedRowColDef;
    CImageList* m_pImageList;        // not owned
    std::vector<GridRow*> m_rowData;

    // Mouse and selection
    int m_nMouseMode;
    BOOL m_bLMouseButtonDown;
    BOOL m_bRMouseButtonDown;
    CPoint m_leftClickDownPoint;
    CPoint m_lastMousePoint;
    CCellID m_leftClickDownCell;
    CCellID m_selectionStartCell;
    CCellID m_focusCell;
    CCellID m_topLeftCache;
    UINT_PTR m_nTimerId;
    int m_nTimerInterval;
    int m_nResizeCaptureRange;
    BOOL m_bAllowRowResize;
    BOOL m_bAllowColumnResize;
    int m_nRowsPerWheelNotch;
    CellMap m_selectedCells;
    CellMap m_prevSelectedCells;
    CTitleTip m_titleTip;

    // Timer id of the auto-scroll.
    static constexpr UINT_PTR AutoScrollTimer = 513;

    // Sorting
    BOOL m_bAscending;
    int m_nSortColumn;
    SortCompareFunc m_pfnCompare;

    // Clipboard, drag and drop, printing
    BOOL m_bPasteTabsOnly;
    CCellID m_dropTargetCell;
    CGridDropTarget m_dropTarget;
    CFont m_PrinterFont;
    GridPrintState m_print;

private:
    // Virtual mode: the cell GetCell hands out, filled anew by every request.
    mutable CGridCell* m_pVirtualCell;
    mutable GridDispInfo m_virtualInfo;
    CFont m_scratchFont;
    CGridTextMeasure* m_pMeasure;
    BOOL m_bInFinishEdit;
    BOOL m_bEndedUntyped;
    // FALSE once the grid is destroyed: handlers that notify the owner look at it afterwards,
    // since the owner may delete the grid meanwhile.
    std::shared_ptr<bool> m_pAlive;
    static BOOL s_bInOnSize;
    CellMap m_pastedCells;   // the cells the last paste reached

    // Quicksort of the rows nLow..nHigh by one column.
    void SortRows(SortCompareFunc pfnCompare, int nCol, BOOL bAscending, LPARAM data, int nLow, int nHigh);
    // Exchanges two rows: their cells (told their new addresses) and heights.
    void SwapRows(int nRow1, int nRow2);
    // Sets or clears the drop mark of the drop cell and redraws it.
    void MarkDropTarget(BOOL bMark);

    // Makes a measurer the grid's own for the time of one sizing.
    class MeasureScope
    {
    public:
        MeasureScope(CGridCtrl& grid, HDC hDC) : m_grid(grid), m_measure(hDC) { m_grid.m_pMeasure = &m_measure; }
        ~MeasureScope() { m_grid.m_pMeasure = NULL; }
        MeasureScope(const MeasureScope&) = delete;
        MeasureScope& operator=(const MeasureScope&) = delete;

    private:
        CGridCtrl& m_grid;
        CGridTextMeasure m_measure;
    };
};
