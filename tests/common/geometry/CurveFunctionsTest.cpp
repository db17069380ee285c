// Parabolas through three points and comparisons at a number of decimals.
#include "CurveFunctions.h"

#include <gtest/gtest.h>

#include <vector>

// ParabolaPoints appends count + 1 points to out, spaced evenly in x from p0 over the width of the
// end point. Even an end point left of the start yields points running to the right. The first row
// follows y = x(2 - x), so x = 0.5 gives 0.75.
TEST(CurveFunctionsTest, ParabolaPointsThroughThreePoints)
{
    struct Case
    {
        XY p0;
        double x1, y1, x2, y2;
        int count;
        std::vector<XY> points;
        const char* why;
    };
    const Case cases[] = {
        { { 0, 0 }, 1, 1, 2, 0, 4, { { 0, 0 }, { 0.5, 0.75 }, { 1, 1 }, { 1.5, 0.75 }, { 2, 0 } }, "the vertex between" },
        { { 0, 0 }, -1, 1, -2, 0, 2, { { 0, 0 }, { 1, -3 }, { 2, -8 } },
          "an end left of the start: the points still run to the right, over the same width" },
        { { 0, 0 }, 1, 0, 2, 2, 2, { { 0, 0 }, { 1, 0.01 }, { 2, 2 } },
          "a middle point on the start's level is moved up by 0.01" },
        { { 5, 5 }, 6, 6, 7, 5, 0, { { 5, 5 } }, "no segments: the start only" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XYVector out = { { -9, -9 } };
        ParabolaPoints(c.p0, c.x1, c.y1, c.x2, c.y2, c.count, out);
        ASSERT_EQ(c.points.size() + 1, out.size());
        EXPECT_EQ(-9, out[0].x);  // appended, not replaced
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(c.points[i].x, out[i + 1].x, 1e-12) << i;
            EXPECT_NEAR(c.points[i].y, out[i + 1].y, 1e-12) << i;
        }
    }
    double point[2];
    // The single-point form evaluates the same parabola, at x = 0.5: y = 0.5 * 1.5 = 0.75.
    ParabolaPoint(point, 0, 0, 1, 1, 2, 0, 0.5);
    EXPECT_NEAR(0.5, point[0], 1e-12);
    EXPECT_NEAR(0.75, point[1], 1e-12);
}

TEST(CurveFunctionsTest, EqualAtDecimals)
{
    struct Case
    {
        double a, b;
        int n;
        bool equal;
    };
    // The rows fit a rule of rounding both values to n decimals, halves upwards, and then
    // comparing. 1.234 and 1.236 differ by only 0.002, yet they round to 1.23 and 1.24. 0 and
    // 0.00005 round to 0 and 0.0001.
    const Case cases[] = {
        { 1.234, 1.2349, 2, true }, { 1.234, 1.236, 2, false }, { 2.4, 2.49, 0, true },
        { 2.4, 2.5, 0, false },     { 0, 0.00004, 4, true },    { 0, 0.00005, 4, false },
        { -1.5, -1.5, 4, true },    { 1e12, 1e12 + 1, 4, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.equal, EqualAtDecimals(c.a, c.b, c.n)) << c.a << " " << c.b << " " << c.n;
}
