// The laterally loaded pile's preview on real windows with the shipped sample: made through the
// entry for an input dialog, its pages drawn on the real graph controls and the rich-text box,
// page switching with the input dialog taking part, a pick jumping to the input cell, the
// perspective, and the pictures for the result document. Pictures of each page go into the
// build folder for a person to look at.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxTestHooks.h"
#include "CMessageDriver.h"
#include "CPelkQData.h"
#include "CPelkQDlg.h"
#include "CPelkQEntry.h"
#include "CPelkQPreviewDlg.h"
#include "CPlugInInputDlg.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PelkQPreviewResource.h"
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

// Right-clicks a corner of the control, where the sketches have no object, and chooses the id
// from its context menu; answers the menu's entries.
std::vector<std::string> ChooseFromMenu(CWnd& control, UINT nId)
{
    std::vector<std::string> entries;
    const AFX_MENU_HOOK previous = AfxSetMenuHook([&entries, nId](HMENU hMenu, UINT, int, int, HWND) {
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
            char szItem[128] = "";
            ::GetMenuStringA(hMenu, static_cast<UINT>(i), szItem, sizeof(szItem), MF_BYPOSITION);
            entries.push_back(szItem);
        }
        return nId;
    });
    CMessageDriver::RightClick(control.GetSafeHwnd(), 3, 3);
    CMessageDriver::PumpUntilIdle();
    AfxSetMenuHook(previous);
    return entries;
}

// The sample with the preview beside the recorded input dialog.
class CPelkQPreviewTest : public CPreviewTest<CPelkQEntry, CPelkQData, CPelkQPreviewDlg>
{
protected:
    void SetUp() override { OpenSampleWithPreview("PelkQ-Beispiel.kvx"); }
};
}

TEST_F(CPelkQPreviewTest, PagesShowTheSampleAndTheInputDialogTakesPart)
{
    CPelkQData& data = Data();
    EXPECT_EQ(m_pPreview, data.m_pPreviewDlg);
    EXPECT_EQ(&m_input, data.m_pMainDlg);
    EXPECT_EQ(m_pPreview->GetGraph2D(), data.m_pGraph2D);
    EXPECT_EQ(m_pPreview->GetGraph3D(), data.m_pGraph3D);
    EXPECT_EQ(m_pPreview->GetResultGraph(), data.m_pGraphResult);
    EXPECT_TRUE(CPlugInEntry::IsModuleWindow(m_pPreview));
    EXPECT_EQ((LONG)0, m_pPreview->GetStyle() & WS_POPUP);
    EXPECT_EQ(m_host.GetSafeHwnd(), ::GetParent(m_pPreview->GetSafeHwnd()));

    // The 3D page first, drawn, with its tip.
    CTabCtrl* pTab = static_cast<CTabCtrl*>(m_pPreview->GetDlgItem(IDC_PELKQ_PREVIEW_TAB));
    ASSERT_EQ(4, pTab->GetItemCount());
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_3D, m_pPreview->GetCurrentPage());
    EXPECT_EQ((std::vector<std::string>{ "PelkQ3DDlg.rtf" }), PreviewTips());
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraph3D->GetSafeHwnd()).find("Extrude("));
    EXPECT_FALSE(m_pPreview->GetDlgItem(IDC_PELKQ_EDIT_OUTPUT)->IsWindowVisible());
    SavePicture(*m_pPreview, "pelkq_preview_3d.png");

    // The 2D page: side view and section of the sample.
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    const std::string calls2D = GraphCalls(data.m_pGraph2D->GetSafeHwnd());
    EXPECT_NE(std::string::npos, calls2D.find("SetTitle(\"Bohrpfahl"));
    EXPECT_EQ(3u, CountOccurrences(calls2D, "SetObjectTag(25"));      // the layer dimensions 256 to 258
    EXPECT_TRUE(m_input.m_log.empty());
    SavePicture(*m_pPreview, "pelkq_preview_2d.png");

    // The same page again does nothing, not even the tip.
    PreviewTips().clear();
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    EXPECT_TRUE(PreviewTips().empty());

    // The result document: the input saved first, calculated with output, shown in the box on
    // the background of the settings, with both buttons.
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_OUTPUT, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);
    const HWND hBox = FindDescendantById(m_pPreview->GetSafeHwnd(), IDC_PELKQ_RICHTEXT);
    ASSERT_NE(nullptr, hBox);
    const std::string document = RichBoxText(hBox);
    EXPECT_GT(document.size(), 200u);
    EXPECT_EQ(std::string::npos, document.find("Ausgabedatei nicht vorhanden"));
    EXPECT_TRUE(m_pPreview->GetDlgItem(IDC_PELKQ_EDIT_OUTPUT)->IsWindowVisible());
    EXPECT_TRUE(m_pPreview->GetDlgItem(IDC_PELKQ_PRINT_OUTPUT)->IsWindowVisible());
    SavePicture(*m_pPreview, "pelkq_preview_output.png");

    // The result diagrams: the input dialog saves and selects its results tab.
    m_input.m_log.clear();
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_RESULTS, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "save", "cell 5 0 0 0" }), m_input.m_log);
    EXPECT_FALSE(m_pPreview->GetDlgItem(IDC_PELKQ_EDIT_OUTPUT)->IsWindowVisible());
    data.m_nSelResult = CPelkQData::RESULT_EARTH_SUPPORT;
    data.m_nShownDiagram = -1;
    data.RefreshPreview(0);
    const std::string callsResult = GraphCalls(data.m_pGraphResult->GetSafeHwnd());
    EXPECT_NE(std::string::npos, callsResult.find("\"Ausnutzung\""));
    EXPECT_NE(std::string::npos, callsResult.find("SetTitle(\"Erdwiderlager\""));
    SavePicture(*m_pPreview, "pelkq_preview_results.png");

    // Without notification the input dialog is left alone; the last page is never the results.
    m_input.m_log.clear();
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, FALSE);
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_OUTPUT, m_pPreview->GetLastPage());
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_RESULTS, FALSE);
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_2D, m_pPreview->GetLastPage());
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, FALSE);
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_2D, m_pPreview->GetLastPage());
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);

    // The host deletes the preview: the data no longer knows it.
    delete m_pPreview;
    m_pPreview = nullptr;
    EXPECT_EQ(nullptr, data.m_pPreviewDlg);
    EXPECT_EQ(nullptr, data.m_pGraph2D);
}

