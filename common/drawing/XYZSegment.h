#pragma once

#include "XYZ.h"

// A 3D segment from start to end.
struct XYZSegment
{
    // From (0, 0, 0) to (1, 1, 1).
    XYZSegment();

    void Set(const XYZ& s, const XYZ& e);
    void SetStart(const XYZ& s) { start = s; }
    void SetEnd(const XYZ& e) { end = e; }
    XYZ GetStart() const { return start; }
    XYZ GetEnd() const { return end; }
    // The point at percent of the way from start to end; not limited to 0..100.
    XYZ PointAt(double percent) const;

    XYZ start;
    XYZ end;
};
