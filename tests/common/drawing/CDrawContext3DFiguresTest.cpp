// 3D point marks, triangulation through the control and the masonry wall.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

namespace {

// A box drawn as an extruded x-y rectangle: x, y of the outline and the z range.
struct Box
{
    // x1 and y1 are one corner of the outline, x2 and y2 the other; z1 and z2 give the height
    // range.
    double x1, y1, x2, y2, z1, z2;
};

// The boxes drawn after the style call with the colour, in order (outlines come mirrored in x).
std::vector<Box> BoxesAfter(const FakeGraph3D& fake, const std::string& style)
{
    // Boxes are only picked up while the most recent SetStyle call equals the given style line
    // exactly; any other style stops the collecting.
    std::vector<Box> boxes;
    bool bOn = false;
    std::vector<double> profile;
    for (const std::string& line : fake.Calls()) {
        if (CallName(line) == "SetStyle")
            bOn = line == style;
        else if (bOn && CallName(line) == "AddProfile")
            profile = CallNumbers(line);
        else if (bOn && CallName(line) == "Extrude") {
            const std::vector<double> n = CallNumbers(line);
            // The outline's x values come negated, so they are turned back. z1 comes from the
            // second Extrude point and z2 from the first.
            boxes.push_back(Box{ -profile[1], profile[2], -profile[3], profile[6], n[5], n[2] });
        }
    }
    return boxes;
}

void ExpectBoxes(const std::vector<Box>& expected, const std::vector<Box>& got)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x1, got[i].x1, 1e-6);
        EXPECT_NEAR(expected[i].y1, got[i].y1, 1e-6);
        EXPECT_NEAR(expected[i].x2, got[i].x2, 1e-6);
        EXPECT_NEAR(expected[i].y2, got[i].y2, 1e-6);
        EXPECT_NEAR(expected[i].z1, got[i].z1, 1e-6);
        EXPECT_NEAR(expected[i].z2, got[i].z2, 1e-6);
    }
}

// Core grey RGB(128, 128, 128) and brick colour RGB(192, 64, 64), as the walls below pass them,
// written the way the fake prints a COLORREF.
const char* const kCoreStyle = "SetStyle(0x00808080, TRUE, \"Arial\", 16, 1)";
const char* const kBrickStyle = "SetStyle(0x004040C0, TRUE, \"Arial\", 16, 1)";

}  // namespace

// At a text height of 0.2 each axis runs from -1 to 1, five text heights to each side: x in the
// first colour, y in the second, z in the third, then black twice to close.
TEST(CDrawContext3DFiguresTest, AxisMarkOfFiveTextHeights)
{
    Graph3D g;
    CDrawContext dc;
    dc.SetTextSize3D(nullptr, 0.2f, 16);
    dc.DrawAxisMark3D(&g.graph, MakePoint3D(0, 0, 0), "");
    EXPECT_EQ("SetStyle(0x004040C0, TRUE, \"Arial\", 16, 0.2)\n"
              "SetStyle(0x004040C0, TRUE, \"Arial\", 16, 0.2)\n"
              "DrawLineStrip(2, [-1 0 0 1 0 0])\n"
              "SetStyle(0x0040C040, TRUE, \"Arial\", 16, 0.2)\n"
              "DrawLineStrip(2, [0 -1 0 0 1 0])\n"
              "SetStyle(0x00C04040, TRUE, \"Arial\", 16, 0.2)\n"
              "DrawLineStrip(2, [0 0 -1 0 0 1])\n"
              "SetStyle(0x00000000, TRUE, \"Arial\", 16, 0.2)\n"
              "SetStyle(0x00000000, TRUE, \"Arial\", 16, 0.2)\n",
              g.fake.CallsText());
}

TEST(CDrawContext3DFiguresTest, PointMarkWithCoordinatesAndCaption)
{
    Graph3D g;
    CDrawContext dc;
    dc.SetLine3D(nullptr, RGB(255, 0, 0), 0);
    dc.DrawPointMark3D(&g.graph, MakePoint3D(1, 2, 3), 0.9, false, true, RGB(0, 0, 255), "P1");
    EXPECT_EQ("SetStyle(0x00FF0000, TRUE, \"Arial\", 16, 1)\n"
              "DrawLineStrip(2, [0.1 2 3 1.9 2 3])\n"
              "DrawLineStrip(2, [1 1.1 3 1 2.9 3])\n"
              "DrawLineStrip(2, [1 2 2.1 1 2 3.9])\n"
              "SetStyle(0x00000000, TRUE, \"Arial\", 0, 0.3)\n"
              "DrawLabel([1 2 3], \"(1.00,2.00,3.00)\")\n"
              "SetStyle(0x00000000, TRUE, \"Arial\", 0, 0.3)\n"
              "DrawLabel([1 2 3], \"P1\")\n"
              "SetStyle(0x000000FF, TRUE, \"Arial\", 16, 1)\n"
              "SetStyle(0x000000FF, TRUE, \"Arial\", 16, 1)\n",
              g.fake.CallsText());

    Graph3D marks;
    // Two points with three arms each give six strips.
    dc.DrawPointMarks3D(&marks.graph, XYZVector{ MakePoint3D(0, 0, 0), MakePoint3D(1, 1, 1) }, 1, true, false, 0, "");
    EXPECT_EQ(6u, marks.fake.Calls("DrawLineStrip").size());
}

