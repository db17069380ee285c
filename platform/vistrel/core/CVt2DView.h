#pragma once

#include <windows.h>

#include "CVt2DScene.h"

// The isotropic mapping of a scene's world window into a drawing area: centred, with a small
// margin, y up, clear of a title at the top or bottom. A window of no width or height shows its
// centre at the scale of the other side (or 1).
class CVt2DView
{
public:
    static const int kMargin = 10;   // pixels

    CVt2DView(const CVt2DScene& scene, int nWidth, int nHeight);

    // Height in pixels of a title of nPoints points (96 pixels an inch, as the screen).
    static int TitlePixels(short nPoints);

    double Scale() const { return m_scale; }   // pixels per world unit
    double ToX(double x) const { return m_cx + (x - m_wx) * m_scale; }
    double ToY(double y) const { return m_cy - (y - m_wy) * m_scale; }
    double FromX(double px) const { return m_wx + (px - m_cx) / m_scale; }
    double FromY(double py) const { return m_wy - (py - m_cy) / m_scale; }
    // A pixel coordinate GDI can take (huge drawings are cut at the edge).
    static int Clamp(double v);

private:
    double m_scale;
    double m_wx, m_wy;   // centre of the world window
    double m_cx, m_cy;   // centre of the drawing area
};
