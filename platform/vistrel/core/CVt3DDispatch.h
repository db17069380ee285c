#pragma once

#include <windows.h>

#include <string>

#include "CVt3DScene.h"
#include "CVtDispatch.h"

// The 3D graph control's dispatch interface over its scene. Repaint, the picture file and the
// about box are left to the control and its test double.
class CVt3DDispatch : public CVtDispatch
{
public:
    CVt3DDispatch();

    CVt3DScene& Scene() { return m_scene; }
    const CVt3DScene& Scene() const { return m_scene; }
    const SIZE& DrawingArea() const { return m_drawingArea; }

protected:
    void OnCall(const CVtCall& call, VARIANT& result) override;

    // The scene, view or background changed and should be shown again.
    virtual void OnChanged() {}
    // Writes the view as a 24-bit bitmap file; throws CVtError when that fails.
    virtual void OnSaveAsBitmap(const std::string& strFile) = 0;
    virtual void OnAboutBox() {}

private:
    CVt3DScene m_scene;
    SIZE m_drawingArea;
};
