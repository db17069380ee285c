// The laterally loaded pile's sketches and result diagrams without windows: the drawing data
// and the layout as numbers, and what the sketches and diagrams send to the recording doubles
// of the graph controls.
#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <norvik.h>

#include "CPelkQData.h"
#include "CPelkQPreviewDlg.h"
#include "DrawingTestSupport.h"
#include "PlugInTestSupport.h"

namespace
{
// Module data bound to a preview without a window and to the doubles of its three controls.
class CPelkQSketchTest : public CPlugInTest
{
protected:
    void SetUp() override
    {
        m_preview.SetData(&m_data);
        m_data.m_pPreviewDlg = &m_preview;
        m_data.m_pGraph2D = &m_2D.graph;
        m_data.m_pGraph3D = &m_3D.graph;
        m_data.m_pGraphResult = &m_result.graph;
    }

    // A round pile of 1 m, 10 m long, upright, in the layers of the thicknesses.
    void MakePile(std::initializer_list<double> layers)
    {
        m_data.m_geom.bez = "Pfahl 1";
        m_data.m_geom.form = 0;
        m_data.m_geom.durchmesser = 1.0;
        m_data.m_geom.laenge = 10.0;
        int nKind = 0;
        for (double d : layers) {
            CPelkQData::CBomeGruppe layer;
            layer.d = d;
            layer.art = nKind++;
            layer.eso = 10.0 * nKind;
            layer.esu = 20.0 * nKind;
            m_data.m_bome.push_back(layer);
        }
    }

    // The numbers of the object tags set, in order, without the ends of tags.
    std::vector<long> TagIds() const
    {
        std::vector<long> ids;
        for (const std::vector<double>& numbers : MethodNumbers(m_2D.fake, "SetObjectTag")) {
            if (numbers[0] != 0.0)
                ids.push_back(static_cast<long>(numbers[0]));
        }
        return ids;
    }

    std::vector<std::string> Texts(const FakeGraph2D& fake) const
    {
        std::vector<std::string> texts;
        for (const DrawnText& text : DrawnTexts(fake))
            texts.push_back(text.text);
        return texts;
    }

