/*
 * Stateless number helpers: range tests put their bounds in order first, minima and maxima nest
 * the two-value forms or walk a variadic list through ExtremeOfArgs, and texts go through the
 * run-time formatting and conversion routines. The point helpers build XY records pairwise from
 * coordinates or float arrays and reuse MidValue, Max2 and Min2.
 */
#include "NumberHelpers.h"

#include <AfxDecimal.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Largest or smallest of the count values that follow in args.
template <class T, class Better>
T ExtremeOfArgs(int count, va_list& args, Better better)
{
    // The first value is read unconditionally and seeds the result, so a count of 1 or less
    // returns just that value.
    T result = va_arg(args, T);
    for (int i = 1; i < count; ++i) {
        const T v = va_arg(args, T);
        // Only a strictly better value replaces the current one, so of equal values the first is
        // kept.
        if (better(v, result))
            result = v;
    }
    return result;
}

}  // namespace

bool IsBetween(double x, double a, double b)
{
    // Ordering the bounds lets callers pass them either way: IsBetween(5, 10, 0) tests 0 <= 5 <=
    // 10 and is true.
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    return lo <= x && x <= hi;
}

bool IsOutside(double x, double a, double b)
{
    return !IsBetween(x, a, b);
}

bool IsBetweenInt(int x, int a, int b)
{
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    return lo <= x && x <= hi;
}

bool IsOutsideInt(int x, int a, int b)
{
    return !IsBetweenInt(x, a, b);
}

bool IsWithinRelative(double a, double b, double t)
{
    // Example: a = 95, b = 100, t = 0.1 gives lo = 90 and hi = 110, so the first branch is true.
    const double lo = (1.0 - t) * b;
    const double hi = (1.0 + t) * b;
    if (a >= 0.0 && lo <= a && a <= hi)
        return true;
    // For negative b the bounds swap roles: b = -100, t = 0.1 gives lo = -90, hi = -110, and a =
    // -95 passes -110 <= -95 <= -90. With a = b = 0 both bounds are 0 and the first branch accepts
    // it.
    return a <= 0.0 && hi <= a && a <= lo;
}

double Max2(double a, double b)
{
    return a > b ? a : b;
}

double Min2(double a, double b)
{
    return a < b ? a : b;
}

double Max3(double a, double b, double c)
{
    return Max2(Max2(a, b), c);
}

double Min3(double a, double b, double c)
{
    return Min2(Min2(a, b), c);
}

double Max4(double a, double b, double c, double d)
{
    return Max2(Max3(a, b, c), d);
}

double Min4(double a, double b, double c, double d)
{
    return Min2(Min3(a, b, c), d);
}

double Max5(double a, double b, double c, double d, double e)
{
    return Max2(Max4(a, b, c, d), e);
}

double Min5(double a, double b, double c, double d, double e)
{
    return Min2(Min4(a, b, c, d), e);
}

double MaxN(int count, ...)
{
    va_list args;
    va_start(args, count);
    // The lambda receives the new value first and the current result second; strict > keeps the
    // first of equal maxima.
    const double result = ExtremeOfArgs<double>(count, args, [](double v, double r) { return v > r; });
    va_end(args);
    return result;
}

double MinN(int count, ...)
{
    va_list args;
    va_start(args, count);
    const double result = ExtremeOfArgs<double>(count, args, [](double v, double r) { return v < r; });
    va_end(args);
    return result;
}

int MaxIntN(int count, ...)
{
    va_list args;
    va_start(args, count);
    const int result = ExtremeOfArgs<int>(count, args, [](int v, int r) { return v > r; });
    va_end(args);
    return result;
}

int MinIntN(int count, ...)
{
    va_list args;
    va_start(args, count);
    const int result = ExtremeOfArgs<int>(count, args, [](int v, int r) { return v < r; });
    va_end(args);
    return result;
}

double MidValue(double a, double b)
{
    const double lo = Min2(a, b);
    const double hi = Max2(a, b);
    // Example: a = 8, b = 2 gives lo = 2, hi = 8 and 2 + 6 · 0.5 = 5.
    return lo + (hi - lo) * 0.5;
}

double AbsDifference(double a, double b)
{
    // Zero counts as neither sign: a = 0, b = -4 takes the second branch and gives 4; a = 2, b = 7
    // gives |2 - 7| = 5; a = -3, b = 5 gives 3 + 5 = 8.
    const bool sameSign = (a < 0.0 && b < 0.0) || (a > 0.0 && b > 0.0);
    return sameSign ? std::fabs(std::fabs(a) - std::fabs(b)) : std::fabs(std::fabs(a) + std::fabs(b));
}

