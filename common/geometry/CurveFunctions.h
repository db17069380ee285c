#pragma once

// Parabolas through three points and comparisons at a number of decimals, for the drawing
// figures (moment diagrams, stress blocks) and their tests.

#include "XY.h"

// The parabola y = y0 + A s^2 + B s (s = x - x0) through (x0, y0), (x1, y1) and (x2, y2), its
// point at x0 + s into out. A middle point on the level or abscissa of a neighbour is moved by
// 0.01 first so that the parabola is defined; the end point is never moved, so an end point
// at the start's abscissa gives not-a-number.
void ParabolaPoint(double out[2], double x0, double y0, double x1, double y1, double x2, double y2, double s);
// Appends p0 and count points of that parabola, at equal steps of |x2 - x0| / count in the
// positive x direction from p0 (nothing more for count <= 0).
void ParabolaPoints(XY p0, double x1, double y1, double x2, double y2, int count, XYVector& out);

// Whether a and b agree when both are rounded half up at n decimals (n <= 0: whole numbers).
bool EqualAtDecimals(double a, double b, int n);
