/*
 * Implements the test pages, the main dialog and the shared position of the dialog-base tests,
 * with every observable step appended to the one process-wide log from DlgTestLog. The main
 * dialog's constructor points each input page at its own CDlgTestData before registering it, so
 * all pages read and write the same values. Each input page logs "save/load <name>" in
 * DoDataExchange and then hands the control bindings to its ExchangeControls. OnInitDialog creates
 * the pages on the tab control, and every later WM_SIZE lays them out again. The preview page
 * routes its graph controls' menu events to the view commands and refreshes the position when a
 * command was handled.
 */
#include "DlgTestPages.h"

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

void RecordTranslation(const char* pszFile, const char* pszSection, const char* pszText, void* pContext)
{
    // pContext is cast without a check, so it must point to a std::vector<std::string>. "a.ini",
    // "S" and "x" give "a.ini/S: x".
    static_cast<std::vector<std::string>*>(pContext)->push_back(std::string(pszFile) + "/" + pszSection + ": " +
                                                                 pszText);
}

std::vector<std::string>& DlgTestLog()
{
    // A function-local static gives one log for the whole process, built on first use. Nothing
    // here clears it, so each test must clear it itself.
    static std::vector<std::string> log;
    return log;
}

void RecordTip(const char* pszTipFile)
{
    DlgTestLog().push_back(std::string("tip ") + pszTipFile);
}

void CDlgTestData::RefreshPreview(int nFlags)
{
    DlgTestLog().push_back("refresh " + std::to_string(nFlags));
}

void CLayerGrid::SetupGrid()
{
    // Row 0 holds the headers. Column 0 gets the row numbers in ExchangeData, and the weights
    // share the width 1:4:3 across number, name and thickness.
    Init(1, 3, 1, 1);
    SetCenteredText(0, 1, "Schicht");
    SetCenteredText(0, 2, "Dicke [m]");
    SetColumnWeight(0, 1);
    SetColumnWeight(1, 4);
    SetColumnWeight(2, 3);
}

void CLayerGrid::ExchangeData(BOOL bSave)
{
    DlgTestLog().push_back(std::string(bSave ? "save" : "load") + " Schichten");
    if (bSave) {
        // Saving writes back only the rows that exist both in the grid and in the vector, and it
        // never resizes the vector. With 2 layers and 4 grid rows, rows 1 and 2 are saved and row
        // 3 is ignored.
        for (int r = 1; r < GetRowCount() && r <= static_cast<int>(m_pData->m_layers.size()); ++r) {
            m_pData->m_layers[r - 1].first = GetText(r, 1);
            m_pData->m_layers[r - 1].second = GetDouble(r, 2);
        }
        return;
    }
    // Loading makes one row per layer plus the header row, so the two default layers give 3 rows
    // and rows 1 and 2 map to m_layers[0] and m_layers[1].
    SetRows(static_cast<int>(m_pData->m_layers.size()) + 1);
    for (int r = 1; r < GetRowCount(); ++r) {
        SetItemText(r, 0, std::to_string(r).c_str());
        // Column 2 becomes a double cell with two decimals, so a thickness of 3.5 shows as 3.50.
        SetCellTypeAndFormat(r, 2, CellDouble, "%.2lf");
        SetText(r, 1, m_pData->m_layers[r - 1].first);
        SetDouble(r, 2, m_pData->m_layers[r - 1].second);
    }
    // The layout is recalculated because the row count may have changed.
    RecalcLayout();
}

CDlgTestPage::CDlgTestPage(UINT nIDTemplate, const char* pszName, const char* pszSection)
    : CDlgBase(nIDTemplate), m_pszName(pszName)
{
    // Every page is translated from the same file, each under its own section passed in by the
    // subclass.
    SetTranslation("kalvon_i_test", pszSection);
}

CDlgTestPage::~CDlgTestPage()
{
    // Switches to this module's MFC state so that DestroyWindow runs with the module's state
    // rather than the caller's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CDlgTestPage::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    // The entry comes after the base exchange and before the page's own controls. m_pszName is the
    // constructor's name, so the soil page logs "Boden" while its tab is "Bodenmechanik".
    DlgTestLog().push_back(std::string(pDX->m_bSaveAndValidate ? "save " : "load ") + m_pszName);
    ExchangeControls(pDX);
}

void CGeomPage::ExchangeControls(CDataExchange* pDX)
{
    // The geometry page and the loads page both bind m_dLength, so an edit saved from one page
    // shows up on the other at its next load.
    DDX_Text(pDX, IDC_DLGTEST_NAME, m_pData->m_strName);
    DDX_Text(pDX, IDC_DLGTEST_LENGTH, m_pData->m_dLength);
    DDX_Text(pDX, IDC_DLGTEST_DIAMETER, m_pData->m_dDiameter);
}

namespace {

// Registers a child with the page's anchors, its offsets taken from where the template put it.
void AnchorAtItsPlace(CWnd& page, CResizeCtrl& resize, UINT nID, int nLeftPct, int nTopPct, int nRightPct,
                      int nBottomPct)
{
    CRect rcPage;
    page.GetClientRect(&rcPage);
    RECT rc;
    // GetDlgItem is dereferenced unchecked, so nID must exist in the page's template.
    const HWND hChild = page.GetDlgItem(nID)->m_hWnd;
    GetChildWindowRect(page.m_hWnd, hChild, &rc);
    // Each offset is the edge's distance from its percentage point of the page. On a 400 px wide
    // page, a right edge at 380 with nRightPct 100 gets an offset of 380 - 400 = -20, so it stays
    // 20 px from the right edge. A left edge at 0 % keeps its template position as its offset.
    resize.Add(hChild, nLeftPct, nTopPct, nRightPct, nBottomPct, rc.left - nLeftPct * rcPage.Width() / 100,
               rc.top - nTopPct * rcPage.Height() / 100, rc.right - nRightPct * rcPage.Width() / 100,
               rc.bottom - nBottomPct * rcPage.Height() / 100);
}

} // namespace

