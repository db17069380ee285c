#pragma once

// Plane trigonometry and directions of the drawing and module code. Angles are radians unless
// a name says degrees. Where a right angle would divide by zero the functions use
// kAlmostRightAngle (89.999999 degrees), so slopes stay finite. A negative radicand gives
// not-a-number; nothing here tests for it.

#include "XYZ.h"

// 89.999999 degrees in radians, 1.7e-8 short of pi/2.
const double kAlmostRightAngle = 1.5707963093416042;

// (sin a, -cos a) for a = angleDeg in degrees: the direction of a load arrow turned from "down".
void AngleToDirection(double out[2], double angleDeg);
// The same as a 3D point in the x-y plane.
void AngleToDirection3D(XYZ& out, double angleDeg);
double PolarX(double angle, double r);
double PolarY(double angle, double r);
// (x, y) moved by r in the direction angle.
void PolarPoint(double out[2], double x, double y, double angle, double r);
// a tan(angle) and a cot(angle).
double OppositeLeg(double angle, double a);
double AdjacentLeg(double angle, double a);
// Hypotenuse over the leg a with the opposite (adjacent) leg from the angle.
double SlantLength(double angle, double a);
double SlantLengthCot(double angle, double a);
double Hypotenuse(double a, double b);
double LegFromHypotenuse(double a, double c);
double Distance2D(double x1, double y1, double x2, double y2);
// Angle at the leg a of a right triangle with hypotenuse c; kAlmostRightAngle for a = 0.
double AngleFromAdjacent(double a, double c);
// Angle opposite the leg a; kAlmostRightAngle when the other leg is 0.
double AngleFromOpposite(double a, double c);
// atan(b / a); kAlmostRightAngle when a is 0 at 10 decimals.
double SafeAtan(double a, double b);
// Direction of the line from point 1 to point 2 in [0, 2 pi), measured from +x counter-clockwise;
// a vertical direction is kAlmostRightAngle (+ pi downwards), a zero vector pi + kAlmostRightAngle.
double LineAngle(double x1, double y1, double x2, double y2);
double DivideByComplement(double a, double b);
