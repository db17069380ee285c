#pragma once

#include "CPilePreviewPage.h"
#include "CVistrel2D.h"

// The preview's "Ergebnis Ausgabe": the module's result sketch of the result entry chosen on
// the results page, on a 2D graph control.
class CPilePreviewDlgResu : public CPilePreviewPage
{
public:
    CPilePreviewDlgResu();
    virtual ~CPilePreviewDlgResu();

    CVistrel2D m_graph;

protected:
    virtual CWnd& GetControl() override { return m_graph; }
    virtual void OnControlPlaced(const CRect& rect) override;
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
};
