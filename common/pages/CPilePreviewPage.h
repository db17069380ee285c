#pragma once

#include <afxwin.h>

#include "CDlgBase.h"

class CPileData;

// What the four pages of a pile module's preview share: a child dialog of the preview that
// holds one control filling it with a margin of 2 pixels, its texts translated in the preview's
// section, and the module data it shows.
class CPilePreviewPage : public CDlgBase
{
    DECLARE_DYNAMIC(CPilePreviewPage)

public:
    explicit CPilePreviewPage(UINT nIDTemplate);
    virtual ~CPilePreviewPage();

    // The module data, given as CPileData*; NULL lets the page go of it.
    virtual void SetData(void* pData) override { m_pData = static_cast<CPileData*>(pData); }
    // Places the control for the page's client area and hands it its drawing area; the control
    // is registered with the resize controller the first time.
    void LayoutControl();

protected:
    virtual CWnd& GetControl() = 0;
    // The control was placed at the rectangle (relative to the page); the graph pages tell it
    // its drawing area.
    virtual void OnControlPlaced(const CRect& rect);
    // Hands a graph control its drawing area.
    template <typename TGraph>
    static void SetDrawingArea(TGraph& graph, const CRect& rect)
    {
        graph.SetWindowRect(static_cast<short>(rect.left), static_cast<short>(rect.top),
                            static_cast<short>(rect.Width()), static_cast<short>(rect.Height()));
    }
    // Enter and Escape leave the page open.
    virtual void OnOK() override;
    virtual void OnCancel() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CPileData* m_pData;
};
