/*
 * Draws a CVt2DScene onto a device context with GDI and measures text for the scene. Render clears
 * the area to white and clips to it, maps world coordinates through a CVt2DView, draws each shape
 * and then the title, and restores the DC. Pens, brushes and fonts are made on first use and
 * cached in maps keyed by their parameters. The cache is emptied when it passes 256 objects, after
 * RestoreDC, so that none of them is still selected. Text width is measured once against a shared
 * 1000-pixel font and scaled linearly to the wanted height.
 */
#include "CVt2DRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kFontFace = "Arial";
// Measuring at a large size keeps rounding small: the width at height h is cx * h / 1000.
const int kMeasureHeight = 1000;   // pixels of the font texts are measured in
// Coordinates are clipped to plus or minus one million pixels before they are converted to
// integers.
const double kGuard = 1e6;         // pixel coordinates beyond are clipped

COLORREF Gdi(COLORREF colour)
{
    // Gdi drops the high byte, so only the RGB part of the colour is kept.
    return colour & 0x00FFFFFF;
}

// Clips a segment to the guard square (Liang-Barsky); false when nothing is left.
bool ClipToGuard(double& x1, double& y1, double& x2, double& y2)
{
    // Take a segment from (0, 0) to (3e6, 0). For the right edge, p = 3e6 and q = 1e6, so t1 = 1/3
    // and x2 becomes 1e6. The left edge gives t = -1/3, and t0 stays 0. With dy = 0, the y edges
    // only test that y lies inside.
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = { -dx, dx, -dy, dy };
    const double q[] = { x1 + kGuard, kGuard - x1, y1 + kGuard, kGuard - y1 };
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is rejected only if it lies outside that edge.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is saved because x1 and y1 are overwritten before x2 and y2 are computed from it.
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

HDC MeasureDC()
{
    // The DC and its font are made on the first call and then shared by every renderer.
    static HDC hdc = nullptr;
    if (hdc == nullptr) {
        hdc = ::CreateCompatibleDC(nullptr);
        HFONT hFont = ::CreateFontA(-kMeasureHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                    OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                    VARIABLE_PITCH | FF_SWISS, kFontFace);
        ::SelectObject(hdc, hFont);
    }
    return hdc;
}

}  // namespace

CVt2DRenderer::CVt2DRenderer() = default;

CVt2DRenderer::~CVt2DRenderer()
{
    FreeObjects();
}

void CVt2DRenderer::FreeObjects()
{
    for (auto& p : m_pens)
        ::DeleteObject(p.second);
    for (auto& b : m_brushes)
        ::DeleteObject(b.second);
    for (auto& f : m_fonts)
        ::DeleteObject(f.second);
    m_pens.clear();
    m_brushes.clear();
    m_fonts.clear();
}

double CVt2DRenderer::MeasureText(double height, const std::string& text)
{
    // Empty text, or a height that is zero, negative or NaN, measures 0.
    if (text.empty() || !(height > 0.0))
        return 0.0;
    SIZE size = { 0, 0 };
    ::GetTextExtentPoint32A(MeasureDC(), text.data(), static_cast<int>(text.size()), &size);
    // A text 5200 pixels wide at 1000 pixels, measured at height 2.5, gives 13.0 in the units of
    // the height.
    return size.cx * height / kMeasureHeight;
}

HPEN CVt2DRenderer::Pen(COLORREF colour, long nLine)
{
    // The key uses the masked colour, so colours that differ only in the high byte share one pen.
    auto key = std::make_pair(Gdi(colour), nLine);
    auto it = m_pens.find(key);
    if (it != m_pens.end())
        return it->second;
    // Line style 1 is dashed, 3 is dotted and 4 draws nothing. Every other value is solid, and the
    // width is always 1.
    const int nStyle = nLine == 1 ? PS_DASH : nLine == 3 ? PS_DOT : nLine == 4 ? PS_NULL : PS_SOLID;
    HPEN hPen = ::CreatePen(nStyle, 1, Gdi(colour));
    m_pens[key] = hPen;
    return hPen;
}

