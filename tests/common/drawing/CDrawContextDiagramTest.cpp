// Bar diagram, head loads, leader label and axis symbol of the drawing context.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"

namespace {

// Splits each recorded call into its numbers.
std::vector<std::vector<double>> Numbers(const std::vector<std::string>& lines)
{
    std::vector<std::vector<double>> all;
    for (const std::string& line : lines)
        all.push_back(CallNumbers(line));
    return all;
}

}  // namespace

// Checks bar heights and the unit line for different references, the marking of values above 1,
// and that a reference of 0, below 0, not a number or infinite draws as 1.
TEST(CDrawContextDiagramTest, BarHeightsAndUnitLineByReference)
{
    struct Case
    {
        double reference;
        double value;
        double barEnd;      // y of the bar's far edge; the zero line is at y = 50
        double unitLine;    // y of the line at the value 1
        double exceedFrom;  // y where the overrun part starts, NaN when there is none
        const char* why;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // With height 50, one unit is 50 / reference for references above 1 and 50 otherwise.
    // Reference 2 puts the value 1 at y 50 - 25 = 25, and reference 1.3 puts the value 1.3 at y 0
    // with the unit line at 50 - 50 / 1.3.
    const Case cases[] = {
        { 0.5, 0.4, 30, 0, none, "reference 0.5: values halved, unit line at the full height" },
        { 2, 1.0, 25, 25, none, "reference 2: values kept, unit line at half the height" },
        { 1.3, 1.3, 0, 50 - 50 / 1.3, 50 - 50 / 1.3, "beyond 1: the part from the unit line on is marked" },
        { 1, 0.005, 50, 0, none, "below 1 per cent of the reference: no height" },
        { 0, 0.5, 25, 0, none, "reference 0 draws with reference 1" },
        { -3, 0.5, 25, 0, none, "a negative reference too" },
        { std::numeric_limits<double>::quiet_NaN(), 0.5, 25, 0, none, "and one that is not a number" },
        { std::numeric_limits<double>::infinity(), 0.5, 25, 0, none, "and an infinite one" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        const std::vector<DiagramBar> bars = { MakeDiagramBar(RGB(64, 192, 64), RGB(192, 64, 64), "A", c.value, "",
                                                              "") };
        dc.DrawBarDiagram(&g.graph, XY{ 0, 0 }, XY{ 150, 50 }, 2, c.reference, bars, "", "", 15, 5, true, true);
        const std::string calls = g.fake.CallsText();
        // No value may reach the drawing as nan or inf text.
        EXPECT_EQ(std::string::npos, calls.find("nan"));
        EXPECT_EQ(std::string::npos, calls.find("inf"));

        const std::vector<std::vector<double>> lines = Numbers(g.fake.Calls("DrawLine"));
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ((std::vector<double>{ 0, 50, 150, 50 }), lines[0]);
        EXPECT_NEAR(c.unitLine, lines[1][1], 1e-9);
        EXPECT_NEAR(c.unitLine, lines[1][3], 1e-9);

        // Each rectangle twice (fill, outline); the bar is centred: 67.5 to 82.5.
        const std::vector<std::vector<double>> rects = Numbers(g.fake.Calls("DrawRectangle"));
        // Each rectangle is filled and outlined: two calls for the bar, and four when the overrun
        // adds its own rectangle.
        ASSERT_EQ(std::isnan(c.exceedFrom) ? 2u : 4u, rects.size());
        EXPECT_EQ(67.5, rects[0][0]);
        EXPECT_EQ(50.0, rects[0][1]);
        EXPECT_EQ(82.5, rects[0][2]);
        EXPECT_NEAR(c.barEnd, rects[0][3], 1e-9);
        if (!std::isnan(c.exceedFrom)) {
            EXPECT_NEAR(c.exceedFrom, rects[2][1], 1e-9);
            EXPECT_NEAR(c.barEnd, rects[2][3], 1e-9);
            const std::vector<std::string> pens = g.fake.Calls("SetPen");
            // Set for the overrun, for its fill pass, and again after it.
            EXPECT_EQ(3, std::count(pens.begin(), pens.end(), "SetPen(0x004040C0, 0, 0, TRUE)"));
        }
    }
}

// Checks the bar places for two bars, the texts with their places, and the pen set back
// afterwards.
TEST(CDrawContextDiagramTest, BarsSpreadOverTheWidthWithTheirTexts)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLine(nullptr, RGB(255, 0, 0), 3);
    const std::vector<DiagramBar> bars = {
        MakeDiagramBar(RGB(64, 192, 64), RGB(64, 192, 64), "A", 0.4, "", ""),
        MakeDiagramBar(RGB(64, 192, 64), RGB(192, 64, 64), "B", 0.6, "x", "C"),
    };
    dc.DrawBarDiagram(&g.graph, XY{ 0, 0 }, XY{ 150, 50 }, 2, 1, bars, "Titel", "eta", 0, 10, false, true);

    const std::vector<std::vector<double>> rects = Numbers(g.fake.Calls("DrawRectangle"));
    ASSERT_EQ(4u, rects.size());
    // The two bars split the width 150 into 10 to 70 and 80 to 140; A at 0.4 ends at y 30 and B at
    // 0.6 at y 20.
    EXPECT_EQ((std::vector<double>{ 10, 50, 70, 30 }), rects[0]);
    EXPECT_EQ((std::vector<double>{ 80, 50, 140, 20 }), rects[2]);
    // No scale without the overrun switch: only the zero line, twice.
    EXPECT_EQ(2u, g.fake.Calls("DrawLine").size());

    // Widths on the double: 0.5 x height x characters.
    const std::vector<DrawnText> texts = DrawnTexts(g.fake);
    // The seven texts are the title, A's value and caption, B's own text "x" in place of its
    // value, its caption and third text, and the axis text.
    ASSERT_EQ(7u, texts.size());
    const DrawnText expected[] = {
        { 72.5, 54, "Titel" },
        { 38, 27.6, "0.40" },        // value text centred on the bar, 1.2 text heights inside its end
        { 39.5, 52, "A" },           // captions one text height down: a bar has a third text
        { 109.5, 17.6, "x" },
        { 109.5, 52, "B" },
        { 109.5, 50, "C" },
        { -2.2, 23.65, "eta" },
    };
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, texts[i].x, 1e-6);
        EXPECT_NEAR(expected[i].y, texts[i].y, 1e-6);
        EXPECT_EQ(expected[i].text, texts[i].text);
    }
    // The axis text turned upright at 0.9 text heights.
    const std::vector<double> axis = CallNumbers(g.fake.Calls("DrawText").back());
    EXPECT_EQ(90.0, axis[2]);
    EXPECT_NEAR(1.8, axis[3], 1e-12);
    // The caller's line is back; the text height of the diagram stays.
    EXPECT_EQ(RGB(255, 0, 0), dc.m_style.lineColour);
    EXPECT_EQ(3, dc.m_style.lineStyle);
    EXPECT_EQ(2.0f, dc.m_style.textHeight);
    // The last two calls are the same SetPen, which sets the caller's red line with style 3 again.
    EXPECT_EQ(g.fake.Calls()[g.fake.Calls().size() - 1], g.fake.Calls()[g.fake.Calls().size() - 2]);
    EXPECT_EQ("SetPen(0x000000FF, 3, 3, TRUE)", g.fake.Calls().back());
}

