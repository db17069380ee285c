#pragma once

#include <vector>

// The drawing code's 2D point (unit-free; sketches use metres or drawing units).
struct XY
{
    double x;
    double y;
};

// Point list of 2D sketches.
typedef std::vector<XY> XYVector;
