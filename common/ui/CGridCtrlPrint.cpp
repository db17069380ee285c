// CGridCtrl: printing on a printer or a recording context, and the text export.
#include "CGridCtrl.h"

#include <afxdlgs.h>

#include <algorithm>
#include <memory>

#include "CPrintInfo.h"
#include "FileHelpers.h"

namespace {

// Texts of the printout and the export (shown in English by this grid in every language).
const char* const kPageOf = "Page %d of %d";
// The two texts combine through kSaveFailedAs into a message such as: Unable to save grid list
// "out.csv".
const char* const kSaveFailed = "Unable to save grid list";
const char* const kSaveFailedAs = "%s \"%s\"";

// The print font's characters measured together, as the page layout counts them.
const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
const int kAlphabetLength = 52;

// The first non-empty caption among the window's parents.
CString ParentCaption(const CWnd* pWnd)
{
    // Walks up the chain of parent windows and stops at the first one whose text is longer than
    // zero characters; captions longer than the 256-byte buffer are cut short.
    for (HWND hParent = ::GetParent(pWnd->GetSafeHwnd()); hParent != NULL; hParent = ::GetParent(hParent)) {
        char szCaption[256] = "";
        if (::GetWindowTextA(hParent, szCaption, sizeof(szCaption)) > 0)
            return szCaption;
    }
    // Returns an empty string when the window has no parent or every parent has an empty caption.
    return CString();
}

// Reads the AFX_IDS_APP_TITLE string resource; the result stays empty if the resource cannot be
// loaded.
CString ApplicationTitle()
{
    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);
    return strTitle;
}

void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Black text in a bold copy of the print font on a transparent background, for its lifetime.
class CBoldPrintText
{
public:
    // Copies the print font's LOGFONT, changes only the weight, and selects the bold copy into
    // m_hDC while saving the old font, background mode and text colour for the destructor.
    CBoldPrintText(CDC* pDC, CFont& printFont) : m_pDC(pDC)
    {
        LOGFONTA lf;
        printFont.GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        m_font.CreateFontIndirect(&lf);
        m_hOldFont = ::SelectObject(pDC->m_hDC, m_font.m_hObject);
        m_nOldMode = pDC->SetBkMode(TRANSPARENT);
        m_crOld = pDC->SetTextColor(RGB(0, 0, 0));
    }
    // Restores the colour, mode and font; the old font goes back into the context here, before
    // m_font is destroyed after this body runs.
    ~CBoldPrintText()
    {
        m_pDC->SetTextColor(m_crOld);
        m_pDC->SetBkMode(m_nOldMode);
        ::SelectObject(m_pDC->m_hDC, m_hOldFont);
    }
    // Copying is deleted because two objects would each restore the same context and each own a
    // font.
    CBoldPrintText(const CBoldPrintText&) = delete;
    CBoldPrintText& operator=(const CBoldPrintText&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    HGDIOBJ m_hOldFont;
    int m_nOldMode;
    COLORREF m_crOld;
};

// A thin black line.
void DrawBlackLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // A pen of width 0 draws one device pixel wide whatever the mapping mode, so lines stay thin
    // after PrintPage scales the page.
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, pen.m_hObject);
    DrawLine(pDC, x1, y1, x2, y2);
    ::SelectObject(pDC->m_hDC, hOldPen);
}

// The last index of page nPage among the page starts (nEnd - 1 for the last page).
int PageLastIndex(const std::vector<int>& starts, size_t nPage, int nEnd)
{
    // Example: starts {1, 5, 9} and nEnd 12 give 4 for page 0 and 11 for page 2.
    return nPage + 1 < starts.size() ? starts[nPage + 1] - 1 : nEnd - 1;
}

}  // namespace

void CGridCtrl::SetPrintMargins(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin,
                                int nTopMargin, int nBottomMargin, int nGap)
{
    // Negative arguments leave the stored value unchanged, so a caller can pass -1 for any margin
    // it wants to keep; all values are counted in print-font characters.
    auto set = [](int& nMember, int nValue) {
        if (nValue >= 0)
            nMember = nValue;
    };
    set(m_print.nHeaderHeight, nHeaderHeight);
    set(m_print.nFooterHeight, nFooterHeight);
    set(m_print.nLeftMargin, nLeftMargin);
    set(m_print.nRightMargin, nRightMargin);
    set(m_print.nTopMargin, nTopMargin);
    set(m_print.nBottomMargin, nBottomMargin);
    set(m_print.nGap, nGap);
}

