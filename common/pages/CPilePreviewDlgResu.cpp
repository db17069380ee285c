/*
 * Page for the result sketch. It binds the 2D result graph, loads it on init and hands it its
 * drawing area whenever the base layout places it.
 */
#include "CPilePreviewDlgResu.h"

#include "PilePreviewResource.h"

CPilePreviewDlgResu::CPilePreviewDlgResu() : CPilePreviewPage(IDD_PILE_PREVIEWRESU)
{
}

CPilePreviewDlgResu::~CPilePreviewDlgResu()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPilePreviewDlgResu::DoDataExchange(CDataExchange* pDX)
{
    CPilePreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PILE_PREVIEW_RESULT_GRAPH, m_graph);
}

BOOL CPilePreviewDlgResu::OnInitDialog()
{
    CPilePreviewPage::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CPilePreviewDlgResu::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}
