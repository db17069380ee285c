// The axially loaded pile's sketch without windows: the drawing measures and the named points
// as numbers, and what the side view sends to the recording double of the 2D graph control.
#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <norvik.h>

#include "CDrawColors.h"
#include "CPelkData.h"
#include "CPelkPreviewDlg.h"
#include "DrawingTestSupport.h"
#include "PileDataChecks.h"
#include "PelkSketchTestIds.h"
#include "PlugInTestSupport.h"
#include "vistrel.h"

namespace
{
class CPelkSketchTest : public CPlugInTest
{
protected:
    void SetUp() override
    {
        // A preview without its window; the drawing only asks whether there is one.
        m_data.m_pPreviewDlg = &m_previewStandIn;
        m_data.m_pGraph2D = &m_2D.graph;
        m_data.m_pGraph3D = &m_3D.graph;
        m_data.m_pGraphResult = &m_result.graph;
    }

    // A circular pile of 1 m, 10 m long, upright, in layers of the thicknesses and kinds.
    static void MakePile(CPelkData& data, std::initializer_list<std::pair<double, int>> layers)
    {
        data.m_geom.bez = "Pfahl A";
        data.m_geom.form = 0;
        data.m_geom.durchmesser = 1.0;
        data.m_geom.laenge = 10.0;
        for (const std::pair<double, int>& l : layers) {
            CPelkData::CBomeGruppe layer;
            layer.d = l.first;
            layer.art = l.second;
            layer.qs = 10.0;
            layer.cu = 0.05;
            data.m_bome.push_back(layer);
        }
    }

    // The object ids tagged, in order, without the ends of tags.
    std::vector<long> TagIds() const
    {
        std::vector<long> ids;
        for (const std::vector<double>& numbers : MethodNumbers(m_2D.fake, "SetObjectTag")) {
            if (numbers[0] != 0.0)
                ids.push_back(static_cast<long>(numbers[0]));
        }
        return ids;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const DrawnText& text : DrawnTexts(m_2D.fake))
            texts.push_back(text.text);
        return texts;
    }

    bool HasText(const char* pszText) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), pszText) != texts.end();
    }

    Graph2D m_2D;
    Graph3D m_3D;
    Graph2D m_result;
    CPelkPreviewDlg m_previewStandIn;
    CPelkData m_data;
};

// Results as the calculation writes them: compression, tension and serviceability, each only
// when its values are given (action, resistance or settlements, utilisation).
struct FixtureProof
{
    double first, second, utilisation;
};
void ReadFixtureResults(CPelkData& data, const FixtureProof* pDruck, const FixtureProof* pZug,
                        const FixtureProof* pGebrauch)
{
    const int hDoc = NewPilePosition("PELK");
    const int hResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
    const auto add = [hResult](const char* pszGroup, const FixtureProof* pValues, const char* pszFirst,
                               const char* pszSecond) {
        if (pValues == nullptr)
            return;
        const int h = NORVIK_AddChildElement(hResult, pszGroup);
        NORVIK_SetDouble(h, pszFirst, pValues->first);
        NORVIK_SetDouble(h, pszSecond, pValues->second);
        NORVIK_SetDouble(h, "ausnutzung", pValues->utilisation);
    };
    add("druck", pDruck, "einwirkung", "widerstand");
    add("zug", pZug, "einwirkung", "widerstand");
    add("gebrauch", pGebrauch, "s_vorh", "s_zul");
    data.ReadResults(hDoc);
    NORVIK_CloseDoc(hDoc);
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> TextsOf(const FakeGraph2D& fake)
{
    std::vector<std::string> texts;
    for (const DrawnText& text : DrawnTexts(fake))
        texts.push_back(text.text);
    return texts;
}

std::string TitleOf(const FakeGraph2D& fake)
{
    const std::vector<std::string> titles = fake.Calls("SetTitle");
    return titles.size() == 1 ? titles[0] : std::string();
}

// Every number the control got is finite, and no text reads "nan" or "inf".
void ExpectOnlyNumbers(const FakeGraph2D& fake, const char* pszWhy)
{
    for (const std::string& line : fake.Calls()) {
        for (double v : CallNumbers(line))
            ASSERT_TRUE(std::isfinite(v)) << pszWhy << ": " << line;
    }
    const std::string text = fake.CallsText();
    EXPECT_EQ(std::string::npos, text.find("nan")) << pszWhy;
    EXPECT_EQ(std::string::npos, text.find("inf")) << pszWhy;
}

TEST_F(CPelkSketchTest, DrawingSizesAndTextsFollowTheInputOrTheirSubstitutes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        int form;
        double sd, b, d, A, U;
        int mitfuss;
        double fuss, hoehefuss, laenge;
        // Expected drawing values and texts.
        double expSd, expB, expD, expFd, expHf, expL;
        const char* sdText;
        const char* bText;
        const char* lText;
        const char* footText;
        const char* footLabel;
        const char* why;
    };
    const Case cases[] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8, 0.8, 0.8, 1.5, 0.0, 10.0, "sd", "b", "l", "Fussverb. = fd",
          "Durchmesser der", "nothing given: the nominal sizes" },
        { 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0.8, 0.8, 0.8, 1.5, 2.0, 8.0, "sd", "b", "l", "Fussverb. = fd",
          "Durchmesser der", "nothing given, with foot: a shaft of 8 over a foot of 2" },
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0.96, 0.96, 0.96, 1.8, 0.0, 12.0, "sd", "b", "12.00 m", "Fussverb. = fd",
          "Durchmesser der", "only the length: the diameter in proportion" },
        { 0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0, 1.875, 0.0, 12.5, "1.00 m", "1.00 m", "l",
          "Fussverb. = fd", "Durchmesser der", "only the diameter: the length in proportion to it" },
        { 0, 1.0, 3.0, 3.0, 0, 0, 1, 1.6, 2.0, 12, 1.0, 1.0, 1.0, 1.6, 2.0, 10.0, "1.00 m", "1.00 m", "12.00 m",
          "Fussverb. = 1.60 m", "Durchmesser der", "circular ignores width and thickness; the foot shortens the shaft" },
        { 0, 1.0, 0, 0, 0, 0, 0, 1.6, 2.0, 12, 1.0, 1.0, 1.0, 1.6, 0.0, 12.0, "1.00 m", "1.00 m", "12.00 m",
          "Fussverb. = 1.60 m", "Durchmesser der", "a foot height without foot is not drawn" },
        { 1, 0, 2.0, 1.0, 0, 0, 0, 0, 0, 10, 0.8, 2.0, 1.0, 1.5, 0.0, 10.0, "sd", "2.00 m", "10.00 m",
          "Fussverb. = fd", "Durchmesser der", "rectangular as given" },
        { 2, 0, 0, 0, 1.0, 4.0, 1, 2.0, 1.0, 10, 0.8, 1.0, 1.0, 2.0, 1.0, 9.0, "sd", "1.00 m", "10.00 m",
          "Fussverb. = 2.00 m²", "Fläche der", "free: the square of the perimeter, the foot as an area" },
        { 0, 1.0, 0, 0, 0, 0, 1, 2.0, 15.0, 10, 1.0, 1.0, 1.0, 2.0, 5.0, 5.0, "1.00 m", "1.00 m", "10.00 m",
          "Fussverb. = 2.00 m", "Durchmesser der", "a foot longer than the pile: over its lower half" },
        { 0, -1.0, 0, 0, 0, 0, 0, 0, 0, nan, 0.8, 0.8, 0.8, 1.5, 0.0, 10.0, "sd", "b", "l", "Fussverb. = fd",
          "Durchmesser der", "negative and not-a-number measures count as not given" },
    };
    for (const Case& c : cases) {
        CPelkData data;
        data.m_geom.form = c.form;
        data.m_geom.durchmesser = c.sd;
        data.m_geom.breite = c.b;
        data.m_geom.dicke = c.d;
        data.m_geom.flaeche = c.A;
        data.m_geom.umfang = c.U;
        data.m_geom.mitfuss = c.mitfuss;
        data.m_geom.fuss = c.fuss;
        data.m_geom.hoehefuss = c.hoehefuss;
        data.m_geom.laenge = c.laenge;
        PelkDraftData draft;
        data.ComputeDraftData(draft);
        EXPECT_NEAR(c.expSd, draft.sd, 1e-9) << c.why;
        EXPECT_NEAR(c.expB, draft.b, 1e-9) << c.why;
        EXPECT_NEAR(c.expD, draft.d, 1e-9) << c.why;
        EXPECT_NEAR(c.expFd, draft.fd, 1e-9) << c.why;
        EXPECT_NEAR(c.expHf, draft.hf, 1e-9) << c.why;
        EXPECT_NEAR(c.expL, draft.l, 1e-9) << c.why;
        EXPECT_NEAR(0.1 * c.expL, draft.unit, 1e-9) << c.why;
        EXPECT_NEAR(1.3 * draft.unit, draft.dimSpacing, 1e-9) << c.why;
        EXPECT_NEAR(0.65 * draft.unit, draft.lineSpacing, 1e-9) << c.why;
        EXPECT_EQ(CString(c.sdText), draft.sdText) << c.why;
        EXPECT_EQ(CString(c.bText), draft.bText) << c.why;
        EXPECT_EQ(CString(c.lText), draft.lText) << c.why;
        EXPECT_EQ(CString(c.footText), draft.footText) << c.why;
        EXPECT_EQ(CString(c.footLabel), draft.footLabel) << c.why;
        EXPECT_EQ(c.form == 2, draft.isFree) << c.why;
        EXPECT_EQ(c.mitfuss == 1, draft.hasFoot) << c.why;
    }
}

