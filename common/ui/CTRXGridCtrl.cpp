// CTRXGridCtrl: construction, set-up, column layout by weight, the header strip, read-only and
// enabled cells, the current row and the context-menu entries.
#include "CTRXGridCtrl.h"

#include <afxwin.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "CGridCellButton.h"
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridTextMeasure.h"
#include "CTRXGridCellRadio.h"
#include "CTRXGridCellRich.h"
#include "GridLayout.h"

// Texts of the standard row menu (section TRXGridCtrl; not translated by the grid).
namespace {

// SetRowMenuForColumns adds these texts in this order as five entries sharing one cell block.
const char* const kMenuDeleteRow = "Zeile löschen";
const char* const kMenuCopyRow = "Zeile kopieren";
const char* const kMenuInsertRow = "Zeile einfügen";
const char* const kMenuDuplicateRow = "Zeile duplizieren";
const char* const kMenuInsertEmptyRow = "Leerzeile einfügen";

// The block of an entry made for the whole grid.
const int kWholeGrid = 0x40000000;

// Pixels a column has beyond its text and the cell's margins, so that no text touches a line.
const int kTextSlack = 4;
// No column claims more of the grid's width for its texts.
const double kMaxColumnShare = 0.4;

// The text of a rich cell without its control words and groups' braces.
CString StripControlWords(const CString& strText)
{
    // Each brace is dropped and each control word is skipped: "coh\\sub k" gives "cohk", and
    // "\\fs20 x" gives "x". Any other character is copied.
    CString strPlain;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char c = strText[i];
        if (c == '{' || c == '}')
            continue;
        if (c != '\\') {
            strPlain += c;
            continue;
        }
        int j = i + 1;
        while (j < strText.GetLength() && std::isalpha(static_cast<unsigned char>(strText[j])))
            ++j;
        // Digits and minus signs are taken in any order after the letters, so "\\fs20" and "\\f-2"
        // are both consumed whole.
        while (j < strText.GetLength() && (std::isdigit(static_cast<unsigned char>(strText[j])) || strText[j] == '-'))
            ++j;
        // Only one blank after a control word belongs to it. A second blank stays in the text.
        if (j < strText.GetLength() && strText[j] == ' ')
            ++j;
        // The loop's own increment then moves i to the first character after the control word.
        i = j - 1;
    }
    return strPlain;
}

}  // namespace

IMPLEMENT_DYNCREATE(CTRXGridCtrl, CGridCtrl)

BEGIN_MESSAGE_MAP(CTRXGridCtrl, CGridCtrl)
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_MESSAGE(CTRXGridCtrl::WM_RESUME_REFUSED_EDIT, OnResumeRefusedEdit)
END_MESSAGE_MAP()

CTRXGridCtrl::CTRXGridCtrl()
    : m_nInitRows(-1),
      m_nInitCols(-1),
      m_nInitFixedRows(-1),
      m_nInitFixedCols(-1),
      m_nCurrentRow(-1),
      m_rectGrid(0, 0, 0, 0),
      m_bInitialised(FALSE),
      m_bHeaderStrip(FALSE),
      m_bInFinishEdit(FALSE),
      m_bHadFocus(false),
      m_bEnteredBackwards(false),
      m_bMouseAction(false),
      m_bInLayout(false),
      m_nLaidOutWidth(-1),
      m_refusedCell(-1, -1),
      m_bResumingEdit(false),
      m_resumedCell(-1, -1)
{
    // The map of typed-cell records is sized before anything is added, as CMap needs for
    // InitHashTable.
    m_cellInfos.InitHashTable(1023);
    m_bHandleTabKey = true;
    m_bEditOnSingleClick = TRUE;
    // A decimal comma in pasted text stays in its value.
    m_bPasteTabsOnly = TRUE;
}

CTRXGridCtrl::~CTRXGridCtrl()
{
    // With both limits at zero, every record at a non-negative row matches. So every record and
    // its formula are freed.
    DeleteCellInfosFrom(0, 0);
}

// ---------------------------------------------------------------------------------------
// Typed-cell records

CTRXGridCtrl::cellInfo* CTRXGridCtrl::FindCellInfo(int nRow, int nCol) const
{
    // Coordinates outside 0 to 0xFFFF give NULL, so CellInfoKey is only built from rows and
    // columns in that range.
    if (nRow < 0 || nCol < 0 || nRow > 0xFFFF || nCol > 0xFFFF)
        return NULL;
    cellInfo* pInfo = NULL;
    return m_cellInfos.Lookup(CellInfoKey(nRow, nCol), pInfo) ? pInfo : NULL;
}

