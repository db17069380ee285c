/*
 * Checks the point-list helpers: appending and assigning 2D points, assigning and reversing float
 * 3D points, and the zigzag points of a spring between two ends.
 */
#include "DrawPointLists.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DrawPointListsTest, CopiesAndReversal)
{
    XYVector target = { { 9, 9 } };
    // Appending keeps the existing {9, 9}, so the new points land at index 1 and 2.
    AppendPoints(XYVector{ { 1, 2 }, { 3, 4 } }, target);
    ASSERT_EQ(3u, target.size());
    EXPECT_EQ(3.0, target[2].x);
    AssignPoints(XYVector{ { 5, 6 } }, target);
    ASSERT_EQ(1u, target.size());
    EXPECT_EQ(6.0, target[0].y);

    XYZFloatVector floats = { { 0, 0, 7 } };
    AssignPoints3F(XYZFloatVector{ { 1, 2, 3 }, { 4, 5, 6 } }, floats);
    // Reversing returns the count, 2, and puts {4, 5, 6} first.
    EXPECT_EQ(2, ReversePoints3F(floats));
    EXPECT_EQ(4.0f, floats[0].x);
    EXPECT_EQ(3.0f, floats[1].z);
}

TEST(DrawPointListsTest, ZigzagOfASpring)
{
    struct Case
    {
        XY p1, p2;
        int count;
        double amplitude;
        std::vector<XY> points;
        const char* why;
    };
    // Corners sit half a pitch in from the ends. With length 4 and 4 corners the pitch is 1, so
    // the corners fall at 0.5, 1.5, 2.5 and 3.5.
    const Case cases[] = {
        { { 0, 0 }, { 0, 4 }, 4, 0, { { 0, 0 }, { -1, 0.5 }, { 1, 1.5 }, { -1, 2.5 }, { 1, 3.5 }, { 0, 4 } },
          "amplitude 0: twice the pitch, corners at +-1" },
        { { 0, 0 }, { 3, 0 }, 3, 0.5, { { 0, 0 }, { 0.5, 0.25 }, { 1.5, -0.25 }, { 2.5, 0.25 }, { 3, 0 } },
          "along x: turned by -90 degrees" },
        { { 1, 1 }, { 1, 2 }, 0, 0, { { 1, 1 }, { 1, 2 } }, "no corners: the straight line" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The zigzag is appended after the existing {7, 7}, which must survive; hence the expected
        // size is the points plus one.
        XYVector out = { { 7, 7 } };
        MakeZigzagPoints(out, c.p1, c.p2, c.count, c.amplitude);
        ASSERT_EQ(c.points.size() + 1, out.size());
        EXPECT_EQ(7.0, out[0].x);
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(c.points[i].x, out[i + 1].x, 1e-6) << i;
            EXPECT_NEAR(c.points[i].y, out[i + 1].y, 1e-6) << i;
        }
    }
}
