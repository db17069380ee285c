#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "CVt3DDispatch.h"
#include "FakeGraphBinding.h"

// The 3D graph control without a window, for headless tests of drawing code. A wrapper
// (CVistrel3D) attached to it sends its calls here; each is checked and written to the call
// list like on the real control, e.g.
//   SetStyle(0x011E5584, TRUE, "Arial", 16, 0.5)
//   Extrude([0 0 0], [0 0 1], -1, -1, 0)
//   AddProfile(4, [0 0 1 0 1 1 0 1]) = 1
// The scene is kept as on the real control: profile ids 1, 2, 3, ... per scene, the view state
// (8 floats), the menu, and Triangulate by the control's own ear clipping unless a result is
// set. Pictures are not written, only listed.
class FakeGraph3D : public CVt3DDispatch
{
public:
    FakeGraph3D();

    // Binds a window object (no window needed): its automation calls come here.
    void Attach(CWnd& wnd, int cx = 400, int cy = 300) { m_binding.Attach(wnd, cx, cy); }
    void Detach() { m_binding.Detach(); }

    // Triangulate answers these floats (9 per triangle) instead of its own result.
    void SetTriangulation(const std::vector<float>& triangles);
    void ResetTriangulation() { m_bFixedTriangles = false; }
    // The method with this id fails with the dispatch exception (0: none fails); 3 makes
    // every polygon fail.
    void FailCall(DISPID id) { m_nFailId = id; }

    const std::vector<std::string>& SavedPictures() const { return m_pictures; }

protected:
    void OnCall(const CVtCall& call, VARIANT& result) override;
    void OnSaveAsBitmap(const std::string& strFile) override { m_pictures.push_back(strFile); }

private:
    FakeGraphBinding m_binding;
    bool m_bFixedTriangles;
    std::vector<float> m_triangles;
    DISPID m_nFailId;
    std::vector<std::string> m_pictures;
};
