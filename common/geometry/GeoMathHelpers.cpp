/*
 * Implements the free numeric helpers on scalars and plain arrays. The swap and order functions
 * and all four Shell sorts wrap the same two templates. The rounding helpers build on each other:
 * RoundToFraction and RoundedRemainder both go through RoundToDecimals. The angle helpers rely on
 * NormalizeAngle, which measures a unit direction in the global XY plane, and DesignTableValueRaw
 * multiplies the design-table lookup by the same 2.67 most of its branches divide by.
 */
#include "GeoMathHelpers.h"

#include <cmath>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "DesignTables.h"

namespace {
const double kEps = 1e-6;
const double kPi = 3.14159265358979323846;

template <typename T>
void Exchange(T* a, T* b)
{
    const T t = *a;
    *a = *b;
    *b = t;
}

template <typename T>
int ShellSort(T* values, int count, BOOL bAscending)
{
    // 1-based walk: element k is values[k - 1].
    for (int gap = count / 2; gap > 0; gap /= 2) {
        // Each pass is an insertion sort over elements gap apart that stops a walk at the first
        // pair in order; e.g. {3, 1, 2} ascending with gap 1 swaps 3 and 1, then 3 and 2, then
        // stops at 1 < 2. A count of 0 or 1 runs no pass.
        for (int i = gap + 1; i <= count; ++i) {
            for (int j = i - gap; j > 0; j -= gap) {
                T& lo = values[j - 1];
                T& hi = values[j + gap - 1];
                const bool outOfOrder = bAscending ? lo > hi : lo < hi;
                if (!outOfOrder)
                    break;
                Exchange(&lo, &hi);
            }
        }
    }
    return 0;
}

// pow gives not-a-number for a negative base with a fractional exponent, so the magnitude is
// rooted and the sign restored: CubeRoot(-8) = -2.
double CubeRoot(double v)
{
    const double sign = v < 0.0 ? -1.0 : 1.0;
    return sign * pow(fabs(v), 0.3333333333333333);
}
}

void SwapChars(char* a, char* b)
{
    Exchange(a, b);
}

void SwapInts(int* a, int* b)
{
    Exchange(a, b);
}

void SwapDoubles(double* a, double* b)
{
    Exchange(a, b);
}

void OrderIntsAscending(int* a, int* b)
{
    if (*a > *b)
        Exchange(a, b);
}

void OrderIntsDescending(int* a, int* b)
{
    if (*a < *b)
        Exchange(a, b);
}

void OrderDoublesAscending(double* a, double* b)
{
    if (*a > *b)
        Exchange(a, b);
}

void OrderDoublesDescending(double* a, double* b)
{
    if (*b > *a)
        Exchange(a, b);
}

int ShellSortInt(int* values, int count, BOOL bAscending)
{
    return ShellSort(values, count, bAscending);
}

int ShellSortDouble(double* values, int count, BOOL bAscending)
{
    return ShellSort(values, count, bAscending);
}

int ShellSortIntDescending(int* values, int count)
{
    return ShellSort(values, count, FALSE);
}

int ShellSortDoubleDescending(double* values, int count)
{
    return ShellSort(values, count, FALSE);
}

int SolveCubic(double a, double b, double c, double d, double roots[3])
{
    // A negative quadratic discriminant or an equation with only d left gives 0 roots.
    if (fabs(a) <= kEps) {
        if (fabs(b) <= kEps) {
            if (fabs(c) > kEps) {
                roots[0] = -d / c;
                return 1;
            }
            return 0;
        }
        // This is (c / 2b)^2 - d / b, the quadratic divided through by b; a disc of exactly 0
        // still reports two equal roots.
        const double disc = (c / b) * (c / b) / 4.0 - d / b;
        if (disc < 0.0)
            return 0;
        roots[0] = -c / (2.0 * b) + sqrt(disc);
        roots[1] = -c / (2.0 * b) - sqrt(disc);
        return 2;
    }
    // Dividing by a and substituting x = t - B/3 gives t^3 + p t + q = 0; the sign of delta picks
    // one real root, a repeated root or three distinct real roots.
    const double B = b / a;
    const double C = c / a;
    const double E = d / a;
    const double q = 2.0 * B * B * B / 27.0 - B * C / 3.0 + E;
    const double p = C - B * B / 3.0;
    const double delta = q * q / 4.0 + p * p * p / 27.0;
    const double h = -q / 2.0;
    if (delta > 0.0) {
        roots[0] = CubeRoot(h + sqrt(delta)) + CubeRoot(h - sqrt(delta)) - B / 3.0;
        return 1;
    }
    if (delta == 0.0) {
        // The double root is written twice, so the count is 3 with only two distinct values, or
        // one when h is 0.
        roots[0] = 2.0 * CubeRoot(h) - B / 3.0;
        roots[1] = -CubeRoot(h) - B / 3.0;
        roots[2] = roots[1];
        return 3;
    }
    // Here p is negative, so |p| stands for -p; e.g. x^3 - 3x gives p = -3, h = 0, phi = pi/2, m =
    // 1 and roots sqrt(3), -sqrt(3), 0.
    const double phi = acos(h / sqrt(fabs(p) * fabs(p) * fabs(p) / 27.0));
    const double m = sqrt(fabs(p) / 3.0);
    roots[0] = 2.0 * m * cos(phi / 3.0) - B / 3.0;
    roots[1] = -2.0 * m * cos(phi / 3.0 - kPi / 3.0) - B / 3.0;
    roots[2] = -2.0 * m * cos(phi / 3.0 + kPi / 3.0) - B / 3.0;
    return 3;
}