const CTRXGridCtrl::cellInfo* CTRXGridCtrl::GetCellInfo(int nRow, int nCol) const
{
    return FindCellInfo(nRow, nCol);
}

// Nothing happens for a cell without a record.
void CTRXGridCtrl::DeleteCellInfo(int nRow, int nCol)
{
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL)
        return;
    // The key is removed before the record is deleted, so the map never holds a freed pointer.
    m_cellInfos.RemoveKey(CellInfoKey(nRow, nCol));
    delete pInfo->m_pFormula;
    delete pInfo;
}

// A record goes when its row or its column is at or beyond the limit. Init(5, 3) drops the records
// of rows 5 and up and of columns 3 and up. SetRows passes INT_MAX for the column so that only
// rows count.
void CTRXGridCtrl::DeleteCellInfosFrom(int nFirstRow, int nFirstCol)
{
    // The keys are gathered first and removed afterwards, so the GetNextAssoc walk never runs over
    // a map that is changing under it.
    CArray<int, int> keys;
    POSITION pos = m_cellInfos.GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        cellInfo* pInfo = NULL;
        m_cellInfos.GetNextAssoc(pos, nKey, pInfo);
        if (pInfo->m_nRow >= nFirstRow || pInfo->m_nCol >= nFirstCol)
            keys.Add(nKey);
    }
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
        cellInfo* pInfo = NULL;
        m_cellInfos.Lookup(keys[i], pInfo);
        m_cellInfos.RemoveKey(keys[i]);
        delete pInfo->m_pFormula;
        delete pInfo;
    }
}

// ---------------------------------------------------------------------------------------
// Set-up

void CTRXGridCtrl::Init(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    // A negative count leaves the grid, its arrays and its records as they were.
    if (nRows < 0 || nCols < 0 || nFixedRows < 0 || nFixedCols < 0)
        return;
    // The grid takes its parent's font and loses its border and client edge. This is done only
    // once the window exists.
    if (::IsWindow(m_hWnd)) {
        CWnd* pParent = GetParent();
        if (pParent != NULL)
            SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
        ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    }
    GetDefaultCell(FALSE, FALSE)->SetBackColor(ColorWhite);
    m_nInitRows = nRows;
    m_nInitCols = nCols;
    m_nInitFixedRows = nFixedRows;
    m_nInitFixedCols = nFixedCols;
    // Every per-column and per-row array is cut back and regrown to the new size, so values from
    // an earlier Init never reach the new columns. Every column starts out shown.
    m_arColWeights.RemoveAll();
    m_arColWeights.SetSize(nCols);
    m_arColShown.RemoveAll();
    m_arColShown.SetSize(nCols);
    for (int c = 0; c < nCols; ++c)
        m_arColShown[c] = 1;
    m_arColGivesWay.RemoveAll();
    m_arColGivesWay.SetSize(nCols);
    m_arRowHeightsKept.RemoveAll();
    m_arRowHeightsKept.SetSize(nRows);

    // Typed cells outside the new size go with their cells.
    DeleteCellInfosFrom(nRows, nCols);
    m_nCurrentRow = -1;
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);

    // Enter moves on the way Tab does. Selection and resizing of rows and columns are turned off.
    SetEnterKeyAs(VK_TAB);
    SetTrackFocusCell(FALSE);
    ResetSelectedRange();
    EnableSelection(FALSE);
    ResetSelectedRange();
    EnableRowResize(FALSE);
    EnableColumnResize(FALSE);

    // The default heights are kept so that ShowRow can give a hidden row its height back.
    for (int r = 0; r < nRows; ++r)
        m_arRowHeightsKept[r] = GetRowHeight(r);
    // InitRow runs once for each non-fixed row, after the counts are set.
    for (int r = nFixedRows; r < nRows; ++r)
        InitRow(r);
    m_arColCaptions.RemoveAll();
    m_arColCaptions.SetSize(nCols);
    // The strip is made only if m_bHeaderStrip was set before Init. CreateHeaderStrip itself does
    // nothing when a strip already exists.
    if (m_bHeaderStrip)
        CreateHeaderStrip();
    // RecalcLayout, NeedsWiderColumns and OnSize do nothing until this flag is set.
    m_bInitialised = TRUE;
}

