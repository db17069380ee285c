#pragma once

#include "CPilePreviewPage.h"
#include "CVistrel3D.h"

// The preview's "3D - Ansicht": the module's 3D sketch on the 3D graph control. Its context
// menu switches the 3D sketch options and remembers or restores the perspective, which the
// position keeps.
class CPilePreviewDlg3D : public CPilePreviewPage
{
public:
    CPilePreviewDlg3D();
    virtual ~CPilePreviewDlg3D();

    // The control's view into the position's perspective.
    virtual void OnRememberPerspective() override;
    // The position's perspective into the control, only when it has the control's size; the
    // sketch is drawn again when the preview shows it.
    virtual void OnRestorePerspective() override;

    CVistrel3D m_graph;

protected:
    virtual CWnd& GetControl() override { return m_graph; }
    virtual void OnControlPlaced(const CRect& rect) override;
    virtual void DoDataExchange(CDataExchange* pDX) override;
    void OnMenuCommand(long nId);
    DECLARE_EVENTSINK_MAP()
};
