#pragma once

#include "XYZ.h"

// Helpers on 3D point lists of the polygon bodies.

// The point p percent of the way from a to b (not limited to 0..100).
XYZ Point3DAtPercent(XYZ a, XYZ b, double p);
// Two closed polygons of at least 3 points list the same corners: from the corner of b that
// matches a[0] each further corner of a must be the next or the previous one of b (the
// direction may change from step to step). Coordinates match within the eps of a's point.
bool SamePolygon3D(XYZVector a, XYZVector b);
// At least 3 points, and every point from the fourth on lies in the plane through the first three.
bool PointsInPlane(XYZVector points);
