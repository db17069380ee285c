// Further figures: the bolt, the face symbol in 2D and 3D, the trapezoidal diagram, profile
// columns, the direction arrow and pad, the tiled rectangle and the small 3D operations.
#include "CDrawContext.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSBEbene.h"
#include "CSBPunkt.h"
#include "CSBVieleck.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

// Every polygon of a bolt is drawn twice, so the test expects twice the case's count of
// DrawPolygon calls and reads the head from the second one.
TEST(CDrawContextExtrasTest, BoltSizesScalesAndWashers)
{
    struct Case
    {
        // size selects a column of dimensions. As the cases show, 16 is M16, 5 is the column of
        // M27, and 18 has no column.
        int size;
        bool bTwoWashers;
        // With shank 0 the bolt is drawn at full size. The first case's 1.6 for an M16 goes with
        // the 0.1 scale that its description names.
        double shank;
        size_t polygons;
        std::vector<double> head;  // outline pass of the head: count, xs, ys
        const char* why;
    };
    const Case cases[] = {
        { 16, false, 1.6, 4, { 4, -1, -1, 0, 0, -1.2, 1.2, 1.2, -1.2 },
          "M16 of the one-washer kind scaled by 0.1: head k = 1 and s/2 = 1.2" },
        { 16, true, 0, 5, { 4, -14, -14, -4, -4, -13.5, 13.5, 13.5, -13.5 },
          "M16 of the two-washer kind: the head stands on its washer of 4" },
        { 5, false, 0, 4, { 4, -17, -17, 0, 0, -20.5, 20.5, 20.5, -20.5 }, "size 5 is the column of M27" },
        { 18, false, 0, 0, {}, "M18 has no column" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // p1 = (0, 0) and p2 = (10, 0) lie on the x axis, so the head's x values lie behind p1
        // without any turning.
        dc.DrawBolt(&g.graph, c.size, c.bTwoWashers, XY{ 0, 0 }, XY{ 10, 0 }, c.shank);
        const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
        ASSERT_EQ(2 * c.polygons, polygons.size());
        // A bolt without a column draws no polygons, so there is no head to compare.
        if (c.polygons > 0)
            ExpectNumbers(c.head, polygons[1], 1e-9);
        // The style returns to the defaults in every case, also when nothing was drawn.
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }

    // Turned by the direction of p1 -> p2: the nut of M12 (one washer of 8) lies beyond p2.
    Graph2D g;
    CDrawContext dc;
    // This bolt runs up the y axis from (1, 1) to (1, 11).
    dc.DrawBolt(&g.graph, 12, false, XY{ 1, 1 }, XY{ 1, 11 }, 0);
    // Index 7 is the outline pass of the fourth polygon. It starts at y = 19, which is p2's 11
    // plus the washer of 8. It reaches 31, 12 further on, and spans x from -8 to 10.
    ExpectNumbers({ 4, 10, -8, -8, 10, 19, 19, 31, 31 }, MethodNumbers(g.fake, "DrawPolygon")[7], 1e-6);
    // Both pens end in TRUE. The first is black and the second grey.
    EXPECT_EQ("SetPen(0x00000000, 0, 0, TRUE)", g.fake.Calls("SetPen")[0]);
    EXPECT_EQ("SetPen(0x00808080, 0, 0, TRUE)", g.fake.Calls("SetPen")[1]);
}

TEST(CDrawContextExtrasTest, FaceSymbolCircles)
{
    Graph2D g;
    // The free function draws a whole scene: it starts with Clear and ends with Refresh and
    // ZoomWindow.
    DrawFaceSymbol(&g.graph, 0, 0, 10, true, true);
    const std::vector<std::string> calls(g.fake.Calls().begin(), g.fake.Calls().end());
    EXPECT_EQ("Clear()", calls.front());
    EXPECT_EQ("ZoomWindow(0, 0, 0, 0)", calls.back());
    EXPECT_EQ("Refresh()", calls[calls.size() - 2]);
    const std::vector<std::vector<double>> arcs = MethodNumbers(g.fake, "DrawArc");
    // Each circle is drawn as two arcs, so seven circles give 14 DrawArc calls. The test reads the
    // first arc of each pair.
    ASSERT_EQ(14u, arcs.size());
    // Ears, face, mouth, its cover and the eyes: centres and radii.
    const double expected[7][3] = { { -3.4, 3.4, 2.25 }, { 3.4, 3.4, 2.25 }, { 0, 0, 5 },       { 0, -1, 3 },
                                    { 0, 0.7, 3.5 },     { -2.4, 2, 1 },     { 2.4, 2, 1 } };
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(expected[i][0], arcs[2 * i][0], 1e-9) << i;
        EXPECT_NEAR(expected[i][1], arcs[2 * i][1], 1e-9) << i;
        // The third number minus the centre's x gives the radius, so each first arc starts at the
        // circle's rightmost point. With size 10 the face has radius 5, and the ears have radius
        // 2.25 at ±3.4.
        EXPECT_NEAR(expected[i][2], arcs[2 * i][2] - arcs[2 * i][0], 1e-9) << i;
    }
    // The face after two ears of four pens each.
    EXPECT_EQ("SetPen(0x003CA0FC, 0, 0, TRUE)", g.fake.Calls("SetPen")[9]);

    Graph3D g3;
    CDrawContext dc;
    dc.DrawFaceSymbol3D(&g3.graph, MakePoint3D(0, 0, 0), 10, true, true);
    EXPECT_EQ("ShowAxes(FALSE, TRUE, TRUE)", g3.fake.Calls()[0]);
    // Each of the seven circles becomes one extruded disc.
    EXPECT_EQ(7u, g3.fake.Calls("Extrude").size());
    EXPECT_EQ("UpdateScene()", g3.fake.Calls().back());
    // The face is a slab from z = 0 to 0.34 c; the ears lie inside it, the eyes stand out.
    const std::vector<std::vector<double>> discs = MethodNumbers(g3.fake, "Extrude");
    // The first six numbers of an extrusion are its two end points. The face, the third disc, runs
    // from z = 0 to 3.4, which is 0.34 of the size 10.
    ExpectNumbers({ 0, 0, 0, 0, 0, 3.4 }, std::vector<double>(discs[2].begin(), discs[2].begin() + 6), 1e-6);
    // An ear running from 3.37 to 0.03 stays 0.03 inside each face of the slab.
    ExpectNumbers({ -3.4, 3.4, 3.37, -3.4, 3.4, 0.03 }, std::vector<double>(discs[0].begin(), discs[0].begin() + 6),
                  1e-6);
    // An eye running from 3.49 to -0.09 stands 0.09 out of each face.
    ExpectNumbers({ 2.4, 2, 3.49, 2.4, 2, -0.09 }, std::vector<double>(discs[6].begin(), discs[6].begin() + 6), 1e-6);
    // Unlike the 2D figures, the 3D symbol leaves its last line colour in the style.
    EXPECT_EQ(RGB(64, 64, 192), dc.m_style.lineColour);
}