TEST_F(CPelkQPreviewTest, PickingADimensionJumpsToItsInputCell)
{
    CPelkQData& data = Data();
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    SketchData sketch;
    data.FillSketchData(sketch);
    SketchLayout layout;
    CPelkQData::ComputeSketchLayout(layout, sketch);
    const HWND hGraph = data.m_pGraph2D->GetSafeHwnd();

    struct Pick
    {
        XY world;
        const char* cell;
    };
    // The dimension lines lie a thousandth left of their points.
    const double x = layout.layerDimensionX - 0.001;
    const Pick picks[] = {
        { { x, layout.ground.top - sketch.layerDepths[0] / 2.0 }, "cell 3 19053 1 1" },
        { { x, layout.ground.top - (sketch.layerDepths[0] + sketch.layerDepths[1]) / 2.0 }, "cell 3 19053 2 1" },
        { { layout.lengthDimension[0].x - 0.001, -4.0 }, "cell 2 0 -1 -1" },
        { { layout.sectionCentre.x, layout.sectionDimensionH[0].y - 0.001 }, "cell 2 19121 2 3" },
    };
    for (const Pick& pick : picks) {
        m_input.m_log.clear();
        POINT pt = {};
        ASSERT_TRUE(VistrelWorldToClient(hGraph, pick.world.x, pick.world.y, &pt));
        CMessageDriver::Click(hGraph, pt.x, pt.y);
        EXPECT_EQ((std::vector<std::string>{ pick.cell }), m_input.m_log) << pick.cell;
    }
    // The picked object is highlighted.
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraph2D->GetSafeHwnd()).find("SetObjectColor(4,"));
    SavePicture(*m_pPreview, "pelkq_preview_2d_picked.png");
}

