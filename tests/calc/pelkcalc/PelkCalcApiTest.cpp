// The exported routines of pelkcalc.dll, loaded as the plug-in loads them: by the names of the
// shipped program files, from the program folder.
#include "CRtfDocument.h"
#include "CTestFolder.h"
#include "CalcTestSupport.h"
#include "PelkTestDoc.h"
#include "ResultCauses.h"
#include "norvik.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <list>
#include <string>
#include <vector>

namespace {

// Returns the single library object that every test shares for the shipped build. It is found
// through the program file "Pelk.pi", as the file's opening comment describes.
CCalcLibrary& Lib()
{
    // A function-local static is built on the first call only. The lookup therefore happens once
    // per test process, and every later call from any test reuses the same object until the
    // process ends.
    static CCalcLibrary s_lib("Pelk.pi");
    return s_lib;
}

// The tests' build of the library, which obeys the switches of the tests.
CCalcLibrary& TestLib()
{
    // Uses the same program file as Lib(), but is built with CCalcLibrary::Tests. As a separate
    // static it is a second object beside Lib(), and it is the one handed the test switches in
    // TestSwitchesOfTheSharedFrame.
    static CCalcLibrary s_lib("Pelk.pi", CCalcLibrary::Tests);
    return s_lib;
}

} // namespace

// Every test needs both routines; without them it stops before calling through a null pointer.
class PelkCalcApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, Lib().calc);
        ASSERT_NE(nullptr, Lib().rtf);
        // TestLib() is checked here even for tests that call only Lib(), so a missing test build
        // stops every test in this fixture.
        ASSERT_NE(nullptr, TestLib().calc);
        ASSERT_NE(nullptr, TestLib().rtf);
    }
};

// Both program files must name the same DLL for the calculation and the output routine, and both
// routines must resolve. The routine's name is printed whenever a pointer stays null.
TEST_F(PelkCalcApiTest, BothProgramFilesNameTheLibraryAndItsRoutines)
{
    for (const char* pszFile : { "Pelk.pi", "PelkG2.pi" }) {
        SCOPED_TRACE(pszFile);
        // A local object rather than the shared statics, so each program file is read on its own
        // and neither result depends on the other.
        CCalcLibrary lib(pszFile);
        EXPECT_EQ("pelkcalc.dll", lib.strCalcDll);
        EXPECT_EQ(lib.strCalcDll, lib.strRtfDll);
        EXPECT_NE(nullptr, lib.calc) << lib.strCalcProc;
        EXPECT_NE(nullptr, lib.rtf) << lib.strRtfProc;
    }
}