TEST_F(CPelkSketchTest, SoilListsAndColours)
{
    CPelkData data;
    // Cohesive, non-cohesive, fill, rock, and a kind outside the table; the last layer lies
    // below the pile tip plus one unit.
    MakePile(data, { { 2.0, 1 }, { 3.0, 2 }, { 1.0, 0 }, { 4.0, 3 }, { 5.0, 6 } });
    data.m_bome[1].qs = 12.0;
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    ExpectNumbers({ 2.0, 5.0, 6.0, 10.0 }, draft.layerBottoms, 1e-12);
    ExpectNumbers({ 5.0, 12.0, 0.0, 10.0, 0.0 }, draft.soilValues, 1e-12);
    EXPECT_NEAR(12.0, draft.soilValueMax, 1e-12);
    EXPECT_EQ(PaletteLightGrey, draft.pileFill);
    EXPECT_EQ(PaletteMidGrey, draft.pileColour3D);
    EXPECT_EQ(DrawColorTable[11], draft.soilColour);
    EXPECT_EQ(DrawColorTable[12], draft.soilColour3D);
    ASSERT_EQ(5u, draft.kindColours.size());
    // Kinds wrap round by a non-negative rest; -1 of an empty cell takes the colour of rock.
    const struct
    {
        int kind;
        COLORREF colour;
    } kinds[] = { { 0, 0xFFFF00 }, { 1, 0x0000C8 }, { 3, 0x03D2DC }, { 4, 0xFFFF00 }, { 6, 0x00C800 },
                  { -1, 0x03D2DC }, { -6, 0x00C800 } };
    for (const auto& k : kinds)
        EXPECT_EQ(k.colour, draft.KindColour(k.kind)) << k.kind;

    // Without layers the value maximum stays positive.
    CPelkData empty;
    empty.ComputeDraftData(draft);
    EXPECT_TRUE(draft.layerBottoms.empty());
    EXPECT_TRUE(draft.soilValues.empty());
    EXPECT_GT(draft.soilValueMax, 0.0);
}

