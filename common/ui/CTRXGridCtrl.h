#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "CDouble.h"
#include "CGridCtrl.h"

// The grid of every input page, table dialog and result list: typed cells (numbers with units,
// formulas, check boxes, combo boxes, buttons, radio and rich-text cells) with accessors that
// convert between cell texts and values, context-menu entries per cell block with the formula
// variables of a formula cell, column weights, an optional header strip of captions, linked
// grids and the colours of read-only, disabled and highlighted cells. Page grids derive from it,
// build themselves in SetupGrid and move values to and from their data object in ExchangeData.
class CGridTextMeasure;

class CTRXGridCtrl : public CGridCtrl
{
    DECLARE_DYNCREATE(CTRXGridCtrl)

public:
    // The predefined cell types.
    enum preDefCellType
    {
        CellText = 0,        // untyped
        CellInt = 1,
        CellDouble = 2,
        CellCheck = 3,
        CellCombo = 4,       // text may be typed
        CellComboList = 5,   // choose only
        CellButton = 6,
        CellFormula = 7,     // a CDouble: number or formula
        CellUnused = 8,
        CellRadio = 9,
        CellRich = 10,
    };

    // One typed cell (owned by the grid).
    struct cellInfo
    {
        int m_nRow = -1;
        int m_nCol = -1;
        preDefCellType m_nType = CellDouble;
        CString m_strScanFormat;      // how the value is read from the text
        CString m_strDisplayFormat;   // how the value is written ("%lg", "%.3lf m", ...)
        double m_dFactor = 1.0;       // double cells show value x factor
        CDouble* m_pFormula = NULL;   // owned; formula cells only
    };

    // One context-menu entry for the clicks inside its block.
    struct menuItem
    {
        CCellBlock m_block;
        CString m_strText;            // a text holding "Separator" makes a separator line
        UINT m_nID = 0;
        BOOL m_bChecked = FALSE;
    };

    // Colours of the program grid (0x00BBGGRR).
    static constexpr COLORREF ColorWhite = 0xFFFFFF;
    static constexpr COLORREF ColorReadOnly = 0xE0E0E0;
    static constexpr COLORREF ColorDisabledText = 0x808080;
    static constexpr COLORREF ColorText = 0x000000;
    static constexpr COLORREF ColorCurrentRow = 0xFFC080;
    static constexpr COLORREF ColorCurrentRowReadOnly = 0xC8A078;
    // Centred, vertically centred, single line.
    static constexpr UINT CenteredFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // Ids of the standard row menu.
    enum : UINT
    {
        MenuDeleteRow = 1,
        MenuCopyRow = 2,
        MenuInsertRow = 3,
        MenuDuplicateRow = 4,
        MenuInsertEmptyRow = 5,
    };
    // Longest text an edit may store.
    static constexpr int MaxEditLength = 1024;
    // Posted to itself after a refused edit: the editor opens again once the old one is gone.
    static constexpr UINT WM_RESUME_REFUSED_EDIT = WM_APP + 0x150;

    CTRXGridCtrl();
    virtual ~CTRXGridCtrl();

    // Set-up and layout
    void Init(int nRows, int nCols, int nFixedRows, int nFixedCols);
    // Rows that go lose their typed cells; new rows are initialised (InitRow); then the layout.
    void SetRows(int nRows);
    void AppendRow() { SetRows(m_nInitRows + 1); }
    void RemoveLastRow() { SetRows(m_nInitRows - 1); }
    void SetGridRowCount(int nRows) { SetRowCount(nRows); }
    void SetColumnWeight(int nCol, int nWeight);
    // A column of descriptions that narrows, down to its header, where the columns would not
    // fit the grid's width otherwise (its texts are cut rather than the values pushed out of
    // view).
    void SetColumnGivesWay(int nCol, BOOL bGivesWay);
    void SetColumnCaption(int nCol, LPCSTR pszCaption);
    void ShowColumn(int nCol, BOOL bShow, BOOL bRelayout = TRUE);
    void ShowRow(int nRow, BOOL bShow);
    // Column widths by weight, each column at least as wide as its header and the texts of the
    // rows in view need; then the header strip. Runs again when the grid's width changes.
    void RecalcLayout();
    void InvalidateAll(BOOL bErase = TRUE);
    // Switches the header strip on or off; takes effect in the next Init.
    void EnableHeaderStrip(BOOL bOn) { m_bHeaderStrip = bOn; }
    CGridCtrl* GetHeaderStrip() { return ::IsWindow(m_headerStrip.GetSafeHwnd()) ? &m_headerStrip : NULL; }

