// The axially loaded pile's preview on real windows with the shipped sample: made through the
// entry for an input dialog, its pages drawn on the real graph controls and the rich-text box,
// page switching with the input dialog taking part, a pick jumping to the input cell, the
// perspective, and the pictures for the result document. Pictures of each page go into the
// build folder for a person to look at.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <norvik.h>

#include "CButtonST.h"
#include "CMessageDriver.h"
#include "CPelkData.h"
#include "CPelkEntry.h"
#include "CPelkPreviewDlg.h"
#include "CPelkPreviewDlg2D.h"
#include "CPelkPreviewDlg3D.h"
#include "CPelkPreviewDlgRTF.h"
#include "CPelkPreviewDlgResu.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "DrawingTestSupport.h"
#include "PelkResource.h"
#include "PelkSketchIds.h"
#include "PilePreviewResource.h"
#include "PlugInTestSupport.h"
#include "PreviewTestSupport.h"
#include "ShowRtfTip.h"
#include "vistrel.h"

namespace
{
void SavePicture(CWnd& wnd, const char* pszName)
{
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(wnd.GetSafeHwnd(), pszName)) << pszName;
}

// The 3D control's screen in world units, y up: the scene turned as the control turns it (yaw
// about y, then pitch about x, then roll about the line of sight; degrees). Shifting and zooming
// do not change what overlaps.
class SceneTurn
{
public:
    SceneTurn(double yaw, double pitch, double roll)
        : m_yaw(Radians(yaw)), m_pitch(Radians(pitch)), m_roll(Radians(roll))
    {
    }

    XY Screen(double x, double y, double z) const
    {
        const double x1 = std::cos(m_yaw) * x + std::sin(m_yaw) * z;
        const double z1 = -std::sin(m_yaw) * x + std::cos(m_yaw) * z;
        const double y2 = std::cos(m_pitch) * y - std::sin(m_pitch) * z1;
        return { std::cos(m_roll) * x1 - std::sin(m_roll) * y2, std::sin(m_roll) * x1 + std::cos(m_roll) * y2 };
    }

private:
    static double Radians(double degrees) { return degrees * std::acos(-1.0) / 180.0; }

    double m_yaw, m_pitch, m_roll;
};

struct ScreenBox
{
    double x1, y1, x2, y2;
    std::string what;
};

bool Overlap(const ScreenBox& a, const ScreenBox& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

std::string Describe(const ScreenBox& box)
{
    std::ostringstream text;
    text << box.what << " [" << box.x1 << ", " << box.y1 << " .. " << box.x2 << ", " << box.y2 << "]";
    return text.str();
}

// The box on the screen around a part of the pile: its outline in the side view, from -depth to
// +depth across.
ScreenBox AroundPart(const SceneTurn& turn, const XYVector& outline, double depth, const char* pszWhat)
{
    ScreenBox box = { 1e300, 1e300, -1e300, -1e300, pszWhat };
    for (const XY& p : outline) {
        for (double z : { -depth, 0.0, depth }) {
            const XY s = turn.Screen(p.x, p.y, z);
            box.x1 = std::min(box.x1, s.x);
            box.y1 = std::min(box.y1, s.y);
            box.x2 = std::max(box.x2, s.x);
            box.y2 = std::max(box.y2, s.y);
        }
    }
    return box;
}

// The dimension texts of a scene's call log on the screen: the control writes each at the middle
// of its line, facing the viewer, running right and up from there, in the height of the last
// style. A character is taken as 0.6 and the line as 1.25 text heights, more than its font needs.
std::vector<ScreenBox> DimensionTexts(const std::string& calls, const SceneTurn& turn)
{
    std::vector<ScreenBox> texts;
    double height = 0.0;
    std::istringstream lines(calls);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<double> n = CallNumbers(line);
        if (CallName(line) == "SetStyle" && !n.empty())
            height = n.back();
        if (CallName(line) != "DrawDimension" || n.size() < 6)
            continue;
        const size_t q = line.find('"');
        const std::string text = line.substr(q + 1, line.rfind('"') - q - 1);
        const XY at = turn.Screen((n[0] + n[3]) / 2.0, (n[1] + n[4]) / 2.0, (n[2] + n[5]) / 2.0);
        texts.push_back({ at.x, at.y, at.x + 0.6 * height * static_cast<double>(text.size()), at.y + 1.25 * height,
                          "\"" + text + "\"" });
    }
    return texts;
}