TEST_F(CPelkSketchTest, NamedPointsOfAnUprightPile)
{
    CPelkData data;
    MakePile(data, { { 4.0, 2 } });
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    PelkDraftGeometry g;
    data.ComputeDraftGeometry(g, draft);
    const double u = 1.0;
    const struct
    {
        const char* name;
        XY got;
        XY expected;
    } points[] = {
        { "shaftEnd", g.shaftEnd, { 0.0, -10.0 } },
        { "headLeft", g.headLeft, { -0.5, 0.0 } },
        { "shaftRight", g.shaftRight, { 0.5, -10.0 } },
        { "shaftLeft", g.shaftLeft, { -0.5, -10.0 } },
        { "soilTopLeft", g.soilTopLeft, { -0.5 - u, -0.01 } },
        { "soilBottomRight", g.soilBottomRight, { 0.5 + u, -10.0 - u } },
        { "stripTopLeft", g.stripTopLeft, { 1.5 + 2.6, -0.01 } },
        { "diagramOrigin", g.diagramOrigin, { 4.1 + 1.0, -0.01 } },
        { "diagramAxisEnd", g.diagramAxisEnd, { 5.1 + 3.0, -0.01 } },
        { "lengthDimBottom", g.lengthDimBottom, { -1.5 - 2.6, -10.01 } },
        { "loadTip", g.loadTip, { 0.0, 0.3 } },
        { "sectionBoxTopRight", g.sectionBoxTopRight, { 13.1 + 2.0 + 2.0, -0.01 } },
        { "sectionCentre", g.sectionCentre, { 15.1, -2.01 } },
        { "sectionTopLeft", g.sectionTopLeft, { 14.1, -1.01 } },
        { "sectionSideDimTop", g.sectionSideDimTop, { 17.1 + 1.3, -1.01 } },
        { "footLabelSecond", g.footLabelSecond, { -1.5, -11.0 - 1.3 - 0.65 } },
        { "viewMin", g.viewMin, { -4.1 + 1.3 - 1.4, -12.3 - 1.4 } },
        { "viewMax", g.viewMax, { 18.4 + 1.4, 1.79 + 0.2 + 1.4 } },
    };
    // The sides meet the shaft end in the slope form of lines, where an upright line is
    // only nearly vertical.
    for (const auto& p : points) {
        EXPECT_NEAR(p.expected.x, p.got.x, 1e-6) << p.name;
        EXPECT_NEAR(p.expected.y, p.got.y, 1e-6) << p.name;
    }
    // Without a foot its points lie on the shaft end, and the outline has only the shaft.
    EXPECT_NEAR(-10.0, g.foot[9].y, 1e-9);
    EXPECT_EQ(4u, g.ShaftOutline(false).size());
    EXPECT_EQ(14u, g.ShaftOutline(true).size());
}

TEST_F(CPelkSketchTest, AnInclinedPileKeepsItsShaftEndAndFootSquareToTheAxis)
{
    CPelkData data;
    MakePile(data, { { 14.0, 2 } });
    data.m_geom.neigung = 0.25;
    data.m_geom.mitfuss = 1;
    data.m_geom.fuss = 2.0;
    data.m_geom.hoehefuss = 2.0;
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    PelkDraftGeometry g;
    data.ComputeDraftGeometry(g, draft);
    const double t = 0.25;
    EXPECT_NEAR(8.0, draft.l, 1e-9);
    EXPECT_NEAR(-8.0 * t, g.shaftEnd.x, 1e-9);
    EXPECT_NEAR(-10.0 * t, g.footEnd.x, 1e-9);
    // Axis direction (-t, -1): the shaft's end edge and the foot's width are square to it.
    const auto dotAxis = [t](const XY& a, const XY& b) { return (b.x - a.x) * -t + (b.y - a.y) * -1.0; };
    EXPECT_NEAR(0.0, dotAxis(g.shaftLeft, g.shaftRight), 1e-9);
    EXPECT_NEAR(0.0, dotAxis(g.footWidthLeft, g.footWidthRight), 1e-9);
    EXPECT_NEAR(2.0, std::hypot(g.footWidthRight.x - g.footWidthLeft.x, g.footWidthRight.y - g.footWidthLeft.y), 1e-9);
    // The sides run parallel to the axis, half a diameter away from it.
    EXPECT_NEAR(0.0, (g.shaftRight.x - g.headRight.x) - t * (g.shaftRight.y - g.headRight.y), 1e-9);
    EXPECT_NEAR(0.5 / std::cos(std::atan(t)), g.headRight.x, 1e-9);
    // The foot widens the soil block.
    EXPECT_NEAR(g.foot[4].x - draft.unit, g.soilTopLeft.x, 1e-9);
}

TEST_F(CPelkSketchTest, SideViewTagsItsDimensionsWithTheIdsOfTheirInputCells)
{
    MakePile(m_data, { { 3.0, 2 }, { 5.0, 1 } });
    m_data.DrawSideView(&m_2D.graph);
    // Length, the three layer bands, the diameter of the section.
    EXPECT_EQ((std::vector<long>{ 1, 256, 257, 258, 4 }), TagIds());
    for (const char* pszText : { "qc,cu*100", "Seitenansicht", "Querschnitt" })
        EXPECT_TRUE(HasText(pszText)) << pszText;
    const std::vector<std::string> dimensions = m_2D.fake.Calls("DrawDimension");
    // The first is the empty one at the view's corner.
    ASSERT_EQ(6u, dimensions.size());
    EXPECT_NE(std::string::npos, dimensions[1].find("\"10.00 m\"")) << dimensions[1];
    EXPECT_NE(std::string::npos, dimensions[5].find("\"1.00 m\"")) << dimensions[5];
    ASSERT_EQ(1u, m_2D.fake.Calls("SetTitle").size());
    EXPECT_NE(std::string::npos, m_2D.fake.Calls("SetTitle")[0].find("\"Pfahl A\", 36, 25"));
    // Text size (four entries) and the take-over into the output document.
    EXPECT_EQ(5u, m_2D.fake.Calls("AddMenuItem").size());
    // Two layer lines across the soil block in the dotted style.
    int nLayerLines = 0;
    for (const std::vector<double>& line : MethodNumbers(m_2D.fake, "DrawLine")) {
        if (std::fabs(line[0] + 1.5) < 1e-6 && std::fabs(line[2] - 1.5) < 1e-6 && line[1] == line[3])
            ++nLayerLines;
    }
    EXPECT_EQ(2, nLayerLines);
    // No outline is drawn in the white line StartDrawing leaves (a filled polygon is sent
    // twice: its fill, then its outline).
    std::string pen;
    int nPolygons = 0;
    for (const std::string& line : m_2D.fake.Calls()) {
        if (CallName(line) == "SetPen")
            pen = line;
        if (CallName(line) == "DrawPolygon") {
            ++nPolygons;
            EXPECT_EQ(std::string::npos, pen.find("0x00FFFFFF")) << pen;
        }
    }
    // Soil block, pile, three bars, the diagram's arrow head, section box, two axis arrows each
    // for the two axis symbols.
    EXPECT_EQ(2 * 11, nPolygons);

    // Rectangular with a foot: foot height, foot width and its two texts, layers, thickness, width.
    m_data.m_geom.form = 1;
    m_data.m_geom.breite = 2.0;
    m_data.m_geom.dicke = 1.0;
    m_data.m_geom.mitfuss = 1;
    m_data.m_geom.fuss = 2.0;
    m_data.m_geom.hoehefuss = 1.5;
    m_2D.fake.ClearCalls();
    const std::vector<std::string> keys = TranslationKeysOf("PelkDraft", [this]() { m_data.DrawSideView(&m_2D.graph); });
    EXPECT_EQ((std::vector<long>{ 1, 2, 3, 3, 3, 256, 257, 258, 6, 5 }), TagIds());
    EXPECT_TRUE(HasText("Durchmesser der"));
    // The label is looked up by its German key; without a translation it shows the key itself.
    EXPECT_TRUE(Contains(keys, "Fussverb. = "));
    EXPECT_TRUE(HasText("Fussverb. = 2.00 m"));
    // The section rectangle: thickness across, width up, at twice the scale.
    const std::vector<std::vector<double>> rectangles = MethodNumbers(m_2D.fake, "DrawRectangle");
    ASSERT_FALSE(rectangles.empty());
    const std::vector<double>& r = rectangles.back();
    EXPECT_NEAR(2.0, std::fabs(r[2] - r[0]), 1e-9);
    EXPECT_NEAR(4.0, std::fabs(r[3] - r[1]), 1e-9);
    // The dimensions across (the foot's width, the section's thickness) lie just below their points:
    // an offset along them would draw a line beyond their left end.
    int nAcross = 0;
    for (const std::vector<double>& d : MethodNumbers(m_2D.fake, "DrawDimension")) {
        if (d[1] != d[3] || d[0] == d[2])
            continue;
        ++nAcross;
        EXPECT_EQ(0.0, d[4]) << d[0] << " " << d[1];
        EXPECT_GT(0.0, d[5]) << d[0] << " " << d[1];
    }
    EXPECT_EQ(2, nAcross);

    // Free shape: area and perimeter as texts, the cross-shaped outline of 20 points.
    m_data.m_geom.form = 2;
    m_data.m_geom.mitfuss = 0;
    m_data.m_geom.flaeche = 1.0;
    m_data.m_geom.umfang = 4.0;
    m_2D.fake.ClearCalls();
    m_data.DrawSideView(&m_2D.graph);
    EXPECT_EQ((std::vector<long>{ 1, 256, 257, 258, 7, 8 }), TagIds());
    EXPECT_TRUE(HasText("Fläche = 1.00 m²"));
    EXPECT_TRUE(HasText("Umfang = 4.00 m"));
    bool bOutline = false;
    for (const std::string& line : m_2D.fake.Calls("DrawPolygon"))
        bOutline = bOutline || line.rfind("DrawPolygon(20,", 0) == 0;
    EXPECT_TRUE(bOutline);
}

