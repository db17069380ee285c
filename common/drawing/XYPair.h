#pragma once

#include <vector>

#include "XY.h"

// Two 2D points, such as the ends of a drawn line.
struct XYPair
{
    XY p1;
    XY p2;
};

typedef std::vector<XYPair> XYPairVector;