void CGridCtrl::GetPrintMargins(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin,
                                int& nTopMargin, int& nBottomMargin, int& nGap) const
{
    nHeaderHeight = m_print.nHeaderHeight;
    nFooterHeight = m_print.nFooterHeight;
    nLeftMargin = m_print.nLeftMargin;
    nRightMargin = m_print.nRightMargin;
    nTopMargin = m_print.nTopMargin;
    nBottomMargin = m_print.nBottomMargin;
    nGap = m_print.nGap;
}

// Without a dialog from the caller, it shows its own and owns it through pOwnDialog until the
// method returns; a cancel ends the method without printing.
void CGridCtrl::Print(CPrintDialog* pPrntDialog)
{
    std::unique_ptr<CPrintDialog> pOwnDialog;
    if (pPrntDialog == NULL) {
        pOwnDialog.reset(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                                     PD_HIDEPRINTTOFILE | PD_NOSELECTION, this));
        if (pOwnDialog->DoModal() != IDOK)
            return;
        pPrntDialog = pOwnDialog.get();
    }
    HDC hPrinter = pPrntDialog->GetPrinterDC();
    if (hPrinter == NULL)
        return;
    pPrntDialog->m_pd.hDC = NULL;   // the context is ours to delete now
    CDC dc;
    // The CDC deletes the attached printer context when dc goes out of scope, which is why the
    // dialog's handle was cleared first.
    dc.Attach(hPrinter);
    dc.m_bPrinting = TRUE;

    // The document name shown in the spooler falls back to the nearest parent caption when the
    // application title is empty.
    CString strDocName = ApplicationTitle();
    if (strDocName.IsEmpty())
        strDocName = ParentCaption(this);
    CPrintInfo info;
    info.m_pPD = pPrntDialog;
    PrintDocument(&dc, &info, strDocName);
}

BOOL CGridCtrl::PrintDocument(CDC* pDC, CPrintInfo* pInfo, LPCSTR pszDocName)
{
    if (pDC == NULL || pInfo == NULL)
        return FALSE;
    DOCINFOA docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = pszDocName;
    if (pDC->StartDoc(&docInfo) <= 0)
        return FALSE;
    // Before BeginPrinting runs, the draw rectangle covers the printable area in device pixels.
    pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));

    BeginPrinting(pDC, pInfo);
    BOOL bPageFailed = FALSE;
    // BeginPrinting sets the maximum page and the loop then starts again from the minimum page; it
    // also stops early once m_bContinuePrinting is cleared.
    for (pInfo->m_nCurPage = pInfo->GetMinPage(); pInfo->m_nCurPage <= pInfo->GetMaxPage() && pInfo->m_bContinuePrinting;
         ++pInfo->m_nCurPage) {
        if (pDC->StartPage() <= 0) {
            bPageFailed = TRUE;
            break;
        }
        PrintPage(pDC, pInfo);
        if (pDC->EndPage() <= 0) {
            bPageFailed = TRUE;
            break;
        }
    }
    // EndPrinting runs even after a failed page, so the printer font is always released before the
    // document is aborted or ended.
    EndPrinting(pDC, pInfo);
    if (bPageFailed) {
        pDC->AbortDoc();
        return FALSE;
    }
    pDC->EndDoc();
    return TRUE;
}

