#pragma once

// The side of a cutting plane that stays: with keepReferenceSide the side of the reference
// point (x, y, z), without it the other side.
struct CutSide
{
    double x;
    double y;
    double z;
    bool keepReferenceSide;
};
