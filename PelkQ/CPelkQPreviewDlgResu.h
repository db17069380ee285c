#pragma once

#include "CPelkQPreviewPage.h"
#include "CVistrel2D.h"

// The preview's "Ergebnis Ausgabe": the result diagram of the result entry chosen on the
// results page, on a 2D graph control.
class CPelkQPreviewDlgResu : public CPelkQPreviewPage
{
public:
    CPelkQPreviewDlgResu();
    virtual ~CPelkQPreviewDlgResu();

    CVistrel2D m_graph;

protected:
    virtual CWnd& GetControl() override { return m_graph; }
    virtual void OnControlPlaced(const CRect& rect) override;
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
};