double RoundToDecimals(double x, unsigned short n)
{
    double integral = 0.0;
    const double fraction = modf(x, &integral);
    const double scale = pow(10.0, n);
    // Past about 308 decimals the scale is infinite; a double has no such digits to round.
    if (std::isinf(scale))
        return x;
    // Only the fraction is scaled; e.g. 2.345 at n = 2 gives floor(34.5 + 0.51) = 35, so 2.35,
    // while -2.345 gives floor(-33.99) = -34, so -2.34.
    return floor(fraction * scale + 0.51) / scale + integral;
}

double RoundToPlaces(double x, int n)
{
    double p = 1.0;
    // For n <= 0 the loop does not run and p stays 1, so x rounds to a whole number: 1.25 at n = 1
    // gives 1.3 and at n = 0 gives 1.
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    // Past about 308 decimals the factor is infinite; a double has no such digits to round.
    if (std::isinf(p))
        return x;
    return floor(p * x + 0.5) / p;
}

double RoundToStep(double a, double step)
{
    // There are no multiples of 0 to round to: the value stays as it is.
    if (step == 0.0)
        return a;
    // m is the multiple truncated toward zero, and a moves up only when strictly past the
    // midpoint: a = 7, step 2 gives 6, while 7.5 gives 8. With a positive step a negative a never
    // passes the test, so it gets m.
    const double m = trunc(a / step) * step;
    return a > m + step * 0.5 ? m + step : m;
}

int RoundToFraction(int n, double* pValue)
{
    // No fraction 1/n exists for n <= 0: the value stays as it is.
    if (n <= 0)
        return 0;
    // k is ceil(log10 n), with a slack so that exact powers of ten are not pushed up: n = 4 and n
    // = 10 give 1, n = 16 gives 2.
    const int k = static_cast<int>(ceil(log10(static_cast<double>(n)) - 1e-6));
    const double s = 1.0 / n;
    // The magnitude is rounded and the sign restored, and the 1e-6 slack lets exact halves go up;
    // e.g. n = 2, value -0.8: m = 0.5, 0.3 >= 0.25, so -1.0 with 1 decimal.
    const double v = fabs(*pValue);
    const double m = trunc(v / s) * s;
    const double w = (v - m + 1e-6 >= s / 2.0) ? m + s : m;
    *pValue = RoundToDecimals(w, static_cast<unsigned short>(k)) * (*pValue < 0.0 ? -1.0 : 1.0);
    return k;
}

double RoundedRemainder(double a, double b, int n)
{
    const unsigned short decimals = static_cast<unsigned short>(n);
    // Both operands and the result are rounded: a = 7.004, b = 2, n = 2 gives fmod(7.0, 2.0) =
    // 1.0.
    return RoundToDecimals(fmod(RoundToDecimals(a, decimals), RoundToDecimals(b, decimals)), decimals);
}

int GetArcSegmentCount(double opening, int segmentsPerCircle)
{
    if (segmentsPerCircle <= 0)
        return -segmentsPerCircle;
    // Whole segments the opening spans, plus one for a remainder over 1e-6: pi/2 with 16 per
    // circle gives 4, with 10 per circle 2.5 truncates to 2, then 3.
    int k = static_cast<int>(trunc(opening / (2.0 * kPi) * segmentsPerCircle));
    if (fabs(opening - k * 2.0 * kPi / segmentsPerCircle) > kEps)
        ++k;
    return k;
}

double NormalizeAngle(double a)
{
    double angle = 0.0;
    // Building the direction from cos and sin makes angles that differ by whole turns give the
    // same result, e.g. -pi/2 and 3pi/2.
    CSBVektor(cos(a), sin(a), 0.0).GetAngleInPlane(angle, CSBGeoKonstanten::EbeneXY());
    return angle;
}

int GetAngleQuadrant(double a)
{
    const double x = NormalizeAngle(a);
    // An angle exactly on a boundary goes to the upper quarter: pi/2 gives 1.
    if (x < kPi / 2.0)
        return 0;
    if (x < kPi)
        return 1;
    if (x < 3.0 * kPi / 2.0)
        return 2;
    return 3;
}

BOOL IsAngleUpright(double a)
{
    // The not-upright bands are open, so exactly -60, 120 and 300 degrees still count as upright.
    if (a < -1.0471975511965976)
        return FALSE;
    if (a > 2.0943951023931953 && a < 5.235987755982989)
        return FALSE;
    return TRUE;
}

double FlipAngleUpright(double a)
{
    // Adding pi turns the direction around before normalising; e.g. 3pi/4 is not upright and
    // becomes 7pi/4.
    if (!IsAngleUpright(a))
        a += kPi;
    return NormalizeAngle(a);
}

BOOL IsRightAngleMultiple(double a, double* pRest)
{
    double integral = 0.0;
    // The rest is the distance from the multiple toward zero, taken as a magnitude; e.g. 3.2 /
    // (pi/2) is about 2.037, a rest of about 0.058, so FALSE.
    const double fraction = modf(a / (kPi / 2.0), &integral);
    *pRest = fabs(fraction * kPi / 2.0);
    return *pRest <= kEps;
}

double DesignTableValueRaw(int family, int subKind, double size, int type, int kind, int flag, int type2,
                           int flag2)
{
    return LookupDesignTableValue(family, subKind, size, type, kind, flag, type2, flag2) * 2.67;
}

double InterpolateTable(int count, const double* xs, const double* ys, double x)
{
    // With xs {1, 3}, ys {10, 30} and x = 2 the result is 10 + 10 * 1 = 20; x in (0, 1] matches no
    // interval and gives 0.
    if (count < 1 || x <= 0.0)
        return 0.0;
    if (x >= xs[count - 1])
        return ys[count - 1];
    for (int i = 0; i + 1 < count; ++i) {
        if (xs[i] < x && x <= xs[i + 1])
            return ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (x - xs[i]);
    }
    return 0.0;
}
