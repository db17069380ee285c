#include "CPelkQDlg.h"

#include "CPelkQPreviewDlg.h"
#include "CPlugInEntry.h"
#include "HelpFiles.h"
#include "ShowRtfTip.h"

namespace
{
// Texts of section "PelkQDlg".
const char* const kTrFile = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQDlg";
const char* const kVarDefTitle = "Vortexttabelle";
const char* const kTipVarDef = "common_stdValDlg.rtf";
const char* const kTipResults = "PelkQResuDlg.rtf";
const char* const kHelpFile = "pelk_g2.chm";
const char* const kMsgBrokenOff = "Die Berechnung wurde abgebrochen.";

struct TabPage
{
    UINT nIDTemplate;
    const char* pszCaption;
    const char* pszTipFile;     // sent by the tab switch; tabs 0 and 5 send theirs themselves
    const char* pszHelpTopic;
};
const TabPage kTabs[] = {
    { 0, kVarDefTitle, "", "Berechnungsgrundlagen.htm" },
    { IDD_PELKQ_STEU, "Steuerwerte", "PelkQSteuDlg.rtf", "Steuerwerte.htm" },
    { IDD_PELKQ_GEOM, "Geometrie", "PelkQGeomDlg.rtf", "Geometrie.htm" },
    { IDD_PELKQ_BOME, "Bodenmechanik", "PelkQBomeDlg.rtf", "Bodenmechanik.htm" },
    { IDD_PELKQ_LAST, "Belastung", "PelkQLastDlg.rtf", "Belastung.htm" },
    { 0, "Ergebnisse", "", "Ergebnisse.htm" },
};
}

IMPLEMENT_DYNCREATE(CPelkQDlg, CMainDlgBase)

CPelkQDlg::CPelkQDlg() : CMainDlgBase(IDD, NULL)
{
    SetTranslation(kTrFile, kTrSection);
    m_varDef.SetData(&m_data);
    CDialog* const pages[] = { &m_varDef, &m_steu, &m_geom, &m_bome, &m_last, &m_results };
    const UINT templates[] = { CDlgVarDef::IDD, CPelkQSteuDlg::IDD, CPelkQGeomDlg::IDD, CPelkQBomeDlg::IDD,
                               CPelkQLastDlg::IDD, CCommonResultsDlg::IDD };
    for (int i = 0; i < TabCount; ++i) {
        if (i > TabVarDef)
            static_cast<CDlgBase*>(pages[i])->SetData(&m_data);
        AddPage(pages[i], templates[i], kTabs[i].pszCaption, kTabs[i].pszTipFile);
    }
    m_results.m_pEntries = &m_data.m_summary.entries;
    m_data.m_pMainDlg = this;
    CPlugInEntry::RegisterWindow(this);
}

CPelkQDlg::~CPelkQDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // A host may delete the input dialog before the preview: the preview lets go of the data,
    // which goes with this dialog.
    if (m_data.m_pPreviewDlg != NULL)
        m_data.m_pPreviewDlg->SetData(NULL);
    DestroyWindow();
    CPlugInEntry::UnregisterWindow(this);
}

void CPelkQDlg::DoDataExchange(CDataExchange* pDX)
{
    CMainDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_TAB, m_tab);
}

BOOL CPelkQDlg::OnInitDialog()
{
    CMainDlgBase::OnInitDialog();
    CreatePages(&m_tab);
    LayoutPages();
    return FALSE;
}

BOOL CPelkQDlg::UpdatePage(int nPage, BOOL bSave)
{
    if (nPage != TabVarDef)
        return CMainDlgBase::UpdatePage(nPage, bSave);
    if (!::IsWindow(m_varDef.GetSafeHwnd()))
        return FALSE;
    m_varDef.ExchangeData(bSave);
    return TRUE;
}

void CPelkQDlg::LayoutPages()
{
    if (::IsWindow(m_hWnd) && ::IsWindow(m_geom.GetSafeHwnd()))
        PlacePages(IDC_PELKQ_PLACEHOLDER);
}

BEGIN_MESSAGE_MAP(CPelkQDlg, CMainDlgBase)
    ON_WM_SIZE()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

void CPelkQDlg::OnSize(UINT nType, int cx, int cy)
{
    CMainDlgBase::OnSize(nType, cx, cy);
    LayoutPages();
}

BOOL CPelkQDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    const int nTab = GetCurrentTab();
    if (nTab >= 0 && nTab < TabCount)
        OpenInProgDir(kHelpFile, kTabs[nTab].pszHelpTopic);
    return CMainDlgBase::OnHelpInfo(pHelpInfo);
}

void CPelkQDlg::SendTip(const char* pszTipFile)
{
    ShowRtfTip(kTrFile, kTrSection, pszTipFile);
}