// Checks shaft ends, moment arcs, texts and zoom of the head loads when the sizes come from the
// text height 0.4, and again with explicit sizes and no texts.
TEST(CDrawContextDiagramTest, HeadLoadsFromTheTextHeight)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetTextSize(nullptr, 0.4f, 16);
    dc.DrawHeadLoads(&g.graph, 10, 20, -1, -1, -1, true, true, true, true, true, true, true);
    // L = 0.8, head 0.3, arrows stop a quarter head short of the point; moments on a radius L/2.
    const std::vector<std::vector<double>> shafts = Numbers(g.fake.Calls("DrawLine"));
    const double s = 0.4f;
    const double len = 2 * s;
    // A quarter of the head 0.75 × 0.4 = 0.3, that is 0.075.
    const double o = 0.75 * s / 4;
    const double m = len / 2;
    const std::vector<std::vector<double>> expected = {
        { 10, 20 + len, 10, 20 + o },
        { 10 - len, 20, 10 - o, 20 },
        { 10 + len, 20, 10 + o, 20 },
        { 10, 20 - len, 10, 20 - o },
        { 10 + m - 0.1 * len, 20 + m + 0.066 * len, 10 + m, 20 + m },
        { 10 - m + 0.1 * len, 20 + m + 0.066 * len, 10 - m, 20 + m },
    };
    ASSERT_EQ(expected.size(), shafts.size());
    for (size_t i = 0; i < expected.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(expected[i][k], shafts[i][k], 1e-6) << i << "," << k;
    EXPECT_EQ(2u, g.fake.Calls("DrawArc").size());
    EXPECT_EQ((std::vector<double>{ 10, 20, 10 + m, 20 + m, 10 - m, 20 + m }),
              CallNumbers(g.fake.Calls("DrawArc")[0]));
    EXPECT_EQ(1u, g.fake.Calls("ZoomExtent").size());
    const std::vector<DrawnText> texts = DrawnTexts(g.fake);
    ASSERT_EQ(6u, texts.size());
    EXPECT_EQ("P", texts[0].text);
    EXPECT_NEAR(10 - s, texts[0].x, 1e-6);
    EXPECT_NEAR(20 + len - s, texts[0].y, 1e-6);
    EXPECT_EQ("M", texts[5].text);
    EXPECT_NEAR(10 - m - s / 2, texts[5].x, 1e-6);
    // The call leaves black as the line colour and fill style 3.
    EXPECT_EQ(RGB(0, 0, 0), dc.m_style.lineColour);
    EXPECT_EQ(3, dc.m_style.fillStyle);

    Graph2D quiet;
    // With explicit length 2 and head 0.5 the first shaft runs from y 2 to a quarter head, 0.125,
    // above the point; no texts are drawn and no zoom is made.
    dc.DrawHeadLoads(&quiet.graph, 0, 0, 2, 0.5, 1, false, false, true, false, false, false, false);
    EXPECT_TRUE(quiet.fake.Calls("DrawText").empty());
    EXPECT_TRUE(quiet.fake.Calls("ZoomExtent").empty());
    EXPECT_EQ((std::vector<double>{ 0, 2, 0, 0.125 }), CallNumbers(quiet.fake.Calls("DrawLine")[0]));
}