BOOL CSoilPage::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // The grid grows with the page; the water level stays below it.
    AnchorAtItsPlace(*this, m_resizeCtrl, IDC_DLGTEST_LAYERS, 0, 0, 100, 100);
    AnchorAtItsPlace(*this, m_resizeCtrl, IDC_DLGTEST_WATERLABEL, 0, 100, 0, 100);
    AnchorAtItsPlace(*this, m_resizeCtrl, IDC_DLGTEST_WATER, 0, 100, 0, 100);
    // The grid needs the data pointer before SetupGrid and the load, because ExchangeData
    // dereferences m_pData.
    m_grid.m_pData = m_pData;
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    // Returning FALSE tells the dialog manager not to move the focus to the first control.
    return FALSE;
}

void CSoilPage::ExchangeControls(CDataExchange* pDX)
{
    // Only the window is bound here; the layer values travel through the grid's own ExchangeData.
    DDX_Control(pDX, IDC_DLGTEST_LAYERS, m_grid);
    DDX_Text(pDX, IDC_DLGTEST_WATER, m_pData->m_dWater);
}

BOOL CLoadsPage::UpdateData(BOOL bSave)
{
    // The four kinds 0, 1, 12 and 30 are handed to UpdateRadioData together with the position's
    // m_nKind and the radio index m_nKindIndex.
    return UpdateRadioData(bSave, &m_pData->m_nKind, &m_nKindIndex, 0, 1, 12, 30);
}

void CLoadsPage::ExchangeControls(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DLGTEST_LOADLENGTH, m_pData->m_dLength);
    DDX_Text(pDX, IDC_DLGTEST_H, m_pData->m_dH);
    // DDX_Radio takes the first button of the group and a zero-based index; -1 means no button is
    // checked.
    DDX_Radio(pDX, IDC_DLGTEST_KIND, m_nKindIndex);
}

CDlgTestMain::CDlgTestMain() : CMainDlgBase(IDD_DLGTEST_MAIN)
{
    SetTranslation("kalvon_i_test", "TestMainDlg");
    // All three pages share m_data, and they must be given it before AddPage.
    m_geom.SetData(&m_data);
    m_soil.SetData(&m_data);
    m_loads.SetData(&m_data);
    AddPage(&m_geom, IDD_DLGTEST_GEOM, "Geometrie", "TestGeomDlg.rtf");
    AddPage(&m_soil, IDD_DLGTEST_SOIL, "Bodenmechanik", "TestBomeDlg.rtf");
    AddPage(&m_loads, IDD_DLGTEST_LOADS, "Belastung", "TestLastDlg.rtf");
}

CDlgTestMain::~CDlgTestMain()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CDlgTestMain::OnTabChanged()
{
    // The tab change is counted before the base handles it.
    ++m_nTabChanges;
    CMainDlgBase::OnTabChanged();
}

void CDlgTestMain::LayoutPages()
{
    PlacePages(IDC_DLGTEST_PLACEHOLDER);
}

void CDlgTestMain::DoDataExchange(CDataExchange* pDX)
{
    CMainDlgBase::DoDataExchange(pDX);
    // The tab control is attached after the base exchange, so CreatePages in OnInitDialog has a
    // live m_tab.
    DDX_Control(pDX, IDC_DLGTEST_TAB, m_tab);
}

BOOL CDlgTestMain::OnInitDialog()
{
    CMainDlgBase::OnInitDialog();
    // The pages are created on the tab only after the base initialisation and laid out once here;
    // OnSize repeats the layout on later size changes.
    CreatePages(&m_tab);
    LayoutPages();
    return FALSE;
}

BEGIN_MESSAGE_MAP(CDlgTestMain, CMainDlgBase)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CDlgTestMain::OnSize(UINT nType, int cx, int cy)
{
    // The base sizes the dialog first, and then the pages are placed on the moved placeholder.
    CMainDlgBase::OnSize(nType, cx, cy);
    LayoutPages();
}

CPreviewPage::~CPreviewPage()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPreviewPage::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    // Binds the 2D and 3D graph controls that the event sink below listens to.
    DDX_Control(pDX, IDC_DLGTEST_2D, m_graph);
    DDX_Control(pDX, IDC_DLGTEST_3D, m_view);
}

void CPreviewPage::On2DMenuCommand(long nID)
{
    // The preview is redrawn only when the command was recognised; RefreshPreview logs "refresh
    // 0".
    if (HandleViewOptionCommand(static_cast<UINT>(nID), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

void CPreviewPage::On3DMenuCommand(long nID)
{
    if (HandleViewCommand(static_cast<UINT>(nID), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

// Event 7 of the 2D control and event 1 of the 3D control each carry one long, the chosen menu
// command's ID.
BEGIN_EVENTSINK_MAP(CPreviewPage, CDlgBase)
    ON_EVENT(CPreviewPage, IDC_DLGTEST_2D, 7, On2DMenuCommand, VTS_I4)
    ON_EVENT(CPreviewPage, IDC_DLGTEST_3D, 1, On3DMenuCommand, VTS_I4)
END_EVENTSINK_MAP()
