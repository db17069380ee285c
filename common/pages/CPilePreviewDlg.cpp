/*
 * Shows four preview pages behind a tab control, binds them to a module's data, and places the
 * buttons "bearbeiten" and "drucken" beside the tabs. CreateBeside binds the data and its graph
 * controls before the window exists, then turns the popup into a child of the host's window. Each
 * page change shows one page, has the hidden pages save and the shown page load, and fills the
 * output page with the result document. m_nLastPage remembers the page left before the current
 * one, but never the results page. The buttons show only on the output page and narrow when the
 * strip beside the tabs is short.
 */
#include "CPilePreviewDlg.h"

#include "CPlugInEntry.h"
#include "CRegSettings.h"
#include "OutputDocuments.h"
#include "PilePreviewResource.h"
#include "ShowRtfTip.h"
#include "TabPageLayout.h"

namespace
{
// The tab texts are in the same order as GetPage and the page templates. They are translated when
// the tabs are inserted.
const char* const kTabTexts[CPilePreview::PAGE_COUNT] = { "3D - Ansicht", "2D - Ansicht", "Vorschau Ausgabe",
                                                          "Ergebnis Ausgabe" };
const char* const kEdit  = "bearbeiten";
const char* const kPrint = "drucken";

// The results tab of the input dialog.
const int kInputResultsTab = 5;

// The background of the result document: setting "rgb3".
const char* const kSettingBackground = "rgb3";
// White, used when the setting is missing.
const int kDefaultBackground = 0xFFFFFF;
}

BEGIN_MESSAGE_MAP(CPilePreviewDlg, CDlgBase)
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGING, IDC_PILE_PREVIEW_TAB, OnTabSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_PILE_PREVIEW_TAB, OnTabSelChange)
    ON_BN_CLICKED(IDC_PILE_PREVIEW_EDIT, OnEditOutput)
    ON_BN_CLICKED(IDC_PILE_PREVIEW_PRINT, OnPrintOutput)
END_MESSAGE_MAP()

CPilePreviewDlg::CPilePreviewDlg(const CModuleTexts& texts)
    : CDlgBase(IDD_PILE_PREVIEW), m_texts(texts), m_nLastPage(PAGE_3D), m_pData(NULL)
{
    SetTranslation(texts.pszTrFile, texts.pszSection);
    // Every page translates in the dialog's file and section.
    for (int i = 0; i < PAGE_COUNT; ++i)
        GetPage(i)->SetTranslation(texts.pszTrFile, texts.pszSection);
    // This is paired with UnregisterWindow in the destructor.
    CPlugInEntry::RegisterWindow(this);
}

CPilePreviewDlg::~CPilePreviewDlg()
{
    // Keeps MFC on this module's state while the window and its pages are destroyed.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    // Runs after the window is gone, so the data stops pointing at this preview and every page
    // drops its pointer.
    SetPileData(NULL);
    CPlugInEntry::UnregisterWindow(this);
}

INT_PTR CPilePreviewDlg::CreateBeside(CPilePreviewDlg* pDlg, CPileData* pData, CPlugInInputDlg* pInputDlg,
                                      CWnd* pParent)
{
    // The data is set before Create because OnInitDialog already calls OnPageChanged, which reads
    // m_pData.
    pDlg->SetPileData(pData);
    // The module data knows its preview before the preview's pages first draw.
    pData->m_pMainDlg = pInputDlg;
    pData->BindPreview(pDlg, pDlg->GetGraph2D(), pDlg->GetResultGraph(), pDlg->GetGraph3D());
    // If creation fails, the dialog is deleted here and 0 is returned, so the caller must not
    // touch pDlg again.
    if (!pDlg->Create(IDD_PILE_PREVIEW, NULL)) {
        delete pDlg;
        return 0;
    }
    // Made as a popup, since a child needs its parent at creation; the host's window holds it.
    pDlg->ModifyStyle(WS_POPUP, WS_CHILD);
    pDlg->SetParent(pParent);
    pDlg->ShowWindow(SW_SHOWNORMAL);
    // On success the return value is the dialog's address, which is never 0.
    return reinterpret_cast<INT_PTR>(pDlg);
}

void CPilePreviewDlg::SetPileData(CPileData* pData)
{
    // The module data no longer points to a preview that lets go of it.
    if (m_pData != NULL)
        m_pData->ReleasePreview(this);
    // Set before the pages are updated, so pages and dialog always share one pointer.
    m_pData = pData;
    for (int i = 0; i < PAGE_COUNT; ++i)
        GetPage(i)->SetData(pData);
}

CPilePreviewPage* CPilePreviewDlg::GetPage(int nTab)
{
    // The order here matches kTabTexts and the templates in OnInitDialog. An index out of range
    // gives NULL.
    CPilePreviewPage* const pages[PAGE_COUNT] = { &m_page3D, &m_page2D, &m_pageRtf, &m_pageResu };
    return nTab >= 0 && nTab < PAGE_COUNT ? pages[nTab] : NULL;
}

void CPilePreviewDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PILE_PREVIEW_TAB, m_tab);
    DDX_Control(pDX, IDC_PILE_PREVIEW_PRINT, m_btnPrint);
    DDX_Control(pDX, IDC_PILE_PREVIEW_EDIT, m_btnEdit);
}

BOOL CPilePreviewDlg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // The placeholder stays hidden. It marks the area that PlaceTabPages gives to the pages.
    GetDlgItem(IDC_PILE_PREVIEW_PLACEHOLDER)->ShowWindow(SW_HIDE);
    const UINT templates[PAGE_COUNT] = { IDD_PILE_PREVIEW3D, IDD_PILE_PREVIEW2D, IDD_PILE_PREVIEWRTF,
                                         IDD_PILE_PREVIEWRESU };
    for (int i = 0; i < PAGE_COUNT; ++i)
        GetPage(i)->Create(templates[i], this);
    for (int i = 0; i < PAGE_COUNT; ++i)
        m_tab.InsertItem(i, Translate(kTabTexts[i]));
    // SetCurSel sends no TCN_SELCHANGE, so OnPageChanged is called directly to show the first
    // page.
    m_tab.SetCurSel(PAGE_3D);
    LayoutPages();
    OnPageChanged(TRUE);
    m_page3D.SetFocus();
    m_btnEdit.SetWindowText(Translate(kEdit));
    m_btnPrint.SetWindowText(Translate(kPrint));
    PlaceButtons();
    return TRUE;
}

void CPilePreviewDlg::SetButtonPicture(CButtonST& button, UINT nBitmap)
{
    // A bitmap id of 0 removes the picture so that the text alone shows.
    if (nBitmap == 0) {
        button.SetPicture(NULL);
        return;
    }
    // Shared: the system frees it with the module.
    const HBITMAP hBitmap = static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nBitmap),
                                                              IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS | LR_SHARED));
    // If loading fails, the button keeps its previous picture.
    if (hBitmap != NULL)
        button.SetPicture(hBitmap);
}

void CPilePreviewDlg::OnOK()
{
}

void CPilePreviewDlg::OnCancel()
{
}

int CPilePreviewDlg::GetCurrentPage() const
{
    // Returns -1 before the tab control's window exists.
    return ::IsWindow(m_tab.GetSafeHwnd()) ? m_tab.GetCurSel() : -1;
}

void CPilePreviewDlg::SelectPage(int nTab, BOOL bNotify)
{
    const int nCurrent = GetCurrentPage();
    // Does nothing before creation, for a tab out of range, or for the page already shown, so
    // m_nLastPage changes only on a real switch.
    if (nCurrent < 0 || nTab < 0 || nTab >= PAGE_COUNT || nTab == nCurrent)
        return;
    // The results page is never remembered. Going from 2D to Results and then to Output leaves
    // m_nLastPage at 2D.
    if (nCurrent != PAGE_RESULTS)
        m_nLastPage = nCurrent;
    m_tab.SetCurSel(nTab);
    OnPageChanged(bNotify);
}

void CPilePreviewDlg::OnTabSelChanging(NMHDR*, LRESULT* pResult)
{
    // A click remembers the page it leaves, as SelectPage does.
    const int nCurrent = GetCurrentPage();
    if (nCurrent >= 0 && nCurrent != PAGE_RESULTS)
        m_nLastPage = nCurrent;
    *pResult = 0;
}

void CPilePreviewDlg::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    OnPageChanged(TRUE);
    *pResult = 0;
}

void CPilePreviewDlg::OnPageChanged(BOOL bNotify)
{
    const int t = GetCurrentPage();
    if (t < 0 || t >= PAGE_COUNT)
        return;
    // Shows the tip file of the current tab.
    ShowRtfTip(m_texts.pszTrFile, m_texts.pszSection, m_texts.pszTips[t]);

    for (int i = 0; i < PAGE_COUNT; ++i) {
        CPilePreviewPage* pPage = GetPage(i);
        if (!::IsWindow(pPage->GetSafeHwnd()))
            continue;
        pPage->ShowWindow(i == t ? SW_SHOW : SW_HIDE);
        // The hidden pages save their data (TRUE) and the shown page loads its data (FALSE).
        pPage->UpdateData(i != t);
    }

    CPlugInInputDlg* pInputDlg = m_pData != NULL ? m_pData->m_pMainDlg : NULL;
    if (t == PAGE_OUTPUT && m_pData != NULL) {
        // The input pages are saved before the output is shown.
        if (pInputDlg != NULL)
            pInputDlg->SavePages();
        int nBackground = kDefaultBackground;
        // The colour falls back to white when the setting cannot be read.
        g_RegSettings.GetInt("", kSettingBackground, &nBackground, kDefaultBackground);
        m_pageRtf.m_richText.SetBackColor(static_cast<COLORREF>(nBackground));
        m_pData->ShowOutput(&m_pageRtf.m_richText);
        m_pageRtf.m_richText.SetFocus();
    }
    else if (t == PAGE_RESULTS && pInputDlg != NULL) {
        pInputDlg->SavePages();
        // Only a user's switch moves the input dialog to its results tab, so a caller that selects
        // this page with bNotify FALSE is not sent back.
        if (bNotify)
            pInputDlg->ShowInputCell(kInputResultsTab, 0, 0, 0);
    }

    ShowButtons(t);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (m_pData != NULL)
        m_pData->RefreshPreview(0);
}