void CGridCtrl::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_PrinterFont.DeleteObject();
    // A height of -10 asks for a character height of 10 logical units; the font is measured on the
    // attribute context so the sizes match the printer.
    m_PrinterFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                             CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hAttribDC, m_PrinterFont.m_hObject);
    const CSize text = pDC->GetTextExtent(kAlphabet, kAlphabetLength);
    ::SelectObject(pDC->m_hAttribDC, hOldFont);
    // Average character width is the measured extent divided by the character count, at least 1;
    // for example an extent of 520 over 52 characters gives 10.
    m_print.charSize = CSize(std::max(1L, text.cx / kAlphabetLength), std::max(1L, text.cy));

    const CSize& chars = m_print.charSize;
    m_print.paperSize = CSize(std::max(1, pDC->GetDeviceCaps(HORZRES)), std::max(1, pDC->GetDeviceCaps(VERTRES)));
    const CSize& paper = m_print.paperSize;
    const int nSideMargins = (m_print.nLeftMargin + m_print.nRightMargin) * chars.cx;
    if (m_print.bPrintAsOnScreen) {
        CClientDC screen(NULL);
        const int nPrinterX = std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
        const int nPrinterY = std::max(1, pDC->GetDeviceCaps(LOGPIXELSY));
        // In this mode the page is sized so cells keep their screen size scaled by 3/4: a
        // 4800-pixel paper at 600 dpi with a 96-dpi screen gives MulDiv(4800, 288, 2400) = 576
        // logical units.
        m_print.logicalPageSize = CSize(::MulDiv(paper.cx, screen.GetDeviceCaps(LOGPIXELSX) * 3, nPrinterX * 4),
                                        ::MulDiv(paper.cy, screen.GetDeviceCaps(LOGPIXELSY) * 3, nPrinterY * 4));
    } else {
        // Otherwise the logical width is the whole grid plus side margins, so every column fits
        // across one page; the height keeps the paper's aspect ratio, e.g. width 1000 on 4800×6400
        // paper gives 1333.
        const int nWidth = std::max(1, GetTotalWidth() + nSideMargins);
        m_print.logicalPageSize = CSize(nWidth, ::MulDiv(nWidth, paper.cy, paper.cx));
    }
    const CSize& page = m_print.logicalPageSize;
    // Room left for body rows: the page minus header, footer and two gaps (in character rows) and
    // minus the fixed rows repeated on each page.
    m_print.nPageHeight = page.cy - (m_print.nHeaderHeight + m_print.nFooterHeight + 2 * m_print.nGap) * chars.cy -
                          GetFixedRowsHeight();
    m_print.nPageWidth = page.cx - GetFixedColumnsWidth() - nSideMargins;

    m_print.rowPageStarts = GridPageStarts(m_arRowHeights, m_nFixedRows, m_nRows, m_print.nPageHeight);
    // Without screen layout there is one column page starting at the first non-fixed column.
    m_print.colPageStarts = m_print.bPrintAsOnScreen
                                ? GridPageStarts(m_arColWidths, m_nFixedCols, m_nCols, m_print.nPageWidth)
                                : std::vector<int>(1, m_nFixedCols);
    m_print.nPageMultiplier = static_cast<int>(m_print.colPageStarts.size());
    // Pages run across first, then down: with 3 column pages, page 5 is index 4, which PrintPage
    // splits into row page 1 and column page 1.
    m_print.nNumPages = static_cast<int>(m_print.rowPageStarts.size()) * m_print.nPageMultiplier;
    pInfo->SetMaxPage(static_cast<UINT>(m_print.nNumPages));
    pInfo->m_nCurPage = 1;
}

void CGridCtrl::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    const int nPage = static_cast<int>(pInfo->m_nCurPage) - 1;
    const size_t nDown = static_cast<size_t>(nPage / std::max(1, m_print.nPageMultiplier));
    const size_t nAcross = static_cast<size_t>(nPage % std::max(1, m_print.nPageMultiplier));
    // Page numbers outside the computed layout print nothing.
    if (nPage < 0 || nDown >= m_print.rowPageStarts.size() || nAcross >= m_print.colPageStarts.size())
        return;
    const CSize& chars = m_print.charSize;
    const CSize& page = m_print.logicalPageSize;

    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, m_PrinterFont.m_hObject);
    // The window extent is the logical page and the viewport is the paper, so logical units are
    // stretched to fill the paper.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(page);
    pDC->SetViewportExt(m_print.paperSize);
    // A negative window origin shifts all drawing right by the left margin.
    pDC->SetWindowOrg(-m_print.nLeftMargin * chars.cx, 0);

    const int nTextWidth = page.cx - (m_print.nLeftMargin + m_print.nRightMargin) * chars.cx;
    pInfo->m_rectDraw.SetRect(0, 0, nTextWidth, m_print.nHeaderHeight * chars.cy);
    PrintPageHeader(pDC, pInfo);
    // Moves the origin so that y = 0 falls below the header and one gap, where PrintHeaderRows
    // starts.
    pDC->OffsetWindowOrg(0, -(m_print.nHeaderHeight + m_print.nGap) * chars.cy);

    m_print.nCurrPrintRow = m_print.rowPageStarts[nDown];
    m_print.nLastPrintRow = PageLastIndex(m_print.rowPageStarts, nDown, m_nRows);
    m_print.nPrintColumn = m_print.colPageStarts[nAcross];
    m_print.nLastPrintColumn = PageLastIndex(m_print.colPageStarts, nAcross, m_nCols);
    // In virtual mode the owner is told which block is about to be printed, and the hint is
    // cleared with -1 once the rows are done.
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(m_print.nCurrPrintRow, m_print.nPrintColumn, m_print.nLastPrintRow,
                                   m_print.nLastPrintColumn));
    PrintHeaderRows(pDC, pInfo);
    PrintBodyRows(pDC, pInfo);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));

    // The origin is reset because the header and fixed-row offsets would otherwise push the footer
    // down.
    pDC->SetWindowOrg(-m_print.nLeftMargin * chars.cx, 0);
    // The footer occupies the last nFooterHeight character rows of the logical page.
    pInfo->m_rectDraw.SetRect(0, page.cy - m_print.nFooterHeight * chars.cy, nTextWidth, page.cy);
    PrintPageFooter(pDC, pInfo);
    pDC->SetWindowOrg(0, 0);
    ::SelectObject(pDC->m_hDC, hOldFont);
}

