/*
 * Geometry page. Dialog data exchange binds the designation edit to the module data, and the two
 * grids exchange their own values with the same data. OnInitDialog binds both grids to the data
 * and links each grid to the other. Every designation edit saves the whole page at once and
 * redraws the preview. Resizing re-lays out the grids once their windows exist.
 */
#include "CPelkGeomDlg.h"

IMPLEMENT_DYNAMIC(CPelkGeomDlg, CDlgBasePelk)

CPelkGeomDlg::CPelkGeomDlg(CWnd* pParent) : CDlgBasePelk(IDD, pParent)
{
    SetTranslation("kalvon_i_pelk", "PelkGeom");
    m_grid01.EnableHeaderStrip(TRUE);
    m_grid02.EnableHeaderStrip(TRUE);
}

CPelkGeomDlg::~CPelkGeomDlg()
{
}

BOOL CPelkGeomDlg::UpdateData(BOOL bSave)
{
    // The class library sends no change notifications while it fills the designation.
    const BOOL bResult = CWnd::UpdateData(bSave);
    // The grids run after the designation and do not change the returned result.
    m_grid01.ExchangeData(bSave);
    m_grid02.ExchangeData(bSave);
    return bResult;
}

void CPelkGeomDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelk::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GEOM_GRID01, m_grid01);
    DDX_Control(pDX, IDC_GEOM_GRID02, m_grid02);
    // Until a data object is attached there is no designation to bind.
    if (m_pData != NULL)
        DDX_Text(pDX, IDC_GEOM_NAME, m_pData->m_geom.bez);
}

BOOL CPelkGeomDlg::OnInitDialog()
{
    CDlgBasePelk::OnInitDialog();
    InitGrid(m_grid01, m_pData);
    InitGrid(m_grid02, m_pData);
    m_grid01.m_linkedGrids.Add(&m_grid02);
    m_grid02.m_linkedGrids.Add(&m_grid01);
    // FALSE tells MFC not to put the focus on the first control.
    return FALSE;
}

// Left empty so that Enter does not end the embedded page through the default MFC handler.
void CPelkGeomDlg::OnOK()
{
}

// Left empty so that Escape does not end the embedded page.
void CPelkGeomDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPelkGeomDlg, CDlgBasePelk)
    ON_EN_CHANGE(IDC_GEOM_NAME, OnChangeName)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CPelkGeomDlg::OnChangeName()
{
    if (m_pData == NULL)
        return;
    // Stores the designation first, then both grids, so the preview redraws from the complete
    // page.
    CWnd::UpdateData(TRUE);
    m_grid01.ExchangeData(TRUE);
    m_grid02.ExchangeData(TRUE);
    m_pData->RefreshPreview(0);
}

void CPelkGeomDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBasePelk::OnSize(nType, cx, cy);
    // The size message can arrive before the grid windows exist; in that case there is nothing to
    // lay out.
    if (!::IsWindow(m_grid01.GetSafeHwnd()))
        return;
    m_grid01.RecalcLayout();
    if (::IsWindow(m_grid02.GetSafeHwnd()))
        m_grid02.RecalcLayout();
}
