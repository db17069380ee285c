/*
 * Provides the base of the preview pages. It keeps the module data pointer set by SetData. On each
 * WM_SIZE it stretches the subclass's control, which GetControl returns, over the page with a
 * small margin, then reports the control's rectangle to OnControlPlaced.
 */
#include "CPelkQPreviewPage.h"

#include "CPelkQData.h"

namespace
{
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQPreview";

// The control's distance from the page's edges, in pixels.
const int kMargin = 2;
}

IMPLEMENT_DYNAMIC(CPelkQPreviewPage, CDlgBase)

BEGIN_MESSAGE_MAP(CPelkQPreviewPage, CDlgBase)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPelkQPreviewPage::CPelkQPreviewPage(UINT nIDTemplate) : CDlgBase(nIDTemplate), m_pData(NULL)
{
    SetTranslation(kTrFile, kTrSection);
}

CPelkQPreviewPage::~CPelkQPreviewPage()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQPreviewPage::SetData(void* pData)
{
    m_pData = static_cast<CPelkQData*>(pData);
}

void CPelkQPreviewPage::LayoutControl()
{
    CWnd& control = GetControl();
    // WM_SIZE can arrive before the page or its control exists; the layout then waits for a later
    // call.
    if (!::IsWindow(m_hWnd) || !::IsWindow(control.GetSafeHwnd()))
        return;
    // The control is registered only once and anchored to all four edges. Example: a 300×200
    // client area gives the control (2,2)–(298,198).
    if (m_resizeCtrl.GetCount() == 0)
        m_resizeCtrl.Add(control.GetSafeHwnd(), 0, 0, 100, 100, kMargin, kMargin, -kMargin, -kMargin);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_resizeCtrl.Resize(rcClient);
    CRect rcControl;
    control.GetWindowRect(&rcControl);
    ScreenToClient(&rcControl);
    OnControlPlaced(rcControl);
}

// Does nothing by default. The graph pages override it to set their drawing area.
void CPelkQPreviewPage::OnControlPlaced(const CRect&)
{
}

// Left empty so that Enter and Escape do not close the page.
void CPelkQPreviewPage::OnOK()
{
}

void CPelkQPreviewPage::OnCancel()
{
}

void CPelkQPreviewPage::OnSize(UINT nType, int cx, int cy)
{
    CDlgBase::OnSize(nType, cx, cy);
    LayoutControl();
}