// -1 takes the value of the argument before it (3 here), any other value is passed as it stands,
// and a null control gets no call.
TEST(CDrawContext3DFiguresTest, ExtrudeProfilesWithTheStartIdForMinusOne)
{
    Graph3D g;
    ExtrudeProfiles3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 2), 3, -1);
    ExtrudeProfiles3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 2), 3, 4);
    ExtrudeProfiles3D(nullptr, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 2), 3, 4);
    EXPECT_EQ("Extrude([0 0 0], [0 0 2], 3, 3, 0)\nExtrude([0 0 0], [0 0 2], 3, 4, 0)\n", g.fake.CallsText());
}

TEST(CDrawContext3DFiguresTest, TriangulationThroughTheControl)
{
    const XYZVector square = { MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), MakePoint3D(1, 1, 0), MakePoint3D(0, 1, 0) };
    Graph3D g;
    CDrawContext dc;
    // 18 numbers are two triangles of three points with three coordinates each; each output
    // triangle comes back closed, with four points and the last equal to the first.
    g.fake.SetTriangulation({ 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0 });
    // The 5 entries present beforehand must be replaced, not added to.
    XYZVectorVector triangles(5);
    EXPECT_EQ(2, dc.TriangulatePolygon3D(&g.graph, square, triangles));
    ASSERT_EQ(2u, triangles.size());
    ASSERT_EQ(4u, triangles[1].size());
    EXPECT_EQ(1.0, triangles[1][1].x);
    EXPECT_EQ(1.0, triangles[1][1].y);
    EXPECT_EQ(triangles[1][0].x, triangles[1][3].x);
    EXPECT_EQ(triangles[1][0].y, triangles[1][3].y);
    EXPECT_EQ(0.0001, triangles[1][0].eps);
    EXPECT_EQ("Triangulate(4, [0 0 0 1 0 0 1 1 0 0 1 0]) = 18", g.fake.Calls()[0]);
    EXPECT_EQ("GetTriangles(out) = 18", g.fake.Calls()[1]);

    // Only whole triangles count.
    g.fake.SetTriangulation({ 0, 0, 0, 1, 0, 0, 1, 1, 0, 5, 5 });
    // 11 numbers hold one whole triangle (9); the 2 left over are ignored.
    EXPECT_EQ(1, dc.TriangulatePolygon3D(&g.graph, square, triangles));

    // Nothing to split: the output stays as it was, and the control is not asked.
    g.fake.ClearCalls();
    triangles.assign(3, XYZVector());
    EXPECT_EQ(0, dc.TriangulatePolygon3D(&g.graph, XYZVector(), triangles));
    EXPECT_EQ(3u, triangles.size());
    EXPECT_TRUE(g.fake.Calls().empty());

    // The control's own splitting, for several polygons at once.
    g.fake.ResetTriangulation();
    const XYZVector triangle = { MakePoint3D(0, 0, 1), MakePoint3D(2, 0, 1), MakePoint3D(0, 2, 1) };
    // The square gives 2 triangles and the triangle 1, so 3 in all; the last one keeps z = 1 from
    // its polygon.
    EXPECT_EQ(3, dc.TriangulatePolygons3D(&g.graph, XYZVectorVector{ square, triangle }, triangles));
    EXPECT_EQ(3u, triangles.size());
    EXPECT_EQ(1.0, triangles[2][0].z);
}

