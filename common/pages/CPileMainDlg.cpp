#include "CPileMainDlg.h"

#include "CFormulaEngine.h"
#include "CPileData.h"
#include "CPilePreviewDlg.h"
#include "CPlauCtrlV2.h"
#include "CPlugInEntry.h"
#include "CTRXGridCtrl.h"
#include "CTRXParser.h"
#include "GridNumbers.h"
#include "HelpFiles.h"
#include "ShowRtfTip.h"

namespace
{
const char* const kTipVarDef = "common_stdValDlg.rtf";
const char* const kMsgBrokenOff = "Die Berechnung wurde abgebrochen.";
// Prefix of the page, the formula, the warning of the angle unit's setting.
const char* const kMsgFormulaAngle = "%s Die Formel '%s': %s";
// After the warning of a calculation: the results stay, and show it.
const char* const kMsgWarningShown = "Die Warnung steht bei den Ergebnissen unter „Warnungen“.";

// Where the part of the input that a refusal or a warning is about is mended: the page that
// holds it, shown after a calculation the refusal broke off, and the sentence that leads there,
// given the page's title. An imported value and the text lie on the first page, the variable
// sheet or the text document.
const struct
{
    RefusalSource source;
    int nTab;
    const char* pszWhere;
} kRefusalPlaces[] = {
    { RefusalSource::Combinations, CPileMainDlg::TabLast,
      "Zu ändern auf der Seite „%s“: „Einwirkungen definieren“, „Kombinationsregeln ansehen“." },
    { RefusalSource::Loads, CPileMainDlg::TabLast, "Zu ändern auf der Seite „%s“." },
    { RefusalSource::Soil, CPileMainDlg::TabBome, "Zu ändern auf der Seite „%s“." },
    { RefusalSource::Geometry, CPileMainDlg::TabGeom, "Zu ändern auf der Seite „%s“." },
    { RefusalSource::Controls, CPileMainDlg::TabSteu, "Zu ändern auf der Seite „%s“." },
    { RefusalSource::ImportedValues, CPileMainDlg::TabVarDef,
      "Zu ändern auf der Seite „%s“ (Wertübernahme) oder in der Position, aus der der Wert stammt." },
    { RefusalSource::TransferredLoads, CPileMainDlg::TabLast,
      "Zu ändern auf der Seite „%s“: „Lastübernahme“, oder in der Position, aus der die Lasten stammen." },
    { RefusalSource::Text, CPileMainDlg::TabVarDef, "Zu ändern auf der Seite „%s“: der Text der Position." },
    { RefusalSource::Pictures, CPileMainDlg::TabVarDef, "Zu ändern auf der Seite „%s“: die Bilder der Variablenliste." },
};
}

namespace
{
// A formula of a cell that a function calculates in radians because the angle unit's setting
// names none: the warning, after the page's prefix and the formula. FALSE for any other.
bool FormulaAngleWarning(const CString& strFormat, const char* pszPrefix, const CDouble& value, CString& strText)
{
    if (value.m_bIsNumber || value.m_pParser == NULL)
        return false;
    CTRXParser& parser = *value.m_pParser;
    parser.Evaluate(value.m_strText, NULL);
    for (INT_PTR i = 0; i < parser.m_warnings.GetSize(); ++i) {
        if (parser.m_warnings[i].m_nCode != CFormulaEngine::WARN_ANGLE_UNIT)
            continue;
        strText.Format(strFormat, pszPrefix, static_cast<LPCSTR>(value.m_strText),
                       static_cast<LPCSTR>(parser.m_warnings[i].m_strText));
        return true;
    }
    return false;
}
}

IMPLEMENT_DYNAMIC(CPileMainDlg, CMainDlgBase)

CPileMainDlg::CPileMainDlg(UINT nIDTemplate, UINT nIDTab, UINT nIDPlaceholder, const CModuleTexts& texts,
                           CPileData& data)
    : CMainDlgBase(nIDTemplate, NULL), m_moduleTexts(texts), m_nIDTab(nIDTab), m_nIDPlaceholder(nIDPlaceholder),
      m_pile(data)
{
    SetTranslation(texts.pszTrFile, texts.pszSection);
}

CPileMainDlg::~CPileMainDlg()
{
}