// Shrinking drops the records of the removed rows in every column and clears a current row that
// goes with them. Growing from 10 to 12 keeps the heights of rows 10 and 11 and calls InitRow for
// each of them that is not fixed.
void CTRXGridCtrl::SetRows(int nRows)
{
    const int nOld = GetRowCount();
    if (nRows < 0 || nRows == nOld)
        return;
    m_nInitRows = nRows;
    if (nRows < nOld) {
        DeleteCellInfosFrom(nRows, INT_MAX);
        if (m_nCurrentRow >= nRows)
            m_nCurrentRow = -1;
    }
    if (!SetRowCount(nRows))
        return;
    m_arRowHeightsKept.SetSize(nRows);
    for (int r = nOld; r < nRows; ++r) {
        m_arRowHeightsKept[r] = GetRowHeight(r);
        if (r >= GetFixedRowCount())
            InitRow(r);
    }
    RecalcLayout();
}

// Out-of-range columns are ignored. The weight is read only by the next RecalcLayout.
void CTRXGridCtrl::SetColumnWeight(int nCol, int nWeight)
{
    if (nCol >= 0 && nCol < m_arColWeights.GetSize())
        m_arColWeights[nCol] = nWeight;
}

// The flag goes to GridGiveWayToWidth through MeasureColumnNeeds. It changes nothing until the
// next layout.
void CTRXGridCtrl::SetColumnGivesWay(int nCol, BOOL bGivesWay)
{
    if (nCol >= 0 && nCol < m_arColGivesWay.GetSize())
        m_arColGivesWay[nCol] = bGivesWay ? 1 : 0;
}

// A NULL caption is stored as empty, which makes the column join the header group before it.
void CTRXGridCtrl::SetColumnCaption(int nCol, LPCSTR pszCaption)
{
    if (nCol >= 0 && nCol < m_arColCaptions.GetSize())
        m_arColCaptions[nCol] = pszCaption != NULL ? pszCaption : "";
}

// Asking for the state a column already has does nothing. Passing FALSE for bRelayout lets a
// caller change several columns and lay out once.
void CTRXGridCtrl::ShowColumn(int nCol, BOOL bShow, BOOL bRelayout)
{
    if (nCol < 0 || nCol >= m_arColShown.GetSize())
        return;
    const int nShown = bShow ? 1 : 0;
    if (m_arColShown[nCol] == nShown)
        return;
    m_arColShown[nCol] = nShown;
    if (bRelayout)
        RecalcLayout();
}

BOOL CTRXGridCtrl::IsColumnShown(int nCol) const
{
    return nCol >= 0 && nCol < m_arColShown.GetSize() && m_arColShown[nCol] != 0;
}

// A row counts as shown while its height is above zero. Hiding sets it to 0, and showing restores
// the height kept at Init or SetRows.
void CTRXGridCtrl::ShowRow(int nRow, BOOL bShow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    if ((GetRowHeight(nRow) > 0) == (bShow != FALSE))
        return;
    const int nKept = nRow < m_arRowHeightsKept.GetSize() ? m_arRowHeightsKept[nRow] : 0;
    SetRowHeight(nRow, bShow ? nKept : 0);
    ResetScrollBars();
    InvalidateAll();
}

// The header strip and the grid are invalidated together, so the strip never lags behind the grid.
void CTRXGridCtrl::InvalidateAll(BOOL bErase)
{
    if (::IsWindow(m_headerStrip.GetSafeHwnd()))
        m_headerStrip.Invalidate(bErase);
    if (::IsWindow(m_hWnd))
        Invalidate(bErase);
}

// ---------------------------------------------------------------------------------------
// Column layout and header strip

