#pragma once

#include <windows.h>

#include "CVt3DDispatch.h"
#include "CVt3DRenderer.h"
#include "CVtControlWindow.h"

// The 3D graph control window ("Vistrel3D"): paints its scene, turns it while the left button
// is dragged, zooms with the wheel, shows the context menu and fires the menu event.
class CVt3DControl : public CVt3DDispatch, public CVtControlWindow
{
public:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return WindowProc<CVt3DControl>(hWnd, message, wParam, lParam);
    }
    explicit CVt3DControl(HWND hWnd);

    CVtDispatch& Dispatch() override { return *this; }

protected:
    void OnChanged() override;
    void OnSaveAsBitmap(const std::string& strFile) override;
    void OnAboutBox() override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnMouseMove(POINT pt);
    void OnWheel(short nDelta);
    void OnContextMenu(POINT pt);
    SIZE Area() const;

    HWND m_hWnd;
    CVt3DRenderer m_renderer;
    bool m_bTurning;
    POINT m_ptLast;
};
