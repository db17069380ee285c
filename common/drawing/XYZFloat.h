#pragma once

#include <vector>

// A 3D point in single precision, as the 3D graph control takes it.
struct XYZFloat
{
    float x;
    float y;
    float z;
};

typedef std::vector<XYZFloat> XYZFloatVector;
