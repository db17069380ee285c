// Panel diagrams: two panels side by side, each with its walls, zones, parabolic stress blocks
// and arrows.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "NumberHelpers.h"

namespace {

// Draws panel diagrams on a CVistrel2D control: outer and optional inner walls, axis lines, middle
// lines, a parabola-rectangle block per zone and rows of load arrows. DrawPanelPair and
// DrawPanelDiagram are thin overloads that pass either no distance or the address of their last
// argument; a null pointer means no distance. DrawPanels turns the raw inputs into sizes relative
// to the bounding box. It then calls DrawPanel twice: first for the inner panel (first = 1) on the
// left half, then for the plain panel on the right quarter.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWall = RGB(192, 64, 64);
const COLORREF kMiddle = RGB(135, 55, 255);
const COLORREF kAxis = RGB(64, 192, 64);

// An infinite or undefined scaled value is drawn as 0.
double Finite(double v)
{
    // Guards the ratios below, where a zero divisor gives infinity or NaN.
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

void CDrawContext::DrawPanelPair(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e,
                                 double f, double g, double h, double l, double m, double o, double r, bool t, bool u)
{
    DrawPanels(pControl, x1, y1, x2, y2, e, f, g, h, l, m, o, r, t, u, nullptr);
}

void CDrawContext::DrawPanelPair(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e,
                                 double f, double g, double h, double l, double m, double o, double r, bool t, bool u,
                                 double v)
{
    DrawPanels(pControl, x1, y1, x2, y2, e, f, g, h, l, m, o, r, t, u, &v);
}

void CDrawContext::DrawPanels(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e, double f,
                              double g, double h, double l, double m, double o, double r, bool t, bool u,
                              const double* pDistance)
{
    if (!pControl)
        return;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    // Block widths are scaled so the wider of l and m is 5% of W. Example: W = 100, l = 2 and m =
    // 4 give c1 = 2.5 and c2 = 5. With both at 0 the ratio is NaN, so the widths become 0.
    const double widest = std::max(l, m);
    const double c1 = Finite(l / widest * 0.05 * W);
    const double c2 = Finite(m / widest * 0.05 * W);
    // With t off, the head size is 0, which turns off the zone arrows in DrawPanel. With u off,
    // the value is negative, which turns off the middle lines and their arrows.
    const double d = t ? 0.75 * r : 0.0;
    const double middle = u ? 0.5 * r : -r;
    // The first panel fills the left half and the second the right quarter, leaving the quarter
    // between them empty.
    const XY first1 = { x1, y1 };
    const XY first2 = { x1 + 0.5 * W, y2 };
    const XY second1 = { x1 + 0.75 * W, y1 };
    const XY second2 = { x2, y2 };
    // Zone heights are fractions of o applied to H. A zero o gives infinity, which is drawn as 0.
    const double a1 = Finite(e / o * H);
    const double b1 = Finite(std::fabs(o - g) / o * H);
    const double a2 = Finite(f / o * H);
    const double b2 = Finite(std::fabs(o - h) / o * H);
    DrawPanel(pControl, first1, first2, a1, b1, c1, d, middle, 1, pDistance);
    DrawPanel(pControl, second1, second2, a2, b2, c2, d, middle, 0, pDistance);
}

void CDrawContext::DrawPanelDiagram(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d,
                                    double e, int first)
{
    DrawPanel(pControl, p1, p2, a, b, c, d, e, first, nullptr);
}

void CDrawContext::DrawPanelDiagram(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d,
                                    double e, int first, double v)
{
    DrawPanel(pControl, p1, p2, a, b, c, d, e, first, &v);
}

void CDrawContext::DrawPanel(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d, double e,
                             int first, const double* pDistance)
{
    if (!pControl)
        return;
    const bool bDistance = pDistance != nullptr;
    const double v = bDistance ? *pDistance : 0.0;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    // Zero sizes are raised to 0.001; negative sizes pass through unchanged.
    if (a == 0.0)
        a = 0.001;
    if (b == 0.0)
        b = 0.001;
    if (c == 0.0)
        c = 0.001;
    // M is the height left between the two zones; the six middle arrows share it.
    const double M = H - a - b;
    const bool bInner = first == 1;
    // Only the inner panel gets a second wall, 5% of W in from each side.
    const double o = bInner ? 0.05 * W : 0.0;
    const double t = 0.01 * W;
    const double mid = (y1 + y2) / 2.0;
    auto pen = [&](COLORREF colour, int lineStyle) {
        SetLine(pControl, colour, lineStyle);
    };
    auto line = [&](double ax, double ay, double bx, double by) { pControl->DrawLine(ax, ay, bx, by); };

    pen(kWall, 0);
    line(x1, y1, x1, y2);
    line(x2, y1, x2, y2);
    // Without a distance, the inner panel shows inner walls at o, and the plain panel shows only
    // its outer walls.
    if (bInner && !bDistance) {
        line(x1 + o, y1, x1 + o, y2);
        line(x2 - o, y1, x2 - o, y2);
    } else if (bInner) {
        // With the distance the inner wall is a solid line at v and a dotted one at o + v.
        line(x1 + v, y1, x1 + v, y2);
        line(x2 - v, y1, x2 - v, y2);
        pen(kWall, 3);
        line(x1 + o + v, y1, x1 + o + v, y2);
        line(x2 - o - v, y1, x2 - o - v, y2);
    }

    // A negative e turns off the middle lines. They run between x1 + o + v and x2 - o - v.
    if (e >= 0.0) {
        const double left = x1 + o + v;
        const double right = x2 - o - v;
        pen(kMiddle, 0);
        line(left, mid, right, mid);
        line(left, mid - 0.1 * H, right, mid + 0.1 * H);
    }

    pen(kAxis, 3);
    const double centre = (x1 + x2) / 2.0;
    if (bDistance) {
        line(x1 + v, y1, x1 + v, y2);
        line(x2 - v, y1, x2 - v, y2);
    } else if (bInner) {
        line(centre, y1, centre, y2);
    } else {
        line(centre - 0.02 * W, y1, centre - 0.02 * W, y2);
        line(centre + 0.02 * W, y1, centre + 0.02 * W, y2);
    }
    line(x1, y1, x2, y1);
    line(x2, y2, x1, y2);

    // A parabola-rectangle block on the wall at wallX over a zone of height z from edgeY: the
    // full width over 3/7 of the zone, then a parabola back to the wall. outward and inward are
    // the directions away from the wall and into the zone.
    pen(kBlack, 0);
    // Example: c = 5 and z = 7 on wall 0 at edge 0, with outward -1 and inward 1, give xOut = -5,
    // knee (-5, 3), through (-3.75, 5) and tip (0, 7).
    auto block = [&](double wallX, double edgeY, double outward, double inward, double z) {
        const double xOut = wallX + outward * c;
        const double yKnee = edgeY + inward * 3.0 / 7.0 * z;
        line(wallX, edgeY, xOut, edgeY);
        line(xOut, edgeY, xOut, yKnee);
        // On the exact block three quarters of the width remain at 5/7 of the zone.
        const XY through = { wallX + outward * 0.75 * c, edgeY + inward * 5.0 / 7.0 * z };
        const XY knee = { xOut, yKnee };
        const XY tip = { wallX, edgeY + inward * z };
        // The end with the smaller x is passed first, whichever way the block points.
        if (knee.x < tip.x)
            DrawParabola(pControl, knee, through, tip, 10);
        else
            DrawParabola(pControl, tip, through, knee, 10);
    };
    // Blocks and arrows on the inner walls are drawn only for the inner panel without a distance.
    const bool bInnerParts = bInner && !bDistance;
    block(x1, y1, -1.0, 1.0, b);
    if (bInnerParts)
        block(x1 + o, y2, 1.0, -1.0, a);
    block(x2, y2, 1.0, -1.0, a);
    if (bInnerParts)
        block(x2 - o, y1, -1.0, 1.0, b);

    auto arrow = [&](double x, double from, double to, double head) {
        DrawArrow(pControl, x, from, x, to, head, 0);
    };
    // Arrow fills are written straight into m_style, and nothing here restores them, so they
    // remain after the call.
    m_style.fillColour = kBlack;
    m_style.fillStyle = 0;
    // Three arrows per zone, each 0.9 of a third of the zone long, with d as the head size.
    // Example: a = 9 gives arrows starting at y2, y2 - 3 and y2 - 6, each 2.7 long.
    if (d > 0.0) {
        for (int k = 0; k < 3; ++k) {
            const double top = y2 - k * a / 3.0;
            const double upper = 0.9 * a / 3.0;
            arrow(x2 + t, top - upper, top, d);
            if (bInnerParts)
                arrow(x1 + o + t, top, top - upper, d);
            const double bottom = y1 + k * b / 3.0;
            const double lower = 0.9 * b / 3.0;
            arrow(x1 - t, bottom + lower, bottom, d);
            if (bInnerParts)
                arrow(x2 - o - t, bottom, bottom + lower, d);
        }
    }
    // Six arrows along the middle height M, with e as the head size, so e = 0 draws them without
    // heads.
    if (e >= 0.0) {
        const double length = 0.9 * M / 6.0;
        for (int k = 0; k < 6; ++k) {
            const double top = y2 - a - k * M / 6.0;
            arrow(x1 - t, top, top - length, e);
            arrow(x2 + t, top - length, top, e);
            if (bInner) {
                arrow(x1 + o + t, top, top - length, e);
                arrow(x2 - o - t, top - length, top, e);
            }
        }
    }
}
