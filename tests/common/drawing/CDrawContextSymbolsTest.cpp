// 2D structural symbols and section figures: where the bars, bundles and outlines land, and
// the inputs that draw nothing.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"

namespace {

const double kPi = 3.14159265358979323846;

// A drawn circle, given by centre and diameter and rebuilt from the fake's arc numbers.
struct Circle
{
    double x, y, d;
};

// Every circle drawn: each is a pair of full arcs (fill pass and outline pass).
std::vector<Circle> Circles(const FakeGraph2D& fake)
{
    std::vector<Circle> circles;
    const std::vector<std::vector<double>> arcs = MethodNumbers(fake, "DrawArc");
    // Arcs are taken in pairs. The third number is an x on the circle, so twice its distance from
    // the centre x is the diameter. An unpaired last arc is dropped.
    for (size_t i = 0; i + 1 < arcs.size(); i += 2)
        circles.push_back(Circle{ arcs[i][0], arcs[i][1], 2.0 * (arcs[i][2] - arcs[i][0]) });
    return circles;
}

// Stops on a count mismatch, then compares the centre and diameter of each circle to within 1e-9.
void ExpectCircles(const std::vector<Circle>& expected, const std::vector<Circle>& got)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, got[i].x, 1e-9);
        EXPECT_NEAR(expected[i].y, got[i].y, 1e-9);
        EXPECT_NEAR(expected[i].d, got[i].d, 1e-9);
    }
}

// Bars of a round section of diameter d about (cx, cy), the first on top, `step` degrees apart.
std::vector<Circle> RingBars(double cx, double cy, double d, int count, int step)
{
    std::vector<Circle> bars;
    for (int i = 0; i < count; ++i) {
        // Angles start at 90 degrees, straight up, and grow counterclockwise. Bars sit 0.4 d from
        // the centre with diameter 0.05 d, so d = 2 gives a radius of 0.8 and bars 0.1 across.
        const double a = (90.0 + i * step) * kPi / 180.0;
        bars.push_back(Circle{ cx + 0.4 * d * cos(a), cy + 0.4 * d * sin(a), 0.05 * d });
    }
    return bars;
}

}  // namespace

TEST(CDrawContextSymbolsTest, SectionsPlaceTheirBars)
{
    struct Case
    {
        std::function<void(CDrawContext&, CVistrel2D*)> draw;
        std::vector<Circle> circles;
        const char* why;
    };
    // Expected circles of a round section: the outline of diameter d first, then its bars.
    auto ring = [](double cx, double cy, double d, int count, int step) {
        std::vector<Circle> all = { { cx, cy, d } };
        for (const Circle& bar : RingBars(cx, cy, d, count, step))
            all.push_back(bar);
        return all;
    };
    // In the first case, box 4 x 2 gives d 2 and a centre of (1, 1). The step is in whole degrees,
    // so seven bars are spaced 51 apart rather than 360/7 ≈ 51.43. The rectangular section spans x
    // 2.5 to 7.5, its bars sit at 2.5 + 0.5 and 7.5 - 0.5 with diameter 0.25, and the bundles
    // place bars one diameter (2) apart.
    const Case cases[] = {
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 4, 2, 1, 0, 4); },
          ring(1, 1, 2, 4, 90), "4 bars at 90, 180, 270 and 360 degrees in the smaller box side" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 4, 2, 1, 0x20, 7); },
          ring(2, 1, 2, 7, 51), "7 bars 51 whole degrees apart; 0x20 centres the section" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 2, 4, 1, 4, 1); },
          ring(1, 3, 2, 1, 360), "flag 4 puts it at the top of the box" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRectangularSection(g, 0, 0, 10, 10, 2, 4, 0x30, 2); },
          { { 3, 2.5, 0.25 }, { 7, 2.5, 0.25 }, { 3, 7.5, 0.25 }, { 7, 7.5, 0.25 } },
          "5 by 10, centred: two columns of bars a tenth of the width in from the sides" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBarBundle(g, 10, 20, 3, 2); },
          { { 8, 18, 2 }, { 12, 18, 2 }, { 10, 22, 2 } }, "pattern 3" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBarBundle(g, 0, 0, 7, 2); },
          { { -2, -3, 2 }, { 2, -3, 2 }, { -3, 0, 2 }, { 0, 0, 2 }, { 3, 0, 2 }, { -2, 3, 2 }, { 2, 3, 2 } },
          "pattern 7" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBarBundle(g, 0, 0, 9, 2); },
          { { -3, -3, 2 }, { 0, -3, 2 }, { 3, -3, 2 }, { -3, 0, 2 }, { 0, 0, 2 }, { 3, 0, 2 }, { -3, 3, 2 },
            { 0, 3, 2 }, { 3, 3, 2 } },
          "any other pattern: the 3 x 3 grid, row by row from the lowest" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // Each case draws into a fresh graph and context, so no circles carry over from one case
        // to the next.
        c.draw(dc, &g.graph);
        ExpectCircles(c.circles, Circles(g.fake));
    }
}