// Calculates the hand case and checks the shape of the result tree. This covers the success
// message, the node count, the attributes of the three proof groups in order, the two curves with
// their binary sizes, and selected export values.
TEST_F(PelkCalcApiTest, ResultTreeFollowsTheReadersContract)
{
    const int hDoc = BuildPelkDocument(PelkHandCase());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // The second argument is 0 here, and no RTF file is read: this test reads only the result
    // tree.
    Lib().calc(hDoc, 0);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    ASSERT_NE(0, hResult);
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_STREQ("Berechnung fehlerfrei beendet.", NORVIK_GetString(hResult, "message"));
    const int nNode = NORVIK_GetInt(hResult, "nNode");
    // 12 * 4 + 1 gives 49 nodes. The shaft-friction curve further down has one point per node, so
    // its expected length is taken from this value.
    EXPECT_EQ(12 * 4 + 1, nNode);

    struct Group { const char* pszName; std::vector<const char*> attrs; };
    const Group kGroups[] = {
        { "druck", { "din1054_lf", "einwirkung", "widerstand", "ausnutzung", "rel_lk", "min_asl_druck" } },
        { "zug", { "din1054_lf", "einwirkung", "widerstand", "ausnutzung", "rel_lk", "min_asl_zug" } },
        { "gebrauch", { "einwirkung", "s_vorh", "widerstand", "s_zul", "ausnutzung" } },
    };
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.pszName);
        const int h = NORVIK_FindFirstChild(hResult, g.pszName);
        ASSERT_NE(0, h);
        // Both sides are compared as ordered lists of std::string. A missing, extra or moved
        // attribute fails the check, not just a wrong value.
        std::vector<std::string> expected(g.attrs.begin(), g.attrs.end());
        EXPECT_EQ(expected, AttributeNames(h));
    }
    // The forces are in MN: GroupsOnlyWhenTheyApply turns 800 kN into 1.35 x 0.8 = 1.08. Tension
    // comes out negative, and din1054_lf and rel_lk are read as integers.
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_FindFirstChild(hResult, "druck"), "din1054_lf"));
    EXPECT_NEAR(2.925, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "druck"), "einwirkung"), 1e-12);
    EXPECT_NEAR(-1.35, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "zug"), "einwirkung"), 1e-12);
    EXPECT_EQ(2, NORVIK_GetInt(NORVIK_FindFirstChild(hResult, "zug"), "rel_lk"));

    // Every curve must carry these eleven attributes in exactly this order.
    const std::vector<std::string> order = { "type", "default", "nDigits", "title", "unit", "bAbsolut",
                                             "dataLength", "data", "poi", "lkNr", "resType" };
    struct Curve { const char* pszPath; const char* pszTitle; int n; };
    // The resistance-settlement line has six points, and the shaft-friction curve one point per
    // node, that is nNode.
    const Curve kCurves[] = { { "verlaeufe\\linie", "Widerstands-Setzungslinie", 6 }, { "verlaeufe\\mantelreibung", "Mantelreibung", nNode } };
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.pszPath);
        const int h = ChildAt(hResult, c.pszPath);
        ASSERT_NE(0, h);
        EXPECT_EQ(order, AttributeNames(h));
        EXPECT_STREQ(c.pszTitle, NORVIK_GetString(h, "title"));
        EXPECT_EQ(c.n, NORVIK_GetInt(h, "dataLength"));
        // data holds two 4-byte floats per point (8 bytes), and poi holds 4 bytes per point. For
        // the line that is 48 and 24 bytes.
        EXPECT_EQ(8 * c.n, NORVIK_GetBinDataLength(h, "data"));
        EXPECT_EQ(4 * c.n, NORVIK_GetBinDataLength(h, "poi"));
    }
    // The line bends at s_sg, 0.02 D_b = 1.8 cm, 0.03 D_b = 2.7 cm; its last but one point is
    // (s_g, R_k) = (9 cm, 4.1296 MN).
    float line[12] = {};
    // Six points of two floats make 12 floats, or 48 bytes, so the buffer is sized exactly. Point
    // k sits at [2k] (settlement, cm) and [2k+1] (resistance, MN). Indices 4, 6 and 8 are
    // therefore the settlements of the third, fourth and fifth points, and index 9 is the
    // resistance of the fifth, the last but one.
    ASSERT_EQ(48, NORVIK_GetBinDataN(ChildAt(hResult, "verlaeufe\\linie"), "data", line, sizeof(line)));
    EXPECT_FLOAT_EQ(1.8f, line[4]);
    EXPECT_FLOAT_EQ(2.7f, line[6]);
    EXPECT_FLOAT_EQ(9.0f, line[8]);
    EXPECT_NEAR(4.129624, line[9], 1e-5);

    // The exports are found by their desc attributes: the pile's values by desc and then their
    // varName, and the soil's extremes under "z-z" and then "extremal".
    const int hExports = NORVIK_FindFirstChild(hRoot, "exports");
    const int hPile = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Pfahl");
    EXPECT_STREQ("R_d", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hPile, "desc", "Widerstand Druck"), "varName"));
    EXPECT_STREQ("eta_D", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hPile, "desc", "Ausnutzung Druck"), "varName"));
    const int hSoil = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Baugrund");
    const int hExtremal = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChildWithAttr(hSoil, "desc", "z-z"), "desc", "extremal");
    EXPECT_DOUBLE_EQ(2100.0, NORVIK_GetDouble(NORVIK_FindFirstChildWithAttr(hExtremal, "desc", "max N"), "val"));
    EXPECT_DOUBLE_EQ(-1900.0, NORVIK_GetDouble(NORVIK_FindFirstChildWithAttr(hExtremal, "desc", "min N"), "val"));
    // Every test closes each document it built, once per loop pass where there is a loop.
    NORVIK_CloseDoc(hDoc);
}

// With the combinations dropped, a single load and no serviceability asked for, groups that do not
// apply must be absent entirely, not written empty.
TEST_F(PelkCalcApiTest, GroupsOnlyWhenTheyApply)
{
    PelkTestSetup s = PelkHandCase();
    s.combinations.clear();
    // One positive load in case 1 leaves nothing in tension, so no "zug" element may exist.
    s.loads = { { 1, 800.0 } };
    s.nServiceability = 0;
    const int hDoc = BuildPelkDocument(s);
    Lib().calc(hDoc, 0);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_NE(0, NORVIK_FindFirstChild(hResult, "druck"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hResult, "zug")) << "no tension";
    EXPECT_EQ(0, NORVIK_FindFirstChild(hResult, "gebrauch")) << "serviceability not asked for";
    // Without combinations: 1.35 x load case 1.
    EXPECT_NEAR(1.08, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "druck"), "einwirkung"), 1e-12);
    NORVIK_CloseDoc(hDoc);
}

// The load-case numbers 1 to 300 are taken.
TEST_F(PelkCalcApiTest, LoadCasesOneTo300AreCalculated)
{
    // Both ends of the allowed range of load-case numbers are used in one run.
    PelkTestSetup s = PelkHandCase();
    s.combinations.clear();
    // 300 is listed before 1, so the order of the loads in the input does not decide which numbers
    // are accepted.
    s.loads = { { 300, 800.0 }, { 1, 200.0 } };
    s.nServiceability = 0;
    const int hDoc = BuildPelkDocument(s);
    Lib().calc(hDoc, 0);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
    // Without combinations the program's own: 1.35 x (800 + 200) kN governs, both load cases acting.
    EXPECT_NEAR(1.35, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "druck"), "einwirkung"), 1e-12);
    NORVIK_CloseDoc(hDoc);
}