// Checks the full call sequence for a plain label and that length 0 draws nothing.
TEST(CDrawContextDiagramTest, LeaderLabelCalls)
{
    Graph2D g;
    CDrawContext dc;
    // The leader runs 1 from (1,2) with a head of 0.2, and the text at height 1 sits at (1,3), one
    // unit above.
    dc.DrawLeaderLabel(&g.graph, 1, 2, 0, 2, 1, -1, 0, "L", -1, false, 0);
    EXPECT_EQ("GetTextWidth(1, \"L\") = 0.5\n"
              "SetObjectTag(0, 0)\n"
              "SetPen(0x00C04040, 0, 0, TRUE)\n"
              "DrawArrowText(1, 2, 0, -0.2, 1, \"\")\n"
              "GetTextWidth(1, \"L\") = 0.5\n"
              "SetObjectTag(0, 0)\n"
              "SetPen(0x00C04040, 0, 0, TRUE)\n"
              "DrawText(1, 3, 0, 1, \"L\")\n"
              "SetObjectTag(0, 0)\n"
              "SetObjectTag(0, 0)\n"
              "SetPen(0x00C04040, 0, 0, TRUE)\n"
              "SetPen(0x00000000, 0, 3, TRUE)\n"
              "SetPen(0x00000000, 0, 3, TRUE)\n",
              g.fake.CallsText());

    Graph2D none;
    dc.DrawLeaderLabel(&none.graph, 1, 2, 0, 2, 0, 0, 0, "L", -1, false, 0);
    EXPECT_TRUE(none.fake.Calls().empty());
}

