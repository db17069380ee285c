#pragma once

#include <vector>

// The drawing code's 3D point; eps is its comparison tolerance, 0.0001 in every point the
// system makes.
struct XYZ
{
    double eps;
    double x;
    double y;
    double z;
};

// Point list of the 3D views.
typedef std::vector<XYZ> XYZVector;
// Outlines and triangles: lists of point lists.
typedef std::vector<XYZVector> XYZVectorVector;
