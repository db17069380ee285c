// CTRXGridCtrl: where the cursor goes when the grid gets the focus, Tab at the grid's edges,
// typed editing (numbers with units, formulas) with the checks of what is stored, the context
// menu with the formula variables of a formula cell, and linked grids.
#include "CTRXGridCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CMenuCreator.h"
#include "CTRXGridCellRich.h"
#include "CTRXParser.h"
#include "CInPlaceEdit.h"
#include "GridNumbers.h"

// Messages of a refused edit (section TRXGridCtrl)
namespace {

const char* const kNotAnInteger = "Hier ist nur eine ganze Zahl erlaubt: '%s'";
const char* const kBadCharacter = "Unerlaubtes Zeichen (ASCII %d)";
const char* const kTooLong = "Die Eingabe ist zu lang (höchstens %d Zeichen).";

// Menu texts: a text holding the mark is a separator; the one before the variables.
const char* const kSeparatorMark = "Separator";
const char* const kVariableSeparator = "Seperator1";

// Characters after which a chosen variable is appended to the formula instead of replacing it.
const char* const kOperatorsToAppendTo = "(*+-/";

bool HasClassName(HWND hWnd, const char* pszClass)
{
    char szClass[64] = "";
    return ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 && ::lstrcmpiA(szClass, pszClass) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Focus cells and linked grids

void CTRXGridCtrl::GoToCell(int nRow, int nCol)
{
    if (::IsWindow(m_hWnd) && ::GetFocus() != m_hWnd)
        SetFocus();
    if (nRow != -1 && nCol != -1) {
        // A page shown just now lays its columns out for their texts at its first paint: the
        // cell is brought into view of that layout, not the one before.
        UpdateLayoutForTexts();
        ScrollCellIntoView(nRow, nCol);
    }
    MarkCell(nRow, nCol);
}

void CTRXGridCtrl::MarkCell(int nRow, int nCol)
{
    SetFocusCell(nRow, nCol);
    OnSelectingCell(nRow, nCol);
    RedrawCell(nRow, nCol);
}

BOOL CTRXGridCtrl::FindFocusCell(CCellID& cell, BOOL bActivatable, bool bLast)
{
    const int nRows = GetRowCount() - GetFixedRowCount();
    const int nCols = GetColumnCount() - GetFixedColumnCount();
    for (int i = 0; i < nRows; ++i) {
        const int r = bLast ? GetRowCount() - 1 - i : GetFixedRowCount() + i;
        if (GetRowHeight(r) <= 0)
            continue;
        for (int j = 0; j < nCols; ++j) {
            const int c = bLast ? GetColumnCount() - 1 - j : GetFixedColumnCount() + j;
            if (GetColumnWidth(c) <= 0)
                continue;
            CGridCellBase* pCell = GetCell(r, c);
            if (!bActivatable || (pCell != NULL && pCell->CanActivate())) {
                cell = CCellID(r, c);
                return TRUE;
            }
        }
    }
    if (!bActivatable || !FindFocusCell(cell, FALSE, bLast))
        cell = CCellID(0, 0);
    return FALSE;
}

void CTRXGridCtrl::OnSelectingCell(int, int)
{
    for (INT_PTR i = 0; i < m_linkedGrids.GetSize(); ++i) {
        CTRXGridCtrl* pGrid = m_linkedGrids[i];
        if (pGrid == NULL || pGrid == this)
            continue;
        pGrid->HighlightRow(-1);
        pGrid->SetFocusCell(-1, -1);
    }
}

void CTRXGridCtrl::OnEditStarted(int nRow, int nCol, int)
{
    SetFocusCell(nRow, nCol);
    m_bHadFocus = true;
}

void CTRXGridCtrl::LeaveCells()
{
    HighlightRow(-1);
    SetFocusCell(-1, -1);
    InvalidateAll();
}

// ---------------------------------------------------------------------------------------
// Focus entry and loss, Tab at the edges

void CTRXGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    DefWindowProc(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOldWnd->GetSafeHwnd()), 0);
    if (!m_bHandleTabKey)
        return;
    if (m_bMouseAction) {
        // A click: the grid control puts the focus on the clicked cell itself. The view stays
        // as it is, or the click would land on whatever scrolled under the pointer.
        MarkCell(GetFocusCell().row, GetFocusCell().col);
        return;
    }
    if (m_bHadFocus && IsValidCell(GetFocusCell()))
        return;
    CWnd* pParent = GetParent();
    if (pParent != NULL) {
        HWND hNext = ::GetNextDlgTabItem(pParent->m_hWnd, m_hWnd, FALSE);
        const bool bBackwards = (hNext != NULL && hNext == pOldWnd->GetSafeHwnd() &&
                                 !HasClassName(hNext, CGridCtrl::WindowClassName)) ||
                                m_bEnteredBackwards;
        CCellID cell;
        if (hNext != NULL && bBackwards)
            GetLastFocusCell(cell, TRUE);
        else
            GetFirstFocusCell(cell, TRUE);
        m_bEnteredBackwards = false;
        GoToCell(cell.row, cell.col);
        SetFocusCell(cell);
    }
    m_bHadFocus = true;
}

void CTRXGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd->GetSafeHwnd();
    DefWindowProc(WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNew), 0);
    CWnd* pParent = GetParent();
    // The grid's own editors and lists do not take the grid away; nor does an edit box or a
    // window outside the dialog.
    if (hNew == NULL || pParent == NULL || !::IsChild(pParent->m_hWnd, hNew) || ::IsChild(m_hWnd, hNew) ||
        HasClassName(hNew, "Edit") || !m_bHadFocus)
        return;
    m_bHadFocus = false;
    LeaveCells();
}

BOOL CTRXGridCtrl::OnTabKey(int nRow, int nCol, BOOL bShift)
{
    if (!m_bHandleTabKey)
        return FALSE;
    CCellID first, last;
    const BOOL bAny = GetFirstFocusCell(first, TRUE);
    GetLastFocusCell(last, TRUE);
    const CCellID edge = bShift ? first : last;
    if (bAny && !(edge.row == nRow && edge.col == nCol))
        return FALSE;

    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return FALSE;
    // The next control in the tab order that has a text: placeholders and the header strip
    // have none.
    HWND hTarget = NULL;
    HWND hWalk = m_hWnd;
    for (int nStep = 0; nStep < 1000 && hTarget == NULL; ++nStep) {
        hWalk = ::GetNextDlgTabItem(pParent->m_hWnd, hWalk, bShift);
        if (hWalk == NULL || hWalk == m_hWnd)
            return FALSE;
        if (::GetWindowTextLengthA(hWalk) > 0)
            hTarget = hWalk;
    }
    if (hTarget == NULL)
        return FALSE;
    LeaveCells();
    if (CTRXGridCtrl* pGrid = dynamic_cast<CTRXGridCtrl*>(CWnd::FromHandlePermanent(hTarget)))
        pGrid->SetEnteredBackwards(bShift);
    ::SetFocus(hTarget);
    return TRUE;
}

UINT CTRXGridCtrl::OnGetDlgCode()
{
    UINT nCode = CGridCtrl::OnGetDlgCode();
    const MSG* pMsg = reinterpret_cast<const MSG*>(GetCurrentMessage()->lParam);
    const CCellID cell = GetFocusCell();
    if (pMsg != NULL && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR) && pMsg->wParam == VK_RETURN &&
        IsValidCell(cell) && IsCellEditable(cell.row, cell.col))
        nCode |= DLGC_WANTMESSAGE;
    return nCode;
}

// ---------------------------------------------------------------------------------------
// Mouse

void CTRXGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    AsMouseAction([&] { CGridCtrl::OnLButtonDown(nFlags, point); });
}

void CTRXGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    std::shared_ptr<bool> alive = GetAliveFlag();
    AsMouseAction([&] { CGridCtrl::OnLButtonUp(nFlags, point); });
    if (!*alive || !::IsWindow(m_hWnd))
        return;
    const CCellID cell = CellFromPoint(point);
    if (IsValidCell(cell))
        OnCellClicked(cell.row, cell.col);
}

void CTRXGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    AsMouseAction([&] { CGridCtrl::OnRButtonDown(nFlags, point); });
}

