/*
 * Shows the result diagram on a preview page. It binds the 2D graph control, fills it on init and
 * passes each placed rectangle on as its drawing area.
 */
#include "CPelkQPreviewDlgResu.h"

#include "PelkQPreviewResource.h"

CPelkQPreviewDlgResu::CPelkQPreviewDlgResu() : CPelkQPreviewPage(IDD_PELKQ_PREVIEWRESU)
{
}

CPelkQPreviewDlgResu::~CPelkQPreviewDlgResu()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQPreviewDlgResu::DoDataExchange(CDataExchange* pDX)
{
    CPelkQPreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_RESULT_GRAPH, m_graph);
}

BOOL CPelkQPreviewDlgResu::OnInitDialog()
{
    CPelkQPreviewPage::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CPelkQPreviewDlgResu::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}