// No two dimension texts of the scene on the 3D control overlap, and none lies over the pile's
// shaft or foot, the soil block or the column of soil kinds: seen as the control first shows the
// scene and straight from the side.
void ExpectSceneTextsClear(CPelkData& data, const std::string& why)
{
    CVistrel3D& graph = *data.m_pGraph3D;
    ASSERT_TRUE(data.m_view.erdreich3d);
    std::vector<float> view(static_cast<size_t>(graph.GetViewStateSize()), 0.0f);
    ASSERT_GE(view.size(), 3u);
    graph.GetViewState(view.data());
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    PelkDraftGeometry g;
    data.ComputeDraftGeometry(g, draft);
    const double footDepth = draft.isRectangular ? draft.b / 2.0 : std::max(draft.b, draft.fd) / 2.0;
    const std::string calls = GraphCalls(graph.GetSafeHwnd());
    for (const SceneTurn& turn : { SceneTurn(view[0], view[1], view[2]), SceneTurn(0.0, 0.0, 0.0) }) {
        const std::vector<ScreenBox> texts = DimensionTexts(calls, turn);
        EXPECT_EQ(draft.hasFoot ? 4u : 2u, texts.size() - (draft.isRectangular ? 1u : 0u)) << why;
        std::vector<ScreenBox> parts = { AroundPart(turn, { g.headLeft, g.headRight, g.shaftRight, g.shaftLeft },
                                                    draft.b / 2.0, "shaft") };
        const XYVector foot(g.foot, g.foot + PelkDraftGeometry::FOOT_POINTS);
        if (draft.hasFoot)
            parts.push_back(AroundPart(turn, foot, footDepth, "foot"));
        // The soil block and the column of soil kinds, whose edges would cross a text.
        const double soilDepth = (draft.hasFoot ? std::max(draft.b, draft.fd) : draft.b) / 2.0 + draft.unit;
        parts.push_back(AroundPart(turn, { g.soilTopLeft, g.soilBottomRight }, soilDepth, "soil block"));
        parts.push_back(AroundPart(turn, { g.stripTopLeft, g.stripBottomRight }, soilDepth, "soil kinds"));
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i], texts[j]))
                    << why << ": " << Describe(texts[i]) << " on " << Describe(texts[j]);
            for (const ScreenBox& part : parts)
                EXPECT_FALSE(Overlap(texts[i], part)) << why << ": " << Describe(texts[i]) << " on " << Describe(part);
        }
    }
}

// The sample with the preview beside the recorded input dialog.
class CPelkPreviewTest : public CPreviewTest<CPelkEntry, CPelkData, CPelkPreviewDlg>
{
protected:
    void SetUp() override { OpenSampleWithPreview("Pelk-Beispiel.kvx"); }
};
}