void CPileMainDlg::RegisterPages(void* pModuleData, CDlgBase* pSteu, UINT nSteu, CDlgBase* pGeom, UINT nGeom,
                                 CDlgBase* pBome, UINT nBome, CDlgBase* pLast, UINT nLast,
                                 std::vector<CResultEntry>* pEntries)
{
    m_varDef.SetData(&m_pile);
    for (CDlgBase* pPage : { pSteu, pGeom, pBome, pLast })
        pPage->SetData(pModuleData);
    CDialog* const pages[] = { &m_varDef, pSteu, pGeom, pBome, pLast, &m_results };
    const UINT templates[] = { CDlgVarDef::IDD, nSteu, nGeom, nBome, nLast, CCommonResultsDlg::IDD };
    for (int i = 0; i < TabCount; ++i) {
        const auto& tab = m_moduleTexts.tabs[i];
        // Tabs 0 and 5 send their tips themselves.
        const bool bOwnTip = i == TabVarDef || i == TabResults;
        AddPage(pages[i], templates[i], tab.pszCaption, bOwnTip ? "" : tab.pszTipFile);
    }
    // The results page makes the chosen entry the position's selected result, which the
    // preview's result sketch draws.
    m_results.SetData(static_cast<CBaseData*>(&m_pile));
    m_results.m_pEntries = pEntries;
    m_pile.m_pMainDlg = this;
    CPlugInEntry::RegisterWindow(this);
}

CBaseData& CPileMainDlg::GetPositionData()
{
    return m_pile;
}

void CPileMainDlg::DoDataExchange(CDataExchange* pDX)
{
    CMainDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, m_nIDTab, m_tab);
}

BOOL CPileMainDlg::OnInitDialog()
{
    CMainDlgBase::OnInitDialog();
    CreatePages(&m_tab);
    ShowVarDefTabTitle();
    LayoutPages();
    return FALSE;
}

void CPileMainDlg::ShowVarDefTabTitle()
{
    if (!::IsWindow(m_tab.GetSafeHwnd()) || m_tab.GetItemCount() <= TabVarDef)
        return;
    CString strTitle = m_pile.GetVortextTabTitle();
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = strTitle.GetBuffer();
    m_tab.SetItem(TabVarDef, &item);
    strTitle.ReleaseBuffer();
}

BOOL CPileMainDlg::UpdatePage(int nPage, BOOL bSave)
{
    if (nPage != TabVarDef)
        return CMainDlgBase::UpdatePage(nPage, bSave);
    if (!::IsWindow(m_varDef.GetSafeHwnd()))
        return FALSE;
    m_varDef.ExchangeData(bSave);
    return TRUE;
}

void CPileMainDlg::LayoutPages()
{
    CDialog* const pGeom = GetPage(TabGeom);
    if (::IsWindow(m_hWnd) && pGeom != NULL && ::IsWindow(pGeom->GetSafeHwnd()))
        PlacePages(m_nIDPlaceholder);
}

BEGIN_MESSAGE_MAP(CPileMainDlg, CMainDlgBase)
    ON_WM_SIZE()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

void CPileMainDlg::OnSize(UINT nType, int cx, int cy)
{
    CMainDlgBase::OnSize(nType, cx, cy);
    LayoutPages();
}

BOOL CPileMainDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    const int nTab = GetCurrentTab();
    if (nTab >= 0 && nTab < TabCount)
        OpenInProgDir(m_moduleTexts.pszHelpFile, m_moduleTexts.tabs[nTab].pszHelpTopic);
    return CMainDlgBase::OnHelpInfo(pHelpInfo);
}

void CPileMainDlg::SendTip(const char* pszTipFile)
{
    ShowRtfTip(m_moduleTexts.pszTrFile, m_moduleTexts.pszSection, pszTipFile);
}

void CPileMainDlg::OnTabChanged()
{
    if (!::IsWindow(m_tab.GetSafeHwnd()))
        return;
    m_results.EnableOwnerUpdate(FALSE);
    const bool bResultsShown = ::IsWindow(m_results.GetSafeHwnd()) && m_results.IsWindowVisible();
    const int nTab = m_tab.GetCurSel();
    if (nTab == TabVarDef)
        SendTip(kTipVarDef);
    else if (bResultsShown && nTab != TabResults)
        m_pile.ReturnPreviewFromResults();
    // Every other page saves, then the chosen one is shown and filled (and sends its tip).
    SwitchPages(nTab);
    if (nTab == TabResults && !bResultsShown) {
        EnterResults();
        return;
    }
    if (m_pile.m_nSelResult != -1) {
        m_pile.m_nSelResult = -1;
        m_pile.RefreshPreview(0);
        m_pile.Draw2D(m_pile.m_pGraph2D);
        m_pile.Draw3D(m_pile.m_pGraph3D);
    }
    m_results.EnableOwnerUpdate(TRUE);
    if (bResultsShown && nTab != TabResults) {
        m_pile.m_nShownDiagram = -1;
        m_pile.RefreshPreview(0);
    }
}

