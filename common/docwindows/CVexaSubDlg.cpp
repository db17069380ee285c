#include "CVexaSubDlg.h"

#include "CBaseData.h"
#include "CImportData.h"
#include "CProgressDlg.h"
#include "CRegSettings.h"
#include "CSourceJudgements.h"
#include "FileHelpers.h"
#include "FormulaEvaluation.h"
#include "FormulaRecognition.h"
#include "RtfForControl.h"
#include "RtfTables.h"
#include "SplitString.h"
#include "SubDocumentOutput.h"

#include <norvik.h>
#include <tervan.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "SubDlg";
const char* const kSettings = "Vexa";
const char* const kPageWidth = "Seitenbreite";
// Pixels of text width that make 100 % with "Seitenbreite".
const double kPageWidthPixels = 650.0;
// Paragraphs are broken into pieces no shorter than this for a text to be saved.
const int kMinBrokenStretch = 100;
const char* const kMsgParagraphsBroken = "Damit die Position den Text wieder lesen kann, sind beim Speichern Absätze mit "
                                         "mehr als %d Zeichen ohne Absatz- oder Zeilenwechsel in kürzere geteilt worden.";
// Said also when the position is closed: what the editor shows beyond the position's text is
// lost then, and the message must not hide it.
const char* const kMsgTextNotTaken = "Der Text wird nicht in die Position übernommen, da sie ihn nicht wieder lesen "
                                     "könnte: %s Sie behält ihren bisherigen Text. Die Änderungen im Editor werden "
                                     "erst gespeichert, wenn der Text wieder in diese Grenzen passt; wird die Position "
                                     "vorher geschlossen, gehen sie verloren.";
// Said when the control ends its text before a picture or object it cannot write.
const char* const kMsgTextNotGivenBack = "Der Editor gibt den Text nicht vollständig zurück (ein Bild oder Objekt, das er "
                                         "nicht schreiben kann). Der Text wird nicht in die Position übernommen; sie "
                                         "behält ihren bisherigen Text. Wird die Position geschlossen, gehen die "
                                         "Änderungen im Editor verloren.";

// Said instead of a text the position reads but the page does not show (after why).
const char* const kMsgTextNotShown = "\nDer Editor zeigt ihn nicht. Die Position behält ihn unverändert, berechnet ihn "
                                     "und gibt ihn im Ergebnisdokument aus.";

const CVexaSubDlg::PageFunctions* s_pPageFunctions = NULL;

// Placeholders that the editor resolves when it reads the text (formula marks among them), up
// to its first zero byte.
bool HasPlaceholders(const CRtfStreamBuffer& text)
{
    if (text.GetCount() == 0)
        return false;
    const char* const pText = text.GetChunk(0);
    const char* const pEnd = pText + strnlen(pText, static_cast<size_t>(text.GetChunkSize(0)));
    for (const char* p = std::find(pText, pEnd, '$'); p != pEnd; p = std::find(p + 1, pEnd, '$')) {
        for (const char* pszMark : { "$FC2$", "$SYMBOL_D$", "$R$" }) {
            const size_t nMark = strlen(pszMark);
            if (static_cast<size_t>(pEnd - p) >= nMark && memcmp(p, pszMark, nMark) == 0)
                return true;
        }
    }
    return false;
}
}

const int CVexaSubDlg::s_textHeights[13] = { 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36 };