TEST_F(CPelkQPreviewTest, StoredPerspectiveIsUsedOnlyWhenItsSizeFits)
{
    CPelkQData& data = Data();
    CVistrel3D& graph = *data.m_pGraph3D;
    const long nSize = graph.GetViewStateSize();
    ASSERT_GT(nSize, 0);

    // Remembering reads the control's view.
    CDlgBase* pPage3D = static_cast<CDlgBase*>(graph.GetParent());
    pPage3D->OnRememberPerspective();
    EXPECT_EQ(static_cast<size_t>(nSize), data.m_view.perspektive3d.size());

    const struct { size_t nFloats; bool bUsed; } cases[] = {
        { 0, false }, { 2, false }, { static_cast<size_t>(nSize) - 1, false }, { static_cast<size_t>(nSize) + 4, false },
        { static_cast<size_t>(nSize), true },
    };
    for (const auto& c : cases) {
        std::vector<float> state = data.m_view.perspektive3d;
        state.resize(static_cast<size_t>(nSize));
        data.m_view.perspektive3d = state;
        data.m_view.perspektive3d.resize(c.nFloats, 1.0f);
        VistrelClearCalls(graph.GetSafeHwnd());
        m_pPreview->RestorePerspective();
        const std::string calls = GraphCalls(graph.GetSafeHwnd());
        EXPECT_EQ(c.bUsed, calls.find("SetViewState(") != std::string::npos) << c.nFloats;
        // Shown on the 3D page, it is drawn again in that view.
        EXPECT_EQ(c.bUsed, calls.find("UpdateScene(") != std::string::npos) << c.nFloats;
    }

    // Reading a position restores its perspective.
    data.WriteDocument(m_hDoc);
    VistrelClearCalls(graph.GetSafeHwnd());
    data.ReadDocument(m_hDoc);
    EXPECT_NE(std::string::npos, GraphCalls(graph.GetSafeHwnd()).find("SetViewState("));
}

TEST_F(CPelkQPreviewTest, PicturesBesideThePositionGoIntoTheResultDocument)
{
    CPelkQData& data = Data();
    CString strPicture2D;
    CString strPicture3D;
    data.Export2DPicture(&strPicture2D, data.m_pGraph2D, TRUE);
    data.Export3DPicture(&strPicture3D, data.m_pGraph3D, TRUE);
    EXPECT_EQ(CString(m_folder.Path("pfahl2D.emf").c_str()).MakeLower(), CString(strPicture2D).MakeLower());
    EXPECT_EQ(CString(m_folder.Path("pfahl3D.bmp").c_str()).MakeLower(), CString(strPicture3D).MakeLower());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strPicture2D));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strPicture3D));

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

    // Without soil layers the sketches go blank and no picture is named.
    data.m_bome.clear();
    data.Export2DPicture(&strPicture2D, data.m_pGraph2D, TRUE);
    EXPECT_TRUE(strPicture2D.IsEmpty());
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    const std::string calls = GraphCalls(data.m_pGraph2D->GetSafeHwnd());
    EXPECT_EQ(std::string::npos, calls.find("DrawPolygon(", calls.rfind("Clear()")));
    SavePicture(*m_pPreview, "pelkq_preview_2d_empty.png");
}

