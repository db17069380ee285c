/*
 * Keeps a line's two points and the angle, slope and intercept derived from them. Each setter ends
 * in Recompute, so the derived fields stay in step only when points change through Set, SetStart
 * or SetEnd, not by writing the public fields. All queries then work in slope-intercept form.
 */
#include "XYLine.h"

#include <cmath>

#include "TrigFunctions.h"

namespace {
const double kPi = 3.14159265358979323846;
const double kPerpendicularCap = 294967296.0;
}

XYLine::XYLine() : angle(0.0), slope(0.0), intercept(0.0), x1(0.0), y1(0.0), x2(1.0), y2(1.0)
{
    Recompute();
}

void XYLine::Recompute()
{
    angle = SafeAtan(x2 - x1, y2 - y1);
    slope = OppositeLeg(angle, 1.0);
    // The intercept is fitted at the first point: y1 = slope * x1 + intercept.
    intercept = y1 - slope * x1;
}

void XYLine::Set(double dx1, double dy1, double dx2, double dy2)
{
    x1 = dx1;
    y1 = dy1;
    x2 = dx2;
    y2 = dy2;
    Recompute();
}

void XYLine::Set(double dx1, double dy1, const XY& end)
{
    Set(dx1, dy1, end.x, end.y);
}

void XYLine::Set(const XY& start, const XY& end)
{
    Set(start.x, start.y, end.x, end.y);
}

void XYLine::SetStart(double x, double y)
{
    Set(x, y, x2, y2);
}

void XYLine::SetEnd(double x, double y)
{
    Set(x1, y1, x, y);
}

XY XYLine::GetStart() const
{
    return XY{ x1, y1 };
}

XY XYLine::GetEnd() const
{
    return XY{ x2, y2 };
}

double XYLine::YAtX(double x) const
{
    return slope * x + intercept;
}

double XYLine::XAtY(double y) const
{
    // A slope of 0 divides by zero here.
    return (y - intercept) / slope;
}

XY XYLine::PointAtX(double x) const
{
    return XY{ x, YAtX(x) };
}

XY XYLine::PointAtY(double y) const
{
    return XY{ XAtY(y), y };
}

double XYLine::InterceptThrough(double x, double y) const
{
    return y - slope * x;
}

double XYLine::XAtYForSlope(double m, double y) const
{
    // Uses this line's intercept with the given slope m in place of its own.
    return (y - intercept) / m;
}

XY XYLine::Intersect(XYLine other) const
{
    // Solves slope * x + intercept = other.slope * x + other.intercept. Example: y = 2x + 1 and y
    // = -x + 4 meet at x = 1, y = 3.
    const double x = (other.intercept - intercept) / (slope - other.slope);
    return XY{ x, slope * x + intercept };
}

XY XYLine::IntersectThrough(const XY& a, const XY& b) const
{
    // The slope of the line through a and b comes from tan of its angle, without building an
    // XYLine.
    const double m = tan(SafeAtan(b.x - a.x, b.y - a.y));
    const double x = (a.y - a.x * m - intercept) / (slope - m);
    return XY{ x, slope * x + intercept };
}

XYLine XYLine::Translated(double dx, double dy) const
{
    XYLine line;
    // Moving both points keeps the slope; Set recomputes the intercept.
    line.Set(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    return line;
}

XYLine XYLine::Parallel(double d) const
{
    // (-sin, cos) is the unit normal of the direction (cos, sin). As angle lies in (-pi/2, pi/2],
    // cos(angle) >= 0, so a positive d never moves the line down.
    return Translated(-d * sin(angle), d * cos(angle));
}

XYLine XYLine::Perpendicular(double x, double y) const
{
    // Both branches give tan = -1/slope, the perpendicular slope. Example: slope 2 makes e = y -
    // 0.5.
    const double turned = fabs(angle) + kPi / 2.0;
    double e = y + tan(angle < 0.0 ? -turned : turned);
    // For a horizontal line tan(pi/2) is huge, so the cap bounds the second point.
    if (e > kPerpendicularCap)
        e = kPerpendicularCap;
    XYLine line;
    line.Set(x, y, x + 1.0, e);
    return line;
}

XY IntersectStraightLines(XYLine a, XYLine b)
{
    return a.Intersect(b);
}