BEGIN_MESSAGE_MAP(CVexaSubDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CVexaSubDlg::SetPageFunctions(const PageFunctions* pFunctions)
{
    s_pPageFunctions = pFunctions;
}

const CVexaSubDlg::PageFunctions* CVexaSubDlg::GetPageFunctions()
{
    return s_pPageFunctions;
}

CVexaSubDlg::CVexaSubDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_nStartIndent(0),
      m_nOffset(0),
      m_nLineSpacing(0),
      m_bBold(FALSE),
      m_bItalic(FALSE),
      m_bUnderline(FALSE),
      m_bSubscript(FALSE),
      m_bSuperscript(FALSE),
      m_bSymbolFont(FALSE),
      m_bFormula(FALSE),
      m_nStyleIndex(0),
      m_nAlignIndex(0),
      m_nNumbering(0),
      m_bEmbedded(TRUE),
      m_hAccel(NULL),
      m_pSubData(NULL),
      m_bSymbolDlgCreated(FALSE),
      m_bSymbolDlgOpen(FALSE),
      m_pSymbolDlg(NULL),
      m_hAutoTextDoc(0),
      m_bLayoutRegistered(FALSE),
      m_bCalculating(FALSE),
      m_bShownOutDue(FALSE),
      m_bCalculated(FALSE)
{
}

CVexaSubDlg::~CVexaSubDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroySymbolDialog();
    m_editor.CallBeforeChange(nullptr);
    if (m_toolBar2.m_cbStyle.GetSafeHwnd() != NULL)
        m_toolBar2.m_cbStyle.DestroyWindow();
    if (m_toolBar2.m_cbHeight.GetSafeHwnd() != NULL)
        m_toolBar2.m_cbHeight.DestroyWindow();
    if (m_toolBar2.m_cbZoom.GetSafeHwnd() != NULL)
        m_toolBar2.m_cbZoom.DestroyWindow();
    if (m_toolBar1.GetSafeHwnd() != NULL)
        m_toolBar1.DestroyWindow();
    if (m_toolBar2.GetSafeHwnd() != NULL)
        m_toolBar2.DestroyWindow();
    if (m_editor.GetSafeHwnd() != NULL)
        m_editor.DestroyWindow();
    if (m_hAutoTextDoc != 0)
        NORVIK_CloseDoc(m_hAutoTextDoc);
    m_hAutoTextDoc = 0;
    DestroyWindow();
}

CString CVexaSubDlg::Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

CBaseData* CVexaSubDlg::GetPosition() const
{
    return m_pSubData != NULL ? m_pSubData->m_pOwner : NULL;
}

void CVexaSubDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VEXA_PAGEBUTTON, m_btnPage);
}

BOOL CVexaSubDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The scroll bars stay, disabled while the text fits: one that appears as a long text comes
    // in narrows the control, which then lays the whole text out a second time.
    m_editor.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_WANTRETURN | ES_NOHIDESEL | ES_AUTOVSCROLL |
                        ES_AUTOHSCROLL | ES_MULTILINE | ES_DISABLENOSCROLL,
                    CRect(100, 100, 200, 200), this, IDC_VEXA_EDITOR);
    try {
        m_editor.LoadFreeTemplate();
    } catch (CException* e) {
        // The settings are made; the page works without the template's text.
        e->ReportError();
        e->Delete();
    }
    if (m_editor.GetSafeHwnd() != NULL)
        m_editor.SetEventMask(m_editor.GetEventMask() | ENM_SELCHANGE);
    RecalcLayout();

    CreateToolBars();
    LayoutBars();

    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_VEXA_ACCEL));

    if (m_bEmbedded)
        m_btnPage.ShowWindow(SW_HIDE);
    else {
        if (m_bmpPage.GetSafeHandle() != NULL || m_bmpPage.LoadBitmap(IDB_VEXA_PAGEBUTTON))
            m_btnPage.SetPicture(static_cast<HBITMAP>(m_bmpPage.GetSafeHandle()));
        // Above the toolbars, which reach across the page.
        m_btnPage.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    RecalcLayout();
    return TRUE;
}

void CVexaSubDlg::RecalcLayout()
{
    if (m_editor.GetSafeHwnd() == NULL)
        return;
    if (!m_bLayoutRegistered) {
        m_resizer.Add(m_editor.GetSafeHwnd(), 0, 0, 100, 100, 5, 50, -5, -5);
        if (m_btnPage.GetSafeHwnd() != NULL)
            m_resizer.Add(m_btnPage.GetSafeHwnd(), 100, 0, 100, 0, -20, 0, 0, 20);
        m_bLayoutRegistered = TRUE;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    m_resizer.Resize(rcClient);
    LayoutBars();
    if (m_toolBar2.m_cbZoom.GetSafeHwnd() != NULL) {
        CString strZoom;
        m_toolBar2.m_cbZoom.GetWindowText(strZoom);
        if (strZoom == Translate(kPageWidth))
            ApplyZoom();
    }
}

void CVexaSubDlg::LayoutBars()
{
    // One below the other at the top, as wide as the page, also while the page is still hidden.
    CRect rcClient;
    GetClientRect(&rcClient);
    int y = rcClient.top;
    CToolBar* bars[] = { &m_toolBar1, &m_toolBar2 };
    for (CToolBar* pBar : bars) {
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        CRect rcBar;
        pBar->GetWindowRect(&rcBar);
        pBar->SetWindowPos(NULL, rcClient.left, y, rcClient.Width(), rcBar.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        y += rcBar.Height();
    }
}

void CVexaSubDlg::ApplyZoom()
{
    if (m_toolBar2.m_cbZoom.GetSafeHwnd() == NULL || m_editor.GetSafeHwnd() == NULL)
        return;
    const int nSel = m_toolBar2.m_cbZoom.GetCurSel();
    if (nSel < 0)
        return;
    CString strEntry;
    m_toolBar2.m_cbZoom.GetLBText(nSel, strEntry);
    int nPercent = 0;
    if (strEntry == Translate(kPageWidth)) {
        CRect rcFormat;
        m_editor.GetRect(&rcFormat);
        nPercent = static_cast<int>(static_cast<double>(rcFormat.Width()) / kPageWidthPixels * 100.0);
    } else {
        nPercent = atoi(strEntry);
        if (nPercent < 11 || nPercent > 249)
            return;
    }
    if (nPercent < 1)
        return;
    m_editor.SetZoomPercent(nPercent);
}

void CVexaSubDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CVexaSubDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow) {
        if (m_bSymbolDlgOpen)
            ShowSymbolDialog();
    } else {
        HideSymbolDialog();
    }
    if (m_editor.GetSafeHwnd() != NULL)
        m_editor.Invalidate();
    Invalidate();
}