void CTRXGridCtrl::RecalcLayout()
{
    // Nothing is laid out before Init, with no rows, or without a window.
    if (!m_bInitialised || GetRowCount() <= 0 || !::IsWindow(m_hWnd))
        return;
    // The view stays where the user scrolled it, as far as the new widths allow: the columns
    // pass through zero width on the way.
    const int nHPos = GetScrollPosition(SB_HORZ);
    const int nVPos = GetScrollPosition(SB_VERT);
    // The client width is what is left beside a vertical scroll bar the rows need.
    ResetScrollBars();
    const int nCols = GetColumnCount();
    // The weights of the shown columns are summed, and the last shown column is remembered. That
    // column later takes the rest of the width.
    double dSum = 0.0;
    int nLast = -1;
    for (int c = 0; c < nCols; ++c) {
        if (!IsColumnShown(c))
            continue;
        dSum += c < m_arColWeights.GetSize() ? m_arColWeights[c] : 0;
        nLast = c;
    }
    CRect client;
    GetClientRect(client);
    // The width laid out is stored so that OnSize can skip a size change that leaves the width as
    // it was.
    m_nLaidOutWidth = client.Width();
    // Shares by weight (without weights the same for every shown column), no column narrower
    // than its texts; the last one takes what is left.
    std::vector<double> weights;
    std::vector<int> shownColumns;
    for (int c = 0; c < nCols; ++c) {
        if (!IsColumnShown(c))
            continue;
        // When the shown weights add up to zero, every shown column passes 0. GridWeightedWidths
        // then gets no weight from any of them.
        weights.push_back(dSum > 0.0 && c < m_arColWeights.GetSize() ? m_arColWeights[c] : 0.0);
        shownColumns.push_back(c);
    }
    const std::vector<int> needs = MeasureColumnNeeds(shownColumns, client.Width());
    const std::vector<int> widths = GridWeightedWidths(weights, needs, client.Width());
    // Every column is set to zero width first, so hidden columns stay at zero and only shown
    // columns get widths back.
    for (int c = 0; c < nCols; ++c)
        SetColumnWidth(c, 0);
    for (size_t i = 0; i < shownColumns.size(); ++i) {
        const int c = shownColumns[i];
        // The last shown column gets only its need, at least 1 pixel. StretchLastColumn below
        // widens it to fill the client area.
        SetColumnWidth(c, c == nLast ? std::max(1, needs[i]) : std::max(0, widths[i]));
    }
    // The scroll bars are reset again for the new total width before the last column is stretched
    // to what is left.
    ResetScrollBars();
    StretchLastColumn();
    if (IsDrawingAllowed()) {
        // Clamped to the new range by the scroll bar.
        SetScrollPosition(SB_HORZ, nHPos);
        SetScrollPosition(SB_VERT, nVPos);
    }
    InvalidateAll();
    // The header groups are resized to follow the new column widths.
    if (m_bHeaderStrip)
        LayoutHeaderStrip();
}

// Each column's need is measured, together with a floor for its header rows and its give-way flag.
// GridGiveWayToWidth then adjusts the needs against the width. If no DC can be had, every need is
// 0.
std::vector<int> CTRXGridCtrl::MeasureColumnNeeds(const std::vector<int>& columns, int nWidth)
{
    std::vector<int> needs(columns.size(), 0);
    std::vector<int> floors(columns.size(), 0);
    std::vector<bool> gives(columns.size(), false);
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return needs;
    {
        CGridTextMeasure measure(hDC);
        for (size_t i = 0; i < columns.size(); ++i) {
            const int c = columns[i];
            needs[i] = MeasureColumnNeed(c, measure, &floors[i]);
            gives[i] = c < m_arColGivesWay.GetSize() && m_arColGivesWay[c] != 0;
        }
    }
    ::ReleaseDC(m_hWnd, hDC);
    GridGiveWayToWidth(needs, floors, gives, nWidth);
    return needs;
}