void CGridCtrl::EndPrinting(CDC*, CPrintInfo*)
{
    // Releases the font created in BeginPrinting.
    m_PrinterFont.DeleteObject();
}

// Prints cells nFirstCol..nLastCol from x = nLeft and returns the x just past the last printed
// column; zero-width columns are skipped, and an empty range or hidden row returns nLeft
// unchanged.
int CGridCtrl::PrintRowCells(CDC* pDC, int nRow, int nFirstCol, int nLastCol, int nLeft, int nTop)
{
    const int nHeight = GetRowHeight(nRow);
    if (nHeight <= 0 || nFirstCol > nLastCol)
        return nLeft;
    // m_nGridLines 1 draws horizontal lines, 2 vertical lines and 3 both.
    const bool bVertical = m_nGridLines == 2 || m_nGridLines == 3;
    const bool bHorizontal = m_nGridLines == 1 || m_nGridLines == 3;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    int x = nLeft;
    for (int nCol = nFirstCol; nCol <= nLastCol; ++nCol) {
        const int nWidth = GetColumnWidth(nCol);
        if (nWidth <= 0)
            continue;
        // Cell rectangles are inclusive, so each one ends a pixel before the next cell and the
        // grid lines drawn at x - 1 fall on that last pixel.
        const CRect rect(x, nTop, x + nWidth - 1, nTop + nHeight - 1);
        if (CGridCellBase* pCell = GetCell(nRow, nCol))
            pCell->PrintCell(pDC, nRow, nCol, rect);
        x += nWidth;
    }
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, pen.m_hObject);
    if (bVertical) {
        // The extra vertical line at nLeft - 1 closes the left edge of the row.
        DrawLine(pDC, nLeft - 1, nTop - 1, nLeft - 1, nTop + nHeight);
        for (int nCol = nFirstCol, xLine = nLeft; nCol <= nLastCol; ++nCol) {
            const int nWidth = GetColumnWidth(nCol);
            if (nWidth <= 0)
                continue;
            xLine += nWidth;
            DrawLine(pDC, xLine - 1, nTop - 1, xLine - 1, nTop + nHeight);
        }
    }
    if (bHorizontal)
        DrawLine(pDC, nLeft - 1, nTop + nHeight - 1, x, nTop + nHeight - 1);
    ::SelectObject(pDC->m_hDC, hOldPen);
    return x;
}

void CGridCtrl::PrintHeaderRows(CDC* pDC, CPrintInfo*)
{
    int y = 0;
    bool bFirst = true;
    for (int nRow = 0; nRow < m_nFixedRows; ++nRow) {
        const int nHeight = GetRowHeight(nRow);
        if (nHeight <= 0)
            continue;
        int x = 0;
        // On later column pages the fixed columns are printed first; on the first column page,
        // printing from column 0 covers the fixed columns and the body columns in one run.
        if (m_print.nPrintColumn > m_nFixedCols)
            x = PrintRowCells(pDC, nRow, 0, m_nFixedCols - 1, 0, y);
        const int nFrom = m_print.nPrintColumn > m_nFixedCols ? m_print.nPrintColumn : 0;
        const int nRight = PrintRowCells(pDC, nRow, nFrom, m_print.nLastPrintColumn, x, y);
        // Only the first visible fixed row gets a top border, one pixel above it.
        if (bFirst && (m_nGridLines == 1 || m_nGridLines == 3))
            DrawBlackLine(pDC, -1, y - 1, nRight, y - 1);
        bFirst = false;
        y += nHeight;
    }
    // Moves the origin below the fixed rows so PrintBodyRows starts its rows at y = 0.
    pDC->OffsetWindowOrg(0, -GetFixedRowsHeight());
}