BOOL CVexaSubDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if ((nFlags & MK_CONTROL) != 0 && m_editor.GetSafeHwnd() != NULL) {
        if (m_toolBar2.m_cbZoom.GetSafeHwnd() != NULL) {
            CString strZoom;
            strZoom.Format("%ld %%", static_cast<long>(m_editor.GetZoomPercent()));
            m_toolBar2.m_cbZoom.SetWindowText(strZoom);
        }
        return TRUE;
    }
    return CDialog::OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CVexaSubDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_RBUTTONDOWN && GetSafeHwnd() != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        CPoint pt;
        ::GetCursorPos(&pt);
        // A picture's box is chosen as a click chooses it: the menu's commands take it.
        if (pMsg->hwnd == m_editor.GetSafeHwnd())
            m_editor.SelectPictureAt(CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))), true);
        ShowContextMenu(pt);
        return TRUE;
    }
    if (m_hAccel != NULL && m_toolBar1.GetSafeHwnd() != NULL &&
        ::TranslateAcceleratorA(m_toolBar1.GetSafeHwnd(), m_hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CVexaSubDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR != NULL) {
        if (pNMHDR->code == TTN_NEEDTEXTA || pNMHDR->code == TTN_NEEDTEXTW) {
            *pResult = 0;
            return OnToolTipText(pNMHDR);
        }
        if (pNMHDR->code == EN_SELCHANGE && pNMHDR->hwndFrom == m_editor.GetSafeHwnd()) {
            UpdateFormatState();
            *pResult = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CVexaSubDlg::OnToolTipText(NMHDR* pNMHDR)
{
    UINT_PTR nID = pNMHDR->idFrom;
    const UINT nFlags = pNMHDR->code == TTN_NEEDTEXTA ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags
                                                       : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
    if ((nFlags & TTF_IDISHWND) != 0)
        nID = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nID)));
    char szText[256] = "";
    if (nID != 0)
        ::LoadStringA(AfxGetResourceHandle(), static_cast<UINT>(nID), szText, sizeof szText);
    const CString strTip = szText[0] != '\0' ? Translate(szText) : CString();
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        lstrcpynA(pInfo->szText, strTip, static_cast<int>(sizeof pInfo->szText));
        pInfo->lpszText = pInfo->szText;
    } else {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        const int n = ::MultiByteToWideChar(1252, 0, strTip, -1, pInfo->szText,
                                            static_cast<int>(sizeof pInfo->szText / sizeof(WCHAR)));
        if (n == 0)
            pInfo->szText[sizeof pInfo->szText / sizeof(WCHAR) - 1] = 0;
        pInfo->lpszText = pInfo->szText;
    }
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

