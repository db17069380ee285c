/*
 * Hosts the position's variable sheet either as a grid or, when the registry setting is on, as the
 * editor page, and keeps both windows sized to the page. On each load ExchangeData decides which
 * of the two is used and keeps that choice in m_bEditorShown, so the matching save goes to the
 * same one. CreateEditorPage makes the editor page only when it is first needed, and Layout
 * registers it with the resize helper once. SetData sets the position document's pointer to the
 * editor page and OnDestroy clears it.
 */
#include "CDlgVarDef.h"

#include <tervan.h>

#include "CBaseData.h"
#include "CRegSettings.h"
#include "VexaPageFunctions.h"

namespace
{
// Translation of the page's window texts.
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "DlgVarDef";

const char* const kSettingVexa = "bVexa";

// The grid keeps this margin (pixels) from the page's edges; the editor page comes closer to
// the top.
const int kMargin = 5;
const int kEditorTop = 1;

bool IsEditorSwitchedOn()
{
    int bVexa = 0;
    // A missing entry falls back to 0, so the editor counts as off unless it is set.
    g_RegSettings.GetInt("", kSettingVexa, &bVexa, 0);
    return bVexa != 0;
}
}  // namespace

IMPLEMENT_DYNAMIC(CDlgVarDef, CDialog)

CDlgVarDef::CDlgVarDef(CWnd* pParent)
    : CDialog(IDD, pParent), m_pData(NULL), m_bEditorShown(false), m_bEditorLaidOut(false)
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
    m_editorPage.m_pSubData = pData != NULL ? &pData->m_subDoc : NULL;
    // The document gets a pointer back to this page; OnDestroy clears it again.
    if (pData != NULL)
        pData->m_subDoc.m_pEditorPage = &m_editorPage;
}

void CDlgVarDef::ExchangeData(BOOL bSave)
{
    if (!bSave) {
        // The setting is read anew on each load; if the editor page cannot be made, for example
        // before this page's window exists, the grid is used.
        m_bEditorShown = IsEditorSwitchedOn() && CreateEditorPage();
        // Switched on after the position was read: its sheet becomes its document now.
        if (m_bEditorShown && m_pData != NULL)
            m_pData->ConvertVarDefToSubDocument();
    }
    if (m_bEditorShown)
        m_editorPage.ExchangeData(bSave);
    else
        m_grid.ExchangeData(bSave);
    if (!bSave) {
        // Each window is shown or hidden only if it exists, since the editor page may never have
        // been made.
        if (::IsWindow(m_grid.GetSafeHwnd()))
            m_grid.ShowWindow(m_bEditorShown ? SW_HIDE : SW_SHOW);
        if (::IsWindow(m_editorPage.GetSafeHwnd()))
            m_editorPage.ShowWindow(m_bEditorShown ? SW_SHOW : SW_HIDE);
    }
    UpdateData(bSave);
}

BOOL CDlgVarDef::DestroyWindow()
{
    // The grid and the editor page go before the page itself; the destructor's call also lands
    // here, because inside ~CDlgVarDef the object is still of this type.
    if (::IsWindow(m_grid.GetSafeHwnd()))
        m_grid.DestroyWindow();
    if (::IsWindow(m_editorPage.GetSafeHwnd()))
        m_editorPage.DestroyWindow();
    return CDialog::DestroyWindow();
}

void CDlgVarDef::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DLGVARDEF_GRID, m_grid);
}

BEGIN_MESSAGE_MAP(CDlgVarDef, CDialog)
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CDlgVarDef::OnInitDialog()
{
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kTrApp, kTrFile, kTrSection, m_hWnd);
    m_grid.SetupGrid();
    return TRUE;
}

bool CDlgVarDef::CreateEditorPage()
{
    // Already made, so there is nothing more to do.
    if (::IsWindow(m_editorPage.GetSafeHwnd()))
        return true;
    // This page's window must exist to be the editor page's parent.
    if (!::IsWindow(m_hWnd))
        return false;
    // The editor page's value-import commands open the dialogs of this layer.
    InstallVexaPageFunctions();
    if (!m_editorPage.Create(CVexaSubDlg::IDD, this))
        return false;
    // It is created hidden; ExchangeData or OnShowWindow shows it when it is the one in use.
    m_editorPage.ShowWindow(SW_HIDE);
    Layout();
    return true;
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
    Layout();
}

void CDlgVarDef::Layout()
{
    // OnSize can arrive before the grid's window is bound, and then nothing is laid out.
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    // The grid is registered only on the first layout and the editor page only once, through
    // m_bEditorLaidOut, so repeated calls never add a window twice.
    if (m_resizeCtrl.GetCount() == 0)
        m_resizeCtrl.Add(m_grid.m_hWnd, 0, 0, 100, 100, kMargin, kMargin, -kMargin, -kMargin);
    if (!m_bEditorLaidOut && ::IsWindow(m_editorPage.GetSafeHwnd())) {
        m_resizeCtrl.Add(m_editorPage.m_hWnd, 0, 0, 100, 100, kMargin, kEditorTop, -kMargin, -kMargin);
        m_bEditorLaidOut = true;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    m_resizeCtrl.Resize(rcClient);
    m_grid.RecalcLayout();
}

void CDlgVarDef::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // When the page is shown or hidden, the editor page follows it only if it is the one in use.
    if (m_bEditorShown && ::IsWindow(m_editorPage.GetSafeHwnd()))
        m_editorPage.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDlgVarDef::OnDestroy()
{
    // The page is gone: the position's document has no editor page any more.
    if (m_pData != NULL && m_pData->m_subDoc.m_pEditorPage == &m_editorPage)
        m_pData->m_subDoc.m_pEditorPage = NULL;
    CDialog::OnDestroy();
}