// ---------------------------------------------------------------------------------------
// Typed editing

void CTRXGridCtrl::StartEdit(int nRow, int nCol, CPoint point, UINT nChar)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || pCell->IsEditing()) {
        // An open editor gets the key.
        CGridCtrl::StartEdit(nRow, nCol, point, nChar);
        return;
    }
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    const int nType = pInfo != NULL ? pInfo->m_nType : CellText;
    const bool bList = nType == CellCombo || nType == CellComboList;
    if (nChar == VK_TAB && (bList || nType == CellRich))
        return;
    if (nChar == VK_RETURN && bList) {
        // The list's choice stands: Enter goes on as it does from an editor.
        MoveOnAfterEdit(VK_RETURN);
        return;
    }

    // The editor shows the bare value, exactly (a unit or rounding of the display goes), or the
    // formula text; a cell that shows nothing (a new row's) opens empty.
    const CString strBefore = pCell->GetText();
    CString strEdit = strBefore;
    CString strShown = strBefore;
    strShown.Trim();
    if (strShown.IsEmpty()) {
        strEdit.Empty();
    } else if (CGridCtrl::IsCellEditable(nRow, nCol)) {
        double dValue = 0.0;
        if (nType == CellFormula && pInfo->m_pFormula != NULL) {
            const CDouble& formula = *pInfo->m_pFormula;
            strEdit = formula.m_bIsNumber ? GridRoundTripText(formula.m_dValue) : formula.m_strText;
        } else if ((nType == CellDouble || nType == CellFormula) && GridReadNumber(strBefore, dValue)) {
            strEdit = GridRoundTripText(dValue);
        }
    }
    // A refused text comes back as typed; Escape then gives what the editor would have shown.
    const CString strEscape = strEdit;
    if (m_bResumingEdit)
        strEdit = m_strRefusedText;
    if (strEdit != strBefore)
        pCell->SetText(strEdit);
    m_editCell = CCellID(nRow, nCol);
    m_strTextBeforeEdit = strBefore;

    std::shared_ptr<bool> alive = GetAliveFlag();
    CGridCtrl::StartEdit(nRow, nCol, point, nChar);
    if (!*alive)
        return;
    CGridCellBase* pAfter = GetCell(nRow, nCol);
    if (pAfter != NULL && pAfter->IsEditing()) {
        if (m_bResumingEdit) {
            if (CInPlaceEdit* pEditor = dynamic_cast<CInPlaceEdit*>(pAfter->GetEditWnd()))
                pEditor->SetEscapeText(strEscape);
            m_resumedCell = CCellID(nRow, nCol);
            m_strResumeEscape = strEscape;
        }
        OnEditStarted(nRow, nCol, nType);
        return;
    }
    // No editor opened (refused by the owner, or the cell not shown): the cell shows what it did.
    if (pAfter != NULL && strEdit != strBefore && strEdit == pAfter->GetText())
        pAfter->SetText(strBefore);
    m_editCell = CCellID(-1, -1);
}

BOOL CTRXGridCtrl::CheckEditText(int nRow, int nCol, const CString& strText, CString& strMessage) const
{
    if (strText.GetLength() > MaxEditLength) {
        strMessage.Format(kTooLong, MaxEditLength);
        return FALSE;
    }
    for (int i = 0; i < strText.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        if (c < 32) {
            strMessage.Format(kBadCharacter, static_cast<int>(c));
            return FALSE;
        }
    }
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || strText.IsEmpty() || !IsNumberOnlyCell(*pInfo))
        return TRUE;
    // Number cells take a number as a whole, no formulas; an integer cell a whole one.
    double dValue = 0.0;
    if (!ReadTypedNumber(strText, dValue)) {
        strMessage = GridNumberMessage(strText);
        return FALSE;
    }
    if (pInfo->m_nType != CellInt)
        return TRUE;
    if (dValue < -2147483648.0 || dValue > 2147483647.0) {
        strMessage = GridNumberMessage(strText);
        return FALSE;
    }
    if (dValue != std::floor(dValue)) {
        strMessage.Format(kNotAnInteger, static_cast<LPCSTR>(strText));
        return FALSE;
    }
    return TRUE;
}

