#pragma once

#include "CPelkQPreviewPage.h"
#include "CVistrel2D.h"

// The preview's "2D - Ansicht": side view and cross section of the pile on the 2D graph
// control. Its context menu switches the 2D sketch options; picking a dimension shows the input
// cell that defines it.
class CPelkQPreviewDlg2D : public CPelkQPreviewPage
{
public:
    CPelkQPreviewDlg2D();
    virtual ~CPelkQPreviewDlg2D();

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