TEST_F(CPelkSketchTest, SoilValueBarsStepWithTheLayers)
{
    // Cohesive cu 0.05 (value 5), non-cohesive qs 10: the second bar is the longest, 2.1u.
    MakePile(m_data, { { 3.0, 1 }, { 3.0, 2 } });
    m_data.DrawSideView(&m_2D.graph);
    const double x0 = 5.1;
    std::vector<std::vector<double>> bars;
    for (const std::vector<double>& p : MethodNumbers(m_2D.fake, "DrawPolygon")) {
        if (p[0] == 4 && std::fabs(p[1] - x0) < 1e-9)
            bars.push_back(p);
    }
    // Each bar as fill and outline.
    ASSERT_EQ(6u, bars.size());
    EXPECT_NEAR(x0 + 1.05, bars[0][3], 1e-9);
    EXPECT_NEAR(x0 + 2.1, bars[2][3], 1e-9);
    // Every layer is kept, so the last band reaches the block's bottom without a bar.
    EXPECT_NEAR(x0, bars[4][3], 1e-9);
    EXPECT_NEAR(-11.0, bars[4][7], 1e-6);
    // The step outline: each bar's right edge, then across to the previous bar's.
    const std::vector<std::vector<double>> lines = MethodNumbers(m_2D.fake, "DrawLine");
    const bool bStep = std::any_of(lines.begin(), lines.end(), [x0](const std::vector<double>& l) {
        return std::fabs(l[0] - (x0 + 2.1)) < 1e-9 && std::fabs(l[2] - (x0 + 1.05)) < 1e-9 && l[1] == l[3];
    });
    EXPECT_TRUE(bStep);
}

TEST_F(CPelkSketchTest, NothingIsDrawnWithoutLayersPreviewOrControlAndBadInputStaysFinite)
{
    m_data.m_geom.laenge = 10.0;
    m_data.Draw2D(NULL);
    EXPECT_TRUE(m_2D.fake.Calls().empty());

    MakePile(m_data, { { 3.0, 2 } });
    m_data.m_pPreviewDlg = NULL;
    m_data.Draw2D(NULL);
    EXPECT_TRUE(m_2D.fake.Calls().empty());
    m_data.m_pPreviewDlg = &m_previewStandIn;
    m_data.m_pGraph2D = NULL;
    m_data.Draw2D(NULL);
    m_data.m_pGraph2D = &m_2D.graph;
    m_data.Draw2D(NULL);
    EXPECT_FALSE(m_2D.fake.Calls().empty());

    // Zero, huge and inconsistent measures: a drawing, never a number that is not finite.
    const struct
    {
        double laenge, durchmesser, fuss, hoehefuss;
        int art;
    } cases[] = { { 0, 0, 0, 0, 0 }, { 1e9, 0.5, 0, 0, 1 }, { 10, 1, 3, 20, -1 }, { 0.001, 50, 80, 0, 7 } };
    for (const auto& c : cases) {
        m_data.m_geom.laenge = c.laenge;
        m_data.m_geom.durchmesser = c.durchmesser;
        m_data.m_geom.mitfuss = 1;
        m_data.m_geom.fuss = c.fuss;
        m_data.m_geom.hoehefuss = c.hoehefuss;
        m_data.m_bome[0].art = c.art;
        m_2D.fake.ClearCalls();
        m_data.Draw2D(NULL);
        EXPECT_FALSE(m_2D.fake.Calls("DrawPolygon").empty()) << c.laenge;
        for (const std::string& line : m_2D.fake.Calls()) {
            for (double v : CallNumbers(line))
                ASSERT_TRUE(std::isfinite(v)) << line;
        }
    }
}

