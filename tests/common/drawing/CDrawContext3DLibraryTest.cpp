// 3D figures: profiles and extrusions, lines and grids, closed polylines of point lists and
// geometry objects, the hatched wall, the hinge, the turned box and the load arrows.
#include "CDrawContext.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBPunkt.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

namespace {

// Used only to turn 30 degrees into radians for the turned box below.
const double kPi = 3.14159265358979323846;

// The numbers of the lines drawn (two points each, six numbers after the count).
std::vector<std::vector<double>> Lines3D(const FakeGraph3D& fake)
{
    std::vector<std::vector<double>> lines;
    // MethodNumbers gives the numbers of each DrawLineStrip call with the point count first;
    // skipping that count leaves x1, y1, z1, x2, y2, z2.
    for (const std::vector<double>& n : MethodNumbers(fake, "DrawLineStrip"))
        lines.push_back(std::vector<double>(n.begin() + 1, n.end()));
    return lines;
}

}  // namespace

// Checks that AddProfile3D hands out ids from 1 and keeps each outline in m_profiles, that it
// refuses an empty outline, and that ExtrudeProfile3D registers a profile of its own.
TEST(CDrawContext3DLibraryTest, ProfilesAreRegisteredAndKept)
{
    Graph3D g;
    CDrawContext dc;
    const XYVector outline = { { 0, 0 }, { 1, 0 }, { 0, 1 } };
    EXPECT_EQ(1, dc.AddProfile3D(&g.graph, outline));
    ASSERT_EQ(1u, dc.m_profiles.size());
    EXPECT_EQ(1, dc.m_profiles[0].id);
    EXPECT_EQ(3u, dc.m_profiles[0].outline.size());
    bool bRaised = false;
    try {
        // An empty outline throws a CInvalidArgException pointer; an MFC exception object is
        // released with Delete, not by leaving the catch.
        dc.AddProfile3D(&g.graph, XYVector());
    } catch (CInvalidArgException* e) {
        e->Delete();
        bRaised = true;
    }
    EXPECT_TRUE(bRaised);
    // The refused outline leaves the list as it was, so the next id handed out is still 2.
    EXPECT_EQ(1u, dc.m_profiles.size());

    // ExtrudeProfile3D registers the outline again as id 2 and extrudes it from the first point to
    // the second, with that id at both ends.
    dc.ExtrudeProfile3D(&g.graph, outline, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 2));
    EXPECT_EQ("Extrude([0 0 0], [0 0 2], 2, 2, 0)", g.fake.Calls("Extrude")[0]);
    EXPECT_EQ(2u, dc.m_profiles.size());
}

