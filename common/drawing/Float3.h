#pragma once

#include "XYZ.h"

// A 3D point as the three floats a method of the 3D control reads.
struct Float3
{
    float v[3];
};

inline Float3 ToFloats(const XYZ& p)
{
    return Float3{ { static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z) } };
}