bool CTRXGridCtrl::DropEdit(int nRow, int nCol)
{
    const bool bFromEditor = m_editCell == CCellID(nRow, nCol);
    const CString strShown = bFromEditor ? m_strTextBeforeEdit : GetItemText(nRow, nCol);
    if (CGridCellBase* pCell = GetCell(nRow, nCol))
        pCell->SetText(strShown);
    std::shared_ptr<bool> alive = GetAliveFlag();
    // Ends the edit; the text is the cell's own, so nothing is stored.
    CGridCtrl::FinishEdit(nRow, nCol, strShown);
    if (!*alive)
        return bFromEditor;
    m_editCell = CCellID(-1, -1);
    RedrawCell(nRow, nCol);
    return bFromEditor;
}

void CTRXGridCtrl::RefuseEdit(int nRow, int nCol, const CString& strMessage, const CString& strTyped)
{
    std::shared_ptr<bool> alive = GetAliveFlag();
    const bool bFromEditor = DropEdit(nRow, nCol);
    if (!*alive)
        return;
    // What was typed is corrected where it was typed, as in a spreadsheet.
    m_refusedCell = bFromEditor ? CCellID(nRow, nCol) : CCellID(-1, -1);
    m_strRefusedText = strTyped;
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CTRXGridCtrl::ContinuesEdit(int nRow, int nCol)
{
    if (m_refusedCell != CCellID(nRow, nCol))
        return FALSE;
    // The editor that ended is closed only after this returns: the new one opens after it.
    PostMessage(WM_RESUME_REFUSED_EDIT, 0, 0);
    return TRUE;
}

LRESULT CTRXGridCtrl::OnResumeRefusedEdit(WPARAM, LPARAM)
{
    const CCellID cell = m_refusedCell;
    m_refusedCell = CCellID(-1, -1);
    // Not on a page that was left or closed meanwhile.
    if (!IsValidCell(cell.row, cell.col) || !IsWindowVisible() || !IsWindowEnabled() || !IsCellEditable(cell.row, cell.col))
        return 0;
    std::shared_ptr<bool> alive = GetAliveFlag();
    SetFocus();
    if (!*alive)
        return 0;
    SetFocusCell(cell.row, cell.col);
    m_bResumingEdit = true;
    StartEdit(cell.row, cell.col, CPoint(-1, -1), VK_LBUTTON);
    if (*alive)
        m_bResumingEdit = false;
    return 0;
}

// Pasted values are checked, converted and handed to the data like typed ones; cells that may
// not be edited keep their text.
void CTRXGridCtrl::PasteCellText(int nRow, int nCol, const CString& strText)
{
    if (IsCellEditable(nRow, nCol))
        FinishEdit(nRow, nCol, strText);
}

void CTRXGridCtrl::FinishEdit(int nRow, int nCol, CString strText)
{
    if (m_bInFinishEdit)
        return;
    // Escape in the editor opened again after a refusal: the edit is given up.
    const bool bResumed = m_resumedCell == CCellID(nRow, nCol);
    m_resumedCell = CCellID(-1, -1);
    if (bResumed && strText == m_strResumeEscape) {
        DropEdit(nRow, nCol);
        return;
    }
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    const int nType = pInfo != NULL ? pInfo->m_nType : CellText;
    std::shared_ptr<bool> alive = GetAliveFlag();
    m_bInFinishEdit = TRUE;

    // A value copied from a cell comes back with the cell's unit ("0.900 m"); blanks around a
    // number are no part of it.
    const CString strTyped = strText;
    const bool bNumberCell = pInfo != NULL && (IsNumberOnlyCell(*pInfo) || nType == CellFormula);
    if (bNumberCell)
        strText = GridTextWithoutUnit(strText, pInfo->m_strDisplayFormat);
    // A refusal names the cell's unit when another one was typed behind the number.
    const auto refuse = [&](CString strWhy) {
        const CString strHint = bNumberCell ? GridUnitHint(strTyped, pInfo->m_strDisplayFormat) : CString();
        if (!strHint.IsEmpty())
            strWhy += "\n" + strHint;
        RefuseEdit(nRow, nCol, strWhy, strTyped);
    };
    CString strMessage;
    if (!CheckEditText(nRow, nCol, strText, strMessage)) {
        refuse(strMessage);
        if (*alive)
            m_bInFinishEdit = FALSE;
        return;
    }

    CDouble formulaBefore;
    bool bFormulaSet = false;
    double dValue = 0.0;
    if (nType == CellInt && !strText.IsEmpty()) {
        ReadTypedNumber(strText, dValue);
        strText = FormatValue(*pInfo, dValue);
    } else if (nType == CellDouble) {
        if (ReadTypedNumber(strText, dValue))
            strText.Format(pInfo->m_strDisplayFormat, dValue);
    } else if (nType == CellFormula && pInfo->m_pFormula == NULL) {
        if (!strText.IsEmpty()) {
            ReadTypedNumber(strText, dValue);
            strText = FormatValue(*pInfo, dValue);
        }
    } else if (nType == CellFormula) {
        CDouble candidate = *pInfo->m_pFormula;
        if (strText.IsEmpty()) {
            candidate = 0.0;
        } else {
            if (!GridReadTypedValue(strText, candidate, strMessage)) {
                refuse(strMessage);
                if (*alive)
                    m_bInFinishEdit = FALSE;
                return;
            }
            strText = FormatValue(*pInfo, candidate.GetValue());
        }
        formulaBefore = *pInfo->m_pFormula;
        *pInfo->m_pFormula = candidate;
        bFormulaSet = true;
        SetUnderline(nRow, nCol, !candidate.m_bIsNumber);
    }

    CGridCtrl::FinishEdit(nRow, nCol, strText);
    if (!*alive)
        return;
    m_bInFinishEdit = FALSE;
    m_editCell = CCellID(-1, -1);
    const bool bStored = GetCell(nRow, nCol) != NULL && GetItemText(nRow, nCol) == strText;
    if (!bStored) {
        // Taken back by the owner: the value goes back with the text.
        cellInfo* pAfter = FindCellInfo(nRow, nCol);
        if (bFormulaSet && pAfter != NULL && pAfter->m_pFormula != NULL) {
            *pAfter->m_pFormula = formulaBefore;
            SetUnderline(nRow, nCol, !formulaBefore.m_bIsNumber);
        }
        return;
    }
    OnCellChanged(nRow, nCol, nType);
}

// ---------------------------------------------------------------------------------------
// Drawing

void CTRXGridCtrl::DrawGrid(CDC* pDC)
{
    // A page filled from its data since the last layout may hold texts its columns cut.
    if (!m_bInLayout && NeedsWiderColumns()) {
        m_bInLayout = true;
        RecalcLayout();
        m_bInLayout = false;
    }
    // Rich-text cells scrolled out of view lose their windows, headers of columns scrolled
    // aside too; shown ones keep theirs, since destroying a shown window repaints the grid and
    // so would paint again without end.
    POSITION pos = m_cellInfos.GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        cellInfo* pInfo = NULL;
        m_cellInfos.GetNextAssoc(pos, nKey, pInfo);
        const int nRow = pInfo->m_nRow;
        const int nCol = pInfo->m_nCol;
        if (pInfo->m_nType != CellRich || (nRow < GetFixedRowCount() && nCol < GetFixedColumnCount()))
            continue;
        if (IsCellVisible(nRow, nCol) && GetRowHeight(nRow) > 0 && GetColumnWidth(nCol) > 0)
            continue;
        if (CTRXGridCellRich* pRich = dynamic_cast<CTRXGridCellRich*>(GetCell(nRow, nCol)))
            pRich->DestroyRichWindow();
    }
    CGridCtrl::DrawGrid(pDC);
}