int CPileMainDlg::RefusalPlace(const std::vector<RefusalSource>& sources, CString& strWhere)
{
    int nTab = -1;
    for (RefusalSource source : sources) {
        for (const auto& place : kRefusalPlaces) {
            if (place.source != source)
                continue;
            const CString strTitle =
                place.nTab == TabVarDef ? CString(m_pile.GetVortextTabTitle()) : Translate(m_moduleTexts.tabs[place.nTab].pszCaption);
            CString strSentence;
            strSentence.Format(Translate(place.pszWhere), (LPCSTR)strTitle);
            strWhere += "\n\n" + strSentence;
            if (nTab < 0)
                nTab = place.nTab;
        }
    }
    return nTab;
}

void CPileMainDlg::EnterResults()
{
    // What the page showed belongs to the input before; the check may refuse this input.
    m_results.ClearResults();
    // The sketches saved for the result document, the preview on its result page; without a
    // preview only the calculation runs.
    m_pile.PreparePreviewForResults();
    CalcResult result = {};
    m_pile.Calculate(&result, FALSE, TRUE);
    // Without a result the user goes on with the geometry; a calculation that broke off gave
    // none either, and the user is told why where he is. Input the check refused was told by
    // the check.
    const bool bBrokenOff = m_pile.IsResultBrokenOff() != FALSE && m_pile.IsResultRefused() == FALSE;
    // The input check refused and the user went to none of its cells: the same.
    const bool bRefused = !result.bCalculated && m_pile.IsResultOutdated() && m_tab.GetCurSel() == TabResults;
    // What a refusal is about leads to the page that holds it, and its message says where it is
    // mended: a calculation broken off shows that page, one the check refused the page of its
    // first error; any other the geometry.
    std::vector<RefusalSource> sources;
    m_pile.GetRefusalSources(sources);
    CString strWhere;
    const int nPlace = RefusalPlace(sources, strWhere);
    if (result.bCancelled || result.bNoResult || bBrokenOff || bRefused) {
        int nTab = TabGeom;
        if (bBrokenOff && nPlace >= 0)
            nTab = nPlace;
        else if (bRefused && m_pile.GetRefusedTab() >= 0)
            nTab = m_pile.GetRefusedTab();
        SelectTab(nTab, &m_tab);
    }
    if (bBrokenOff) {
        CString strText = Translate(kMsgBrokenOff);
        if (!m_pile.m_strMessage.IsEmpty())
            strText += "\n\n" + m_pile.m_strMessage;
        AfxMessageBox(strText + strWhere, MB_OK | MB_ICONEXCLAMATION);
    }
    if (!bBrokenOff && (result.bCalculated || !m_pile.IsResultOutdated())) {
        m_results.FillTree(TRUE);
        // A complete result with a warning (a proof not shown, loads left out, a value kept, an
        // action given) is a result: the page stays on it, with its warnings chosen and where
        // what they are about is mended.
        if (m_pile.IsResultWarned()) {
            strWhere.TrimLeft("\n");
            m_results.ShowWarnings(strWhere);
        }
    } else {
        m_results.m_pNoResultsGraph = m_pile.m_pGraphResult;
        m_results.ShowNoResults();
    }
    // Told when it is calculated, over the results that show it; one box a matter: what a box
    // said before (an action given, a value or loads kept, a text not read) is not said again,
    // and when that is all, the results show it alone.
    if (!bBrokenOff && result.bCalculated && m_pile.IsResultWarned() && !m_pile.GetWarningNotSaid().IsEmpty()) {
        AfxMessageBox(m_pile.GetWarningNotSaid() + "\n\n" + Translate(kMsgWarningShown), MB_OK | MB_ICONEXCLAMATION);
        m_pile.NoteWarningSaid();
    }
    if (m_tab.GetCurSel() == TabResults)
        SendTip(m_moduleTexts.pszTipResults);
    m_results.EnableOwnerUpdate(TRUE);
    m_pile.m_nShownDiagram = -1;
    m_pile.RefreshPreview(0);
}

