// Number helpers: range tests, minima and maxima, angles, number texts and point records.
#include "NumberHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pi written with more digits than a double holds, used as the reference for angle results.
const double kPi = 3.14159265358979323846;

}  // namespace

TEST(NumberHelpersTest, RangeTestsTable)
{
    struct Case
    {
        double x, a, b;
        bool between;
        const char* why;
    };
    // IsBetween includes both bounds and takes them in either order; -1e-12 against 0 shows there
    // is no tolerance at the bound.
    const Case cases[] = {
        {5, 0, 10, true, "inside"},
        {5, 10, 0, true, "bounds in either order"},
        {10, 0, 10, true, "on the upper bound"},
        {0, 10, 0, true, "on the lower bound, swapped"},
        {-1e-12, 0, 10, false, "just below"},
        {11, 10, 0, false, "above"},
        {3, 3, 3, true, "empty range holding x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.between, IsBetween(c.x, c.a, c.b));
        EXPECT_EQ(!c.between, IsOutside(c.x, c.a, c.b));
        // The int variants are checked only for whole x: floor(-1e-12) is -1, so that row is
        // skipped, because the cast would turn it into 0, which lies inside.
        if (c.x == std::floor(c.x)) {
            EXPECT_EQ(c.between, IsBetweenInt(static_cast<int>(c.x), static_cast<int>(c.a), static_cast<int>(c.b)));
            EXPECT_EQ(!c.between, IsOutsideInt(static_cast<int>(c.x), static_cast<int>(c.a), static_cast<int>(c.b)));
        }
    }
}

TEST(NumberHelpersTest, WithinRelativeTable)
{
    struct Case
    {
        double a, b, t;
        bool within;
        const char* why;
    };
    // The difference is measured against b: 10.5 and 10 differ by 0.5, which is 5 % of 10, within
    // 0.1; 11.5 is 15 % off; 1 and -1 differ by 2, which is 200 % of 1.
    const Case cases[] = {
        {10.5, 10, 0.1, true, "5 % off, 10 % allowed"},
        {11.5, 10, 0.1, false, "15 % off"},
        {-10.5, -10, 0.1, true, "negative values"},
        {-11.5, -10, 0.1, false, "negative, too far"},
        {0, 0, 0.1, true, "both zero"},
        {1, -1, 0.5, false, "different signs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.within, IsWithinRelative(c.a, c.b, c.t));
    }
}

TEST(NumberHelpersTest, MinimaAndMaxima)
{
    EXPECT_EQ(2.0, Max2(1, 2));
    EXPECT_EQ(1.0, Min2(1, 2));
    EXPECT_EQ(-1.0, Max2(-1, -1));
    EXPECT_EQ(7.0, Max3(7, -2, 3));
    EXPECT_EQ(-2.0, Min3(7, -2, 3));
    EXPECT_EQ(9.0, Max4(1, 9, 3, 4));
    EXPECT_EQ(-4.0, Min4(1, 9, 3, -4));
    EXPECT_EQ(5.0, Max5(1, 2, 3, 4, 5));
    EXPECT_EQ(-5.0, Min5(1, 2, -5, 4, 5));

    EXPECT_EQ(5.0, MaxN(3, 1.0, 5.0, 2.0));
    EXPECT_EQ(1.0, MinN(3, 1.0, 5.0, 2.0));
    EXPECT_EQ(4.0, MinN(1, 4.0));
    EXPECT_EQ(-3.0, MaxN(2, -3.0, -7.0));
    // Only the first count values take part.
    EXPECT_EQ(2.0, MaxN(2, 1.0, 2.0, 99.0));
    // A count below 1 still returns the first value.
    EXPECT_EQ(6.0, MaxN(0, 6.0));

    EXPECT_EQ(8, MaxIntN(4, 3, 8, -1, 2));
    EXPECT_EQ(-1, MinIntN(4, 3, 8, -1, 2));
    EXPECT_EQ(3, MinIntN(1, 3));
}

TEST(NumberHelpersTest, ArithmeticTable)
{
    struct Case
    {
        double a, b;
        double mid, diff;
        const char* why;
    };
    // MidValue is the mean and AbsDifference the distance: for -3 and 4 these are 0.5 and 7.
    const Case cases[] = {
        {-3, 4, 0.5, 7, "different signs"},
        {-3, -4, -3.5, 1, "both negative"},
        {3, 4, 3.5, 1, "both positive"},
        {0, -2, -1, 2, "zero and negative"},
        {4, 3, 3.5, 1, "order does not matter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(c.mid, MidValue(c.a, c.b));
        EXPECT_DOUBLE_EQ(c.diff, AbsDifference(c.a, c.b));
        EXPECT_DOUBLE_EQ(std::fabs(c.a - c.b), AbsDifference(c.a, c.b));
    }
    EXPECT_EQ(2.5, Divide(5, 2));
    // Zero counts as positive here, so SignOf never returns 0.
    EXPECT_EQ(1, SignOf(0));
    EXPECT_EQ(1, SignOf(7));
    EXPECT_EQ(-1, SignOf(-7));
    EXPECT_EQ(3.0, IntToDouble(3));
    EXPECT_EQ(1024.0, PowIntInt(2, 10));
    // A negative exponent gives the reciprocal: 2 to the -3 is 1/8.
    EXPECT_EQ(0.125, PowIntInt(2, -3));
    EXPECT_DOUBLE_EQ(kPi / 4, Atan2Int(1, 1));
    // The first argument is y: atan2(-5, 0) is -pi/2, while taken the other way round, atan2(0,
    // -5), it would be pi.
    EXPECT_DOUBLE_EQ(-kPi / 2, Atan2Int(-5, 0));
    // The first argument is the low half and the second the high half: 2 and 1 give
    // 0x0000000100000002, and a high half of 0xFFFFFFFF makes the value negative.
    EXPECT_EQ(0x0000000100000002LL, MakeInt64(2, 1));
    EXPECT_EQ(static_cast<__int64>(0xFFFFFFFF00000000ULL), MakeInt64(0, 0xFFFFFFFFUL));
}

TEST(NumberHelpersTest, AngleConversion)
{
    EXPECT_DOUBLE_EQ(kPi, DegToRad(180));
    EXPECT_DOUBLE_EQ(-kPi / 2, DegToRad(-90));
    EXPECT_DOUBLE_EQ(180.0, RadToDeg(kPi));
    EXPECT_NEAR(45.0, RadToDeg(DegToRad(45)), 1e-12);
}

TEST(NumberHelpersTest, Distance3DIgnoresEps)
{
    // The first field plays no part in the distance: the other fields differ by 3, 4 and 0, so the
    // distance is 5.
    const XYZ p = {0.5, 1, 2, 3};
    const XYZ q = {99, 4, 6, 3};
    EXPECT_DOUBLE_EQ(5.0, Distance3D(p, q));
    EXPECT_DOUBLE_EQ(0.0, Distance3D(p, p));
}

TEST(NumberHelpersTest, FormatDoubleTable)
{
    struct Case
    {
        double x;
        int n;
        const char* text;
    };
    // FormatDouble writes exactly n decimals in fixed notation, so 1e20 appears in full; 2.675
    // gives 2.67 because the stored double lies below 2.675.
    const Case cases[] = {
        {3.14159, 2, "3.14"},
        {7, 0, "7"},
        {0.5, 3, "0.500"},
        {2.675, 2, "2.67"},   // 2.675 is stored just below
        {1234567.891, 1, "1234567.9"},
        {-1.25, 3, "-1.250"},
        {1e20, 0, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.text, static_cast<const char*>(FormatDouble(c.x, c.n)));
    }
}

TEST(NumberHelpersTest, RoundToIntTable)
{
    struct Case
    {
        double x;
        int value;
    };
    // Rounding goes to the nearest whole number, so -2.6 gives -3 and is not cut to -2; the rows
    // hold no half-way value.
    const Case cases[] = {
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {0.0, 0}, {123456.7, 123457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.value, RoundToInt(c.x));
    }
}

TEST(NumberHelpersTest, IntegerTextsTable)
{
    struct Case
    {
        int value, radix;
        const char* text;
        const char* why;
    };
    // The radix must lie from 2 to 36, otherwise the text is empty; digits above 9 are small
    // letters, and a negative value gets a minus sign in decimal but shows its 32-bit pattern in
    // binary.
    const Case cases[] = {
        {255, 16, "ff", "hexadecimal in small letters"},
        {-5, 10, "-5", "negative decimal"},
        {5, 2, "101", "binary"},
        {-1, 2, "11111111111111111111111111111111", "negative binary is the bit pattern"},
        {35, 36, "z", "largest radix"},
        {0, 10, "0", "zero"},
        {10, 1, "", "radix too small"},
        {10, 37, "", "radix too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_STREQ(c.text, static_cast<const char*>(IntToString(c.value, c.radix)));
    }
    // Int64ToString covers the full 64-bit range, and radix 0 gives an empty text.
    EXPECT_STREQ("9223372036854775807", static_cast<const char*>(Int64ToString(0x7FFFFFFFFFFFFFFFLL, 10)));
    EXPECT_STREQ("-10000000000", static_cast<const char*>(Int64ToString(-10000000000LL, 10)));
    EXPECT_STREQ("ffffffffff", static_cast<const char*>(Int64ToString(0xFFFFFFFFFFLL, 16)));
    EXPECT_STREQ("", static_cast<const char*>(Int64ToString(1, 0)));
}

TEST(NumberHelpersTest, TextToNumber)
{
    // A decimal comma is read like a point, reading stops at the first character that does not fit
    // ("610,735163 kN"), and nan, inf and hex texts give 0.
    EXPECT_DOUBLE_EQ(1.5, AtofComma("1,5"));
    EXPECT_DOUBLE_EQ(-2.25, AtofComma("-2.25"));
    EXPECT_DOUBLE_EQ(0.0, AtofComma("abc"));
    EXPECT_EQ(0.0, AtofComma("nan"));
    EXPECT_EQ(0.0, AtofComma("inf"));
    EXPECT_EQ(0.0, AtofComma("0x10"));
    EXPECT_EQ(610.735163, AtofComma("610,735163 kN"));
    EXPECT_EQ(42, AtoiText("42abc"));
    EXPECT_EQ(-7, AtoiText(" -7"));
    EXPECT_EQ(0, AtoiText(""));
}

TEST(NumberHelpersTest, PointRecords)
{
    const XY f = MakePoint2DFromFloats(1.5f, -2.25f);
    EXPECT_EQ(1.5, f.x);
    EXPECT_EQ(-2.25, f.y);
    // The arguments are two points as x1, y1, x2, y2: (4,-1) and (0,3) give the middle (2,1), the
    // largest coordinates (4,3) and the smallest (0,-1), each taken on its own axis.
    const XY mid = MidPoint2D(4, -1, 0, 3);
    EXPECT_EQ(2.0, mid.x);
    EXPECT_EQ(1.0, mid.y);
    const XY hi = MaxPoint2D(4, -1, 0, 3);
    EXPECT_EQ(4.0, hi.x);
    EXPECT_EQ(3.0, hi.y);
    const XY lo = MinPoint2D(4, -1, 0, 3);
    EXPECT_EQ(0.0, lo.x);
    EXPECT_EQ(-1.0, lo.y);
}

TEST(NumberHelpersTest, FloatConversions)
{
    CArray<float> values;
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        values.Add(v);
    // points starts with three elements, but the result is resized to the pairs found: five floats
    // give two points, the fifth float is dropped, and the count is returned.
    XYVector points(3);
    EXPECT_EQ(2, FloatsToPoints2D(values, points));
    ASSERT_EQ(2u, points.size());
    EXPECT_EQ(3.0, points[1].x);
    EXPECT_EQ(4.0, points[1].y);

    values.RemoveAll();
    EXPECT_EQ(0, FloatsToPoints2D(values, points));
    EXPECT_TRUE(points.empty());

    // values already holds a 9; after the call it holds only the last three fields of p, so the
    // first field is not written.
    values.Add(9.0f);
    const XYZ p = {0.0001, 1.5, -2, 3};
    EXPECT_EQ(1, Point3DToFloats(p, values));
    ASSERT_EQ(3, static_cast<int>(values.GetSize()));
    EXPECT_EQ(1.5f, values[0]);
    EXPECT_EQ(-2.0f, values[1]);
    EXPECT_EQ(3.0f, values[2]);
}
