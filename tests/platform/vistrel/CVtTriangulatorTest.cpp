// Ear clipping of planar polygons: fans, concave outlines, orientation, tolerated repeats.
#include "CVtTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Uses the shoelace formula in xy on each triangle of 9 floats, three xyz points each. The
// condition i + 8 < size skips an incomplete tail.
double Area(const std::vector<float>& t)
{
    // Sum of the triangles' signed areas in the xy plane.
    double area = 0.0;
    for (size_t i = 0; i + 8 < t.size(); i += 9)
        area += 0.5 * ((t[i + 3] - t[i]) * (t[i + 7] - t[i + 1]) - (t[i + 4] - t[i + 1]) * (t[i + 6] - t[i]));
    return area;
}

}  // namespace

TEST(CVtTriangulatorTest, Table)
{
    struct Case
    {
        std::vector<float> pts;
        size_t nTriangles;
        double area;
        const char* why;
    };
    // Arrow (0,0), (4,0), (4,4), (2,1), (0,4): the shoelace terms 0 + 16 - 4 + 8 + 0 = 20 give
    // area 10 in 3 triangles. The L is 3 x 1 plus 1 x 2 = 5 in 4 triangles, and clockwise points
    // give -4.
    const Case cases[] = {
        { { 0, 0, 0, 1, 0, 0, 0, 1, 0 }, 1, 0.5, "one triangle" },
        { { 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0 }, 2, 4.0, "square" },
        { { 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0 }, 2, 4.0, "closing point" },
        { { 0, 0, 0, 2, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0 }, 2, 4.0, "repeated point" },
        { { 0, 0, 0, 0, 2, 0, 2, 2, 0, 2, 0, 0 }, 2, -4.0, "clockwise keeps its orientation" },
        { { 0, 0, 0, 4, 0, 0, 4, 4, 0, 2, 1, 0, 0, 4, 0 }, 3, 10.0, "concave arrow" },
        { { 0, 0, 0, 3, 0, 0, 3, 1, 0, 1, 1, 0, 1, 3, 0, 0, 3, 0 }, 4, 5.0, "L shape" },
        { { 0, 0, 0, 1, 0, 0, 2, 0, 0 }, 0, 0.0, "collinear" },
        { { 0, 0, 0, 1, 0, 0 }, 0, 0.0, "two points" },
        { { 0, 0, 0, NAN, 0, 0, 1, 1, 0 }, 0, 0.0, "not finite" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The count is in points, three floats each.
        const std::vector<float> t = CVtTriangulator::Triangulate(c.pts.data(), static_cast<long>(c.pts.size() / 3));
        EXPECT_EQ(c.nTriangles * 9, t.size());
        EXPECT_NEAR(c.area, Area(t), 1e-6);
    }
}

TEST(CVtTriangulatorTest, ConvexPolygonGivesTheFanOfItsFirstPoint)
{
    // A convex pentagon at z 5, so every triangle must start at the first point (0, 0, 5).
    const float pts[] = { 0, 0, 5, 2, 0, 5, 3, 1, 5, 2, 2, 5, 0, 2, 5 };
    const std::vector<float> t = CVtTriangulator::Triangulate(pts, 5);
    ASSERT_EQ(27u, t.size());
    for (size_t i = 0; i < t.size(); i += 9) {
        EXPECT_EQ(0.0f, t[i]);
        EXPECT_EQ(0.0f, t[i + 1]);
        EXPECT_EQ(5.0f, t[i + 2]) << "the plane is kept";
    }
}

TEST(CVtTriangulatorTest, PolygonInAVerticalPlane)
{
    // Projected onto xy these points are collinear, which the table's collinear case turns into
    // nothing, yet two triangles (18 floats) must come out.
    const float pts[] = { 0, 0, 0, 0, 0, 3, 0, 2, 3, 0, 2, 0 };   // x = 0
    EXPECT_EQ(18u, CVtTriangulator::Triangulate(pts, 4).size());
}
