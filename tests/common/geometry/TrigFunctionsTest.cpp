/*
 * Checks plane trigonometry helpers: the angle of a line from its end points in every direction, a
 * guarded arctangent, right-triangle legs and angles, and conversions from angles to direction
 * vectors and polar points. Vertical and zero-length cases are expected to yield the constant
 * kAlmostRightAngle, not π/2.
 */
#include "TrigFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(TrigFunctionsTest, LineAngleInEveryDirection)
{
    struct Case
    {
        double dx, dy, angle;
    };
    // Angles run counterclockwise from +x within [0, 2π); straight up gives kAlmostRightAngle,
    // straight down gives π plus it, and a zero-length line gives the same as straight down.
    const Case cases[] = {
        { 1, 0, 0 },
        { 1, 1, kPi / 4 },
        { 0, 1, kAlmostRightAngle },
        { -1, 1, 3 * kPi / 4 },
        { -1, 0, kPi },
        { -1, -1, 5 * kPi / 4 },
        { 0, -1, kPi + kAlmostRightAngle },
        { 1, -1, 7 * kPi / 4 },
        { 0, 0, kPi + kAlmostRightAngle },
        { 3, 4, std::atan(4.0 / 3.0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // The start is (2, 3), so only the differences may count.
        EXPECT_NEAR(c.angle, LineAngle(2, 3, 2 + c.dx, 3 + c.dy), 1e-12);
    }
}

TEST(TrigFunctionsTest, SafeAtanAndLegs)
{
    // A first argument of 1e-11 counts as zero and 1e-9 does not, so the cutoff lies between them;
    // otherwise the result is the atan of second over first.
    EXPECT_EQ(kAlmostRightAngle, SafeAtan(1e-11, 1));
    EXPECT_EQ(std::atan(1e9), SafeAtan(1e-9, 1));
    EXPECT_NEAR(-kPi / 4, SafeAtan(2, -2), 1e-15);
    EXPECT_NEAR(5.0, Distance2D(1, 1, 4, 5), 1e-15);
    EXPECT_NEAR(5.0, Hypotenuse(3, 4), 1e-15);
    EXPECT_NEAR(4.0, LegFromHypotenuse(3, 5), 1e-15);
    EXPECT_NEAR(2.0, OppositeLeg(kPi / 4, 2), 1e-15);
    EXPECT_NEAR(2.0, AdjacentLeg(kPi / 4, 2), 1e-15);
    EXPECT_NEAR(std::sqrt(8.0), SlantLength(kPi / 4, 2), 1e-14);
    EXPECT_NEAR(std::sqrt(8.0), SlantLengthCot(kPi / 4, 2), 1e-14);
    EXPECT_EQ(kAlmostRightAngle, AngleFromAdjacent(0, 2));
    EXPECT_NEAR(kPi / 3, AngleFromAdjacent(1, 2), 1e-15);
    EXPECT_EQ(kAlmostRightAngle, AngleFromOpposite(2, 2));
    EXPECT_NEAR(kPi / 6, AngleFromOpposite(1, 2), 1e-15);
    EXPECT_NEAR(4.0, DivideByComplement(2, 0.5), 1e-15);
}

TEST(TrigFunctionsTest, DirectionsAndPolarPoints)
{
    double d[2];
    // Degrees, measured so that 0 points to (0, -1) and 90 to (1, 0), that is (sin a, -cos a).
    AngleToDirection(d, 0);
    EXPECT_NEAR(0.0, d[0], 1e-15);
    EXPECT_NEAR(-1.0, d[1], 1e-15);
    AngleToDirection(d, 90);
    EXPECT_NEAR(1.0, d[0], 1e-15);
    EXPECT_NEAR(0.0, d[1], 1e-15);
    XYZ v = { 0, 9, 9, 9 };
    AngleToDirection3D(v, -30);
    EXPECT_EQ(0.0001, v.eps);
    EXPECT_NEAR(-0.5, v.x, 1e-15);
    EXPECT_NEAR(-std::sqrt(0.75), v.y, 1e-15);
    EXPECT_EQ(0.0, v.z);

    double p[2];
    // (1 + 3·cos π/2, 2 + 3·sin π/2) = (1, 5).
    PolarPoint(p, 1, 2, kPi / 2, 3);
    EXPECT_NEAR(1.0, p[0], 1e-15);
    EXPECT_NEAR(5.0, p[1], 1e-15);
    EXPECT_NEAR(-3.0, PolarX(kPi, 3), 1e-15);
    EXPECT_NEAR(3.0, PolarY(kPi / 2, 3), 1e-15);
}
