#include "CDlgVarDef.h"

#include <tervan.h>

#include "CBaseData.h"

namespace
{
// Translation of the page's window texts.
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "DlgVarDef";

// The grid keeps this margin (pixels) from the page's edges.
const int kMargin = 5;
}  // namespace

IMPLEMENT_DYNAMIC(CDlgVarDef, CDialog)

CDlgVarDef::CDlgVarDef(CWnd* pParent) : CDialog(IDD, pParent), m_pData(NULL)
{
}

CDlgVarDef::~CDlgVarDef()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CDlgVarDef::SetData(CBaseData* pData)
{
    m_pData = pData;
    m_grid.m_pData = pData;
}

void CDlgVarDef::ExchangeData(BOOL bSave)
{
    m_grid.ExchangeData(bSave);
    UpdateData(bSave);
}

BOOL CDlgVarDef::DestroyWindow()
{
    if (::IsWindow(m_grid.GetSafeHwnd()))
        m_grid.DestroyWindow();
    return CDialog::DestroyWindow();
}

void CDlgVarDef::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DLGVARDEF_GRID, m_grid);
}

BEGIN_MESSAGE_MAP(CDlgVarDef, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlgVarDef::OnInitDialog()
{
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kTrApp, kTrFile, kTrSection, m_hWnd);
    m_grid.SetupGrid();
    return TRUE;
}

void CDlgVarDef::OnOK()
{
}

void CDlgVarDef::OnCancel()
{
}

void CDlgVarDef::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    if (m_resizeCtrl.GetCount() == 0)
        m_resizeCtrl.Add(m_grid.m_hWnd, 0, 0, 100, 100, kMargin, kMargin, -kMargin, -kMargin);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_resizeCtrl.Resize(rcClient);
    m_grid.RecalcLayout();
}
