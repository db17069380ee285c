/*
 * Loads page. DoDataExchange binds three grids: loads, serviceability and load cases. OnInitDialog
 * initialises the grids against the module data and links them, and it hands the loads grid the
 * load-case grid it resizes. UpdateData runs the grids before the dialog exchange. One button
 * shows a tip and defines actions through the load-case grid. The other saves the page and takes
 * values over from other positions.
 */
#include "CPelkLastDlg.h"

#include "PileLoadPage.h"
#include "ShowRtfTip.h"

namespace
{
// Texts of section "PelkLast".
const char* const kTipActions = "PelkLKData.rtf";
}

IMPLEMENT_DYNAMIC(CPelkLastDlg, CDlgBasePelk)

CPelkLastDlg::CPelkLastDlg(CWnd* pParent) : CDlgBasePelk(IDD, pParent)
{
    SetTranslation("kalvon_i_pelk", "PelkLast");
    m_gridService.EnableHeaderStrip(TRUE);
}

CPelkLastDlg::~CPelkLastDlg()
{
}

BOOL CPelkLastDlg::UpdateData(BOOL bSave)
{
    m_gridLoads.ExchangeData(bSave);
    m_gridService.ExchangeData(bSave);
    m_gridLoadCases.ExchangeData(bSave);
    return CWnd::UpdateData(bSave);
}

void CPelkLastDlg::RefreshState()
{
    m_gridService.EnableByProof();
    m_gridService.InvalidateAll(TRUE);
}

void CPelkLastDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelk::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LAST_LOADS, m_gridLoads);
    DDX_Control(pDX, IDC_LAST_SERVICE, m_gridService);
    DDX_Control(pDX, IDC_LAST_LOADCASES, m_gridLoadCases);
}

BOOL CPelkLastDlg::OnInitDialog()
{
    CDlgBasePelk::OnInitDialog();
    InitGrid(m_gridLoads, m_pData);
    InitGrid(m_gridService, m_pData);
    SetupLoadCaseGrid(m_gridLoadCases, m_pData);
    // The loads grid resizes the load cases through this pointer after each save; while the
    // pointer is NULL, it skips that step.
    m_gridLoads.m_pLastfallGrid = &m_gridLoadCases;
    // Links all three grids to one another.
    LinkGrids(3, &m_gridLoads, &m_gridService, &m_gridLoadCases);
    return FALSE;
}

void CPelkLastDlg::OnOK()
{
}

void CPelkLastDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPelkLastDlg, CDlgBasePelk)
    ON_BN_CLICKED(IDC_LAST_ACTIONS, OnDefineActions)
    ON_BN_CLICKED(IDC_LAST_IMPORT, OnImportValues)
END_MESSAGE_MAP()

void CPelkLastDlg::OnDefineActions()
{
    if (m_pData == NULL)
        return;
    ShowRtfTip("kalvon_i_pelk", "PelkLast", kTipActions);
    DefinePileActions(*m_pData, m_gridLoadCases);
}

void CPelkLastDlg::OnImportValues()
{
    if (m_pData == NULL)
        return;
    // Saves the entered values first, so the import starts from what the grids show.
    UpdateData(TRUE);
    ImportPileValues(*m_pData);
}
