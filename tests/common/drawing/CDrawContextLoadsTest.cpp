// Load figures and diagrams: point and line loads, the load band, the value scale, the column
// chart, the moment parabola and the panel diagrams.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"

namespace {

const double kPi = 3.14159265358979323846;

// The shafts of the arrows drawn (the lines of the call list that are no other figure's).
std::vector<std::vector<double>> Lines(const FakeGraph2D& fake)
{
    return MethodNumbers(fake, "DrawLine");
}

}  // namespace

TEST(CDrawContextLoadsTest, PointLoadLengthDirectionAndLabel)
{
    struct Case
    {
        double value, angle;
        std::vector<double> shaft;
        DrawnText label;
        const char* why;
    };
    const Case cases[] = {
        { 5, 0, { 2, 10, 2, 3 }, { 1, 9, "5 kN" }, "0.4 L + 5/10 * 0.6 L = 7 above the point" },
        { -5, 0, { 2, 3, 2, 10 }, { 1, 9, "5 kN" }, "a negative value points away from the point" },
        { 10, kPi / 2, { -8, 3, 2, 3 }, { -7, 2, "5 kN" }, "turned by 90 degrees: from the left" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawPointLoad(&g.graph, 2, 3, 10, 10, c.value, c.angle, 4, "5 kN", -1);
        const std::vector<std::vector<double>> lines = Lines(g.fake);
        ASSERT_EQ(2u, lines.size());  // tagged, then untagged
        ExpectNumbers(c.shaft, lines[0], 1e-9);
        ExpectNumbers(c.shaft, lines[1], 1e-9);
        const std::vector<DrawnText> texts = DrawnTexts(g.fake);
        ASSERT_EQ(1u, texts.size());
        EXPECT_NEAR(c.label.x, texts[0].x, 1e-9);
        EXPECT_NEAR(c.label.y, texts[0].y, 1e-9);
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }
    Graph2D g;
    CDrawContext dc;
    dc.DrawPointLoad(&g.graph, 0, 0, 10, 10, 0, 0, 0, "0", -1);
    dc.DrawPointLoad(&g.graph, 0, 0, 0, 10, 5, 0, 0, "5", -1);
    EXPECT_EQ("", g.fake.CallsText());
}

TEST(CDrawContextLoadsTest, LineLoadAreaArrowsAndLabels)
{
    Graph2D g;
    CDrawContext dc;
    dc.DrawLineLoad(&g.graph, 10, 0, 0, 0, 10, 10, 5, 10, 0, 6, "5", "10", -1);
    // The points are swapped so that the span runs left to right.
    const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
    ExpectNumbers({ 4, 0, 0, 10, 10, 2, 7, 10, 2 }, polygons[0], 1e-9);
    const std::vector<std::vector<double>> lines = Lines(g.fake);
    // Three edges of the area, the dashed base, then four arrows: tagged, then untagged.
    ASSERT_EQ(8u, lines.size());
    ExpectNumbers({ 0, 7, 10, 10 }, lines[2], 1e-9);
    ExpectNumbers({ 0, 2, 10, 2 }, lines[3], 1e-9);
    ExpectNumbers({ 0, 7, 0, 0 }, lines[4], 1e-9);
    ExpectNumbers({ 10, 10, 10, 0 }, lines[5], 1e-9);
    // The first head (after the area, drawn twice): 35 % of L.
    const std::vector<double> head = polygons[4];
    EXPECT_NEAR(3.5, head[5] - head[4], 1e-4);  // a vertical shaft counts dx as 0.0001
    const std::vector<DrawnText> texts = DrawnTexts(g.fake);
    ASSERT_EQ(2u, texts.size());
    EXPECT_NEAR(6, texts[0].y, 1e-9);
    EXPECT_NEAR(9, texts[1].y, 1e-9);
    EXPECT_EQ("SetPen(0x00FFDAB5, 1, 0, TRUE)", g.fake.Calls("SetPen")[6]);

    // One text: a single label in the middle of the span.
    Graph2D one;
    dc.DrawLineLoad(&one.graph, 0, 0, 10, 0, 10, 10, 5, 10, 0, 0, "q", "", -1);
    const std::vector<DrawnText> middle = DrawnTexts(one.fake);
    ASSERT_EQ(1u, middle.size());
    EXPECT_NEAR(5 - 0.25, middle[0].x, 1e-9);
    EXPECT_NEAR(7.5, middle[0].y, 1e-9);

    Graph2D none;
    dc.DrawLineLoad(&none.graph, 0, 0, 10, 0, 10, 10, 0, 0, 0, 0, "q", "", -1);
    dc.DrawLineLoad(&none.graph, 1, 1, 1, 1, 10, 10, 5, 5, 0, 0, "q", "", -1);
    EXPECT_EQ("", none.fake.CallsText());
    ExpectSameStyle(DrawStyle(), dc.m_style);
}

TEST(CDrawContextLoadsTest, LoadBandValues)
{
    struct Case
    {
        double x2, y2, maxValue, L, q1, q2, angle, headPercent;
        std::vector<double> band;  // empty: nothing drawn
        const char* why;
    };
    const Case cases[] = {
        { 10, 0, 10, 5, 4, 10, -1, -1, { 0, 0, 10, 0, 0, -0.5, 2, 5 }, "along the span; heads of 10 % of L" },
        { 10, 0, 0, 5, 0.2, 3, -1, -1, { 0, 0, 10, 0, 0, -0.5, 0.75, 3 },
          "no maximum: the values are the lengths, at least 1.5 heads" },
        { 10, 0, 6, 3, -3, 6, 45, 20, { 0, 0, 10, 0, 0.5, -0.5, 0.9, 3 },
          "a negative load counts as 0; short head components grow to half the text height" },
        { 10, 10, 10, 4, 5, 5, -1, 50, { 0, 0, 10, 10, 1.414214, -1.414214, 3, 3 }, "an oblique span" },
        { 10, 0, 10, 5, -2, 0, -1, -1, {}, "no load" },
        { 0.00001, 0, 10, 5, 4, 4, -1, -1, {}, "points equal at 4 decimals" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        dc.DrawLoadBand(&g.graph, 0, 0, c.x2, c.y2, c.maxValue, c.L, c.q1, c.q2, c.angle, 0, "a", "b", c.headPercent);
        const std::vector<std::vector<double>> bands = MethodNumbers(g.fake, "DrawLoadBand");
        if (c.band.empty()) {
            EXPECT_EQ("", g.fake.CallsText());
            continue;
        }
        ASSERT_EQ(1u, bands.size());
        ExpectNumbers(c.band, bands[0], 1e-6);
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }

    // A tagged band ends its tag; the pen is sent three times at the end.
    Graph2D g;
    CDrawContext dc;
    dc.DrawLoadBand(&g.graph, 0, 0, 10, 0, 10, 5, 4, 10, -1, 9, "a", "b", -1);
    const std::deque<std::string>& calls = g.fake.Calls();
    EXPECT_EQ("SetObjectTag(9, 2)", calls[0]);
    EXPECT_EQ("SetPen(0x00C04040, 0, 3, TRUE)", calls[1]);
    EXPECT_EQ("SetPen(0x00C04040, 0, 0, TRUE)", calls[2]);
    EXPECT_EQ("SetObjectTag(0, 0)", calls[4]);
    EXPECT_EQ((std::vector<std::string>{ "SetObjectTag", "SetPen", "SetPen", "DrawLoadBand", "SetObjectTag", "SetPen",
                                         "SetPen", "SetPen" }),
              CallNames(calls));
}

TEST(CDrawContextLoadsTest, ValueScaleTicksLabelsAndMarks)
{
    Graph2D g;
    CDrawContext dc;
    dc.DrawValueScale(&g.graph, 0, 0, 10, 20, 3, 0.5, 6, std::vector<ScaleMark>{ { "Grenze", 3 }, { "keine", 0 } },
                      "z", "kN");
    const std::vector<std::vector<double>> lines = Lines(g.fake);
    // Axis shaft, cross line, three ticks left of the axis, one mark across the box.
    ASSERT_EQ(6u, lines.size());
    ExpectNumbers({ 0, -0.4, 0, 20 }, lines[0], 1e-9);
    ExpectNumbers({ -0.4, 0, 10, 0 }, lines[1], 1e-9);
    for (int k = 1; k <= 3; ++k)
        ExpectNumbers({ 0, 20.0 / 3.5 * k, -0.4, 20.0 / 3.5 * k }, lines[1 + k], 1e-9);
    ExpectNumbers({ 0, 60.0 / 7.0, 10, 60.0 / 7.0 }, lines[5], 1e-9);

    std::vector<std::string> texts;
    for (const DrawnText& t : DrawnTexts(g.fake))
        texts.push_back(t.text);
    EXPECT_EQ((std::vector<std::string>{ "2.00", "4.00", "6.00", "z", "kN", "Grenze" }), texts);
    EXPECT_EQ(0.5f, dc.m_style.textHeight);

    // 0.666 and 0.333 of a maximum of 3 round to 2.00 and 1.00.
    Graph2D three;
    dc.DrawValueScale(&three.graph, 0, 0, 10, 20, 1, 0.5, 3, {}, "", "");
    std::vector<std::string> labels;
    for (const DrawnText& t : DrawnTexts(three.fake))
        labels.push_back(t.text);
    EXPECT_EQ((std::vector<std::string>{ "1.00", "2.00", "3.00", "", "" }), labels);
    // Side 1: the values grow from x2 towards x1, the ticks below y1.
    ExpectNumbers({ 10 - 10.0 / 3.5, 0, 10 - 10.0 / 3.5, -0.4 }, Lines(three.fake)[2], 1e-9);
}

TEST(CDrawContextLoadsTest, ColumnChartLayout)
{
    struct Case
    {
        std::vector<double> values;
        std::vector<double> lefts;
        double width;
        const char* why;
    };
    const Case cases[] = {
        { { 10, 20, 40 }, { 21, 41, 61 }, 18, "pitch 20 % of the width, the row centred" },
        { { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, { -4.45, 6.55 }, 9.9, "ten columns: pitch W/n + 1 overhangs the box" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        std::vector<ChartColumn> columns;
        for (double v : c.values)
            columns.push_back(ChartColumn{ RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0), "S", v, "" });
        dc.DrawColumnChart(&g.graph, 0, 0, 100, 50, -1, 30, 25, columns, "", "", -1, 0);
        const std::vector<std::vector<double>> rectangles = MethodNumbers(g.fake, "DrawRectangle");
        ASSERT_EQ(2 * c.values.size(), rectangles.size());
        for (size_t i = 0; i < c.lefts.size(); ++i) {
            EXPECT_NEAR(c.lefts[i], rectangles[2 * i][0], 1e-9) << i;
            EXPECT_NEAR(c.width, rectangles[2 * i][2] - rectangles[2 * i][0], 1e-9) << i;
        }
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }

    // Heights from y2, colours by the lines, and the lines' texts.
    Graph2D g;
    CDrawContext dc;
    std::vector<ChartColumn> columns;
    for (double v : { 10.0, 20.0, 40.0 })
        columns.push_back(ChartColumn{ RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0), "S", v, "" });
    dc.DrawColumnChart(&g.graph, 0, 0, 100, 50, -1, 30, 25, columns, "", "Grenze", -1, 0);
    const std::vector<std::vector<double>> lines = Lines(g.fake);
    ExpectNumbers({ 0, 12.5, 100, 12.5 }, lines[0], 1e-9);
    ExpectNumbers({ 0, 18.75, 100, 18.75 }, lines[1], 1e-9);
    const std::vector<std::vector<double>> rectangles = MethodNumbers(g.fake, "DrawRectangle");
    EXPECT_NEAR(37.5, rectangles[0][3], 1e-9);
    EXPECT_NEAR(25, rectangles[2][3], 1e-9);
    EXPECT_NEAR(0, rectangles[4][3], 1e-9);
    const std::vector<std::string> pens = g.fake.Calls("SetPen");
    EXPECT_NE(pens.end(), std::find(pens.begin(), pens.end(), "SetPen(0x0000FF00, 0, 0, TRUE)"));
    EXPECT_NE(pens.end(), std::find(pens.begin(), pens.end(), "SetPen(0x000000FF, 0, 0, TRUE)"));
    EXPECT_EQ(pens.end(), std::find(pens.begin(), pens.end(), "SetPen(0x0000FFFF, 0, 0, TRUE)"));
    const std::vector<DrawnText> texts = DrawnTexts(g.fake);
    EXPECT_EQ("30.00", texts[texts.size() - 2].text);
    EXPECT_EQ("Grenze", texts.back().text);

    // Nothing to scale against.
    Graph2D none;
    dc.DrawColumnChart(&none.graph, 0, 0, 100, 50, -1, 30, 0, {}, "", "", -1, 0);
    EXPECT_EQ("", none.fake.CallsText());
}

TEST(CDrawContextLoadsTest, MomentParabolaVertexSupportsAndLabels)
{
    struct Case
    {
        double maxMoment;
        double vertexY, baseY, labelX, labelY, dimensionY;
        const char* why;
    };
    const Case cases[] = {
        { 20, 0, 50, 22.5, -2.6, 51, "a positive moment hangs from the base line at y2" },
        { -20, 50, 0, 22, 50.6, -2.6, "a negative one stands on the base line at y1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        DrawMomentParabola(&g.graph, 0, 0, 100, 50, 10, 3, c.maxMoment, false, 0, "A", "B", 2, false);
        // 30 segments up to the vertex and 70 after it, the vertex twice; no fill for 0.
        const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
        const std::vector<double>& curve = polygons[0];
        ASSERT_EQ(1u + 2 * 102, curve.size());
        EXPECT_NEAR(30, curve[1 + 30], 1e-9);
        EXPECT_NEAR(c.vertexY, curve[1 + 102 + 30], 1e-6);
        EXPECT_NEAR(c.vertexY, curve[1 + 102 + 31], 1e-6);
        EXPECT_EQ("SetPen(0x00000000, 0, 3, TRUE)", g.fake.Calls("SetPen")[1]);

        const std::vector<std::vector<double>> lines = Lines(g.fake);
        ExpectNumbers({ 0, c.baseY, 100, c.baseY }, lines[0], 1e-9);
        const double arrowFrom = c.baseY - 8;
        ExpectNumbers({ 0, arrowFrom, 0, arrowFrom + 6 }, lines[2], 1e-9);
        const std::vector<DrawnText> texts = DrawnTexts(g.fake);
        ASSERT_EQ(3u, texts.size());
        EXPECT_NEAR(c.baseY - 10.6, texts[0].y, 1e-9);
        EXPECT_EQ("max M=" + std::string(c.maxMoment > 0 ? "20.00" : "-20.00") + " KNm", texts[2].text);
        EXPECT_NEAR(c.labelX, texts[2].x, 1e-9);  // centred on the vertex
        EXPECT_NEAR(c.labelY, texts[2].y, 1e-9);
        const std::vector<std::vector<double>> dims = MethodNumbers(g.fake, "DrawDimension");
        ASSERT_EQ(1u, dims.size());
        ExpectNumbers({ 0, c.dimensionY, 30, c.dimensionY, 0, -0.001 },
                      std::vector<double>(dims[0].begin(), dims[0].begin() + 6), 1e-9);
        EXPECT_NE(std::string::npos, g.fake.Calls("DrawDimension")[0].find("\"xM=3.00 m\""));
    }

    // The grid, a fill and the arrows on the base line.
    Graph2D g;
    DrawMomentParabola(&g.graph, 0, 0, 100, 50, 10, 3, 20, true, RGB(200, 200, 255), "", "", 2, true);
    EXPECT_EQ(8u + 12u + 2u + 2u + 2u, g.fake.Calls("DrawLine").size());
    EXPECT_EQ("SetPen(0x00FFC8C8, 0, 0, TRUE)", g.fake.Calls("SetPen")[2]);
    Graph2D none;
    DrawMomentParabola(&none.graph, 0, 0, 100, 50, 0, 3, 20, true, 0, "", "", 2, true);
    EXPECT_EQ("", none.fake.CallsText());
}

TEST(CDrawContextLoadsTest, PanelPairWallsBlocksAndArrows)
{
    Graph2D g;
    CDrawContext dc;
    // Box 100 x 40; o = 10: zones a = 2/10 * 40 = 8 and b = |10 - 7|/10 * 40 = 12 in the first
    // panel; widths 2 and 1 scaled so that the larger is 5.
    dc.DrawPanelPair(&g.graph, 0, 0, 100, 40, 2, 3, 7, 6, 2, 1, 10, 2, true, true);
    const std::vector<std::vector<double>> lines = Lines(g.fake);
    // First panel 0..50: walls at 0 and 50, inner walls at 2.5 and 47.5.
    ExpectNumbers({ 0, 0, 0, 40 }, lines[0], 1e-9);
    ExpectNumbers({ 50, 0, 50, 40 }, lines[1], 1e-9);
    ExpectNumbers({ 2.5, 0, 2.5, 40 }, lines[2], 1e-9);
    ExpectNumbers({ 47.5, 0, 47.5, 40 }, lines[3], 1e-9);
    // The block outside the left wall in the lower zone: 5 wide, full width up to 3/7 of 12.
    const auto block = std::find_if(lines.begin(), lines.end(), [](const std::vector<double>& l) {
        return l == std::vector<double>{ 0, 0, -5, 0 };
    });
    ASSERT_NE(lines.end(), block);
    ExpectNumbers({ -5, 0, -5, 36.0 / 7.0 }, *(block + 1), 1e-9);
    // Its parabola reaches the wall at the top of the zone.
    ExpectNumbers({ 0, 12 }, std::vector<double>((block + 11)->begin() + 2, (block + 11)->end()), 1e-9);

    // Four blocks in the first panel, two in the second; arrows of head 1.5 (t) in the zones and
    // 1 (u) in the middle.
    CDrawContext counting;
    Graph2D first;
    counting.DrawPanelDiagram(&first.graph, XY{ 0, 0 }, XY{ 50, 40 }, 8, 12, 5, 1.5, 1, 1);
    Graph2D second;
    counting.DrawPanelDiagram(&second.graph, XY{ 0, 0 }, XY{ 50, 40 }, 8, 12, 5, 1.5, 1, 0);
    Graph2D distance;
    counting.DrawPanelDiagram(&distance.graph, XY{ 0, 0 }, XY{ 50, 40 }, 8, 12, 5, 1.5, 1, 1, 3);
    // Lines: walls, middle lines, axes, blocks of 12 lines each, arrow shafts.
    EXPECT_EQ(4u + 2u + 3u + 4 * 12u + 12u + 24u, first.fake.Calls("DrawLine").size());
    EXPECT_EQ(2u + 2u + 4u + 2 * 12u + 6u + 12u, second.fake.Calls("DrawLine").size());
    EXPECT_EQ(6u + 2u + 4u + 2 * 12u + 6u + 24u, distance.fake.Calls("DrawLine").size());
}