// Only the fixed rows and up to 60 rows from the top row in view are measured. Hidden rows and
// cells without a font are skipped, and rich cells are measured without their control words.
int CTRXGridCtrl::MeasureColumnNeed(int nCol, CGridTextMeasure& measure, int* pHeaderNeed)
{
    // The rows in view stand for the others: a grid of thousands of rows is not measured
    // whole on every layout.
    const int kRowsMeasured = 60;
    std::vector<int> rows;
    for (int r = 0; r < GetFixedRowCount() && r < GetRowCount(); ++r)
        rows.push_back(r);
    const int nTop = std::max(GetFixedRowCount(), GetTopLeftScrollCell(TRUE).row);
    for (int r = nTop; r < GetRowCount() && r < nTop + kRowsMeasured; ++r)
        rows.push_back(r);
    int nNeed = 0;
    int nHeaderNeed = 0;
    for (int r : rows) {
        if (GetRowHeight(r) <= 0)
            continue;
        CGridCellBase* pCell = GetCell(r, nCol);
        const LOGFONTA* pFont = pCell != NULL ? pCell->GetFont() : NULL;
        if (pFont == NULL)
            continue;
        CString strText = pCell->GetText();
        // A rich text shows without its control words ("\\symbol g", "coh\\sub k").
        if (dynamic_cast<CTRXGridCellRich*>(pCell) != NULL)
            strText = StripControlWords(strText);
        SIZE size = {};
        if (strText.IsEmpty() || !measure.Measure(*pFont, strText, size))
            continue;
        // A text 50 pixels wide in a cell with a margin of 3 needs 50 + 6 + 4 = 60 pixels. A list
        // cell below the fixed rows adds the width of a scroll-bar button.
        int nCellNeed = static_cast<int>(size.cx + 2 * pCell->GetMargin()) + kTextSlack;
        // A list cell draws its button beside the text.
        if (dynamic_cast<CGridCellCombo*>(pCell) != NULL && r >= GetFixedRowCount())
            nCellNeed += ::GetSystemMetrics(SM_CXVSCROLL);
        nNeed = std::max(nNeed, nCellNeed);
        if (r < GetFixedRowCount())
            nHeaderNeed = std::max(nHeaderNeed, nCellNeed);
    }
    // The header need is passed out before the cap below, so a header text is never cut by
    // kMaxColumnShare.
    if (pHeaderNeed != NULL)
        *pHeaderNeed = nHeaderNeed;
    // A long description may be cut rather than push the values out of view.
    CRect client;
    GetClientRect(client);
    // With a client width of 500, no column asks for more than 200 pixels.
    return std::min(nNeed, static_cast<int>(client.Width() * kMaxColumnShare));
}

// Returns TRUE as soon as a shown column with a non-zero width is narrower than its measured need.
// Columns at zero width are never counted.
BOOL CTRXGridCtrl::NeedsWiderColumns()
{
    if (!m_bInitialised || !::IsWindow(m_hWnd))
        return FALSE;
    // The columns the layout measures, so that what gives way compares alike.
    std::vector<int> shownColumns;
    for (int c = 0; c < GetColumnCount(); ++c) {
        if (IsColumnShown(c))
            shownColumns.push_back(c);
    }
    CRect client;
    GetClientRect(client);
    const std::vector<int> needs = MeasureColumnNeeds(shownColumns, client.Width());
    for (size_t i = 0; i < shownColumns.size(); ++i) {
        const int nWidth = static_cast<int>(GetColumnWidth(shownColumns[i]));
        if (nWidth > 0 && nWidth < needs[i])
            return TRUE;
    }
    return FALSE;
}

// The flag keeps a relayout from starting another one from within.
void CTRXGridCtrl::UpdateLayoutForTexts()
{
    if (m_bInLayout || !NeedsWiderColumns())
        return;
    m_bInLayout = true;
    RecalcLayout();
    m_bInLayout = false;
}

// A change of height alone does nothing. A new width lays the columns out once, with the same
// guard as UpdateLayoutForTexts.
void CTRXGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CGridCtrl::OnSize(nType, cx, cy);
    // The columns share a new width; a scroll bar coming or going within the layout does not
    // start it again.
    if (m_bInLayout || !m_bInitialised || !::IsWindow(m_hWnd))
        return;
    CRect client;
    GetClientRect(client);
    if (client.Width() == m_nLaidOutWidth)
        return;
    m_bInLayout = true;
    RecalcLayout();
    m_bInLayout = false;
}

// The strip takes the top of the grid's place in the parent, as high as the fixed rows. The grid
// is moved down below it by that height plus one pixel.
void CTRXGridCtrl::CreateHeaderStrip()
{
    CWnd* pParent = GetParent();
    if (!::IsWindow(m_hWnd) || pParent == NULL || ::IsWindow(m_headerStrip.GetSafeHwnd()))
        return;
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    const int nHeight = GetFixedRowsHeight();
    const CRect strip(rect.left, rect.top, rect.right, rect.top + nHeight);
    if (!m_headerStrip.Create(strip, pParent, 0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP))
        return;
    m_headerStrip.SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
    m_headerStrip.ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    m_headerStrip.ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    m_headerStrip.SetTrackFocusCell(FALSE);
    m_headerStrip.EnableSelection(FALSE);
    m_headerStrip.EnableRowResize(FALSE);
    m_headerStrip.EnableColumnResize(FALSE);
    // The strip's background uses the system menu colour, which sets it apart from the white
    // cells.
    m_headerStrip.SetGridBkColor(::GetSysColor(COLOR_MENU));
    rect.top += nHeight + 1;
    MoveWindow(rect);
    m_rectGrid = rect;
}