// Checks the text anchors for the four main angles and for others, the minimum leader length,
// lengths on the scale, and two leaders.
TEST(CDrawContextDiagramTest, LeaderLabelTextAnchorsAndLeaders)
{
    struct Case
    {
        double angle;
        double scaleLength, reference, length, percent;
        bool bTwoLines;
        double tx, ty;                      // text position ("AB" is 1 wide at height 1)
        std::vector<double> leaders;        // x, y, hx, hy, reach per leader
        const char* why;
    };
    const double r2 = std::sqrt(0.5);
    // At 90 the 1-wide "AB" ends at the tail x 4, so it starts at 3. At 180 it is centred on x 5
    // at 4.5 and lies below y 4. With 20 per cent the head is 0.4, 20 per cent of the reference 2,
    // and the reach is raised to 1.5 × 0.4 = 0.6.
    const Case cases[] = {
        { 0, 0, 2, 1, -1, false, 5, 6, { 5, 5, 0, -0.2, 1 }, "angle 0: text above the tail" },
        { 90, 0, 2, 1, -1, false, 3, 4.5, { 5, 5, 0.2, 0, 1 }, "90: left of the tail, centred in height" },
        { 180, 0, 2, 1, -1, false, 4.5, 3, { 5, 5, 0, 0.2, 1 }, "180: below" },
        { 270, 0, 2, 1, -1, false, 6, 4.5, { 5, 5, -0.2, 0, 1 }, "270: right" },
        { 45, 0, 2, 1, -1, false, 5 - r2, 5 + r2, { 5, 5, 0.2 * r2, -0.2 * r2, 1 }, "other angles: at the tail" },
        { 0, 0, 2, 0.1, 20, false, 5, 5.6, { 5, 5, 0, -0.4, 0.6 }, "at least 1.5 head lengths long" },
        { 0, 2, 2, 3, -1, false, 5, 8, { 5, 5, 0, -0.2, 3 }, "length on the scale: 3 / 2 x 2" },
        { 0, 0, 2, 1, -1, true, 5, 6.2, { 5, 5, 0, -0.2, 1.2, 5.2, 5, 0, -0.2, 1 }, "two leaders, c apart" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawLeaderLabel(&g.graph, 5, 5, c.scaleLength, c.reference, c.length, c.angle, 0, "AB", c.percent,
                           c.bTwoLines, 0);
        std::vector<double> leaders;
        for (const std::vector<double>& n : Numbers(g.fake.Calls("DrawArrowText")))
            leaders.insert(leaders.end(), n.begin(), n.end());
        ASSERT_EQ(c.leaders.size(), leaders.size());
        for (size_t i = 0; i < leaders.size(); ++i)
            EXPECT_NEAR(c.leaders[i], leaders[i], 1e-6) << i;
        const std::vector<DrawnText> texts = DrawnTexts(g.fake);
        ASSERT_EQ(1u, texts.size());
        EXPECT_NEAR(c.tx, texts[0].x, 1e-9);
        EXPECT_NEAR(c.ty, texts[0].y, 1e-9);
    }

    // A tagged label: the leader and the text belong to the object.
    Graph2D g;
    CDrawContext dc;
    // With 0x20 in the last argument the text at angle 0 is centred and starts at 4.5 instead of
    // 5.
    dc.DrawLeaderLabel(&g.graph, 5, 5, 0, 2, 1, 0, 31, "AB", -1, false, 0x20);
    // The first call is GetTextWidth, so the tag is the second call.
    EXPECT_EQ("SetObjectTag(31, 2)", g.fake.Calls()[1]);
    for (const Vt2DShape& shape : g.fake.Scene().Shapes())
        EXPECT_EQ(31, shape.nTag);
    EXPECT_NEAR(4.5, DrawnTexts(g.fake)[0].x, 1e-9);
}

// Checks where the axis cross lands for each corner flag and flip, the offsets of its texts, its
// grey pen, and that the caller's line colour comes back.
TEST(CDrawContextDiagramTest, AxisCrossInACornerOfTheView)
{
    struct Case
    {
        int flags;
        bool bFlipX, bFlipY;
        double ox, oy, xEndX, xEndY, yEndX, yEndY;
        const char* why;
    };
    // A view of 50 by 20 at 10 per cent: arms of 2, heads of 0.5, texts of 0.7.
    const Case cases[] = {
        { 9, false, false, 0, 2, 2, 2, 0, 0, "lower left, y arm downwards" },
        { 10, false, false, 48, 2, 50, 2, 48, 0, "lower right" },
        { 0x30, true, true, 26, 9, 24, 9, 26, 11, "centre, both arms flipped" },
        { 5, true, true, 2, 18, 0, 18, 2, 20, "upper left, flipped" },
        { 0, false, false, 0, 0, 2, 0, 0, -2, "no corner: the origin" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        g.fake.SetWorldWindow(0, 0, 50, 20);
        CDrawContext dc;
        dc.SetLine(nullptr, RGB(255, 0, 0), 3);
        // 10 per cent of the shorter side, 20, gives arms of 2; with 0x30 and both arms flipped
        // the cross of 2 by 2 is centred on the view centre (25,10).
        dc.DrawAxisCross(&g.graph, c.flags, c.bFlipX, "X", c.bFlipY, "Z", 10);
        const std::vector<std::vector<double>> shafts = Numbers(g.fake.Calls("DrawLine"));
        ASSERT_EQ(2u, shafts.size());
        EXPECT_EQ((std::vector<double>{ c.ox, c.oy, c.xEndX, c.xEndY }), shafts[0]);
        EXPECT_EQ((std::vector<double>{ c.ox, c.oy, c.yEndX, c.yEndY }), shafts[1]);
        const std::vector<DrawnText> texts = DrawnTexts(g.fake);
        ASSERT_EQ(2u, texts.size());
        // The X text is moved 0.35, half of the text width 0.7, left of the arm end, except when
        // that arm is flipped.
        EXPECT_NEAR(c.xEndX - (c.bFlipX ? 0 : 0.35), texts[0].x, 1e-6);
        EXPECT_NEAR(c.xEndY - (c.bFlipY ? -0.2 : 0.9), texts[0].y, 1e-6);
        EXPECT_NEAR(c.yEndX + 0.25, texts[1].x, 1e-6);
        EXPECT_NEAR(c.yEndY - (c.bFlipY ? 0.7 : 0), texts[1].y, 1e-6);
        EXPECT_EQ("SetPen(0x00808080, 0, 0, TRUE)", g.fake.Calls("SetPen")[0]);
        EXPECT_EQ(RGB(255, 0, 0), dc.m_style.lineColour);
        // The call leaves the text height at 1.
        EXPECT_EQ(1.0f, dc.m_style.textHeight);
    }
}