TEST(CDrawContextSymbolsTest, TSectionFillsColumnsOfBundlesInwards)
{
    // Box 20 x 10 (k = 1): base 20 x 4, stem 8 x 6; o = min(2.5 * 0.5 + 0.75, 2) = 2.
    Graph2D g;
    CDrawContext dc;
    // The bundles are expected 2 in from each side and 2 up from the bottom, with rows and columns
    // 2 apart.
    dc.DrawTSection(&g.graph, 0, 0, 20, 10, 20, 4, 8, 6, 1, 5, 2, 2, 0.5, 0.75);

    const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
    ASSERT_EQ(2u, polygons.size());
    // Eight corners, from the bottom left up round the stem: x 0, 0, 6, 6, 14, 14, 20, 20 against
    // y 0, 4, 4, 10, 10, 4, 4, 0. The stem, 8 wide, is centred in the width of 20.
    ExpectNumbers({ 8, 0, 0, 6, 6, 14, 14, 20, 20, 0, 4, 4, 10, 10, 4, 4, 0 }, polygons[1], 1e-12);
    // Seven solid edges: all but the top of the stem, the bottom edge last.
    const std::vector<std::vector<double>> lines = MethodNumbers(g.fake, "DrawLine");
    ASSERT_EQ(7u, lines.size());
    ExpectNumbers({ 20, 0, 0, 0 }, lines[6], 1e-12);

    // Columns of 2, 2 and 1 bundles on each side, each column one pitch further in.
    const std::vector<Circle> expected = {
        { 2, 2, 0.5 }, { 18, 2, 0.5 }, { 2, 4, 0.5 }, { 18, 4, 0.5 }, { 4, 2, 0.5 },
        { 16, 2, 0.5 }, { 4, 4, 0.5 }, { 16, 4, 0.5 }, { 6, 2, 0.5 }, { 14, 2, 0.5 },
    };
    // The circles alternate left and right, each right one at 20 - x. The fifth pair opens the
    // third column at x 6 and 14.
    ExpectCircles(expected, Circles(g.fake));
}