TEST(CDrawContext3DLibraryTest, GridsAndAxes)
{
    // One drawing call per case, with the line strips it should produce in their order; why names
    // the case in the failure trace.
    struct Case
    {
        std::function<void(CVistrel3D*)> draw;
        std::vector<std::vector<double>> lines;
        const char* why;
    };
    const XYZ o = MakePoint3D(0, 0, 0);
    // With corners a (0,0), b (2,0), c (2,2), d (0,2) and 2 cells, the quad grid steps by 1 and
    // draws 3 lines parallel to a-d, then 3 parallel to a-b. The box grid from (0,0,0) by (2,3,0)
    // in 2 steps steps by 1 in x and 1.5 in y, and its z lines shrink to points. The axes reach
    // origin plus extent on each axis, so (1,1,1) with (2,3,4) gives ends (3,1,1), (1,4,1) and
    // (1,1,5).
    const Case cases[] = {
        { [&](CVistrel3D* g) {
              DrawQuadGrid3D(g, o, MakePoint3D(2, 0, 0), MakePoint3D(2, 2, 0), MakePoint3D(0, 2, 0), 0);
          },
          { { 0, 0, 0, 0, 2, 0 }, { 0, 0, 0, 2, 0, 0 } }, "n = 0: the lines a-d and a-b" },
        { [&](CVistrel3D* g) {
              DrawQuadGrid3D(g, o, MakePoint3D(2, 0, 0), MakePoint3D(2, 2, 0), MakePoint3D(0, 2, 0), 2);
          },
          { { 0, 0, 0, 0, 2, 0 }, { 1, 0, 0, 1, 2, 0 }, { 2, 0, 0, 2, 2, 0 },
            { 0, 0, 0, 2, 0, 0 }, { 0, 1, 0, 2, 1, 0 }, { 0, 2, 0, 2, 2, 0 } },
          "2 x 2 cells" },
        { [&](CVistrel3D* g) { DrawQuadGrid3D(g, o, o, o, o, -1); }, {}, "none below 0" },
        { [&](CVistrel3D* g) { DrawBoxGrid3D(g, o, MakePoint3D(2, 3, 0), 2); },
          { { 0, 0, 0, 2, 0, 0 }, { 0, 1.5, 0, 2, 1.5, 0 }, { 0, 3, 0, 2, 3, 0 },
            { 0, 0, 0, 0, 3, 0 }, { 1, 0, 0, 1, 3, 0 }, { 2, 0, 0, 2, 3, 0 },
            { 0, 0, 0, 0, 0, 0 }, { 1, 1.5, 0, 1, 1.5, 0 }, { 2, 3, 0, 2, 3, 0 } },
          "one extent 0: the grid of the rectangle and lines of no length" },
        { [&](CVistrel3D* g) { DrawAxes3D(g, MakePoint3D(1, 1, 1), MakePoint3D(2, 3, 4), false); },
          { { 1, 1, 1, 3, 1, 1 }, { 1, 1, 1, 1, 4, 1 }, { 1, 1, 1, 1, 1, 5 } }, "three axes" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        c.draw(&g.graph);
        const std::vector<std::vector<double>> lines = Lines3D(g.fake);
        // The counts are compared first, so the indexed comparison below cannot run past either
        // list.
        ASSERT_EQ(c.lines.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
            ExpectNumbers(c.lines[i], lines[i], 1e-6);
    }

    Graph3D labelled;
    // With labels on, the end of each axis of the unit cube gets its letter.
    DrawAxes3D(&labelled.graph, MakePoint3D(0, 0, 0), MakePoint3D(1, 1, 1), true);
    EXPECT_EQ((std::vector<std::string>{ "DrawLabel([1 0 0], \"X\")", "DrawLabel([0 1 0], \"Y\")",
                                         "DrawLabel([0 0 1], \"Z\")" }),
              labelled.fake.Calls("DrawLabel"));
}

// Checks point chains drawn as segments or as one closed polygon, a plane drawn as two edges and a
// filled parallelogram, and a line drawn bare or as an extruded rod.
TEST(CDrawContext3DLibraryTest, ChainsPolylinesAndGeometryObjects)
{
    Graph3D g;
    CDrawContext dc;
    const XYZVector three = { MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), MakePoint3D(1, 1, 0) };
    dc.DrawPointChain3D(&g.graph, three, true);
    // Three points in open mode give two segments, one for each neighbouring pair, and no closing
    // segment.
    EXPECT_EQ(2u, g.fake.Calls("DrawLineStrip").size());
    dc.DrawPointChain3D(&g.graph, XYZVector{ MakePoint3D(0, 0, 0) }, true);
    // A single point adds no segment.
    EXPECT_EQ(2u, g.fake.Calls("DrawLineStrip").size());
    dc.DrawPointChain3D(&g.graph, three, false);
    EXPECT_EQ("DrawPolygonPtr(3, [0 0 0 1 0 0 1 1 0], TRUE)", g.fake.Calls("DrawPolygonPtr")[0]);
    // An empty list draws no polygon; the count stays at the one polygon from the three points.
    dc.DrawPointChain3D(&g.graph, XYZVector(), false);
    EXPECT_EQ(1u, g.fake.Calls("DrawPolygonPtr").size());

    Graph3D plane;
    // From a (1,0,0), b (3,0,0) and c (1,2,0) the fourth corner is b + c - a = (3,2,0); the edges
    // a-b and a-c come before the fill.
    dc.DrawPlaneObject3D(&plane.graph, CSBEbene(CSBPunkt(1, 0, 0), CSBPunkt(3, 0, 0), CSBPunkt(1, 2, 0)), true);
    EXPECT_EQ("DrawLineStrip(2, [1 0 0 3 0 0])\n"
              "DrawLineStrip(2, [1 0 0 1 2 0])\n"
              "DrawPolygonPtr(4, [1 0 0 3 0 0 3 2 0 1 2 0], TRUE)\n",
              plane.fake.CallsText());

    Graph3D rod;
    // A negative width draws a plain line strip; ClearCalls empties the record before the rod
    // case.
    dc.DrawLineObject3D(&rod.graph, CSBGerade(CSBPunkt(0, 0, 0), CSBPunkt(0, 2, 0)), -1);
    EXPECT_EQ("DrawLineStrip(2, [0 0 0 0 2 0])\n", rod.fake.CallsText());
    rod.fake.ClearCalls();
    // A positive width extrudes along the line; only the start of the call is checked, because the
    // ids and the other arguments follow it.
    dc.DrawLineObject3D(&rod.graph, CSBGerade(CSBPunkt(0, 0, 0), CSBPunkt(0, 2, 0)), 0.5);
    EXPECT_EQ(1u, rod.fake.Calls("Extrude").size());
    EXPECT_EQ(0u, rod.fake.Calls("Extrude")[0].find("Extrude([0 0 0], [0 2 0]"));
}

// Checks that with full segments off the 28 points are halved, that the two profiles follow the
// two diameters, and that the extrusion runs between the sorted corners.
TEST(CDrawContext3DLibraryTest, FrustumBetweenCornersHalvesItsSegments)
{
    Graph3D g;
    CDrawContext dc;
    dc.m_style.fullSegments = 0;
    // The corners (1,5,0) and (0,0,3) become the low corner (0,0,0) and the high corner (1,5,3),
    // taking the minimum and the maximum of each coordinate.
    dc.DrawFrustumBetweenCorners3D(&g.graph, MakePoint3D(1, 5, 0), MakePoint3D(0, 0, 3), 2.0f, 1.0f, 28);
    const std::vector<std::vector<double>> profiles = MethodNumbers(g.fake, "AddProfile");
    ASSERT_EQ(2u, profiles.size());
    EXPECT_EQ(14, profiles[0][0]);
    EXPECT_NEAR(1.0, profiles[0][1], 1e-6);  // diameter 2 first
    // Diameter 1 gives the second profile the radius 0.5.
    EXPECT_NEAR(0.5, profiles[1][1], 1e-6);
    // From the low corner to the high one, with the second profile at the start.
    EXPECT_EQ("Extrude([0 0 0], [1 5 3], 2, 1, 0)", g.fake.Calls("Extrude")[0]);

    bool bRaised = false;
    try {
        // A segment count of 1 is refused with an exception.
        dc.DrawFrustumBetweenCorners3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(1, 1, 1), 1.0f, 1.0f, 1);
    } catch (CInvalidArgException* e) {
        e->Delete();
        bRaised = true;
    }
    EXPECT_TRUE(bRaised);
}

