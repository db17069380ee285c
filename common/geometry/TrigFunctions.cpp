/*
 * Implements the trigonometry helpers with <cmath>. SlantLength and SlantLengthCot combine
 * OppositeLeg or AdjacentLeg with Hypotenuse, and Distance2D reuses Hypotenuse. The angle
 * functions replace an exact or near-zero divisor by kAlmostRightAngle, and LineAngle builds on
 * SafeAtan.
 */
#include "TrigFunctions.h"

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
const double kDegToRad = 0.017453292519943295;

// The value at 10 decimals; zero there counts as zero.
double RoundTo10(double v)
{
    // A value of 1e-11 gives floor(0.1 + 0.5) = 0.
    return floor(v * 1e10 + 0.5) / 1e10;
}
}

void AngleToDirection(double out[2], double angleDeg)
{
    const double a = angleDeg * kDegToRad;
    out[0] = sin(a);
    // At 0 degrees the direction is (0, -1), pointing down; at 90 degrees it is (1, about 0).
    out[1] = -cos(a);
}

void AngleToDirection3D(XYZ& out, double angleDeg)
{
    double d[2];
    AngleToDirection(d, angleDeg);
    out = XYZ{ 0.0001, d[0], d[1], 0.0 };
}

double PolarX(double angle, double r)
{
    return r * cos(angle);
}

double PolarY(double angle, double r)
{
    return r * sin(angle);
}

void PolarPoint(double out[2], double x, double y, double angle, double r)
{
    out[0] = x + PolarX(angle, r);
    out[1] = y + PolarY(angle, r);
}

double OppositeLeg(double angle, double a)
{
    return sin(angle) * a / cos(angle);
}

double AdjacentLeg(double angle, double a)
{
    return cos(angle) * a / sin(angle);
}

double SlantLength(double angle, double a)
{
    return Hypotenuse(a, OppositeLeg(angle, a));
}

double SlantLengthCot(double angle, double a)
{
    return Hypotenuse(a, AdjacentLeg(angle, a));
}

double Hypotenuse(double a, double b)
{
    return sqrt(a * a + b * b);
}

double LegFromHypotenuse(double a, double c)
{
    return sqrt(c * c - a * a);
}

double Distance2D(double x1, double y1, double x2, double y2)
{
    return Hypotenuse(x1 - x2, y1 - y2);
}

double AngleFromAdjacent(double a, double c)
{
    // Only an exact 0 is caught here; SafeAtan rounds instead.
    if (a == 0.0)
        return kAlmostRightAngle;
    return atan(LegFromHypotenuse(a, c) / a);
}

double AngleFromOpposite(double a, double c)
{
    const double r = LegFromHypotenuse(a, c);
    if (r == 0.0)
        return kAlmostRightAngle;
    return atan(a / r);
}

double SafeAtan(double a, double b)
{
    if (RoundTo10(a) == 0.0)
        return kAlmostRightAngle;
    return atan(b / a);
}

double LineAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Quadrant base; the later tests win.
    double base = 0.0;
    // For example, dx = -1 and dy = 1 give base 90° plus |atan(-1)| = 45°, which is 135°. dx = 0
    // and dy = -1 fall into the 180 case and end at π + kAlmostRightAngle. dx = -1 and dy = 0 give
    // exactly π.
    if (dx < 0.0 && dy > 0.0)
        base = 90.0;
    if (dx <= 0.0 && dy <= 0.0)
        base = 180.0;
    if (dx > 0.0 && dy < 0.0)
        base = 270.0;
    base *= kPi / 180.0;
    // In the second and fourth quadrant the angle is measured from the y axis.
    if ((dx < 0.0 && dy > 0.0) || (dx > 0.0 && dy < 0.0))
        return base + fabs(SafeAtan(dy, dx));
    // Here the rounded dx is tested, so a dx of 1e-12 counts as vertical.
    if (RoundTo10(dx) != 0.0)
        return base + fabs(atan(dy / dx));
    return base + kAlmostRightAngle;
}

double DivideByComplement(double a, double b)
{
    // For example, a = 2 and b = 0.5 give 4; b = 1 divides by zero.
    return a / (1.0 - b);
}