void CTRXGridCtrl::LayoutHeaderStrip()
{
    CWnd* pParent = GetParent();
    if (!::IsWindow(m_headerStrip.GetSafeHwnd()) || pParent == NULL)
        return;
    int nFirstShown = -1;
    for (int r = 0; r < GetRowCount() && nFirstShown < 0; ++r) {
        if (GetRowHeight(r) > 0)
            nFirstShown = r;
    }
    if (nFirstShown < 0)
        return;
    // With no fixed rows, the strip takes the height of the first row that is shown. With no row
    // shown at all, it is not moved.
    int nHeight = GetFixedRowsHeight();
    if (nHeight == 0)
        nHeight = GetRowHeight(nFirstShown);

    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    m_rectGrid = rect;
    // The strip sits right above the grid, one pixel taller than the header height.
    m_headerStrip.MoveWindow(rect.left, rect.top - nHeight - 1, rect.Width(), nHeight + 1);

    // Groups: a captioned column opens one, an empty caption joins the group before it.
    CStringArray captions;
    CArray<int, int> widths;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const CString strCaption = c < m_arColCaptions.GetSize() ? m_arColCaptions[c] : CString();
        if (!strCaption.IsEmpty() || widths.GetSize() == 0) {
            captions.Add(strCaption);
            widths.Add(GetColumnWidth(c));
        } else {
            widths[widths.GetSize() - 1] += GetColumnWidth(c);
        }
    }
    const int nGroups = static_cast<int>(widths.GetSize());
    // The strip's cells are built only on the first layout. Later layouts change only its height
    // and widths, so the texts set through SetHeaderStripText stay.
    if (m_headerStrip.GetColumnCount() == 0) {
        m_headerStrip.SetRowCount(1);
        m_headerStrip.SetFixedRowCount(1);
        m_headerStrip.SetColumnCount(nGroups);
        m_headerStrip.SetRowHeight(0, nHeight);
        for (int g = 0; g < nGroups; ++g) {
            m_headerStrip.SetItemFormat(0, g, CenteredFormat);
            m_headerStrip.SetItemText(0, g, captions[g]);
            m_headerStrip.SetColumnWidth(g, widths[g]);
        }
        // The last group is set to 1 pixel and then stretched, so the strip fills its width.
        if (nGroups > 1) {
            m_headerStrip.SetColumnWidth(nGroups - 1, 1);
            m_headerStrip.StretchLastColumn();
        }
    } else {
        m_headerStrip.SetRowHeight(0, nHeight);
        const int nStripCols = m_headerStrip.GetColumnCount();
        for (int g = 0; g < nGroups && g < nStripCols; ++g)
            m_headerStrip.SetColumnWidth(g, widths[g]);
        if (nGroups < nStripCols)
            m_headerStrip.StretchLastColumn();
    }
    m_headerStrip.Invalidate();
}

// Without a strip this is 0.
int CTRXGridCtrl::GetHeaderStripHeight() const
{
    if (!::IsWindow(m_headerStrip.GetSafeHwnd()))
        return 0;
    CRect rect;
    m_headerStrip.GetWindowRect(rect);
    return rect.Height();
}

// nCol is a column of the strip, which is a header group, and not a column of the grid.
void CTRXGridCtrl::SetHeaderStripText(int nCol, LPCSTR pszText)
{
    if (m_headerStrip.SetItemText(0, nCol, pszText) && ::IsWindow(m_headerStrip.GetSafeHwnd()))
        m_headerStrip.Invalidate();
}

void CTRXGridCtrl::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // The strip is shown and hidden together with the grid.
    DefWindowProc(WM_SHOWWINDOW, bShow, nStatus);
    if (::IsWindow(m_headerStrip.GetSafeHwnd()))
        m_headerStrip.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---------------------------------------------------------------------------------------
// Read-only, enabled and highlighted cells

BOOL CTRXGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    // Check and radio cells are editable unless locked. Every other cell is editable unless its
    // state has StateReadOnly.
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return FALSE;
    if (const CGridCellCheck* pCheck = dynamic_cast<const CGridCellCheck*>(pCell))
        return !pCheck->GetLocked();
    if (const CTRXGridCellRadio* pRadio = dynamic_cast<const CTRXGridCellRadio*>(pCell))
        return !pRadio->IsLocked();
    return (pCell->GetState() & CGridCellBase::StateReadOnly) == 0;
}

