/*
 * Implements the laterally loaded pile's dialog base. It holds the module data given through
 * SetData and prepares a grid on that data: first binding it, then building the grid, then loading
 * the grid from the data.
 */
#include "CDlgBasePelkQ.h"

#include "CPelkQData.h"
#include "CTRXGridCtrlPelkQ.h"

IMPLEMENT_DYNAMIC(CDlgBasePelkQ, CDlgBase)

CDlgBasePelkQ::CDlgBasePelkQ(UINT nIDTemplate, CWnd* pParent) : CDlgBase(nIDTemplate, pParent), m_pData(NULL)
{
}

CDlgBasePelkQ::~CDlgBasePelkQ()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CDlgBasePelkQ::SetData(void* pData)
{
    m_pData = static_cast<CPelkQData*>(pData);
}

void CDlgBasePelkQ::InitGrid(CTRXGridCtrlPelkQ& grid, CPelkQData* pData)
{
    grid.m_pData = pData;
    grid.SetupGrid();
    grid.ExchangeData(FALSE);
}
