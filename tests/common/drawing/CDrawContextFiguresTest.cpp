// Point marks and the envelope diagram of the drawing context.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"

// The mark is a cross whose arms reach the mark size 1 on each side of (1.5, 2), so its lines run
// from 0.5 to 2.5 and from 1 to 3.
TEST(CDrawContextFiguresTest, PointMarkWithItsCoordinates)
{
    Graph2D g;
    CDrawContext dc;
    // COLORREF keeps red in the low byte, so RGB(255, 0, 0) reaches the pen as 0x000000FF. The
    // true flag adds a text with the coordinates to two decimals, followed by the name.
    dc.DrawPointMark(&g.graph, XY{ 1.5, 2 }, 1, true, RGB(255, 0, 0), "A");
    EXPECT_EQ("SetPen(0x000000FF, 0, 3, FALSE)\n"
              "DrawLine(0.5, 2, 2.5, 2)\n"
              "DrawLine(1.5, 1, 1.5, 3)\n"
              "SetObjectTag(0, 0)\n"
              "SetPen(0x00000000, 0, 3, TRUE)\n"
              "DrawText(1.5, 2, 0, 0.25, \"(1.50,2.00) A\")\n"
              "SetObjectTag(0, 0)\n"
              "SetPen(0x00000000, 0, 3, TRUE)\n"
              "SetPen(0x00000000, 0, 3, TRUE)\n",
              g.fake.CallsText());
    // After the mark, the context's text height reads 1, the same value as the mark size passed.
    EXPECT_EQ(1.0f, dc.m_style.textHeight);

    Graph2D marks;
    // Three points without text are drawn. Each mark is two lines, so there are six DrawLine calls
    // and no DrawText, even though an empty name is passed.
    dc.DrawPointMarks(&marks.graph, XYVector{ { 0, 0 }, { 1, 1 }, { 2, 2 } }, 0.5, false, 0, "");
    EXPECT_EQ(6u, marks.fake.Calls("DrawLine").size());
    EXPECT_TRUE(marks.fake.Calls("DrawText").empty());
}

TEST(CDrawContextFiguresTest, EnvelopeLabelsAtEndsAndExtremes)
{
    // Box 10 by 4: x scale 2.5; the largest value 3 takes half the height, so z scale 2/3.
    Graph2D g;
    CDrawContext dc;
    const fXZZVector values = { { 0, -2, 0 }, { 1, -2, 3 }, { 2, -2, 1 }, { 3, -2, 3 }, { 4, -2, 0 } };
    // The corners come as (10, 4) and then (0, 0). The expected places below still span x 0 to 10,
    // with the baseline at y 2, halfway up the box.
    dc.DrawEnvelopeDiagram(&g.graph, XY{ 10, 4 }, XY{ 0, 0 }, 0, values, 0, RGB(0, 255, 0));

    // Labels arrive in order: the zmin ones first, then the zmax ones, each group from the first
    // station onwards.
    const std::vector<DrawnText> labels = DrawnTexts(g.fake);
    const DrawnText expected[] = {
        { 0, 2 + 4.0 / 3, "-2.00" },   // zmin: only the ends, the flat stretch has none
        { 10, 2 + 4.0 / 3, "-2.00" },
        { 2.5, 0, "3.00" },             // zmax: the strict extremes; the ends are nearly 0
        { 5, 2 - 2.0 / 3, "1.00" },
        { 7.5, 0, "3.00" },
    };
    // There are two zmin labels and three zmax labels. The flat zmin stretch between the ends adds
    // none, and the ends of the zmax side, being nearly 0, add none either.
    ASSERT_EQ(5u, labels.size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, labels[i].x, 1e-6);
        EXPECT_NEAR(expected[i].y, labels[i].y, 1e-6);
        EXPECT_EQ(expected[i].text, labels[i].text);
    }
    // A point mark of a third of the text height at every label.
    EXPECT_EQ(2 * 5u, g.fake.Calls("DrawLine").size() - 1);

    // The band: start, the zmin side, the far end, the zmax side backwards; on the baseline y = 2.
    const std::vector<std::string> polygons = g.fake.Calls("DrawPolygon");
    ASSERT_EQ(2u, polygons.size());
    const std::vector<double> band = CallNumbers(polygons[0]);
    // The polygon numbers are the point count, then all twelve x values, then all twelve y values,
    // hence 1 + 2 * 12.
    ASSERT_EQ(1u + 2 * 12, band.size());
    const double xs[12] = { 0, 0, 2.5, 5, 7.5, 10, 10, 10, 7.5, 5, 2.5, 0 };
    // Tracing one point: zmax 1 at station 2 gives x = 2 * 2.5 = 5 and y = 2 - 1 * 2/3. zmin -2
    // lies on the other side of the baseline, at 2 + 4/3.
    const double ys[12] = { 2, 2 + 4.0 / 3, 2 + 4.0 / 3, 2 + 4.0 / 3, 2 + 4.0 / 3, 2 + 4.0 / 3, 2, 2, 0, 2 - 2.0 / 3, 0, 2 };
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(xs[i], band[1 + i], 1e-6) << i;
        EXPECT_NEAR(ys[i], band[13 + i], 1e-6) << i;
    }
    // The second SetPen carries the diagram colour: green RGB(0, 255, 0) reads 0x0000FF00.
    EXPECT_EQ("SetPen(0x0000FF00, 0, 0, TRUE)", g.fake.Calls("SetPen")[1]);
    // The first line drawn is the baseline across the box at y 2. This is why the mark count above
    // subtracts one line.
    const std::vector<double> baseline = CallNumbers(g.fake.Calls("DrawLine")[0]);
    EXPECT_EQ((std::vector<double>{ 0, 2, 10, 2 }), baseline);
}