void CTRXGridCtrl::SetCellReadOnly(int nRow, int nCol, BOOL bReadOnly)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return;
    // Check and radio cells are locked, and buttons only change their text colour. Other cells
    // take the read-only background and state.
    if (CGridCellCheck* pCheck = dynamic_cast<CGridCellCheck*>(pCell)) {
        pCheck->SetLocked(bReadOnly);
    } else if (CTRXGridCellRadio* pRadio = dynamic_cast<CTRXGridCellRadio*>(pCell)) {
        pRadio->SetLocked(bReadOnly);
    } else if (dynamic_cast<CGridCellButton*>(pCell) != NULL) {
        pCell->SetTextColor(bReadOnly ? ColorDisabledText : ColorText);
    } else {
        pCell->SetBackColor(bReadOnly ? ColorReadOnly : ColorWhite);
        pCell->SetState(bReadOnly ? DWORD(CGridCellBase::StateReadOnly) : 0);
    }
}

void CTRXGridCtrl::SetColumnReadOnly(int nCol, BOOL bReadOnly)
{
    // Only non-fixed rows are changed.
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
        SetCellReadOnly(r, nCol, bReadOnly);
}

void CTRXGridCtrl::EnableCell(int nRow, int nCol, BOOL bEnable)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
        return;
    // Check, radio and button cells show being disabled through SetCellReadOnly, with the flag
    // turned around.
    if (dynamic_cast<CGridCellCheck*>(pCell) != NULL || dynamic_cast<CTRXGridCellRadio*>(pCell) != NULL ||
        dynamic_cast<CGridCellButton*>(pCell) != NULL) {
        SetCellReadOnly(nRow, nCol, !bEnable);
        return;
    }
    pCell->SetBackColor(bEnable ? ColorWhite : ColorReadOnly);
    pCell->SetTextColor(bEnable ? ColorText : ColorDisabledText);
    pCell->SetState(bEnable ? 0 : DWORD(CGridCellBase::StateReadOnly));
}

void CTRXGridCtrl::EnableCellClear(int nRow, int nCol, BOOL bEnable, BOOL bClear)
{
    EnableCell(nRow, nCol, bEnable);
    // The text is cleared only when the cell is disabled and bClear is set.
    if (!bEnable && bClear)
        SetItemText(nRow, nCol, "");
}

// Only cells with a typed-cell record are changed.
void CTRXGridCtrl::EnableColumn(int nCol, BOOL bEnable)
{
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r) {
        if (FindCellInfo(r, nCol) != NULL)
            EnableCell(r, nCol, bEnable);
    }
    InvalidateAll();
}

void CTRXGridCtrl::EnableRow(int nRow, BOOL bEnable)
{
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
        // As in EnableColumn, only the cells of the row that have a typed-cell record change.
        if (FindCellInfo(nRow, c) != NULL)
            EnableCell(nRow, c, bEnable);
    }
    InvalidateAll();
}

void CTRXGridCtrl::EnableGrid(BOOL bEnable)
{
    EnableGridKeepColumns(-1, bEnable);
}

void CTRXGridCtrl::EnableGridKeepColumns(int nCols, BOOL bEnable)
{
    const COLORREF crFixed = bEnable ? ColorText : ColorDisabledText;
    // The fixed default cells of the grid and of the strip, when there is one, change their text
    // colour. The strip is skipped until its window exists.
    for (CGridCtrl* pGrid : { static_cast<CGridCtrl*>(this), static_cast<CGridCtrl*>(&m_headerStrip) }) {
        if (pGrid == &m_headerStrip && !::IsWindow(m_headerStrip.GetSafeHwnd()))
            continue;
        pGrid->GetDefaultCell(TRUE, FALSE)->SetTextColor(crFixed);
        pGrid->GetDefaultCell(FALSE, TRUE)->SetTextColor(crFixed);
        pGrid->GetDefaultCell(TRUE, TRUE)->SetTextColor(crFixed);
    }
    // EnableGrid (nCols < 0) reaches the untyped cells; the other form the typed cells and
    // those of the first nCols columns.
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r) {
        for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
            const bool bTyped = FindCellInfo(r, c) != NULL;
            // With nCols = 2, each typed cell and every cell of columns 0 and 1 is changed, and
            // other untyped cells keep their state.
            if (nCols < 0 ? !bTyped : (bTyped || c < nCols))
                EnableCell(r, c, bEnable);
        }
    }
    // When enabling, the columns from the first non-fixed one up to nCols - 1 are made read-only
    // again.
    if (nCols >= 0 && bEnable) {
        for (int c = GetFixedColumnCount(); c < nCols; ++c)
            SetColumnReadOnly(c, TRUE);
    }
    if (::IsWindow(m_hWnd))
        EnableWindow(bEnable);
    InvalidateAll();
}