TEST_F(CPelkPreviewTest, PagesShowTheSampleAndTheInputDialogTakesPart)
{
    CPelkData& data = Data();
    EXPECT_EQ(m_pPreview, data.m_pPreviewDlg);
    EXPECT_EQ(&m_input, data.m_pMainDlg);
    EXPECT_EQ(m_pPreview->GetGraph2D(), data.m_pGraph2D);
    EXPECT_EQ(m_pPreview->GetGraph3D(), data.m_pGraph3D);
    EXPECT_EQ(m_pPreview->GetResultGraph(), data.m_pGraphResult);
    EXPECT_EQ(m_host.GetSafeHwnd(), ::GetParent(m_pPreview->GetSafeHwnd()));
    // The pages under the module's names.
    EXPECT_NE(nullptr, dynamic_cast<CPelkPreviewDlg3D*>(m_pPreview->GetGraph3D()->GetParent()));
    EXPECT_NE(nullptr, dynamic_cast<CPelkPreviewDlg2D*>(m_pPreview->GetGraph2D()->GetParent()));
    EXPECT_NE(nullptr, dynamic_cast<CPelkPreviewDlgResu*>(m_pPreview->GetResultGraph()->GetParent()));
    const HWND hRichBox = FindDescendantById(m_pPreview->GetSafeHwnd(), IDC_PILE_PREVIEW_RICHTEXT);
    ASSERT_NE(nullptr, hRichBox);
    EXPECT_NE(nullptr, dynamic_cast<CPelkPreviewDlgRTF*>(CWnd::FromHandlePermanent(::GetParent(hRichBox))));

    // The tabs with their texts; the buttons show the module's pictures.
    CTabCtrl* pTab = static_cast<CTabCtrl*>(m_pPreview->GetDlgItem(IDC_PILE_PREVIEW_TAB));
    ASSERT_EQ(4, pTab->GetItemCount());
    const char* const texts[] = { "3D - Ansicht", "2D - Ansicht", "Vorschau Ausgabe", "Ergebnis Ausgabe" };
    for (int i = 0; i < 4; ++i) {
        char szText[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        ::SendMessageA(pTab->GetSafeHwnd(), TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(texts[i], szText);
    }
    for (UINT nId : { IDC_PILE_PREVIEW_EDIT, IDC_PILE_PREVIEW_PRINT }) {
        CButtonST* pButton = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(m_pPreview->GetDlgItem(nId)->GetSafeHwnd()));
        ASSERT_NE(nullptr, pButton) << nId;
        EXPECT_NE(nullptr, pButton->GetPicture()) << nId;
    }

    // The 3D page first, drawn, with its tip.
    EXPECT_EQ(CPelkPreviewDlg::PAGE_3D, m_pPreview->GetCurrentPage());
    EXPECT_EQ((std::vector<std::string>{ "Pelk3DDlg.rtf" }), PreviewTips());
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraph3D->GetSafeHwnd()).find("UpdateScene("));
    EXPECT_FALSE(m_pPreview->GetDlgItem(IDC_PILE_PREVIEW_EDIT)->IsWindowVisible());
    SavePicture(*m_pPreview, "pelk_preview_3d.png");

    // The 2D page: side view, soil values and section of the sample, one dimension per layer.
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, TRUE);
    const std::string calls2D = GraphCalls(data.m_pGraph2D->GetSafeHwnd());
    EXPECT_NE(std::string::npos, calls2D.find("SetTitle(\"" + std::string(data.m_geom.bez) + "\""));
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    EXPECT_EQ(draft.layerBottoms.size() + 1, CountOccurrences(calls2D, "SetObjectTag(25"));
    EXPECT_TRUE(m_input.m_log.empty());
    EXPECT_EQ("Pelk2DDlg.rtf", PreviewTips().back());
    SavePicture(*m_pPreview, "pelk_preview_2d.png");

    // The same page again does nothing, not even the tip.
    PreviewTips().clear();
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, TRUE);
    EXPECT_TRUE(PreviewTips().empty());

    // The result document: the input saved first, calculated with output, shown in the box,
    // with both buttons.
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_OUTPUT, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);
    const HWND hBox = FindDescendantById(m_pPreview->GetSafeHwnd(), IDC_PILE_PREVIEW_RICHTEXT);
    ASSERT_NE(nullptr, hBox);
    const std::string document = RichBoxText(hBox);
    EXPECT_GT(document.size(), 200u);
    EXPECT_EQ(std::string::npos, document.find("Ausgabedatei nicht vorhanden"));
    EXPECT_TRUE(m_pPreview->GetDlgItem(IDC_PILE_PREVIEW_EDIT)->IsWindowVisible());
    EXPECT_TRUE(m_pPreview->GetDlgItem(IDC_PILE_PREVIEW_PRINT)->IsWindowVisible());
    EXPECT_EQ("PelkRtfVorschau.rtf", PreviewTips().back());
    SavePicture(*m_pPreview, "pelk_preview_output.png");

    // The result sketch: the input dialog saves and selects its results tab.
    m_input.m_log.clear();
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_RESULTS, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "save", "cell 5 0 0 0" }), m_input.m_log);
    EXPECT_FALSE(m_pPreview->GetDlgItem(IDC_PILE_PREVIEW_EDIT)->IsWindowVisible());
    EXPECT_EQ("PelkResuDlg.rtf", PreviewTips().back());
    // The proof chosen on the results page, from the sample's results, drawn once.
    CalcResult result;
    data.Calculate(&result, FALSE, FALSE);
    ASSERT_FALSE(data.m_resu.entries.empty());
    const struct
    {
        int nId;
        const char* pszTitle;
        const char* pszPicture;
    } sketches[] = {
        { CPelkData::RESULT_COMPRESSION, "Druck", "pelk_preview_results.png" },
        { CPelkData::RESULT_SERVICEABILITY, "Gebrauchstauglichkeit", "pelk_preview_results_serviceability.png" },
    };
    for (const auto& sketch : sketches) {
        data.m_nSelResult = sketch.nId;
        data.m_nShownDiagram = -1;
        VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
        data.RefreshPreview(0);
        const std::string calls = GraphCalls(data.m_pGraphResult->GetSafeHwnd());
        EXPECT_NE(std::string::npos, calls.find(std::string("SetTitle(\"") + sketch.pszTitle + "\"")) << calls;
        EXPECT_NE(std::string::npos, calls.find("Ausnutzung")) << sketch.pszTitle;
        EXPECT_EQ(std::string::npos, calls.find("liegen keine")) << sketch.pszTitle;
        EXPECT_FALSE(HasNonFiniteNumber(calls)) << sketch.pszTitle;
        SavePicture(*m_pPreview, sketch.pszPicture);
    }
    // The same proof again is not drawn again.
    VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
    data.RefreshPreview(0);
    EXPECT_EQ(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find("SetTitle("));

    // Without notification the input dialog is left alone; the last page is never the results.
    m_input.m_log.clear();
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, FALSE);
    EXPECT_EQ(CPelkPreviewDlg::PAGE_OUTPUT, m_pPreview->GetLastPage());
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_RESULTS, FALSE);
    EXPECT_EQ(CPelkPreviewDlg::PAGE_2D, m_pPreview->GetLastPage());
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);
    m_input.m_log.clear();
    data.ReturnPreviewFromResults();
    EXPECT_EQ(CPelkPreviewDlg::PAGE_2D, m_pPreview->GetCurrentPage());
    EXPECT_TRUE(m_input.m_log.empty());

    // The host deletes the preview: the data no longer knows it and draws nothing.
    delete m_pPreview;
    m_pPreview = nullptr;
    EXPECT_EQ(nullptr, data.m_pPreviewDlg);
    EXPECT_EQ(nullptr, data.m_pGraph2D);
    data.RefreshPreview(0);
    data.m_view.skizze2d = 1;
    data.m_view.skizze3d = 1;
    data.m_view.skizze2d_datei = "sentinel";
    data.m_view.skizze3d_datei = "sentinel";
    data.PreparePreviewForResults();
    EXPECT_TRUE(data.m_view.skizze2d_datei.IsEmpty());
    EXPECT_TRUE(data.m_view.skizze3d_datei.IsEmpty());
}