TEST(CDrawContextFiguresTest, EnvelopeLabelsCloseTogetherLoseTheirTexts)
{
    struct Case
    {
        fXZZVector values;
        std::vector<std::string> texts;
        const char* why;
    };
    const Case cases[] = {
        { { { 0, 0, 0 }, { 1, 3, 0 }, { 1.1f, 2.95f, 0 }, { 1.2f, 3, 0 }, { 4, 0, 0 } },
          { "3.00", "", "" },
          "extremes within 5 per cent: places kept, only the first keeps its text, also after a lost one" },
        { { { 0, -0.25f, 0 }, { 2, -3, 0 }, { 4, -1, 0 } },
          { "", "-3.00", "-1.00" },
          "a small first value lies within 5 per cent of the start of the baseline" },
        { { { 0, 0, 0 }, { 2, 0, 0 }, { 4, 0, 0 } }, {}, "nothing but zeros: no labels, a flat band" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // Here the corners come in the order (0, 0), (10, 4), with colour 0.
        dc.DrawEnvelopeDiagram(&g.graph, XY{ 0, 0 }, XY{ 10, 4 }, 0, c.values, 0, 0);
        std::vector<std::string> texts;
        // Only the texts are compared, so a label that lost its text shows as an empty string in
        // its place.
        for (const DrawnText& label : DrawnTexts(g.fake))
            texts.push_back(label.text);
        EXPECT_EQ(c.texts, texts);
        // Neither the close labels nor the all-zero values may put a nan or inf into any call.
        EXPECT_EQ(std::string::npos, g.fake.CallsText().find("nan"));
        EXPECT_EQ(std::string::npos, g.fake.CallsText().find("inf"));
    }
}

TEST(CDrawContextFiguresTest, EnvelopeFromTheFarEndTurnsAboutIt)
{
    // These are the same values as the first envelope test: stations 0 to 4, a constant -2, and a
    // third value of 0, 3, 1, 3, 0.
    const fXZZVector values = { { 0, -2, 0 }, { 1, -2, 3 }, { 2, -2, 1 }, { 3, -2, 3 }, { 4, -2, 0 } };
    Graph2D g;
    CDrawContext dc;
    // Passing 2 mirrors the stations: station 0 lands at x 10 and station 4 at x 0.
    dc.DrawEnvelopeDiagram(&g.graph, XY{ 0, 0 }, XY{ 10, 4 }, 0, values, 2, 0);
    // Mirrored: the first station lies at the far end; the labels keep their stations.
    const std::vector<DrawnText> labels = DrawnTexts(g.fake);
    ASSERT_EQ(5u, labels.size());
    EXPECT_NEAR(10, labels[0].x, 1e-6);
    EXPECT_NEAR(0, labels[1].x, 1e-6);
    // The 3.00 label at station 1 moves from x 2.5 to 10 - 2.5 = 7.5.
    EXPECT_NEAR(7.5, labels[2].x, 1e-6);
    EXPECT_EQ("3.00", labels[2].text);

    Graph2D turned;
    const double halfPi = 1.5707963267948966;
    // A quarter turn rotates about (10, 2), the start of the mirrored baseline. Its other end (0,
    // 2) lies 10 back along x, so it goes to (10, -8).
    dc.DrawEnvelopeDiagram(&turned.graph, XY{ 0, 0 }, XY{ 10, 4 }, halfPi, values, 2, 0);
    const std::vector<double> baseline = CallNumbers(turned.fake.Calls("DrawLine")[0]);
    ASSERT_EQ(4u, baseline.size());
    EXPECT_NEAR(10, baseline[0], 1e-9);
    EXPECT_NEAR(-8, baseline[1], 1e-9);
    EXPECT_NEAR(10, baseline[2], 1e-9);
    EXPECT_NEAR(2, baseline[3], 1e-9);
    // The third number of the first DrawText is the text angle in degrees, 90 for the quarter
    // turn.
    EXPECT_NEAR(90.0, CallNumbers(turned.fake.Calls("DrawText")[0])[2], 1e-9);
}

TEST(CDrawContextFiguresTest, EnvelopeLeavesTheCallersStyleAndSavedStyle)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLine(nullptr, RGB(0, 0, 255), 1);
    // At this point the saved style holds the blue line.
    dc.SaveStyle();
    dc.SetLineAndFill(nullptr, RGB(255, 0, 0), 3, RGB(1, 2, 3), 1);
    // The figure is drawn with the red line, line style 3 and fill RGB(1, 2, 3) in force.
    dc.DrawEnvelopeDiagram(&g.graph, XY{ 0, 0 }, XY{ 10, 4 }, 0, fXZZVector{ { 0, -1, 1 }, { 2, -3, 2 }, { 4, -1, 1 } },
                           0, RGB(0, 255, 0));
    // The point marks inside save the style themselves; the figure still ends in its own start.
    EXPECT_EQ(RGB(255, 0, 0), dc.m_style.lineColour);
    EXPECT_EQ(3, dc.m_style.lineStyle);
    EXPECT_EQ(RGB(1, 2, 3), dc.m_style.fillColour);
    EXPECT_EQ(1, dc.m_style.fillStyle);
    // The saved style no longer holds the blue line saved before the call; it now holds the red
    // style that was in force during the call.
    EXPECT_EQ(RGB(255, 0, 0), dc.m_savedStyle.lineColour);
    const std::deque<std::string>& calls = g.fake.Calls();
    ASSERT_GE(calls.size(), 2u);
    // Both of the last two calls set the red pen back, as 0x000000FF with line style 3.
    EXPECT_EQ("SetPen(0x000000FF, 3, 1, TRUE)", calls[calls.size() - 1]);
    EXPECT_EQ("SetPen(0x000000FF, 3, 1, TRUE)", calls[calls.size() - 2]);

    Graph2D nothing;
    // An empty value list sends nothing to the graph, not even a pen.
    dc.DrawEnvelopeDiagram(&nothing.graph, XY{ 0, 0 }, XY{ 10, 4 }, 0, fXZZVector(), 0, 0);
    EXPECT_TRUE(nothing.fake.Calls().empty());
}