// Checks the strip profiles of the hatched wall in both modes, that the extrusion runs down from
// the top z, and that the style is back to the default afterwards.
TEST(CDrawContext3DLibraryTest, HatchedWallStrips)
{
    struct Case
    {
        int mode;
        std::vector<std::vector<double>> profiles;  // count, x1, y1, x2, y2, id
        const char* why;
    };
    // The extrusion mirrors x for the control's profile axes.
    const Case cases[] = {
        { 2,
          { { 2, 0, -2, -2, 0, 1 }, { 2, 0, 0, -2, 2, 2 }, { 2, 0, 2, -2, 4, 3 }, { 2, 0, 4, -2, 6, 4 },
            { 2, -2, 6, -2, 0, 5 } },
          "mode 2: strips from x = 0 to 2, the wall at x = 2" },
        { 1,
          { { 2, -2, -2, 0, 0, 1 }, { 2, -2, 0, 0, 2, 2 }, { 2, -2, 2, 0, 4, 3 }, { 2, -2, 4, 0, 6, 4 },
            { 2, 0, 6, 0, 0, 5 } },
          "mode 1: strips from x = 2 to 0, the wall at x = 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        // The box from (0,0,0) to (2,6,5) with 4 strips steps the strips up y by 2, from -2 to 6,
        // and the fifth profile is the wall line itself; the ids run from 1 to 5 in that order.
        dc.DrawHatchedWall3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(2, 6, 5), c.mode, 4);
        const std::vector<std::vector<double>> profiles = MethodNumbers(g.fake, "AddProfile");
        ASSERT_EQ(c.profiles.size(), profiles.size());
        for (size_t i = 0; i < profiles.size(); ++i)
            ExpectNumbers(c.profiles[i], profiles[i], 1e-9);
        // The extrusion starts at the box's top, z 5, and ends at z 0.
        EXPECT_EQ(0u, g.fake.Calls("Extrude")[0].find("Extrude([0 0 5], [0 0 0]"));
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }
    Graph3D five;
    CDrawContext dc;
    // With the last argument 1 the test expects six extrusions.
    dc.DrawHatchedWall3D(&five.graph, MakePoint3D(0, 0, 0), MakePoint3D(2, 6, 5), 2, 1);
    EXPECT_EQ(5u + 1u, five.fake.Calls("Extrude").size());
}