    // The data outlives the preview, which lets go of it when it goes.
    Graph2D m_2D;
    Graph3D m_3D;
    Graph2D m_result;
    CPelkQData m_data;
    CPelkQPreviewDlg m_preview;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}

TEST_F(CPelkQSketchTest, DrawSizesAndTextsFollowTheInputOrItsDefaultProportions)
{
    struct Case
    {
        int form;
        double durchmesser, breite, dicke, flaeche, umfang;
        int mitfuss;
        double fuss, hoehefuss, laenge;
        // Expected draw sizes and texts.
        double diameter, width, depth, length, footHeight;
        const char* diameterText;
        const char* widthText;
        const char* lengthText;
        const char* footText;
        const char* why;
    };
    const Case cases[] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8, 0.8, 0.8, 10.0, 0.0, "sd", "b", "l", "Fussverb. = fd",
          "all 0: default proportions and symbols" },
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0.96, 0.96, 0.96, 12.0, 0.0, "sd", "b", "12.00 m", "Fussverb. = fd",
          "a 12 m pile without diameter" },
        { 1, 0, 1.2, 0.6, 0, 0, 0, 0, 0, 8, 0.64, 1.2, 0.6, 8.0, 0.0, "sd", "1.20 m", "8.00 m", "Fussverb. = fd",
          "rectangular: width and depth as given" },
        { 0, 1.0, 0, 0, 0, 0, 1, 1.6, 2.0, 12, 1.0, 1.0, 1.0, 10.0, 2.0, "1.00 m", "1.00 m", "12.00 m",
          "Fussverb. = 1.60 m", "with a foot the shaft ends where the foot begins" },
        { 0, 1.0, 0, 0, 0, 0, 0, 1.6, 2.0, 12, 1.0, 1.0, 1.0, 12.0, 0.0, "1.00 m", "1.00 m", "12.00 m",
          "Fussverb. = 1.60 m", "a foot height without foot is not drawn" },
        { 2, 0, 0, 0, 1.0, 4.0, 1, 2.0, 0, 10, 0.8, 1.0, 1.0, 8.0, 2.0, "sd", "1.00 m", "10.00 m",
          "Fussverb. = 2.00 m²", "by area: the side of the square of the perimeter" },
    };
    for (const Case& c : cases) {
        CPelkQData data;
        data.m_geom.form = c.form;
        data.m_geom.durchmesser = c.durchmesser;
        data.m_geom.breite = c.breite;
        data.m_geom.dicke = c.dicke;
        data.m_geom.flaeche = c.flaeche;
        data.m_geom.umfang = c.umfang;
        data.m_geom.mitfuss = c.mitfuss;
        data.m_geom.fuss = c.fuss;
        data.m_geom.hoehefuss = c.hoehefuss;
        data.m_geom.laenge = c.laenge;
        SketchData sketch;
        data.FillSketchData(sketch);
        EXPECT_NEAR(c.diameter, sketch.diameter, 1e-9) << c.why;
        EXPECT_NEAR(c.width, sketch.width, 1e-9) << c.why;
        EXPECT_NEAR(c.depth, sketch.depth, 1e-9) << c.why;
        EXPECT_NEAR(c.length, sketch.length, 1e-9) << c.why;
        EXPECT_NEAR(c.footHeight, sketch.footHeight, 1e-9) << c.why;
        EXPECT_EQ(CString(c.diameterText), sketch.diameterText) << c.why;
        EXPECT_EQ(CString(c.widthText), sketch.widthText) << c.why;
        EXPECT_EQ(CString(c.lengthText), sketch.lengthText) << c.why;
        EXPECT_EQ(CString(c.footText), sketch.footText) << c.why;
        EXPECT_EQ(c.form == 0, sketch.bRound != 0) << c.why;
        EXPECT_EQ(c.form == 1, sketch.bRectangular != 0) << c.why;
        EXPECT_EQ(c.form == 2, sketch.bByArea != 0) << c.why;
        EXPECT_EQ(c.mitfuss == 1, sketch.bFoot != 0) << c.why;
        EXPECT_EQ(CString(c.form == 2 ? "Fläche der" : "Durchmesser der"), sketch.footTitle) << c.why;
    }
}

TEST_F(CPelkQSketchTest, HelperSizesLayerBoundariesAndColoursOfTheDrawingData)
{
    MakePile({ 3.0, 5.0, 1.5, 4.0 });
    m_data.m_bome[3].art = 5;
    m_data.m_bome[2].esu = 95.0;
    SketchData sketch;
    m_data.FillSketchData(sketch);

    const double expectedAux[SketchData::AUX_COUNT] = {
        1.0, 1.0, 1.0, 1.3, 0.5, 0.5, 3.0, 2.1, 5.0, 0.2, 1.4, 0.5, 0.3, 1.5, 0.65, 2.0,
    };
    for (int i = 0; i < SketchData::AUX_COUNT; ++i)
        EXPECT_NEAR(expectedAux[i], sketch.aux[i], 1e-12) << i;
    // Boundaries while shaft + foot + u (11 m) exceeds them: 3, 8 and 9.5; 13.5 lies below.
    EXPECT_EQ((std::vector<double>{ 3.0, 8.0, 9.5 }), sketch.layerDepths);
    EXPECT_EQ((std::vector<double>{ 10.0, 20.0, 30.0, 40.0 }), sketch.esTop);
    EXPECT_EQ((std::vector<double>{ 20.0, 40.0, 95.0, 80.0 }), sketch.esBottom);
    EXPECT_DOUBLE_EQ(95.0, sketch.maxEs);

    const COLORREF expectedColours[] = { RGB(0, 255, 255), RGB(200, 0, 0), RGB(0, 200, 0), RGB(220, 210, 3),
                                         RGB(253, 127, 3) };
    EXPECT_EQ(std::vector<COLORREF>(expectedColours, expectedColours + 5), sketch.layerColours);
    // A layer takes its kind modulo 4: kind 5 the second colour; the fifth is never chosen.
    const struct { int kind; COLORREF colour; } kinds[] = {
        { 0, RGB(0, 255, 255) }, { 3, RGB(220, 210, 3) }, { 4, RGB(0, 255, 255) }, { 5, RGB(200, 0, 0) },
        { -1, RGB(220, 210, 3) },
    };
    for (const auto& k : kinds)
        EXPECT_EQ(k.colour, sketch.GetLayerColour(k.kind)) << k.kind;
    EXPECT_EQ(RGB(192, 192, 192), sketch.pileColour);
    EXPECT_EQ(RGB(128, 128, 128), sketch.pileColour3D);

    // Without layers the stiffness stays at its floor.
    CPelkQData empty;
    SketchData none;
    empty.FillSketchData(none);
    EXPECT_DOUBLE_EQ(1e-9, none.maxEs);
    EXPECT_TRUE(none.layerDepths.empty());
}

