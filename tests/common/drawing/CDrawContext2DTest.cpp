// The 2D primitives of the drawing context, by the calls they make on the control.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingTestSupport.h"

namespace {
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
}

// The pen's colour prints as a COLORREF, so kRed shows as 0x000000FF and kGreen as 0x0000FF00.
// Fill style 3 means no fill pass; style 0 first draws the shape with the fill colour, then the
// outline with the line colour in style 3. Only the rectangle sends one more pen at the end,
// carrying the style's fill number.
TEST(CDrawContext2DTest, FilledShapesGetTheirOutlineOnTop)
{
    struct Case
    {
        int fillStyle;
        bool bRectangle;
        const char* calls;
        const char* why;
    };
    const Case cases[] = {
        { 3, false, "SetPen(0x000000FF, 1, 3, TRUE)\nDrawPolygon(3, [0 2 2], [0 0 1.5])\n",
          "polygon without fill: the outline alone" },
        { 0, false,
          "SetPen(0x0000FF00, 1, 0, TRUE)\nDrawPolygon(3, [0 2 2], [0 0 1.5])\n"
          "SetPen(0x000000FF, 1, 3, TRUE)\nDrawPolygon(3, [0 2 2], [0 0 1.5])\n",
          "filled polygon: fill pass, outline pass; the control keeps the outline pen" },
        { 3, true, "SetPen(0x000000FF, 1, 3, TRUE)\nDrawRectangle(0, 0, 2, 1.5)\nSetPen(0x000000FF, 1, 3, TRUE)\n",
          "rectangle without fill: drawn once, the pen sent again" },
        { 0, true,
          "SetPen(0x0000FF00, 1, 0, TRUE)\nDrawRectangle(0, 0, 2, 1.5)\n"
          "SetPen(0x000000FF, 1, 3, TRUE)\nDrawRectangle(0, 0, 2, 1.5)\nSetPen(0x000000FF, 1, 0, TRUE)\n",
          "filled rectangle: twice, the pen ends with the style's fill" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.SetLineAndFill(nullptr, kRed, 1, kGreen, c.fillStyle);
        dc.SetPenFlag(nullptr, 5);
        if (c.bRectangle)
            dc.DrawRectangle(&g.graph, 0, 0, 2, 1.5);
        else
            dc.DrawPolygon(&g.graph, XYVector{ { 0, 0 }, { 2, 0 }, { 2, 1.5 } });
        EXPECT_EQ(c.calls, g.fake.CallsText());
        EXPECT_EQ(5, dc.m_style.flag);
    }
}

// 2500 points go to the control as one shape, with no splitting into pieces.
TEST(CDrawContext2DTest, LongPolygonsReachTheControlWhole)
{
    Graph2D g;
    CDrawContext dc;
    XYVector points;
    for (int i = 0; i < 2500; ++i)
        points.push_back(XY{ static_cast<double>(i), static_cast<double>(i % 7) });
    dc.DrawPolygon(&g.graph, points);
    ASSERT_EQ(1u, g.fake.Scene().Shapes().size());
    EXPECT_EQ(2500u, g.fake.Scene().Shapes()[0].pts.size());
    EXPECT_EQ(2499.0, g.fake.Scene().Shapes()[0].pts.back().x);

    g.fake.ClearCalls();
    // An empty point list sends nothing at all, not even a pen.
    dc.DrawPolygon(&g.graph, XYVector());
    EXPECT_TRUE(g.fake.Calls().empty());
}

// A circle is drawn as arcs, first the fill pass and then the outline pass, and the pen is sent
// twice more at the end; the context's line colour and fill style stay as set.
TEST(CDrawContext2DTest, CircleDrawsTwoArcsAndKeepsTheStyle)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLineAndFill(nullptr, kRed, 0, kGreen, 3);
    dc.DrawCircle(&g.graph, 1, 2, 3);
    EXPECT_EQ("SetPen(0x0000FF00, 0, 3, TRUE)\nDrawArc(1, 2, 2.5, 2, 2.5, 2)\n"
              "SetPen(0x000000FF, 0, 3, TRUE)\nDrawArc(1, 2, 2.5, 2, 2.5, 2)\n"
              "SetPen(0x000000FF, 0, 3, TRUE)\nSetPen(0x000000FF, 0, 3, TRUE)\n",
              g.fake.CallsText());
    EXPECT_EQ(kRed, dc.m_style.lineColour);
    EXPECT_EQ(3, dc.m_style.fillStyle);

    g.fake.ClearCalls();
    dc.SetFillStyle(nullptr, 0);
    dc.DrawCircleShape(&g.graph, 0, 0, 2);
    // With fill style 0 the first pen fills, the third draws the outline in style 3, and the fifth
    // leaves the pen with the fill style 0.
    EXPECT_EQ("SetPen(0x0000FF00, 0, 0, TRUE)", g.fake.Calls()[0]);
    EXPECT_EQ("SetPen(0x000000FF, 0, 3, TRUE)", g.fake.Calls()[2]);
    EXPECT_EQ("SetPen(0x000000FF, 0, 0, TRUE)", g.fake.Calls()[4]);
    EXPECT_EQ(0, dc.m_style.fillStyle);
}