// Each case starts from a fresh hand case and spoils one input. Every case must end with abbruch
// and its German message, as checked by ExpectAbbruch.
TEST_F(PelkCalcApiTest, BadInputEndsWithAbbruchAndGermanMessage)
{
    struct Case { const char* pszWhy; PelkTestSetup setup; const char* pszMessage; };
    std::vector<Case> cases;
    // Case stores only a const char*, so the built messages must outlive the loop and keep their
    // addresses. A std::list never moves its elements when more are pushed; a growing vector could
    // move the strings and leave the stored pointers dangling.
    std::list<std::string> messages;
    // push_back copies s into the Case, so reassigning s for the next case leaves the cases
    // already stored unchanged.
    PelkTestSetup s = PelkHandCase();
    s.layers.clear();
    cases.push_back({ "no layer", s, "Keine Bodenschichten vorhanden." });
    s = PelkHandCase();
    // A single layer of art 0, which the label calls fill, must be reported as "no bearing layer"
    // rather than calculated.
    s.layers = { { 20.0, 0, 0.0, 0.0 } };
    cases.push_back({ "only fill", s, "Keine tragfähige Bodenschicht vorhanden." });
    s = PelkHandCase();
    s.dDiameter = 0.0;
    cases.push_back({ "circle without diameter", s, "Der Durchmesser des Pfahlschafts muss größer als 0 sein." });
    s = PelkHandCase();
    // Shape 1 is given a width here, and the expected message asks for both width and thickness.
    s.nForm = 1;
    s.dWidth = 0.4;
    cases.push_back({ "rectangle without thickness", s, "Breite und Dicke des Pfahlschafts müssen größer als 0 sein." });
    s = PelkHandCase();
    s.nForm = 2;
    s.dArea = 0.3;
    cases.push_back({ "area without perimeter", s, "Fläche und Umfang des Pfahlschafts müssen größer als 0 sein." });
    s = PelkHandCase();
    // 7 is not one of the shapes the messages above name.
    s.nForm = 7;
    cases.push_back({ "unknown shape", s, "Unbekannte Querschnittsform des Pfahlschafts." });
    s = PelkHandCase();
    s.nWithFoot = 1;
    cases.push_back({ "foot without size", s, "Die Fußverbreiterung muss größer als 0 sein." });
    s = PelkHandCase();
    s.nWithFoot = 1;
    s.dFoot = 1.5;
    // The hand case's pile is 12 m long, as the foot test below uses. A foot height of 12.0 equals
    // it, and the rule says "smaller than", so equality must already fail.
    s.dFootHeight = 12.0;
    cases.push_back({ "foot as long as the pile", s, "Die Höhe der Fußverbreiterung muss kleiner als die Pfahllänge sein." });
    s = PelkHandCase();
    s.dLength = 0.0;
    cases.push_back({ "no length", s, "Die Pfahllänge muss größer als 0 sein." });
    s = PelkHandCase();
    // layers[2] is the third layer, where the foot stands, and layers[1] the second, along the
    // shaft. The message counts layers from 1.
    s.layers[2].art = 3;
    cases.push_back({ "rock at the foot", s,
                      "Schicht 3 (Fels): Für Fels fehlen die einaxiale Druckfestigkeit q_u und ihre Erfahrungswerte für "
                      "Mantelreibung und Spitzenwiderstand; ein Pfahl in Fels kann nicht berechnet werden." });
    s = PelkHandCase();
    s.layers[1].art = 3;
    cases.push_back({ "rock along the shaft", s,
                      "Schicht 2 (Fels): Für Fels fehlen die einaxiale Druckfestigkeit q_u und ihre Erfahrungswerte für "
                      "Mantelreibung und Spitzenwiderstand; ein Pfahl in Fels kann nicht berechnet werden." });
    s = PelkHandCase();
    s.combinations.clear();
    // With neither combinations nor action types, the program has nothing from which to form
    // combinations of its own. Contrast GroupsOnlyWhenTheyApply, where it forms them.
    s.bActions = false;
    cases.push_back({ "no combinations and no action types", s, "Keine Lastkombinationen vorhanden." });
    // Load-case numbers the calculation does not take, as a file may hold them.
    for (int nLoadCase : { 301, 2147483647, 0, -1 }) {
        s = PelkHandCase();
        s.loads = { { 1, 1000.0 }, { nLoadCase, 500.0 } };
        const std::string strNumber = std::to_string(nLoadCase);
        messages.push_back("Last 2 (Stützenlast): die Lastfallnummer " + strNumber + " liegt nicht zwischen 1 und 300.");
        // The pointer is taken from the list element just pushed, which stays valid as explained
        // above.
        cases.push_back({ "load case", s, messages.back().c_str() });
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = BuildPelkDocument(c.setup);
        ExpectAbbruch(Lib(), hDoc, c.pszMessage);
        NORVIK_CloseDoc(hDoc);
    }
}