TEST_F(CPelkQSketchTest, LayoutOfAnUprightRoundPile)
{
    MakePile({ 3.0, 5.0 });
    SketchData sketch;
    m_data.FillSketchData(sketch);
    SketchLayout l;
    CPelkQData::ComputeSketchLayout(l, sketch);

    // u = 1, D = 1, L = 10; the section scale 2.
    struct Point { const char* name; XY got; XY expected; };
    const Point points[] = {
        { "shaft end", l.shaftEnd, { 0.0, -10.0 } },
        { "shaft top left", l.shaft[0], { -0.5, 0.0 } },
        { "shaft bottom right", l.shaft[2], { 0.5, -10.0 } },
        { "ground top left", { l.ground.left, l.ground.top }, { -1.5, -0.01 } },
        { "ground bottom right", { l.ground.right, l.ground.bottom }, { 1.5, -11.0 } },
        { "band", { l.band.left, l.band.right }, { 4.1, 4.6 } },
        { "stiffness axis top", l.esTop, { 5.1, -0.01 } },
        { "stiffness axis bottom", l.esBottom, { 5.1, -11.0 } },
        { "stiffness arrow end", l.esArrowEnd, { 8.1, -0.01 } },
        { "Es", l.esLabel, { 7.6, -0.01 + 1.0 / 6.0 } },
        { "length dimension top", l.lengthDimension[0], { -4.1, -0.01 } },
        { "length dimension bottom", l.lengthDimension[1], { -4.1, -10.01 } },
        { "foot dimension top", l.footDimension[0], { -2.8, -10.01 } },
        { "foot texts", { l.footText[0].y, l.footText[1].y }, { -12.3, -12.95 } },
        { "head loads", l.headLoad, { 0.0, 0.3 } },
        { "section frame top left", { l.sectionFrame.left, l.sectionFrame.top }, { 13.1, -0.01 } },
        { "section frame bottom right", { l.sectionFrame.right, l.sectionFrame.bottom }, { 17.1, -4.01 } },
        { "section centre", l.sectionCentre, { 15.1, -2.01 } },
        { "section shape top left", { l.sectionShape.left, l.sectionShape.top }, { 14.1, -1.01 } },
        { "section horizontal dimension", l.sectionDimensionH[1], { 16.1, -5.31 } },
        { "section vertical dimension", l.sectionDimensionV[0], { 18.4, -1.01 } },
        { "side view title", l.sideTitle, { -1.5, 1.99 } },
        { "section title", l.sectionTitle, { 17.1, 1.99 } },
        { "world min", l.worldMin, { -4.2, -13.7 } },
        { "world max", l.worldMax, { 19.8, 3.39 } },
    };
    for (const Point& p : points) {
        EXPECT_NEAR(p.expected.x, p.got.x, 1e-9) << p.name;
        EXPECT_NEAR(p.expected.y, p.got.y, 1e-9) << p.name;
    }
    EXPECT_DOUBLE_EQ(2.8, l.layerDimensionX);
    EXPECT_EQ(4u, l.outline.size());
}

