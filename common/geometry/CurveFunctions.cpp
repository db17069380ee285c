/*
 * Evaluates the parabola through three points as offsets from the first point, either at one
 * offset or as an evenly stepped run appended to a vector. It also compares doubles after rounding
 * both at a given number of decimals. Both parabola functions share ParabolaCoefficients, so they
 * nudge coincident middle points the same way.
 */
#include "CurveFunctions.h"

#include <cmath>

namespace {

// The coefficients A and B of the parabola through the three points, after the nudge that keeps
// the equations solvable.
void ParabolaCoefficients(double x0, double y0, double x1, double y1, double x2, double y2, double& a, double& b)
{
    if (x1 == x0)
        x1 += 0.01;
    if (y1 == y0)
        y1 += 0.01;
    if (x2 == x1)
        x1 += 0.01;
    if (y2 == y1)
        y1 += 0.01;
    // With h, k the offsets of the middle point and d, e those of the end point, A and B solve k =
    // A h^2 + B h and e = A d^2 + B d; e.g. (0,0), (1,1), (2,4) give A = (4 - 2) / (4 - 2) = 1 and
    // B = 1 - 1 = 0, so y = s^2.
    const double h = x1 - x0;
    const double k = y1 - y0;
    const double d = x2 - x0;
    const double e = y2 - y0;
    a = (e * h - k * d) / (d * d * h - h * h * d);
    b = k / h - h * a;
}

}  // namespace

void ParabolaPoint(double out[2], double x0, double y0, double x1, double y1, double x2, double y2, double s)
{
    double a = 0.0;
    double b = 0.0;
    ParabolaCoefficients(x0, y0, x1, y1, x2, y2, a, b);
    out[0] = x0 + s;
    out[1] = y0 + a * s * s + b * s;
}

void ParabolaPoints(XY p0, double x1, double y1, double x2, double y2, int count, XYVector& out)
{
    out.push_back(p0);
    if (count <= 0)
        return;
    double a = 0.0;
    double b = 0.0;
    ParabolaCoefficients(p0.x, p0.y, x1, y1, x2, y2, a, b);
    // The step comes from |x2 - x0|, so the run always walks to larger x; e.g. x0 = 0, x2 = -4,
    // count 4 gives s = 1, 2, 3, 4.
    const double step = std::fabs(x2 - p0.x) / count;
    double s = 0.0;
    for (int i = 1; i <= count; ++i) {
        s += step;
        out.push_back(XY{ p0.x + s, p0.y + a * s * s + b * s });
    }
}

bool EqualAtDecimals(double a, double b, int n)
{
    double f = 1.0;
    for (int i = 0; i < n; ++i)
        f *= 10.0;
    // E.g. n = 2: 1.234 and 1.2349 both floor to 123, so they count as equal.
    return std::floor(f * a + 0.5) == std::floor(f * b + 0.5);
}