// Magnitudes the calculation cannot carry must end with abbruch and name the quantity. The RTF
// written beside the document must say the calculation was aborted and contain no "nan".
TEST_F(PelkCalcApiTest, HostileMagnitudesEndWithAbbruchNamingTheQuantity)
{
    struct Case { const char* pszWhy; PelkTestSetup setup; const char* pszMessage; };
    std::vector<Case> cases;
    PelkTestSetup s = PelkHandCase();
    s.loads[0].second = 1e308;
    cases.push_back({ "load 1e308", s, "Zahlenwert zu groß für die Berechnung: Last" });
    s = PelkHandCase();
    s.loads[0].second = -1e308;
    cases.push_back({ "load -1e308", s, "Zahlenwert zu groß für die Berechnung: Last" });
    s = PelkHandCase();
    s.loads[0].second = DBL_MAX;
    cases.push_back({ "the largest double", s, "Zahlenwert zu groß für die Berechnung: Last" });
    s = PelkHandCase();
    // 1e-320 is below DBL_MIN (about 2.2e-308), a subnormal double. It must be reported as too
    // small instead of being calculated with.
    s.dDiameter = 1e-320;
    cases.push_back({ "a diameter below the normal doubles", s, "Zahlenwert zu klein für die Berechnung: Durchmesser" });
    s = PelkHandCase();
    for (auto& l : s.loads)
        l.second = 0.0;
    for (PelkTestLayer& l : s.layers)
        l.qc = 1e308;
    s.dDiameter = 1e308;
    // Here both qc and the diameter are huge, and the expected message names the diameter.
    cases.push_back({ "loads 0, the rest huge", s, "Zahlenwert zu groß für die Berechnung: Durchmesser" });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        // A fresh folder per case means each case reads only the RTF it wrote itself, named after
        // feindlich.kvx.
        CTestFolder folder;
        const int hDoc = BuildPelkDocument(c.setup, folder.Path("feindlich.kvx").c_str());
        ExpectAbbruch(Lib(), hDoc, c.pszMessage);
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("feindlich.rtf"));
        EXPECT_NE(std::string::npos, strRtf.find("Berechnung abgebrochen"));
        // Any "nan" anywhere in the RTF fails, so no not-a-number may reach the written document.
        EXPECT_EQ(std::string::npos, strRtf.find("nan"));
        NORVIK_CloseDoc(hDoc);
    }
}

// ExpectNoTestSwitchRead is given a lambda that builds the hand case at whatever path it is
// handed.
TEST_F(PelkCalcApiTest, TheShippedLibraryReadsNoSwitchOfTheTests)
{
    ExpectNoTestSwitchRead(Lib(), [](const char* pszPath) { return BuildPelkDocument(PelkHandCase(), pszPath); });
}

// Three values of testCalcMode on the test build: "abbruch" leaves a result with abbruch 1, "none"
// leaves no result, and "ok" leaves a result with abbruch 0.
TEST_F(PelkCalcApiTest, TestSwitchesOfTheSharedFrame)
{
    struct Case { const char* pszMode; bool bResult; int nAbbruch; };
    const Case kCases[] = { { "abbruch", true, 1 }, { "none", false, 0 }, { "ok", true, 0 } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszMode);
        const int hDoc = BuildPelkDocument(PelkHandCase());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, "testCalcMode", c.pszMode);
        // The count is preset to 4 and expected to be 5 afterwards. Each call raises it by one in
        // every mode, including the one that writes no result.
        NORVIK_SetInt(hRoot, "testCalcCount", 4);
        TestLib().calc(hDoc, 0);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        EXPECT_EQ(c.bResult, hResult != 0);
        // abbruch is read only where a result exists.
        if (hResult) {
            EXPECT_EQ(c.nAbbruch, NORVIK_GetInt(hResult, "abbruch"));
        }
        EXPECT_EQ(5, NORVIK_GetInt(hRoot, "testCalcCount"));
        NORVIK_CloseDoc(hDoc);
    }
}