double Divide(double a, double b)
{
    return a / b;
}

int SignOf(int a)
{
    return a < 0 ? -1 : 1;
}

double IntToDouble(int a)
{
    return static_cast<double>(a);
}

double PowIntInt(int base, int exponent)
{
    return std::pow(static_cast<double>(base), static_cast<double>(exponent));
}

double Atan2Int(int y, int x)
{
    return std::atan2(static_cast<double>(y), static_cast<double>(x));
}

__int64 MakeInt64(unsigned long low, unsigned long high)
{
    // unsigned long is 32 bits on Windows, so high fills the upper half: low = 1, high = 2 gives
    // 0x200000001 = 8589934593.
    return static_cast<__int64>((static_cast<unsigned __int64>(high) << 32) | low);
}

double DegToRad(double x)
{
    return x * 0.017453292519943295;
}

double RadToDeg(double x)
{
    return x * 57.29577951308232;
}

double Distance3D(XYZ p, XYZ q)
{
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double dz = p.z - q.z;
    // Example: p = (0, 0, 0), q = (1, 2, 2) gives sqrt(1 + 4 + 4) = 3.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

CString FormatDouble(double x, int n)
{
    CString text;
    // The "*" takes n as the precision: x = 3.14159, n = 2 gives "3.14"; a negative n counts as no
    // precision and gives six decimals.
    text.Format("%.*lf", n, x);
    return text;
}

int RoundToInt(double x)
{
    // Rounds as the formatting does and reads the text back: 2.7 gives "3" and so 3, and -2.7
    // gives -3.
    return std::atoi(FormatDouble(x, 0));
}

// The run-time conversions accept only the radixes 2 to 36; anything else would reach the
// run time's invalid-parameter handler, so it gives an empty text instead.
CString IntToString(int value, int radix)
{
    if (radix < 2 || radix > 36)
        return CString();
    // 72 bytes hold the longest text either conversion can produce (64 binary digits of a 64-bit
    // value, sign and terminator).
    char buffer[72];
    _itoa(value, buffer, radix);
    return CString(buffer);
}

CString Int64ToString(__int64 value, int radix)
{
    if (radix < 2 || radix > 36)
        return CString();
    char buffer[72];
    _i64toa(value, buffer, radix);
    return CString(buffer);
}

double AtofComma(CString text)
{
    // Every comma becomes a point first, so "2,5" is scanned as 2.5.
    text.Replace(",", ".");
    double value = 0.0;
    AfxScanDecimal(text, &value);
    return value;
}

int AtoiText(CString text)
{
    return std::atoi(text);
}

XY MakePoint2DFromFloats(float x, float y)
{
    XY p;
    p.x = x;
    p.y = y;
    return p;
}

XY MidPoint2D(double x1, double y1, double x2, double y2)
{
    XY p;
    p.x = MidValue(x1, x2);
    p.y = MidValue(y1, y2);
    return p;
}

XY MaxPoint2D(double x1, double y1, double x2, double y2)
{
    XY p;
    p.x = Max2(x1, x2);
    p.y = Max2(y1, y2);
    return p;
}

XY MinPoint2D(double x1, double y1, double x2, double y2)
{
    XY p;
    p.x = Min2(x1, x2);
    p.y = Min2(y1, y2);
    return p;
}

int FloatsToPoints2D(const CArray<float>& values, XYVector& points)
{
    points.clear();
    // Integer division drops an odd last value: 5 floats give 2 pairs, the points (v0, v1) and
    // (v2, v3), and the result 2.
    const int pairs = static_cast<int>(values.GetSize()) / 2;
    for (int i = 0; i < pairs; ++i)
        points.push_back(MakePoint2DFromFloats(values[2 * i], values[2 * i + 1]));
    return static_cast<int>(points.size());
}

int Point3DToFloats(XYZ p, CArray<float>& values)
{
    // The point-list conversion for a list of one point.
    values.RemoveAll();
    // The doubles are narrowed to float, so digits beyond float precision are lost.
    values.Add(static_cast<float>(p.x));
    values.Add(static_cast<float>(p.y));
    values.Add(static_cast<float>(p.z));
    return 1;
}