TEST_F(CPelkQSketchTest, LayoutOfAnInclinedPileWithAFoot)
{
    MakePile({ 20.0 });
    m_data.m_geom.neigung = 0.1;
    m_data.m_geom.mitfuss = 1;
    m_data.m_geom.fuss = 2.0;
    m_data.m_geom.hoehefuss = 2.0;
    m_data.m_geom.laenge = 12.0;
    SketchData sketch;
    m_data.FillSketchData(sketch);
    SketchLayout l;
    CPelkQData::ComputeSketchLayout(l, sketch);

    const double theta = std::atan(0.1);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The shaft of 10 m ends at (-1, -10); its top edge is level and 1/cos wide.
    EXPECT_NEAR(-1.0, l.shaftEnd.x, 1e-12);
    EXPECT_NEAR(-10.0, l.shaftEnd.y, 1e-12);
    EXPECT_NEAR(-1.2, l.footEnd.x, 1e-12);
    EXPECT_NEAR(-12.0, l.footEnd.y, 1e-12);
    EXPECT_NEAR(0.5 / c, l.shaft[1].x, 1e-12);
    // The end is square to the axis, and the foot meets the shaft there.
    EXPECT_NEAR(-1.0 + 0.5 * c, l.shaft[2].x, 1e-12);
    EXPECT_NEAR(-10.0 - 0.5 * s, l.shaft[2].y, 1e-12);
    EXPECT_NEAR(l.shaft[2].x, l.footRight[0].x, 1e-12);
    EXPECT_NEAR(l.shaft[3].y, l.footLeft[0].y, 1e-12);
    // Widest at 0.7 of the foot: (1, -1.4) turned with the pile.
    EXPECT_NEAR(-1.0 + 1.0 * c - 1.4 * s, l.footRight[2].x, 1e-12);
    EXPECT_NEAR(-10.0 - 1.0 * s - 1.4 * c, l.footRight[2].y, 1e-12);
    // k = 0.5: the lowest points at 0.93 of the foot are the shaft's width apart again.
    EXPECT_NEAR(-1.0 + 0.5 * c - 1.86 * s, l.footRight[4].x, 1e-12);
    // The outline: two shaft corners, five points down the right, five up the left.
    ASSERT_EQ(12u, l.outline.size());
    EXPECT_NEAR(l.footLeft[0].x, l.outline.back().x, 1e-12);
    // The ground block reaches u = 1 below the lowest foot point; the foot height is dimensioned.
    const double lowest = std::min(l.footRight[4].y, l.footLeft[4].y);
    EXPECT_NEAR(std::min(lowest, std::min(l.footRight[3].y, l.footLeft[3].y)) - 1.0, l.ground.bottom, 1e-12);
    EXPECT_NEAR(-10.01, l.footDimension[0].y, 1e-12);
    EXPECT_NEAR(-12.01, l.footDimension[1].y, 1e-12);
    EXPECT_NEAR(0.03, l.headLoad.x, 1e-12);
}

