#include "CPelkQPreviewDlg.h"

#include "CPelkQData.h"
#include "CPlugInEntry.h"
#include "CPlugInInputDlg.h"
#include "CRegSettings.h"
#include "OutputDocuments.h"
#include "PelkQPreviewResource.h"
#include "ShowRtfTip.h"
#include "TabPageLayout.h"

namespace
{
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQPreview";

// The tabs: text, page template and tip file.
struct PreviewTab
{
    const char* pszText;
    UINT nTemplate;
    const char* pszTip;
};
const PreviewTab kTabs[CPelkQPreviewDlg::PAGE_COUNT] = {
    { "3D - Ansicht", IDD_PELKQ_PREVIEW3D, "PelkQ3DDlg.rtf" },
    { "2D - Ansicht", IDD_PELKQ_PREVIEW2D, "PelkQ2DDlg.rtf" },
    { "Vorschau Ausgabe", IDD_PELKQ_PREVIEWRTF, "PelkQRtfVorschau.rtf" },
    { "Ergebnis Ausgabe", IDD_PELKQ_PREVIEWRESU, "PelkQResuDlg.rtf" },
};
const char* const kEdit  = "bearbeiten";
const char* const kPrint = "drucken";

// The results tab of the input dialog.
const int kInputResultsTab = 5;

// The background of the result document: setting "rgb3".
const char* const kSettingBackground = "rgb3";
const int kDefaultBackground = 0xFFFFFF;
}

BEGIN_MESSAGE_MAP(CPelkQPreviewDlg, CDlgBase)
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGING, IDC_PELKQ_PREVIEW_TAB, OnTabSelChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_PELKQ_PREVIEW_TAB, OnTabSelChange)
    ON_BN_CLICKED(IDC_PELKQ_EDIT_OUTPUT, OnEditOutput)
    ON_BN_CLICKED(IDC_PELKQ_PRINT_OUTPUT, OnPrintOutput)
END_MESSAGE_MAP()

CPelkQPreviewDlg::CPelkQPreviewDlg() : CDlgBase(IDD_PELKQ_PREVIEW), m_nLastPage(PAGE_3D), m_pData(NULL)
{
    SetTranslation(kTrFile, kTrSection);
    CPlugInEntry::RegisterWindow(this);
}

CPelkQPreviewDlg::~CPelkQPreviewDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    SetData(NULL);
    CPlugInEntry::UnregisterWindow(this);
}

void CPelkQPreviewDlg::SetData(void* pData)
{
    // The module data no longer points to a preview that lets go of it.
    if (m_pData != NULL && m_pData->m_pPreviewDlg == this) {
        m_pData->m_pPreviewDlg = NULL;
        m_pData->m_pGraph2D = NULL;
        m_pData->m_pGraphResult = NULL;
        m_pData->m_pGraph3D = NULL;
    }
    m_pData = static_cast<CPelkQData*>(pData);
    m_page3D.SetData(pData);
    m_page2D.SetData(pData);
    m_pageRtf.SetData(pData);
    m_pageResu.SetData(pData);
}

CPelkQPreviewPage* CPelkQPreviewDlg::GetPage(int nTab)
{
    CPelkQPreviewPage* const pages[PAGE_COUNT] = { &m_page3D, &m_page2D, &m_pageRtf, &m_pageResu };
    return nTab >= 0 && nTab < PAGE_COUNT ? pages[nTab] : NULL;
}

void CPelkQPreviewDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_PREVIEW_TAB, m_tab);
    DDX_Control(pDX, IDC_PELKQ_PRINT_OUTPUT, m_btnPrint);
    DDX_Control(pDX, IDC_PELKQ_EDIT_OUTPUT, m_btnEdit);
}

BOOL CPelkQPreviewDlg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    GetDlgItem(IDC_PELKQ_PAGE_PLACEHOLDER)->ShowWindow(SW_HIDE);
    for (int i = 0; i < PAGE_COUNT; ++i)
        GetPage(i)->Create(kTabs[i].nTemplate, this);
    for (int i = 0; i < PAGE_COUNT; ++i)
        m_tab.InsertItem(i, Translate(kTabs[i].pszText));
    m_tab.SetCurSel(PAGE_3D);
    LayoutPages();
    OnPageChanged(TRUE);
    m_page3D.SetFocus();
    m_btnEdit.SetWindowText(Translate(kEdit));
    m_btnPrint.SetWindowText(Translate(kPrint));
    return TRUE;
}