void CPilePreviewDlg::ShowButtons(int nTab)
{
    // The edit and print buttons show only on the output page.
    const int nShow = nTab == PAGE_OUTPUT ? SW_SHOW : SW_HIDE;
    if (::IsWindow(m_btnEdit.GetSafeHwnd()))
        m_btnEdit.ShowWindow(nShow);
    if (::IsWindow(m_btnPrint.GetSafeHwnd()))
        m_btnPrint.ShowWindow(nShow);
}

void CPilePreviewDlg::LayoutPages()
{
    // OnSize can arrive before OnInitDialog has created the pages. Until then layout is skipped.
    if (!::IsWindow(m_page2D.GetSafeHwnd()))
        return;
    PlaceTabPages(this, m_resizeCtrl, &m_tab, GetDlgItem(IDC_PILE_PREVIEW_PLACEHOLDER),
                  { &m_page3D, &m_page2D, &m_pageRtf, &m_pageResu });
    PlaceButtons();
}

void CPilePreviewDlg::PlaceButtons()
{
    if (!::IsWindow(m_btnEdit.GetSafeHwnd()) || !::IsWindow(m_btnPrint.GetSafeHwnd()))
        return;
    // Both at the tab control's right edge, beside its tabs, however wide the host makes the
    // preview.
    CRect rcTab;
    m_tab.GetWindowRect(&rcTab);
    ScreenToClient(&rcTab);
    // The widths of the template, narrowed alike when the strip beside the tabs is narrower.
    if (m_buttonSizes.empty()) {
        for (CButtonST* pButton : { &m_btnPrint, &m_btnEdit }) {
            CRect rc;
            pButton->GetWindowRect(&rc);
            m_buttonSizes.push_back(rc.Size());
        }
    }
    const int nGap = 4;
    CRect rcLastTab;
    const int nTabs = m_tab.GetItemCount();
    // GetItemRect is relative to the tab control, so rcTab.left is added.
    const bool bLastTab = nTabs > 0 && m_tab.GetItemRect(nTabs - 1, &rcLastTab);
    const int nTabsRight = rcTab.left + (bLastTab ? rcLastTab.right : 0);
    // This is the room right of the last tab, less three gaps: at the right edge, between the
    // buttons and beside the tabs. With tabs from 0 to 600 and the last tab ending at 400, the
    // room is 188.
    const int nRoom = rcTab.right - nTabsRight - 3 * nGap;
    const int nWanted = m_buttonSizes[0].cx + m_buttonSizes[1].cx;
    int nRight = rcTab.right - nGap;
    const int nTop = rcTab.top + 1;
    // Narrowed, they show their texts without the pictures, which would cover them.
    const bool bNarrow = nRoom < nWanted && nRoom > 0;
    SetButtonPicture(m_btnPrint, bNarrow ? 0 : m_texts.nPrintBitmap);
    SetButtonPicture(m_btnEdit, bNarrow ? 0 : m_texts.nEditBitmap);
    int i = 0;
    // "drucken" is placed rightmost, then "bearbeiten" to its left, in the same order as
    // m_buttonSizes.
    for (CButtonST* pButton : { &m_btnPrint, &m_btnEdit }) {
        const CSize& size = m_buttonSizes[static_cast<size_t>(i++)];
        // Both widths shrink in proportion. With 188 of room and two 100-wide buttons, each
        // becomes 94 wide: "drucken" at 502 and "bearbeiten" at 404.
        const int nWidth = bNarrow ? size.cx * nRoom / nWanted : size.cx;
        nRight -= nWidth;
        pButton->SetWindowPos(NULL, nRight, nTop, nWidth, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        nRight -= nGap;
    }
}

void CPilePreviewDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBase::OnSize(nType, cx, cy);
    LayoutPages();
}

void CPilePreviewDlg::RestorePerspective()
{
    m_page3D.OnRestorePerspective();
}

CString CPilePreviewDlg::GetOutputFile()
{
    CString strPath;
    // Without data the path stays empty.
    if (m_pData != NULL)
        m_pData->GetOutputFileName(&strPath);
    return strPath;
}

void CPilePreviewDlg::OnEditOutput()
{
    OpenOutputDocument(GetOutputFile());
}

void CPilePreviewDlg::OnPrintOutput()
{
    PrintOutputDocument(GetOutputFile());
}