void CVexaSubDlg::UpdateFormatState()
{
    if (m_editor.GetSafeHwnd() == NULL)
        return;
    // The control may have dropped the caret's format that a symbol left: the buttons show it.
    m_editor.RestoreCaretFormat();
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, backColour = 0;
    CString strFace;
    LONG height = 0;
    m_editor.GetCharFormat(mask, effects, colour, backColour, strFace, height, FALSE);

    DWORD paraMask = 0;
    WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
    short tabCount = 0;
    LONG tabs[32] = {};
    LONG startIndent = 0, offset = 0, rightIndent = 0, spaceBefore = 0, lineSpacing = 0, spaceAfter = 0;
    BYTE lineSpacingRule = 0;
    SHORT style = 0;
    m_editor.GetParaFormat(paraMask, alignment, tabCount, tabs, numbering, numberingStyle, numberingTab, startIndent,
                           offset, rightIndent, spaceBefore, lineSpacingRule, lineSpacing, spaceAfter, style);

    const BOOL bBars = m_toolBar1.GetSafeHwnd() != NULL && m_toolBar2.GetSafeHwnd() != NULL;
    // Undo and redo show whether there is anything to undo or redo.
    if (bBars && m_editor.IsWindowEnabled()) {
        m_toolBar1.GetToolBarCtrl().EnableButton(ID_VEXA_UNDO, m_editor.CanUndo());
        m_toolBar1.GetToolBarCtrl().EnableButton(ID_VEXA_REDO, static_cast<BOOL>(m_editor.SendMessage(EM_CANREDO)));
    }
    if (mask & CFM_BOLD) {
        m_bBold = (effects & CFE_BOLD) != 0;
        if (bBars)
            SetButtonCheck(m_toolBar1, ID_VEXA_BOLD, m_bBold);
    }
    if (mask & CFM_ITALIC) {
        m_bItalic = (effects & CFE_ITALIC) != 0;
        if (bBars)
            SetButtonCheck(m_toolBar1, ID_VEXA_ITALIC, m_bItalic);
    }
    if (mask & CFM_UNDERLINE) {
        m_bUnderline = (effects & CFE_UNDERLINE) != 0;
        if (bBars)
            SetButtonCheck(m_toolBar1, ID_VEXA_UNDERLINE, m_bUnderline);
    }
    if (mask & (CFM_SUBSCRIPT | CFM_SUPERSCRIPT)) {
        m_bSubscript = (effects & CFE_SUBSCRIPT) != 0;
        m_bSuperscript = (effects & CFE_SUPERSCRIPT) != 0;
        if (bBars) {
            SetButtonCheck(m_toolBar1, ID_VEXA_SUBSCRIPT, m_bSubscript);
            SetButtonCheck(m_toolBar1, ID_VEXA_SUPERSCRIPT, m_bSuperscript);
        }
    }
    if (mask & CFM_FACE) {
        m_bSymbolFont = strFace == "Symbol";
        if (bBars)
            SetButtonCheck(m_toolBar1, ID_VEXA_SYMBOLFONT, m_bSymbolFont);
    }
    if (bBars && m_toolBar2.m_cbHeight.GetSafeHwnd() != NULL) {
        CString strHeight;
        if (mask & CFM_SIZE)
            strHeight.Format("%ld", static_cast<long>(height / 20));
        m_toolBar2.m_cbHeight.SetWindowText(strHeight);
    }
    if (mask & CFM_COLOR) {
        m_bFormula = colour == m_editor.GetFormulaColour();
        if (bBars)
            SetButtonCheck(m_toolBar1, ID_VEXA_FORMULA, m_bFormula);
    }
    m_nNumbering = (paraMask & PFM_NUMBERING) ? numbering : 0;
    if (bBars)
        SetButtonCheck(m_toolBar2, ID_VEXA_BULLETS, m_nNumbering == 1);
    if (paraMask & PFM_ALIGNMENT) {
        switch (alignment) {
        case PFA_LEFT: m_nAlignIndex = 0; break;
        case PFA_CENTER: m_nAlignIndex = 1; break;
        case PFA_RIGHT: m_nAlignIndex = 2; break;
        case PFA_JUSTIFY: m_nAlignIndex = 3; break;
        default: m_nAlignIndex = -1; break;
        }
    } else {
        m_nAlignIndex = -1;
    }
    if (bBars) {
        SetButtonCheck(m_toolBar2, ID_VEXA_ALIGN_LEFT, m_nAlignIndex == 0);
        SetButtonCheck(m_toolBar2, ID_VEXA_ALIGN_CENTER, m_nAlignIndex == 1);
        SetButtonCheck(m_toolBar2, ID_VEXA_ALIGN_RIGHT, m_nAlignIndex == 2);
        SetButtonCheck(m_toolBar2, ID_VEXA_ALIGN_JUSTIFY, m_nAlignIndex == 3);
    }
    m_nStyleIndex = (paraMask & PFM_STYLE) ? (style < 0 ? -style : style) - 1 : -1;
    if (bBars && m_toolBar2.m_cbStyle.GetSafeHwnd() != NULL)
        m_toolBar2.m_cbStyle.SetCurSel(m_nStyleIndex);
    m_nStartIndent = (paraMask & PFM_STARTINDENT) ? startIndent : 0;
    m_nOffset = (paraMask & PFM_OFFSET) ? offset : 0;
    if (paraMask & PFM_LINESPACING)
        m_nLineSpacing = static_cast<signed char>(lineSpacing == 0 ? 0 : lineSpacing / 10 - 2);
    else
        m_nLineSpacing = -1;
}

