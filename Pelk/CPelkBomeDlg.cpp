/*
 * The soil-layer page holds one grid bound to its dialog control and filled from the position on
 * start; every data exchange goes through the grid first, and Enter and Escape do nothing.
 */
#include "CPelkBomeDlg.h"

IMPLEMENT_DYNAMIC(CPelkBomeDlg, CDlgBasePelk)

CPelkBomeDlg::CPelkBomeDlg(CWnd* pParent) : CDlgBasePelk(IDD, pParent)
{
    SetTranslation("kalvon_i_pelk", "PelkBome");
}

CPelkBomeDlg::~CPelkBomeDlg()
{
}

BOOL CPelkBomeDlg::UpdateData(BOOL bSave)
{
    m_grid.ExchangeData(bSave);
    return CWnd::UpdateData(bSave);
}

void CPelkBomeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelk::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOME_GRID, m_grid);
}

BOOL CPelkBomeDlg::OnInitDialog()
{
    CDlgBasePelk::OnInitDialog();
    InitGrid(m_grid, m_pData);
    // FALSE keeps the dialog manager from putting the focus on the first control.
    return FALSE;
}

void CPelkBomeDlg::OnOK()
{
}

void CPelkBomeDlg::OnCancel()
{
}
