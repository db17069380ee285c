#pragma once

#include "XY.h"

// A straight line through two points kept with its slope form. After every change of a point
// the angle is atan(dy/dx) in (-pi/2, pi/2] (1.5707963093416042 for a vertical line), so a
// vertical line has a large finite slope and the order of the points does not matter.
struct XYLine
{
    // The line from (0, 0) to (1, 1).
    XYLine();

    void Set(double dx1, double dy1, double dx2, double dy2);
    void Set(double dx1, double dy1, const XY& end);
    void Set(const XY& start, const XY& end);
    void SetStart(double x, double y);
    void SetEnd(double x, double y);
    XY GetStart() const;
    XY GetEnd() const;
    double GetSlope() const { return slope; }
    double GetIntercept() const { return intercept; }

    double YAtX(double x) const;
    double XAtY(double y) const;
    XY PointAtX(double x) const;
    XY PointAtY(double y) const;
    // Intercept of the parallel through (x, y).
    double InterceptThrough(double x, double y) const;
    double XAtYForSlope(double m, double y) const;
    // Meeting point in slope form; parallel lines give infinite or not-a-number coordinates.
    XY Intersect(XYLine other) const;
    // The same with the line through a and b.
    XY IntersectThrough(const XY& a, const XY& b) const;
    XYLine Translated(double dx, double dy) const;
    // Both points moved by (-d sin(angle), d cos(angle)).
    XYLine Parallel(double d) const;
    // From (x, y) to (x + 1, e) with e on the perpendicular direction, capped at 294967296.
    XYLine Perpendicular(double x, double y) const;

    double angle;
    double slope;
    double intercept;
    double x1;
    double y1;
    double x2;
    double y2;

private:
    void Recompute();
};

// Where two lines in slope form meet (a's Intersect with b); parallel lines give infinite or
// not-a-number coordinates.
XY IntersectStraightLines(XYLine a, XYLine b);
