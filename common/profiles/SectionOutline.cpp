#include "SectionOutline.h"

#include <cmath>
#include <iterator>

namespace
{
// Circle resolution used when the caller passes n below 1.
const int kDefaultCirclePoints = 28;
const double kPi = 3.14159265358979323846;

// The cross-shaped outline as multiples of r: a, b and c are 0.35, 0.40 and 0.55.
const XY kCross[] = {
    { 0.35, 1.0 },   { 0.40, 0.55 },   { 0.55, 0.55 },   { 0.55, 0.40 },   { 1.0, 0.35 },
    { 1.0, -0.35 },  { 0.55, -0.40 },  { 0.55, -0.55 },  { 0.40, -0.55 },  { 0.35, -1.0 },
    { -0.35, -1.0 }, { -0.40, -0.55 }, { -0.55, -0.55 }, { -0.55, -0.40 }, { -1.0, -0.35 },
    { -1.0, 0.35 },  { -0.55, 0.40 },  { -0.55, 0.55 },  { -0.40, 0.55 },  { -0.35, 1.0 },
};
}

XYVector MakeSectionOutline(int nKind, double dx, double dy, double r, int n)
{
    XYVector points;
    if (nKind == 0) {
        if (n < 1)
            n = kDefaultCirclePoints;
        for (int k = 0; k < n; ++k) {
            // Points are spaced in equal steps of 2π/n: with n 4 they lie at 0, 90, 180 and 270
            // degrees.
            const double angle = k * 2.0 * kPi / n;
            points.push_back({ static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)) });
        }
    }
    else if (nKind == 1) {
        for (const XY& p : kCross)
            points.push_back({ p.x * r, p.y * r });
    }
    // The outline is built about the origin and shifted only afterwards, so r scales the shape
    // before the move.
    for (XY& p : points) {
        p.x += dx;
        p.y += dy;
    }
    return points;
}

namespace
{
void AppendIPoints(XYVector& points, double b, double h, double t, double s, double c)
{
    // u is the flange overhang beside the web: b 10 and s 2 give u 4, so the web runs from x 4 to
    // x 6.
    const double u = (b - s) / 2.0;
    // Runs from the bottom-left corner up the left side and back down the right side. Each chamfer
    // puts two points c away from its web-to-flange corner.
    const XY corners[] = {
        { 0, 0 },          { 0, t },          { u - c, t },          { u, t + c },
        { u, h - t - c },  { u - c, h - t },  { 0, h - t },          { 0, h },
        { b, h },          { b, h - t },      { b - u + c, h - t },  { b - u, h - t - c },
        { b - u, t + c },  { b - u + c, t },  { b, t },              { b, 0 },
    };
    points.insert(points.end(), std::begin(corners), std::end(corners));
}

void AppendBoxPoints(XYVector& points, double b, double h, double t, double s, double c, double e)
{
    // e is the distance of each web's outer face from the flange edge. The inner loop joins the
    // inner faces of both webs, at e + s and b - e - s, between the flanges.
    const XY corners[] = {
        { 0, 0 },             { 0, t },             { e - c, t },         { e, t + c },
        { e, h - t - c },     { e - c, h - t },     { 0, h - t },         { 0, h },
        { b, h },             { b, h - t },         { b - e + c, h - t }, { b - e, h - t - c },
        { b - e, t + c },     { b - e + c, t },     { b, t },             { b, 0 },
        { 0, 0 },
        { e + s, t },         { e + s, h - t },     { b - e - s, h - t }, { b - e - s, t },
        { e + s, t },
    };
    points.insert(points.end(), std::begin(corners), std::end(corners));
}

void MoveAll(XYVector& points, double dx, double dy)
{
    for (XY& p : points) {
        p.x += dx;
        p.y += dy;
    }
}
}

XYVector MakeIOutline(double cx, double cy, double b, double h, double t, double s, double c)
{
    XYVector points;
    FillIOutline(points, cx, cy, b, h, t, s, c);
    return points;
}

XYVector MakeBoxOutline(double cx, double cy, double b, double h, double t, double s, double c, double e)
{
    XYVector points;
    FillBoxOutline(points, cx, cy, b, h, t, s, c, e);
    return points;
}

XYVector MakeRectangleOutline(double cx, double cy, double w, double h)
{
    return XYVector{ { cx - w / 2, cy + h / 2 }, { cx + w / 2, cy + h / 2 }, { cx + w / 2, cy - h / 2 },
                     { cx - w / 2, cy - h / 2 } };
}

void FillIOutline(XYVector& points, double cx, double cy, double b, double h, double t, double s, double c)
{
    points.clear();
    AppendIPoints(points, b, h, t, s, c);
    // The shift moves the box's middle onto (cx, cy): b 10 and h 20 about (0, 0) span -5 to 5 and
    // -10 to 10.
    MoveAll(points, cx - b / 2, cy - h / 2);
}

void FillBoxOutline(XYVector& points, double cx, double cy, double b, double h, double t, double s, double c,
                    double e)
{
    AppendBoxPoints(points, b, h, t, s, c, e);
    MoveAll(points, cx - b / 2, cy - h / 2);
}

void FillMonoIOutline(XYVector& points, double cx, double cy, double bt, double bb, double hw, double tt, double tb,
                      double s, double c)
{
    // p and q are the web faces, l and r are the edges of the top flange centred over the bottom
    // one, and g is the top of the web.
    const double p = (bb - s) / 2, q = (bb + s) / 2, g = hw + tb;
    const double l = (bb - bt) / 2, r = (bb + bt) / 2;
    points = XYVector{
        { 0, 0 },      { 0, tb },     { p - c, tb }, { p, tb + c }, { p, g - c }, { p - c, g }, { l, g },      { l, g + tt },
        { r, g + tt }, { r, g },      { q + c, g },  { q, g - c },  { q, tb + c }, { q + c, tb }, { bb, tb },   { bb, 0 },
    };
    // hw 20 and tb 2 put cy 12 above the bottom edge; the top flange thickness does not enter the
    // shift.
    MoveAll(points, cx - bb / 2, cy - (hw / 2 + tb));
}
