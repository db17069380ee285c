/*
 * Shows the 3D page of the preview. It binds the graph control and sets its drawing area when
 * placed. It keeps the view as a float array in m_view.perspektive3d: OnRememberPerspective copies
 * the control's state into it, and OnRestorePerspective copies it back. Graph event 1 goes to the
 * view commands.
 */
#include "CPelkQPreviewDlg3D.h"

#include "CPelkQData.h"
#include "CPelkQPreviewDlg.h"
#include "PelkQPreviewResource.h"

CPelkQPreviewDlg3D::CPelkQPreviewDlg3D() : CPelkQPreviewPage(IDD_PELKQ_PREVIEW3D)
{
}

CPelkQPreviewDlg3D::~CPelkQPreviewDlg3D()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQPreviewDlg3D::DoDataExchange(CDataExchange* pDX)
{
    CPelkQPreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_GRAPH3D, m_graph);
}

void CPelkQPreviewDlg3D::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}

void CPelkQPreviewDlg3D::OnRememberPerspective()
{
    if (m_pData == NULL)
        return;
    std::vector<float>& state = m_pData->m_view.perspektive3d;
    // The array is cleared first, so a control that reports no state leaves no old view behind.
    state.clear();
    const long nSize = m_graph.GetViewStateSize();
    if (nSize <= 0)
        return;
    // The array is sized to the control's count before GetViewState writes into it.
    state.resize(static_cast<size_t>(nSize));
    m_graph.GetViewState(state.data());
}

void CPelkQPreviewDlg3D::OnRestorePerspective()
{
    if (m_pData == NULL)
        return;
    // The control reads as many floats as its own view has: a stored view of another length
    // (from another version or a damaged document) is left alone.
    const std::vector<float>& state = m_pData->m_view.perspektive3d;
    if (state.empty() || static_cast<long>(state.size()) != m_graph.GetViewStateSize())
        return;
    m_graph.SetViewState(state.data());
    // Drawing happens only while the 3D page is the current one.
    if (m_pData->m_pPreviewDlg != NULL && m_pData->m_pPreviewDlg->GetCurrentPage() == CPelkQPreviewDlg::PAGE_3D)
        m_pData->Draw3D(NULL);
}

void CPelkQPreviewDlg3D::OnMenuCommand(long nId)
{
    if (m_pData != NULL && HandleViewCommand(static_cast<UINT>(nId), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

BEGIN_EVENTSINK_MAP(CPelkQPreviewDlg3D, CPelkQPreviewPage)
    ON_EVENT(CPelkQPreviewDlg3D, IDC_PELKQ_GRAPH3D, 1, OnMenuCommand, VTS_I4)
END_EVENTSINK_MAP()