void CPelkQPreviewDlg::OnOK()
{
}

void CPelkQPreviewDlg::OnCancel()
{
}

int CPelkQPreviewDlg::GetCurrentPage() const
{
    return ::IsWindow(m_tab.GetSafeHwnd()) ? m_tab.GetCurSel() : -1;
}

void CPelkQPreviewDlg::SelectPage(int nTab, BOOL bNotify)
{
    const int nCurrent = GetCurrentPage();
    if (nCurrent < 0 || nTab < 0 || nTab >= PAGE_COUNT || nTab == nCurrent)
        return;
    if (nCurrent != PAGE_RESULTS)
        m_nLastPage = nCurrent;
    m_tab.SetCurSel(nTab);
    OnPageChanged(bNotify);
}

void CPelkQPreviewDlg::OnTabSelChanging(NMHDR*, LRESULT* pResult)
{
    // A click remembers the page it leaves, as SelectPage does.
    const int nCurrent = GetCurrentPage();
    if (nCurrent >= 0 && nCurrent != PAGE_RESULTS)
        m_nLastPage = nCurrent;
    *pResult = 0;
}

void CPelkQPreviewDlg::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    OnPageChanged(TRUE);
    *pResult = 0;
}

void CPelkQPreviewDlg::OnPageChanged(BOOL bNotify)
{
    const int t = GetCurrentPage();
    if (t < 0 || t >= PAGE_COUNT)
        return;
    ShowRtfTip(kTrFile, kTrSection, kTabs[t].pszTip);

    for (int i = 0; i < PAGE_COUNT; ++i) {
        CPelkQPreviewPage* pPage = GetPage(i);
        if (!::IsWindow(pPage->GetSafeHwnd()))
            continue;
        pPage->ShowWindow(i == t ? SW_SHOW : SW_HIDE);
        pPage->UpdateData(i != t);
    }

    CPlugInInputDlg* pInputDlg = m_pData != NULL ? m_pData->m_pMainDlg : NULL;
    if (t == PAGE_OUTPUT && m_pData != NULL) {
        if (pInputDlg != NULL)
            pInputDlg->SavePages();
        int nBackground = kDefaultBackground;
        g_RegSettings.GetInt("", kSettingBackground, &nBackground, kDefaultBackground);
        m_pageRtf.m_richText.SetBackColor(static_cast<COLORREF>(nBackground));
        m_pData->ShowOutput(&m_pageRtf.m_richText);
        m_pageRtf.m_richText.SetFocus();
    }
    else if (t == PAGE_RESULTS && pInputDlg != NULL) {
        pInputDlg->SavePages();
        if (bNotify)
            pInputDlg->ShowInputCell(kInputResultsTab, 0, 0, 0);
    }

    ShowButtons(t);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (m_pData != NULL)
        m_pData->RefreshPreview(0);
}

void CPelkQPreviewDlg::ShowButtons(int nTab)
{
    const int nShow = nTab == PAGE_OUTPUT ? SW_SHOW : SW_HIDE;
    if (::IsWindow(m_btnEdit.GetSafeHwnd()))
        m_btnEdit.ShowWindow(nShow);
    if (::IsWindow(m_btnPrint.GetSafeHwnd()))
        m_btnPrint.ShowWindow(nShow);
}

void CPelkQPreviewDlg::LayoutPages()
{
    if (!::IsWindow(m_page2D.GetSafeHwnd()))
        return;
    PlaceTabPages(this, m_resizeCtrl, &m_tab, GetDlgItem(IDC_PELKQ_PAGE_PLACEHOLDER),
                  { &m_page3D, &m_page2D, &m_pageRtf, &m_pageResu });
}

void CPelkQPreviewDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBase::OnSize(nType, cx, cy);
    LayoutPages();
}

void CPelkQPreviewDlg::RestorePerspective()
{
    m_page3D.OnRestorePerspective();
}

CString CPelkQPreviewDlg::GetOutputFile()
{
    CString strPath;
    if (m_pData != NULL)
        m_pData->GetOutputFileName(&strPath);
    return strPath;
}

void CPelkQPreviewDlg::OnEditOutput()
{
    OpenOutputDocument(GetOutputFile());
}

void CPelkQPreviewDlg::OnPrintOutput()
{
    PrintOutputDocument(GetOutputFile());
}