TEST(CDrawContextSymbolsTest, OutlinesOfBandBracketShaftAndArrow)
{
    struct Case
    {
        std::function<void(CDrawContext&, CVistrel2D*)> draw;
        const char* method;
        size_t index;
        std::vector<double> numbers;
        const char* why;
    };
    // With height 4, a depth of 0 gives teeth 0.3 deep, so the outline reaches x 10.3 and -0.3 and
    // the cross lines run between y 0.3 and 3.7. Glyph {(0, 0), (1, 2)} shifts by 8 to x 108 and
    // 109, or is negated about (0, 0) for kind 17. The shaft is 1 wide and runs from y 10 to -2;
    // the collar is 1.7 wide and the block 1.4 wide.
    const Case cases[] = {
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBrokenBand(g, 0, 0, 10, 4, 0, 1, 0); }, "DrawPolygon", 1,
          { 8, 0, 10, 10.3, 10, 10, 0, -0.3, 0, 4, 4, 2, 0, 0, 0, 2, 4 },
          "one tooth each end; a depth of 0 is 7.5 % of the height" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBrokenBand(g, 0, 0, 10, 4, 1, 1, 2); }, "DrawLine", 3,
          { 7.5, 3.7, 7.5, 0.3 }, "the second of two cross lines" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawBracketSymbol(g, 0, RGB(255, 0, 0), 100, 50, 1, 2, 4, 8, 32, XYVector{ { 0, 0 }, { 1, 2 } });
          },
          "DrawPolygon", 0, { 10, 100, 100, 102, 102, 116, 116, 84, 84, 132, 132, 50, 51, 51, 47, 47, 49.8, 49.8, 47, 47, 50 },
          "kind 0: ten points, the glyph 2 high gives g = 0.4" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawBracketSymbol(g, 0, RGB(255, 0, 0), 100, 50, 1, 2, 4, 8, 32, XYVector{ { 0, 0 }, { 1, 2 } });
          },
          "DrawPolygon", 2, { 4, 100, 116, 116, 100, 49.8, 49.8, 50.2, 50.2 }, "the bar to 2d" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawBracketSymbol(g, 0, RGB(255, 0, 0), 100, 50, 1, 2, 4, 8, 32, XYVector{ { 0, 0 }, { 1, 2 } });
          },
          "DrawPolygon", 5, { 2, 108, 109, 50, 52 }, "the glyph moved to (x + d, y)" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawBracketSymbol(g, 17, RGB(255, 0, 0), 0, 0, 1, 2, 4, 8, 32, XYVector{ { 0, 0 }, { 1, 2 } });
          },
          "DrawPolygon", 5, { 2, -8, -9, 0, -2 }, "kind 17: mirrored, the glyph turned by 180 degrees" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawHeadedShaft(g, XY{ 0, 0 }, XY{ 0, 10 }, 1, 2); }, "DrawPolygon", 0,
          { 4, 0.5, 0.5, -0.5, -0.5, 10, -2, -2, 10 }, "the shaft from p2 past p1 by the head length" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawHeadedShaft(g, XY{ 0, 0 }, XY{ 0, 10 }, 1, 2); }, "DrawPolygon", 1,
          { 4, 0.85, 0.85, -0.85, -0.85, 0, -0.4, -0.4, 0 }, "the collar just beyond p1" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawHeadedShaft(g, XY{ 0, 0 }, XY{ 0, 10 }, 1, 2); }, "DrawPolygon", 2,
          { 4, 0.7, 0.7, -0.7, -0.7, -0.4, -1.4, -1.4, -0.4 }, "the block beyond the collar" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRotationArrow(g, 0, 0, 1, 0, 90, -1, -1); }, "DrawArc", 0,
          { 0, 0, 1, 0, 0.514496, 0.857493 }, "the arc ends where a head of 60 % of the radius begins" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRotationArrow(g, 0, 0, 1, 0, 90, -1, -1); }, "DrawLine", 0,
          { 0.514496, 0.857493, 0, 1 }, "the arrow from there to the end point" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        c.draw(dc, &g.graph);
        const std::vector<std::vector<double>> calls = MethodNumbers(g.fake, c.method);
        ASSERT_LT(c.index, calls.size());
        // The ASSERT_LT above checks the index before the chosen call is read. A tolerance of 1e-6
        // matches the six-decimal constants in the cases.
        ExpectNumbers(c.numbers, calls[c.index], 1e-6);
    }
}

TEST(CDrawContextSymbolsTest, EdgesAndTagsOfBlockAndArrow)
{
    struct Case
    {
        int edge;
        std::vector<double> line;
    };
    // Edge flags 1, 2, 4 and 8 draw the left, right, top and bottom edges of the 4 x 2 block. Flag
    // 3, two flags at once, draws no edge line here.
    const Case cases[] = { { 1, { 0, 0, 0, 2 } }, { 2, { 4, 0, 4, 2 } }, { 4, { 0, 2, 4, 2 } }, { 8, { 0, 0, 4, 0 } },
                           { 3, {} } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Graph2D g;
        CDrawContext dc;
        dc.DrawHatchedBlock(&g.graph, 0, 0, 4, 2, c.edge);
        // In every case the hatch pen is black with 4 and 1 before any edge is drawn.
        EXPECT_EQ("SetPen(0x00000000, 4, 1, TRUE)", g.fake.Calls("SetPen")[0]);
        const std::vector<std::vector<double>> lines = MethodNumbers(g.fake, "DrawLine");
        ASSERT_EQ(c.line.empty() ? 0u : 1u, lines.size());
        // The edge must match exactly, with a tolerance of 0.
        if (!c.line.empty())
            ExpectNumbers(c.line, lines[0], 0);
    }

    // The arrow of a moment is tagged while its head is drawn; -1 sends no tag at all.
    Graph2D tagged;
    CDrawContext dc;
    // Tag 8 is sent as SetObjectTag(8, 2) and cleared with (0, 0). These are the only two tag
    // calls.
    dc.DrawRotationArrow(&tagged.graph, 0, 0, 2, 0, 45, 25, 8);
    EXPECT_EQ((std::vector<std::string>{ "SetObjectTag(8, 2)", "SetObjectTag(0, 0)" }), tagged.fake.Calls("SetObjectTag"));
    Graph2D untagged;
    dc.DrawRotationArrow(&untagged.graph, 0, 0, 2, 0, 45, 25, -1);
    EXPECT_TRUE(untagged.fake.Calls("SetObjectTag").empty());
}