// The head is a triangle with its tip on the end point, reaching back by the head length along the
// shaft, with half its width a third of the head length. Oblique case: the direction (3, 4) / 5
// times 5 puts the back at the origin, and (0.8, -0.6) times 5/3 gives the corners (4/3, -1) and
// (-4/3, 1). A vertical shaft uses 0.0001 for dx, also after a tiny dx rounds to 0.
TEST(CDrawContext2DTest, ArrowHeads)
{
    struct Case
    {
        double x1, y1, x2, y2, head;
        double hx1, hy1, hx2, hy2;   // the two back corners of the head
        const char* why;
    };
    const Case cases[] = {
        { 0, 0, 10, 0, 3, 7, -1, 7, 1, "to the right" },
        { 10, 0, 0, 0, 3, 3, 1, 3, -1, "to the left: turned by pi" },
        { 0, 0, 0, 10, 3, 1, 7, -1, 7, "straight up: dx counts as 0.0001" },
        { 0, 10, 0, 0, 3, -1, 3, 1, 3, "straight down" },
        { 0, 0, 3, 4, 5, 4.0 / 3.0, -1, -4.0 / 3.0, 1, "oblique: head of 5, half width 5/3" },
        { 0, 0, 0.00004, 2, 0.6, 0.2, 1.4, -0.2, 1.4, "a tiny dx rounds to 0 at 4 decimals" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawArrow(&g.graph, c.x1, c.y1, c.x2, c.y2, c.head, 0);
        const std::vector<std::string> lines = g.fake.Calls("DrawLine");
        ASSERT_EQ(1u, lines.size());
        const std::vector<double> shaft = CallNumbers(lines[0]);
        EXPECT_EQ((std::vector<double>{ c.x1, c.y1, c.x2, c.y2 }), shaft);
        const std::vector<std::string> heads = g.fake.Calls("DrawPolygon");
        ASSERT_EQ(1u, heads.size());
        // The polygon call gives the point count, then the three x values, then the three y
        // values; the first point is the tip.
        const std::vector<double> n = CallNumbers(heads[0]);
        ASSERT_EQ(7u, n.size());
        EXPECT_EQ(3.0, n[0]);
        EXPECT_NEAR(c.x2, n[1], 1e-9);
        EXPECT_NEAR(c.y2, n[4], 1e-9);
        EXPECT_NEAR(c.hx1, n[2], 1e-3);
        EXPECT_NEAR(c.hy1, n[5], 1e-3);
        EXPECT_NEAR(c.hx2, n[3], 1e-3);
        EXPECT_NEAR(c.hy2, n[6], 1e-3);
    }
}

// A nonzero id wraps the drawing in SetObjectTag(7, 2) and SetObjectTag(0, 0). The shaft goes in
// the active colour RGB(64, 64, 192) at width 0; the head uses the line pen, and the line pen is
// sent again at the end.
TEST(CDrawContext2DTest, TaggedArrowHasItsShaftInTheActiveColour)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLine(nullptr, kRed, 3);
    dc.DrawArrow(&g.graph, 0, 0, 10, 0, 3, 7);
    const std::vector<std::string> names = CallNames(g.fake.Calls());
    EXPECT_EQ((std::vector<std::string>{ "SetObjectTag", "SetPen", "DrawLine", "SetPen", "DrawPolygon", "SetObjectTag",
                                         "SetPen" }),
              names);
    EXPECT_EQ("SetObjectTag(7, 2)", g.fake.Calls()[0]);
    EXPECT_EQ("SetPen(0x00C04040, 0, 3, TRUE)", g.fake.Calls()[1]);
    EXPECT_EQ("SetPen(0x000000FF, 3, 3, TRUE)", g.fake.Calls()[3]);
    EXPECT_EQ("SetObjectTag(0, 0)", g.fake.Calls()[5]);
    EXPECT_EQ("SetPen(0x000000FF, 3, 3, TRUE)", g.fake.Calls()[6]);
    EXPECT_EQ(RGB(64, 64, 192), g.fake.Scene().Shapes()[0].pen.colour);
    EXPECT_EQ(7, g.fake.Scene().Shapes()[1].nTag);
}

