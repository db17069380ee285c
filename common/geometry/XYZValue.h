#pragma once

#include "XYZ.h"

// A 3D drawing point carrying one value (a result shown at that point).
struct XYZValue
{
    XYZ point;
    float value;
};