// A brick corner lying inside the opening counts. The brick from 0 to 2 has its corner (2, 1)
// inside, so it is cut at x = 1 and the piece below the opening, from 1 to 2 and up to 0.5, is
// appended after the full bricks. Bricks of 1 whose four corners all lie inside disappear; two
// corners inside move only their edge, for example 0..1 becomes 0..0.5.
TEST(CDrawContext3DFiguresTest, WallWithAnOpeningCutsItsBricks)
{
    struct Case
    {
        double wallX2, brickLength, o1x, o1y, o2x, o2y;
        std::vector<Box> bricks;
        const char* why;
    };
    const Case cases[] = {
        { 4, 2, 1, 0.5, 3, 2,
          { { 0, 0, 1, 1, 0, 1 }, { 3, 0, 4, 1, 0, 1 }, { 1, 0, 2, 0.5, 0, 1 }, { 2, 0, 3, 0.5, 0, 1 } },
          "a corner inside: cut at the opening's edge, the piece beside it appended" },
        { 4, 4, 1, 0.5, 3, 2, { { 0, 0, 4, 1, 0, 1 } }, "no corner inside: the brick stays whole" },
        { 4, 1, 0.5, -1, 3.5, 2, { { 0, 0, 0.5, 1, 0, 1 }, { 3.5, 0, 4, 1, 0, 1 } },
          "bricks inside go, two corners inside move one edge" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        dc.DrawMasonryWall3D(&g.graph, XY{ 0, 0 }, XY{ c.wallX2, 1 }, 0, 1, XY{ c.o1x, c.o1y }, XY{ c.o2x, c.o2y },
                             RGB(192, 64, 64), RGB(128, 128, 128), 1, 0.001, 1, 1, 0, c.brickLength, 0, 0.1, false);
        ExpectBoxes(c.bricks, BoxesAfter(g.fake, kBrickStyle));
    }

    // The core leaves out the opening grown by the inset: the strip below it and the two beside it.
    Graph3D g;
    CDrawContext dc;
    dc.SetLine3D(nullptr, RGB(255, 0, 0), 0);
    // The inset is 0.1, so the core spans 0.1..3.9 by 0.1..0.9. The opening grown by 0.1 starts at
    // x 0.9 and y 0.4, which leaves a strip below up to 0.4 and two pieces beside it up to 0.9.
    dc.DrawMasonryWall3D(&g.graph, XY{ 0, 0 }, XY{ 4, 1 }, 0, 1, XY{ 1, 0.5 }, XY{ 3, 2 }, RGB(192, 64, 64),
                         RGB(128, 128, 128), 1, 0.001, 1, 1, 0, 2, 0, 0.1, false);
    ExpectBoxes({ { 0.1, 0.1, 3.9, 0.4, 0.1, 0.9 }, { 0.1, 0.4, 0.9, 0.9, 0.1, 0.9 }, { 3.1, 0.4, 3.9, 0.9, 0.1, 0.9 } },
                BoxesAfter(g.fake, kCoreStyle));
    // The control is left with the default style; the caller's is untouched.
    const std::deque<std::string>& calls = g.fake.Calls();
    EXPECT_EQ("SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)", calls[calls.size() - 1]);
    EXPECT_EQ("SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)", calls[calls.size() - 2]);
    EXPECT_EQ(RGB(255, 0, 0), dc.m_style.lineColour);
}

// The three plane values and the flag choose how the courses run; every case draws the same core,
// inset by 0.1.
TEST(CDrawContext3DFiguresTest, WallCoursesInEachPlane)
{
    struct Case
    {
        double px, py, pz;
        bool bFlag;
        std::vector<Box> bricks;
        const char* why;
    };
    // Wall x 1..5, y 0..2, z 1..2; courses of 1, bricks of 2, no joint.
    const Case cases[] = {
        { 1, 0, 1, false, { { 1, 0, 3, 2, 1, 2 }, { 3, 0, 5, 2, 1, 2 } }, "x by z: through the wall along y" },
        { 0, 1, 1, false, { { 1, 0, 5, 2, 1, 2 } }, "y by z: through the wall along x" },
        { 0, 1, 1, true, { { 1, 0, 5, 1, 1, 2 }, { 1, 1, 5, 2, 1, 2 } }, "-z by y, from the larger depth" },
        { 1, 1, 1, false, {}, "no plane: the core alone" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        dc.DrawMasonryWall3D(&g.graph, XY{ 1, 0 }, XY{ 5, 2 }, 1, 2, RGB(192, 64, 64), RGB(128, 128, 128), 1, 0.001,
                             c.px, c.py, c.pz, 2, 0, 0.1, c.bFlag);
        ExpectBoxes(c.bricks, BoxesAfter(g.fake, kBrickStyle));
        ExpectBoxes({ { 1.1, 0.1, 4.9, 1.9, 1.1, 1.9 } }, BoxesAfter(g.fake, kCoreStyle));
    }
}

// The three -1 values make the sizes follow the course height of 0.5: bricks 1 long (twice the
// height), joints 0.05 (a tenth of it) and an inset of 0.075 (one and a half joints). The third
// brick starts at 2.1 and is cut at the wall's end, 3.
TEST(CDrawContext3DFiguresTest, WallSizesFromTheCourseHeight)
{
    Graph3D g;
    CDrawContext dc;
    // Bricks of 1 x 0.5, joints of 0.05, inset 0.075.
    dc.DrawMasonryWall3D(&g.graph, XY{ 0, 0 }, XY{ 3, 0.5 }, 0, 1, RGB(192, 64, 64), RGB(128, 128, 128), 0.5, 0.001, 1,
                         1, 0, -1, -1, -1, false);
    ExpectBoxes({ { 0.075, 0.075, 2.925, 0.425, 0.075, 0.925 } }, BoxesAfter(g.fake, kCoreStyle));
    ExpectBoxes({ { 0, 0, 1, 0.5, 0, 1 }, { 1.05, 0, 2.05, 0.5, 0, 1 }, { 2.1, 0, 3, 0.5, 0, 1 } },
                BoxesAfter(g.fake, kBrickStyle));
}
