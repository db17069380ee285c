/*
 * Runs the 3D graph control's window: it turns window messages into view changes on the scene and
 * paints the scene through the renderer. OnMessage dispatches each message. A left-button drag
 * captures the mouse, and OnMouseMove then turns the view by half a degree per pixel. The wheel
 * scales the zoom entry of the view state. A right click shows the scene's menu items and fires
 * event 1 with the chosen id. View changes go through Scene().SetViewState and reach the screen
 * only through OnChanged, which invalidates the window so that WM_PAINT redraws it. m_bTurning and
 * m_ptLast carry a drag from button-down through the moves to button-up.
 */
#include "CVt3DControl.h"

#include "afxdisp.h"
#include "afxwin.h"

#include <algorithm>

namespace {

// Texts of the control that users see.
const char* const kAboutText = "Vistrel 3D-Grafik";
const char* const kBitmapFailed = "Die Ansicht konnte nicht als Datei '%s' gespeichert werden.";

// Dragging 10 pixels sideways adds 5 degrees to view[0].
const float kDegreesPerPixel = 0.5f;

}  // namespace

CVt3DControl::CVt3DControl(HWND hWnd) : m_hWnd(hWnd), m_bTurning(false), m_ptLast{ 0, 0 }
{
    SetCallLimit(100000);
}

SIZE CVt3DControl::Area() const
{
    return CVtControlWindow::Area(m_hWnd, DrawingArea());
}

LRESULT CVt3DControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The words are cast through short so that negative coordinates stay negative, as happens
    // while the mouse is captured and left or above the window, instead of becoming 65535 and the
    // like.
    const POINT pt = { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    // OnPaint fills the whole client area itself, so letting Windows erase it first would only
    // paint it twice.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: OnChanged(); return 0;
    case WM_LBUTTONDOWN:
        // Capturing keeps WM_MOUSEMOVE and WM_LBUTTONUP coming even after the pointer leaves the
        // window.
        m_bTurning = true;
        m_ptLast = pt;
        ::SetCapture(m_hWnd);
        return 0;
    case WM_MOUSEMOVE: OnMouseMove(pt); return 0;
    case WM_LBUTTONUP:
        // Capture is released only when this control started a drag.
        if (m_bTurning)
            ::ReleaseCapture();
        m_bTurning = false;
        return 0;
    // Losing capture to anyone, including the ReleaseCapture above, ends the drag, so later moves
    // no longer turn the view.
    case WM_CAPTURECHANGED: m_bTurning = false; return 0;
    // The signed high word of wParam is the wheel distance, positive away from the user.
    case WM_MOUSEWHEEL: OnWheel(static_cast<short>(HIWORD(wParam))); return 0;
    case WM_RBUTTONDOWN: OnContextMenu(pt); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

void CVt3DControl::OnChanged()
{
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CVt3DControl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    const SIZE size = Area();
    // Masking drops the high byte so that only the RGB part reaches GDI. The brush is deleted as
    // soon as the fill is done.
    HBRUSH hBack = ::CreateSolidBrush(Scene().Background() & 0xFFFFFF);
    ::FillRect(hdc, &rcClient, hBack);
    ::DeleteObject(hBack);
    m_renderer.Render(Scene(), hdc, size.cx, size.cy);
    ::EndPaint(m_hWnd, &ps);
}

void CVt3DControl::OnMouseMove(POINT pt)
{
    if (!m_bTurning)
        return;
    float view[CVt3DScene::kViewStateSize];
    Scene().GetViewState(view);
    view[0] += (pt.x - m_ptLast.x) * kDegreesPerPixel;
    // The vertical angle is kept within [-90, 90]. For example, at 80 degrees a 40-pixel drag adds
    // 20, giving 100, which is cut to 90. The horizontal angle is not limited.
    view[1] = std::max(-90.0f, std::min(90.0f, view[1] + (pt.y - m_ptLast.y) * kDegreesPerPixel));
    // m_ptLast moves even when SetViewState refuses, so the next move is measured from here.
    m_ptLast = pt;
    if (Scene().SetViewState(view))
        OnChanged();
}

void CVt3DControl::OnWheel(short nDelta)
{
    float view[CVt3DScene::kViewStateSize];
    Scene().GetViewState(view);
    const float factor = nDelta > 0 ? 1.1f : 1.0f / 1.1f;
    // Only whole notches count: a delta of 240 gives two steps, so view[3] is multiplied by 1.1
    // twice, about 1.21. A delta below WHEEL_DELTA, such as 60, changes nothing. Each step is
    // clamped to [0.05, 50].
    for (int n = std::abs(nDelta) / WHEEL_DELTA; n > 0; --n)
        view[3] = std::max(0.05f, std::min(50.0f, view[3] * factor));
    if (Scene().SetViewState(view))
        OnChanged();
}

void CVt3DControl::OnContextMenu(POINT pt)
{
    // The handle is copied first because the modal menu loop can destroy the window and delete
    // this object. The check after the menu then compares pointers without touching any member.
    HWND hWnd = m_hWnd;
    std::vector<MenuEntry> entries;
    for (const CVt3DScene::MenuItem& item : Scene().Menu())
        entries.push_back(MenuEntry{ item.text, item.id, item.bEnabled, item.bChecked });
    const long nChosen = TrackMenu(hWnd, entries, pt);
    // 0 means the menu was dismissed. The event is fired only if the window still maps to this
    // object.
    if (nChosen != 0 && FromHandle(hWnd) == this)
        AfxFireControlEvent(hWnd, 1, nChosen);
}

void CVt3DControl::OnSaveAsBitmap(const std::string& strFile)
{
    const SIZE size = Area();
    // A zero-sized area, such as a window that has not been sized yet, falls back to 640 by 480
    // pixels.
    if (!m_renderer.SaveBitmap(Scene(), size.cx > 0 ? size.cx : 640, size.cy > 0 ? size.cy : 480, strFile)) {
        CString strText;
        strText.Format(kBitmapFailed, strFile.c_str());
        throw CVtError(static_cast<LPCSTR>(strText));
    }
}

void CVt3DControl::OnAboutBox()
{
    AfxMessageBox(kAboutText, MB_OK | MB_ICONINFORMATION);
}
