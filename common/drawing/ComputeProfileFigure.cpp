/*
 * Builds the profile sketch by chaining line intersections: the stem faces come first, then the
 * surface and lower zone, then the dimension and load points offset by fractions of a.
 */
#include "ComputeProfileFigure.h"

#include <algorithm>
#include <cmath>

#include "XYLine.h"

namespace {

// The point of the line at the height y, through the slope form.
XY AtHeight(const XYLine& line, double y)
{
    XYLine level;
    level.Set(0.0, y, 1.0, y);
    return line.Intersect(level);
}

}  // namespace

void ComputeProfileFigure(XYVector& figure, XYVector& dimensions, XYVector& loads, double a, double b, double c,
                          double d, double e, double f, double* pUnit)
{
    // Near pi/2, tan grows without bound, so these inclinations fall back to an upright stem.
    const double theta = std::fabs(d) >= 3.14159265358979323846 / 2.0 ? 0.0 : d;
    const double t = tan(theta);
    XY q[11];
    q[0] = XY{ 0.0, 0.0 };
    q[1] = XY{ a * t, a };
    // The step (cos, -sin) is perpendicular to the front direction (sin, cos), so q2 lies exactly
    // the thickness f off the front face.
    q[2] = XY{ q[1].x + f * cos(theta), q[1].y - f * sin(theta) };
    XYLine front;
    front.Set(q[0], q[1]);
    XYLine back;
    // The back face runs through q2 parallel to the front face.
    back.Set(q[2], XY{ q[2].x + (q[1].x - q[0].x), q[2].y + (q[1].y - q[0].y) });
    q[3] = AtHeight(back, f);
    q[4] = XY{ std::max(q[2].x, q[3].x) + 0.2 * a, f };
    q[5] = XY{ q[4].x, 0.0 };
    q[6] = XY{ std::min(q[0].x, q[1].x) - 0.8 * a, 0.0 };
    q[7] = XY{ q[6].x, c };
    q[9] = AtHeight(front, b);
    XYLine surface;
    // Going one unit toward the far end, the surface rises by tan(e).
    surface.Set(q[9], XY{ q[9].x - 1.0, q[9].y + tan(e) });
    XYLine farEnd;
    farEnd.Set(q[6].x, 0.0, q[6].x, 1.0);
    // q8 is where the surface meets the vertical at the far end x = q6.x.
    q[8] = surface.Intersect(farEnd);
    q[10] = AtHeight(front, c);

    XY r[8];
    r[0] = XY{ q[6].x - 0.1 * a, 0.0 };
    r[1] = XY{ r[0].x, c };
    r[2] = XY{ r[0].x - 0.1 * a, 0.0 };
    r[3] = XY{ r[2].x, b };
    r[4] = q[3];
    r[5] = XY{ q[3].x, q[3].y + 0.1 * a };
    r[6] = q[9];
    r[7] = XY{ q[9].x - 0.1 * a, q[9].y };

    // The loads sit at the highest of q1, q2 and q8, with the second row 0.1 a higher.
    const double m = std::max(std::max(q[1].y, q[2].y), q[8].y);
    figure.assign(q, q + 11);
    dimensions.assign(r, r + 8);
    loads = XYVector{ { q[8].x, m }, { q[9].x, m }, { q[8].x, m + 0.1 * a }, { q[9].x, m + 0.1 * a } };
    if (pUnit)
        *pUnit = 0.08 * a;
}
