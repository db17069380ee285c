/*
 * Runs the loads page, which holds four grids on the module data: loads, serviceability, load
 * cases and surcharge. OnInitDialog binds and fills the grids and links the loads grid to the
 * load-case grid, so that storing the loads resizes the load cases. It also anchors every control
 * for resizing. UpdateData moves each grid's values before the dialog's own exchange. The two
 * buttons either show a tip and define the actions, or store all grids and then take values over
 * from other positions.
 */
#include "CPelkQLastDlg.h"

#include "PileLoadPage.h"
#include "ShowRtfTip.h"

namespace
{
// Texts of section "PelkQLast".
const char* const kTipActions = "PelkQLKData.rtf";
}

IMPLEMENT_DYNAMIC(CPelkQLastDlg, CDlgBasePelkQ)

CPelkQLastDlg::CPelkQLastDlg(CWnd* pParent) : CDlgBasePelkQ(IDD, pParent)
{
    SetTranslation("kalvon_i_pelkq", "PelkQLast");
    m_gridService.EnableHeaderStrip(TRUE);
}

CPelkQLastDlg::~CPelkQLastDlg()
{
    // The window is destroyed while this module's MFC state is active.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CPelkQLastDlg::UpdateData(BOOL bSave)
{
    // Each grid moves its own values to or from m_pData first, and only then does the dialog's
    // data exchange run.
    m_gridLoads.ExchangeData(bSave);
    m_gridService.ExchangeData(bSave);
    m_gridLoadCases.ExchangeData(bSave);
    m_gridSurcharge.ExchangeData(bSave);
    return CWnd::UpdateData(bSave);
}

void CPelkQLastDlg::RefreshState()
{
    m_gridService.EnableByProof();
    m_gridService.InvalidateAll(TRUE);
}

void CPelkQLastDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelkQ::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LAST_LOADS, m_gridLoads);
    DDX_Control(pDX, IDC_LAST_SERVICE, m_gridService);
    DDX_Control(pDX, IDC_LAST_LOADCASES, m_gridLoadCases);
    DDX_Control(pDX, IDC_LAST_SURCHARGE, m_gridSurcharge);
}

BOOL CPelkQLastDlg::OnInitDialog()
{
    CDlgBasePelkQ::OnInitDialog();
    InitGrid(m_gridLoads, m_pData);
    InitGrid(m_gridService, m_pData);
    SetupLoadCaseGrid(m_gridLoadCases, m_pData);
    InitGrid(m_gridSurcharge, m_pData);
    // With this pointer, the loads grid calls FollowLoadCases on the load-case grid whenever it
    // stores, passing the highest Lf in use.
    m_gridLoads.m_pLastfallGrid = &m_gridLoadCases;
    LinkGrids(4, &m_gridLoads, &m_gridLoadCases, &m_gridService, &m_gridSurcharge);
    // Measured with the grids bound (the serviceability grid has moved below its caption strip).
    // The grids on the left share the width with the right column of the buttons and the load
    // cases, which keeps its width; the loads and the load cases take what the page gains in
    // height.
    CRect rcClient;
    GetClientRect(&rcClient);
    // Each offset is the edge's current position minus its share of the client size, so the
    // control stays exactly where it is at the present size. Example: width 400, right edge at 300
    // with 100 % gives an offset of −100, so the right edge keeps 100 px from the page's right
    // side.
    const auto anchor = [&](CWnd* pWnd, int nLeftPct, int nTopPct, int nRightPct, int nBottomPct) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        ScreenToClient(&rc);
        const int w = rcClient.Width();
        const int h = rcClient.Height();
        m_resizeCtrl.Add(pWnd->GetSafeHwnd(), nLeftPct, nTopPct, nRightPct, nBottomPct, rc.left - nLeftPct * w / 100,
                         rc.top - nTopPct * h / 100, rc.right - nRightPct * w / 100, rc.bottom - nBottomPct * h / 100);
    };
    // Serviceability and surcharge stretch in width only and keep their top and height.
    anchor(&m_gridService, 0, 0, 100, 0);
    anchor(&m_gridSurcharge, 0, 0, 100, 0);
    // The loads grid stretches in both directions.
    anchor(&m_gridLoads, 0, 0, 100, 100);
    // The buttons and the load-case grid stay pinned to the right edge; the load-case grid also
    // stretches downward.
    anchor(GetDlgItem(IDC_LAST_IMPORT), 100, 0, 100, 0);
    anchor(GetDlgItem(IDC_LAST_ACTIONS), 100, 0, 100, 0);
    anchor(&m_gridLoadCases, 100, 0, 100, 100);
    // FALSE tells Windows not to set the default focus.
    return FALSE;
}

// OnOK and OnCancel are left empty so that Enter and Escape do not close the embedded page.
void CPelkQLastDlg::OnOK()
{
}

void CPelkQLastDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPelkQLastDlg, CDlgBasePelkQ)
    ON_BN_CLICKED(IDC_LAST_ACTIONS, OnDefineActions)
    ON_BN_CLICKED(IDC_LAST_IMPORT, OnImportValues)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CPelkQLastDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBasePelkQ::OnSize(nType, cx, cy);
    // The columns share the new width.
    CTRXGridCtrl* const grids[] = { &m_gridLoads, &m_gridService, &m_gridSurcharge, &m_gridLoadCases };
    // WM_SIZE can arrive before DoDataExchange has bound the grids, so grids without a window are
    // skipped.
    for (CTRXGridCtrl* pGrid : grids) {
        if (::IsWindow(pGrid->GetSafeHwnd()))
            pGrid->RecalcLayout();
    }
}

void CPelkQLastDlg::OnDefineActions()
{
    if (m_pData == NULL)
        return;
    ShowRtfTip("kalvon_i_pelkq", "PelkQLast", kTipActions);
    DefinePileActions(*m_pData, m_gridLoadCases);
}

void CPelkQLastDlg::OnImportValues()
{
    if (m_pData == NULL)
        return;
    // The edits in the grids are stored before the import, so it works on the values as they
    // stand.
    UpdateData(TRUE);
    ImportPileValues(*m_pData);
}