// Checks the six faces and three dimensions of an unturned box, and the first corner of a box
// turned by 30 degrees.
TEST(CDrawContext3DLibraryTest, RotatedBoxFacesAndDimensions)
{
    Graph3D g;
    CDrawContext dc;
    // At angle 0 the faces are centred on x 10 and z 20 of the second point, 4 wide in x and 2
    // deep in z, and reach from y 0 to y 5; the x and z of the first point, both 99, do not show
    // in them.
    dc.DrawRotatedBox3D(&g.graph, MakePoint3D(99, 0, 99), MakePoint3D(10, 5, 20), 0, 4, 2, 1, 1, "4", 1, "5", 1, "2");
    const std::vector<std::string> faces = g.fake.Calls("DrawPolygonPtr");
    ASSERT_EQ(6u, faces.size());
    // The first face is the top at y 5 and the second the bottom at y 0, each a closed
    // quadrilateral.
    EXPECT_EQ("DrawPolygonPtr(4, [12 5 21 8 5 21 8 5 19 12 5 19], TRUE)", faces[0]);
    EXPECT_EQ("DrawPolygonPtr(4, [12 0 21 8 0 21 8 0 19 12 0 19], TRUE)", faces[1]);
    const std::vector<std::vector<double>> dims = MethodNumbers(g.fake, "DrawDimension");
    ASSERT_EQ(3u, dims.size());
    // Each dimension lies 1 outside the box: the width at z 22, the height at x 8 and z 22, the
    // depth at x 13.
    ExpectNumbers({ 8, 5, 22, 12, 5, 22 }, std::vector<double>(dims[0].begin(), dims[0].begin() + 6), 1e-6);
    ExpectNumbers({ 8, 5, 22, 8, 0, 22 }, std::vector<double>(dims[1].begin(), dims[1].begin() + 6), 1e-6);
    ExpectNumbers({ 13, 5, 19, 13, 5, 21 }, std::vector<double>(dims[2].begin(), dims[2].begin() + 6), 1e-6);

    Graph3D turned;
    // Turned by 30 degrees, the corner offset (2, 1) from the centre becomes x = 10 + 2 cos 30 + 1
    // sin 30 = 12.232 and z = 20 + 1 cos 30 - 2 sin 30 = 19.866.
    dc.DrawRotatedBox3D(&turned.graph, MakePoint3D(0, 0, 0), MakePoint3D(10, 5, 20), 30 * kPi / 180, 4, 2, 1, 0, "",
                        0, "", 0, "");
    const std::vector<double> top = MethodNumbers(turned.fake, "DrawPolygonPtr")[0];
    EXPECT_NEAR(12.232, top[1], 1e-3);
    EXPECT_NEAR(19.866, top[3], 1e-3);
    // With all three dimension switches at 0 no dimension is drawn.
    EXPECT_TRUE(turned.fake.Calls("DrawDimension").empty());
}

