/*
 * Runs the 2D graph control's window: it answers window messages, paints the scene through an
 * off-screen bitmap, turns mouse clicks into pick, drag and menu events for the dialog, and saves
 * the scene as an enhanced metafile. The bitmap is rendered again only when its size changes, when
 * it is marked invalid or when the scene's revision moves on; otherwise a paint just copies it.
 * Mouse positions go through a CVt2DView built from the scene and the current drawing area. After
 * each event fired to the dialog, the code checks that the window still belongs to this object
 * before using it again.
 */
#include "CVt2DControl.h"

#include "afxdisp.h"
#include "afxwin.h"

#include <cstdlib>
#include <string>

#include "CFileReplacer.h"

namespace {

// Texts of the control that users see.
const char* const kAboutText = "Vistrel 2D-Grafik";
// The %s receives the requested file name. The formatted text is thrown as a CVtError.
const char* const kEmfFailed = "Die Grafik konnte nicht als Datei '%s' gespeichert werden.";

// Turned into world units by dividing by the view's scale, e.g. 4 px at a scale of 2 gives 2.
const int kPickTolerance = 4;   // pixels
// A release that moved less than this on both axes is no drag. For example, 1,1 fires nothing,
// while 2,0 fires a drag.
const int kDragThreshold = 2;   // pixels

}  // namespace

// The buffer starts empty and invalid, so the first paint creates it and renders.
CVt2DControl::CVt2DControl(HWND hWnd)
    : m_hWnd(hWnd), m_hBuffer(nullptr), m_bufferSize{ 0, 0 }, m_nBufferRevision(0), m_bBufferValid(false),
      m_bDragging(false), m_ptDrag{ 0, 0 }
{
    SetCallLimit(100000);
    Scene().SetTextMeasure(&CVt2DRenderer::MeasureText);
}

CVt2DControl::~CVt2DControl()
{
    if (m_hBuffer != nullptr)
        ::DeleteObject(m_hBuffer);
}

SIZE CVt2DControl::Area() const
{
    return CVtControlWindow::Area(m_hWnd, DrawingArea());
}

// Builds the view from the current area, so the result follows resizes and view changes.
POINT CVt2DControl::WorldToClient(double x, double y) const
{
    const SIZE size = Area();
    const CVt2DView view(Scene(), size.cx, size.cy);
    return POINT{ CVt2DView::Clamp(view.ToX(x)), CVt2DView::Clamp(view.ToY(y)) };
}

