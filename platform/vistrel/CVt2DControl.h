#pragma once

#include <windows.h>

#include "CVt2DDispatch.h"
#include "CVt2DRenderer.h"
#include "CVtControlWindow.h"

// The 2D graph control window ("Vistrel2D"): paints its scene from a back buffer, picks and
// drags tagged objects, shows the context menu and fires the events to its dialog.
class CVt2DControl : public CVt2DDispatch, public CVtControlWindow
{
public:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return WindowProc<CVt2DControl>(hWnd, message, wParam, lParam);
    }
    explicit CVt2DControl(HWND hWnd);
    ~CVt2DControl();

    CVtDispatch& Dispatch() override { return *this; }
    // Client coordinates of a world point in the current view.
    POINT WorldToClient(double x, double y) const;

protected:
    void OnChanged(bool bNow) override;
    void OnSaveAsEmf(const std::string& strFile) override;
    void OnAboutBox() override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnButtonDown(bool bRight, WPARAM wParam, POINT pt);
    void OnButtonUp(POINT pt);
    SIZE Area() const;

    HWND m_hWnd;
    CVt2DRenderer m_renderer;
    HBITMAP m_hBuffer;        // the drawing as last painted
    SIZE m_bufferSize;
    unsigned m_nBufferRevision;
    bool m_bBufferValid;
    bool m_bDragging;
    POINT m_ptDrag;
};
