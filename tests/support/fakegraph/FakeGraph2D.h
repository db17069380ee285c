#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "CVt2DDispatch.h"
#include "FakeGraphBinding.h"

// The 2D graph control without a window, for headless tests of drawing code. A wrapper
// (CVistrel2D) attached to it sends its calls here; each call is checked against the control's
// method table like on the real control and written to the call list, e.g.
//   SetPen(0x00FFFFFF, 4, 3, FALSE)
//   DrawPolygon(3, [0 1 1], [0 0 1])
//   GetTextWidth(2, "abc") = 3
// The drawing itself goes into the same scene the real control keeps (extent, world window,
// tags, menu), so the world window follows what was drawn. GetTextWidth answers 0.5 x height
// x characters; pictures are not written, only listed.
class FakeGraph2D : public CVt2DDispatch
{
public:
    FakeGraph2D();

    // Binds a window object (no window needed): its automation calls come here, and its
    // GetClientRect answers cx by cy pixels. One object at a time.
    void Attach(CWnd& wnd, int cx = 400, int cy = 300) { m_binding.Attach(wnd, cx, cy); }
    void Detach() { m_binding.Detach(); }
    void SetClientSize(int cx, int cy) { m_binding.SetClientSize(cx, cy); }

    // GetWorldWindow answers this box instead of the scene's world window.
    void SetWorldWindow(double x1, double y1, double x2, double y2);
    void ResetWorldWindow() { m_bFixedWorld = false; }
    // The method with this id fails with the dispatch exception (0: none fails).
    void FailCall(DISPID id) { m_nFailId = id; }

    const std::vector<std::string>& SavedPictures() const { return m_pictures; }

protected:
    void OnCall(const CVtCall& call, VARIANT& result) override;
    void OnSaveAsEmf(const std::string& strFile) override { m_pictures.push_back(strFile); }

private:
    FakeGraphBinding m_binding;
    bool m_bFixedWorld;
    double m_world[4];
    DISPID m_nFailId;
    std::vector<std::string> m_pictures;
};