// The previous current row gets its normal colours back: grey for check, radio and read-only
// cells, white otherwise. The new row is then coloured. Button cells are never touched. A row out
// of range, such as -1, only removes the highlight.
void CTRXGridCtrl::HighlightRow(int nRow)
{
    const int nFixedRows = GetFixedRowCount();
    const int nFixedCols = GetFixedColumnCount();
    if (m_nCurrentRow >= nFixedRows && m_nCurrentRow < GetRowCount()) {
        for (int c = nFixedCols; c < GetColumnCount(); ++c) {
            CGridCellBase* pCell = GetCell(m_nCurrentRow, c);
            if (pCell == NULL || dynamic_cast<CGridCellButton*>(pCell) != NULL)
                continue;
            const bool bGrey = dynamic_cast<CGridCellCheck*>(pCell) != NULL ||
                               dynamic_cast<CTRXGridCellRadio*>(pCell) != NULL || pCell->IsReadOnly();
            pCell->SetBackColor(bGrey ? ColorReadOnly : ColorWhite);
        }
    }
    if (nRow >= nFixedRows && nRow < GetRowCount()) {
        for (int c = nFixedCols; c < GetColumnCount(); ++c) {
            CGridCellBase* pCell = GetCell(nRow, c);
            if (pCell == NULL || dynamic_cast<CGridCellButton*>(pCell) != NULL)
                continue;
            pCell->SetBackColor(pCell->IsReadOnly() ? ColorCurrentRowReadOnly : ColorCurrentRow);
        }
    }
    m_nCurrentRow = nRow;
    // Only invalidation is done, without erasing the background.
    InvalidateAll(FALSE);
}

// ---------------------------------------------------------------------------------------
// Context-menu entries

void CTRXGridCtrl::AddMenuItem(const CCellBlock& block, LPCSTR pszText, UINT nID, BOOL bChecked)
{
    menuItem item;
    item.m_block = block;
    // A NULL text is stored as empty.
    item.m_strText = pszText != NULL ? pszText : "";
    item.m_nID = nID;
    item.m_bChecked = bChecked;
    m_menuItems.Add(item);
}

void CTRXGridCtrl::AddGridMenuItem(LPCSTR pszText, UINT nID, BOOL bChecked)
{
    // The block runs from cell (0, 0) to kWholeGrid in both directions, so it covers any cell of
    // the grid.
    AddMenuItem(CCellBlock(0, 0, kWholeGrid, kWholeGrid), pszText, nID, bChecked);
}

void CTRXGridCtrl::SetRowMenuForColumns(int nLastCol)
{
    // The existing entries are replaced. The block runs from row 1 to the last row at the time of
    // the call, and from column 0 to nLastCol, or to the last column when nLastCol is negative.
    RemoveAllMenuItems();
    const CCellBlock block(1, 0, GetRowCount() - 1, nLastCol < 0 ? GetColumnCount() - 1 : nLastCol);
    AddMenuItem(block, kMenuDeleteRow, MenuDeleteRow);
    AddMenuItem(block, kMenuCopyRow, MenuCopyRow);
    AddMenuItem(block, kMenuInsertRow, MenuInsertRow);
    AddMenuItem(block, kMenuDuplicateRow, MenuDuplicateRow);
    AddMenuItem(block, kMenuInsertEmptyRow, MenuInsertEmptyRow);
}

// ---------------------------------------------------------------------------------------
// Empty overridables

void CTRXGridCtrl::SetupGrid()
{
}

// This and the overridables around it do nothing here. InitRow is called by Init and SetRows for
// each new non-fixed row.
void CTRXGridCtrl::ExchangeData(BOOL)
{
}

void CTRXGridCtrl::OnCellChanged(int, int, int)
{
}

void CTRXGridCtrl::OnCellClicked(int, int)
{
}

void CTRXGridCtrl::InitRow(int)
{
}

void CTRXGridCtrl::OnMenuCommand(int, int, UINT)
{
}
