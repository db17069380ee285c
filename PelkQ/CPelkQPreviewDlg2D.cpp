/*
 * Shows the 2D page of the preview. It binds the graph control, fills it on init and gives it the
 * drawing area whenever the base layout places it. Graph event 7 goes to OnMenuCommand and event 3
 * to OnObjectPicked. Both do nothing while no module data is set.
 */
#include "CPelkQPreviewDlg2D.h"

#include "CPelkQData.h"
#include "PelkQPreviewResource.h"

CPelkQPreviewDlg2D::CPelkQPreviewDlg2D() : CPelkQPreviewPage(IDD_PELKQ_PREVIEW2D)
{
}

CPelkQPreviewDlg2D::~CPelkQPreviewDlg2D()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQPreviewDlg2D::DoDataExchange(CDataExchange* pDX)
{
    CPelkQPreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_GRAPH2D, m_graph);
}

BOOL CPelkQPreviewDlg2D::OnInitDialog()
{
    CPelkQPreviewPage::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CPelkQPreviewDlg2D::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}

void CPelkQPreviewDlg2D::OnMenuCommand(long nId)
{
    // Only a command that HandleViewOptionCommand takes, changing m_view, redraws the preview.
    if (m_pData != NULL && HandleViewOptionCommand(static_cast<UINT>(nId), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

void CPelkQPreviewDlg2D::OnObjectPicked(long nId, double, double, BOOL, BOOL)
{
    // The picked object's id goes to SetViewMode together with the graph; the coordinates and key
    // states are not used.
    if (m_pData != NULL)
        m_pData->SetViewMode(&m_graph, static_cast<int>(nId));
}

BEGIN_EVENTSINK_MAP(CPelkQPreviewDlg2D, CPelkQPreviewPage)
    ON_EVENT(CPelkQPreviewDlg2D, IDC_PELKQ_GRAPH2D, 7, OnMenuCommand, VTS_I4)
    ON_EVENT(CPelkQPreviewDlg2D, IDC_PELKQ_GRAPH2D, 3, OnObjectPicked, VTS_I4 VTS_R8 VTS_R8 VTS_BOOL VTS_BOOL)
END_EVENTSINK_MAP()