    // Cell types and appearance
    preDefCellType SetCellType(int nRow, int nCol, preDefCellType nType);
    void SetCellTypeAndFormat(int nRow, int nCol, preDefCellType nType, LPCSTR pszDisplayFormat);
    // An integer cell takes only formats of one "%d"/"%ld" conversion; others leave it as it was.
    void SetNumberFormat(int nRow, int nCol, LPCSTR pszScanFormat, LPCSTR pszDisplayFormat, double dFactor);
    // 0 left, 1 centred, 2 right.
    void SetCellAlignment(int nRow, int nCol, int nAlign);
    preDefCellType GetCellType(int nRow, int nCol) const;
    const cellInfo* GetCellInfo(int nRow, int nCol) const;
    void SetCellColors(int nRow, int nCol, COLORREF crText, COLORREF crBack);
    void SetCellTextColor(int nRow, int nCol, COLORREF crText);
    // A height of -1 keeps the height.
    void SetCellFont(int nRow, int nCol, LPCSTR pszFace, BOOL bItalic, BOOL bUnderline, int nHeight, int nWeight);
    void SetCellFontStyle(int nRow, int nCol, BOOL bItalic, BOOL bUnderline, BOOL bBold);
    void SetCenteredText(int nRow, int nCol, LPCSTR pszText);
    CString SetSymbolText(int nRow, int nCol, LPCSTR pszText, BOOL bSymbol);
    void SetCenteredSymbolText(int nRow, int nCol, LPCSTR pszText, BOOL bSymbol);
    // A column header in rich text (sub- and superscripts, Greek letters).
    void SetHeaderRichText(int nRow, int nCol, LPCSTR pszText);

    // Read-only, enabled, highlighted
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellReadOnly(int nRow, int nCol) const { return !IsCellEditable(nRow, nCol); }
    void SetCellReadOnly(int nRow, int nCol, BOOL bReadOnly);
    void SetColumnReadOnly(int nCol, BOOL bReadOnly);
    void EnableCell(int nRow, int nCol, BOOL bEnable);
    void EnableCellClear(int nRow, int nCol, BOOL bEnable, BOOL bClear);
    void EnableColumn(int nCol, BOOL bEnable);
    void EnableRow(int nRow, BOOL bEnable);
    void EnableGrid(BOOL bEnable);
    void EnableGridKeepColumns(int nCols, BOOL bEnable);
    // Shows the row as the current row (-1: none).
    void HighlightRow(int nRow);
    int GetCurrentRow() const { return m_nCurrentRow; }