TEST_F(CPelkQPreviewTest, OtherShapesAndDiagramsDrawWithoutUnusableNumbers)
{
    CPelkQData& data = Data();
    CalcResult result;
    data.Calculate(&result, FALSE, FALSE);
    ASSERT_FALSE(data.m_summary.sections.empty());
    struct Shape
    {
        int form;
        double breite, dicke, flaeche, umfang;
        double neigung;
        const char* name;
    };
    const Shape shapes[] = {
        { 1, 1.0, 0.6, 0.0, 0.0, 0.1, "rectangular_foot" },
        { 2, 0.0, 0.0, 0.5, 2.8, 0.0, "area_foot" },
    };
    for (const Shape& shape : shapes) {
        data.m_geom.form = shape.form;
        data.m_geom.breite = shape.breite;
        data.m_geom.dicke = shape.dicke;
        data.m_geom.flaeche = shape.flaeche;
        data.m_geom.umfang = shape.umfang;
        data.m_geom.neigung = shape.neigung;
        data.m_geom.mitfuss = 1;
        data.m_geom.fuss = 1.6;
        data.m_geom.hoehefuss = 2.0;
        for (int nPage : { CPelkQPreviewDlg::PAGE_2D, CPelkQPreviewDlg::PAGE_3D }) {
            m_pPreview->SelectPage(nPage, FALSE);
            data.RefreshPreview(0);
            CWnd& graph = nPage == CPelkQPreviewDlg::PAGE_2D ? static_cast<CWnd&>(*data.m_pGraph2D)
                                                             : static_cast<CWnd&>(*data.m_pGraph3D);
            EXPECT_FALSE(HasNonFiniteNumber(GraphCalls(graph.GetSafeHwnd()))) << shape.name;
            const std::string picture = std::string("pelkq_preview_") +
                                        (nPage == CPelkQPreviewDlg::PAGE_2D ? "2d_" : "3d_") + shape.name + ".png";
            SavePicture(*m_pPreview, picture.c_str());
        }
    }

    // The foot's height and diameter pick their cells too: both dimensions carry their ids.
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, FALSE);
    const std::string calls2D = GraphCalls(data.m_pGraph2D->GetSafeHwnd());
    EXPECT_NE(std::string::npos, calls2D.find("SetObjectTag(2,"));
    EXPECT_NE(std::string::npos, calls2D.find("SetObjectTag(3,"));

    const struct
    {
        int nMode;
        const char* pszTitle;
        bool bBars;
        const char* pszPicture;
    } diagrams[] = {
        { CPelkQData::RESULT_SERVICEABILITY, "Gebrauchstauglichkeit", true, "pelkq_preview_results_serviceability.png" },
        { CPelkQData::RESULT_SECTION + 1, "Nachweis je Schicht, Abschnitt 1", true, "pelkq_preview_results_section.png" },
        // A section the calculation did not reach: a note instead of bars.
        { CPelkQData::RESULT_SECTION + 200, "Nachweis je Schicht, Abschnitt 200", false, "pelkq_preview_results_note.png" },
    };
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_RESULTS, FALSE);
    for (const auto& diagram : diagrams) {
        data.m_nSelResult = diagram.nMode;
        data.m_nShownDiagram = -1;
        VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
        data.RefreshPreview(0);
        const std::string calls = GraphCalls(data.m_pGraphResult->GetSafeHwnd());
        EXPECT_NE(std::string::npos, calls.find(std::string("SetTitle(\"") + diagram.pszTitle + "\""))
            << diagram.pszTitle;
        EXPECT_EQ(diagram.bBars, calls.find("\"Ausnutzung\"") != std::string::npos) << diagram.pszTitle;
        EXPECT_FALSE(HasNonFiniteNumber(calls)) << diagram.pszTitle;
        SavePicture(*m_pPreview, diagram.pszPicture);
    }

    // The earth support not shown: its action and utilisation the least they are, red with
    // ">= "; a section resting on a warning: its utilisation red, its action as it is; a section
    // and the serviceability not met: action (or displacement) and utilisation red.
    ASSERT_LE(3u, data.m_summary.sections.size());
    data.m_summary.erdwiderlager.notShown = true;
    data.m_summary.sections[0].warned = true;
    data.m_summary.sections[1].notMet = true;
    data.m_summary.sections[2].notMet = true;
    data.m_summary.sections[2].warned = true;
    data.m_summary.gebrauch.notMet = true;
    const struct
    {
        int nMode;
        int nAtLeast;
        const char* pszPicture;
    } marked[] = {
        { CPelkQData::RESULT_EARTH_SUPPORT, 2, "pelkq_preview_results_not_shown.png" },
        { CPelkQData::RESULT_SECTION + 1, 0, "pelkq_preview_results_warned.png" },
        { CPelkQData::RESULT_SECTION + 2, 0, "pelkq_preview_results_not_met.png" },
        { CPelkQData::RESULT_SECTION + 3, 0, "pelkq_preview_results_not_met_warned.png" },
        { CPelkQData::RESULT_SERVICEABILITY, 0, "pelkq_preview_results_serviceability_not_met.png" },
    };
    for (const auto& diagram : marked) {
        data.m_nSelResult = diagram.nMode;
        data.m_nShownDiagram = -1;
        VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
        data.RefreshPreview(0);
        const std::string calls = GraphCalls(data.m_pGraphResult->GetSafeHwnd());
        size_t nAtLeast = 0;
        for (size_t n = calls.find("DrawText("); n != std::string::npos; n = calls.find("DrawText(", n + 1))
            nAtLeast += calls.compare(calls.find('"', n), 4, "\">= ") == 0 ? 1 : 0;
        EXPECT_EQ(static_cast<size_t>(diagram.nAtLeast), nAtLeast) << diagram.pszPicture;
        EXPECT_NE(std::string::npos, calls.find("0x004040C0")) << diagram.pszPicture << ": red";
        SavePicture(*m_pPreview, diagram.pszPicture);
    }

    // An earth support not met (eta 1.29): its action red beside the green resistance, the
    // utilisation red throughout.
    CPelkQData::CNachweis& earth = data.m_summary.erdwiderlager;
    earth.notShown = false;
    earth.notMet = true;
    earth.value1 = 1932.64;
    earth.value2 = 1494.72;
    earth.ausnutzung = 1932.64 / 1494.72;
    data.m_nSelResult = CPelkQData::RESULT_EARTH_SUPPORT;
    data.m_nShownDiagram = -1;
    VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
    data.RefreshPreview(0);
    const std::string calls = GraphCalls(data.m_pGraphResult->GetSafeHwnd());
    EXPECT_EQ(std::string::npos, calls.find("\">= ")) << calls;
    EXPECT_NE(std::string::npos, calls.find("1932.64 kN")) << calls;
    SavePicture(*m_pPreview, "pelkq_preview_results_earth_support_not_met.png");
}

