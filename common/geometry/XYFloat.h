#pragma once

#include <vector>

// A 2D point in single precision, as the graph controls take it.
struct XYFloat
{
    float x;
    float y;
};

typedef std::vector<XYFloat> XYFloatVector;
