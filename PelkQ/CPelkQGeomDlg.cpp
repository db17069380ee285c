/*
 * Runs the geometry page: it exchanges the designation edit and the two value grids with the
 * module data, links the grids to each other and opens the material dialog for concrete and steel.
 * m_bLoading is raised while the dialog fills its controls, so change notices caused by loading do
 * not write back into the data.
 */
#include "CPelkQGeomDlg.h"

#include "CCommonMate03Dlg.h"
#include "CPelkQData.h"
#include "ShowRtfTip.h"

IMPLEMENT_DYNAMIC(CPelkQGeomDlg, CDlgBasePelkQ)

CPelkQGeomDlg::CPelkQGeomDlg(CWnd* pParent) : CDlgBasePelkQ(IDD, pParent), m_bLoading(FALSE)
{
    SetTranslation("kalvon_i_pelkq", "PelkQGeom");
    m_grid01.EnableHeaderStrip(TRUE);
    m_grid02.EnableHeaderStrip(TRUE);
}

CPelkQGeomDlg::~CPelkQGeomDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CPelkQGeomDlg::UpdateData(BOOL bSave)
{
    // The flag is set only when loading, so OnChangeName ignores the edit's change notice; the
    // grids are exchanged after the flag is cleared again.
    m_bLoading = !bSave;
    const BOOL bResult = CWnd::UpdateData(bSave);
    m_bLoading = FALSE;
    m_grid01.ExchangeData(bSave);
    m_grid02.ExchangeData(bSave);
    return bResult;
}

void CPelkQGeomDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelkQ::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GEOM_GRID01, m_grid01);
    DDX_Control(pDX, IDC_GEOM_GRID02, m_grid02);
    if (m_pData != NULL)
        DDX_Text(pDX, IDC_GEOM_NAME, m_pData->m_geom.bez);
}

BOOL CPelkQGeomDlg::OnInitDialog()
{
    m_bLoading = TRUE;
    CDlgBasePelkQ::OnInitDialog();
    m_bLoading = FALSE;
    InitGrid(m_grid01, m_pData);
    InitGrid(m_grid02, m_pData);
    m_grid01.m_linkedGrids.Add(&m_grid02);
    m_grid02.m_linkedGrids.Add(&m_grid01);
    return FALSE;
}

// Left empty so that Enter and Escape do not end the embedded page.
void CPelkQGeomDlg::OnOK()
{
}

void CPelkQGeomDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPelkQGeomDlg, CDlgBasePelkQ)
    ON_EN_CHANGE(IDC_GEOM_NAME, OnChangeName)
    ON_BN_CLICKED(IDC_GEOM_MATERIAL, OnMaterial)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CPelkQGeomDlg::OnChangeName()
{
    if (m_bLoading || m_pData == NULL)
        return;
    // A typed designation is stored together with the values of both grids, and then the preview
    // is redrawn.
    CWnd::UpdateData(TRUE);
    m_grid01.ExchangeData(TRUE);
    m_grid02.ExchangeData(TRUE);
    m_pData->RefreshPreview(0);
}

void CPelkQGeomDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBasePelkQ::OnSize(nType, cx, cy);
    // Each grid is laid out again only once its window exists, since OnSize can arrive before the
    // controls are created.
    if (::IsWindow(m_grid01.GetSafeHwnd()))
        m_grid01.RecalcLayout();
    if (::IsWindow(m_grid02.GetSafeHwnd()))
        m_grid02.RecalcLayout();
}

void CPelkQGeomDlg::OnMaterial()
{
    if (m_pData == NULL)
        return;
    ShowRtfTip("kalvon_i_pelkq", "PelkQGeom", "PelkQMateDlg.rtf");
    CMateRecord record{ m_pData->betonGruppe, m_pData->beton, m_pData->betonstahl };
    CMateRecord copy = record;
    CCommonMate03Dlg dlg;
    dlg.m_nNorm = m_pData->m_nNorm;
    dlg.m_pTarget = &record;
    dlg.m_pCopy = &copy;
    // OK has copied the choice into the record; Cancel has left it as it was.
    if (dlg.DoModal() != IDOK)
        return;
    m_pData->betonGruppe = record.betonGruppe;
    m_pData->beton = record.beton;
    m_pData->betonstahl = record.betonstahl;
}