    // Typed accessors. Getters end an open edit first. Setters answer the previous value.
    // Readers leave the variable alone when bOnlyEditable is set and the cell is not editable;
    // writers then empty a text cell's text (check, radio and combo-index writers do nothing).
    CString GetText(int nRow, int nCol);
    CString SetText(int nRow, int nCol, LPCSTR pszText);
    CString& ReadText(int nRow, int nCol, CString& strValue, BOOL bOnlyEditable = FALSE);
    CString WriteText(int nRow, int nCol, LPCSTR pszText, BOOL bOnlyEditable = FALSE);
    int GetInt(int nRow, int nCol);
    int SetInt(int nRow, int nCol, int nValue);
    int& ReadInt(int nRow, int nCol, int& nValue, BOOL bOnlyEditable = FALSE);
    int WriteInt(int nRow, int nCol, int nValue, BOOL bOnlyEditable = FALSE);
    double GetDouble(int nRow, int nCol);
    double SetDouble(int nRow, int nCol, double dValue);
    double& ReadDouble(int nRow, int nCol, double& dValue, BOOL bOnlyEditable = FALSE);
    double WriteDouble(int nRow, int nCol, double dValue, BOOL bOnlyEditable = FALSE);
    CDouble GetFormula(int nRow, int nCol);
    CDouble SetFormula(int nRow, int nCol, const CDouble& value);
    CDouble& ReadFormula(int nRow, int nCol, CDouble& value, BOOL bOnlyEditable = FALSE);
    CDouble WriteFormula(int nRow, int nCol, const CDouble& value, BOOL bOnlyEditable = FALSE);
    int GetCheck(int nRow, int nCol);
    int SetCheck(int nRow, int nCol, int nCheck);
    int& ReadCheck(int nRow, int nCol, int& nCheck, BOOL bOnlyEditable = FALSE);
    bool& ReadCheck(int nRow, int nCol, bool& bCheck, BOOL bOnlyEditable = FALSE);
    int WriteCheck(int nRow, int nCol, int nCheck, BOOL bOnlyEditable = FALSE);
    int WriteCheck(int nRow, int nCol, bool bCheck, BOOL bOnlyEditable = FALSE);
    int GetRadio(int nRow, int nCol);
    int SetRadio(int nRow, int nCol, int nCheck);
    int& ReadRadio(int nRow, int nCol, int& nCheck, BOOL bOnlyEditable = FALSE);
    bool& ReadRadio(int nRow, int nCol, bool& bCheck, BOOL bOnlyEditable = FALSE);
    int WriteRadio(int nRow, int nCol, int nCheck, BOOL bOnlyEditable = FALSE);
    int WriteRadio(int nRow, int nCol, bool bCheck, BOOL bOnlyEditable = FALSE);
    // The last item equal to the text (case-sensitive); -1 when none.
    int GetComboIndex(int nRow, int nCol);
    // -1 empties the text; an index outside the items changes nothing.
    int SetComboIndex(int nRow, int nCol, int nIndex);
    int& ReadComboIndex(int nRow, int nCol, int& nIndex, BOOL bOnlyEditable = FALSE);
    int WriteComboIndex(int nRow, int nCol, int nIndex, BOOL bOnlyEditable = FALSE);
    CString GetComboText(int nRow, int nCol);
    CString SetComboText(int nRow, int nCol, LPCSTR pszText);
    CString& ReadComboText(int nRow, int nCol, CString& strText, BOOL bOnlyEditable = FALSE);
    CString WriteComboText(int nRow, int nCol, LPCSTR pszText, BOOL bOnlyEditable = FALSE);
    void GetComboItems(int nRow, int nCol, CStringArray* pItems);
    void SetComboItems(int nRow, int nCol, const CStringArray* pItems);
    CString GetButtonText(int nRow, int nCol);
    CString SetButtonText(int nRow, int nCol, LPCSTR pszText);
    CString GetRichText(int nRow, int nCol);
    // Makes the cell a rich-text cell first.
    CString SetRichText(int nRow, int nCol, LPCSTR pszText);
    CDouble GetFormulaIfEditable(int nRow, int nCol, CDouble fallback);
    CDouble WriteFormulaIfEditable(int nRow, int nCol, const CDouble* pValue, BOOL bClear);
    BOOL HasValueChanged(int nRow, int nCol, int nValue, BOOL bOnlyEditable);
    BOOL HasTextChanged(int nRow, int nCol, const CString& strValue, BOOL bOnlyEditable);
    BOOL HasFormulaChanged(int nRow, int nCol, const CDouble& value, BOOL bOnlyEditable);
    BOOL HasFormulaChanged(int nRow, int nCol, double dValue, BOOL bOnlyEditable);
    BOOL IsCellEmpty(int nRow, int nCol) const;

    // Focus and shown parts
    using CGridCtrl::GetFocusCell;
    BOOL GetFocusCell(int* pRow, int* pCol) const;
    int GetFocusRow() const { return GetFocusCell().row; }
    int GetFocusColumn() const { return GetFocusCell().col; }
    BOOL IsRowShown(int nRow) const { return GetRowHeight(nRow) > 0; }
    BOOL IsColumnShown(int nCol) const;
    BOOL IsCellOnScreen(int nRow, int nCol) { return IsCellVisible(nRow, nCol); }
    int GetHeaderStripHeight() const;
    int GetTotalRowHeight() const { return GetTotalHeight(); }
    void SetHeaderStripText(int nCol, LPCSTR pszText);
    void EnableTabHandling(BOOL bEnable) { m_bHandleTabKey = bEnable != FALSE; }