void CPileMainDlg::ShowStartTab(int nTab)
{
    SelectTab(nTab, &m_tab);
    ShowPreviewStart();
}

void CPileMainDlg::ShowPreviewStart()
{
    if (CPilePreview* pPreview = m_pile.GetPreview())
        pPreview->SelectPage(CPilePreview::PAGE_2D, TRUE);
}

void CPileMainDlg::UpdatePreview(BOOL bSave)
{
    // Every preview of the data is the shared dialog.
    if (CPilePreview* pPreview = m_pile.GetPreview())
        static_cast<CPilePreviewDlg*>(pPreview)->UpdateData(bSave);
}

void CPileMainDlg::DetachPreview()
{
    if (CPilePreview* pPreview = m_pile.GetPreview())
        static_cast<CPilePreviewDlg*>(pPreview)->SetPileData(NULL);
}

void CPileMainDlg::RefillFirstPage()
{
    // The setting may have changed since the last load.
    ShowVarDefTabTitle();
    m_varDef.ExchangeData(FALSE);
}

void CPileMainDlg::OnDataLinked()
{
    OnTabChanged();
}

void CPileMainDlg::SavePages()
{
    UpdateAllPages(TRUE);
    UpdatePreview(TRUE);
}

void CPileMainDlg::RefillLoadCases()
{
    // What the grid shows would be saved over the data; the page's other grids keep theirs.
    CTRXGridCtrl& grid = GetLoadCaseGrid();
    if (::IsWindow(grid.GetSafeHwnd()))
        grid.ExchangeData(FALSE);
}

int CPileMainDlg::GetCurrentTab()
{
    return ::IsWindow(m_tab.GetSafeHwnd()) ? m_tab.GetCurSel() : -1;
}

void CPileMainDlg::AddFormulaErrors(CPlauCtrlV2* pMessages)
{
    static const struct
    {
        int nTab;
        const char* pszPrefix;
    } kInputTabs[] = { { TabSteu, "STEU" }, { TabGeom, "GEOM" }, { TabBome, "BOME" }, { TabLast, "LAST" } };
    for (const auto& tab : kInputTabs) {
        CDialog* pPage = GetPage(tab.nTab);
        if (pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()))
            continue;
        for (HWND hChild = ::GetWindow(pPage->m_hWnd, GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            CTRXGridCtrl* pGrid = dynamic_cast<CTRXGridCtrl*>(CWnd::FromHandlePermanent(hChild));
            if (pGrid == NULL)
                continue;
            for (int r = pGrid->GetFixedRowCount(); r < pGrid->GetRowCount(); ++r) {
                for (int c = pGrid->GetFixedColumnCount(); c < pGrid->GetColumnCount(); ++c) {
                    const CTRXGridCtrl::cellInfo* pInfo = pGrid->GetCellInfo(r, c);
                    if (pInfo == NULL || pInfo->m_nType != CTRXGridCtrl::CellFormula || pInfo->m_pFormula == NULL)
                        continue;
                    CString strText;
                    if (CPileData::FormulaErrorText(tab.pszPrefix, *pInfo->m_pFormula, strText))
                        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, tab.nTab, pGrid, r, c);
                    else if (FormulaAngleWarning(Translate(kMsgFormulaAngle), tab.pszPrefix, *pInfo->m_pFormula, strText))
                        pMessages->AddMessage(CPlauCtrlV2::KIND_WARNING, strText, tab.nTab, pGrid, r, c);
                }
            }
        }
    }
}

void CPileMainDlg::ShowInputCell(int nTab, int nGridId, int nRow, int nColumn)
{
    SelectTab(nTab, &m_tab);
    CTRXGridCtrl* const pGrid = nGridId != 0 ? FindGrid(nGridId) : NULL;
    // Only a cell the grid has: the sketch may show objects without an input row.
    if (pGrid == NULL || !::IsWindow(pGrid->GetSafeHwnd()) || nRow < pGrid->GetFixedRowCount() ||
        nRow >= pGrid->GetRowCount() || nColumn < 0 || nColumn >= pGrid->GetColumnCount())
        return;
    pGrid->SetFocus();
    pGrid->GoToCell(nRow, nColumn);
}