TEST_F(CPelkPreviewTest, PickingADimensionJumpsToItsInputCell)
{
    CPelkData& data = Data();
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, TRUE);
    PelkDraftData draft;
    data.ComputeDraftData(draft);
    PelkDraftGeometry g;
    data.ComputeDraftGeometry(g, draft);
    ASSERT_FALSE(draft.layerBottoms.empty());
    const HWND hGraph = data.m_pGraph2D->GetSafeHwnd();

    struct Pick
    {
        XY world;
        std::string cell;
    };
    // The dimension lines lie a thousandth left of their points.
    const double xLayers = g.soilTopRight.x + draft.dimSpacing - 0.001;
    const Pick picks[] = {
        { { xLayers, -0.01 - draft.layerBottoms[0] / 2.0 }, "cell 3 " + std::to_string(IDC_BOME_GRID) + " 1 1" },
        { { g.lengthDimTop.x - 0.001, (g.lengthDimTop.y + g.lengthDimBottom.y) / 2.0 },
          "cell 2 " + std::to_string(IDC_GEOM_GRID02) + " 1 3" },
    };
    for (const Pick& pick : picks) {
        m_input.m_log.clear();
        POINT pt = {};
        ASSERT_TRUE(VistrelWorldToClient(hGraph, pick.world.x, pick.world.y, &pt));
        CMessageDriver::Click(hGraph, pt.x, pt.y);
        EXPECT_EQ((std::vector<std::string>{ pick.cell }), m_input.m_log) << pick.cell;
    }
    // The picked object is highlighted.
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraph2D->GetSafeHwnd()).find("SetObjectColor(1,"));
    SavePicture(*m_pPreview, "pelk_preview_2d_picked.png");
}

// The size check itself is the shared 3D page's (tested with the laterally loaded pile): here
// the module's position keeps the view and gives it back when it is read.
TEST_F(CPelkPreviewTest, RememberedPerspectiveGoesWithThePosition)
{
    CPelkData& data = Data();
    CVistrel3D& graph = *data.m_pGraph3D;
    ASSERT_GT(graph.GetViewStateSize(), 0);
    static_cast<CDlgBase*>(graph.GetParent())->OnRememberPerspective();
    const std::vector<float> remembered = data.m_view.perspektive3d;
    ASSERT_EQ(static_cast<size_t>(graph.GetViewStateSize()), remembered.size());

    // Read back from the position: taken by the control; a short one is kept but not used.
    const struct
    {
        size_t nFloats;
        bool bUsed;
    } cases[] = { { remembered.size(), true }, { 3, false } };
    for (const auto& c : cases) {
        data.m_view.perspektive3d = remembered;
        data.m_view.perspektive3d.resize(c.nFloats);
        data.WriteDocument(m_hDoc);
        data.m_view.perspektive3d.clear();
        VistrelClearCalls(graph.GetSafeHwnd());
        data.ReadDocument(m_hDoc);
        EXPECT_EQ(c.nFloats, data.m_view.perspektive3d.size());
        EXPECT_EQ(c.bUsed, GraphCalls(graph.GetSafeHwnd()).find("SetViewState(") != std::string::npos) << c.nFloats;
    }
}

