/*
 * Hosts the 3D graph control in a preview page and moves the control's view state to and from the
 * position's stored perspective, a vector of floats. Menu commands from event 1 go to
 * HandleViewCommand, and the preview is refreshed when one was handled. Restoring is accepted only
 * when the stored length equals the control's view-state size, and it redraws only while the 3D
 * tab is current.
 */
#include "CPilePreviewDlg3D.h"

#include "CPileData.h"
#include "CPilePreview.h"
#include "PilePreviewResource.h"

CPilePreviewDlg3D::CPilePreviewDlg3D() : CPilePreviewPage(IDD_PILE_PREVIEW3D)
{
}

CPilePreviewDlg3D::~CPilePreviewDlg3D()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPilePreviewDlg3D::DoDataExchange(CDataExchange* pDX)
{
    CPilePreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PILE_PREVIEW_GRAPH3D, m_graph);
}

void CPilePreviewDlg3D::OnControlPlaced(const CRect& rect)
{
    SetDrawingArea(m_graph, rect);
}

void CPilePreviewDlg3D::OnRememberPerspective()
{
    if (m_pData == NULL)
        return;
    std::vector<float>& state = m_pData->m_view.perspektive3d;
    // Cleared first, so a control that reports no view state leaves an empty perspective, which
    // OnRestorePerspective then skips.
    state.clear();
    const long nSize = m_graph.GetViewStateSize();
    if (nSize <= 0)
        return;
    // Sized before GetViewState, which writes nSize floats into the buffer.
    state.resize(static_cast<size_t>(nSize));
    m_graph.GetViewState(state.data());
}

void CPilePreviewDlg3D::OnRestorePerspective()
{
    if (m_pData == NULL)
        return;
    // The control reads as many floats as its own view has: a stored view of another length
    // (from another version or a damaged document) is left alone.
    const std::vector<float>& state = m_pData->m_view.perspektive3d;
    if (state.empty() || static_cast<long>(state.size()) != m_graph.GetViewStateSize())
        return;
    m_graph.SetViewState(state.data());
    const CPilePreview* pPreview = m_pData->GetPreview();
    // On another tab the sketch is not redrawn now.
    if (pPreview != NULL && pPreview->GetCurrentPage() == CPilePreview::PAGE_3D)
        m_pData->Draw3D(NULL);
}

void CPilePreviewDlg3D::OnMenuCommand(long nId)
{
    if (m_pData != NULL && HandleViewCommand(static_cast<UINT>(nId), &m_pData->m_view))
        m_pData->RefreshPreview(0);
}

BEGIN_EVENTSINK_MAP(CPilePreviewDlg3D, CPilePreviewPage)
    ON_EVENT(CPilePreviewDlg3D, IDC_PILE_PREVIEW_GRAPH3D, 1, OnMenuCommand, VTS_I4)
END_EVENTSINK_MAP()