// Writes the full document with all twelve output switches and checks its layout, its single
// picture and its chapter texts. It then checks that the separate output routine writes the
// identical file, and finally looks at a second document without combinations.
TEST_F(PelkCalcApiTest, OutputDocument)
{
    CTestFolder folder;
    PelkTestSetup s = PelkHandCase();
    for (const char* psz : { "pfahl", "trag", "gebrauch", "kontrollen", "einw", "alleberech", "rellk", "allelk", "linie",
                             "pfahllaenge", "pfahldurch", "traeger" })
        s.switches.emplace_back(psz, 1);
    const std::string strDoc = folder.Path("Pfahl.kvx");
    const int hDoc = BuildPelkDocument(s, strDoc.c_str());
    // Called with 1, as in every test here that reads the RTF afterwards. The file appears beside
    // Pfahl.kvx as pfahl.rtf.
    Lib().calc(hDoc, 1);
    const std::string strRtf = CTestFolder::ReadFile(folder.Path("pfahl.rtf"));
    ASSERT_FALSE(strRtf.empty());
    EXPECT_FALSE(ParagraphAfterRow(strRtf));
    // Exactly one embedded EMF picture, the resistance-settlement line.
    EXPECT_EQ(1u, CountOf(strRtf, "\\emfblip")) << "the resistance-settlement line";
    // The output is copied into the program folder, overwriting any earlier copy because
    // bFailIfExists is FALSE, so it can be inspected after the run. RichEditText also renders a
    // PNG there.
    CopyFileA(folder.Path("pfahl.rtf").c_str(), (TestProgramFolder() + "\\pelkcalc_output.rtf").c_str(), FALSE);
    const std::string strText = RichEditText(strRtf, (TestProgramFolder() + "\\pelkcalc_output.png").c_str());
    for (const char* pszText : { "Bohrpfahl axial", "Pos. 7 Gründungspfahl", "Pfahldaten", "Einwirkungen", "Lastkombinationen",
                                 "Erfahrungswerte (Bohrpfähle)", "Mantelwiderstand", "Spitzenwiderstand",
                                 "Berechnung aller Lastkombinationen", "Zusammenfassung der Ergebnisse", "Gebrauchstauglichkeit",
                                 "Kontrollen", "Widerstands-Setzungslinie", "Alle Nachweise sind erfüllt." })
        EXPECT_NE(std::string::npos, strText.find(pszText)) << pszText;

    // Deleting first ensures the file compared next was written by the output routine and was not
    // left over from calc.
    DeleteFileA(folder.Path("pfahl.rtf").c_str());
    Lib().rtf(hDoc, 1);
    // The two files must match byte for byte, so the output routine must rebuild the document from
    // what calc left in the tree.
    EXPECT_EQ(strRtf, CTestFolder::ReadFile(folder.Path("pfahl.rtf"))) << "the output routine writes the same document";
    NORVIK_CloseDoc(hDoc);

    // Without combinations of the position the document says that the library formed them, and by which rule.
    s.combinations.clear();
    // Same path as before, so this calc overwrites pfahl.rtf.
    const int hOwn = BuildPelkDocument(s, strDoc.c_str());
    Lib().calc(hOwn, 1);
    // nullptr asks for the text only, with no picture.
    const std::string strOwn = RichEditText(CTestFolder::ReadFile(folder.Path("pfahl.rtf")), nullptr);
    for (const char* pszText : { "hat das Programm gebildet", "DIN EN 1990/NA, STR/GEO-2", "gamma_G,inf = 1.00",
                                 "Alternativgruppe", "GZT (programmseitig, ständige Lastfälle)", "1.00*(1) + 1.00*(2) + 1.00*(3)" })
        EXPECT_NE(std::string::npos, strOwn.find(pszText)) << pszText;
    NORVIK_CloseDoc(hOwn);
}

// The document says what was entered for the last layer, how an enlarged foot reduces the base
// values, and warns, naming the layer, where the foot does not stand as the experience values
// ask for.
TEST_F(PelkCalcApiTest, TheDocumentSaysWhereTheFootStandsAndHowItsBaseIsReduced)
{
    // One case per foot situation: the pile length, the thickness of the last layer, whether a
    // foot is enlarged, and the texts that must and must not appear.
    struct Case
    {
        const char* why;
        double dLength;
        double dLastLayer;
        int nWithFoot;
        std::vector<const char*> texts;
        std::vector<const char*> absent;
    };
    // The expected texts put the hand case's last layer bottom at 16 m. A 12 m pile leaves 16 - 12
    // = 4.00 m below the foot, and an 18 m pile reaches 2 m past it. A thickness of 0 means the
    // layer reaches great depth, so 14 m raises no foot warning.
    const Case kCases[] = {
        { "the hand case", 12.0, 10.0, 0,
          { "die letzte Schicht endet nach der Eingabe in 16.00 m Tiefe." },
          { "große Tiefe", "Pfahlfuß:", "Abminderung", "0.75 · q" } },
        { "an enlarged foot", 12.0, 10.0, 1,
          { "75 % der Erfahrungswerte (EA-Pfähle)",
            "Abminderung des Spitzenwiderstands (Fußverbreiterung)", "= 0.75 · q",
            "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 4.00 m nach der Eingabe" },
          {} },
        { "a last layer without thickness", 14.0, 0.0, 0,
          { "die letzte Schicht ist ohne Dicke eingegeben und reicht bis in große Tiefe." }, { "Pfahlfuß:" } },
        { "a foot below the last layer", 18.0, 10.0, 0,
          { "die letzte Schicht endet nach der Eingabe in 16.00 m Tiefe; darunter bis zum Pfahlfuß wird sie fortgesetzt.",
            "Der Pfahlfuß (18.00 m) liegt unter der Unterkante der letzten Schicht (Schicht 3, 16.00 m nach der Eingabe)" },
          {} },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        CTestFolder folder;
        PelkTestSetup s = PelkHandCase();
        s.dLength = k.dLength;
        // layers[2] is the last layer, and its thickness d is what the cases vary.
        s.layers[2].d = k.dLastLayer;
        s.nWithFoot = k.nWithFoot;
        s.dFoot = 1.5;
        // The foot's size is set in every case, but only the second case switches the foot on.
        s.dFootHeight = 1.0;
        for (const char* psz : { "pfahl", "trag" })
            s.switches.emplace_back(psz, 1);
        const std::string strDoc = folder.Path("Pfahl.kvx");
        const int hDoc = BuildPelkDocument(s, strDoc.c_str());
        Lib().calc(hDoc, 1);
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("pfahl.rtf"));
        // A picture is rendered only for the enlarged foot.
        const bool bPicture = k.nWithFoot != 0;
        const std::string strText = RichEditText(strRtf, bPicture ? (TestProgramFolder() + "\\pelkcalc_foot.png").c_str() : nullptr);
        for (const char* pszText : k.texts)
            EXPECT_NE(std::string::npos, strText.find(pszText)) << pszText << "\n" << strText;
        for (const char* pszText : k.absent)
            EXPECT_EQ(std::string::npos, strText.find(pszText)) << pszText;
        NORVIK_CloseDoc(hDoc);
    }
}

