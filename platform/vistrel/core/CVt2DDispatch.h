#pragma once

#include <windows.h>

#include <string>

#include "CVt2DScene.h"
#include "CVtDispatch.h"

// The 2D graph control's dispatch interface over its scene. What needs a window or a file
// (repaint, pictures, the about box) is left to the control and its test double.
class CVt2DDispatch : public CVtDispatch
{
public:
    CVt2DDispatch();

    CVt2DScene& Scene() { return m_scene; }
    const CVt2DScene& Scene() const { return m_scene; }
    // The drawing area set by SetWindowRect (empty: the whole client area).
    const SIZE& DrawingArea() const { return m_drawingArea; }

protected:
    void OnCall(const CVtCall& call, VARIANT& result) override;

    // The drawing changed and should be shown again; bNow: at once (Refresh).
    virtual void OnChanged(bool bNow) {}
    // Writes the drawing as an enhanced metafile; throws CVtError when that fails.
    virtual void OnSaveAsEmf(const std::string& strFile) = 0;
    virtual void OnAboutBox() {}

private:
    CVt2DScene m_scene;
    SIZE m_drawingArea;
};