LRESULT CVt2DControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The short casts sign-extend, so positions left of or above the window, which occur while the
    // mouse is captured, stay negative.
    const POINT pt = { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    // The background is never erased here, because OnPaint fills the client area itself. This
    // avoids flicker.
    case WM_ERASEBKGND: return 1;
    // Only invalidates. The size mismatch then makes the next paint rebuild the buffer.
    case WM_SIZE: OnChanged(false); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(false, wParam, pt); return 0;
    case WM_RBUTTONDOWN: OnButtonDown(true, wParam, pt); return 0;
    case WM_LBUTTONUP: OnButtonUp(pt); return 0;
    // A lost capture ends the drag, so a later button-up fires nothing.
    case WM_CAPTURECHANGED: m_bDragging = false; return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

// FALSE keeps the background. With bNow the paint happens at once instead of on the next WM_PAINT.
void CVt2DControl::OnChanged(bool bNow)
{
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (bNow)
        ::UpdateWindow(m_hWnd);
}

void CVt2DControl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    const SIZE size = Area();
    HDC hMem = ::CreateCompatibleDC(hdc);
    // A resize drops the old bitmap. A zero-sized area leaves no buffer, so only the white fill is
    // shown.
    if (m_hBuffer == nullptr || size.cx != m_bufferSize.cx || size.cy != m_bufferSize.cy) {
        if (m_hBuffer != nullptr)
            ::DeleteObject(m_hBuffer);
        m_hBuffer = size.cx > 0 && size.cy > 0 ? ::CreateCompatibleBitmap(hdc, size.cx, size.cy) : nullptr;
        m_bufferSize = size;
        m_bBufferValid = false;
    }
    ::FillRect(hdc, &rcClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    if (m_hBuffer != nullptr && hMem != nullptr) {
        HGDIOBJ hOld = ::SelectObject(hMem, m_hBuffer);
        // Rendering is the costly step. Without the revision test, scene changes would not appear
        // until a resize.
        if (!m_bBufferValid || m_nBufferRevision != Scene().Revision()) {
            m_renderer.Render(Scene(), hMem, size.cx, size.cy);
            m_nBufferRevision = Scene().Revision();
            m_bBufferValid = true;
        }
        ::BitBlt(hdc, 0, 0, size.cx, size.cy, hMem, 0, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
    }
    if (hMem != nullptr)
        ::DeleteDC(hMem);
    ::EndPaint(m_hWnd, &ps);
}

void CVt2DControl::OnButtonDown(bool bRight, WPARAM wParam, POINT pt)
{
    // The handle is copied because the dialog's handler may destroy this object.
    HWND hWnd = m_hWnd;
    long nKind = 0;
    long nId = 0;
    const SIZE size = Area();
    const CVt2DView view(Scene(), size.cx, size.cy);
    const double x = view.FromX(pt.x);
    const double y = view.FromY(pt.y);
    if (Scene().SelectionEnabled())
        nId = Scene().HitTest(x, y, kPickTolerance / view.Scale(), &nKind);
    if (nId != 0) {
        // Only a left click on an object of kind 3 starts a drag. Capture keeps the button-up
        // coming even outside the window.
        if (!bRight && nKind == 3) {
            m_bDragging = true;
            m_ptDrag = pt;
            ::SetCapture(hWnd);
        }
        // The dialog's handler may redraw, fill the menu or even close the dialog.
        AfxFireControlEvent(hWnd, 3, nId, x, y, (wParam & MK_SHIFT) ? TRUE : FALSE,
                            (wParam & MK_CONTROL) ? TRUE : FALSE);
        if (FromHandle(hWnd) != this)
            return;
    }
    // A left click ends after the pick event. A right click goes on to the context menu, whether
    // or not it hit anything.
    if (!bRight)
        return;
    std::vector<MenuEntry> entries;
    for (const CVt2DScene::MenuItem& item : Scene().Menu())
        entries.push_back(MenuEntry{ item.text, item.id, item.bEnabled, item.bChecked });
    const long nChosen = TrackMenu(hWnd, entries, pt);
    // Event 7 carries the chosen menu id. It fires only if a choice was made and the window still
    // belongs to this object.
    if (nChosen != 0 && FromHandle(hWnd) == this)
        AfxFireControlEvent(hWnd, 7, nChosen);
}

void CVt2DControl::OnButtonUp(POINT pt)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    HWND hWnd = m_hWnd;
    ::ReleaseCapture();
    // For example, a press at (10,10) and a release at (11,11) fire nothing.
    if (std::abs(pt.x - m_ptDrag.x) < kDragThreshold && std::abs(pt.y - m_ptDrag.y) < kDragThreshold)
        return;
    const SIZE size = Area();
    const CVt2DView view(Scene(), size.cx, size.cy);
    // The delta is in world units. The pixel difference is converted through the current view.
    const double dx = view.FromX(pt.x) - view.FromX(m_ptDrag.x);
    const double dy = view.FromY(pt.y) - view.FromY(m_ptDrag.y);
    AfxFireControlEvent(hWnd, 2, dx, dy);
}

void CVt2DControl::OnSaveAsEmf(const std::string& strFile)
{
    const SIZE size = Area();
    // With an empty area, the metafile still gets a 640 × 480 drawing.
    const int cx = size.cx > 0 ? size.cx : 640;
    const int cy = size.cy > 0 ? size.cy : 480;
    HDC hRef = ::GetDC(m_hWnd);
    // The frame in 0.01 mm from the reference device's resolution.
    const RECT frame = { 0, 0, ::MulDiv(cx, ::GetDeviceCaps(hRef, HORZSIZE) * 100, ::GetDeviceCaps(hRef, HORZRES)),
                         ::MulDiv(cy, ::GetDeviceCaps(hRef, VERTSIZE) * 100, ::GetDeviceCaps(hRef, VERTRES)) };
    // Drawn in memory and written whole: the file's name is made by the program, and a link
    // put under it is replaced, never written through.
    HDC hEmf = strFile.empty() ? nullptr : ::CreateEnhMetaFileA(hRef, nullptr, &frame, "Vistrel\0Grafik\0");
    ::ReleaseDC(m_hWnd, hRef);
    // An empty name, a failed creation, a size of 0, a short copy or a failed write all leave bOK
    // false and lead to the throw.
    bool bOK = false;
    if (hEmf != nullptr) {
        CVt2DRenderer renderer;
        renderer.Render(Scene(), hEmf, cx, cy);
        HENHMETAFILE hMeta = ::CloseEnhMetaFile(hEmf);
        // The first call only asks for the size; the second copies that many bytes into the
        // string.
        const UINT nSize = hMeta != nullptr ? ::GetEnhMetaFileBits(hMeta, 0, nullptr) : 0;
        std::string bytes(nSize, '\0');
        bOK = nSize > 0 && ::GetEnhMetaFileBits(hMeta, nSize, reinterpret_cast<BYTE*>(&bytes[0])) == nSize &&
              CFileReplacer::Write(strFile.c_str(), bytes, nullptr, CFileReplacer::kReplaceLink);
        if (hMeta != nullptr)
            ::DeleteEnhMetaFile(hMeta);
    }
    if (!bOK) {
        CString strText;
        strText.Format(kEmfFailed, strFile.c_str());
        throw CVtError(static_cast<LPCSTR>(strText));
    }
}

void CVt2DControl::OnAboutBox()
{
    // Shows the control's fixed about text with an information icon and an OK button.
    AfxMessageBox(kAboutText, MB_OK | MB_ICONINFORMATION);
}