// An accidental action: the program's own combinations leave it out and the document says so
// where they are listed; in red where no combination of the position holds it either.
TEST_F(PelkCalcApiTest, AnAccidentalActionLeftOutOfTheOwnCombinationsIsNamed)
{
    // The note must appear in every run, whether or not the position holds its own accidental
    // combination.
    const char* const kLeftOut = "die programmseitigen Lastkombinationen enthalten Lastfall 4 (Einwirkung 4, "
                                 "außergewöhnlich) nicht.";
    const char* const kNowhere = "Damit ist Lastfall 4 in keiner Lastkombination angesetzt";
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> combinations;
        bool bNowhere;
        const char* pszWhy;
    };
    // Either the position holds the accidental combination itself, so load case 4 acts somewhere,
    // or it holds no combinations at all, so the program's own combinations are the only ones.
    const Case kCases[] = {
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(3)" },
            { "GZT GEO BS-A", "1.00*(1) + 1.00*(4)" } },
          false, "the position's own accidental combination; the characteristic ones the program's" },
        { {}, true, "no combinations in the position" },
    };
    // The note stands in the combinations' chapter, and without that chapter before the summary.
    for (const bool bChapter : { true, false })
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        SCOPED_TRACE(bChapter ? "with the combinations' chapter" : "without it");
        PelkTestSetup s = PelkHandCase();
        // Load case 4 is added with action 4 of kind 3, which the expected texts call accidental.
        s.loads.push_back({ 4, 800.0 });
        s.actions = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 }, { 4, 3, 0 } };
        s.combinations = c.combinations;
        // Assignment replaces the hand case's switches entirely. rellk turns the combinations'
        // chapter on or off, and allelk is off in both runs.
        s.switches = { { "rellk", bChapter ? 1 : 0 }, { "allelk", 0 } };
        CTestFolder folder;
        const int hDoc = BuildPelkDocument(s, folder.Path("anprall.kvx").c_str());
        Lib().calc(hDoc, 1);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("anprall.rtf"));
        const std::string strText = RichEditText(strRtf, nullptr);
        EXPECT_NE(std::string::npos, strText.find(kLeftOut)) << strText.substr(0, 3000);
        // The "nowhere" sentence may appear only when no combination of the position holds load
        // case 4.
        EXPECT_EQ(c.bNowhere, strText.find(kNowhere) != std::string::npos);
        // What the warning is about: the combinations, where it is mended.
        if (c.bNowhere) {
            // warnung_quelle is checked only in the nowhere case and must point at the
            // combinations.
            EXPECT_STREQ("lastkombinationen", NORVIK_GetString(hResult, "warnung_quelle"));
        }
        // The load case that acts nowhere is a warning, in red.
        EXPECT_EQ(c.bNowhere, strRtf.find("\\cf4 Au\\'dfergew\\'f6hnliche Einwirkungen") != std::string::npos);
        NORVIK_CloseDoc(hDoc);
    }
}

