#pragma once

// Bricks or tiles in running bond over a rectangular face, for masonry and tiled figures.

#include "XYPair.h"

// The bricks over the box of the two corners, each as its lower-left and upper-right corner:
// courses of courseHeight from the lower edge up, bricks of brickLength (0 or less: twice the
// course height) with the joint between bricks and between courses, every other course offset
// so that the bond is centred; bricks are cut at the right and upper edges. An empty list for a
// brick length of exactly 0, a course height of 0 or less, or corners that are not finite; a
// negative joint counts as 0.
XYPairVector MakeBrickPattern(double x1, double y1, double x2, double y2, double courseHeight, double brickLength,
                              double joint);

// The same over the box p1-p2, with tiles of height by length.
inline XYPairVector MakeTilePattern(XY p1, XY p2, double height, double length, double joint)
{
    return MakeBrickPattern(p1.x, p1.y, p2.x, p2.y, height, length, joint);
}
