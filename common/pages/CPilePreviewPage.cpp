/*
 * Base for the preview pages, with one control laid out to fill the page. Each WM_SIZE calls
 * LayoutControl. On its first call it registers the control with the resize controller, anchored
 * to all four edges with kMargin insets. It then resizes and reports the control's rectangle,
 * relative to the page, to OnControlPlaced.
 */
#include "CPilePreviewPage.h"

#include "CPileData.h"

namespace
{
// The control's distance from the page's edges, in pixels.
const int kMargin = 2;
}

IMPLEMENT_DYNAMIC(CPilePreviewPage, CDlgBase)

BEGIN_MESSAGE_MAP(CPilePreviewPage, CDlgBase)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPilePreviewPage::CPilePreviewPage(UINT nIDTemplate) : CDlgBase(nIDTemplate), m_pData(NULL)
{
}

CPilePreviewPage::~CPilePreviewPage()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPilePreviewPage::LayoutControl()
{
    CWnd& control = GetControl();
    // Sizing messages can arrive before the page or its control has a window.
    if (!::IsWindow(m_hWnd) || !::IsWindow(control.GetSafeHwnd()))
        return;
    // The control is registered only once. Later calls just resize it.
    if (m_resizeCtrl.GetCount() == 0)
        m_resizeCtrl.Add(control.GetSafeHwnd(), 0, 0, 100, 100, kMargin, kMargin, -kMargin, -kMargin);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_resizeCtrl.Resize(rcClient);
    CRect rcControl;
    control.GetWindowRect(&rcControl);
    // The rectangle passed on is relative to the page's client area.
    ScreenToClient(&rcControl);
    OnControlPlaced(rcControl);
}

// The base does nothing; the graph pages override it.
void CPilePreviewPage::OnControlPlaced(const CRect&)
{
}

void CPilePreviewPage::OnOK()
{
}

void CPilePreviewPage::OnCancel()
{
}

void CPilePreviewPage::OnSize(UINT nType, int cx, int cy)
{
    CDlgBase::OnSize(nType, cx, cy);
    LayoutControl();
}
