#pragma once

#include <vector>

#include "XYZ.h"

// A 3D point with the point that follows it in a chain.
struct XYZChain
{
    XYZ pkt;
    XYZ post;
};

typedef std::vector<XYZChain> XYZChainVector;
