// Dimensioned figures: the angle mark, automatic dimension offsets, the turned rectangle, the
// trapezoidal section, polylines and parabolas.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"

namespace {

// Only Rad uses this, to turn the degree values of the cases into the radians that
// DrawAngleDimension takes.
const double kPi = 3.14159265358979323846;

// Converts degrees to radians, for example Rad(30) = 30 * pi / 180 ≈ 0.5236.
double Rad(double degrees)
{
    return degrees * kPi / 180.0;
}

}  // namespace

// Each case must give exactly one arc, one text and two leg lines. The label's y is the mean of
// the y values of the arc's start and end, for example (0 + 0.5) / 2 = 0.25 in the first case.
TEST(CDrawContextDimensionsTest, AngleMarkLegsArcAndLabel)
{
    struct Case
    {
        // The first point is the vertex and the second ends the first leg. degrees is the signed
        // angle turned from that leg.
        double x1, y1, x2, y2, degrees;
        // An empty text makes the mark print the angle's size with two decimals, as "30.00" shows
        // for both 30 and -30 degrees.
        const char* text;
        // Six DrawArc numbers: the centre, the start and the end. The radius is the first leg's
        // length, so in the third case (-2, 0) turned by 60 degrees ends at (-1, -1.732051).
        std::vector<double> arc;
        DrawnText label;
        const char* why;
    };
    const Case cases[] = {
        { 0, 0, 1, 0, 30, "", { 0, 0, 1, 0, 0.866025, 0.5 }, { 1, 0.25, "30.00" }, "label right of the legs" },
        { 0, 0, 1, 0, -30, "", { 0, 0, 0.866025, -0.5, 1, 0 }, { 1, -0.25, "30.00" },
          "a negative angle: the arc still runs counter-clockwise, the label shows its size" },
        { 0, 0, -2, 0, 60, "a", { 0, 0, -2, 0, -1, -1.732051 }, { -2.5, -0.866025, "a" },
          "the second leg left of the vertex: the label ends at the leftmost point" },
        { 0, 0, 0, 2, 45, "b", { 0, 0, 0, 2, -1.414214, 1.414214 }, { 0, 1.707107, "b" },
          "a vertical first leg: the label at its x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // The trailing 0 is the id. The tag test below shows that an id of 0 clears the tag and
        // the pen flag.
        dc.DrawAngleDimension(&g.graph, c.x1, c.y1, c.x2, c.y2, Rad(c.degrees), c.text, 0);
        const std::vector<std::vector<double>> arcs = MethodNumbers(g.fake, "DrawArc");
        ASSERT_EQ(1u, arcs.size());
        // The tolerance is 1e-6 because expected values such as 0.866025 are rounded to six
        // decimals.
        ExpectNumbers(c.arc, arcs[0], 1e-6);
        const std::vector<DrawnText> texts = DrawnTexts(g.fake);
        ASSERT_EQ(1u, texts.size());
        EXPECT_NEAR(c.label.x, texts[0].x, 1e-6);
        EXPECT_NEAR(c.label.y, texts[0].y, 1e-6);
        EXPECT_EQ(c.label.text, texts[0].text);
        // The two lines are the legs from the vertex. The arc is not among them.
        EXPECT_EQ(2u, g.fake.Calls("DrawLine").size());
    }

    // Below half a degree nothing at all.
    Graph2D small;
    CDrawContext dc;
    // At 0.4 degrees not even a tag or pen call is recorded, so the threshold is checked before
    // anything is drawn. The text and the id take their default values.
    dc.DrawAngleDimension(&small.graph, 0, 0, 1, 0, Rad(0.4));
    EXPECT_EQ("", small.fake.CallsText());
}

TEST(CDrawContextDimensionsTest, AngleMarkTagsAndPen)
{
    Graph2D g;
    CDrawContext dc;
    dc.DrawAngleDimension(&g.graph, 0, 0, 1, 0, Rad(30), "", 5);
    // Only the first four calls are compared: the tag comes before any pen, then three identical
    // pens follow, each ending in TRUE because the id is non-zero.
    const std::vector<std::string> calls(g.fake.Calls().begin(), g.fake.Calls().begin() + 4);
    EXPECT_EQ((std::vector<std::string>{ "SetObjectTag(5, 2)", "SetPen(0x00C04040, 0, 3, TRUE)",
                                         "SetPen(0x00C04040, 0, 3, TRUE)", "SetPen(0x00C04040, 0, 3, TRUE)" }),
              calls);
    // Without an id the flag is cleared for the mark.
    Graph2D untagged;
    // The same context is reused, so this also checks that the first call left no style behind.
    dc.DrawAngleDimension(&untagged.graph, 0, 0, 1, 0, Rad(30), "", 0);
    EXPECT_EQ("SetObjectTag(0, 0)", untagged.fake.Calls()[0]);
    // Index 3 is the third SetPen of this call. Its last argument follows the id.
    EXPECT_EQ("SetPen(0x00C04040, 0, 3, FALSE)", untagged.fake.Calls()[3]);
    // After two marks, one with an id and one without, the current style is back at the defaults.
    ExpectSameStyle(DrawStyle(), dc.m_style);
}

TEST(CDrawContextDimensionsTest, AutomaticDimensionOffsetsFollowTheSpan)
{
    // DrawDimension moves a negative offset e 1 + |e| to the left and draws at offset 1.
    struct Case
    {
        double x1, y1, x2, y2;
        std::vector<double> call;
        const char* why;
    };
    // Each expected call holds x1, y1, x2, y2 and the two offsets. A horizontal span gets only the
    // second offset -0.0001. A vertical span gets only the first, which the shift turns into x =
    // -1.0001 and offset 1. An oblique span gets both. A rise of 0.00004 rounds to 0 at four
    // decimals, so that span counts as horizontal.
    const Case cases[] = {
        { 0, 0, 5, 0, { 0, 0, 5, 0, 0, -0.0001 }, "horizontal" },
        { 0, 0, 0, 5, { -1.0001, 0, -1.0001, 5, 1, 0 }, "vertical" },
        { 0, 0, 3, 4, { -1.0001, 0, 1.9999, 4, 1, -0.0001 }, "oblique" },
        { 0, 0, 5, 0.00004, { 0, 0, 5, 0.00004, 0, -0.0001 }, "level at 4 decimals" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawDimensionAuto(&g.graph, c.x1, c.y1, c.x2, c.y2, "t", 0, 0, 0);
        const std::vector<std::vector<double>> dims = MethodNumbers(g.fake, "DrawDimension");
        ASSERT_EQ(1u, dims.size());
        // Only the first six numbers are compared; the text and the later arguments are not
        // checked.
        ExpectNumbers(c.call, std::vector<double>(dims[0].begin(), dims[0].begin() + 6), 1e-12);
    }
}

TEST(CDrawContextDimensionsTest, RotatedRectangleAndItsDimensions)
{
    Graph2D g;
    CDrawContext dc;
    // The rectangle has centre (10, 20), angle 0, width 4 and height 2. Each text is followed by
    // its id.
    dc.DrawRotatedRectangle(&g.graph, 10, 20, 0, 4, 2, true, 1, "4 m", 1, "2 m", 2, "0 Grad", 3);
    // The polygon is the count, then four x values, then four y values. The corners run (12, 21),
    // (8, 21), (8, 19), (12, 19): the centre plus and minus half the width and half the height.
    ExpectNumbers({ 4, 12, 8, 8, 12, 21, 21, 19, 19 }, MethodNumbers(g.fake, "DrawPolygon")[0], 1e-12);
    // The first from (8, 18) to (12, 18) at offset2 -0.001; the second from (13, 19) to
    // (13, 21) with offset -0.001, moved 1.001 to the left; no angle mark below half a degree.
    const std::vector<std::vector<double>> dims = MethodNumbers(g.fake, "DrawDimension");
    ASSERT_EQ(2u, dims.size());
    ExpectNumbers({ 8, 18, 12, 18, 0, -0.001 }, std::vector<double>(dims[0].begin(), dims[0].begin() + 6), 1e-12);
    ExpectNumbers({ 11.999, 19, 11.999, 21, 1, 0 }, std::vector<double>(dims[1].begin(), dims[1].begin() + 6), 1e-12);
    EXPECT_TRUE(g.fake.Calls("DrawArc").empty());

    // An id of 0 switches a dimension off even with a text; the angle of a turned one is marked.
    Graph2D turned;
    dc.DrawRotatedRectangle(&turned.graph, 0, 0, Rad(30), 4, 2, true, 1, "4 m", 0, "2 m", 2, "30°", 3);
    // Only one dimension remains. A turn of 30 degrees is above half a degree, so its arc appears.
    EXPECT_EQ(1u, turned.fake.Calls("DrawDimension").size());
    EXPECT_EQ(1u, turned.fake.Calls("DrawArc").size());
    ExpectSameStyle(DrawStyle(), dc.m_style);
    // The saved style must also be back at the defaults after the nested drawing.
    ExpectSameStyle(DrawStyle(), dc.m_savedStyle);

    Graph2D plain;
    // With the defaulted arguments no dimension is drawn, only the rectangle.
    dc.DrawRotatedRectangle(&plain.graph, 0, 0, 0, 4, 2);
    EXPECT_TRUE(plain.fake.Calls("DrawDimension").empty());
}

TEST(CDrawContextDimensionsTest, TrapezoidSectionCorners)
{
    struct Case
    {
        // left and right are the two offsets, passed with the 100 x 50 box at (0, 0).
        double left, right;
        // upper and lower are the second and fourth of the four DrawPolygon calls, each given as
        // the count, the xs and the ys.
        std::vector<double> upper, lower;
        size_t dimensions;
        const char* why;
    };
    // In the first case the upper part runs (100, 50), (100, 20), (52, 20), (76, 50) and the lower
    // part (100, 0), (100, 20), (52, 20), (36, 0), so both share the cut at y = 20.
    const Case cases[] = {
        { 1, 2, { 4, 100, 100, 52, 76, 50, 20, 20, 50 }, { 4, 100, 100, 52, 36, 0, 20, 20, 0 }, 4,
          "both offsets positive: the vertical side at x2, sx = 24, sy = 10" },
        { -1, 2, { 4, 84, 84, 52, 100, 50, 20, 20, 50 }, { 4, 84, 84, 52, 20, 0, 20, 20, 0 }, 4,
          "offsets of both signs: the vertical side at 84" },
        { 0, 2, { 4, 100, 100, 52, 100, 50, 20, 20, 50 }, { 4, 100, 100, 52, 20, 0, 20, 20, 0 }, 3,
          "offsetLeft 0: the first dimension has equal points" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawTrapezoidSection(&g.graph, 0, 0, 100, 50, c.left, c.right, 5, 3, "a", "b", 0.5);
        const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
        ASSERT_EQ(4u, polygons.size());
        ExpectNumbers(c.upper, polygons[1], 1e-6);
        ExpectNumbers(c.lower, polygons[3], 1e-6);
        // The first case needs four dimensions. With offsetLeft 0 the dimension between equal
        // points is left out.
        EXPECT_EQ(c.dimensions, g.fake.Calls("DrawDimension").size());
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }

    // The height and width labels in metres.
    Graph2D g;
    CDrawContext dc;
    dc.DrawTrapezoidSection(&g.graph, 0, 0, 100, 50, 1, 2, 5, 3, "a", "b", 0.5);
    const std::vector<std::string> dims = g.fake.Calls("DrawDimension");
    // The third and fourth dimensions carry the arguments 5 and 3, formatted with two decimals and
    // " m".
    EXPECT_NE(std::string::npos, dims[2].find("\"5.00 m\""));
    EXPECT_NE(std::string::npos, dims[3].find("\"3.00 m\""));

    // Offsets both 0 would scale by 1/0.
    Graph2D none;
    dc.DrawTrapezoidSection(&none.graph, 0, 0, 100, 50, 0, 0, 5, 3, "a", "b", 0.5);
    // Not even a pen call is recorded, so the guard runs before any drawing.
    EXPECT_EQ("", none.fake.CallsText());
}

TEST(CDrawContextDimensionsTest, PolylineAndParabolaInTheCurrentPen)
{
    Graph2D g;
    // A single point gives no segment. n points give n - 1 DrawLine calls and no SetPen, so the
    // current pen is used.
    DrawPolyline2D(&g.graph, XYVector{ { 0, 0 } });
    EXPECT_EQ("", g.fake.CallsText());
    DrawPolyline2D(&g.graph, XYVector{ { 0, 0 }, { 1, 1 }, { 2, 0 } });
    EXPECT_EQ("DrawLine(0, 0, 1, 1)\nDrawLine(1, 1, 2, 0)\n", g.fake.CallsText());

    Graph2D parabola;
    CDrawContext dc;
    // The 4 yields four segments. The points lie on y = x(2 - x); for example at x = 0.5, y = 0.5
    // * 1.5 = 0.75, and the curve passes through the middle point (1, 1).
    dc.DrawParabola(&parabola.graph, XY{ 0, 0 }, XY{ 1, 1 }, XY{ 2, 0 }, 4);
    EXPECT_EQ("DrawLine(0, 0, 0.5, 0.75)\n"
              "DrawLine(0.5, 0.75, 1, 1)\n"
              "DrawLine(1, 1, 1.5, 0.75)\n"
              "DrawLine(1.5, 0.75, 2, 0)\n",
              parabola.fake.CallsText());
}