// Each proof of the result says whether it is met and what it rests on, and so does its row of
// the summary, in red: the hand case met; its second load case raised to 3,000 kN, so that the
// compression and the settlement fail; an impact (accidental) that the program's own combinations leave out, on
// which every proof then rests; a variable load case that the position's ultimate rules leave out (the
// serviceability rules holding it), on which the ultimate proofs rest, and the reverse.
TEST_F(PelkCalcApiTest, EveryProofSaysWhetherItIsMetAndWhatItRestsOnInTheResultAndItsRow)
{
    // The sentence a proof's warning and the result message must carry when load case 4 acts in no
    // calculated combination.
    const std::string kNamed = "Lastfall 4 ist in keiner berechneten Lastkombination angesetzt: seine Lasten gehen in keinen "
                               "Nachweis ein.";
    PelkTestSetup heavy = PelkHandCase();
    // The second load is raised to 3000 kN, enough that compression and settlement are no longer
    // met.
    heavy.loads[1].second = 3000.0;
    PelkTestSetup impact = PelkHandCase();
    impact.loads.push_back({ 4, 800.0 });
    impact.actions = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 }, { 4, 3, 0 } };
    // With the combinations emptied, the program forms its own, and they leave out the accidental
    // load case 4.
    impact.combinations = {};
    const std::vector<CTestAction> kVariable = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 } };
    PelkTestSetup notUltimate = PelkHandCase();
    notUltimate.actions = kVariable;
    // With the first combination reduced to load case 1 alone, load case 2 is in no ultimate
    // combination, as kNotUltimate states. kVariable gives load cases 2 and 3 action kind 1.
    notUltimate.combinations[0].second = "1.35*(1)";
    PelkTestSetup notService = PelkHandCase();
    notService.actions = kVariable;
    // With the third combination reduced to load case 1 alone, load case 2 is in no serviceability
    // combination, as kNotService states.
    notService.combinations[2].second = "1.00*(1)";
    const std::string kNotUltimate = "Lastfall 2 ist in keiner berechneten Lastkombination GZT angesetzt: seine Lasten gehen "
                                     "in keinen Nachweis der Tragfähigkeit ein.";
    const std::string kNotService = "Lastfall 2 ist in keiner berechneten Lastkombination GZG angesetzt: seine Lasten gehen "
                                    "in keinen Nachweis der Gebrauchstauglichkeit ein.";
    const std::vector<std::string> kEvery = { "druck", "zug", "gebrauch" };
    const struct
    {
        const char* why;
        PelkTestSetup s;
        std::vector<std::string> notMet;
        std::vector<std::string> warned;     // the proofs resting on the warning
        std::string named;
        std::vector<std::string> rows;
    } kCases[] = {
        { "met", PelkHandCase(), {}, {}, "", {} },
        { "compression and settlement not met", heavy, { "druck", "gebrauch" }, {}, "",
          { "Druck: nicht erfüllt", "Gebrauchstauglichkeit: nicht erfüllt" } },
        { "a load case in no combination", impact, {}, kEvery, kNamed,
          { "Druck: nicht erbracht", "Zug: nicht erbracht", "Gebrauchstauglichkeit: nicht erbracht" } },
        { "a variable load case in no ultimate combination", notUltimate, {}, { "druck", "zug" }, kNotUltimate,
          { "Druck: nicht erbracht", "Zug: nicht erbracht" } },
        { "a variable load case in no serviceability combination", notService, {}, { "gebrauch" }, kNotService,
          { "Gebrauchstauglichkeit: nicht erbracht" } },
    };
    // The "gebrauch" switch is added in every case, so that all three proofs exist to be checked.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        PelkTestSetup s = c.s;
        s.switches.push_back({ "gebrauch", 1 });
        CTestFolder folder;
        const int hDoc = BuildPelkDocument(s, folder.Path("pos.kvx").c_str());
        Lib().calc(hDoc, 1);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        for (const char* pszProof : { "druck", "zug", "gebrauch" }) {
            SCOPED_TRACE(pszProof);
            const int hProof = NORVIK_FindFirstChild(hResult, pszProof);
            ASSERT_NE(0, hProof);
            const bool bNotMet = std::find(c.notMet.begin(), c.notMet.end(), pszProof) != c.notMet.end();
            // A proof counts as not met exactly when ausnutzung exceeds 1.0, so a utilisation of
            // exactly 1.0 counts as met.
            EXPECT_EQ(bNotMet, NORVIK_GetDouble(hProof, "ausnutzung") > 1.0);
            // nicht_erfuellt may be absent on met proofs, and it reads as 0 there.
            EXPECT_EQ(bNotMet ? 1 : 0, NORVIK_GetIntWithDefault(hProof, "nicht_erfuellt", 0, 0));
            const bool bWarned = std::find(c.warned.begin(), c.warned.end(), pszProof) != c.warned.end();
            const int hWarning = NORVIK_FindFirstChild(hProof, "warnung");
            // Warned proofs carry the named sentence, and all others an empty text. The next line
            // allows at most one warning per proof.
            EXPECT_EQ(bWarned ? c.named : std::string(), NORVIK_GetString(hWarning, "text"));
            EXPECT_EQ(0, NORVIK_FindNextChild(hWarning, "warnung"));
        }
        // The result as a whole names it.
        EXPECT_EQ(!c.named.empty(), std::string(NORVIK_GetString(hResult, "message")).find(c.named.empty() ? "-" : c.named) !=
                                        std::string::npos);
        // The document is closed before the RTF is read; calc has already written pos.rtf.
        NORVIK_CloseDoc(hDoc);
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("pos.rtf"));
        // Only the two warning cases chosen here render a picture, and the others give nullptr.
        const char* const pszPicture = std::string(c.why) == "a load case in no combination" ? "pelk-summary-not-combined-rows.png"
                                       : std::string(c.why) == "a variable load case in no ultimate combination"
                                           ? "pelk-summary-not-ultimate-rows.png"
                                           : nullptr;
        const std::string strText = RichEditText(strRtf, pszPicture);
        for (const std::string& strRow : c.rows) {
            EXPECT_NE(std::string::npos, strText.find(strRow)) << strRow;
            // Each flagged row must stand in the raw RTF between \cf4 and \cf0, escaped by
            // CRtfDocument::Esc, which is how the file's comments mean "in red".
            EXPECT_NE(std::string::npos, strRtf.find("\\cf4 " + CRtfDocument::Esc(strRow) + "\\cf0 ")) << strRow << ": in red";
        }
        for (const char* pszMark : { ": nicht erfüllt", ": nicht erbracht" }) {
            // The number of expected rows with a mark must equal its occurrences in the whole
            // text. The heavy case, for example, has two rows with ": nicht erfüllt" and none with
            // ": nicht erbracht", so neither mark may appear anywhere else.
            const size_t nRows = static_cast<size_t>(std::count_if(c.rows.begin(), c.rows.end(), [&](const std::string& r) {
                return r.find(pszMark) != std::string::npos;
            }));
            EXPECT_EQ(nRows, CountOf(strText, pszMark)) << pszMark;
        }
        // The serviceability's own chapter does not call it met.
        const bool bServiceWarned = std::find(c.warned.begin(), c.warned.end(), "gebrauch") != c.warned.end();
        // The serviceability chapter says "Nachweis nicht erbracht" exactly when that proof rests
        // on the warning.
        EXPECT_EQ(bServiceWarned, strText.find("Nachweis nicht erbracht") != std::string::npos);
        // The closing sentence appears only when no summary row is flagged.
        EXPECT_EQ(c.rows.empty(), strText.find("Alle Nachweise sind erfüllt.") != std::string::npos);
    }
}