// A sample shows a sound pile: every proof met, and enough bearing soil below the foot (3 D_b =
// 2.70 m for its 0.90 m) that the result document warns of nothing.
TEST_F(CPelkPreviewTest, TheShippedSampleIsASoundPile)
{
    CPelkData& data = Data();
    data.ClearInputFingerprint();
    CalcResult result;
    data.Calculate(&result, TRUE, FALSE);
    CString strOutput;
    data.GetOutputFileName(&strOutput);
    const std::string strDocument = ReadFileText(strOutput);
    EXPECT_NE(std::string::npos, strDocument.find("Alle Nachweise sind erf"));
    EXPECT_NE(std::string::npos, strDocument.find("endet nach der Eingabe in 13.00 m Tiefe"));
    EXPECT_EQ(std::string::npos, strDocument.find("Boden unter dem Pfahlfu")) << "no warning of the soil below the foot";
    EXPECT_EQ(std::string::npos, strDocument.find("voraus.")) << "no warning of what the experience values presume";
}

TEST_F(CPelkPreviewTest, EnteringTheResultsPutsThePicturesBesideThePositionAndIntoTheResultDocument)
{
    CPelkData& data = Data();
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, TRUE);
    data.m_view.skizze2d = 1;
    data.m_view.skizze3d = 1;
    data.PreparePreviewForResults();
    const CString strPicture2D = data.m_view.skizze2d_datei;
    const CString strPicture3D = data.m_view.skizze3d_datei;
    EXPECT_EQ(CString(m_folder.Path("pfahl2D.emf").c_str()).MakeLower(), CString(strPicture2D).MakeLower());
    EXPECT_EQ(CString(m_folder.Path("pfahl3D.bmp").c_str()).MakeLower(), CString(strPicture3D).MakeLower());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strPicture2D));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strPicture3D));
    EXPECT_EQ(CPelkPreviewDlg::PAGE_RESULTS, m_pPreview->GetCurrentPage());
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find("Position wird gerechnet"));
    // The input dialog, which is entering its results, is asked only to save.
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);
    // Leaving the results shows the last sketch page again.
    data.ReturnPreviewFromResults();
    EXPECT_EQ(CPelkPreviewDlg::PAGE_3D, m_pPreview->GetCurrentPage());

    // The result document with and without the pictures named: two pictures more.
    std::string documents[2];
    for (int i = 0; i < 2; ++i) {
        data.m_view.skizze2d_datei = i == 0 ? CString() : strPicture2D;
        data.m_view.skizze3d_datei = i == 0 ? CString() : strPicture3D;
        data.WriteDocument(m_hDoc);
        data.ClearInputFingerprint();
        CalcResult result;
        data.Calculate(&result, TRUE, FALSE);
        CString strOutput;
        data.GetOutputFileName(&strOutput);
        documents[i] = ReadFileText(strOutput);
    }
    EXPECT_EQ(std::string::npos, documents[0].find("Skizzen"));
    EXPECT_NE(std::string::npos, documents[1].find("Skizzen"));
    EXPECT_EQ(CountOccurrences(documents[0], "\\emfblip") + 2, CountOccurrences(documents[1], "\\emfblip"));

    // Switches off, or no layers: no picture is named, old names go; without layers the
    // sketches go blank.
    const struct
    {
        int nSwitches;
        bool bLayers;
    } cases[] = { { 0, true }, { 1, false } };
    for (const auto& c : cases) {
        data.m_view.skizze2d = c.nSwitches;
        data.m_view.skizze3d = c.nSwitches;
        data.m_view.skizze2d_datei = "sentinel";
        data.m_view.skizze3d_datei = "sentinel";
        if (!c.bLayers)
            data.m_bome.clear();
        data.PreparePreviewForResults();
        data.ReturnPreviewFromResults();
        EXPECT_TRUE(data.m_view.skizze2d_datei.IsEmpty()) << c.nSwitches;
        EXPECT_TRUE(data.m_view.skizze3d_datei.IsEmpty()) << c.nSwitches;
    }
    m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, TRUE);
    const std::string calls = GraphCalls(data.m_pGraph2D->GetSafeHwnd());
    ASSERT_NE(std::string::npos, calls.rfind("Clear()"));
    EXPECT_EQ(std::string::npos, calls.find("DrawPolygon(", calls.rfind("Clear()")));
    SavePicture(*m_pPreview, "pelk_preview_2d_empty.png");
}

