// The profile sketch: its points, the 2D drawing with dimensions and loads, and the solids in 3D.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ComputeProfileFigure.h"
#include "DrawingTestSupport.h"

namespace {

const double kPi = 3.14159265358979323846;

// This compares point lists item by item. A failed size ASSERT returns from this helper only, so
// the calling test goes on.
void ExpectPoints(const XYVector& expected, const XYVector& got, double tolerance)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].x, got[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(expected[i].y, got[i].y, tolerance) << "point " << i;
    }
}

// Returns true when any DrawLine call has as many numbers as line and each lies within 1e-3 of it.
// The loose tolerance absorbs the six-decimal constants used for the sloped heights.
bool HasLine(const FakeGraph2D& fake, std::vector<double> line)
{
    for (const std::vector<double>& got : MethodNumbers(fake, "DrawLine")) {
        bool bSame = got.size() == line.size();
        for (size_t i = 0; bSame && i < line.size(); ++i)
            bSame = std::fabs(got[i] - line[i]) < 1e-3;
        if (bSame)
            return true;
    }
    return false;
}

}  // namespace

TEST(ComputeProfileFigureTest, PointsOfTwoProfiles)
{
    struct Case
    {
        double a, b, c, d, e, f;
        XYVector q, r, s;
        double unit;
        const char* why;
    };
    // In the first case the heel height is b plus the heel distance times the slope: 250 + 240 *
    // tan 20° = 250 + 87.352856 = 337.352856.
    const Case cases[] = {
        { 300, 250, 100, 0, 20 * kPi / 180, 40,
          { { 0, 0 }, { 0, 300 }, { 40, 300 }, { 40, 40 }, { 100, 40 }, { 100, 0 }, { -240, 0 }, { -240, 100 },
            { -240, 337.352856 }, { 0, 250 }, { 0, 100 } },
          { { -270, 0 }, { -270, 100 }, { -300, 0 }, { -300, 250 }, { 40, 40 }, { 40, 70 }, { 0, 250 }, { -30, 250 } },
          { { -240, 337.352856 }, { 0, 337.352856 }, { -240, 367.352856 }, { 0, 367.352856 } }, 24,
          "a vertical stem, the surface sloped by 20 degrees above its top" },
        { 10, 6, 2, atan(0.1), 0.25, 1,
          { { 0, 0 }, { 1, 10 }, { 1.995037, 9.900496 }, { 1.104988, 1 }, { 3.995037, 1 }, { 3.995037, 0 }, { -8, 0 },
            { -8, 2 }, { -8, 8.195941 }, { 0.6, 6 }, { 0.2, 2 } },
          { { -9, 0 }, { -9, 2 }, { -10, 0 }, { -10, 6 }, { 1.104988, 1 }, { 1.104988, 2 }, { 0.6, 6 }, { -0.4, 6 } },
          { { -8, 10 }, { 0.6, 10 }, { -8, 11 }, { 0.6, 11 } }, 0.8,
          "an inclined stem: the loads stand on its top" },
        { 3, 2, 1, kPi / 2, 0, 0.4,
          { { 0, 0 }, { 0, 3 }, { 0.4, 3 }, { 0.4, 0.4 }, { 1, 0.4 }, { 1, 0 }, { -2.4, 0 }, { -2.4, 1 }, { -2.4, 2 },
            { 0, 2 }, { 0, 1 } },
          { { -2.7, 0 }, { -2.7, 1 }, { -3, 0 }, { -3, 2 }, { 0.4, 0.4 }, { 0.4, 0.7 }, { 0, 2 }, { -0.3, 2 } },
          { { -2.4, 3 }, { 0, 3 }, { -2.4, 3.3 }, { 0, 3.3 } }, 0.24,
          "an inclination of pi/2 counts as 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XYVector q, r, s;
        // unit starts at -1 so the check proves the call writes it. In every case it is a tenth of
        // the heel distance |q[6].x|: 240 gives 24, 8 gives 0.8 and 2.4 gives 0.24.
        double unit = -1;
        ComputeProfileFigure(q, r, s, c.a, c.b, c.c, c.d, c.e, c.f, &unit);
        ExpectPoints(c.q, q, 1e-5);
        ExpectPoints(c.r, r, 1e-5);
        ExpectPoints(c.s, s, 1e-5);
        EXPECT_NEAR(c.unit, unit, 1e-12);
    }
}

TEST(CDrawContextProfileSketchTest, SketchWithDimensionsAndLoads)
{
    Graph2D g;
    CDrawContext dc;
    // The extent's upper y is the top of the second load arrow, 367.352856 + 24, plus one text
    // height. Its left x, -300, is the outermost r point of the same profile.
    const XYPair extent =
        dc.DrawProfileSketch2D(&g.graph, 300, 250, 100, 0, 20 * kPi / 180, 5, 10, 40, 1, 2, 0, 3, 4, 5, true, true, 1);
    const double textHeight = dc.m_style.textHeight;
    EXPECT_GT(textHeight, 0);
    EXPECT_NEAR(-300, extent.p1.x, 1e-9);
    EXPECT_NEAR(0, extent.p1.y, 1e-9);
    EXPECT_NEAR(100, extent.p2.x, 1e-9);
    EXPECT_NEAR(391.352856 + textHeight, extent.p2.y, 1e-5);

    // The side area first, in slot 11 of the colour table.
    const std::vector<std::vector<double>> polygons = MethodNumbers(g.fake, "DrawPolygon");
    // The side area's numbers are count 4, x values 0, -240, -240, 0, and y values 0, 0,
    // 337.352856, 250. This is the region over the heel, under the sloped surface.
    ExpectNumbers({ 4, 0, -240, -240, 0, 0, 0, 337.352856, 250 }, polygons[0], 1e-5);
    std::vector<std::string> texts;
    for (const DrawnText& t : DrawnTexts(g.fake))
        texts.push_back(t.text);
    // The slope is labelled in degrees, and each load carries its value in kN/m².
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "20.00 °"));
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "5.00 kN/m²"));
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "10.00 kN/m²"));
    const std::vector<std::string> dims = g.fake.Calls("DrawDimension");
    ASSERT_EQ(2u, dims.size());
    EXPECT_NE(std::string::npos, dims[0].find("\"1.00 m\""));
    EXPECT_NE(std::string::npos, dims[1].find("\"2.50 m\""));
    // Both loads with L = 24: arrows of 0.4 L + q/10 * 0.6 L onto y = 337.35 and 367.35.
    EXPECT_TRUE(HasLine(g.fake, { -240, 337.352856 + 16.8, -240, 337.352856 }));
    // The second load, 10, gives 0.4 * 24 + 10/10 * 0.6 * 24 = 24; the first, 5, gives 9.6 + 7.2 =
    // 16.8.
    EXPECT_TRUE(HasLine(g.fake, { 0, 367.352856 + 24, 0, 367.352856 }));

    Graph2D plain;
    // With both flags false, the sketch still fills its six areas but draws no dimensions and no
    // arcs.
    dc.DrawProfileSketch2D(&plain.graph, 300, 250, 100, 0, 20 * kPi / 180, 5, 10, 40, 1, 2, 0, 3, 4, 5, false, false, 1);
    EXPECT_EQ(6u, plain.fake.Calls("DrawPolygon").size());
    EXPECT_TRUE(plain.fake.Calls("DrawDimension").empty());
    EXPECT_TRUE(plain.fake.Calls("DrawArc").empty());

    CDrawContext none;
    // Without a graph the sketch draws nothing and returns an extent whose far corner is (0, 0).
    const XYPair nothing = none.DrawProfileSketch2D(nullptr, 300, 250, 100, 0, 0.3, 5, 10, 40, 1, 2, 0, 3, 4, 5, true,
                                                    true, 1);
    EXPECT_EQ(0, nothing.p2.x);
    EXPECT_EQ(0, nothing.p2.y);
}