void CVexaSubDlg::SetButtonCheck(CToolBar& bar, UINT nID, BOOL bCheck)
{
    if (bar.GetSafeHwnd() != NULL)
        bar.GetToolBarCtrl().CheckButton(static_cast<int>(nID), bCheck);
}

BOOL CVexaSubDlg::IsButtonChecked(CToolBar& bar, UINT nID)
{
    return bar.GetSafeHwnd() != NULL && bar.GetToolBarCtrl().IsButtonChecked(static_cast<int>(nID));
}

BOOL CVexaSubDlg::ExchangeData(BOOL bSave)
{
    if (m_pSubData == NULL || m_editor.GetSafeHwnd() == NULL)
        return FALSE;
    // Called from the host's data exchange too: no exception leaves it.
    try {
        return bSave ? SaveData() : LoadData();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    return FALSE;
}

BOOL CVexaSubDlg::HoldsUnreadText() const
{
    return (m_pSubData != NULL && m_pSubData->HoldsUnreadText()) || !m_strNotShown.IsEmpty();
}

CString CVexaSubDlg::TextBeyondThePage() const
{
    if (m_pSubData == NULL || m_pSubData->HoldsUnreadText() || m_pSubData->m_rtfText.GetCount() != 1)
        return CString();
    // The other bounds are the position's: a text it read is within them.
    if (!ExceedsRtfTextHeldGroups(m_pSubData->m_rtfText.GetChunk(0), m_pSubData->m_rtfText.GetChunkSize(0)))
        return CString();
    return DescribeRtfTextBound(kRtfTooManyHeldGroups, Translate("Der Text der Position")) + Translate(kMsgTextNotShown);
}

BOOL CVexaSubDlg::SaveData()
{
    UpdateData(TRUE);
    // The position keeps the text it did not read; the editor has nothing to give it.
    if (HoldsUnreadText())
        return TRUE;
    // A text not edited goes back as the position holds it, byte for byte, whoever wrote it: the
    // control's own form of it would change the input and have it calculated again.
    if (!ShowsTextUnedited()) {
        long nStart = 0, nEnd = 0;
        m_editor.HasSelection(nStart, nEnd);
        m_editor.SelectRange(0, -1);
        long nAllStart = 0, nAllEnd = 0;
        m_editor.HasSelection(nAllStart, nAllEnd);
        m_pSubData->m_bEmpty = nAllStart == 0 && nAllEnd == 1;
        m_editor.SelectRange(nStart, nEnd);
        // Text typed since, or a text the editor no longer shows, is not calculated yet.
        m_bCalculated = FALSE;
        if (!StreamOutWithinBounds(m_pSubData->m_rtfText))
            return FALSE;
        RememberShownText(TRUE);
        m_pSubData->m_bFromSheet = 0;
        m_storedText.RemoveAll();
    } else if (m_storedText.GetCount() == 1 && RtfTextEquals(m_pSubData->m_rtfText, m_strStoredOwnForm) &&
               m_strShownText == m_strStoredOwnForm) {
        // Read in the editor's own form and changed by nothing since: the position's bytes.
        m_pSubData->m_rtfText.Assign(m_storedText);
    }
    if (m_toolBar2.m_cbZoom.GetSafeHwnd() != NULL)
        g_RegSettings.SetInt(kSettings, "iZoom", m_toolBar2.m_cbZoom.GetCurSel());
    return TRUE;
}

BOOL CVexaSubDlg::StreamOutWithinBounds(CRtfStreamBuffer& buf)
{
    CRtfStreamBuffer text;
    if (!m_editor.StreamOut(text, FALSE)) {
        AfxMessageBox(Translate(kMsgTextNotGivenBack), MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    ERtfTextBound bound = FindExceededRtfTextBound(text.GetChunk(0), text.GetChunkSize(0));
    // Paragraphs longer than the bound are broken, and shorter ones while their squares or the
    // lines they wrap into add up to too much.
    int nBrokenAt = 0;
    for (int nMax = kMaxRtfTextStretch; nMax >= kMinBrokenStretch
                                        && (bound == kRtfTooLongStretch || bound == kRtfTooManyLongStretches
                                            || bound == kRtfTooCostlyLayout);
         nMax /= 2) {
        if (!m_editor.BreakLongStretches(nMax))
            continue;
        nBrokenAt = nMax;
        if (!m_editor.StreamOut(text, FALSE)) {
            AfxMessageBox(Translate(kMsgTextNotGivenBack), MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        bound = FindExceededRtfTextBound(text.GetChunk(0), text.GetChunkSize(0));
    }
    if (nBrokenAt > 0) {
        CString strMessage;
        strMessage.Format(Translate(kMsgParagraphsBroken), nBrokenAt);
        AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
    }
    if (bound != kRtfWithinBounds) {
        CString strMessage;
        strMessage.Format(Translate(kMsgTextNotTaken),
                          static_cast<LPCSTR>(DescribeRtfTextBound(bound, Translate("Er"), text.GetChunk(0), text.GetChunkSize(0))));
        AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    buf.Assign(text);
    return TRUE;
}

BOOL CVexaSubDlg::LoadData()
{
    m_storedText.RemoveAll();
    m_strStoredOwnForm.Empty();
    m_strNotShown = TextBeyondThePage();
    if (HoldsUnreadText()) {
        // Nothing can be written where the text stays as it is: the page says why, disabled.
        EnableEditing(FALSE);
        m_editor.SetWindowText(m_strNotShown.IsEmpty() ? m_pSubData->GetUnreadMessage() : m_strNotShown);
        m_editor.SendMessage(EM_SETMODIFY, FALSE);
        m_strShownText.Empty();
        m_bCalculated = FALSE;
        return UpdateData(FALSE);
    }
    if (m_pSubData->m_bConverted || HasPlaceholders(m_pSubData->m_rtfText)) {
        // The editor reads the text taken over from the variable sheet, or one whose
        // placeholders mark formulas, in its own form first; the round trip goes through RTF,
        // not the clipboard, which may be full, locked or another program's.
        m_editor.StreamIn(m_pSubData->m_rtfText, FALSE);
        CRtfStreamBuffer own;
        if (m_editor.StreamOut(own, FALSE) && own.GetCount() == 1) {
            if (!m_pSubData->m_bConverted) {
                m_storedText.Assign(m_pSubData->m_rtfText);
                m_strStoredOwnForm = GetRtfText(own);
            }
            m_pSubData->m_rtfText.Assign(own);
        }
        RememberShownText();
        m_bCalculated = FALSE;
        if (m_pSubData->m_bConverted)
            CalculateSubDocument(m_pSubData->m_rtfText, m_editor.GetFormulaColour(), m_pSubData);
        m_pSubData->m_bConverted = 0;
    }
    // The imported values read again from their positions; the calculation defines them, so
    // that the text is evaluated once.
    if (m_pSubData->m_pOwner != NULL)
        m_pSubData->m_pOwner->m_varDef.RefreshImportedValues();
    // A text shown as calculated from the same values is not calculated again (a return to the
    // page after another one, say).
    const CString strInputs = CalculationInputs();
    if (!IsCalculated(strInputs)) {
        // Calculated before the editor reads it, so that it reads the text once; a text that it
        // shows already it does not read again. What reading the position evaluated is taken over
        // while nothing it depended on has changed.
        try {
            CalculateOwnSubDocument(m_editor.GetFormulaColour(), m_pSubData);
        } catch (CException* e) {
            e->ReportError();
            e->Delete();
        }
        if (m_pSubData->m_rtfText.GetCount() != 1 || m_editor.SendMessage(EM_GETMODIFY) != 0
            || !RtfTextEquals(m_pSubData->m_rtfText, m_strShownText)) {
            m_editor.StreamIn(m_pSubData->m_rtfText, FALSE);
            RememberShownText();
        }
        RememberCalculation(strInputs);
    }
    CStringArray records;
    records.Copy(m_editor.GetCommands());
    TakeOverLoadRecords(records);
    ApplyZoom();
    m_editor.Invalidate();
    EnableEditing(TRUE);
    return UpdateData(FALSE);
}

void CVexaSubDlg::RememberShownText(BOOL bGivenBack)
{
    m_strShownText = m_pSubData->m_rtfText.GetCount() == 1 ? GetRtfText(m_pSubData->m_rtfText) : CString();
    // What the editor gives back of the text it shows now tells a later edit, which its modify
    // state may miss (a command that streams a text in). It is taken when it is first needed:
    // the editor calls for it before anything may change its text.
    m_strShownOut.Empty();
    m_bShownOutDue = !bGivenBack;
    if (bGivenBack) {
        m_strShownOut = m_strShownText;
        m_editor.CallBeforeChange(nullptr);
    } else {
        m_editor.CallBeforeChange([this] { TakeShownOut(); });
    }
    m_editor.SendMessage(EM_SETMODIFY, FALSE);
}

void CVexaSubDlg::TakeShownOut()
{
    if (!m_bShownOutDue)
        return;
    m_bShownOutDue = FALSE;
    m_editor.CallBeforeChange(nullptr);
    CRtfStreamBuffer out;
    m_strShownOut = m_editor.StreamOut(out, FALSE) && out.GetCount() == 1 ? GetRtfText(out) : CString();
}

BOOL CVexaSubDlg::ShowsTextUnedited()
{
    TakeShownOut();
    // Edits undone leave the control's modify state set: with nothing left to undo, the text
    // itself tells (below).
    if ((m_editor.SendMessage(EM_GETMODIFY) != 0 && m_editor.SendMessage(EM_CANUNDO) != 0) || m_strShownOut.IsEmpty())
        return FALSE;
    // A position without a text shows an empty page: left as it was shown, it stays without one.
    const bool bNoText = m_pSubData->m_rtfText.GetCount() == 0 && m_strShownText.IsEmpty();
    if (!bNoText) {
        if (m_pSubData->m_rtfText.GetCount() != 1)
            return FALSE;
        // The position's bytes given back by a save before stand for the own form they were read in.
        const bool bStoredGivenBack = m_storedText.GetCount() == 1 && m_strShownText == m_strStoredOwnForm &&
                                      RtfTextEquals(m_pSubData->m_rtfText, GetRtfText(m_storedText));
        if (!RtfTextEquals(m_pSubData->m_rtfText, m_strShownText) && !bStoredGivenBack)
            return FALSE;
    }
    CRtfStreamBuffer out;
    return m_editor.StreamOut(out, FALSE) && out.GetCount() == 1 && RtfTextEquals(out, m_strShownOut);
}

CString CVexaSubDlg::CalculationInputs() const
{
    // What a calculation reads besides the text: the imported values, the export values it
    // fills and the settings of the warning marks.
    CString strInputs;
    strInputs.Format("%d\n", GetWarningMarkSettings());
    if (CBaseData* pPosition = GetPosition()) {
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
        pPosition->m_varDef.GetImportedValues(values);
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
            strInputs.AppendFormat("%s\t%s\t%s\t%s\t%.17g\n", static_cast<LPCSTR>(values[i].varPath),
                                   static_cast<LPCSTR>(values[i].varName), static_cast<LPCSTR>(values[i].desc),
                                   static_cast<LPCSTR>(values[i].unit), values[i].value);
    }
    strInputs += "\n";
    for (INT_PTR i = 0; i < m_pSubData->m_exportValues.GetSize(); ++i)
        strInputs.AppendFormat("%s\t%.17g\n", static_cast<LPCSTR>(m_pSubData->m_exportValues[i].varName),
                               m_pSubData->m_exportValues[i].val);
    return strInputs;
}

BOOL CVexaSubDlg::IsCalculated(const CString& strInputs) const
{
    if (!m_bCalculated || strInputs != m_strCalculatedInputs || m_pSubData->m_rtfText.GetCount() != 1
        || m_editor.SendMessage(EM_GETMODIFY) != 0)
        return FALSE;
    return RtfTextEquals(m_pSubData->m_rtfText, m_strShownText);
}

void CVexaSubDlg::RememberCalculation(const CString& strInputs)
{
    // A text that called a script or random function may give another value each time: it is
    // always calculated.
    m_bCalculated = m_pSubData->GetOwnerParser() != NULL && !m_pSubData->m_evaluation.Varies();
    m_strCalculatedInputs = strInputs;
}

void CVexaSubDlg::CalculateWithProgress()
{
    if (m_bCalculating || m_pSubData == NULL || m_editor.GetSafeHwnd() == NULL || HoldsUnreadText())
        return;
    // Set before the progress window lets messages through: commands meanwhile do nothing.
    m_bCalculating = TRUE;
    // A text the position could not read back is neither calculated nor taken.
    CRtfStreamBuffer text;
    if (!StreamOutWithinBounds(text)) {
        m_bCalculating = FALSE;
        return;
    }
    long nStart = 0, nEnd = 0;
    m_editor.GetSel(nStart, nEnd);
    // Without its window the calculation still runs.
    CProgressDlg progress(IDS_VEXA_CALC_CAPTION);
    const BOOL bProgress = progress.Create(this);
    if (bProgress) {
        progress.SetStep(1);
        progress.SetRange(0, 4);
        progress.StepIt();
    }
    m_bCalculated = FALSE;
    try {
        m_pSubData->m_rtfText.Assign(text);
        if (bProgress)
            progress.StepIt();
        CalculateSubDocument(m_pSubData->m_rtfText, m_editor.GetFormulaColour(), m_pSubData);
        if (bProgress)
            progress.StepIt();
        // A calculation that failed halfway leaves the editor's text as it was.
        m_editor.StreamIn(m_pSubData->m_rtfText, FALSE);
        RememberShownText();
        RememberCalculation(CalculationInputs());
        if (bProgress)
            progress.StepIt();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    if (bProgress)
        progress.DestroyWindow();
    m_editor.SetFocus();
    m_editor.SetSel(nStart, nEnd);
    ApplyZoom();
    ExchangeData(TRUE);
    CStringArray records;
    records.Copy(m_editor.GetCommands());
    TakeOverLoadRecords(records);
    m_editor.Invalidate();
    m_bCalculating = FALSE;
}

void CVexaSubDlg::TakeOverLoadRecords(const CStringArray& records)
{
    CBaseData* pPosition = GetPosition();
    if (pPosition == NULL)
        return;
    CSourceJudgements judgements;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        CStringArray parts;
        SplitString(records[i], '|', &parts);
        if (parts.GetSize() != 3 || parts[0].CompareNoCase("LT") != 0)
            continue;
        CImportData::ImpVal value;
        value.varPath = parts[1];
        value.varName = parts[2];
        // A source that gives nothing to take (a text that is no number, a result not to be
        // taken) gives no value, not 0.
        // Read from beside the position, as the sheet reads its imported values.
        if (CImportData::ImpVal::FoundNothingToTake(value.Refresh(pPosition->m_varDef.m_strProjectFolder, &judgements))) {
            AfxMessageBox(value.message, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        AddImportedValue(pPosition->m_varDef, value);
    }
}

void CVexaSubDlg::AskInputValues(BOOL bAlways, CVexaSubData* pSub)
{
    if (pSub == NULL || pSub->m_inputValues.GetSize() == 0)
        return;
    if (!bAlways) {
        CBaseData* pOwner = pSub->m_pOwner;
        const int hDoc = pOwner != NULL ? pOwner->m_hDoc : 0;
        const int hRoot = hDoc != 0 ? NORVIK_GetRootElement(hDoc) : 0;
        const int hInfo = hRoot != 0 ? NORVIK_FindFirstChild(hRoot, "info") : 0;
        if (hInfo == 0 || NORVIK_GetInt(hInfo, "bIsTemplate") == 0)
            return;
    }
    CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&> values;
    values.Copy(pSub->m_inputValues);
    if (!EditInputValues(values))
        return;
    WriteInputValues(pSub, values);
}

void CVexaSubDlg::WriteInputValues(CVexaSubData* pSub,
                                   const CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values)
{
    if (pSub == NULL || pSub->m_rtfText.GetCount() != 1)
        return;
    CFormulaList formulas;
    FindFormulas(pSub->m_rtfText, formulas, m_editor.GetFormulaColour());
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i)
        ParseFormula(formulas[i]);
    CTRXParser* pParser = pSub->GetOwnerParser();
    CTRXParser* pTemporary = NULL;
    if (pParser == NULL)
        pParser = pTemporary = new CTRXParser;
    const int hScript = m_pSubData != NULL ? m_pSubData->GetScriptSession() : pSub->GetScriptSession();
    try {
        for (INT_PTR v = 0; v < values.GetSize(); ++v) {
            for (INT_PTR i = 0; i < formulas.GetSize(); ++i) {
                CVexaRichEditText::CFormula& f = formulas[i];
                if (f.m_nKind != CVexaRichEditText::CFormula::KIND_ASSIGNMENT || f.m_nStart < 0 ||
                    f.m_strName != values[v].varName)
                    continue;
                f.m_strExpression.Format("%.*lf", f.m_nDigits, values[v].val);
                EvaluateFormula(formulas, static_cast<int>(i), hScript, pParser, NULL);
            }
        }
        WriteBackFormulas(pSub->m_rtfText, formulas);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    delete pTemporary;
}

int CVexaSubDlg::WriteTextFile(const char* pszPath, const char* pszText)
{
    // Written whole, as a file in text mode: a failure on the way leaves the file as it was.
    return WriteNamedFile(pszPath, TextFileBytes(pszText)) ? 0 : EOF;
}
