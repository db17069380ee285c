/*
 * Tests XYLine, a record of seven doubles holding angle, slope and intercept beside its start and
 * end points. It covers the setters, point and intercept queries, intersections and derived lines.
 * Setting points recomputes angle, slope and intercept. A vertical line gets the fixed angle
 * kAlmostRight, so its slope stays finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "XYLine.h"

namespace {
// The exact angle Set gives a vertical line, compared bit for bit.
const double kAlmostRight = 1.5707963093416042;
const double kPi = 3.14159265358979323846;
}

TEST(XYLineTest, DefaultIsDiagonal)
{
    const XYLine line;
    EXPECT_NEAR(kPi / 4.0, line.angle, 1e-12);
    EXPECT_NEAR(1.0, line.slope, 1e-12);
    EXPECT_NEAR(0.0, line.intercept, 1e-12);
    EXPECT_EQ(1.0, line.GetEnd().y);
    // The record layout is checked at compile time: reordering or padding the fields breaks the
    // build.
    static_assert(sizeof(XYLine) == 7 * sizeof(double), "record of seven doubles");
    static_assert(offsetof(XYLine, angle) == 0 && offsetof(XYLine, slope) == 8
                      && offsetof(XYLine, intercept) == 16 && offsetof(XYLine, x1) == 24
                      && offsetof(XYLine, y1) == 32 && offsetof(XYLine, x2) == 40 && offsetof(XYLine, y2) == 48,
                  "angle, slope, intercept, then start and end");
}

TEST(XYLineTest, SlopeFormTable)
{
    // A worked row: the falling line (1,1)-(3,-3) has slope -4/2 = -2 and intercept 1 - (-2)(1) =
    // 3.
    struct Case { double x1, y1, x2, y2; double angle, slope, intercept; const char* why; };
    const Case cases[] = {
        { 0, 0, 4, 2, std::atan(0.5), 0.5, 0.0, "rising" },
        { 4, 2, 0, 0, std::atan(0.5), 0.5, 0.0, "point order does not matter" },
        { 0, 3, 2, 3, 0.0, 0.0, 3.0, "horizontal" },
        { 1, 1, 3, -3, std::atan(-2.0), -2.0, 3.0, "falling" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XYLine line;
        line.Set(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(c.angle, line.angle, 1e-12);
        EXPECT_NEAR(c.slope, line.GetSlope(), 1e-12);
        EXPECT_NEAR(c.intercept, line.GetIntercept(), 1e-12);
    }
}

TEST(XYLineTest, VerticalLineHasLargeFiniteSlope)
{
    XYLine line;
    line.Set(XY{ 2, 1 }, XY{ 2, 5 });
    EXPECT_EQ(kAlmostRight, line.angle);
    EXPECT_NEAR(std::tan(kAlmostRight), line.slope, 1e-3);
    // The slope lies between 5.7e7 and 5.8e7: large but finite, so YAtX still answers.
    EXPECT_GT(line.slope, 5.7e7);
    EXPECT_LT(line.slope, 5.8e7);
    EXPECT_TRUE(std::isfinite(line.YAtX(3.0)));
    // 1e-11 counts as 0 at ten decimals.
    line.Set(0, 0, 1e-11, 1);
    EXPECT_EQ(kAlmostRight, line.angle);
    // A dx of 1e-9 is kept as it is, so the angle is atan(1e9).
    line.Set(0, 0, 1e-9, 1);
    EXPECT_NEAR(std::atan(1e9), line.angle, 1e-15);
}

TEST(XYLineTest, PointsAndIntercepts)
{
    XYLine line;
    // Gives slope 2 and intercept 1: y at x=3 is 7, x at y=5 is 2, x at y=0 is -0.5, and the
    // intercept of slope 2 through (1,1) is -1. Then SetStart(0,0) keeps the end (2,5), giving
    // slope 2.5, and SetEnd(1,1) gives slope 1.
    line.Set(0, 1, XY{ 2, 5 });
    EXPECT_NEAR(7.0, line.YAtX(3), 1e-12);
    EXPECT_NEAR(2.0, line.XAtY(5), 1e-12);
    EXPECT_NEAR(7.0, line.PointAtX(3).y, 1e-12);
    EXPECT_NEAR(-0.5, line.PointAtY(0).x, 1e-12);
    EXPECT_NEAR(-1.0, line.InterceptThrough(1, 1), 1e-12);
    EXPECT_NEAR(2.0, line.XAtYForSlope(1.0, 3), 1e-12);
    line.SetStart(0, 0);
    EXPECT_NEAR(2.5, line.GetSlope(), 1e-12);
    line.SetEnd(1, 1);
    EXPECT_NEAR(1.0, line.GetSlope(), 1e-12);
    EXPECT_EQ(0.0, line.GetStart().x);
}

TEST(XYLineTest, Intersections)
{
    XYLine a;
    a.Set(0, 0, 4, 2);
    XYLine b;
    b.Set(0, 2, 4, 0);
    // y = 0.5x meets y = 2 - 0.5x at x=2, y=1.
    const XY p = a.Intersect(b);
    EXPECT_NEAR(2.0, p.x, 1e-12);
    EXPECT_NEAR(1.0, p.y, 1e-12);
    const XY q = a.IntersectThrough(XY{ 0, 2 }, XY{ 4, 0 });
    EXPECT_NEAR(2.0, q.x, 1e-12);
    EXPECT_NEAR(1.0, q.y, 1e-12);
    // Parallel lines are not tested for: the coordinates are not finite.
    XYLine c;
    c.Set(0, 1, 4, 3);
    // c has slope 0.5 like a, so there is no check for parallel lines: the caller must test the
    // result for finiteness.
    EXPECT_FALSE(std::isfinite(a.Intersect(c).x));
}

TEST(XYLineTest, MovedParallelAndPerpendicular)
{
    XYLine a;
    a.Set(0, 0, 4, 0);
    // Both points move by (1,2), so x1 = 1, y2 = 2 and the intercept becomes 2.
    const XYLine t = a.Translated(1, 2);
    EXPECT_EQ(1.0, t.x1);
    EXPECT_EQ(2.0, t.y2);
    EXPECT_NEAR(2.0, t.intercept, 1e-12);
    const XYLine p = a.Parallel(3);
    EXPECT_NEAR(3.0, p.y1, 1e-12);
    EXPECT_NEAR(3.0, p.intercept, 1e-12);
    const XYLine perpendicular = a.Perpendicular(1, 1);
    EXPECT_EQ(1.0, perpendicular.x1);
    EXPECT_EQ(2.0, perpendicular.x2);
    // The perpendicular starts at (1,1) and ends one unit on in x, at an end y pinned exactly.
    EXPECT_EQ(294967296.0, perpendicular.y2);

    XYLine diagonal;
    diagonal.Set(0, 0, 1, 1);
    // The perpendicular of slope 1 through the origin ends at y = -1; the one of slope -1 ends at
    // y = 1.
    const XYLine n = diagonal.Perpendicular(0, 0);
    EXPECT_NEAR(-1.0, n.y2, 1e-12);
    XYLine falling;
    falling.Set(0, 0, 1, -1);
    const XYLine m = falling.Perpendicular(0, 0);
    EXPECT_NEAR(1.0, m.y2, 1e-12);
    XYLine vertical;
    vertical.Set(0, 0, 0, 1);
    const XYLine pv = vertical.Parallel(2);
    // The offset of the upward vertical line lands at x = -2, checked only to 1e-6 because its
    // slope is finite.
    EXPECT_NEAR(-2.0, pv.x1, 1e-6);
}

TEST(XYLineTest, IntersectStraightLinesInSlopeForm)
{
    XYLine a;
    a.Set(0, 0, 2, 2);
    XYLine b;
    b.Set(0, 4, 4, 0);
    // y = x and y = 4 - x meet at (2,2); the parallel pair c gives a non-finite x.
    const XY p = IntersectStraightLines(a, b);
    EXPECT_NEAR(2, p.x, 1e-12);
    EXPECT_NEAR(2, p.y, 1e-12);
    XYLine c;
    c.Set(0, 1, 2, 3);
    const XY parallel = IntersectStraightLines(a, c);
    EXPECT_FALSE(std::isfinite(parallel.x)) << "parallel lines do not meet";
}
