// The building blocks of the figures: rotated text and triangles in 2D and 3D.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

// Checks that a text with an id is tagged and drawn in the active colour, that one without an id
// takes the line colour, and that the flag in the style stays in both cases.
TEST(CDrawContextBlocksTest, RotatedTextWithAnIdIsActiveAndKeepsTheFlag)
{
    Graph2D g;
    CDrawContext dc;
    dc.m_style.flag = 0;
    dc.m_style.textHeight = 2.0f;
    // Id 7 is tagged with 2, the pen takes the active colour 0x00C04040 with TRUE, and the tag is
    // cleared after the text.
    dc.DrawRotatedText(&g.graph, 30, 1, 2, "Last", 7);
    EXPECT_EQ("SetObjectTag(7, 2)\n"
              "SetPen(0x00C04040, 0, 3, TRUE)\n"
              "DrawText(1, 2, 30, 2, \"Last\")\n"
              "SetObjectTag(0, 0)\n",
              g.fake.CallsText());
    EXPECT_EQ(0, dc.m_style.flag);

    // Without an id: the line colour, and the flag as it was.
    g.fake.ClearCalls();
    dc.m_style.lineColour = RGB(255, 0, 0);
    dc.DrawRotatedText(&g.graph, -90, 0, 0, "x", 0);
    EXPECT_EQ("SetObjectTag(0, 0)\n"
              "SetPen(0x000000FF, 0, 3, FALSE)\n"
              "DrawText(0, 0, -90, 2, \"x\")\n"
              "SetObjectTag(0, 0)\n",
              g.fake.CallsText());
}

// Checks the three corners: the apex at (x, y), the base centre at length back along the angle,
// and the base width across it.
TEST(CDrawContextBlocksTest, TriangleCornersFollowTheDirection)
{
    struct Case
    {
        double x, y, angle, length, width;
        std::vector<double> xs, ys;
        const char* why;
    };
    // At 90 degrees with length 3 and width 2 the base lies at y 5 - 3 = 2, with x 5 ± 1.
    const Case cases[] = {
        { 0, 0, 0, 2, 2, { 0, -2, -2 }, { 0, -1, 1 }, "pointing right: the base lies left of the apex" },
        { 5, 5, 90, 3, 2, { 5, 6, 4 }, { 5, 2, 2 }, "apex on top, the base length below it" },
        { 0, 0, 180, 1, 4, { 0, 1, 1 }, { 0, 2, -2 }, "pointing left" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawTriangle(&g.graph, c.x, c.y, c.angle, c.length, c.width);
        const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
        ASSERT_EQ(1u, polygons.size());  // fill style 3: the outline only
        std::vector<double> expected = { 3 };
        expected.insert(expected.end(), c.xs.begin(), c.xs.end());
        expected.insert(expected.end(), c.ys.begin(), c.ys.end());
        ExpectNumbers(expected, polygons[0], 1e-12);
    }

    Graph2D iso;
    CDrawContext dc;
    // The isosceles triangle of size 2 gives the same corners as length 2 and width 2 at angle 0.
    dc.DrawIsoTriangle(&iso.graph, 0, 0, 0, 2);
    ExpectNumbers({ 3, 0, -2, -2, 0, -1, 1 }, MethodNumbers(iso.fake, "DrawPolygon")[0], 1e-12);
}

TEST(CDrawContextBlocksTest, PyramidHasFourClosedFacesAndNoBase)
{
    Graph3D g;
    CDrawContext dc;
    // With size 2 the base lies 2 below the apex in y, with corners at x 1 ± 1 and z 3 ± 1; there
    // are four side faces and no base.
    dc.DrawTriangle3D(&g.graph, MakePoint3D(1, 2, 3), 2);
    // Apex (1, 2, 3); the base square lies at y = 0, x 0..2, z 2..4.
    EXPECT_EQ("DrawPolygonPtr(3, [1 2 3 0 0 4 2 0 4], TRUE)\n"
              "DrawPolygonPtr(3, [1 2 3 0 0 2 2 0 2], TRUE)\n"
              "DrawPolygonPtr(3, [1 2 3 0 0 2 0 0 4], TRUE)\n"
              "DrawPolygonPtr(3, [1 2 3 2 0 2 2 0 4], TRUE)\n",
              g.fake.CallsText());
}

// Every call with a null control returns without changing the style.
TEST(CDrawContextBlocksTest, NullControlDrawsNothingAndKeepsTheStyle)
{
    CDrawContext dc;
    dc.DrawRotatedText(nullptr, 0, 0, 0, "a", 3);
    dc.DrawTriangle(nullptr, 0, 0, 0, 1, 1);
    dc.DrawTriangle3D(nullptr, MakePoint3D(0, 0, 0), 1);
    ExpectSameStyle(DrawStyle(), dc.m_style);
}