// ---------------------------------------------------------------------------------------
// Context menu

void CTRXGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    const CCellID cell = CellFromPoint(point, TRUE);
    if (!IsValidCell(cell)) {
        m_bRMouseButtonDown = FALSE;
        return;
    }
    CMenuCreator menu;
    UINT nMaxID = 0;
    for (INT_PTR i = 0; i < m_menuItems.GetSize(); ++i) {
        const menuItem& item = m_menuItems[i];
        if (cell.row < item.m_block.minRow || cell.row > item.m_block.maxRow || cell.col < item.m_block.minCol ||
            cell.col > item.m_block.maxCol)
            continue;
        // The variables are numbered behind the largest command id: a separator's id counts
        // for nothing (a separator of id (UINT)-1 would make them wrap to 0, 1, ...).
        const BOOL bSeparator = item.m_strText.Find(kSeparatorMark) >= 0;
        menu.AddItem(item.m_strText, bSeparator ? 0 : item.m_nID, bSeparator, item.m_bChecked);
        if (!bSeparator)
            nMaxID = std::max(nMaxID, item.m_nID);
    }
    CStringArray names;
    const cellInfo* pInfo = FindCellInfo(cell.row, cell.col);
    if (pInfo != NULL && pInfo->m_nType == CellFormula && pInfo->m_pFormula != NULL &&
        pInfo->m_pFormula->m_pParser != NULL) {
        CStringArray texts;
        pInfo->m_pFormula->m_pParser->GetVariableMenu(texts, names);
        if (texts.GetSize() > 0 && menu.GetEntries().GetSize() > 0)
            menu.AddItem(kVariableSeparator, 0, TRUE, FALSE);
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            menu.AddItem(texts[i], nMaxID + 1 + static_cast<UINT>(i), FALSE, FALSE);
    }
    if (menu.GetEntries().GetSize() == 0) {
        m_bRMouseButtonDown = FALSE;
        return;
    }

    std::shared_ptr<bool> alive = GetAliveFlag();
    HighlightRow(cell.row);
    UpdateWindow();
    CPoint screen = point;
    ClientToScreen(&screen);
    const UINT nID = menu.TrackMenu(screen.x, screen.y, m_hWnd);
    if (!*alive || !::IsWindow(m_hWnd))
        return;
    if (nID == 0) {
        m_bRMouseButtonDown = FALSE;
        return;
    }
    if (nID > nMaxID && nID <= nMaxID + static_cast<UINT>(names.GetSize())) {
        m_bRMouseButtonDown = FALSE;
        InsertVariable(cell.row, cell.col, names[nID - nMaxID - 1]);
        return;
    }
    AsMouseAction([&] { CGridCtrl::OnRButtonUp(nFlags, point); });
    if (*alive && ::IsWindow(m_hWnd))
        OnMenuCommand(cell.row, cell.col, nID);
}

