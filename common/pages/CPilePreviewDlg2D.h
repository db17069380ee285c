#pragma once

#include "CPilePreviewPage.h"
#include "CVistrel2D.h"

// The preview's "2D - Ansicht": the module's 2D sketch on the 2D graph control. Its context
// menu switches the 2D sketch options; picking an object shows the input cell that defines it.
class CPilePreviewDlg2D : public CPilePreviewPage
{
public:
    CPilePreviewDlg2D();
    virtual ~CPilePreviewDlg2D();

    CVistrel2D m_graph;

protected:
    virtual CWnd& GetControl() override { return m_graph; }
    virtual void OnControlPlaced(const CRect& rect) override;
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    void OnMenuCommand(long nId);
    void OnObjectPicked(long nId, double x, double y, BOOL bShift, BOOL bControl);
    DECLARE_EVENTSINK_MAP()
};