TEST_F(CPelkSketchTest, TheSceneBuildsPileFootSoilSlabsAndDimensions)
{
    MakePile(m_data, { { 3.0, 1 }, { 5.0, 2 } });
    m_data.m_geom.form = 1;
    m_data.m_geom.breite = 1.0;
    m_data.m_geom.dicke = 0.8;
    m_data.m_geom.mitfuss = 1;
    m_data.m_geom.fuss = 1.5;
    m_data.m_geom.hoehefuss = 2.0;
    m_data.m_view.erdreich3d = 1;
    m_data.m_view.bemassung3d = 1;
    m_data.Draw3D(NULL);
    EXPECT_EQ("UpdateScene", CallNames(m_3D.fake.Calls()).back());
    // The shaft from b/2 to -b/2; the tapered foot in pieces; the soil block and the three
    // slabs of soil kinds from (0.75 + u) to -(0.75 + u), u a tenth of the 8 m shaft.
    std::vector<double> depths;
    for (const std::vector<double>& e : MethodNumbers(m_3D.fake, "Extrude"))
        depths.push_back(e[2]);
    ASSERT_GE(depths.size(), 6u);
    EXPECT_NEAR(0.5, depths[0], 1e-6);
    for (size_t i = depths.size() - 4; i < depths.size(); ++i)
        EXPECT_NEAR(1.55, depths[i], 1e-6) << i;
    // The soil in its 3D colour, the slabs in the kinds' colours; the slab below the last layer
    // as the last layer, not as the first.
    std::vector<std::string> styles = m_3D.fake.Calls("SetStyle");
    const auto uses = [&styles](const char* pszColour) {
        return std::count_if(styles.begin(), styles.end(),
                             [pszColour](const std::string& l) { return l.find(pszColour) != std::string::npos; });
    };
    EXPECT_EQ(1, uses("0x011E5584"));
    EXPECT_EQ(1, uses("0x000000C8"));
    EXPECT_EQ(2, uses("0x0000C800"));
    // Thickness and width of the section, length, foot height and foot width.
    const std::vector<std::string> dimensions = m_3D.fake.Calls("DrawDimension");
    ASSERT_EQ(5u, dimensions.size());
    for (size_t i = 0; i < dimensions.size(); ++i) {
        const char* texts[] = { "\"0.80 m\"", "\"1.00 m\"", "\"10.00 m\"", "\"2.00 m\"", "\"1.50 m\"" };
        EXPECT_NE(std::string::npos, dimensions[i].find(texts[i])) << dimensions[i];
    }
    // The load mark on the axis above the head, pointing down the axis.
    ASSERT_EQ(1u, m_3D.fake.Calls("DrawText").size());
    ExpectNumbers({ 0, 0.24, 0, 0, -1, 0, 0.24, 1.2 }, MethodNumbers(m_3D.fake, "DrawText")[0], 1e-6);
    EXPECT_NE(std::string::npos, m_3D.fake.Calls("SetAxisLabels")[0].find("\"X\", \"-Z\", \"-Y\""));
    // Perspective entries, dimensions, text size, soil.
    EXPECT_EQ(9u, m_3D.fake.Calls("AddMenuItem").size());

    // Free shape: a round shaft of a quarter of the perimeter, no head dimension; without soil
    // and dimensions the pile and the slabs of soil kinds only.
    m_data.m_geom.form = 2;
    m_data.m_geom.umfang = 4.0;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_EQ(3u, m_3D.fake.Calls("DrawDimension").size());
    m_data.m_view.erdreich3d = 0;
    m_data.m_view.bemassung3d = 0;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_TRUE(m_3D.fake.Calls("DrawDimension").empty());
    EXPECT_EQ(1u, m_3D.fake.Calls("DrawText").size());
    styles = m_3D.fake.Calls("SetStyle");
    EXPECT_EQ(0, uses("0x011E5584"));
    EXPECT_EQ(1, uses("0x000000C8"));
    EXPECT_EQ(2, uses("0x0000C800"));

    // Without the 2D control the text height is 0; without layers or preview nothing at all.
    m_data.m_pGraph2D = NULL;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_NE(std::string::npos, m_3D.fake.Calls("SetStyle")[0].find(", 16, 0)")) << m_3D.fake.Calls("SetStyle")[0];
    m_data.m_pPreviewDlg = NULL;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_TRUE(m_3D.fake.Calls().empty());
    m_data.m_pPreviewDlg = &m_previewStandIn;
    m_data.m_bome.clear();
    m_data.Draw3D(NULL);
    EXPECT_TRUE(m_3D.fake.Calls().empty());
}

TEST_F(CPelkSketchTest, TheResultSketchComparesActionAndResistanceAndShowsTheUtilisation)
{
    const FixtureProof druck = { 2.16, 3.456, 0.625 };
    const FixtureProof zug = { -1.2, 3.0, 0.4 };
    const FixtureProof gebrauch = { 1.234, 2.0, 0.617 };
    struct Case
    {
        const char* why;
        FixtureProof compression;
        int nId;
        std::vector<double> heights;        // of the bars on the zero line at 50, 50 high
        std::vector<std::string> texts;     // value texts and captions that must be drawn
        std::vector<std::string> absent;
        const char* title;
    };
    const Case cases[] = {
        { "compression below its resistance: the larger bar at full length", druck, 0x100,
          { 31.25, 50.0, 0.0, 31.25 },
          { "2.16 MN", "3.46 MN", "0.625", "Einwirkung", "Widerstand", "Ausnutzung" },
          { "Setzung vorh.", "Setzung zul." }, "Druck" },
        { "tension: the action as its magnitude", druck, 0x200, { 20.0, 50.0, 0.0, 20.0 },
          { "1.20 MN", "3.00 MN", "0.400", "Einwirkung", "Widerstand" }, { "-1.20 MN" }, "Zug" },
        { "serviceability: the settlements instead of the forces", druck, 0x300,
          { 0.617 * 50.0, 50.0, 0.0, 0.617 * 50.0 },
          { "1.23 cm", "2.00 cm", "0.617", "Setzung vorh.", "Setzung zul.", "Ausnutzung" },
          { "Einwirkung", "Widerstand" }, "Gebrauchstauglichkeit" },
        { "overloaded: the action at full length, the utilisation red beyond 1", { 4.0, 3.2, 1.25 }, 0x100,
          { 40.0, 32.0, 0.0, 50.0, 10.0 }, { "4.00 MN", "3.20 MN", "1.250" }, {}, "Druck" },
        { "a sub-entry of the compression group", druck, 0x1FF, { 31.25, 50.0, 0.0, 31.25 }, { "2.16 MN" }, {},
          "Druck" },
    };
    for (const Case& c : cases) {
        ReadFixtureResults(m_data, &c.compression, &zug, &gebrauch);
        m_data.m_nShownDiagram = -1;
        m_result.fake.ClearCalls();
        m_data.ShowResultSketch(c.nId);
        const std::vector<double> heights = BarHeights(m_result.fake);
        ASSERT_EQ(c.heights.size(), heights.size()) << c.why;
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_NEAR(c.heights[i], heights[i], 1e-6) << c.why << " bar " << i;
        const std::vector<std::string> texts = TextsOf(m_result.fake);
        for (const std::string& text : c.texts)
            EXPECT_TRUE(Contains(texts, text)) << c.why << ": " << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Contains(texts, text)) << c.why << ": " << text;
        EXPECT_NE(std::string::npos, TitleOf(m_result.fake).find(std::string("\"") + c.title + "\"")) << c.why;
        EXPECT_EQ(c.nId & 0xFF00, m_data.m_nShownDiagram) << c.why;
    }
}