void CGridCtrl::PrintBodyRows(CDC* pDC, CPrintInfo*)
{
    int y = 0;
    for (int nRow = m_print.nCurrPrintRow; nRow <= m_print.nLastPrintRow && nRow < m_nRows; ++nRow) {
        // Records the row being printed in the shared print state.
        m_print.nCurrPrintRow = nRow;
        const int nHeight = GetRowHeight(nRow);
        if (nHeight <= 0)
            continue;
        // Fixed columns repeat at the left of every page; with no fixed columns the range 0..-1 is
        // empty and x stays 0.
        const int x = PrintRowCells(pDC, nRow, 0, m_nFixedCols - 1, 0, y);
        const int nRight = PrintRowCells(pDC, nRow, m_print.nPrintColumn, m_print.nLastPrintColumn, x, y);
        // When there are no fixed rows, the first body row draws the top border itself.
        if (y == 0 && m_nFixedRows == 0 && (m_nGridLines == 1 || m_nGridLines == 3))
            DrawBlackLine(pDC, -1, -1, nRight, -1);
        y += nHeight;
    }
}

void CGridCtrl::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect(pInfo->m_rectDraw);
    {
        // The bold scope ends before the rule is drawn, so the context gets its font, mode and
        // colour back first.
        CBoldPrintText bold(pDC, m_PrinterFont);
        const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        // The parent caption is centred and the application title right-aligned in the same header
        // rectangle.
        pDC->DrawText(ParentCaption(this), &rect, nFormat | DT_CENTER);
        pDC->DrawText(ApplicationTitle(), &rect, nFormat | DT_RIGHT);
    }
    DrawBlackLine(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
}

void CGridCtrl::PrintPageFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect(pInfo->m_rectDraw);
    // A rule across the top of the footer separates it from the grid.
    DrawBlackLine(pDC, rect.left, rect.top, rect.right, rect.top);
    CBoldPrintText bold(pDC, m_PrinterFont);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    CString strPage;
    strPage.Format(kPageOf, static_cast<int>(pInfo->m_nCurPage), m_print.nNumPages);
    pDC->DrawText(strPage, &rect, nFormat | DT_LEFT);
    // %c formats the current date and time in the locale's usual form.
    pDC->DrawText(CTime::GetCurrentTime().Format("%c"), &rect, nFormat | DT_RIGHT);
}

// ---------------------------------------------------------------------------------------
// Text export

BOOL CGridCtrl::Save(LPCSTR pszFileName, char cSeparator)
{
    // A one-character string; a separator of 0 makes it empty, and cells are then joined with
    // nothing between them.
    const char szSeparator[2] = { cSeparator, 0 };
    CString strText;
    for (int nRow = 0; nRow < m_nRows; ++nRow) {
        // Every cell is written, including fixed rows and columns, whatever its width or height.
        for (int nCol = 0; nCol < m_nCols; ++nCol) {
            strText += GetItemText(nRow, nCol);
            // The last column of each row ends with a newline: a 2×2 grid with ',' gives
            // "a,b\nc,d\n".
            strText += nCol + 1 < m_nCols ? szSeparator : "\n";
        }
    }
    // Written whole: a failure on the way leaves the file as it was.
    CString strNote;
    CString strReason;
    if (WriteNamedFile(pszFileName, TextFileBytes(strText), &strNote, &strReason))
        return TRUE;
    CString strMessage;
    // The message is the failure text, the quoted file name, the reason in brackets if one was
    // returned, a full stop and then the note.
    strMessage.Format(kSaveFailedAs, kSaveFailed, pszFileName);
    if (!strReason.IsEmpty())
        strMessage += " (" + strReason + ")";
    AfxMessageBox(strMessage + "." + strNote);
    return FALSE;
}
