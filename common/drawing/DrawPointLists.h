#pragma once

// Point lists of the drawing figures: copies, and the zigzag of a spring symbol.

#include "XY.h"
#include "XYZFloat.h"

// Appends every point of source to target.
void AppendPoints(XYVector source, XYVector& target);
// target becomes a copy of source.
void AssignPoints(XYVector source, XYVector& target);
void AssignPoints3F(XYZFloatVector source, XYZFloatVector& target);
// Reverses the list in place; returns its size.
int ReversePoints3F(XYZFloatVector& points);

// Appends the zigzag of a spring from p1 to p2 to out: p1, count corners alternating at
// amplitude/2 on either side of the line (amplitude 0 or less: twice the pitch), p2. A count
// below 1 appends the straight line p1, p2.
void MakeZigzagPoints(XYVector& out, XY p1, XY p2, int count, double amplitude);