TEST_F(CPelkSketchTest, TheResultSketchDrawsEveryModesBarsTextsAndColours)
{
    // The bars of each kind of proof as the calculation writes it: heights (the diagram is 50
    // high; below a utilisation of 1 the larger compared value reaches it, above it the
    // utilisation does), colours (green bars, the utilisation's part beyond 1 red), and the
    // value texts and captions in the bars' order.
    const std::string green = "0x0040C040";
    const std::string red = "0x004040C0";
    const FixtureProof druck = { 2.16, 3.456, 0.625 };
    const FixtureProof zug = { -1.2, 3.0, 0.4 };
    struct Bar
    {
        double height;
        std::string colour;
    };
    struct Case
    {
        const char* why;
        int nMode;
        bool bShow;                         // through the preview's selection, else drawn directly
        FixtureProof serviceability;        // s_vorh, s_zul, ausnutzung
        std::vector<Bar> bars;              // in drawing order, a red part after its bar
        std::vector<std::string> texts;     // value text and caption of each bar, in order
        const char* title;
        bool bNotMet = false;               // the proof drawn as the result marks it
        bool bWarned = false;
    };
    const Case cases[] = {
        { "compression", 0x100, true, { 1.234, 2.0, 0.617 },
          { { 31.25, green }, { 50.0, green }, { 0.0, green }, { 31.25, green } },
          { "2.16 MN", "Einwirkung", "3.46 MN", "Widerstand", " ", " ", "0.625", "Ausnutzung" }, "Druck" },
        { "tension: the action's magnitude", 0x200, true, { 1.234, 2.0, 0.617 },
          { { 20.0, green }, { 50.0, green }, { 0.0, green }, { 20.0, green } },
          { "1.20 MN", "Einwirkung", "3.00 MN", "Widerstand", " ", " ", "0.400", "Ausnutzung" }, "Zug" },
        { "serviceability: the two settlements, no forces", 0x300, true, { 1.234, 2.0, 0.617 },
          { { 0.617 * 50.0, green }, { 50.0, green }, { 0.0, green }, { 0.617 * 50.0, green } },
          { "1.23 cm", "Setzung vorh.", "2.00 cm", "Setzung zul.", " ", " ", "0.617", "Ausnutzung" },
          "Gebrauchstauglichkeit" },
        { "serviceability exceeded: the utilisation at full length, red beyond 1", 0x300, true, { 2.6, 2.0, 1.3 },
          { { 50.0 / 1.3, green }, { 2.0 / 2.6 * 50.0 / 1.3, green }, { 0.0, green }, { 50.0, green },
            { 50.0 - 50.0 / 1.3, red } },
          { "2.60 cm", "Setzung vorh.", "2.00 cm", "Setzung zul.", " ", " ", "1.300", "Ausnutzung" },
          "Gebrauchstauglichkeit" },
        { "a negative settlement (the pile rises): its bar at the zero line, its text as written", 0x300, true,
          { -0.3, 2.0, 0.15 }, { { 0.0, green }, { 50.0, green }, { 0.0, green }, { 7.5, green } },
          { "-0.30 cm", "Setzung vorh.", "2.00 cm", "Setzung zul.", " ", " ", "0.150", "Ausnutzung" },
          "Gebrauchstauglichkeit" },
        { "no settlement allowed: the existing one alone at full length", 0x300, true, { 0.8, 0.0, 0.0 },
          { { 50.0, green }, { 0.0, green }, { 0.0, green } },
          { "0.80 cm", "Setzung vorh.", " ", " ", "0.000", "Ausnutzung" }, "Gebrauchstauglichkeit" },
        { "a negative settlement and none allowed: nothing to scale by, no bar turned over", 0x300, true,
          { -0.3, 0.0, 0.0 }, { { 0.0, green }, { 0.0, green }, { 0.0, green } },
          { "-0.30 cm", "Setzung vorh.", " ", " ", "0.000", "Ausnutzung" }, "Gebrauchstauglichkeit" },
        { "another mode: the start values under an empty title", 0x400, false, { 1.234, 2.0, 0.617 },
          { { 50.0, green }, { 50.0, green }, { 0.0, green }, { 0.0, green } },
          { "0.00 MN", "Einwirkung", "0.00 MN", "Widerstand", " ", " ", "0.000", "Ausnutzung" }, "" },
        { "tension not met: the action and the utilisation red", 0x200, true, { 1.234, 2.0, 0.617 },
          { { 20.0, red }, { 50.0, green }, { 0.0, green }, { 20.0, red } },
          { "1.20 MN", "Einwirkung", "3.00 MN", "Widerstand", " ", " ", "0.400", "Ausnutzung" }, "Zug", true },
        { "compression resting on a warning: the utilisation red, the action as it is", 0x100, true,
          { 1.234, 2.0, 0.617 }, { { 31.25, green }, { 50.0, green }, { 0.0, green }, { 31.25, red } },
          { "2.16 MN", "Einwirkung", "3.46 MN", "Widerstand", " ", " ", "0.625", "Ausnutzung" }, "Druck", false, true },
        { "serviceability not met and resting on a warning: the existing settlement and the utilisation red",
          0x300, true, { 2.6, 2.0, 1.3 },
          { { 50.0 / 1.3, red }, { 2.0 / 2.6 * 50.0 / 1.3, green }, { 0.0, green }, { 50.0, red }, { 50.0 - 50.0 / 1.3, red } },
          { "2.60 cm", "Setzung vorh.", "2.00 cm", "Setzung zul.", " ", " ", "1.300", "Ausnutzung" },
          "Gebrauchstauglichkeit", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ReadFixtureResults(m_data, &druck, &zug, &c.serviceability);
        // The calculation writes the forces of the serviceability proof as well; its sketch
        // leaves them out.
        m_data.m_resu.gebrauch.einwirkung = 0.9;
        m_data.m_resu.gebrauch.widerstand = 1.46;
        for (CPelkData::CAxialProof* p : { &m_data.m_resu.druck, &m_data.m_resu.zug }) {
            p->notMet = c.bNotMet && (p == &m_data.m_resu.druck ? 0x100 : 0x200) == c.nMode;
            p->warned = c.bWarned && (p == &m_data.m_resu.druck ? 0x100 : 0x200) == c.nMode;
        }
        m_data.m_resu.gebrauch.notMet = c.bNotMet && c.nMode == 0x300;
        m_data.m_resu.gebrauch.warned = c.bWarned && c.nMode == 0x300;
        m_data.m_nShownDiagram = -1;
        m_result.fake.ClearCalls();
        if (c.bShow)
            m_data.ShowResultSketch(c.nMode);
        else
            m_data.DrawResultSketch(c.nMode);
        ExpectOnlyNumbers(m_result.fake, c.why);

        const std::vector<double> heights = BarHeights(m_result.fake);
        const std::vector<std::string> colours = BarColours(m_result.fake);
        ASSERT_EQ(c.bars.size(), heights.size());
        ASSERT_EQ(c.bars.size(), colours.size());
        for (size_t i = 0; i < c.bars.size(); ++i) {
            EXPECT_NEAR(c.bars[i].height, heights[i], 1e-6) << "bar " << i;
            EXPECT_EQ(c.bars[i].colour, colours[i]) << "bar " << i;
        }
        const std::vector<std::string> texts = TextsOf(m_result.fake);
        EXPECT_NE(texts.end(), std::search(texts.begin(), texts.end(), c.texts.begin(), c.texts.end()))
            << ::testing::PrintToString(texts);
        for (const char* pszAbsent : { "Ausnutzung E/R", "Einwirkung", "Widerstand" }) {
            if (std::find(c.texts.begin(), c.texts.end(), pszAbsent) == c.texts.end()) {
                EXPECT_FALSE(Contains(texts, pszAbsent)) << pszAbsent;
            }
        }
        EXPECT_NE(std::string::npos, TitleOf(m_result.fake).find(std::string("(\"") + c.title + "\"")) << c.title;
    }
}

TEST_F(CPelkSketchTest, TheResultSketchIsDrawnOncePerGroupUntilAnotherIsChosen)
{
    const FixtureProof druck = { 2.16, 3.456, 0.625 };
    ReadFixtureResults(m_data, &druck, &druck, &druck);
    struct Step
    {
        int nId;
        bool bDraws;
        int nShown;
    };
    // No selection is remembered as 0xFF00, so the next real one draws.
    const Step steps[] = { { 0x100, true, 0x100 },  { 0x100, false, 0x100 }, { 0x101, false, 0x100 },
                           { 0x200, true, 0x200 },  { 0x100, true, 0x100 },  { -1, false, 0xFF00 },
                           { 0x100, true, 0x100 },  { 0x400, false, 0x400 }, { 0x300, true, 0x300 } };
    for (const Step& step : steps) {
        m_result.fake.ClearCalls();
        m_data.ShowResultSketch(step.nId);
        EXPECT_EQ(step.bDraws, !m_result.fake.Calls("SetTitle").empty()) << step.nId;
        EXPECT_EQ(step.nShown, m_data.m_nShownDiagram) << step.nId;
    }
    // Without the result control nothing is drawn, and the group still counts as shown.
    m_data.m_pGraphResult = NULL;
    m_result.fake.ClearCalls();
    m_data.ShowResultSketch(0x200);
    EXPECT_TRUE(m_result.fake.Calls().empty());
    EXPECT_EQ(0x200, m_data.m_nShownDiagram);
}

TEST_F(CPelkSketchTest, BadResultsGiveADefinedResultSketchOrANote)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* const kNoResults = "Für diesen Nachweis liegen keine Ergebnisse vor.";
    const char* const kNoValues = "Für diesen Nachweis liegen keine darstellbaren Werte vor.";
    struct Case
    {
        const char* why;
        bool bResults;              // the calculation wrote the three groups
        FixtureProof values;         // of the group drawn, set after reading
        int nId;
        const char* note;           // or the bars:
        std::vector<double> heights;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        { "no resistance: the action alone at full length", true, { 1.2, 0.0, 0.0 }, 0x100, nullptr,
          { 50.0, 0.0, 0.0 }, { "1.20 MN", "Einwirkung", "0.000" }, { "Widerstand" } },
        { "no resistance and a negative action: no bar turned over", true, { -1.0, 0.0, 0.0 }, 0x100, nullptr,
          { 0.0, 0.0, 0.0 }, { "-1.00 MN" }, { "Widerstand" } },
        { "a negative resistance without action", true, { 0.0, -2.0, 0.5 }, 0x100, nullptr, { 0.0, 0.0, 25.0 },
          { "-2.00 MN", "0.500" }, { "Einwirkung" } },
        { "nothing loaded, nothing resisting", true, { 0.0, 0.0, 0.0 }, 0x200, nullptr, { 0.0, 0.0 }, { "0.000" },
          { "Einwirkung", "Widerstand" } },
        { "no allowed settlement", true, { 0.8, 0.0, 0.0 }, 0x300, nullptr, { 50.0, 0.0, 0.0 },
          { "0.80 cm", "Setzung vorh." }, { "Setzung zul." } },
        { "an endless resistance", true, { 1.0, inf, 0.0 }, 0x100, kNoValues, {}, {}, { "Einwirkung" } },
        { "an action that is no number", true, { nan, 2.0, 0.5 }, 0x200, kNoValues, {}, {}, { "Ausnutzung" } },
        { "an endless utilisation", true, { 1.0, 2.0, inf }, 0x300, kNoValues, {}, {}, {} },
        { "never calculated", false, { 0.0, 0.0, 0.0 }, 0x100, kNoResults, {}, {}, { "Ausnutzung" } },
        { "serviceability not calculated", false, { 0.0, 0.0, 0.0 }, 0x300, kNoResults, {}, {}, {} },
    };
    for (const Case& c : cases) {
        const FixtureProof fixture = { 1.0, 2.0, 0.5 };
        const FixtureProof* pAxial = c.bResults || c.nId == 0x300 ? &fixture : nullptr;
        ReadFixtureResults(m_data, pAxial, pAxial, c.bResults ? &fixture : nullptr);
        if (c.nId == 0x300) {
            m_data.m_resu.gebrauch.s_vorh = c.values.first;
            m_data.m_resu.gebrauch.s_zul = c.values.second;
            m_data.m_resu.gebrauch.ausnutzung = c.values.utilisation;
        }
        else {
            CPelkData::CAxialProof& proof = c.nId == 0x100 ? m_data.m_resu.druck : m_data.m_resu.zug;
            proof.einwirkung = c.values.first;
            proof.widerstand = c.values.second;
            proof.ausnutzung = c.values.utilisation;
        }
        m_data.m_nShownDiagram = -1;
        m_result.fake.ClearCalls();
        m_data.ShowResultSketch(c.nId);
        ExpectOnlyNumbers(m_result.fake, c.why);
        EXPECT_EQ(1u, m_result.fake.Calls("SetTitle").size()) << c.why;
        const std::vector<std::string> texts = TextsOf(m_result.fake);
        EXPECT_EQ(c.note != nullptr, Contains(texts, c.note != nullptr ? c.note : kNoValues)) << c.why;
        const std::vector<double> heights = BarHeights(m_result.fake);
        ASSERT_EQ(c.heights.size(), heights.size()) << c.why;
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_NEAR(c.heights[i], heights[i], 1e-6) << c.why << " bar " << i;
        for (const std::string& text : c.texts)
            EXPECT_TRUE(Contains(texts, text)) << c.why << ": " << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Contains(texts, text)) << c.why << ": " << text;
    }
}