void CPelkQDlg::OnTabChanged()
{
    if (!::IsWindow(m_tab.GetSafeHwnd()))
        return;
    m_results.EnableOwnerUpdate(FALSE);
    const bool bResultsShown = ::IsWindow(m_results.GetSafeHwnd()) && m_results.IsWindowVisible();
    const int nTab = m_tab.GetCurSel();
    if (nTab == TabVarDef)
        SendTip(kTipVarDef);
    else if (bResultsShown && nTab != TabResults)
        m_data.ReturnPreviewFromResults();
    // Every other page saves, then the chosen one is shown and filled (and sends its tip).
    SwitchPages(nTab);
    if (nTab == TabResults && !bResultsShown) {
        EnterResults();
        return;
    }
    if (m_data.m_nSelResult != -1) {
        m_data.m_nSelResult = -1;
        m_data.RefreshPreview(0);
        m_data.Draw2D(m_data.m_pGraph2D);
        m_data.Draw3D(m_data.m_pGraph3D);
    }
    m_results.EnableOwnerUpdate(TRUE);
    if (bResultsShown && nTab != TabResults) {
        m_data.m_nShownDiagram = -1;
        m_data.RefreshPreview(0);
    }
}

void CPelkQDlg::EnterResults()
{
    // The sketches saved for the result document, the preview on its result diagrams.
    m_data.PreparePreviewForResults();
    CalcResult result = {};
    m_data.Calculate(&result, FALSE, TRUE);
    // Without a result the user goes on with the geometry; a calculation that broke off gave
    // none either, and the user is told why where he is.
    const bool bBrokenOff = m_data.IsResultBrokenOff() != FALSE;
    // The input check refused and the user went to none of its cells: the same.
    const bool bRefused = !result.bCalculated && m_data.IsResultOutdated() && m_tab.GetCurSel() == TabResults;
    if (result.bCancelled || result.bNoResult || bBrokenOff || bRefused)
        SelectTab(TabGeom, &m_tab);
    if (bBrokenOff) {
        CString strText = Translate(kMsgBrokenOff);
        if (!m_data.m_strMessage.IsEmpty())
            strText += "\n\n" + m_data.m_strMessage;
        AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    }
    if (!bBrokenOff && (result.bCalculated || !m_data.IsResultOutdated()))
        m_results.FillTree(TRUE);
    else {
        m_results.m_pNoResultsGraph = m_data.m_pGraphResult;
        m_results.ShowNoResults();
    }
    if (m_tab.GetCurSel() == TabResults)
        SendTip(kTipResults);
    m_results.EnableOwnerUpdate(TRUE);
    m_data.m_nShownDiagram = -1;
    m_data.RefreshPreview(0);
}

void CPelkQDlg::RefillPages()
{
    m_varDef.ExchangeData(FALSE);
    m_steu.UpdateData(FALSE);
    m_steu.RefreshState();
    m_geom.UpdateData(FALSE);
    m_bome.UpdateData(FALSE);
    m_last.UpdateData(FALSE);
    m_last.RefreshState();
    m_results.UpdateData(FALSE);
    if (m_data.m_pPreviewDlg != NULL)
        m_data.m_pPreviewDlg->UpdateData(FALSE);
}

void CPelkQDlg::ShowStartTab(int nTab)
{
    SelectTab(nTab, &m_tab);
    if (m_data.m_pPreviewDlg != NULL)
        m_data.m_pPreviewDlg->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
}

void CPelkQDlg::RefillFirstPage()
{
    m_varDef.ExchangeData(FALSE);
}

void CPelkQDlg::OnDataLinked()
{
    OnTabChanged();
}

void CPelkQDlg::SavePages()
{
    UpdateAllPages(TRUE);
    if (m_data.m_pPreviewDlg != NULL)
        m_data.m_pPreviewDlg->UpdateData(TRUE);
}

int CPelkQDlg::GetCurrentTab()
{
    return ::IsWindow(m_tab.GetSafeHwnd()) ? m_tab.GetCurSel() : -1;
}

CTRXGridCtrl* CPelkQDlg::GetInputGrid(int nGridId)
{
    switch (nGridId) {
    case IDC_GEOM_GRID01: return &m_geom.m_grid01;
    case IDC_GEOM_GRID02: return &m_geom.m_grid02;
    case IDC_BOME_GRID: return &m_bome.m_grid;
    case IDC_LAST_LOADS: return &m_last.m_gridLoads;
    default: return NULL;
    }
}

void CPelkQDlg::ShowInputCell(int nTab, int nGridId, int nRow, int nColumn)
{
    SelectTab(nTab, &m_tab);
    CTRXGridCtrl* pGrid = GetInputGrid(nGridId);
    // Only a cell the grid has: the sketch may show objects without an input row.
    if (pGrid == NULL || !::IsWindow(pGrid->GetSafeHwnd()) || nRow < pGrid->GetFixedRowCount() ||
        nRow >= pGrid->GetRowCount() || nColumn < 0 || nColumn >= pGrid->GetColumnCount())
        return;
    pGrid->SetFocus();
    pGrid->GoToCell(nRow, nColumn);
}
