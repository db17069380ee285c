/*
 * Tests CSBDPunkt, a CSBPunkt with a bulge value. Each constructor keeps the bulge given, 0 by
 * default, and reports type 2. Adding or subtracting a plain CSBPunkt moves the point but keeps
 * the bulge. Equality compares the bulge as well.
 */
#include <gtest/gtest.h>

#include "CSBDPunkt.h"
#include "GeoTestSupport.h"

TEST(CSBDPunktTest, ConstructionKeepsBulge)
{
    const double xyz[3] = { 1, 2, 3 };
    const CSBDPunkt a;
    const CSBDPunkt b(CSBPunkt(1, 2, 3), 0.5);
    const CSBDPunkt c(1, 2, 3, 0.25);
    const CSBDPunkt d(xyz, -1.0);
    const CSBDPunkt e(b);
    EXPECT_EQ(2, a.GetType());
    EXPECT_EQ(2, e.GetType());
    EXPECT_EQ(0.0, a.bulge);
    EXPECT_EQ(0.5, e.bulge);
    EXPECT_EQ(0.25, c.bulge);
    EXPECT_EQ(-1.0, d.bulge);
    ExpectPoint(1, 2, 3, d);
}

TEST(CSBDPunktTest, ArithmeticKeepsOwnBulge)
{
    const CSBDPunkt d(1, 1, 1, 0.5);
    const CSBDPunkt sum = d + CSBPunkt(1, 2, 3);
    ExpectPoint(2, 3, 4, sum);
    EXPECT_EQ(0.5, sum.bulge);
    EXPECT_EQ(2, sum.GetType());
    const CSBDPunkt diff = d - CSBPunkt(1, 1, 1);
    ExpectPoint(0, 0, 0, diff);
    EXPECT_EQ(0.5, diff.bulge);
    CSBDPunkt e(d);
    e += CSBPunkt(1, 0, 0);
    e -= CSBPunkt(0, 1, 0);
    ExpectPoint(2, 0, 1, e);
    EXPECT_EQ(0.5, e.bulge);
}

TEST(CSBDPunktTest, EqualityIncludesBulge)
{
    const CSBDPunkt a(1, 2, 3, 0.5);
    // Differences of 1e-7 in a coordinate and in the bulge still count as equal; 0.1 in the bulge
    // does not.
    EXPECT_TRUE(a == CSBDPunkt(1, 2, 3 + 1e-7, 0.5 + 1e-7));
    EXPECT_FALSE(a == CSBDPunkt(1, 2, 3, 0.6));
    EXPECT_TRUE(a != CSBDPunkt(1, 2, 3, 0.6));
    EXPECT_FALSE(a != CSBDPunkt(1, 2, 3, 0.5));
}