// DrawDimension gets the style's text height (2) and the text height passed in, or half the
// style's when 0 is passed. The tag calls come even for id 0, and the pen is restored twice. Equal
// end points produce no call at all.
TEST(CDrawContext2DTest, DimensionOffsetsAndTextHeight)
{
    struct Case
    {
        double x1, y1, x2, y2, offset, textHeight;
        long id;
        const char* calls;
        const char* why;
    };
    const Case cases[] = {
        { 0, 0, 5, 0, 0.5, 0.3, 0,
          "SetObjectTag(0, 0)\nSetPen(0x00C04040, 0, 3, TRUE)\n"
          "DrawDimension(0, 0, 5, 0, 0.5, 0.25, 2, 0.3, \"5,00\", 2, FALSE, 32)\n"
          "SetObjectTag(0, 0)\nSetPen(0x000000FF, 3, 3, TRUE)\nSetPen(0x000000FF, 3, 3, TRUE)\n",
          "plain: active colour, the style's text height as reference" },
        { 0, 0, 5, 0, -2, 0, 9,
          "SetObjectTag(9, 2)\nSetPen(0x00C04040, 0, 3, TRUE)\n"
          "DrawDimension(-3, 0, 2, 0, 1, 0.25, 2, 1, \"5,00\", 2, FALSE, 32)\n"
          "SetObjectTag(0, 0)\nSetPen(0x000000FF, 3, 3, TRUE)\nSetPen(0x000000FF, 3, 3, TRUE)\n",
          "offset -2 moves both points 3 to the left with offset 1; height 0 is half the style's" },
        { 2, 3, 2, 3, 0.5, 0.3, 4, "", "equal points: nothing, also with a text" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.SetLine(nullptr, kRed, 3);
        dc.SetTextSize(nullptr, 2.0f, 16);
        dc.DrawDimension(&g.graph, c.x1, c.y1, c.x2, c.y2, c.offset, 0.25, "5,00", c.id, c.textHeight, 0x20);
        EXPECT_EQ(c.calls, g.fake.CallsText());
        EXPECT_EQ(kRed, dc.m_style.lineColour);
        EXPECT_EQ(3, dc.m_style.lineStyle);
    }
}

// A tagged text is drawn with the active colour and TRUE as the pen's last argument; an untagged
// one uses the line colour and FALSE. Both are followed by SetObjectTag(0, 0).
TEST(CDrawContext2DTest, TextsWithAndWithoutTag)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLine(nullptr, kRed, 0);
    dc.SetTextSize(nullptr, 0.5f, 16);
    dc.SetPenFlag(nullptr, 0);
    dc.DrawText(&g.graph, 1, 2, "Pfahlkopf", 12);
    dc.DrawText(&g.graph, 1, 2, "Fuß", 0);
    EXPECT_EQ("SetObjectTag(12, 2)\nSetPen(0x00C04040, 0, 3, TRUE)\nDrawText(1, 2, 0, 0.5, \"Pfahlkopf\")\n"
              "SetObjectTag(0, 0)\n"
              "SetObjectTag(0, 0)\nSetPen(0x000000FF, 0, 3, FALSE)\nDrawText(1, 2, 0, 0.5, \"Fuß\")\n"
              "SetObjectTag(0, 0)\n",
              g.fake.CallsText());
    EXPECT_EQ(0, dc.m_style.flag);
    EXPECT_EQ(12, g.fake.Scene().Shapes()[0].nTag);
}

// Each character is 0.5 wide at height 1, so the text is 4 wide: right-aligned start 10 - 4 = 6,
// centred start 10 - 2 = 8, and both flags together 10 - 4 - 2 = 4.
TEST(CDrawContext2DTest, AlignedTextShifts)
{
    struct Case
    {
        int flags;
        double x;
        const char* why;
    };
    // "abcdefgh" is 4 wide at height 1 on the double.
    const Case cases[] = {
        { 0, 10, "no flag: starts at x" },
        { 1, 10, "left-aligned: no shift" },
        { 2, 6, "right-aligned: ends at x" },
        { 0x20, 8, "centred on x" },
        { 0x22, 4, "both shifts add up" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both overloads, with the flags before or after the text, must give the same start.
        for (int form = 0; form < 2; ++form) {
            Graph2D g;
            CDrawContext dc;
            if (form == 0)
                dc.DrawAlignedText(&g.graph, 10, 5, c.flags, "abcdefgh", 0);
            else
                dc.DrawAlignedText(&g.graph, 10, 5, "abcdefgh", c.flags, 0);
            const std::vector<std::string> texts = g.fake.Calls("DrawText");
            ASSERT_EQ(1u, texts.size());
            EXPECT_EQ(c.x, CallNumbers(texts[0])[0]);
        }
    }
}