TEST_F(CPelkQSketchTest, SideViewAndSectionDrawTheirObjectsWithTheIdsOfTheirInputs)
{
    MakePile({ 3.0, 5.0 });
    m_data.Draw2D(NULL);
    // Length, the three segments of the soil band, the diameter of the section.
    EXPECT_EQ((std::vector<long>{ 1, 256, 257, 258, 4 }), TagIds());
    const std::vector<std::string> texts = Texts(m_2D.fake);
    for (const char* pszText : { "Es", "Seitenansicht", "Querschnitt" })
        EXPECT_TRUE(Contains(texts, pszText)) << pszText;
    EXPECT_EQ(1u, m_2D.fake.Calls("SetTitle").size());
    EXPECT_NE(std::string::npos, m_2D.fake.Calls("SetTitle")[0].find("\"Pfahl 1\", 36, 25"));
    // The menu: text size, groundwater, the picture for the result document.
    EXPECT_EQ(6u, m_2D.fake.Calls("AddMenuItem").size());
    // Ground block, pile, stiffness figures and section frame are outlined in black, never in
    // the white that StartDrawing leaves.
    const std::deque<std::string>& calls = m_2D.fake.Calls();
    std::string pen;
    int nPolygons = 0;
    for (const std::string& line : calls) {
        if (CallName(line) == "SetPen")
            pen = line;
        if (CallName(line) == "DrawPolygon" && pen.find("0x00FFFFFF") == std::string::npos) {
            ++nPolygons;
            continue;
        }
        if (CallName(line) == "DrawPolygon")
            ADD_FAILURE() << "white outline: " << pen;
    }
    EXPECT_GT(nPolygons, 6);

    // Rectangular with a foot: foot height, foot, its two labels, layers, depth and width.
    m_data.m_geom.form = 1;
    m_data.m_geom.breite = 0.8;
    m_data.m_geom.dicke = 1.2;
    m_data.m_geom.mitfuss = 1;
    m_data.m_geom.fuss = 2.0;
    m_data.m_geom.hoehefuss = 1.5;
    m_2D.fake.ClearCalls();
    const std::vector<std::string> keys = TranslationKeysOf("PelkQDraft", [this]() { m_data.Draw2D(NULL); });
    EXPECT_EQ((std::vector<long>{ 1, 2, 3, 3, 3, 256, 257, 258, 6, 5 }), TagIds());
    // The label is looked up by its German key; without a translation it shows the key itself.
    EXPECT_TRUE(Contains(keys, "Fussverb. = "));
    EXPECT_TRUE(Contains(Texts(m_2D.fake), "Fussverb. = 2.00 m"));

    // By area: no dimension in the section, its area and perimeter as texts.
    m_data.m_geom.form = 2;
    m_data.m_geom.mitfuss = 0;
    m_data.m_geom.flaeche = 1.0;
    m_data.m_geom.umfang = 4.0;
    m_2D.fake.ClearCalls();
    m_data.Draw2D(NULL);
    EXPECT_EQ((std::vector<long>{ 1, 256, 257, 258, 8, 9 }), TagIds());
    EXPECT_TRUE(Contains(Texts(m_2D.fake), "Fläche = 1.00 m²"));
    EXPECT_TRUE(Contains(Texts(m_2D.fake), "Umfang = 4.00 m"));
    // Its section is the polygon of 28 points.
    bool bFound = false;
    for (const std::string& line : m_2D.fake.Calls("DrawPolygon"))
        bFound = bFound || line.rfind("DrawPolygon(28,", 0) == 0;
    EXPECT_TRUE(bFound);
}

TEST_F(CPelkQSketchTest, ThreeBoundariesWithinThePileGiveFourBandSegments)
{
    MakePile({ 3.0, 3.0, 3.0 });
    SketchData sketch;
    m_data.FillSketchData(sketch);
    ASSERT_EQ(3u, sketch.layerDepths.size());
    m_data.Draw2D(NULL);
    EXPECT_EQ((std::vector<long>{ 1, 256, 257, 258, 259, 4 }), TagIds());
    // The fourth segment reaches the band's bottom below the last layer and takes that layer's
    // colour, not the first layer's: the third layer's green fills twice as many band rectangles
    // as the second layer's red, the first layer's cyan as many.
    const std::vector<std::vector<double>> rectangles = MethodNumbers(m_2D.fake, "DrawRectangle");
    ASSERT_FALSE(rectangles.empty());
    EXPECT_NEAR(-9.01, rectangles.back()[1], 1e-9);
    EXPECT_NEAR(-11.0, rectangles.back()[3], 1e-9);
    int nCyan = 0;
    int nRed = 0;
    int nGreen = 0;
    std::string pen;
    for (const std::string& line : m_2D.fake.Calls()) {
        if (CallName(line) == "SetPen")
            pen = line;
        if (CallName(line) == "DrawRectangle") {
            nCyan += pen.find("0x00FFFF00") != std::string::npos;
            nRed += pen.find("0x000000C8") != std::string::npos;
            nGreen += pen.find("0x0000C800") != std::string::npos;
        }
    }
    EXPECT_GT(nRed, 0);
    EXPECT_EQ(nRed, nCyan);
    EXPECT_EQ(2 * nRed, nGreen);
    // The last stiffness figure lies on its axis.
    const std::vector<std::vector<double>> polygons = MethodNumbers(m_2D.fake, "DrawPolygon");
    const std::vector<double>* pLast = nullptr;
    for (const std::vector<double>& p : polygons) {
        if (p[0] == 4 && std::fabs(p[1] - 5.1) < 1e-9)
            pLast = &p;
    }
    ASSERT_NE(nullptr, pLast);
    EXPECT_NEAR(5.1, (*pLast)[2], 1e-9);
    EXPECT_NEAR(5.1, (*pLast)[3], 1e-9);
}

