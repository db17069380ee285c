#pragma once

#include <vector>

// Splits a planar, possibly concave polygon of 3D points into triangles by ear clipping in
// vertex order (a convex polygon gives the fan from its first point); the triangles keep the
// polygon's orientation. Repeated points and a closing point equal to the first are dropped.
class CVtTriangulator
{
public:
    // pts: n points of 3 floats. Answers the triangles, 9 floats each; empty when fewer than
    // three distinct points remain, a coordinate is not finite or the points are collinear.
    static std::vector<float> Triangulate(const float* pts, long n);
};
