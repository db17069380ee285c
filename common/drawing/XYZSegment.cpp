/*
 * Holds two XYZ points and interpolates between them by percent, giving each new point the same
 * eps, 0.0001, as the default corners. Example: 50 gives the midpoint, 150 a point half a segment
 * past the end.
 */
#include "XYZSegment.h"

namespace {
const double kPointEps = 0.0001;
}

XYZSegment::XYZSegment() : start{ kPointEps, 0.0, 0.0, 0.0 }, end{ kPointEps, 1.0, 1.0, 1.0 }
{
}

void XYZSegment::Set(const XYZ& s, const XYZ& e)
{
    start = s;
    end = e;
}

XYZ XYZSegment::PointAt(double percent) const
{
    const double f = percent / 100.0;
    return XYZ{ kPointEps, start.x + f * (end.x - start.x), start.y + f * (end.y - start.y),
                start.z + f * (end.z - start.z) };
}
