/*
 * Hosts the 2D graph control in a preview page and passes two of its events to the module data.
 * The base class places the control and hands it its drawing area. Event 7, a menu command, goes
 * to HandleViewOptionCommand and refreshes the preview when handled. Event 3, an object pick,
 * hands the picked id to SetViewMode. Both do nothing without data.
 */
#include "CPilePreviewDlg2D.h"

#include "CPileData.h"
#include "PilePreviewResource.h"

CPilePreviewDlg2D::CPilePreviewDlg2D() : CPilePreviewPage(IDD_PILE_PREVIEW2D)
{
}

CPilePreviewDlg2D::~CPilePreviewDlg2D()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPilePreviewDlg2D::DoDataExchange(CDataExchange* pDX)
{
    CPilePreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PILE_PREVIEW_GRAPH2D, m_graph);
}

BOOL CPilePreviewDlg2D::OnInitDialog()
{
    CPilePreviewPage::OnInitDialog();
    // Loads the graph control's data once the page exists.
    UpdateData(FALSE);
    return TRUE;
}

void CPilePreviewDlg2D::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}

void CPilePreviewDlg2D::OnMenuCommand(long nId)
{
    // The preview is redrawn only when the command was one of the view options.
    if (m_pData != NULL && HandleViewOptionCommand(static_cast<UINT>(nId), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

void CPilePreviewDlg2D::OnObjectPicked(long nId, double, double, BOOL, BOOL)
{
    if (m_pData != NULL)
        m_pData->SetViewMode(&m_graph, static_cast<int>(nId));
}

BEGIN_EVENTSINK_MAP(CPilePreviewDlg2D, CPilePreviewPage)
    ON_EVENT(CPilePreviewDlg2D, IDC_PILE_PREVIEW_GRAPH2D, 7, OnMenuCommand, VTS_I4)
    ON_EVENT(CPilePreviewDlg2D, IDC_PILE_PREVIEW_GRAPH2D, 3, OnObjectPicked, VTS_I4 VTS_R8 VTS_R8 VTS_BOOL VTS_BOOL)
END_EVENTSINK_MAP()