HBRUSH CVt2DRenderer::Brush(COLORREF colour, long nFill)
{
    auto key = std::make_pair(Gdi(colour), nFill);
    auto it = m_brushes.find(key);
    if (it != m_brushes.end())
        return it->second;
    // Fill 1 hatches one way and fill 2 crosses. Any other fill is solid.
    HBRUSH hBrush = nFill == 1   ? ::CreateHatchBrush(HS_BDIAGONAL, Gdi(colour))
                    : nFill == 2 ? ::CreateHatchBrush(HS_DIAGCROSS, Gdi(colour))
                                 : ::CreateSolidBrush(Gdi(colour));
    m_brushes[key] = hBrush;
    return hBrush;
}

HFONT CVt2DRenderer::Font(int nHeight, int nEscapement)
{
    auto key = std::make_pair(nHeight, nEscapement);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;
    // Escapement and orientation get the same angle, in tenths of a degree. The negative height
    // asks for the character height rather than the cell height.
    HFONT hFont = ::CreateFontA(-nHeight, 0, nEscapement, nEscapement, FW_NORMAL, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                VARIABLE_PITCH | FF_SWISS, kFontFace);
    m_fonts[key] = hFont;
    return hFont;
}

void CVt2DRenderer::Render(const CVt2DScene& scene, HDC hdc, int nWidth, int nHeight)
{
    // Nothing is drawn, not even the white background, for a null DC or an empty size.
    if (hdc == nullptr || nWidth <= 0 || nHeight <= 0)
        return;
    RECT rc = { 0, 0, nWidth, nHeight };
    ::FillRect(hdc, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // The saved state brings back the clip region, background mode, text settings and selected
    // objects when drawing is done.
    const int nSaved = ::SaveDC(hdc);
    ::IntersectClipRect(hdc, 0, 0, nWidth, nHeight);
    ::SetBkMode(hdc, TRANSPARENT);
    const CVt2DView view(scene, nWidth, nHeight);
    for (const Vt2DShape& shape : scene.Shapes())
        DrawShape(shape, view, hdc);
    DrawTitle(scene.GetTitle(), hdc, nWidth, nHeight);
    ::RestoreDC(hdc, nSaved);
    // The cache is cleared only after RestoreDC has put the caller's objects back into the DC.
    if (m_pens.size() + m_brushes.size() + m_fonts.size() > 256)
        FreeObjects();
}

void CVt2DRenderer::DrawShape(const Vt2DShape& shape, const CVt2DView& view, HDC hdc)
{
    switch (shape.kind) {
    case Vt2DShape::Polyline: {
        // A polyline drawn with the null style would be invisible, so it is skipped.
        if (shape.pen.nLine == 4)
            return;
        ::SelectObject(hdc, Pen(shape.pen.colour, shape.pen.nLine));
        // A single point becomes one pixel. With no points at all, the loop below draws nothing.
        if (shape.pts.size() == 1) {
            const int x = CVt2DView::Clamp(view.ToX(shape.pts[0].x));
            const int y = CVt2DView::Clamp(view.ToY(shape.pts[0].y));
            ::SetPixel(hdc, x, y, Gdi(shape.pen.colour));
            return;
        }
        for (size_t i = 0; i + 1 < shape.pts.size(); ++i) {
            double x1 = view.ToX(shape.pts[i].x), y1 = view.ToY(shape.pts[i].y);
            double x2 = view.ToX(shape.pts[i + 1].x), y2 = view.ToY(shape.pts[i + 1].y);
            // Segments wholly outside the guard square are skipped. The rest are shortened in
            // double precision before their ends go through Clamp.
            if (!ClipToGuard(x1, y1, x2, y2))
                continue;
            ::MoveToEx(hdc, CVt2DView::Clamp(x1), CVt2DView::Clamp(y1), nullptr);
            ::LineTo(hdc, CVt2DView::Clamp(x2), CVt2DView::Clamp(y2));
        }
        return;
    }
    case Vt2DShape::Polygon: {
        std::vector<POINT> pts;
        pts.reserve(shape.pts.size());
        for (const VtPoint& p : shape.pts)
            pts.push_back({ CVt2DView::Clamp(view.ToX(p.x)), CVt2DView::Clamp(view.ToY(p.y)) });
        const int n = static_cast<int>(pts.size());
        // The fill is drawn with no pen and the outline afterwards with no brush, so the outline
        // lies on top and each pass uses only one of the two.
        if (shape.Filled()) {
            ::SelectObject(hdc, ::GetStockObject(NULL_PEN));
            ::SelectObject(hdc, Brush(shape.pen.colour, shape.pen.nFill));
            ::Polygon(hdc, pts.data(), n);
        }
        if (shape.pen.nLine != 4) {
            ::SelectObject(hdc, Pen(shape.pen.colour, shape.pen.nLine));
            ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
            ::Polygon(hdc, pts.data(), n);
        }
        return;
    }
    case Vt2DShape::Text: {
        const double px = shape.height * view.Scale();
        // The negated test also rejects NaN.
        if (!(px >= 1.0) || px > 4000.0)
            return;   // too small to read, or larger than any window
        // fmod keeps the sign, so -450 gives -90, which is -900 tenths. 370.25 gives 10.25, which
        // rounds to 103 tenths.
        const int nEscapement = static_cast<int>(std::lround(std::fmod(shape.angle, 360.0) * 10.0));
        ::SelectObject(hdc, Font(static_cast<int>(std::lround(px)), nEscapement));
        ::SetTextColor(hdc, Gdi(shape.pen.colour));
        ::SetTextAlign(hdc, TA_LEFT | TA_BOTTOM | TA_NOUPDATECP);
        ::TextOutA(hdc, CVt2DView::Clamp(view.ToX(shape.pts[0].x)), CVt2DView::Clamp(view.ToY(shape.pts[0].y)),
                   shape.text.data(), static_cast<int>(shape.text.size()));
        return;
    }
    case Vt2DShape::Marker: {
        const int x = CVt2DView::Clamp(view.ToX(shape.pts[0].x));
        const int y = CVt2DView::Clamp(view.ToY(shape.pts[0].y));
        // The half-size is kept between 2 and 50 pixels. The rectangle is 2r + 1 wide because
        // FillRect leaves out the right and bottom edges.
        const int r = std::max(2, std::min(50, static_cast<int>(shape.size * view.Scale())));
        RECT rc = { x - r, y - r, x + r + 1, y + r + 1 };
        ::FillRect(hdc, &rc, Brush(shape.pen.colour, 0));
        return;
    }
    }
}

void CVt2DRenderer::DrawTitle(const CVt2DScene::Title& title, HDC hdc, int nWidth, int nHeight)
{
    // An empty title selects no font and draws nothing.
    if (title.text.empty())
        return;
    ::SelectObject(hdc, Font(CVt2DView::TitlePixels(title.nSize), 0));
    ::SetTextColor(hdc, RGB(0, 0, 0));
    ::SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);   // DrawText places by the top
    // The title box is inset by the margin at the sides and by half the margin at the top and
    // bottom.
    RECT rc = { CVt2DView::kMargin, CVt2DView::kMargin / 2, nWidth - CVt2DView::kMargin,
                nHeight - CVt2DView::kMargin / 2 };
    UINT nFormat = DT_SINGLELINE | DT_NOPREFIX;
    const short p = title.nPosition;
    // Bit 0x20 (centre) wins over bit 2 (right), and bit 0x10 (middle) wins over bit 8 (bottom).
    // For example, 0x22 centres the title and 0x0A puts it at the bottom right. DT_SINGLELINE is
    // required for the vertical flags to take effect.
    nFormat |= (p & 0x20) ? DT_CENTER : (p & 2) ? DT_RIGHT : DT_LEFT;
    nFormat |= (p & 0x10) ? DT_VCENTER : (p & 8) ? DT_BOTTOM : DT_TOP;
    ::DrawTextA(hdc, title.text.data(), static_cast<int>(title.text.size()), &rc, nFormat);
}