TEST(CDrawContextExtrasTest, TrapezoidDiagramShiftsAndLabels)
{
    struct Case
    {
        // q1 and q2 are the two plotted values. a and b are passed on as given. The box is 12 wide
        // and 10 high at (0, 0).
        double q1, q2, a, b;
        std::vector<double> polygon;
        std::vector<std::string> labels;
        const char* why;
    };
    // In the first case q2 = 2 is the larger value and reaches y = 0. q1 = 1 gives the lower left
    // corner y = 10 - 10 * 1 / 2 = 5. In the second case the zero value's corner sits at 9.99,
    // 0.01 below the top, and gets no label.
    const Case cases[] = {
        { 1, 2, 1, 3, { 4, 0, 12, 12, 0, 10, 10, 0, 5 }, { "1.00", "2.00" }, "the larger value reaches the depth" },
        { 0, 1, 1, 3, { 4, 0, 12, 12, 4, 10, 10, 0, 9.99 }, { "1.00" },
          "q1 = 0: the lower left corner moves by W/3, only the second label" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawTrapezoidDiagram(&g.graph, 0, 0, 12, 10, c.q1, c.q2, c.a, c.b, 0.5);
        ExpectNumbers(c.polygon, MethodNumbers(g.fake, "DrawPolygon")[0], 1e-9);
        std::vector<std::string> labels;
        // Labels are gathered in drawing order, each value printed with two decimals.
        for (const DrawnText& t : DrawnTexts(g.fake))
            labels.push_back(t.text);
        EXPECT_EQ(c.labels, labels);
        // The figure leaves text height 0.5 and black fill in the style instead of restoring them.
        EXPECT_EQ(0.5f, dc.m_style.textHeight);
        EXPECT_EQ(RGB(0, 0, 0), dc.m_style.fillColour);
    }
    // The label stands upright beside the corner.
    Graph2D g;
    CDrawContext dc;
    dc.DrawTrapezoidDiagram(&g.graph, 0, 0, 12, 10, 1, 2, 1, 3, 0.5);
    // The first label is turned by 90 degrees at height 0.5. Its x of 0.25 is half that height.
    EXPECT_EQ("DrawText(0.25, 3.75, 90, 0.5, \"1.00\")", g.fake.Calls("DrawText")[0]);
}

TEST(CDrawContextExtrasTest, ProfileColumnsOverDepth)
{
    // Depths 0, 5 and 10 in group 0 (reference 10), two columns of group 1 with widths at them.
    const std::vector<ProfileColumn> records = {
        { 0, "", { 0, 5, 10 }, 0, 10, 0, 1 },
        { 1, "A", { 1, 2, 2 }, 0, 0, 2, 1 },
        { 1, "B", { 2, 2, 1 }, -0.5, 0, 1, 1 },
    };
    // Four level lines are expected, one for each entry, including depth 0 at the top.
    const double levels[4] = { 0, 2.5, 5, 10 };
    Graph2D g;
    CDrawContext dc;
    dc.DrawProfileColumns(&g.graph, XY{ 0, 0 }, XY{ 20, 10 }, records, levels, 0.5);
    const std::vector<std::vector<double>> lines = MethodNumbers(g.fake, "DrawLine");
    ASSERT_EQ(4u, lines.size());
    // Level 2.5 against reference 10 lies a quarter of the way down the 10 high box, at y = 10 -
    // 2.5 = 7.5. It is drawn from the right edge x = 20 to the left.
    ExpectNumbers({ 20, 7.5, 0, 7.5 }, lines[1], 1e-9);
    // Slot 10, bars 9 wide; widths scaled by 2 (the group's widest) and by the bar width.
    const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
    ASSERT_EQ(4u, polygons.size());
    // Column A keeps its left edge at 0.5 while its right edge follows the width: 0.5 + 9 * 1 / 2
    // = 5 at the top, and 0.5 + 9 = 9.5 where the width is 2.
    ExpectNumbers({ 5, 0.5, 5, 9.5, 9.5, 0.5, 10, 10, 5, 0, 0 }, polygons[1], 1e-9);
    // Half as wide: centred by a quarter bar, and a quarter bar right for the offset -0.5 / 2.
    const double xs = 10.5 + 0.25 * 9 + 0.25 * 9;
    // B's widths 2, 2 and 1 give a full bar down to depth 5, narrowing to half, xs + 4.5, at the
    // bottom.
    ExpectNumbers({ 5, xs, xs + 9, xs + 9, xs + 4.5, xs, 10, 10, 5, 0, 0 }, polygons[3], 1e-9);
    const std::vector<DrawnText> captions = DrawnTexts(g.fake);
    ASSERT_EQ(2u, captions.size());
    // The first caption sits 0.125 left of its slot centre 5, and 0.25 above the top edge.
    EXPECT_NEAR(5 - 0.125, captions[0].x, 1e-9);
    EXPECT_NEAR(10.25, captions[0].y, 1e-9);

    // The style ends black on grey, also without a control.
    CDrawContext none;
    // The style is set even when the control pointer is null.
    none.DrawProfileColumns(nullptr, XY{ 0, 0 }, XY{ 20, 10 }, records, levels, 0.5);
    EXPECT_EQ(RGB(212, 212, 212), none.m_style.fillColour);
    EXPECT_EQ(0, none.m_style.fillStyle);
    EXPECT_EQ(0.5f, none.m_style.textHeight);

    // No depth reference: no level lines instead of a division by 0.
    Graph2D flat;
    CDrawContext dc2;
    dc2.DrawProfileColumns(&flat.graph, XY{ 0, 0 }, XY{ 20, 10 }, { { 0, "", { 0, 5 }, 0, 0, 0, 1 } }, levels, 0.5);
    EXPECT_TRUE(flat.fake.Calls("DrawLine").empty());
}

TEST(CDrawContextExtrasTest, DirectionArrowAndPad)
{
    Graph2D g;
    CDrawContext dc;
    dc.m_style.textHeight = 2;
    // The arrow starts at (1, 1), with kind 2, an angle of 90 degrees and the label "N".
    dc.DrawLabelledDirectionArrow(&g.graph, XY{ 1, 1 }, 2, 90, "N");
    // The style's value is 0: the arrow is as long as the text height; form -1 for kind 2.
    EXPECT_EQ((std::vector<std::string>{ "SetPen", "DrawArrowLine", "SetPen", "DrawArrowLine", "GetTextWidth",
                                         "SetObjectTag", "SetPen", "DrawText", "SetObjectTag" }),
              CallNames(g.fake.Calls()));
    EXPECT_EQ("SetPen(0x004040C0, 0, 0, FALSE)", g.fake.Calls()[0]);
    EXPECT_EQ("SetPen(0x00000000, 0, 3, FALSE)", g.fake.Calls()[2]);
    const std::vector<std::vector<double>> arrows = MethodNumbers(g.fake, "DrawArrowLine");
    // From (1, 1) the arrow runs by (0, -2). Its length of 2 is the text height.
    ExpectNumbers({ 1, 1, 0, -2, -1, -1, 0, 1 }, arrows[0], 1e-12);
    EXPECT_EQ(arrows[0], arrows[1]);
    const std::vector<DrawnText> texts = DrawnTexts(g.fake);
    EXPECT_NEAR(0.5, texts[0].x, 1e-12);
    EXPECT_NEAR(2.6, texts[0].y, 1e-12);
    Graph2D none;
    // Kind 0 draws nothing, not even a pen.
    dc.DrawLabelledDirectionArrow(&none.graph, XY{ 1, 1 }, 0, 90, "N");
    EXPECT_EQ("", none.fake.CallsText());

    Graph3D pad;
    dc.m_style.value = 2;
    dc.DrawDirectionPad3D(&pad.graph, MakePoint3D(0, 0, 0), 1, MakePoint3D(0, 1, 1));
    // The style's value of 2 reaches the marker as -2, and the direction (0, 1, 1) reaches it
    // negated.
    EXPECT_EQ("DrawDirectionMarker([0 0 0], [0 -1 -1], [0 0 0], -2, TRUE)", pad.fake.Calls("DrawDirectionMarker")[0]);
    // The pad on the z axis: 1 x 1, from z = -1.5 to -1.3.
    const std::vector<std::string> faces = pad.fake.Calls("DrawPolygonPtr");
    ASSERT_EQ(6u, faces.size());
    // Each face is a count, twelve coordinates and TRUE. The first face is a square of side 1
    // around the axis at z = -1.5.
    EXPECT_EQ("DrawPolygonPtr(4, [-0.5 -0.5 -1.5 0.5 -0.5 -1.5 0.5 0.5 -1.5 -0.5 0.5 -1.5], TRUE)", faces[0]);
    Graph3D marker;
    // With 2 in place of 1 only the marker is drawn, without pad faces.
    dc.DrawDirectionPad3D(&marker.graph, MakePoint3D(0, 0, 0), 2, MakePoint3D(1, 0, 0));
    EXPECT_TRUE(marker.fake.Calls("DrawPolygonPtr").empty());
}

TEST(CDrawContextExtrasTest, TiledRectangle)
{
    Graph2D g;
    CDrawContext dc;
    // The rectangle runs from (0, 0) to (4, 2), with two tile colours, a black outline, tile size
    // 1 and a final 0.
    dc.DrawTiledRectangle(&g.graph, XY{ 0, 0 }, XY{ 4, 2 }, RGB(200, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), 1, 0);
    const std::vector<std::vector<double>> rectangles = MethodNumbers(g.fake, "DrawRectangle");
    // The base, the tiles (each filled and outlined) and the frame without fill.
    ASSERT_GE(rectangles.size(), 4u);
    // A tolerance of 0 requires the exact corners for both the base and the frame.
    ExpectNumbers({ 0, 0, 4, 2 }, rectangles.front(), 0);
    ExpectNumbers({ 0, 0, 4, 2 }, rectangles.back(), 0);
    EXPECT_EQ("SetPen(0x00000000, 0, 3, TRUE)", g.fake.Calls("SetPen")[g.fake.Calls("SetPen").size() - 4]);
    ExpectSameStyle(DrawStyle(), dc.m_style);

    Graph2D none;
    dc.DrawTiledRectangle(&none.graph, XY{ 0, 0 }, XY{ 4, 2 }, 0, 0, 0, 0, 1);
    // A tile size of 0 or -1 draws nothing, not even a pen.
    dc.DrawTiledRectangle(&none.graph, XY{ 0, 0 }, XY{ 4, 2 }, 0, 0, 0, -1, 1);
    EXPECT_EQ("", none.fake.CallsText());
}

TEST(CDrawContextExtrasTest, SmallOperations3D)
{
    Graph3D g;
    CDrawContext dc;
    dc.DrawLabel3D(&g.graph, MakePoint3D(1, 2, 3), "P");
    // The point and the text go through to a single DrawLabel call.
    EXPECT_EQ("DrawLabel([1 2 3], \"P\")", g.fake.Calls()[0]);

    g.fake.ClearCalls();
    dc.DrawSquareBar3D(&g.graph, 0, 0, 0, 2, 1, false);
    // With the last argument false the bar draws nothing.
    EXPECT_EQ("", g.fake.CallsText());
    dc.DrawSquareBar3D(&g.graph, 0, 0, 0, 2, 1, true);
    // The profile is a count of 4, the pairs (0.5, 0), (-0.5, 0), (-0.5, -1), (0.5, -1), then a
    // final 1: a square of side 1 hanging below the axis.
    ExpectNumbers({ 4, 0.5, 0, -0.5, 0, -0.5, -1, 0.5, -1, 1 }, MethodNumbers(g.fake, "AddProfile")[0], 1e-9);

    g.fake.ClearCalls();
    dc.DrawPointMarker3D(&g.graph, CSBPunkt(1, 2, 3));
    // A point marker gives three line strips and no text.
    EXPECT_EQ(3u, g.fake.Calls("DrawLineStrip").size());
    EXPECT_TRUE(g.fake.Calls("DrawText").empty());

    g.fake.ClearCalls();
    const CSBPunkt corners[3] = { CSBPunkt(0, 0, 1), CSBPunkt(2, 0, 1), CSBPunkt(0, 2, 1) };
    // The polygon lies on the plane through its own three corners. One DrawPolygonPtr call with
    // count 3 is expected.
    dc.DrawPolygonPoints3D(&g.graph, CSBVieleck(CSBEbene(corners[0], corners[1], corners[2]), corners, 3));
    const std::vector<std::vector<double>> outline = MethodNumbers(g.fake, "DrawPolygonPtr");
    ASSERT_EQ(1u, outline.size());
    EXPECT_EQ(3, outline[0][0]);

    g.fake.ClearCalls();
    dc.m_style.lineColour = RGB(10, 20, 30);
    dc.DrawCircularSolid3D(&g.graph, 8, 99, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 5), 2);
    // The solid first sets the style from the current line colour. RGB(10, 20, 30) prints as
    // 0x001E140A, red in the low byte.
    EXPECT_EQ("SetStyle(0x001E140A, TRUE, \"\", 0, 0)", g.fake.Calls()[0]);
    // With 8 segments the solid gives eight polygons plus two more.
    EXPECT_EQ(8u + 2u, g.fake.Calls("DrawPolygonPtr").size());
}
