/*
 * Unit tests for free numeric helpers: swapping and ordering value pairs, Shell sorts, a cubic
 * solver, several rounding rules, arc segment counts, angle normalisation and quadrants, upright
 * and right-angle checks, and a design table conversion. Each rule is pinned by small worked
 * values, several of them in SCOPED_TRACE tables. Out arrays and parameters are filled beforehand,
 * so slots a call must not write can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoMathHelpers.h"
#include "GeoTestSupport.h"

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(GeoMathHelpersTest, SwapAndOrder)
{
    char c1 = 'a', c2 = 'b';
    SwapChars(&c1, &c2);
    EXPECT_EQ('b', c1);
    int i1 = 1, i2 = 2;
    SwapInts(&i1, &i2);
    EXPECT_EQ(2, i1);
    double d1 = 1.5, d2 = -1.5;
    SwapDoubles(&d1, &d2);
    EXPECT_EQ(-1.5, d1);

    // The ascending helpers put the smaller value first and the descending helpers the larger one;
    // calling a descending helper again on a pair already in order changes nothing.
    int a = 5, b = 3;
    OrderIntsAscending(&a, &b);
    EXPECT_EQ(3, a);
    OrderIntsDescending(&a, &b);
    EXPECT_EQ(5, a);
    double x = 2.0, y = 1.0;
    OrderDoublesAscending(&x, &y);
    EXPECT_EQ(1.0, x);
    OrderDoublesDescending(&x, &y);
    EXPECT_EQ(2.0, x);
    OrderDoublesDescending(&x, &y);
    EXPECT_EQ(2.0, x);
}

TEST(GeoMathHelpersTest, ShellSorts)
{
    // The third argument picks ascending (TRUE) or descending (FALSE). The return value is 0 in
    // every call here, including for one and zero elements.
    int ints[3] = { 3, 1, 2 };
    EXPECT_EQ(0, ShellSortInt(ints, 3, TRUE));
    EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), std::vector<int>(ints, ints + 3));
    EXPECT_EQ(0, ShellSortInt(ints, 3, FALSE));
    EXPECT_EQ(std::vector<int>({ 3, 2, 1 }), std::vector<int>(ints, ints + 3));

    double values[7] = { 0.5, -2, 7, 7, 3.25, -2, 1 };
    ShellSortDouble(values, 7, TRUE);
    EXPECT_EQ(std::vector<double>({ -2, -2, 0.5, 1, 3.25, 7, 7 }), std::vector<double>(values, values + 7));
    ShellSortDoubleDescending(values, 7);
    EXPECT_EQ(std::vector<double>({ 7, 7, 3.25, 1, 0.5, -2, -2 }), std::vector<double>(values, values + 7));
    int many[6] = { 4, 6, 1, 5, 3, 2 };
    ShellSortIntDescending(many, 6);
    EXPECT_EQ(std::vector<int>({ 6, 5, 4, 3, 2, 1 }), std::vector<int>(many, many + 6));
    int one[1] = { 9 };
    EXPECT_EQ(0, ShellSortInt(one, 1, TRUE));
    // A count of 0 leaves the array untouched.
    EXPECT_EQ(0, ShellSortInt(one, 0, TRUE));
    EXPECT_EQ(9, one[0]);
}

TEST(GeoMathHelpersTest, SolveCubicTable)
{
    struct Case { double a, b, c, d; int count; std::vector<double> roots; const char* why; };
    // Coefficients are for a x^3 + b x^2 + c x + d. Leading zeros drop to the quadratic, linear or
    // constant case. Only as many slots as there are real roots are written, and the rest keep
    // -99. Repeated roots appear once per multiplicity, and three distinct roots come in the order
    // 3, 1, 2, not sorted.
    const Case cases[] = {
        { 1, -6, 11, -6, 3, { 3, 1, 2 }, "three real roots, trigonometric order" },
        { 0, 1, -3, 2, 2, { 2, 1 }, "quadratic" },
        { 0, 1, -2, 1, 2, { 1, 1 }, "quadratic double root counted twice" },
        { 0, 1, 0, 1, 0, {}, "quadratic without real roots" },
        { 0, 0, 2, -4, 1, { 2 }, "linear" },
        { 0, 0, 0, 5, 0, {}, "constant" },
        { 1, 0, 0, -8, 1, { 2 }, "one real root" },
        { 2, 0, 0, 16, 1, { -2 }, "negative cube root" },
        { 1, -3, 3, -1, 3, { 1, 1, 1 }, "triple root, discriminant exactly 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double roots[3] = { -99, -99, -99 };
        ASSERT_EQ(c.count, SolveCubic(c.a, c.b, c.c, c.d, roots));
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(c.roots[i], roots[i], 1e-12) << "root " << i;
        for (int i = c.count; i < 3; ++i)
            EXPECT_EQ(-99.0, roots[i]);
    }
}

// Taken together, the rows put the cut-off between rounding down and rounding up between 0.48 and
// 0.49 of the last unit, not at 0.5.
TEST(GeoMathHelpersTest, RoundToDecimalsTable)
{
    struct Case { double x; unsigned short n; double result; const char* why; };
    const Case cases[] = {
        { 2.675, 2, 2.68, "binary value just below the midpoint still rounds up" },
        { 1.23, 0, 1.0, "no decimals" },
        { 0.1449, 2, 0.15, "0.49 of the last unit rounds up" },
        { 0.1448, 2, 0.14, "0.48 rounds down" },
        { -1.25, 1, -1.2, "negative midpoint towards plus infinity" },
        { -1.26, 1, -1.3, "negative beyond the midpoint" },
        { 3.0, 3, 3.0, "integer" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.result, RoundToDecimals(c.x, c.n), 1e-12);
    }
}

TEST(GeoMathHelpersTest, OtherRoundingRules)
{
    // RoundToPlaces sends -2.5 to -2, towards plus infinity, and -1 places gives the same result
    // as 0.
    EXPECT_NEAR(2.35, RoundToPlaces(2.3451, 2), 1e-12);
    EXPECT_NEAR(2.34, RoundToPlaces(2.3449, 2), 1e-12);
    EXPECT_NEAR(-2.0, RoundToPlaces(-2.5, 0), 1e-12);
    EXPECT_NEAR(3.0, RoundToPlaces(2.5, -1), 1e-12);

    // The result is the nearest multiple of the step: 0.6 goes to 0.5 and 0.7 to 0.75, and the
    // midpoint 0.625 goes down to 0.5.
    EXPECT_NEAR(0.5, RoundToStep(0.6, 0.25), 1e-12);
    EXPECT_NEAR(0.75, RoundToStep(0.7, 0.25), 1e-12);
    EXPECT_NEAR(0.5, RoundToStep(0.625, 0.25), 1e-12);
    EXPECT_NEAR(-0.5, RoundToStep(-0.7, 0.25), 1e-12);
    // No multiples of 0 and no digits beyond a double's range: the value comes back unchanged.
    EXPECT_EQ(0.7, RoundToStep(0.7, 0.0));
    EXPECT_EQ(-0.7, RoundToStep(-0.7, 0.0));
    EXPECT_EQ(2.5, RoundToPlaces(2.5, 400));

    double value = 0.3;
    EXPECT_EQ(1, RoundToFraction(4, &value));
    EXPECT_NEAR(0.3, value, 1e-12);
    value = 0.4;
    EXPECT_EQ(1, RoundToFraction(2, &value));
    EXPECT_NEAR(0.5, value, 1e-12);
    value = -0.13;
    EXPECT_EQ(1, RoundToFraction(10, &value));
    EXPECT_NEAR(-0.1, value, 1e-12);
    value = 1.26;
    EXPECT_EQ(2, RoundToFraction(100, &value));
    EXPECT_NEAR(1.26, value, 1e-12);

    // A denominator of 0 or below returns 0 and leaves the value as it was.
    value = 0.7;
    EXPECT_EQ(0, RoundToFraction(0, &value));
    EXPECT_EQ(0.7, value);
    EXPECT_EQ(0, RoundToFraction(-4, &value));
    EXPECT_EQ(0.7, value);
    EXPECT_EQ(1.25, RoundToDecimals(1.25, 400));
    EXPECT_EQ(0.0, RoundToDecimals(0.0, 65535));

    // The remainder after whole multiples: 7 - 2 * 3 = 1, and 1.3 - 2 * 0.5 = 0.3.
    EXPECT_NEAR(1.0, RoundedRemainder(7.0, 3.0, 2), 1e-12);
    EXPECT_NEAR(0.3, RoundedRemainder(1.3, 0.5, 1), 1e-12);
}

TEST(GeoMathHelpersTest, ArcSegmentCountTable)
{
    struct Case { double opening; int perCircle; int count; };
    // The per-circle count is scaled to the opening and rounded up: pi at 8 per circle gives 4,
    // slightly more than pi gives 5, and pi at 1 gives 0.5, rounded up to 1. The test expects 3
    // for -3, and 0 whenever either input is 0.
    const Case cases[] = {
        { kPi, 8, 4 },
        { kPi + 0.1, 8, 5 },
        { kPi, -3, 3 },
        { kPi, 0, 0 },
        { kPi, 1, 1 },
        { 2.0 * kPi, 36, 36 },
        { 0.0, 8, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opening << " / " << c.perCircle);
        EXPECT_EQ(c.count, GetArcSegmentCount(c.opening, c.perCircle));
    }
}

TEST(GeoMathHelpersTest, NormalizeAngleTable)
{
    struct Case { double a; double result; };
    // Results lie in [0, 2pi): 2pi becomes 0, -1e-7 wraps to just under 2pi, and 7 loses one full
    // turn.
    const Case cases[] = {
        { -kPi / 2.0, 3.0 * kPi / 2.0 },
        { 2.0 * kPi, 0.0 },
        { -1e-7, 2.0 * kPi - 1e-7 },
        { 0.0, 0.0 },
        { kPi, kPi },
        { 5.0 * kPi / 2.0, kPi / 2.0 },
        { -3.0 * kPi / 4.0, 5.0 * kPi / 4.0 },
        { 7.0, 7.0 - 2.0 * kPi },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(c.result, NormalizeAngle(c.a), 1e-12);
    }
}

TEST(GeoMathHelpersTest, QuadrantsAndUprightAngles)
{
    // Quadrants are numbered 0 to 3 from the positive x axis after normalising, so -pi/2 - 0.1
    // falls in 2 and -0.1 in 3.
    EXPECT_EQ(0, GetAngleQuadrant(0.0));
    EXPECT_EQ(1, GetAngleQuadrant(kPi / 2.0));
    EXPECT_EQ(2, GetAngleQuadrant(-kPi / 2.0 - 0.1));
    EXPECT_EQ(3, GetAngleQuadrant(-0.1));

    struct Case { double a; bool upright; };
    // The upright range ends between 2.0 and 2.1 and begins again between 5.2 and 5.3. -1.0 and
    // -1.1 are normalised first, to about 5.28 and 5.18, and 7.0 to about 0.72.
    const Case cases[] = {
        { 0.0, true }, { -1.0, true }, { -1.1, false }, { 2.0, true }, { 2.1, false },
        { 5.2, false }, { 5.3, true }, { 7.0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(c.upright, IsAngleUpright(c.a) != FALSE);
    }
    // Non-upright angles are turned by pi and normalised: pi becomes 2pi, that is 0, and -1.2,
    // which normalises to about 5.08, becomes pi - 1.2. Upright angles are only normalised, so
    // -0.5 becomes 2pi - 0.5.
    EXPECT_NEAR(0.0, FlipAngleUpright(kPi), 1e-12);
    EXPECT_NEAR(kPi / 2.0, FlipAngleUpright(kPi / 2.0), 1e-12);
    EXPECT_NEAR(2.5 + kPi, FlipAngleUpright(2.5), 1e-12);
    EXPECT_NEAR(kPi - 1.2, FlipAngleUpright(-1.2), 1e-12);
    EXPECT_NEAR(2.0 * kPi - 0.5, FlipAngleUpright(-0.5), 1e-12);
}

TEST(GeoMathHelpersTest, RightAngleMultiples)
{
    // rest is what remains after whole quarter turns, taken in [0, pi/2) even for negative input:
    // pi leaves 0 and -pi/4 leaves pi/4.
    double rest = -1.0;
    EXPECT_TRUE(IsRightAngleMultiple(kPi, &rest));
    EXPECT_NEAR(0.0, rest, 1e-12);
    EXPECT_TRUE(IsRightAngleMultiple(-3.0 * kPi / 2.0, &rest));
    EXPECT_FALSE(IsRightAngleMultiple(kPi / 4.0, &rest));
    EXPECT_NEAR(kPi / 4.0, rest, 1e-12);
    // Just below a multiple: the rest is almost pi/2.
    EXPECT_FALSE(IsRightAngleMultiple(kPi / 2.0 - 1e-3, &rest));
    EXPECT_NEAR(kPi / 2.0 - 1e-3, rest, 1e-12);
    EXPECT_FALSE(IsRightAngleMultiple(-kPi / 4.0, &rest));
    EXPECT_NEAR(kPi / 4.0, rest, 1e-12);
}

TEST(GeoMathHelpersTest, DesignTableValueRawUndoesDivision)
{
    // Three fixed inputs pin the result, including the product 0.8 * 2.67 for the third call.
    EXPECT_NEAR(0.6, DesignTableValueRaw(1, 0, 10, 0, 0, 0, 9, 0), 1e-12);
    EXPECT_NEAR(21.0, DesignTableValueRaw(1, 0, 100, 0, 3, 0, 3, 0), 1e-12);
    EXPECT_NEAR(0.8 * 2.67, DesignTableValueRaw(9, 1, 12, 0, 0, 0, 0, 0), 1e-12);
}
