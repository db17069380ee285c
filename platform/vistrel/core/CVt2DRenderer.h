#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "CVt2DScene.h"
#include "CVt2DView.h"

// Draws a 2D scene with GDI into a rectangle of a device context: white background, the shapes
// in their order (a filled shape's fill under its outline), then the title in screen space.
// Only the low 24 bits of a colour reach GDI.
class CVt2DRenderer
{
public:
    CVt2DRenderer();
    ~CVt2DRenderer();
    CVt2DRenderer(const CVt2DRenderer&) = delete;
    CVt2DRenderer& operator=(const CVt2DRenderer&) = delete;

    // nWidth x nHeight pixels at (0, 0) of hdc; nothing for an empty area.
    void Render(const CVt2DScene& scene, HDC hdc, int nWidth, int nHeight);

    // Width of a text in world units at a height in world units, as Render writes it (Arial).
    static double MeasureText(double height, const std::string& text);

private:
    HPEN Pen(COLORREF colour, long nLine);
    HBRUSH Brush(COLORREF colour, long nFill);
    HFONT Font(int nHeight, int nEscapement);
    void DrawShape(const Vt2DShape& shape, const CVt2DView& view, HDC hdc);
    void DrawTitle(const CVt2DScene::Title& title, HDC hdc, int nWidth, int nHeight);
    void FreeObjects();

    std::map<std::pair<COLORREF, long>, HPEN> m_pens;
    std::map<std::pair<COLORREF, long>, HBRUSH> m_brushes;
    std::map<std::pair<int, int>, HFONT> m_fonts;
};