TEST_F(CPelkQSketchTest, WithoutSoilLayersTheSketchesAreClearedAndNoPictureIsSaved)
{
    MakePile({ 3.0 });
    m_data.Draw2D(NULL);
    m_data.Draw3D(NULL);
    m_data.m_bome.clear();
    m_2D.fake.ClearCalls();
    m_3D.fake.ClearCalls();
    m_data.RefreshPreview(0);
    EXPECT_EQ((std::vector<std::string>{ "Clear", "SetTitle", "Refresh" }), CallNames(m_2D.fake.Calls()));
    EXPECT_EQ((std::vector<std::string>{ "UpdateScene" }), CallNames(m_3D.fake.Calls()));
    EXPECT_NE(std::string::npos, m_2D.fake.Calls("SetTitle")[0].find("\"\""));

    // A named position: no picture for the result document, and no name of one.
    const int hDoc = NORVIK_CreateDoc("C:\\Projekt\\pfahl.kvx");
    m_data.m_hDoc = hDoc;
    CString strPicture = "alt";
    m_data.Export2DPicture(&strPicture, m_data.m_pGraph2D, TRUE);
    EXPECT_TRUE(strPicture.IsEmpty());
    m_data.Export3DPicture(&strPicture, m_data.m_pGraph3D, TRUE);
    EXPECT_TRUE(strPicture.IsEmpty());
    EXPECT_TRUE(m_2D.fake.SavedPictures().empty());
    EXPECT_TRUE(m_3D.fake.SavedPictures().empty());
    // A pile of no or negative length has none either (it drew mirrored over the soil).
    MakePile({ 3.0 });
    for (double dLength : { 0.0, -5.0, std::numeric_limits<double>::infinity() }) {
        m_data.m_geom.laenge = dLength;
        m_2D.fake.ClearCalls();
        m_data.RefreshPreview(0);
        EXPECT_EQ((std::vector<std::string>{ "Clear", "SetTitle", "Refresh" }), CallNames(m_2D.fake.Calls())) << dLength;
    }
    m_data.m_bome.clear();
    // With a layer it has both.
    MakePile({ 3.0 });
    m_data.Export2DPicture(&strPicture, m_data.m_pGraph2D, TRUE);
    EXPECT_EQ(CString("C:\\Projekt\\pfahl2D.emf"), strPicture);
    m_data.Export3DPicture(&strPicture, m_data.m_pGraph3D, TRUE);
    EXPECT_EQ(CString("C:\\Projekt\\pfahl3D.bmp"), strPicture);
    EXPECT_EQ(1u, m_2D.fake.SavedPictures().size());
    EXPECT_EQ(1u, m_3D.fake.SavedPictures().size());
    m_data.m_hDoc = 0;
    NORVIK_CloseDoc(hDoc);

    // Without a preview nothing is drawn at all.
    m_preview.SetData(NULL);
    m_2D.fake.ClearCalls();
    m_data.Draw2D(&m_2D.graph);
    m_data.RefreshPreview(0);
    EXPECT_TRUE(m_2D.fake.Calls().empty());
}