class CSketchesDlg : public CDialog
{
public:
    CSketchesDlg() : CDialog(IDD_PELKTEST_SKETCHES) {}

    CVistrel2D m_first;
    CVistrel2D m_second;
    CVistrel3D m_scene;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_PELKTEST_SKETCH1, m_first);
        DDX_Control(pDX, IDC_PELKTEST_SKETCH2, m_second);
        DDX_Control(pDX, IDC_PELKTEST_SCENE, m_scene);
    }
};

TEST_F(CPelkSketchTest, RealControlsGetTheSketchesCallsAndArePictured)
{
    // As the shipped sample: D 0.9 m, 10 m, fill over sand.
    CPelkData sample;
    MakePile(sample, { { 2.0, 0 }, { 10.0, 2 } });
    sample.m_geom.durchmesser = 0.9;
    sample.m_bome[1].qs = 15.0;
    // An inclined rectangular pile with a foot in three layers.
    CPelkData inclined;
    MakePile(inclined, { { 3.0, 1 }, { 4.0, 2 }, { 8.0, 3 } });
    inclined.m_geom.form = 1;
    inclined.m_geom.breite = 1.2;
    inclined.m_geom.dicke = 0.8;
    inclined.m_geom.neigung = 0.2;
    inclined.m_geom.mitfuss = 1;
    inclined.m_geom.fuss = 1.8;
    inclined.m_geom.hoehefuss = 2.0;
    inclined.m_view.erdreich3d = 1;
    inclined.m_view.bemassung3d = 1;

    ASSERT_TRUE(VistrelRegisterClasses());
    CSketchesDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PELKTEST_SKETCHES));
    ExpectViewsLikeDoubles(
        { { &dlg.m_first, nullptr, [&sample](CVistrel2D* p) { sample.DrawSideView(p); }, nullptr, "pelk_side_view.png" },
          { &dlg.m_second, nullptr, [&inclined](CVistrel2D* p) { inclined.DrawSideView(p); }, nullptr,
            "pelk_side_view_inclined.png" },
          { nullptr, &dlg.m_scene, nullptr, [&inclined](CVistrel3D* p) { inclined.DrawScene(p); },
            "pelk_scene_inclined.png" } });
    // The result sketch of a compression proof and of an overloaded tension proof.
    const FixtureProof druck = { 2.16, 3.456, 0.625 };
    const FixtureProof zug = { -4.0, 3.2, 1.25 };
    ReadFixtureResults(sample, &druck, &zug, nullptr);
    // The tension proof not met: its action and utilisation red.
    sample.m_resu.zug.notMet = true;
    const auto result = [&sample](int nMode) {
        return [&sample, nMode](CVistrel2D* p) {
            sample.m_pGraphResult = p;
            sample.DrawResultSketch(nMode);
        };
    };
    ExpectViewsLikeDoubles({ { &dlg.m_first, nullptr, result(0x100), nullptr, "pelk_result_compression.png" },
                             { &dlg.m_second, nullptr, result(0x200), nullptr, "pelk_result_tension.png" } });
    // The serviceability proof the results do not hold: its note.
    ExpectViewsLikeDoubles({ { &dlg.m_first, nullptr, result(0x300), nullptr, "pelk_result_missing.png" } });
    // The serviceability proof: the two settlements and the utilisation; a heave with nothing
    // allowed beside it.
    const FixtureProof gebrauch = { 1.234, 2.0, 0.617 };
    const FixtureProof heave = { -0.3, 0.0, 0.0 };
    ReadFixtureResults(sample, &druck, &zug, &gebrauch);
    sample.m_resu.gebrauch.einwirkung = 0.9;
    sample.m_resu.gebrauch.widerstand = 1.46;
    CPelkData heaving;
    ReadFixtureResults(heaving, &druck, &zug, &heave);
    ExpectViewsLikeDoubles({ { &dlg.m_first, nullptr, result(0x300), nullptr, "pelk_result_serviceability.png" },
                             { &dlg.m_second, nullptr,
                               [&heaving](CVistrel2D* p) {
                                   heaving.m_pGraphResult = p;
                                   heaving.DrawResultSketch(0x300);
                               },
                               nullptr, "pelk_result_heave.png" } });
    // The serviceability proof resting on a warning, and not met.
    sample.m_resu.gebrauch.warned = true;
    ExpectViewsLikeDoubles({ { &dlg.m_first, nullptr, result(0x300), nullptr, "pelk_result_serviceability_warned.png" } });
    sample.m_resu.gebrauch.notMet = true;
    ExpectViewsLikeDoubles({ { &dlg.m_first, nullptr, result(0x300), nullptr, "pelk_result_serviceability_not_met.png" } });
    dlg.DestroyWindow();
}
}