void CTRXGridCtrl::InsertVariable(int nRow, int nCol, const CString& strName)
{
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pInfo == NULL || pInfo->m_pFormula == NULL || pCell == NULL)
        return;
    // While the cell is edited, what the editor holds is the formula so far ("2*"): the editor
    // closes without storing it, since the variable completes it.
    CString strFormula;
    if (pCell->IsEditing()) {
        if (CWnd* pEditor = pCell->GetEditWnd())
            pEditor->GetWindowText(strFormula);
        DiscardEditor(pCell);
        m_editCell = CCellID(-1, -1);
    } else {
        strFormula = GetFormula(nRow, nCol).GetText();
    }
    const char cLast = strFormula.IsEmpty() ? '\0' : strFormula[strFormula.GetLength() - 1];
    if (cLast != '\0' && std::strchr(kOperatorsToAppendTo, cLast) != NULL)
        strFormula += strName;
    else
        strFormula = strName;

    CDouble value = *pInfo->m_pFormula;
    GridTakeTypedText(value, strFormula);
    SetFormula(nRow, nCol, value);
    RedrawCell(nRow, nCol);
    std::shared_ptr<bool> alive = GetAliveFlag();
    OnCellChanged(nRow, nCol, CellFormula);
    if (!*alive || !::IsWindow(m_hWnd))
        return;
    // The user goes on typing the formula.
    CGridCellBase* pAfter = GetCell(nRow, nCol);
    if (pAfter != NULL && !pAfter->IsEditing())
        StartEdit(nRow, nCol, CPoint(-1, -1), VK_LBUTTON);
}
