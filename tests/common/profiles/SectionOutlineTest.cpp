/*
 * MakeSectionOutline with kind 0 puts points on a circle about the centre, counter-clockwise from
 * (centre x + r, centre y). A count of zero or less defaults to 28 points. Kind 1 gives a 20-point
 * cross, and any other kind gives no points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SectionOutline.h"

TEST(SectionOutlineTest, CircleOfPointsAboutTheCentre)
{
    struct Case { int n; size_t count; };
    // 0 and -3 both give the default of 28 points, and positive counts are taken as given, even 1.
    const Case cases[] = { { 0, 28 }, { -3, 28 }, { 4, 4 }, { 28, 28 }, { 1, 1 } };
    for (const Case& c : cases) {
        const XYVector points = MakeSectionOutline(0, 10.0, -5.0, 2.0, c.n);
        ASSERT_EQ(c.count, points.size()) << c.n;
        // The first at (r, 0), every point on the circle.
        EXPECT_NEAR(12.0, points[0].x, 1e-6) << c.n;
        EXPECT_NEAR(-5.0, points[0].y, 1e-6) << c.n;
        for (const XY& p : points)
            EXPECT_NEAR(2.0, std::hypot(p.x - 10.0, p.y + 5.0), 1e-6) << c.n;
    }
    // Counter-clockwise: (1, 0), (0, 1), (-1, 0), (0, -1).
    const XYVector square = MakeSectionOutline(0, 0.0, 0.0, 1.0, 4);
    const XY expected[] = { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i].x, square[i].x, 1e-7) << i;
        EXPECT_NEAR(expected[i].y, square[i].y, 1e-7) << i;
    }
}

TEST(SectionOutlineTest, CrossShapedSectionAndOtherKinds)
{
    const XYVector cross = MakeSectionOutline(1, 1.0, 2.0, 10.0, 28);
    ASSERT_EQ(20u, cross.size());
    // cross[0] is (0.35 * 10 + 1, 10 + 2) = (4.5, 12).
    EXPECT_NEAR(4.5, cross[0].x, 1e-12);        // (0.35 r, r) moved by (1, 2)
    EXPECT_NEAR(12.0, cross[0].y, 1e-12);
    EXPECT_NEAR(6.5, cross[2].x, 1e-12);        // (0.55 r, 0.55 r)
    EXPECT_NEAR(-2.5, cross[19].x, 1e-12);      // (-0.35 r, r)
    // Kinds 2 and -1 have no shape and return an empty vector.
    EXPECT_TRUE(MakeSectionOutline(2, 0.0, 0.0, 1.0, 28).empty());
    EXPECT_TRUE(MakeSectionOutline(-1, 0.0, 0.0, 1.0, 28).empty());
}