TEST_F(CPelkQPreviewTest, EnteringTheResultsSavesThePicturesAndLeavingThemReturnsToTheLastPage)
{
    CPelkQData& data = Data();
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    data.m_view.skizze2d = 1;
    data.m_view.skizze3d = 1;
    data.PreparePreviewForResults();
    EXPECT_EQ(CString(m_folder.Path("pfahl2D.emf").c_str()).MakeLower(), CString(data.m_view.skizze2d_datei).MakeLower());
    EXPECT_EQ(CString(m_folder.Path("pfahl3D.bmp").c_str()).MakeLower(), CString(data.m_view.skizze3d_datei).MakeLower());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(data.m_view.skizze2d_datei));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(data.m_view.skizze3d_datei));
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_RESULTS, m_pPreview->GetCurrentPage());
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find("Position wird gerechnet"));
    // The input dialog, which is entering its results, is asked only to save.
    EXPECT_EQ((std::vector<std::string>{ "save" }), m_input.m_log);

    // Leaving the results shows the last sketch page again, with its tip.
    PreviewTips().clear();
    data.ReturnPreviewFromResults();
    EXPECT_EQ(CPelkQPreviewDlg::PAGE_3D, m_pPreview->GetCurrentPage());
    EXPECT_EQ((std::vector<std::string>{ "PelkQ3DDlg.rtf" }), PreviewTips());

    // Switches off, or no preview: no picture is named, old names go.
    const struct
    {
        int nSwitches;
        bool bPreview;
    } cases[] = { { 0, true }, { 1, false } };
    for (const auto& c : cases) {
        data.m_view.skizze2d = c.nSwitches;
        data.m_view.skizze3d = c.nSwitches;
        data.m_view.skizze2d_datei = "sentinel";
        data.m_view.skizze3d_datei = "sentinel";
        CPelkQPreviewDlg* const pPreview = data.m_pPreviewDlg;
        if (!c.bPreview)
            data.m_pPreviewDlg = NULL;
        data.PreparePreviewForResults();
        data.ReturnPreviewFromResults();
        data.m_pPreviewDlg = pPreview;
        EXPECT_TRUE(data.m_view.skizze2d_datei.IsEmpty()) << c.nSwitches;
        EXPECT_TRUE(data.m_view.skizze3d_datei.IsEmpty()) << c.nSwitches;
    }
}

TEST_F(CPelkQPreviewTest, EnteringTheResultsOfAStoredResultChangedSinceItsCalculationSaysSo)
{
    // The sample calculated, its result then changed by hand: the status while it is calculated
    // again says why, in one line of the page; a result of its own is calculated without a word.
    CPelkQData& data = Data();
    CalcResult result = {};
    data.Calculate(&result, FALSE, FALSE);
    ASSERT_EQ(1, result.bCalculated);
    data.PreparePreviewForResults();
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find("Position wird gerechnet"));
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(data.m_hDoc), "result");
    NORVIK_DeleteAttr(hResult, "message");
    data.PreparePreviewForResults();
    const std::string strStatus = "Ergebnis seit der Berechnung geändert: Position wird neu gerechnet...";
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find(strStatus));
    // So it does when the input is marked to be calculated again (a code chosen on the control
    // page) and when the input was edited since.
    data.ClearInputFingerprint();
    VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
    data.PreparePreviewForResults();
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find(strStatus));
    data.m_geom.laenge = data.m_geom.laenge.GetValue() + 1.0;
    data.WriteDocument(data.m_hDoc);
    VistrelClearCalls(data.m_pGraphResult->GetSafeHwnd());
    data.PreparePreviewForResults();
    EXPECT_NE(std::string::npos, GraphCalls(data.m_pGraphResult->GetSafeHwnd()).find(strStatus));
    // The status as the repaint shows it, kept for the picture.
    data.m_pGraphResult->SetTitle(strStatus.c_str(), 5, 15);
    SavePicture(*data.m_pGraphResult, "pelkq-results-status-changed.png");
}

