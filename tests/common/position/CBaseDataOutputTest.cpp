// Graph menus, sketch pictures, highlighting, default design codes, the first tab's title and
// the variable sheet prepared for the output routine.
#include <gtest/gtest.h>

#include <afx.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "CVistrel2D.h"
#include "SheetElement.h"
#include "CVistrel3D.h"
#include "PositionCalcSupport.h"
#include "FakeGraph2D.h"
#include "FakeGraph3D.h"
#include "PositionDataSupport.h"

namespace
{
// Builds a menu request with only the listed entry indexes switched on. The `= {}` clears every
// other entry, so `Request({})` asks for nothing.
SketchMenuRequest Request(std::initializer_list<int> indexes)
{
    SketchMenuRequest request = {};
    for (int i : indexes)
        request.entries[i] = true;
    return request;
}

// Puts a newline after each line, the last one included, to match the one-call-per-line text of
// the fakes' `CallsText`. An empty list gives an empty string.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* pszLine : lines)
        text += std::string(pszLine) + "\n";
    return text;
}
}

TEST_F(CCalculationTest, GraphMenusOfferTheRequestedSketchOptions)
{
    CCalcTestData data;
    ViewOptions options;
    // With `grundwasser2d` at 0 the expected groundwater item has FALSE as its last argument. The
    // `schriftgrad2d` of 1.25 appears in the text-scale labels as 125%.
    options.grundwasser2d = 0;
    options.schriftgrad2d = 1.25;
    options.auflager3d = 0;
    struct Case { SketchMenuRequest request; std::string expected; const char* pszWhy; };
    // Each case pairs the requested indexes with the exact calls expected, in order. The first two
    // cases show that the separator (command 2048) appears only when an entry of the separated
    // group is requested.
    const Case cases[] = {
        { Request({ 1, 3 }),
          Lines({ "AddMenuItem(\"Schriftgröße (125%)\\(+) erhöhen\", 40, TRUE, FALSE)",
                  "AddMenuItem(\"Schriftgröße (125%)\\zurücksetzen\", 50, TRUE, FALSE)",
                  "AddMenuItem(\"Schriftgröße (125%)\\(-) verringern\", 60, TRUE, FALSE)",
                  "AddMenuItem(\"-------\", 2048, FALSE, FALSE)",
                  "AddMenuItem(\"Grundwasser skizzieren\", 80, TRUE, FALSE)" }),
          "text scale and groundwater: a separator between" },
        { Request({ 0, 6, 7, 9 }),
          Lines({ "AddMenuItem(\"Bemaßung zeichnen\", 30, TRUE, TRUE)",
                  "AddMenuItem(\"Horizontale Lasten einzeichnen\", 110, TRUE, TRUE)",
                  "AddMenuItem(\"Vertikale Lasten einzeichnen\", 120, TRUE, TRUE)",
                  "AddMenuItem(\"Auflager einzeichnen\", 140, TRUE, TRUE)" }),
          "no entry of the separated group: no separator" },
        { Request({ 13, 14, 32 }),
          Lines({ "AddMenuItem(\"-------\", 2048, FALSE, FALSE)",
                  "AddMenuItem(\"Fundament transparent zeichnen\", 180, TRUE, TRUE)" }),
          "the sketch menu has no result graphics" },
        { Request({}), "", "nothing requested" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        // A fresh fake and control per case, so `CallsText` holds only that case's calls; `Attach`
        // makes the fake record what the control is asked to do.
        FakeGraph2D fake;
        CVistrel2D graph;
        fake.Attach(graph);
        data.FillGraphMenu2D(&graph, &options, c.request);
        EXPECT_EQ(c.expected, fake.CallsText());
    }
    // A null control has to be accepted without a crash; there is nothing to check, since no fake
    // sees the call.
    data.FillGraphMenu2D(NULL, &options, Request({ 0 }));
}

TEST_F(CCalculationTest, GraphMenu3DStartsWithThePerspective)
{
    CCalcTestData data;
    ViewOptions options;
    options.auflager3d = 0;
    FakeGraph3D fake;
    CVistrel3D graph;
    fake.Attach(graph);
    // The expected calls put the two perspective items first, then two separators. With
    // `auflager3d` at 0 the supports item carries FALSE while the take-over item 150 carries TRUE.
    data.FillGraphMenu3D(&graph, &options, Request({ 9, 10 }));
    EXPECT_EQ(Lines({ "AddMenuItem(\"Perspektive merken\", 10, TRUE, FALSE)",
                      "AddMenuItem(\"Perspektive wiederherstellen\", 20, TRUE, FALSE)",
                      "AddMenuItem(\"-------\", 2048, FALSE, FALSE)",
                      "AddMenuItem(\"-------\", 2048, FALSE, FALSE)",
                      "AddMenuItem(\"Auflager einzeichnen\", 140, TRUE, FALSE)",
                      "AddMenuItem(\"Skizze in Ausgabedokument übernehmen\", 150, TRUE, TRUE)" }),
              fake.CallsText());
}

TEST_F(CCalculationTest, ResultGraphicsMenuAddsTheResultSwitches)
{
    CCalcTestData data;
    ViewOptions options;
    options.skizzeresult_auflast = 0;
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    // Four requested indexes give four items, most with commands above 1000 for the result
    // document. The load-graphic item is FALSE, matching `skizzeresult_auflast` of 0.
    data.FillResultGraphicsMenu(&graph, &options, Request({ 0, 14, 27, 32 }));
    EXPECT_EQ(Lines({ "AddMenuItem(\"Bemaßung zeichnen\", 30, TRUE, TRUE)",
                      "AddMenuItem(\"Geometriegrafik in Ergebnisdokument übernehmen\", 1030, TRUE, TRUE)",
                      "AddMenuItem(\"Grafik für Druck (Kopf) in Ergebnisdokument übernehmen\", 1043, TRUE, TRUE)",
                      "AddMenuItem(\"Auflastgrafik in Ergebnisdokument übernehmen\", 1048, TRUE, FALSE)" }),
              fake.CallsText());
}

TEST_F(CCalculationTest, PicturesLieBesideTheResultDocument)
{
    CTestFolder folder;
    // The file name has two dots, so the expected picture names `Pfahl2D.emf` and `Pfahl3D.bmp`
    // show that only the part before the first dot is kept.
    const int hDoc = MakePosition(folder, "Pfahl.Achse.KVX", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    FakeGraph2D fake2D;
    CVistrel2D graph2D;
    fake2D.Attach(graph2D);
    FakeGraph3D fake3D;
    CVistrel3D graph3D;
    fake3D.Attach(graph3D);

    // The sentinel shows whether a call writes the passed string. After the first export,
    // `strPicture` equals the saved path, and the returned pointer is dereferenced to compare the
    // name.
    CString strPicture = "sentinel";
    // The folder and the name up to the first dot as written: a folder that differs only in
    // case is another folder.
    const CString strFolder = folder.Path().c_str();
    EXPECT_EQ(strFolder + "\\Pfahl2D.emf", *data.Export2DPicture(&strPicture, &graph2D, TRUE));
    EXPECT_EQ(std::vector<std::string>{ std::string(strPicture) }, fake2D.SavedPictures());
    // Exactly one draw was counted for the 2D export.
    EXPECT_EQ(1, data.m_nDraws);
    EXPECT_EQ(strFolder + "\\Pfahl3D.bmp", *data.Export3DPicture(&strPicture, &graph3D, TRUE));
    EXPECT_EQ(std::vector<std::string>{ std::string(strPicture) }, fake3D.SavedPictures());

    // Not wanted: no name, nothing drawn or saved.
    EXPECT_EQ(CString(""), *data.Export2DPicture(&strPicture, &graph2D, FALSE));
    // Still one saved picture: the call with FALSE neither drew nor saved.
    EXPECT_EQ(1u, fake2D.SavedPictures().size());

    // Without a control no picture is saved, so none is named: an older one may lie there.
    strPicture = "sentinel";
    // Each sentinel is reset first, so the empty result proves the string was overwritten, not
    // left over.
    EXPECT_EQ(CString(""), *data.Export2DPicture(&strPicture, NULL, TRUE));
    strPicture = "sentinel";
    EXPECT_EQ(CString(""), *data.Export3DPicture(&strPicture, NULL, TRUE));
    NORVIK_CloseDoc(hDoc);

    // A position without file name has no place for pictures.
    const int hUnnamed = NORVIK_CreateDoc("");
    CCalcTestData unnamed;
    // The handle is set directly instead of through `Open`, giving a position whose document has
    // an empty file name.
    unnamed.m_hDoc = hUnnamed;
    strPicture = "sentinel";
    EXPECT_EQ(CString(""), *unnamed.Export2DPicture(&strPicture, &graph2D, TRUE));
    EXPECT_EQ(1u, fake2D.SavedPictures().size());
    // `m_nDraws` stays 0: without a file name the graph is not even drawn, and no picture is added
    // to the fake's list.
    EXPECT_EQ(0, unnamed.m_nDraws);
    NORVIK_CloseDoc(hUnnamed);
}

TEST_F(CCalculationTest, HighlightGivesTheLastObjectItsColourBack)
{
    CCalcTestData data;
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    // Each call first gives the previously highlighted object back the colour that came with it,
    // then marks the new id in 0x004040C0. Id 0 only restores, and the null control records
    // nothing. `RGB(1, 2, 3)` shows as 0x00030201 because COLORREF keeps red in the low byte.
    // `m_nHighlightId` stays 9 after the id 0 call.
    data.HighlightGraphObject(&graph, 7, true, RGB(0, 128, 0));
    data.HighlightGraphObject(&graph, 9, false, RGB(1, 2, 3));
    data.HighlightGraphObject(&graph, 0, false, 0);
    data.HighlightGraphObject(NULL, 5, false, 0);
    EXPECT_EQ(Lines({ "SetObjectColor(7, 0x004040C0, 1, 0)",
                      "SetObjectColor(7, 0x00008000, 0, 0)",
                      "SetObjectColor(9, 0x004040C0, 1, 3)",
                      "SetObjectColor(9, 0x00030201, 0, 3)" }),
              fake.CallsText());
    EXPECT_EQ(9, data.m_nHighlightId);
}

TEST_F(CCalculationTest, TemplatesTakeTheDefaultDesignCode)
{
    // The global default is saved and restored at the end. The loop uses only EXPECT checks, so
    // the restore is reached even when a case fails.
    const CString strOld = g_RegSettings.m_strDefaultNorm;
    struct Case { const char* pszNorm; int bTemplate; int nStart; int nExpected; const char* pszWhy; };
    // The four codes passed later line up as DIN 10, EC 20, SIA 30 and ECNA 40. Names match
    // regardless of case. A non-template or an unknown name keeps the start value.
    const Case cases[] = {
        { "ec", 1, 5, 20, "names without regard to case" },
        { "DIN", 1, 5, 10, "DIN" },
        { "Sia", 1, 5, 30, "SIA" },
        { "ECNA", 1, 5, 40, "ECNA" },
        { "EC", 0, 5, 5, "not a template" },
        { "BS", 1, 5, 5, "a name without code" },
        { "DIN", 1, 10, 10, "the code it has already" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        g_RegSettings.m_strDefaultNorm = c.pszNorm;
        CCalcTestData data;
        data.m_bIsTemplate = c.bTemplate;
        data.m_nNorm = data.m_nLkNorm = c.nStart;
        // The result is true exactly when the code changed. For example, DIN starting at 10 stays
        // 10 and gives false.
        EXPECT_EQ(c.nStart != c.nExpected, data.ApplyDefaultNorm(10, 20, 30, 40));
        EXPECT_EQ(c.nExpected, data.m_nNorm);
        EXPECT_EQ(c.nStart != c.nExpected, data.ApplyDefaultLkNorm(10, 20, 30, 40));
        EXPECT_EQ(c.nExpected, data.m_nLkNorm);
    }
    g_RegSettings.m_strDefaultNorm = strOld;
}

TEST_F(CCalculationTest, FirstTabTitleFollowsTheEditorSetting)
{
    CCalcTestData data;
    EXPECT_STREQ("Vortexttabelle", data.GetVortextTabTitle());
    // `CScopedSetting` switches the editor setting on only until the end of the test, so later
    // tests see the default title again.
    CScopedSetting vexa("bVexa", 1);
    EXPECT_STREQ("Vexa Vortext", data.GetVortextTabTitle());
}

TEST_F(CCalculationTest, WithTheEditorOnASheetWithoutDocumentStillGoesToTheOutput)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    // One entry, L = 12.5 m, is read into `m_varDef`. ASSERT stops the test here, because the
    // output check below needs that entry.
    WriteOneVariableSheet(hInput, "Länge", "L", 12.5, "m");
    data.m_varDef.ReadXml(hInput);
    ASSERT_EQ(1, data.m_varDef.GetEntryCount());

    // Read by a calculation without dialog: no editor page converted the sheet.
    CScopedSetting vexa("bVexa", 1);
    // With the editor setting on and no editor page involved, the sheet still ends up as RTF under
    // `rtfFiles`/`vardef`. 12.5 is expected as "12.50".
    data.WriteVariableSheetRtf();
    const int hRtfFiles = NORVIK_FindFirstChild(hRoot, "rtfFiles");
    // The length is read first to size the buffer. The copy is skipped when nothing is stored, so
    // the `find` below fails and prints the empty text.
    std::string stored(static_cast<size_t>(NORVIK_GetBinDataLength(hRtfFiles, "vardef")), '\0');
    if (!stored.empty())
        NORVIK_GetBinDataN(hRtfFiles, "vardef", &stored[0], static_cast<int>(stored.size()));
    EXPECT_NE(std::string::npos, stored.find("L = 12.50")) << stored;
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, SubDocumentGoesToTheOutputRoutineAsRtf)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    const char szRtf[] = "{\\rtf1\\ansi Vorbemerkung\\par}";
    std::memcpy(data.m_subDoc.m_rtfText.AddChunk(static_cast<int>(std::strlen(szRtf))), szRtf, std::strlen(szRtf));
    data.m_subDoc.m_bEmpty = 0;
    const int hRoot = NORVIK_GetRootElement(hDoc);

    // The variable sheet is empty: nothing to store.
    data.WriteVariableSheetRtf();
    // The same data with the editor setting off: no `rtfFiles` element is created and there is no
    // page content. Switching the setting on is the only difference before the next check.
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "rtfFiles"));
    EXPECT_FALSE(data.HasPageContent());

    CScopedSetting vexa("bVexa", 1);
    EXPECT_TRUE(data.HasPageContent());
    // The output template of the build's installation.
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strInstall(szExe);
    // Strips the file name and then its folder before appending `install`. For example,
    // `C:\b\bin\t.exe` gives `C:\b\install`.
    strInstall = strInstall.substr(0, strInstall.rfind('\\'));
    strInstall = strInstall.substr(0, strInstall.rfind('\\')) + "\\install";
    const CString strOldTemplate = g_RegSettings.m_strVorlage;
    // The global template is replaced only around this one call and restored before any
    // expectation, so a failed check cannot leave it changed.
    g_RegSettings.m_strVorlage = (strInstall + "\\Standard Vorlage.rtf").c_str();
    CMessageBoxRecorder boxes;
    data.WriteVariableSheetRtf();
    g_RegSettings.m_strVorlage = strOldTemplate;
    EXPECT_TRUE(boxes.Boxes().empty());
    const int hRtfFiles = NORVIK_FindFirstChild(hRoot, "rtfFiles");
    std::string stored(static_cast<size_t>(NORVIK_GetBinDataLength(hRtfFiles, "vardef")), '\0');
    NORVIK_GetBinDataN(hRtfFiles, "vardef", &stored[0], static_cast<int>(stored.size()));
    // Calculated and written on the output template.
    EXPECT_EQ(0u, stored.find("{\\rtf1"));
    EXPECT_NE(std::string::npos, stored.find("Vorbemerkung"));
    EXPECT_NE(std::string::npos, stored.find("Vexa"));
    // The temporary `pos.tmp.rtf` beside the position must be gone after writing.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("pos.tmp.rtf").c_str()));

    // The document editor's own positions and an empty sub-document give nothing.
    NORVIK_DeleteElement(hRtfFiles);
    data.m_strProgName = "Vexa";
    data.WriteVariableSheetRtf();
    data.m_strProgName = "CALC";
    data.m_subDoc.m_bEmpty = 1;
    data.WriteVariableSheetRtf();
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "rtfFiles"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, CopiesVariableSheetAndSubDocument)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hSource = NORVIK_AddChildElement(hRoot, "quelle");
    NORVIK_SetInt(NORVIK_AddChildElement(hSource, "vardef"), "numOfEntries", 3);
    NORVIK_SetInt(NORVIK_AddChildElement(NORVIK_AddChildElement(hSource, "Vexa"), "teil"), "a", 1);
    const int hTarget = NORVIK_AddChildElement(hRoot, "ziel");
    NORVIK_SetInt(NORVIK_AddChildElement(hTarget, "vardef"), "alt", 1);
    NORVIK_SetInt(NORVIK_AddChildElement(hTarget, "vardef"), "alt", 2);
    NORVIK_SetInt(NORVIK_AddChildElement(hTarget, "anderes"), "b", 1);
    CCalcTestData data;
    data.CopyVarDefAndSubDocument(hSource, hTarget);
    // The target's two old `vardef` children are replaced by one copy of the source's. The
    // source's second child is appended with its child. `anderes` stays first, and the copies
    // follow it.
    EXPECT_EQ("ziel\n  anderes b=\"1\"\n  vardef numOfEntries=\"3\"\n  Vexa\n    teil a=\"1\"\n", DumpTree(hTarget));
    // Nothing in the source: the target keeps its own.
    data.CopyVarDefAndSubDocument(NORVIK_AddChildElement(hRoot, "leer"), hTarget);
    EXPECT_EQ("ziel\n  anderes b=\"1\"\n  vardef numOfEntries=\"3\"\n  Vexa\n    teil a=\"1\"\n", DumpTree(hTarget));
    NORVIK_CloseDoc(hDoc);
}