TEST_F(CPelkPreviewTest, BadMeasuresDrawFiniteSketches)
{
    CPelkData& data = Data();
    const struct
    {
        double laenge, durchmesser, fuss, hoehefuss;
        const char* name;
    } cases[] = {
        { 0.0, 0.0, 0.0, 0.0, "zero" },
        { 1.0e7, 1.0e6, 2.0e6, 5.0e6, "huge" },
        { 5.0, 0.9, 1.6, 8.0, "foot_longer_than_pile" },
    };
    for (const auto& c : cases) {
        data.m_geom.laenge = c.laenge;
        data.m_geom.durchmesser = c.durchmesser;
        data.m_geom.mitfuss = c.fuss > 0.0 ? 1 : 0;
        data.m_geom.fuss = c.fuss;
        data.m_geom.hoehefuss = c.hoehefuss;
        for (int nPage : { CPelkPreviewDlg::PAGE_2D, CPelkPreviewDlg::PAGE_3D }) {
            m_pPreview->SelectPage(nPage, FALSE);
            CWnd& graph = nPage == CPelkPreviewDlg::PAGE_2D ? static_cast<CWnd&>(*data.m_pGraph2D)
                                                            : static_cast<CWnd&>(*data.m_pGraph3D);
            VistrelClearCalls(graph.GetSafeHwnd());
            data.RefreshPreview(0);
            const std::string calls = GraphCalls(graph.GetSafeHwnd());
            EXPECT_FALSE(calls.empty()) << c.name;
            EXPECT_FALSE(HasNonFiniteNumber(calls)) << c.name;
        }
        const std::string picture = std::string("pelk_preview_2d_") + c.name + ".png";
        m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, FALSE);
        SavePicture(*m_pPreview, picture.c_str());
    }
}

TEST_F(CPelkPreviewTest, SceneDimensionTextsStandClearOfEachOtherAndOfThePile)
{
    CPelkData& data = Data();
    const struct
    {
        const char* name;
        int form;
        double durchmesser, breite, dicke, neigung, fuss, hoehefuss, schriftgrad;
    } cases[] = {
        { "sample", 0, 0.9, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0 },
        { "foot", 0, 0.9, 0.0, 0.0, 0.0, 1.5, 1.2, 1.0 },
        { "foot_large_text", 0, 0.9, 0.0, 0.0, 0.0, 1.5, 1.2, 1.5 },
        { "inclined_rectangular_foot", 1, 0.0, 1.2, 0.8, 0.2, 1.8, 2.0, 1.0 },
    };
    const struct
    {
        int cx, cy;
        const char* size;
    } sizes[] = { { 760, 600, "" }, { 300, 240, "_small" } };
    for (const auto& size : sizes) {
        m_pPreview->MoveWindow(0, 0, size.cx, size.cy);
        CMessageDriver::PumpUntilIdle();
        for (const auto& c : cases) {
            data.m_geom.form = c.form;
            data.m_geom.durchmesser = c.durchmesser;
            data.m_geom.breite = c.breite;
            data.m_geom.dicke = c.dicke;
            data.m_geom.neigung = c.neigung;
            data.m_geom.mitfuss = c.fuss > 0.0 ? 1 : 0;
            data.m_geom.fuss = c.fuss;
            data.m_geom.hoehefuss = c.hoehefuss;
            data.m_view.schriftgrad3d = c.schriftgrad;
            const std::string name = std::string(c.name) + size.size;
            m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_3D, FALSE);
            VistrelClearCalls(data.m_pGraph3D->GetSafeHwnd());
            data.RefreshPreview(0);
            ExpectSceneTextsClear(data, name);
            SavePicture(*m_pPreview, ("pelk_preview_3d_" + name + ".png").c_str());
            m_pPreview->SelectPage(CPelkPreviewDlg::PAGE_2D, FALSE);
            data.RefreshPreview(0);
            SavePicture(*m_pPreview, ("pelk_preview_2d_" + name + ".png").c_str());
        }
    }
}
