/*
 * Implements the soil layers page: a page with one grid. The page sizes the grid with itself,
 * binds it to the module data on init, and exchanges it with that data whenever the page's data is
 * updated.
 */
#include "CPelkQBomeDlg.h"

IMPLEMENT_DYNAMIC(CPelkQBomeDlg, CDlgBasePelkQ)

CPelkQBomeDlg::CPelkQBomeDlg(CWnd* pParent) : CDlgBasePelkQ(IDD, pParent)
{
    SetTranslation("kalvon_i_pelkq", "PelkQBome");
}

CPelkQBomeDlg::~CPelkQBomeDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CPelkQBomeDlg::UpdateData(BOOL bSave)
{
    m_grid.ExchangeData(bSave);
    return CWnd::UpdateData(bSave);
}

void CPelkQBomeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelkQ::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOME_GRID, m_grid);
}

BOOL CPelkQBomeDlg::OnInitDialog()
{
    CDlgBasePelkQ::OnInitDialog();
    // The grid fills the page at any size.
    m_resizeCtrl.Add(m_grid.GetSafeHwnd(), 0, 0, 100, 100, 0, 0, 0, 0);
    InitGrid(m_grid, m_pData);
    return FALSE;
}

// Left empty, so Enter and Esc do not end the page as a dialog would.
void CPelkQBomeDlg::OnOK()
{
}

void CPelkQBomeDlg::OnCancel()
{
}