    // Context-menu entries
    void AddMenuItem(const CCellBlock& block, LPCSTR pszText, UINT nID, BOOL bChecked = FALSE);
    void AddGridMenuItem(LPCSTR pszText, UINT nID, BOOL bChecked = FALSE);
    void RemoveAllMenuItems() { m_menuItems.RemoveAll(); }
    int GetMenuItemCount() const { return static_cast<int>(m_menuItems.GetSize()); }
    // The standard row menu ("Zeile löschen" ... "Leerzeile einfügen") over rows 1 to the last.
    void SetRowMenu() { SetRowMenuForColumns(-1); }
    // The same for the columns 0 to nLastCol (every column when nLastCol < 0).
    void SetRowMenuForColumns(int nLastCol);

    // Focus, Tab and linked grids
    // Focuses the grid on the cell: scrolled into view, the focus cell, selected and redrawn.
    void GoToCell(int nRow, int nCol);
    // The first (last) shown cell, in row order, that can be activated (bActivatable). Not
    // found: FALSE, and the first (last) shown cell (bActivatable) or row 0, column 0.
    BOOL GetFirstFocusCell(CCellID& cell, BOOL bActivatable) { return FindFocusCell(cell, bActivatable, false); }
    BOOL GetLastFocusCell(CCellID& cell, BOOL bActivatable) { return FindFocusCell(cell, bActivatable, true); }
    void SetEnteredBackwards(BOOL bBackwards) { m_bEnteredBackwards = bBackwards != FALSE; }
    BOOL IsEnteredBackwards() const { return m_bEnteredBackwards; }
    // The grids of the same page: selecting a cell here clears their current row and focus
    // cell. Not owned; they live as long as this grid (CDlgBase::LinkGrids fills it).
    CArray<CTRXGridCtrl*, CTRXGridCtrl*> m_linkedGrids;

    // Overridables of page grids
    // Builds the grid: Init, weights, captions, types, formats, menus, then RecalcLayout.
    virtual void SetupGrid();
    // Moves the values between the cells and the data object (bSave: cells to data).
    virtual void ExchangeData(BOOL bSave);
    // After an edited value was stored, or a variable was inserted from the context menu.
    virtual void OnCellChanged(int nRow, int nCol, int nCellType);
    // After the in-place editor opened: the cell is the focus cell.
    virtual void OnEditStarted(int nRow, int nCol, int nCellType);
    // The left button was released over a cell.
    virtual void OnCellClicked(int nRow, int nCol);
    // Sets types, formats, defaults and row menu of a new row.
    virtual void InitRow(int nRow);
    // One of the grid's own menu entries was chosen on the cell.
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID);

    // Hooks of the grid control
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void StartEdit(int nRow, int nCol, CPoint point, UINT nChar) override;
    virtual void FinishEdit(int nRow, int nCol, CString strText) override;
    virtual void PasteCellText(int nRow, int nCol, const CString& strText) override;
    virtual BOOL OnTabKey(int nRow, int nCol, BOOL bShift) override;
    virtual void DrawGrid(CDC* pDC) override;
    virtual void OnRButtonUp(UINT nFlags, CPoint point) override;
    virtual BOOL ContinuesEdit(int nRow, int nCol) override;