TEST_F(CPelkQSketchTest, TheThreeDimensionalSketchBuildsPileGroundAndDimensions)
{
    MakePile({ 3.0, 5.0 });
    m_data.m_geom.form = 1;
    m_data.m_geom.breite = 1.0;
    m_data.m_geom.dicke = 0.8;
    m_data.m_geom.mitfuss = 1;
    m_data.m_geom.fuss = 1.5;
    m_data.m_geom.hoehefuss = 2.0;
    m_data.Draw3D(NULL);
    const std::vector<std::string> names = CallNames(m_3D.fake.Calls());
    EXPECT_EQ("UpdateScene", names.back());
    // The shaft extruded from b/2 to -b/2; the ground block and the three band segments from
    // (0.75 + u) to -(0.75 + u), u a tenth of the 8 m shaft.
    const std::vector<std::vector<double>> extrusions = MethodNumbers(m_3D.fake, "Extrude");
    std::vector<double> depths;
    for (const std::vector<double>& e : extrusions)
        depths.push_back(e[2]);
    ASSERT_GE(depths.size(), 5u);
    EXPECT_NEAR(0.5, depths[0], 1e-6);
    EXPECT_NEAR(1.55, depths[depths.size() - 4], 1e-6);
    EXPECT_NEAR(1.55, depths.back(), 1e-6);
    // Depth and width of the section, length, foot height and foot.
    EXPECT_EQ(5u, m_3D.fake.Calls("DrawDimension").size());
    EXPECT_EQ(1u, m_3D.fake.Calls("SetAxisLabels").size());
    EXPECT_NE(std::string::npos, m_3D.fake.Calls("SetAxisLabels")[0].find("\"X\", \"-Z\", \"-Y\""));
    // Dimensions, text size, groundwater and soil after the two perspective entries.
    EXPECT_EQ(10u, m_3D.fake.Calls("AddMenuItem").size());

    // By area: no section dimension; without soil and dimensions just the pile.
    m_data.m_geom.form = 2;
    m_data.m_geom.flaeche = 1.0;
    m_data.m_geom.umfang = 4.0;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_EQ(3u, m_3D.fake.Calls("DrawDimension").size());
    m_data.m_view.erdreich3d = 0;
    m_data.m_view.bemassung3d = 0;
    m_3D.fake.ClearCalls();
    m_data.Draw3D(NULL);
    EXPECT_TRUE(m_3D.fake.Calls("DrawDimension").empty());
    EXPECT_LE(m_3D.fake.Calls("Extrude").size(), 8u);
}