TEST_F(CPelkQPreviewTest, ContextMenusOfTheSketchesSwitchTheViewAndRedraw)
{
    CPelkQData& data = Data();

    // 2D: a larger text is drawn at once; an id the view options do not know changes nothing.
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_2D, TRUE);
    CVistrel2D& graph2D = *data.m_pGraph2D;
    const double dScale = data.m_view.schriftgrad2d;
    VistrelClearCalls(graph2D.GetSafeHwnd());
    EXPECT_FALSE(ChooseFromMenu(graph2D, ViewOptions::ID_TEXT_LARGER).empty());
    EXPECT_DOUBLE_EQ(dScale + 0.1, data.m_view.schriftgrad2d);
    EXPECT_NE(std::string::npos, GraphCalls(graph2D.GetSafeHwnd()).find("SetTitle(\"Bohrpfahl"));

    const CPelkQData::CViewOptions before = data.m_view;
    VistrelClearCalls(graph2D.GetSafeHwnd());
    ChooseFromMenu(graph2D, 31999);
    EXPECT_DOUBLE_EQ(before.schriftgrad2d, data.m_view.schriftgrad2d);
    EXPECT_EQ(before.erdreich2d, data.m_view.erdreich2d);
    EXPECT_EQ(before.bemassung2d, data.m_view.bemassung2d);
    EXPECT_EQ(std::string::npos, GraphCalls(graph2D.GetSafeHwnd()).find("SetTitle("));

    // 3D: the view is remembered in the position; the text scale redraws the scene.
    m_pPreview->SelectPage(CPelkQPreviewDlg::PAGE_3D, TRUE);
    CVistrel3D& graph3D = *data.m_pGraph3D;
    data.m_view.perspektive3d.clear();
    ChooseFromMenu(graph3D, ViewOptions::ID_REMEMBER_PERSPECTIVE);
    EXPECT_EQ(static_cast<size_t>(graph3D.GetViewStateSize()), data.m_view.perspektive3d.size());
    VistrelClearCalls(graph3D.GetSafeHwnd());
    ChooseFromMenu(graph3D, ViewOptions::ID_TEXT_SMALLER);
    EXPECT_DOUBLE_EQ(before.schriftgrad3d - 0.1, data.m_view.schriftgrad3d);
    EXPECT_NE(std::string::npos, GraphCalls(graph3D.GetSafeHwnd()).find("UpdateScene("));
}

// The host may delete the input dialog and the preview in either order: the one left never
// reaches into the one gone. The input dialog's memory is overwritten once it is gone, so that
// a preview still pointing at its data would fail at once.
TEST_F(CPelkQPreviewTest, InputDialogAndPreviewMayGoInEitherOrder)
{
    for (const bool bInputFirst : { true, false }) {
        SCOPED_TRACE(bInputFirst ? "input dialog first" : "preview first");
        std::vector<unsigned char> storage(sizeof(CPelkQDlg) + alignof(CPelkQDlg));
        void* pPlace = storage.data() + (alignof(CPelkQDlg) - reinterpret_cast<uintptr_t>(storage.data()) % alignof(CPelkQDlg)) %
                                            alignof(CPelkQDlg);
        CPelkQDlg* pInput = new (pPlace) CPelkQDlg;
        pInput->m_data.m_hDoc = m_hDoc;
        pInput->m_data.ReadDocument(m_hDoc);
        CPelkQPreviewDlg* pPreview = reinterpret_cast<CPelkQPreviewDlg*>(m_entry.CreatePreviewDlg(&m_host, pInput));
        ASSERT_NE(nullptr, pPreview);
        EXPECT_EQ(pPreview, pInput->m_data.m_pPreviewDlg);
        if (bInputFirst) {
            pInput->~CPelkQDlg();
            std::fill(storage.begin(), storage.end(), static_cast<unsigned char>(0xFE));
            // Every page of the preview.
            for (int nPage : { CPelkQPreviewDlg::PAGE_3D, CPelkQPreviewDlg::PAGE_2D, CPelkQPreviewDlg::PAGE_OUTPUT,
                               CPelkQPreviewDlg::PAGE_RESULTS })
                pPreview->SelectPage(nPage, TRUE);
            pPreview->UpdateData(TRUE);
            pPreview->UpdateData(FALSE);
            CMessageDriver::PumpUntilIdle();
            delete pPreview;
        } else {
            delete pPreview;
            EXPECT_EQ(nullptr, pInput->m_data.m_pPreviewDlg);
            EXPECT_EQ(nullptr, pInput->m_data.m_pGraph2D);
            pInput->~CPelkQDlg();
        }
    }
}