protected:
    // Enter on a cell that may be edited is the grid's (it edits the cell or goes on), not the
    // dialog's default button.
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // The first or last shown cell in row order (see GetFirstFocusCell).
    BOOL FindFocusCell(CCellID& cell, BOOL bActivatable, bool bLast);
    cellInfo* FindCellInfo(int nRow, int nCol) const;
    void DeleteCellInfo(int nRow, int nCol);
    // Removes the typed cells of the rows from nFirstRow on and of the columns from nFirstCol on
    // (INT_MAX: none of them).
    void DeleteCellInfosFrom(int nFirstRow, int nFirstCol);
    // The text of a value in the cell's display format (double cells: value x factor).
    CString FormatValue(const cellInfo& info, double dValue) const;
    // Underlines the cell's font exactly when bUnderline is set.
    void SetUnderline(int nRow, int nCol, BOOL bUnderline);
    // Clears the row highlight and the focus cell and repaints.
    void LeaveCells();
    // Pixels the column's texts need: its fixed rows and the rows in view (0: none measured);
    // in pHeaderNeed (optional) what the fixed rows alone need.
    int MeasureColumnNeed(int nCol, CGridTextMeasure& measure, int* pHeaderNeed = NULL);
    // The needs of the columns, those that give way narrowed to fit nWidth where they can.
    std::vector<int> MeasureColumnNeeds(const std::vector<int>& columns, int nWidth);
    // Whether a shown column is narrower than its texts need (texts written since the layout).
    BOOL NeedsWiderColumns();
    // Lays the columns out again when texts written since the last layout need it.
    void UpdateLayoutForTexts();
    // Makes the cell the focus cell, selected and redrawn, without scrolling.
    void MarkCell(int nRow, int nCol);
    // Header strip: made in Init, laid out in RecalcLayout.
    void CreateHeaderStrip();
    void LayoutHeaderStrip();
    // Integer and double cells, and formula cells without a value: they take numbers only.
    static bool IsNumberOnlyCell(const cellInfo& info)
    {
        return info.m_nType == CellInt || info.m_nType == CellDouble ||
               (info.m_nType == CellFormula && info.m_pFormula == NULL);
    }
    // Whether the text may be stored in the cell; otherwise the message to show. A page grid
    // refusing texts of its own asks this first.
    virtual BOOL CheckEditText(int nRow, int nCol, const CString& strText, CString& strMessage) const;
    // Ends a refused edit: the cell keeps what it showed before the edit, the message is shown,
    // and an editor's typed text comes back in the cell's editor for correction.
    void RefuseEdit(int nRow, int nCol, const CString& strMessage, const CString& strTyped);
    // Ends the edit storing nothing: the cell shows what it did before; whether it came from
    // the cell's editor.
    bool DropEdit(int nRow, int nCol);
    // Opens the editor of the refused cell again with the text typed (posted by ContinuesEdit).
    afx_msg LRESULT OnResumeRefusedEdit(WPARAM, LPARAM);
    // The context menu's variable step: the short name appended to or replacing the formula.
    void InsertVariable(int nRow, int nCol, const CString& strName);
    // The rule of the readers: the variable gets the getter's value unless only editable cells
    // are read and this one is not.
    template <class T, class G>
    T& ReadIfEditable(int nRow, int nCol, T& value, BOOL bOnlyEditable, G get)
    {
        if (!bOnlyEditable || IsCellEditable(nRow, nCol))
            value = get();
        return value;
    }
    // Runs a handler of the grid control with the mouse-action flag set (unless the grid is
    // gone afterwards).
    template <class F>
    void AsMouseAction(F handler)
    {
        std::shared_ptr<bool> alive = GetAliveFlag();
        m_bMouseAction = true;
        handler();
        if (*alive)
            m_bMouseAction = false;
    }

    CMap<int, int, cellInfo*, cellInfo*> m_cellInfos;
    CArray<menuItem, const menuItem&> m_menuItems;
    int m_nInitRows;
    int m_nInitCols;
    int m_nInitFixedRows;
    int m_nInitFixedCols;
    int m_nCurrentRow;
    CArray<int, int> m_arColWeights;
    CArray<int, int> m_arColShown;
    CArray<int, int> m_arColGivesWay;
    CArray<int, int> m_arRowHeightsKept;
    CGridCtrl m_headerStrip;
    CStringArray m_arColCaptions;
    CRect m_rectGrid;
    BOOL m_bInitialised;
    BOOL m_bHeaderStrip;
    BOOL m_bInFinishEdit;
    bool m_bHadFocus;
    bool m_bEnteredBackwards;
    bool m_bMouseAction;
    bool m_bInLayout;               // RecalcLayout runs from OnSize
    int m_nLaidOutWidth;            // client width of the last layout

    // The edit in progress: its cell and the text the cell showed before the editor opened.
    CCellID m_editCell;
    CString m_strTextBeforeEdit;
    // A typed text refused: its cell, and the text that goes back into its editor; the editor
    // opened again with it, and the text that its Escape gives (which stores nothing).
    CCellID m_refusedCell;
    CString m_strRefusedText;
    bool m_bResumingEdit;
    CCellID m_resumedCell;
    CString m_strResumeEscape;

private:
    static int CellInfoKey(int nRow, int nCol) { return (nRow << 16) | (nCol & 0xFFFF); }
};