TEST(CDrawContextSymbolsTest, InputsThatWouldDivideByZeroOrNeverEndDrawNothing)
{
    struct Case
    {
        std::function<void(CDrawContext&, CVistrel2D*)> draw;
        const char* why;
    };
    // Each of these inputs must send no call at all and leave the default style. They cover no
    // bars, a zero scale or width, a column size of 0 with bundles, a section of no size, no
    // teeth, and a radius point on the centre.
    const Case cases[] = {
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 4, 4, 1, 0, 0); }, "no bars" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 4, 4, 0, 0, 4); }, "scale 0" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRectangularSection(g, 0, 0, 4, 4, 0, 1, 0, 2); }, "width 0" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawTSection(g, 0, 0, 20, 10, 20, 4, 8, 6, 1, 5, 0, 2, 0.5, 1); },
          "bundles with columns of none" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawTSection(g, 0, 0, 20, 10, 0, 0, 0, 0, 1, 0, 0, 2, 0.5, 1); },
          "a section of no size" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBrokenBand(g, 0, 0, 10, 4, 1, 0, 2); }, "no teeth" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawHeadedShaft(g, XY{ 0, 0 }, XY{ 0, 10 }, 0, 2); }, "width 0" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRotationArrow(g, 1, 1, 1, 1, 90, 20, 0); }, "radius 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        c.draw(dc, &g.graph);
        EXPECT_EQ("", g.fake.CallsText());
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }

    // Without bundles a column count of 0 does no harm.
    Graph2D g;
    CDrawContext dc;
    // With no bundles, the same column count of 0 still lets both section polygons be drawn.
    dc.DrawTSection(&g.graph, 0, 0, 20, 10, 20, 4, 8, 6, 1, 0, 0, 2, 0.5, 1);
    EXPECT_EQ(2u, g.fake.Calls("DrawPolygon").size());
}

TEST(CDrawContextSymbolsTest, BarRowLeavesItsStyleSet)
{
    Graph2D g;
    CDrawContext dc;
    const COLORREF blue = RGB(0, 0, 255);
    // The positions {1, 2} accumulate, so the bars stand at x 1 and 1 + 2 = 3.
    dc.DrawBarRow(&g.graph, 1, blue, 0, 0, DBLVector{ 1, 2 }, 4, 1, 0.5, 1, -1);
    // Side 1 hangs below y0: the top line at -4; m = 1 + 0.75, so the left leader ends at -2.25.
    const std::vector<std::vector<double>> lines = MethodNumbers(g.fake, "DrawLine");
    ASSERT_EQ(4u, lines.size());
    ExpectNumbers({ -1, -4, -1, -2.25 }, lines[0], 1e-12);
    ExpectNumbers({ 1, 0, 1, -4 }, lines[1], 1e-12);
    ExpectNumbers({ 2, -4, 2, -2.25 }, lines[3], 1e-12);
    // Bars and their dots at x = 1 and 3; the frame from the left extension to the last bar.
    ExpectCircles({ { 1, 0, 0.5 }, { 1, 0, 0.1 }, { 3, 0, 0.5 }, { 3, 0, 0.1 } }, Circles(g.fake));
    const std::vector<std::vector<double>> rectangles = MethodNumbers(g.fake, "DrawRectangle");
    ASSERT_EQ(2u, rectangles.size());
    // The frame spans x -1 to 3, between y -3 and the top line at -4.
    ExpectNumbers({ -1, -3, 3, -4 }, rectangles[0], 1e-12);
    // The call leaves its own style in place: a blue fill with style 0 and a black line, unlike
    // the default style other tests expect.
    EXPECT_EQ(blue, dc.m_style.fillColour);
    EXPECT_EQ(0, dc.m_style.fillStyle);
    EXPECT_EQ(RGB(0, 0, 0), dc.m_style.lineColour);
}
