#pragma once

#include "XY.h"

// The outline of a pile's cross section about (dx, dy), its points in order and not closed:
// kind 0 n points on the circle of radius r (28 for n below 1), the first at (r, 0), running
// counter-clockwise; kind 1 a cross-shaped section of 20 points reaching r; no points for any
// other kind.
XYVector MakeSectionOutline(int nKind, double dx, double dy, double r, int n);