TEST(CDrawContextProfileSketchTest, SolidsAndLoadArrowsIn3D)
{
    Graph3D g;
    // No 2D control is passed, so no text height can be measured.
    const XYPair extent =
        DrawProfileSketch3D(&g.graph, nullptr, 300, 250, 100, 0, 20 * kPi / 180, 5, 10, 40, true, true, 1);
    // Without a 2D control the text height stays 0.
    EXPECT_NEAR(391.352856, extent.p2.y, 1e-5);
    // The first style call sets black with the Arial font at size 16.
    EXPECT_EQ("SetStyle(0x00000000, TRUE, \"Arial\", 16, 0)", g.fake.Calls("SetStyle")[0]);
    const std::vector<std::string> extrusions = g.fake.Calls("Extrude");
    ASSERT_EQ(3u, extrusions.size());
    for (const std::string& e : extrusions)
        EXPECT_EQ(0u, e.find("Extrude([0 0 0], [0 0 -300]"));
    const std::vector<std::vector<double>> arrows = MethodNumbers(g.fake, "DrawLoadArrows");
    ASSERT_EQ(2u, arrows.size());
    // count, 4 points, direction, size 20 % of 19.2, lengths q/10 * 19.2.
    EXPECT_NEAR(3.84, arrows[0][1 + 12 + 3], 1e-5);
    // Lengths are q/10 * 19.2, so the load 5 gives 9.6 and the load 10 gives 19.2.
    ExpectNumbers({ 9.6, 9.6, 9.6, 9.6 }, std::vector<double>(arrows[0].end() - 4, arrows[0].end()), 1e-5);
    ExpectNumbers({ 19.2, 19.2, 19.2, 19.2 }, std::vector<double>(arrows[1].end() - 4, arrows[1].end()), 1e-5);
    // The first load's points start at the heel top (-240, 337.352856) at z 0 and run to z -300.
    ExpectNumbers({ -240, 337.352856, 0, -240, 337.352856, -300 },
                  std::vector<double>(arrows[0].begin() + 1, arrows[0].begin() + 7), 1e-4);
    EXPECT_EQ(2u, g.fake.Calls("DrawDimension").size());

    // A 2D control measures a text height and adds it to the extent.
    Graph3D withText;
    Graph2D measure;
    // With a 2D control passed, the upper extent rises above 391.352856 by the measured text
    // height.
    const XYPair measured =
        DrawProfileSketch3D(&withText.graph, &measure.graph, 300, 250, 100, 0, 20 * kPi / 180, 5, 10, 40, false,
                            false, 1);
    EXPECT_GT(measured.p2.y, 391.352856);
    // With the loads switched off, no arrow call is made at all.
    EXPECT_TRUE(withText.fake.Calls("DrawLoadArrows").empty());
}