// What a warning rests on is recorded below the result by its kind, in the order of its
// sentences: the load cases left out (and by which limit state's combinations), then a
// precondition of the proofs that is not met (the foot below the last layer).
TEST_F(PelkCalcApiTest, AWarningRecordsWhatItRestsOnByItsKind)
{
    // The same setups as the previous test, plus a pile reaching below the last layer and a case
    // combining both warnings.
    PelkTestSetup impact = PelkHandCase();
    impact.loads.push_back({ 4, 800.0 });
    impact.actions = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 }, { 4, 3, 0 } };
    impact.combinations = {};
    const std::vector<CTestAction> kVariable = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 } };
    PelkTestSetup notUltimate = PelkHandCase();
    notUltimate.actions = kVariable;
    notUltimate.combinations[0].second = "1.35*(1)";
    PelkTestSetup notService = PelkHandCase();
    notService.actions = kVariable;
    notService.combinations[2].second = "1.00*(1)";
    PelkTestSetup deepFoot = PelkHandCase();
    // An 18 m pile reaches below the last layer's bottom at 16 m, so a precondition of the proofs
    // is not met.
    deepFoot.dLength = 18.0;
    PelkTestSetup both = impact;
    // "both" joins load case 4 in no combination with the deep foot, and the expected causes
    // follow the order of the warning's sentences.
    both.dLength = 18.0;
    const struct
    {
        const char* why;
        PelkTestSetup s;
        std::vector<std::string> causes;
    } kCases[] = {
        { "met", PelkHandCase(), {} },
        { "a load case in no combination", impact, { "keine_kombination 4" } },
        { "a variable load case in no ultimate combination", notUltimate, { "keine_kombination 2 GZT" } },
        { "a variable load case in no serviceability combination", notService, { "keine_kombination 2 GZG" } },
        { "the foot below the last layer", deepFoot, { "voraussetzung" } },
        { "both", both, { "keine_kombination 4", "voraussetzung" } },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        PelkTestSetup s = c.s;
        s.switches.push_back({ "gebrauch", 1 });
        CTestFolder folder;
        const int hDoc = BuildPelkDocument(s, folder.Path("pos.kvx").c_str());
        // 0 here, because the causes are read from the result tree and no RTF is needed.
        Lib().calc(hDoc, 0);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        // The warnung flag must be 1 exactly when there are causes, and absent, read as 0,
        // otherwise.
        EXPECT_EQ(c.causes.empty() ? 0 : 1, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0))
            << NORVIK_GetString(hResult, "message");
        // The list from ResultCauses is compared in order, so the order of the kinds matters as
        // well as their content.
        EXPECT_EQ(c.causes, ResultCauses(hResult)) << NORVIK_GetString(hResult, "message");
        NORVIK_CloseDoc(hDoc);
    }
}
