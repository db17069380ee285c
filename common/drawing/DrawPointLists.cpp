/*
 * Copies and reverses point lists, and builds a spring zigzag along the y axis before rotating and
 * moving it onto the line.
 */
#include "DrawPointLists.h"

#include <algorithm>

#include "PointListHelpers.h"
#include "TrigFunctions.h"

namespace {
const double kHalfPi = 1.5707963267948966;
}

void AppendPoints(XYVector source, XYVector& target)
{
    target.insert(target.end(), source.begin(), source.end());
}

void AssignPoints(XYVector source, XYVector& target)
{
    target = source;
}

void AssignPoints3F(XYZFloatVector source, XYZFloatVector& target)
{
    target = source;
}

int ReversePoints3F(XYZFloatVector& points)
{
    std::reverse(points.begin(), points.end());
    return static_cast<int>(points.size());
}

void MakeZigzagPoints(XYVector& out, XY p1, XY p2, int count, double amplitude)
{
    // Without corners, the spring degenerates to its straight end points.
    if (count < 1) {
        out.push_back(p1);
        out.push_back(p2);
        return;
    }
    const double pitch = Distance2D(p1.x, p1.y, p2.x, p2.y) / count;
    // A pitch of length/count spreads the corners evenly; for example, a length of 10 with a count
    // of 5 gives a pitch of 2 and a default amplitude of 4.
    const double a = amplitude > 0.0 ? amplitude : 2.0 * pitch;

    // Built along +y from the origin, then turned onto the line and moved to p1.
    XYVector zigzag;
    zigzag.push_back(XY{ 0.0, 0.0 });
    // Starting at x = a/2 with a step of a, the first corner lands at -a/2 and each later one
    // flips side, at y = pitch/2, 3·pitch/2 and so on.
    double x = a / 2.0;
    double y = -pitch / 2.0;
    double step = a;
    for (int i = 0; i < count; ++i) {
        x -= step;
        y += pitch;
        step = -step;
        zigzag.push_back(XY{ x, y });
    }
    // Subtracting pi/2 turns the +y axis onto the direction from p1 to p2.
    RotateMovePoints(zigzag, LineAngle(p1.x, p1.y, p2.x, p2.y) - kHalfPi, p1.x, p1.y);
    zigzag.push_back(p2);
    AppendPoints(zigzag, out);
}
