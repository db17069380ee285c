#pragma once

// The points of the profile sketch: an inclined stem with a base projecting on one side, and on
// the other side an area with a sloped surface and a lower zone.

#include "XY.h"

// a: stem height (also the unit of the proportions), b: surface height at the stem, c: height
// of the lower zone, d: inclination of the stem's front face from the vertical (radians; pi/2
// or more in magnitude counts as 0), e: slope of the surface (radians), f: thickness of stem
// and base. Writes the figure points Q0 to Q10, the dimension points R0 to R7, the load points
// S0 to S3 and, when pUnit is given, 0.08 a.
void ComputeProfileFigure(XYVector& figure, XYVector& dimensions, XYVector& loads, double a, double b, double c,
                          double d, double e, double f, double* pUnit);