TEST_F(CPelkQSketchTest, ResultDiagramsShowActionResistanceAndUtilisation)
{
    m_data.m_summary.erdwiderlager.value1 = 150.0;
    m_data.m_summary.erdwiderlager.value2 = 300.0;
    m_data.m_summary.erdwiderlager.ausnutzung = 0.5;
    m_data.m_summary.gebrauch.value1 = 0.0;
    m_data.m_summary.gebrauch.value2 = 2.0;
    m_data.m_summary.gebrauch.ausnutzung = 0.2;
    for (int i = 1; i <= 260; ++i) {
        CPelkQData::CNachweis section;
        section.value1 = 10.0 * i;
        section.value2 = 100.0;
        section.ausnutzung = 0.1 * i;
        m_data.m_summary.sections.push_back(section);
    }
    // Section 3 as the calculation gives it: the action against the design resistance, which
    // the utilisation compares with, not the characteristic one.
    m_data.m_summary.sections[2].value1 = 306.42;
    m_data.m_summary.sections[2].value2 = 455.51;
    m_data.m_summary.sections[2].design = 325.36;
    m_data.m_summary.sections[2].ausnutzung = 0.942;
    struct Case
    {
        int mode;
        std::vector<std::string> texts;     // value texts and captions that must be drawn
        std::vector<std::string> absent;
        const char* title;
    };
    const Case cases[] = {
        { 0x100, { "150.00 kN", "300.00 kN", "0.500", "Einwirkung", "Widerstand", "Ausnutzung" }, { "vorh.w" },
          "Erdwiderlager" },
        { 0x300, { "2.00 cm", "zul.w", "0.200", "Ausnutzung" }, { "vorh.w", "Einwirkung" }, "Gebrauchstauglichkeit" },
        // Section 256 is not the serviceability entry 0x300.
        { CPelkQData::ResultIdOfSection(256), { "2560.00 kN", "100.00 kN", "Einwirkung" }, { "zul.w" },
          "Nachweis je Schicht, Abschnitt 256" },
        { 0x203, { "306.42 kN", "325.36 kN", "0.942" }, { "455.51 kN" }, "Nachweis je Schicht, Abschnitt 3" },
        { 0x205, { "50.00 kN", "100.00 kN", "0.500", "Einwirkung", "Widerstand" }, {}, "Nachweis je Schicht, Abschnitt 5" },
    };
    for (const Case& c : cases) {
        m_result.fake.ClearCalls();
        m_data.SelectResultDiagram(c.mode);
        const std::vector<std::string> texts = Texts(m_result.fake);
        for (const std::string& text : c.texts)
            EXPECT_TRUE(Contains(texts, text)) << c.mode << " " << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Contains(texts, text)) << c.mode << " " << text;
        ASSERT_EQ(1u, m_result.fake.Calls("SetTitle").size());
        EXPECT_NE(std::string::npos, m_result.fake.Calls("SetTitle")[0].find(std::string("\"") + c.title + "\""));
        EXPECT_EQ(c.mode, m_data.m_nShownDiagram);
    }
    // The same mode again draws nothing; 0x200 and the design entries draw nothing but count
    // as shown.
    for (int nMode : { 0x205, 0x200, 0x400, 0x500, -1 }) {
        m_result.fake.ClearCalls();
        m_data.SelectResultDiagram(nMode);
        EXPECT_TRUE(m_result.fake.Calls().empty()) << nMode;
        EXPECT_EQ(nMode, m_data.m_nShownDiagram);
    }
}

TEST_F(CPelkQSketchTest, ResultsThatGiveNoDiagramShowANoteAndNeverNaN)
{
    m_data.m_summary.erdwiderlager.value1 = 150.0;
    m_data.m_summary.erdwiderlager.value2 = 0.0;
    m_data.m_summary.erdwiderlager.ausnutzung = 0.0;
    m_data.m_summary.gebrauch.value1 = 1.0;
    m_data.m_summary.gebrauch.value2 = 0.0;
    CPelkQData::CNachweis section;
    m_data.m_summary.sections.push_back(section);   // all 0
    for (int nMode : { 0x100, 0x300, 0x201, 0x231, 0x2FF }) {
        m_result.fake.ClearCalls();
        m_data.SelectResultDiagram(nMode);
        const std::string text = m_result.fake.CallsText();
        EXPECT_NE(std::string::npos, text.find("keine darstellbaren Werte")) << nMode;
        EXPECT_EQ(std::string::npos, text.find("nan")) << nMode;
        EXPECT_EQ(std::string::npos, text.find("inf")) << nMode;
        EXPECT_FALSE(Contains(Texts(m_result.fake), "Ausnutzung")) << nMode;
    }
    // No load: action and utilisation 0 is a diagram of the resistance alone.
    m_data.m_summary.erdwiderlager.value1 = 0.0;
    m_data.m_summary.erdwiderlager.value2 = 300.0;
    m_result.fake.ClearCalls();
    m_data.SelectResultDiagram(0x100);
    EXPECT_EQ(std::string::npos, m_result.fake.CallsText().find("keine darstellbaren Werte"));
    EXPECT_TRUE(Contains(Texts(m_result.fake), "Widerstand"));
    EXPECT_FALSE(Contains(Texts(m_result.fake), "Einwirkung"));
}
