/*
 * Builds and compares 3D point lists of polygon bodies: it interpolates between two points,
 * matches two closed polygons corner by corner, and checks coplanarity through PointsCoplanar. The
 * parameters are value copies, and no state is kept between calls.
 */
#include "PolygonHelpers.h"

#include <cmath>

#include "PointListHelpers.h"

namespace {

bool Matches(const XYZ& a, const XYZ& b)
{
    // The tolerance comes from the first point only, so Matches(a, b) and Matches(b, a) can differ
    // when their eps values differ.
    return std::fabs(a.x - b.x) < a.eps && std::fabs(a.y - b.y) < a.eps && std::fabs(a.z - b.z) < a.eps;
}

}  // namespace

XYZ Point3DAtPercent(XYZ a, XYZ b, double p)
{
    // p is a percent: 50 gives f 0.5, the midpoint, and 150 lies beyond b.
    const double f = p / 100.0;
    return XYZ{ 0.0001, a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z) };
}

bool SamePolygon3D(XYZVector a, XYZVector b)
{
    const size_t n = a.size();
    if (n != b.size() || n < 3)
        return false;
    size_t i = 0;
    // Finds the first corner of b that matches a[0]; from then on, i holds the b corner matched by
    // the latest corner of a.
    while (i < n && !Matches(a[0], b[i]))
        ++i;
    if (i == n)
        return false;
    for (size_t j = 1; j < n; ++j) {
        // Indexes wrap around: with n 4 and i 0, next is 1 and previous is 3. Next is tried first.
        const size_t next = (i + 1) % n, previous = (i + n - 1) % n;
        if (Matches(a[j], b[next]))
            i = next;
        else if (Matches(a[j], b[previous]))
            i = previous;
        else
            return false;
    }
    return true;
}

bool PointsInPlane(XYZVector points)
{
    return points.size() >= 3 && PointsCoplanar(points, XYZVector());
}
