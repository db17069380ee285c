/*
 * Checks XYZSegment's default ends and PointAt. PointAt takes a percentage from start to end and
 * goes past both ends outside 0 to 100: 150 percent of (2,4,-6) gives (3,6,-9). Every point keeps
 * the tolerance field eps of 0.0001.
 */
#include <gtest/gtest.h>

#include "XYZSegment.h"

TEST(XYZSegmentTest, DefaultAndPointAt)
{
    XYZSegment segment;
    EXPECT_EQ(0.0001, segment.GetStart().eps);
    EXPECT_EQ(1.0, segment.GetEnd().z);
    segment.Set(XYZ{ 0.0001, 0, 0, 0 }, XYZ{ 0.0001, 2, 4, -6 });
    struct Case { double percent; double x, y, z; };
    const Case cases[] = { { 50, 1, 2, -3 }, { 150, 3, 6, -9 }, { 0, 0, 0, 0 }, { -50, -1, -2, 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const XYZ p = segment.PointAt(c.percent);
        EXPECT_EQ(0.0001, p.eps);
        EXPECT_NEAR(c.x, p.x, 1e-12);
        EXPECT_NEAR(c.y, p.y, 1e-12);
        EXPECT_NEAR(c.z, p.z, 1e-12);
    }
    segment.SetStart(XYZ{ 0.0001, 1, 1, 1 });
    segment.SetEnd(XYZ{ 0.0001, 1, 1, 3 });
    EXPECT_NEAR(2.0, segment.PointAt(50).z, 1e-12);
}