// Checks the arrow size and lengths of point loads, that a list of zero values draws nothing, and
// how line loads are forwarded.
TEST(CDrawContext3DLibraryTest, LoadArrowsAndLineLoads)
{
    Graph3D g;
    CDrawContext dc;
    std::vector<XYZValue> points(3);
    MakeValuePoint3D(points[0], MakePoint3D(0, 0, 0), 5);
    MakeValuePoint3D(points[1], MakePoint3D(1, 0, 0), 0.5);
    MakeValuePoint3D(points[2], MakePoint3D(2, 0, 0), -5);
    // Values 5, 0.5 and -5 with reference 10 and scale 4 give 2, 0.2 and -2; the last two are
    // raised to the minimum 1.2, so a negative value is drawn at the minimum length.
    dc.DrawLoadArrows3D(&g.graph, points, 10, 4, 0, 0, -1, 0, "q", -1);
    // Size 20 % of 4; lengths value/10 * 4, at least 1.2.
    EXPECT_EQ("DrawLoadArrows(3, [0 0 0 1 0 0 2 0 0], [0 -1 0], 0.8, [2 1.2 1.2], \"q\")",
              g.fake.Calls("DrawLoadArrows")[0]);
    std::vector<XYZValue> zeros(2);
    MakeValuePoint3D(zeros[0], MakePoint3D(0, 0, 0), 0);
    MakeValuePoint3D(zeros[1], MakePoint3D(1, 0, 0), 0);
    // Both values are 0, so no second DrawLoadArrows call is made.
    dc.DrawLoadArrows3D(&g.graph, zeros, 10, 4, 0, 0, -1, 0, "q", -1);
    EXPECT_EQ(1u, g.fake.Calls("DrawLoadArrows").size());

    Graph3D line;
    // The load along x with the direction (0,-1,0) goes to the control as a single DrawLineLoad
    // call.
    DrawLineLoad3D(&line.graph, MakePoint3D(0, 0, 0), MakePoint3D(4, 0, 0), 0, 10, 3, 0.5, 0, 0, -1, 0, "a", "b", 10);
    EXPECT_EQ("DrawLineLoad([0 0 0], [4 0 0], [0 -1 0], 1, 3, 1.5, 2, \"a\", \"b\")\n", line.fake.CallsText());
    line.fake.ClearCalls();
    // The load along z and the load with the two 0 arguments after its values both leave the
    // record empty.
    DrawLineLoad3D(&line.graph, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 4), 10, 10, 3, 3, 0, 0, -1, 0, "a", "b", -1);
    DrawLineLoad3D(&line.graph, MakePoint3D(0, 0, 0), MakePoint3D(4, 0, 0), 10, 10, 0, 0, 0, 0, -1, 0, "a", "b", -1);
    EXPECT_EQ("", line.fake.CallsText());
}

// Checks that the pin support and the direction marker draw in their own colours and set the
// caller's style again afterwards.
TEST(CDrawContext3DLibraryTest, HingeAndMarkerRestoreTheStyle)
{
    Graph3D g;
    CDrawContext dc;
    // RGB(1,2,3) is held as 0x00030201, which is what the last SetStyle shows once the style is
    // set back.
    dc.m_style.lineColour = RGB(1, 2, 3);
    const DrawStyle start = dc.m_style;
    dc.DrawPinSupport3D(&g.graph, 0, 0, 0, 1, 1);
    EXPECT_EQ(1u, g.fake.Calls("Extrude").size());
    // The hinge is drawn as one extrusion and eight polygons.
    EXPECT_EQ(8u, g.fake.Calls("DrawPolygonPtr").size());
    ExpectSameStyle(start, dc.m_style);
    const std::vector<std::string> styles = g.fake.Calls("SetStyle");
    // Drawing starts in black and ends with the caller's colour.
    EXPECT_EQ("SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)", styles[0]);
    EXPECT_EQ("SetStyle(0x00030201, TRUE, \"Arial\", 16, 1)", styles.back());

    Graph3D marker;
    // The marker at (1,2,3) is drawn in 0x004040C0, that is RGB(192,64,64); the direction (0,5,0)
    // arrives as the unit vectors (0,-1,0) and (0,1,0) and the size 2 as -2, and the caller's
    // colour is then set twice.
    dc.DrawDirectionMarker3D(&marker.graph, MakePoint3D(1, 2, 3), MakePoint3D(0, 5, 0), 2);
    EXPECT_EQ("SetStyle(0x004040C0, TRUE, \"Arial\", 16, 1)\n"
              "DrawDirectionMarker([1 2 3], [0 -1 0], [0 1 0], -2, TRUE)\n"
              "SetStyle(0x00030201, TRUE, \"Arial\", 16, 1)\n"
              "SetStyle(0x00030201, TRUE, \"Arial\", 16, 1)\n",
              marker.fake.CallsText());
}