TEST(CBaseDataDrawingTest, AxisTicks)
{
    struct Case { double a; double b; int nMin; std::vector<double> ticks; };
    // Reversed endpoints give the same ascending ticks as 0 to 10, and equal endpoints give a
    // single tick. From 0 to 10 with at least 5 requested, the step is 1.25: 10/2.5 gives only 4
    // intervals, fewer than 5, while 10/1.25 gives 8.
    const Case cases[] = {
        { 0.0, 10.0, 5, { 0, 1.25, 2.5, 3.75, 5, 6.25, 7.5, 8.75, 10 } },
        { 10.0, 0.0, 5, { 0, 1.25, 2.5, 3.75, 5, 6.25, 7.5, 8.75, 10 } },
        { 3.0, 3.0, 5, { 3 } },
        { 0.0, 1.0, 2, { 0, 0.5, 1 } },
        { -20.0, 20.0, 2, { -20, -10, 0, 10, 20 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
        CArray<double, double> ticks;
        // The pre-filled -1 must be gone, so the function replaces the array's contents instead of
        // appending.
        ticks.Add(-1.0);
        CBaseData::ComputeAxisTicks(c.a, c.b, c.nMin, &ticks);
        ASSERT_EQ(c.ticks.size(), static_cast<size_t>(ticks.GetSize()));
        for (size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_NEAR(c.ticks[i], ticks[static_cast<INT_PTR>(i)], 1e-12);
    }
    // A huge demand stops the halving, and the number of ticks stays bounded.
    CArray<double, double> ticks;
    CBaseData::ComputeAxisTicks(0.0, 1.0, 2000000000, &ticks);
    // The only bound checked is at most 10000 ticks, for a demand near the `int` limit.
    EXPECT_LE(ticks.GetSize(), 10000);
}

TEST(CBaseDataDrawingTest, DiagramOfAResultEntry)
{
    CBaseData::CResult result;
    result.m_nType = 0;
    result.m_nDigits = 2;
    result.m_strUnit = "kNm";
    // Pairs of position and value: (0, 2), (1, 12.5), (2, -4), (3, -1), so three segments.
    const float points[] = { 0.0f, 2.0f, 1.0f, 12.5f, 2.0f, -4.0f, 3.0f, -1.0f };
    for (float v : points)
        result.m_data.Add(v);
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    result.DrawDiagram(&graph);
    const std::string calls = fake.CallsText();
    // Between 12.5 and -4 the sign changes, so that segment is split into two areas, giving four
    // in all.
    EXPECT_EQ(4u, fake.Calls("DrawPolygon").size()) << "one area per segment, the sign change split";
    EXPECT_NE(std::string::npos, calls.find("SetPen(0x00FFDAB5, 0, 0, FALSE)")) << calls;
    EXPECT_NE(std::string::npos, calls.find("SetPen(0x005A5AFF, 0, 0, FALSE)")) << calls;
    EXPECT_NE(std::string::npos, calls.find("SetPen(0x00C0C0C0, 0, 3, FALSE)")) << calls;
    // With `m_nDigits` 2 the extremes read 12.50 and -4.00 with the unit.
    EXPECT_NE(std::string::npos, calls.find("\"Max=12.50 kNm\"")) << calls;
    EXPECT_NE(std::string::npos, calls.find("\"Min=-4.00 kNm\"")) << calls;
    EXPECT_NE(std::string::npos, calls.find("\"2.00 kNm\"")) << calls;

    FakeGraph3D fake3D;
    CVistrel3D graph3D;
    fake3D.Attach(graph3D);
    result.DrawBand3D(&graph3D);
    // One quad per segment, coloured by the mean of its ends. The means are 7.25 and 4.25 (blue,
    // 0x00FF0000 in COLORREF) and -2.5 (red).
    EXPECT_EQ(3u, fake3D.Calls("DrawQuad").size());
    const std::vector<std::string> styles = fake3D.Calls("SetStyle");
    ASSERT_EQ(3u, styles.size());
    EXPECT_EQ(0u, styles[0].find("SetStyle(0x00FF0000")) << "positive mean: blue";
    EXPECT_EQ(0u, styles[1].find("SetStyle(0x00FF0000"));
    EXPECT_EQ(0u, styles[2].find("SetStyle(0x000000FF")) << "negative mean: red";
}

TEST(CBaseDataDrawingTest, DirectionArrowsByType)
{
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    // Type 0 draws nothing at all. Type 2 at angle 0 draws the same arrow line twice, each time
    // with its own pen.
    CBaseData::DrawDirectionArrow(&graph, 1.0, 2.0, 2.0, 0, 90.0);
    EXPECT_EQ("", fake.CallsText());
    CBaseData::DrawDirectionArrow(&graph, 1.0, 2.0, 2.0, 2, 0.0);
    EXPECT_EQ(Lines({ "SetPen(0x004040C0, 0, 0, FALSE)", "DrawArrowLine(1, 2, 2, 0, 0.4, -1, 0, FALSE)",
                      "SetPen(0x00000000, 0, 3, FALSE)", "DrawArrowLine(1, 2, 2, 0, 0.4, -1, 0, FALSE)" }),
              fake.CallsText());
}

TEST_F(CCalculationTest, ValueRangeWidensToEveryFiniteValue)
{
    CCalcTestData data;
    data.ResetRange();
    // After `ResetRange` the minimum lies above the maximum, which marks the range as empty. The
    // first value then sets both ends.
    EXPECT_GT(data.m_fRangeMin, data.m_fRangeMax) << "empty";
    struct Step
    {
        float x;
        float fMin, fMax;
    };
    // NaN and infinity leave the range unchanged; only finite values widen it.
    const Step steps[] = {
        { 2.5f, 2.5f, 2.5f },
        { -1.0f, -1.0f, 2.5f },
        { 1.0f, -1.0f, 2.5f },
        { 7.0f, -1.0f, 7.0f },
        { std::numeric_limits<float>::quiet_NaN(), -1.0f, 7.0f },
        { std::numeric_limits<float>::infinity(), -1.0f, 7.0f },
    };
    for (const Step& s : steps) {
        data.UpdateRange(s.x);
        EXPECT_EQ(s.fMin, data.m_fRangeMin) << s.x;
        EXPECT_EQ(s.fMax, data.m_fRangeMax) << s.x;
    }
}

TEST_F(CCalculationTest, ValueDiagramLabelsEachValue)
{
    CCalcTestData data;
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    // An empty list or a null control records nothing.
    data.DrawValueDiagram(&graph, {}, "kN");
    data.DrawValueDiagram(NULL, { LabelledValue(1, "H", 1.0) }, "kN");
    EXPECT_EQ("", fake.CallsText()) << "no values, no control: nothing";

    const std::vector<LabelledValue> values = { LabelledValue(1, "Einwirkung", 305.0),
                                                LabelledValue(2, "Widerstand", 455.25),
                                                LabelledValue(3, "Zug", -50.0),
                                                LabelledValue(4, "offen", std::numeric_limits<double>::quiet_NaN()) };
    // The NaN entry is still labelled, but it gets no bar and no "nan" text, so only three bars
    // are drawn. The range is -50 to 455.25. Values are written with three decimals and the unit,
    // and the axis labels with two.
    data.DrawValueDiagram(&graph, values, "kN");
    const std::string calls = fake.CallsText();
    for (const char* pszText : { "\"Einwirkung\"", "\"Widerstand\"", "\"Zug\"", "\"offen\"", "\"305.000 kN\"",
                                 "\"455.250 kN\"", "\"-50.000 kN\"", "\"-50.00\"", "\"455.25\"" })
        EXPECT_NE(std::string::npos, calls.find(pszText)) << pszText << "\n" << calls;
    EXPECT_EQ(3u, fake.Calls("DrawPolygon").size()) << "a bar per finite value";
    EXPECT_EQ(std::string::npos, calls.find("nan")) << calls;
    EXPECT_NE(std::string::npos, calls.find("SetPen(0x000000FF, 0, 0, FALSE)")) << "the negative bar red";
    EXPECT_EQ(-50.0f, data.m_fRangeMin);
    EXPECT_EQ(455.25f, data.m_fRangeMax);

    // Without a unit the values stand alone; the zero line is in the range.
    fake.ClearCalls();
    // Although the only value is 0.94, the minimum is 0, so the range includes the zero line.
    data.DrawValueDiagram(&graph, { LabelledValue(1, "Ausnutzung", 0.94) }, "");
    EXPECT_NE(std::string::npos, fake.CallsText().find("\"0.940\"")) << fake.CallsText();
    EXPECT_EQ(0.0f, data.m_fRangeMin);
}

TEST(CBaseDataDrawingTest, NormTexts)
{
    EXPECT_EQ(CString("EC2 NA (DE)"), CBaseData::NormTextOf(30));
}
