// The exported routines of pelkqcalc.dll, loaded as the plug-in loads them: by the names of the
// shipped program file, from the program folder.
#include "CTestFolder.h"
#include "CalcTestSupport.h"
#include "PelkQTestDoc.h"
#include "ResultCauses.h"
#include "norvik.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One library object shared by every test, loaded on its first call from the program file
// "PelkQ.pi". The program file names the DLL and its two routines, which the first test checks.
// Every later call returns the same loaded object.
CCalcLibrary& Lib()
{
    // A function-local static is built once, so the DLL stays loaded from the first test to the
    // last, and whatever it keeps between calls carries over between tests.
    static CCalcLibrary s_lib("PelkQ.pi");
    return s_lib;
}

// The tests' build of the library, which obeys the switches of the tests.
CCalcLibrary& TestLib()
{
    // A second object over the same program file, opened as the tests' build. Only this one is
    // handed testCalcMode, testCalcCount, testRtfCount and testResult; the shipped one is checked
    // to read none of them.
    static CCalcLibrary s_lib("PelkQ.pi", CCalcLibrary::Tests);
    return s_lib;
}

// The shared setup has three layers of 2, 6 and 4 m under ground at 1 m, water at 4 m and a 14 m
// pile. It has a point load in load case 1 and a line load in load case 2, with two ultimate
// combinations and one characteristic one. Several tests count on these numbers, so a change here
// moves expected values in other tests.
PelkQTestSetup TwoLoadCases()
{
    PelkQTestSetup s;
    // The short names "A", "S" and "G" reappear in messages as "Schicht 1 (A)" and so on. Layer 2
    // sets only its thickness, so its other values are those the setup's layer type starts with.
    s.layers = std::vector<PelkQTestLayer>(3);
    s.layers[0].d = 2.0;
    s.layers[0].eso = 5.0;
    s.layers[0].esu = 10.0;
    s.layers[0].pszKurz = "A";
    s.layers[1].d = 6.0;
    s.layers[1].pszKurz = "S";
    s.layers[2].d = 4.0;
    s.layers[2].eso = 60.0;
    s.layers[2].esu = 80.0;
    s.layers[2].phik = 35.0;
    // Layer 3 gets a negative wall friction value. The output document is later checked for the
    // sentence that explains what a negative value does to a pile under tension.
    s.layers[2].deltap = -20.0;
    s.layers[2].pszKurz = "G";
    // The length bounds every curve: the last node of a curve is expected at 14 m. Loads at an
    // abstand beyond 14 m, or reaching past it, are refused.
    s.dLength = 14.0;
    s.dGround = 1.0;
    s.dWater = 4.0;
    // One serviceability check. Its governing combination is expected as rel_lk 3, which is the
    // third combination and the only characteristic one.
    s.nServiceability = 1;
    s.dAllowed = 1.0;
    // Load 1 sets only h and p. Its 150 kN horizontal is the max H expected for "1: Lastfall 1" in
    // the soil's support reactions.
    PelkQTestLoad h;
    h.h = 150.0;
    h.p = 800.0;
    PelkQTestLoad q;
    // Load 2 is in load case 2: 20 kN/m at both ends over b = 1 m from the head, so 20 kN. That
    // makes 150 + 20 = 170 kN, the extreme H expected of the soil.
    q.lf = 2;
    q.art = 1;
    q.abstand = 0.0;
    q.b = 1.0;
    q.pl = 20.0;
    q.pr = 20.0;
    s.loads = { h, q };
    // Each combination is a name and a formula of factors on load cases. With three of them the
    // result holds three curve groups, lk1 to lk3, and each proof names its governing one by
    // rel_lk.
    s.combinations = { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(2)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    return s;
}

// Every leaf below the element that carries "dataLength": its attribute order and byte counts.
void CheckCurves(int hElem, int nNode, int& nLeaves)
{
    // Recursive walk. An element without dataLength is a group and is descended into; an element
    // with it is a curve. nLeaves is passed by reference, so the count adds up across every level
    // of the tree.
    for (int h = NORVIK_GetFirstChild(hElem); h; h = NORVIK_GetNextChild(h)) {
        if (!HasAttr(h, "dataLength")) {
            // A group without a type attribute reads as the default 0; only an explicit type of -1
            // fails here.
            EXPECT_NE(-1, NORVIK_GetIntWithDefault(h, "type", 0, 0)) << NORVIK_GetElementName(h);
            CheckCurves(h, nNode, nLeaves);
            continue;
        }
        ++nLeaves;
        SCOPED_TRACE(NORVIK_GetString(h, "title"));
        // The order is checked, not just the set, because AttributeNames gives the names as they
        // stand in the element.
        const std::vector<std::string> expected = { "type", "default", "nDigits", "title", "unit", "bAbsolut",
                                                    "dataLength", "data", "poi", "lkNr", "resType" };
        EXPECT_EQ(expected, AttributeNames(h));
        // Each curve has one entry per node. data carries 8 bytes per node, read further down as
        // two floats each (position, value), and poi carries 4 bytes per node.
        const int n = NORVIK_GetInt(h, "dataLength");
        EXPECT_EQ(nNode, n) << "node results";
        EXPECT_EQ(8 * n, NORVIK_GetBinDataLength(h, "data"));
        EXPECT_EQ(4 * n, NORVIK_GetBinDataLength(h, "poi"));
        // Leaves are type 0, and a leaf with an empty unit fails.
        EXPECT_EQ(0, NORVIK_GetInt(h, "type"));
        EXPECT_STRNE("", NORVIK_GetString(h, "unit"));
    }
}

// The element n (from 1) of that name in a block of the input.
int InputItem(int hRoot, const char* pszBlock, const char* pszItem, int n)
{
    // Finds input, then the block, then the first item of that name.
    const int hBlock = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), pszBlock);
    int h = NORVIK_FindFirstChild(hBlock, pszItem);
    // The loop steps n - 1 times to the next item of the same name, so n counts from 1 and n = 0
    // or 1 both give the first. It stops as soon as no further item is found, so asking past the
    // last item returns 0 rather than the last one.
    for (int i = 1; i < n && h; ++i)
        h = NORVIK_FindNextChild(h, pszItem);
    return h;
}

int Layer(int hRoot, int n)
{
    // The n-th soil layer, matching the number in "Schicht n" of the messages.
    return InputItem(hRoot, "bome", "bomegruppe", n);
}

int Load(int hRoot, int n)
{
    // The n-th load, matching "Last n" and "Die n. Last" in the messages.
    return InputItem(hRoot, "last", "lastgruppe", n);
}

int Choice(int hRoot, const char* pszMaterial)
{
    // The chosen material of one kind under input/mate, such as "beton" or "betonstahl". Its
    // "objekt" child holds the copied values the tests delete or overwrite.
    return NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "mate"), pszMaterial);
}

int Geom(int hRoot)
{
    // input/geom holds laenge, durchmesser and okg, which the tests change directly.
    return NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "geom");
}

// A small enhanced metafile with a line, as the plug-in's 2D sketch.
void WriteEmf(const std::string& strPath)
{
    // The reference rectangle of an enhanced metafile is given in 0.01 mm, so the picture is 50 mm
    // by 30 mm. With a null reference device, the screen is used.
    RECT r = { 0, 0, 5000, 3000 };
    HDC hdc = CreateEnhMetaFileA(NULL, strPath.c_str(), &r, NULL);
    MoveToEx(hdc, 10, 10, NULL);
    LineTo(hdc, 100, 60);
    // CloseEnhMetaFile finishes the file on disk and returns a handle. Deleting that handle frees
    // memory but leaves the file in place for the calculation to embed.
    DeleteEnhMetaFile(CloseEnhMetaFile(hdc));
}

} // namespace

// Every test needs both routines; without them it stops before calling through a null pointer.
class PelkQCalcApiTest : public ::testing::Test
{
protected:
    // An ASSERT that fails in SetUp ends the test before its body runs. So no test calls a routine
    // of a library that did not load.
    void SetUp() override
    {
        ASSERT_NE(nullptr, Lib().calc);
        ASSERT_NE(nullptr, Lib().rtf);
        ASSERT_NE(nullptr, TestLib().calc);
        ASSERT_NE(nullptr, TestLib().rtf);
    }
};

TEST_F(PelkQCalcApiTest, ProgramFileNamesTheLibraryAndItsRoutines)
{
    // Both routines are expected from one DLL named by the program file.
    EXPECT_EQ("pelkqcalc.dll", Lib().strCalcDll);
    EXPECT_EQ(Lib().strCalcDll, Lib().strRtfDll);
    // The routine names are streamed into the failure, so a missing export shows which name was
    // looked up.
    ASSERT_NE(nullptr, Lib().hModule);
    EXPECT_NE(nullptr, Lib().calc) << Lib().strCalcProc;
    EXPECT_NE(nullptr, Lib().rtf) << Lib().strRtfProc;
}

TEST_F(PelkQCalcApiTest, ResultTreeFollowsTheReadersContract)
{
    // With flag 0 the routine computes and writes into the document but writes no output document,
    // as NoOutputWithoutFileNameOrFlag shows.
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    Lib().calc(hDoc, 0);
    // The reader takes "result". "results" is written only by the test mode of that name, so the
    // real library must never write it.
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    ASSERT_NE(0, hResult);
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "results"));
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_STREQ("Berechnung fehlerfrei beendet.", NORVIK_GetString(hResult, "message"));
    const int nNode = NORVIK_GetInt(hResult, "nNode");
    // More than four nodes per metre of the 14 m pile, and one element fewer than nodes, so the
    // beam is a single chain of elements.
    EXPECT_GT(nNode, 14 * 4);
    EXPECT_EQ(nNode - 1, NORVIK_GetInt(hResult, "nElem"));

    struct Group { const char* pszPath; std::vector<const char*> attrs; };
    // Summary groups carry their values as attributes and none of the curve attributes. The curve
    // walk therefore treats them as groups and descends past them without counting them.
    const Group kGroups[] = {
        { "nachweis_eb", { "summe_bhd", "summe_ephd", "ausnutzung", "rel_lk" } },
        { "gebrauch", { "max_v", "v_zul", "ausnutzung", "rel_lk" } },
        { "nachweis_se\\abschnitt1", { "summe_sigma", "summe_ephk", "ausnutzung", "rel_lk" } },
        { "nachweis_se\\abschnitt3", { "summe_sigma", "summe_ephk", "ausnutzung", "rel_lk" } },
        { "bemessung\\biegung", { "nd", "md", "as", "asgew", "as_min" } },
        { "bemessung\\schub", { "ved", "vrdct", "vrdmax", "asw" } },
    };
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.pszPath);
        // ChildAt follows a path of element names separated by backslashes.
        const int h = ChildAt(hResult, g.pszPath);
        ASSERT_NE(0, h);
        for (const char* pszAttr : g.attrs)
            EXPECT_TRUE(HasAttr(h, pszAttr)) << pszAttr;
        for (const char* pszForbidden : { "title", "dataLength", "data" })
            EXPECT_FALSE(HasAttr(h, pszForbidden)) << pszForbidden;
    }
    // One section per layer, numbered without gaps.
    const int hSe = NORVIK_FindFirstChild(hResult, "nachweis_se");
    // Sections 1 and 3 exist, per the table above; with three layers there must be no fourth.
    EXPECT_EQ(0, NORVIK_FindFirstChild(hSe, "abschnitt4"));
    EXPECT_EQ(3, NORVIK_GetInt(NORVIK_FindFirstChild(hResult, "gebrauch"), "rel_lk"));
    // The first combination, with factor 1.35 on load case 1, is expected to govern the earth
    // resistance proof.
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_FindFirstChild(hResult, "nachweis_eb"), "rel_lk"));

    int nLeaves = 0;
    CheckCurves(hResult, nNode, nLeaves);
    // 1 + 3 · 4 = 13 curves: one of the earth resistance plus four for each of the three
    // combinations.
    EXPECT_EQ(1 + 3 * 4, nLeaves) << "earth resistance and four curves per combination";

    // The curve of the deflection of LK 3 starts with the head displacement in cm.
    const int hW = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hResult, "verlaeufe"), "lk3"), "w");
    // Curve w of the third combination, the characteristic one the serviceability proof also
    // takes, read as one float pair per node.
    std::vector<float> data(2 * nNode);
    // GetBinDataN returns the bytes read, so 8 · nNode means the whole data block arrived.
    ASSERT_EQ(8 * nNode, NORVIK_GetBinDataN(hW, "data", data.data(), 8 * nNode));
    // Pairs are (position, value). The head sits at position 0, its value's magnitude equals
    // max_v, and the last position equals the 14 m length.
    EXPECT_FLOAT_EQ(0.0f, data[0]);
    EXPECT_NEAR(NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "gebrauch"), "max_v"), std::fabs(data[1]), 1e-5);
    EXPECT_FLOAT_EQ(14.0f, data[2 * nNode - 2]);

    // The pile's exports folder must hold value elements with exactly these four attributes in
    // this order, and exactly these three variables, for other positions to import.
    const int hExports = NORVIK_FindFirstChild(hRoot, "exports");
    const int hPile = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Pfahl");
    ASSERT_NE(0, hPile);
    std::vector<std::string> vars;
    for (int h = NORVIK_FindFirstChild(hPile, "value"); h; h = NORVIK_FindNextChild(h, "value")) {
        vars.push_back(NORVIK_GetString(h, "varName"));
        EXPECT_EQ((std::vector<std::string>{ "desc", "varName", "val", "unit" }), AttributeNames(h));
    }
    EXPECT_EQ((std::vector<std::string>{ "w_k", "M_max", "eta_EB" }), vars);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, SupportReactionsOfTheSoilBalanceTheLoads)
{
    // Support reactions are exported under Baugrund/x-x, with one folder of extremes and one per
    // load case named "number: name".
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    Lib().calc(hDoc, 0);
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    const int hSoil = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Baugrund");
    const int hX = NORVIK_FindFirstChildWithAttr(hSoil, "desc", "x-x");
    struct Case { const char* pszFolder; const char* pszValue; double dExpected; };
    // 170 = 150 + 20 with both load cases acting, 150 from load case 1 alone and 20 from load case
    // 2 alone.
    const Case kCases[] = {
        { "extremal", "max H", 170.0 },
        { "extremal", "min H", 0.0 },
        { "1: Lastfall 1", "max H", 150.0 },
        { "2: Lastfall 2", "min H", 20.0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszFolder) + " " + c.pszValue);
        const int hFolder = NORVIK_FindFirstChildWithAttr(hX, "desc", c.pszFolder);
        const int hValue = NORVIK_FindFirstChildWithAttr(hFolder, "desc", c.pszValue);
        ASSERT_NE(0, hValue);
        EXPECT_STREQ("kN", NORVIK_GetString(hValue, "unit"));
        EXPECT_NEAR(c.dExpected, NORVIK_GetDouble(hValue, "val"), 1e-6);
    }
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, InputStaysUntouchedAndResultsAreReproducible)
{
    const int hFirst = BuildPelkQDocument(TwoLoadCases());
    const int hSecond = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hFirst);
    // Fingerprints are taken before any calculation, so any change made by the first run shows.
    const std::string strInput = Fingerprint(NORVIK_FindFirstChild(hRoot, "input"));
    const std::string strInfo = Fingerprint(NORVIK_FindFirstChild(hRoot, "info"));
    Lib().calc(hFirst, 0);
    Lib().calc(hSecond, 0);
    EXPECT_EQ(strInput, Fingerprint(NORVIK_FindFirstChild(hRoot, "input")));
    EXPECT_EQ(strInfo, Fingerprint(NORVIK_FindFirstChild(hRoot, "info")));
    // Two documents built the same way must give the same result tree, so nothing may depend on
    // the run or on state kept between calls.
    const std::string strResult = Fingerprint(NORVIK_FindFirstChild(hRoot, "result"));
    EXPECT_EQ(strResult, Fingerprint(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSecond), "result")));
    // A second run replaces the results and its own exports, it does not add to them.
    Lib().calc(hFirst, 0);
    // After a rerun the result must still be a single element with the same contents. The exports
    // must equal those of a document calculated once, so the rerun replaced them rather than
    // adding to them.
    EXPECT_EQ(strResult, Fingerprint(NORVIK_FindFirstChild(hRoot, "result")));
    EXPECT_EQ(0, NORVIK_FindNextChild(NORVIK_FindFirstChild(hRoot, "result"), "result"));
    EXPECT_EQ(Fingerprint(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSecond), "exports")),
              Fingerprint(NORVIK_FindFirstChild(hRoot, "exports")));
    NORVIK_CloseDoc(hFirst);
    NORVIK_CloseDoc(hSecond);
}

TEST_F(PelkQCalcApiTest, TestSwitchesWriteWhatTheyName)
{
    struct Case { const char* pszMode; bool bResult; bool bResults; int nAbbruch; const char* pszMessage; };
    // For each mode of the tests' build: whether "result" or "results" is written, and its abbruch
    // and message. "none" writes neither; "results" writes its tree under the other name.
    const Case kCases[] = {
        { "ok", true, false, 0, "Berechnung fehlerfrei beendet." },
        { "abbruch", true, false, 1, "Berechnung im Testmodus abgebrochen." },
        { "none", false, false, 0, "" },
        { "results", false, true, 0, "Berechnung fehlerfrei beendet." },
        { "exports", true, false, 0, "Berechnung fehlerfrei beendet." },
        { "malformed", true, false, 0, "Berechnung fehlerfrei beendet." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszMode);
        const int hDoc = BuildPelkQDocument(TwoLoadCases());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        // Test switches are attributes on the root, read only by the tests' build.
        NORVIK_SetString(hRoot, "testCalcMode", c.pszMode);
        TestLib().calc(hDoc, 0);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        const int hResults = NORVIK_FindFirstChild(hRoot, "results");
        EXPECT_EQ(c.bResult, hResult != 0);
        EXPECT_EQ(c.bResults, hResults != 0);
        // abbruch and message are checked on whichever element the mode wrote, and skipped when it
        // wrote none.
        const int h = hResult ? hResult : hResults;
        if (h) {
            EXPECT_EQ(c.nAbbruch, NORVIK_GetInt(h, "abbruch"));
            EXPECT_STREQ(c.pszMessage, NORVIK_GetString(h, "message"));
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(PelkQCalcApiTest, MalformedSwitchWritesBrokenCurves)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "testCalcMode", "malformed");
    TestLib().calc(hDoc, 0);
    // The malformed mode writes two curves a reader must withstand: "vorLaenge", with data ahead
    // of dataLength, and "falscheLaenge", whose data is not 8 bytes per entry of its dataLength.
    const int hGroup = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "result"), "verlaeufe");
    const std::vector<std::string> names = AttributeNames(NORVIK_FindFirstChild(hGroup, "vorLaenge"));
    EXPECT_LT(std::find(names.begin(), names.end(), "data"), std::find(names.begin(), names.end(), "dataLength"));
    const int hWrong = NORVIK_FindFirstChild(hGroup, "falscheLaenge");
    EXPECT_NE(8 * NORVIK_GetInt(hWrong, "dataLength"), NORVIK_GetBinDataLength(hWrong, "data"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, ExportsSwitchAddsTheSupportReactionFixture)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "testCalcMode", "exports");
    // Called twice, so the support values the exports mode writes can be checked to appear once,
    // not once per call.
    TestLib().calc(hDoc, 0);
    TestLib().calc(hDoc, 0);
    const int hExports = NORVIK_FindFirstChild(hRoot, "exports");
    const int hSupport = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Auflager A");
    ASSERT_NE(0, hSupport);
    EXPECT_EQ(0, NORVIK_FindNextChildWithAttr(hSupport, "desc", "Auflager A")) << "written once";
    struct Case { const char* pszDirection; const char* pszAction; const char* pszDesc; const char* pszUnit; double dVal; };
    // Each value is found by desc along support, direction, action and value, and must carry this
    // unit and value.
    const Case kCases[] = {
        { "x-x", "extremal", "max Ax", "kN", 12.5 },
        { "x-x", "extremal", "min My", "kNm", -1.5 },
        { "x-x", "1: ständig", "Ax (g)", "kN", 10.0 },
        { "y-y", "extremal", "max qy", "kN/m", 1.2 },
        { "y-y", "extremal", "min mx", "kNm/m", -0.2 },
        { "z-z", "extremal", "Az (max-g)", "kN", 40.0 },
        { "z-z", "2: Nutzlast", "max Az", "kN", 40.0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszDirection) + " " + c.pszAction + " " + c.pszDesc);
        const int hDirection = NORVIK_FindFirstChildWithAttr(hSupport, "desc", c.pszDirection);
        const int hAction = NORVIK_FindFirstChildWithAttr(hDirection, "desc", c.pszAction);
        const int hValue = NORVIK_FindFirstChildWithAttr(hAction, "desc", c.pszDesc);
        ASSERT_NE(0, hValue);
        EXPECT_STREQ("value", NORVIK_GetElementName(hValue));
        EXPECT_STREQ(c.pszUnit, NORVIK_GetString(hValue, "unit"));
        EXPECT_DOUBLE_EQ(c.dVal, NORVIK_GetDouble(hValue, "val"));
    }
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, ThrowSwitchLeavesTheRoutineWithoutWriting)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "testCalcMode", "throw");
    bool bThrown = false;
    // The throw mode leaves calc by an exception, which the test catches. The document must then
    // hold neither result nor exports.
    try {
        TestLib().calc(hDoc, 1);
    } catch (...) {
        bThrown = true;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "result"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "exports"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, CountsCallsOfEitherRoutine)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    TestLib().calc(hDoc, 0);
    // Without a counter attribute, the tests' build adds none. Reading with -7 as the default
    // tells absence apart from a counter of 0.
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "testCalcCount")) << "counted only when asked";
    EXPECT_EQ(-7, NORVIK_GetIntWithDefault(hRoot, "testCalcCount", -7, 0));
    // Once set, each call of calc or rtf adds one to its own counter in the document: two calls of
    // calc give 2, and one call of rtf gives 1.
    NORVIK_SetInt(hRoot, "testCalcCount", 0);
    NORVIK_SetInt(hRoot, "testRtfCount", 0);
    TestLib().calc(hDoc, 0);
    TestLib().calc(hDoc, 0);
    TestLib().rtf(hDoc, 1);
    EXPECT_EQ(2, NORVIK_GetInt(hRoot, "testCalcCount"));
    EXPECT_EQ(1, NORVIK_GetInt(hRoot, "testRtfCount"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, FixtureResultIsCopiedAsItIs)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // A testResult element under the root is copied into result unchanged and no calculation runs,
    // so no curves and no exports follow.
    const int hFixture = NORVIK_AddChildElement(hRoot, "testResult");
    NORVIK_SetInt(hFixture, "abbruch", 0);
    NORVIK_SetString(hFixture, "message", "aus der Vorlage");
    const int hEb = NORVIK_AddChildElement(hFixture, "nachweis_eb");
    NORVIK_SetDouble(hEb, "summe_bhd", 12.5);
    TestLib().calc(hDoc, 0);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    EXPECT_STREQ("aus der Vorlage", NORVIK_GetString(hResult, "message"));
    EXPECT_DOUBLE_EQ(12.5, NORVIK_GetDouble(NORVIK_FindFirstChild(hResult, "nachweis_eb"), "summe_bhd"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hResult, "verlaeufe")) << "nothing computed";
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "exports"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, TheShippedLibraryReadsNoSwitchOfTheTests)
{
    // The shipped build is handed documents made by this factory at a given path, and must read no
    // test switch from them.
    ExpectNoTestSwitchRead(Lib(), [](const char* pszPath) { return BuildPelkQDocument(TwoLoadCases(), pszPath); });
}

TEST_F(PelkQCalcApiTest, BadInputEndsWithAbbruchAndGermanMessage)
{
    // Each case names its reason, a change applied to the root, and the exact German message the
    // break-off must carry.
    struct Case { const char* pszWhy; void (*change)(int hRoot); const char* pszMessage; };
    const Case kCases[] = {
        { "no input", [](int hRoot) { NORVIK_DeleteAllElements(hRoot, "input"); }, "Keine Eingabedaten vorhanden." },
        { "no soil layer", [](int hRoot) { NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "bome"), "bomegruppe"); },
          "Keine Bodenschichten vorhanden." },
        { "diameter 0", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "durchmesser", 0.0); }, "Der Pfahldurchmesser muss größer als 0 sein." },
        { "negative length", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "laenge", -1.0); }, "Die Pfahllänge muss größer als 0 sein." },
        { "huge length", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "laenge", 1.0e6); }, "Die Pfahllänge ist größer als 500 m." },
        // A number attribute is a finite number as a whole; the message names the quantity, the
        // element, the attribute and the text.
        { "length out of range", [](int hRoot) { NORVIK_SetString(Geom(hRoot), "laenge", "1e999"); },
          "Ungültiger Zahlenwert in der Eingabe: Länge (im Element \"root/input/geom\" ist das Attribut \"laenge\" "
          "mit dem Text \"1e999\" keine Zahl)" },
        { "not a number", [](int hRoot) { NORVIK_SetString(Geom(hRoot), "durchmesser", "nan"); },
          "Ungültiger Zahlenwert in der Eingabe: Durchmesser (im Element \"root/input/geom\" ist das Attribut "
          "\"durchmesser\" mit dem Text \"nan\" keine Zahl)" },
        // Never the number a text starts with.
        { "a length that only starts with a number", [](int hRoot) { NORVIK_SetString(Geom(hRoot), "laenge", "14.5.2"); },
          "Ungültiger Zahlenwert in der Eingabe: Länge (im Element \"root/input/geom\" ist das Attribut \"laenge\" "
          "mit dem Text \"14.5.2\" keine Zahl)" },
        // Never 0 for a text that is none, or that is past the doubles' range.
        { "an empty load", [](int hRoot) { NORVIK_SetString(Load(hRoot, 1), "h", ""); },
          "Ungültiger Zahlenwert in der Eingabe: Horizontalkraft (im Element \"root/input/last/lastgruppe\" ist das "
          "Attribut \"h\" mit dem Text \"\" keine Zahl)" },
        { "a length below the doubles", [](int hRoot) { NORVIK_SetString(Geom(hRoot), "laenge", "1e-400"); },
          "Ungültiger Zahlenwert in der Eingabe: Länge (im Element \"root/input/geom\" ist das Attribut \"laenge\" "
          "mit dem Text \"1e-400\" keine Zahl)" },
        { "an infinite moment", [](int hRoot) { NORVIK_SetString(Load(hRoot, 2), "m", "-inf"); },
          "Ungültiger Zahlenwert in der Eingabe: Moment (im Element \"root/input/last/lastgruppe\" ist das Attribut "
          "\"m\" mit dem Text \"-inf\" keine Zahl)" },
        // A whole number is one as a whole: never the integer a text starts with.
        { "a load case 2.9", [](int hRoot) { NORVIK_SetString(Load(hRoot, 2), "lf", "2.9"); },
          "Ungültiger Zahlenwert in der Eingabe: im Element \"root/input/last/lastgruppe\" ist das Attribut \"lf\" "
          "mit dem Text \"2.9\" keine ganze Zahl" },
        { "a load case beyond int", [](int hRoot) { NORVIK_SetString(Load(hRoot, 1), "lf", "99999999999"); },
          "Ungültiger Zahlenwert in der Eingabe: im Element \"root/input/last/lastgruppe\" ist das Attribut \"lf\" "
          "mit dem Text \"99999999999\" keine ganze Zahl" },
        { "a formula without its value", [](int hRoot) {
              // The length moves from an attribute into a child element holding only the
              // expression "exp". Its product, 1e400, lies beyond the doubles, and the element
              // carries no value, so the message says the formula has none.
              NORVIK_DeleteAttr(Geom(hRoot), "laenge");
              NORVIK_SetString(NORVIK_AddChildElement(Geom(hRoot), "laenge"), "exp", "1e200*1e200");
          },
          "Ungültiger Zahlenwert in der Eingabe: Länge (die Formel hat keinen Wert)" },
        // A material value below the doubles is none, not 0.
        { "a yield strength below the doubles",
          [](int hRoot) {
              // Every property in the steel's copied values gets Wert01 "1e-400", which
              // underflows. fyk is then refused rather than read as 0.
              const int hObjekt = NORVIK_FindFirstChild(Choice(hRoot, "betonstahl"), "objekt");
              for (int h = NORVIK_FindFirstChild(hObjekt, "Eigenschaft"); h; h = NORVIK_FindNextChild(h, "Eigenschaft"))
                  NORVIK_SetString(h, "Wert01", "1e-400");
          },
          "Für den Betonstahl \"B500B\" enthält die Kopie der Materialwerte in der Position keinen gültigen Wert fyk. Im "
          "Dialog \"Material\" ist die Sorte (erneut) zu wählen." },
        { "a yield strength that only starts with a number",
          [](int hRoot) {
              // "500abc" starts with a number but is not one as a whole, so fyk is refused just as
              // for the underflow.
              const int hObjekt = NORVIK_FindFirstChild(Choice(hRoot, "betonstahl"), "objekt");
              for (int h = NORVIK_FindFirstChild(hObjekt, "Eigenschaft"); h; h = NORVIK_FindNextChild(h, "Eigenschaft"))
                  NORVIK_SetString(h, "Wert01", "500abc");
          },
          "Für den Betonstahl \"B500B\" enthält die Kopie der Materialwerte in der Position keinen gültigen Wert fyk. Im "
          "Dialog \"Material\" ist die Sorte (erneut) zu wählen." },
        { "ground below the foot", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "okg", 20.0); }, "Pfahl ist nicht gebettet." },
        { "no stiffness",
          [](int hRoot) {
              // All layers without stiffness give the same message as ground below the foot:
              // nothing beds the pile.
              const int hBome = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "bome");
              for (int h = NORVIK_FindFirstChild(hBome, "bomegruppe"); h; h = NORVIK_FindNextChild(h, "bomegruppe")) {
                  NORVIK_SetDouble(h, "eso", 0.0);
                  NORVIK_SetDouble(h, "esu", 0.0);
              }
          },
          "Pfahl ist nicht gebettet." },
        { "load below the foot",
          [](int hRoot) { NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "last"), "lastgruppe"), "abstand", 14.5); },
          "Die 1. Last liegt außerhalb des Pfahls." },
        // The line load of 20 kN/m over 1 m from the head of the 14 m pile, taken whole or not at all.
        { "line load past the foot (10 m from 8 m)",
          [](int hRoot) {
              // The load starts 8 m below the head and runs 10 m, to 18 m, past the foot at 14 m.
              // It is refused, not cut off at the foot.
              NORVIK_SetDouble(Load(hRoot, 2), "abstand", 8.0);
              NORVIK_SetDouble(Load(hRoot, 2), "b", 10.0);
          },
          "Die 2. Last reicht über den Pfahlfuß hinaus." },
        { "line load starting above the head", [](int hRoot) { NORVIK_SetDouble(Load(hRoot, 2), "abstand", -0.5); },
          "Die 2. Last beginnt über dem Pfahlkopf." },
        // A grade's name is no value: "B35" (an old grade, C30/37 today) never gives f_ck 35.
        { "a concrete known by its name only",
          [](int hRoot) {
              // With the copied values removed, only the name "B35" is left, and no value is taken
              // from a grade's name.
              NORVIK_DeleteAllElements(Choice(hRoot, "beton"), "objekt");
              NORVIK_SetString(Choice(hRoot, "beton"), "spez", "B35");
          },
          "Für den Beton \"B35\" enthält die Position keine Kopie der Materialwerte (fck fehlt): gerechnet wird nur mit "
          "den Werten, die die Position beim Wählen des Materials aus den Materialdatenbanken übernimmt, nie mit dem Namen "
          "der Sorte. Im Dialog \"Material\" ist die Sorte (erneut) zu wählen." },
        // The grade may well be in the databases: the message names what the position lacks.
        { "a steel without the copy of its values",
          [](int hRoot) { NORVIK_DeleteAllElements(Choice(hRoot, "betonstahl"), "objekt"); },
          "Für den Betonstahl \"B500B\" enthält die Position keine Kopie der Materialwerte (fyk fehlt): gerechnet wird nur "
          "mit den Werten, die die Position beim Wählen des Materials aus den Materialdatenbanken übernimmt, nie mit dem "
          "Namen der Sorte. Im Dialog \"Material\" ist die Sorte (erneut) zu wählen." },
        { "a copy without the yield strength",
          [](int hRoot) {
              const int hObjekt = NORVIK_FindFirstChild(Choice(hRoot, "betonstahl"), "objekt");
              NORVIK_DeleteAllElements(hObjekt, "Eigenschaft");
          },
          "Für den Betonstahl \"B500B\" enthält die Kopie der Materialwerte in der Position keinen gültigen Wert fyk. Im "
          "Dialog \"Material\" ist die Sorte (erneut) zu wählen." },
        { "no loads", [](int hRoot) { NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "last"), "lastgruppe"); },
          "Keine Lasten vorhanden." },
        // Load-case numbers the calculation does not take, as a file may hold them.
        { "load case 301", [](int hRoot) { NORVIK_SetInt(Load(hRoot, 2), "lf", 301); },
          "Last 2 (Last): die Lastfallnummer 301 liegt nicht zwischen 1 und 300." },
        { "the largest load-case number", [](int hRoot) { NORVIK_SetInt(Load(hRoot, 1), "lf", 2147483647); },
          "Last 1 (Last): die Lastfallnummer 2147483647 liegt nicht zwischen 1 und 300." },
        { "load case 0", [](int hRoot) { NORVIK_SetInt(Load(hRoot, 1), "lf", 0); },
          "Last 1 (Last): die Lastfallnummer 0 liegt nicht zwischen 1 und 300." },
        { "a negative load case, the load without name",
          [](int hRoot) {
              // With bez empty, the message drops the parenthesised name: "Last 2:" instead of
              // "Last 2 (Last):".
              NORVIK_SetInt(Load(hRoot, 2), "lf", -3);
              NORVIK_SetString(Load(hRoot, 2), "bez", "");
          },
          "Last 2: die Lastfallnummer -3 liegt nicht zwischen 1 und 300." },
        { "friction angle 90°", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 2), "phik", 90.0); },
          "Schicht 2 (S): Der Reibungswinkel muss kleiner als 90° sein." },
        { "negative friction angle", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 1), "phik", -5.0); },
          "Schicht 1 (A): Der Reibungswinkel darf nicht negativ sein." },
        { "negative stiffness at the layer's foot", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 3), "esu", -99999.0); },
          "Schicht 3 (G): Der Steifemodul darf nicht negativ sein." },
        { "negative unit weight", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 2), "gamma", -0.5); },
          "Schicht 2 (S): Die Wichte darf nicht negativ sein." },
        { "negative cohesion", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 1), "cohk", -0.5); },
          "Schicht 1 (A): Die Kohäsion darf nicht negativ sein." },
        { "no friction and no cohesion", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 3), "phik", 0.0); },
          "Schicht 3 (G): Ein Boden ohne Kohäsion braucht einen Reibungswinkel größer als 0°." },
        { "the soil cannot hold the load",
          [](int hRoot) {
              // No friction, no weight and 1 kN/m² of cohesion in every layer leave too little
              // earth resistance for load case 1. The iteration with reduced bedding therefore
              // finds no equilibrium.
              for (int i = 1; i <= 3; ++i) {
                  NORVIK_SetDouble(Layer(hRoot, i), "phik", 0.0);
                  NORVIK_SetDouble(Layer(hRoot, i), "cohk", 1.0);
                  NORVIK_SetDouble(Layer(hRoot, i), "gamma", 0.0);
              }
          },
          "Kein Gleichgewicht mit reduzierter Bettung für Lastfall 1: Der Erdwiderstand reicht nicht aus, die "
          "Kopfverschiebung wächst unbegrenzt. Der Pfahl ist zu verlängern oder zu vergrößern." },
        // Asked for the spatial earth resistance, the message says which one was taken.
        { "the soil cannot hold the load, spatial earth resistance asked for",
          [](int hRoot) {
              // raum 1 asks for the spatial earth resistance. The message then adds that the plane
              // one over b = D is taken instead.
              NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "steu"), "raum", 1);
              for (int i = 1; i <= 3; ++i) {
                  NORVIK_SetDouble(Layer(hRoot, i), "phik", 0.0);
                  NORVIK_SetDouble(Layer(hRoot, i), "cohk", 1.0);
                  NORVIK_SetDouble(Layer(hRoot, i), "gamma", 0.0);
              }
          },
          "Kein Gleichgewicht mit reduzierter Bettung für Lastfall 1: Der Erdwiderstand reicht nicht aus, die "
          "Kopfverschiebung wächst unbegrenzt. Der Pfahl ist zu verlängern oder zu vergrößern. Angesetzt ist der "
          "ebene Erdwiderstand über die Pfahlbreite b = D; der räumliche Erdwiderstand nach DIN 4085 wird nicht "
          "angesetzt." },
    };
    // Every case builds its own document, so the changes never add up across cases.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = BuildPelkQDocument(TwoLoadCases());
        c.change(NORVIK_GetRootElement(hDoc));
        ExpectAbbruch(Lib(), hDoc, c.pszMessage);
        NORVIK_CloseDoc(hDoc);
    }
    // A document without a root element, and handle 0.
    Lib().calc(0, 1);
    // For these two calls nothing is checked but that both routines return rather than fail.
    Lib().rtf(0, 1);
}

// A calculation broken off at its input names the part of the input the refusal is about, so
// that the window leads to the page where it is mended; one the input cannot mend names none.
TEST_F(PelkQCalcApiTest, ABreakOffNamesThePartOfTheInputItIsAbout)
{
    // For each change, the page of the input that abbruch_quelle must name.
    struct Case { const char* pszWhy; void (*change)(int hRoot); const char* pszSource; };
    // A 1e308 load counts as "lasten" and a missing steel copy as "geometrie". Only the missing
    // input, which no page can mend, gives an empty source.
    const Case kCases[] = {
        { "a point load below the foot",
          [](int hRoot) { NORVIK_SetDouble(Load(hRoot, 1), "abstand", 20.0); }, "lasten" },
        { "no loads", [](int hRoot) { NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "last"), "lastgruppe"); },
          "lasten" },
        { "load case 301", [](int hRoot) { NORVIK_SetInt(Load(hRoot, 2), "lf", 301); }, "lasten" },
        { "an empty load", [](int hRoot) { NORVIK_SetString(Load(hRoot, 1), "h", ""); }, "lasten" },
        { "a huge load", [](int hRoot) { NORVIK_SetDouble(Load(hRoot, 1), "h", 1e308); }, "lasten" },
        { "no soil layer", [](int hRoot) { NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "bome"), "bomegruppe"); },
          "bodenschichten" },
        { "friction angle 90°", [](int hRoot) { NORVIK_SetDouble(Layer(hRoot, 2), "phik", 90.0); }, "bodenschichten" },
        { "a weight that is no number", [](int hRoot) { NORVIK_SetString(Layer(hRoot, 2), "gamma", "19abc"); }, "bodenschichten" },
        { "no stiffness",
          [](int hRoot) {
              for (int i = 1; i <= 3; ++i) {
                  NORVIK_SetDouble(Layer(hRoot, i), "eso", 0.0);
                  NORVIK_SetDouble(Layer(hRoot, i), "esu", 0.0);
              }
          },
          "bodenschichten" },
        { "ground below the foot", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "okg", 20.0); }, "geometrie" },
        { "diameter 0", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "durchmesser", 0.0); }, "geometrie" },
        { "huge length", [](int hRoot) { NORVIK_SetDouble(Geom(hRoot), "laenge", 1.0e6); }, "geometrie" },
        { "a length that is no number", [](int hRoot) { NORVIK_SetString(Geom(hRoot), "laenge", "14.5.2"); }, "geometrie" },
        { "a steel without the copy of its values",
          [](int hRoot) { NORVIK_DeleteAllElements(Choice(hRoot, "betonstahl"), "objekt"); }, "geometrie" },
        { "a switch that is no whole number",
          [](int hRoot) { NORVIK_SetString(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "steu"), "raum", "2.9"); },
          "steuerwerte" },
        { "no input", [](int hRoot) { NORVIK_DeleteAllElements(hRoot, "input"); }, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = BuildPelkQDocument(TwoLoadCases());
        c.change(NORVIK_GetRootElement(hDoc));
        // With flag 0 only the result element is checked, and no output document is written.
        Lib().calc(hDoc, 0);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_NE(0, hResult);
        EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        EXPECT_STREQ(c.pszSource, NORVIK_GetString(hResult, "abbruch_quelle")) << NORVIK_GetString(hResult, "message");
        NORVIK_CloseDoc(hDoc);
    }
}

// Magnitudes that make the model meaningless never reach it: no "nan" in a result that says it
// ended without fault, no proof that passes with a utilisation that is no number.
TEST_F(PelkQCalcApiTest, HostileMagnitudesEndWithAbbruchNamingTheQuantity)
{
    struct Case { const char* pszWhy; PelkQTestSetup setup; const char* pszMessage; };
    std::vector<Case> cases;
    // Each case starts from a fresh copy of the shared setup, so it holds only its own change.
    PelkQTestSetup s = TwoLoadCases();
    s.loads[0].h = 1e308;
    cases.push_back({ "horizontal load 1e308", s, "Zahlenwert zu groß für die Berechnung: Horizontalkraft" });
    s = TwoLoadCases();
    s.loads[0].m = -1e308;
    cases.push_back({ "moment -1e308", s, "Zahlenwert zu groß für die Berechnung: Moment" });
    s = TwoLoadCases();
    s.loads[0].h = DBL_MAX;
    cases.push_back({ "the largest double", s, "Zahlenwert zu groß für die Berechnung: Horizontalkraft" });
    s = TwoLoadCases();
    // 1e-320 is below the smallest normal double, about 2.2e-308. This subnormal value is refused
    // as too small rather than computed with.
    s.loads[0].h = 1e-320;
    cases.push_back({ "a load below the normal doubles", s, "Zahlenwert zu klein für die Berechnung: Horizontalkraft" });
    s = TwoLoadCases();
    s.dDiameter = 1e-320;
    cases.push_back({ "a diameter below the normal doubles", s, "Zahlenwert zu klein für die Berechnung: Durchmesser" });
    s = TwoLoadCases();
    // With every load back at its default, and soil and length at 1e308, the length is the
    // quantity named.
    for (PelkQTestLoad& l : s.loads)
        l = PelkQTestLoad();
    for (PelkQTestLayer& l : s.layers)
        l.eso = l.esu = l.gamma = 1e308;
    s.dLength = 1e308;
    cases.push_back({ "loads 0, soil and length huge", s, "Zahlenwert zu groß für die Berechnung: Länge" });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const std::string strDoc = folder.Path("feindlich.kvx");
        const int hDoc = BuildPelkQDocument(c.setup, strDoc.c_str());
        ExpectAbbruch(Lib(), hDoc, c.pszMessage);
        // The message is also written into the output document beside feindlich.kvx. Its text must
        // hold the message and never "nan".
        const std::string strText = RichEditText(CTestFolder::ReadFile(folder.Path("feindlich.rtf")), nullptr);
        EXPECT_NE(std::string::npos, strText.find(c.pszMessage)) << "the message in the result document";
        EXPECT_EQ(std::string::npos, strText.find("nan"));
        NORVIK_CloseDoc(hDoc);
    }
}

// A folder whose name differs from the position's only in case is another folder: it keeps its
// own result document, and the position's lies beside the position.
TEST_F(PelkQCalcApiTest, OutputNeverGoesToAFolderThatDiffersOnlyInCase)
{
    CTestFolder folder;
    // Two folders differing only in case need a directory where case counts. MakeFolderExactCase
    // reports whether it made one, and the test stops if it did not.
    folder.MakeFolder("Proj");
    ASSERT_TRUE(folder.MakeFolderExactCase("proj"));
    folder.WriteFile("proj\\pos.rtf", "fremdes Dokument");
    const int hDoc = BuildPelkQDocument(TwoLoadCases(), folder.Path("Proj\\Pos.kvx").c_str());
    Lib().calc(hDoc, 1);
    EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
    // The other document in "proj" stays unchanged, while the position's own output in "Proj"
    // starts as an RTF document.
    EXPECT_EQ("fremdes Dokument", CTestFolder::ReadFile(folder.Path("proj\\pos.rtf")));
    EXPECT_EQ(0u, CTestFolder::ReadFile(folder.Path("Proj\\Pos.rtf")).find("{\\rtf1"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, TooManyLayersAreRefused)
{
    const int hDoc = BuildPelkQDocument(TwoLoadCases());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hBome = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "bome");
    for (int i = 0; i < 1001; ++i)
        NORVIK_SetDouble(NORVIK_AddChildElement(hBome, "bomegruppe"), "d", 0.01);
    // 1001 more layers of 0.01 m each on top of the setup's three. They are refused with the one
    // message that covers layers or loads.
    Lib().calc(hDoc, 0);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_STREQ("Zu viele Bodenschichten oder Lasten.", NORVIK_GetString(hResult, "message"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, OutputDocumentBesideThePosition)
{
    CTestFolder folder;
    folder.MakeFolder("Projekt");
    // The upper-case extension gives way to ".rtf" while the base name keeps its case: Pos_12.KVX
    // gives Pos_12.rtf.
    const std::string strDoc = folder.Path("Projekt\\Pos_12.KVX");
    const int hDoc = BuildPelkQDocument(TwoLoadCases(), strDoc.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // Sketches: the 2D picture by a name relative to the position, the 3D one by its full path.
    WriteEmf(folder.Path("Projekt\\pos_122D.emf"));
    folder.WriteFile("pos_123D.bmp", TestBitmap(4, 2));
    const int hSteu = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "steu");
    // The 2D sketch lies beside the position and is named relative to it. The 3D sketch lies in
    // the parent folder and is named by its full path.
    NORVIK_SetString(hSteu, "skizze2d_datei", "pos_122D.emf");
    NORVIK_SetString(hSteu, "skizze3d_datei", folder.Path("pos_123D.bmp").c_str());
    // vardef is an RTF preamble handed over in the document's rtfFiles. Its text must appear in
    // the output.
    const std::string strVarDef = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                  "{\\colortbl;\\red0\\green0\\blue0;}\\pard\\plain\\f0 Vorbemerkung zur Position\\par}";
    const int hRtfFiles = NORVIK_AddChildElement(hRoot, "rtfFiles");
    NORVIK_SetBinData(hRtfFiles, "vardef", static_cast<int>(strVarDef.size()), strVarDef.data(), 0);

    Lib().calc(hDoc, 1);
    const std::string strOutput = folder.Path("Projekt\\Pos_12.rtf");
    const std::string strRtf = CTestFolder::ReadFile(strOutput);
    ASSERT_FALSE(strRtf.empty());
    EXPECT_EQ(0u, strRtf.find("{\\rtf1\\ansi\\ansicpg1252"));
    // Five metafile pictures: the EMF sketch and the bitmap sketch are both embedded the same way
    // as the three diagrams.
    EXPECT_EQ(3u + 2u, CountOf(strRtf, "\\emfblip")) << "three diagrams, then both sketches";
    EXPECT_FALSE(ParagraphAfterRow(strRtf)) << "no paragraph right after a table row";
    EXPECT_NE(0, NORVIK_FindFirstChild(hRoot, "rtfFiles")) << "left to the plug-in";

    // For a person to look at: the document and the rich-edit control showing it.
    CopyFileA(strOutput.c_str(), (TestProgramFolder() + "\\pelkqcalc_output.rtf").c_str(), FALSE);
    // The PNG of the rich-edit control and the copied document are written into the program folder
    // for inspection only; nothing checks them.
    const std::string strText = RichEditText(strRtf, (TestProgramFolder() + "\\pelkqcalc_output.png").c_str());
    for (const char* pszText : { "Bohrpfahl horizontal", "Pos. 12 Bohrpfahl Achse B", "Vorbemerkung zur Position", "Bodenschichten",
                                 "Zusammenfassung der Ergebnisse", "Nachweis des Erdwiderlagers", "Stahlbetonbemessung",
                                 "Gebrauchstauglichkeit", "Skizzen",
                                 // The sign of the wall friction beside the layers.
                                 "ein negativer Wert wirkt dann gegen den Pfahl unter Zug" })
        EXPECT_NE(std::string::npos, strText.find(pszText)) << pszText;

    // The output routine writes the same document.
    DeleteFileA(strOutput.c_str());
    // With the file deleted, the rtf routine alone must write it byte for byte as calc did.
    Lib().rtf(hDoc, 1);
    EXPECT_EQ(strRtf, CTestFolder::ReadFile(strOutput));
    NORVIK_CloseDoc(hDoc);
}

// The spatial earth resistance is not built: asked for, the input echo says that the plane one
// over the pile's diameter is taken.
TEST_F(PelkQCalcApiTest, TheEchoOfTheSpatialEarthResistanceSaysWhatIsTaken)
{
    CTestFolder folder;
    const struct
    {
        // The raum switch as set in the setup: 0 not asked for, 1 asked for.
        int nRaum;
        const char* pszValue;   // of the echo's row, as the document writes it
    } cases[] = {
        { 0, "\\qr\\f0\\fs18 nein\\cell" },
        { 1, "\\qr\\f0\\fs18 ja, nicht angesetzt: ebener Erdwiderstand \\'fcber b = D\\cell" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nRaum);
        PelkQTestSetup s = TwoLoadCases();
        s.nRaum = c.nRaum;
        const int hDoc = BuildPelkQDocument(s, folder.Path("raum.kvx").c_str());
        Lib().calc(hDoc, 1);
        EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("raum.rtf"));
        // \'e4 and \'fc are the RTF escapes for ä and ü in code page 1252, which the document
        // declares.
        const size_t nRow = strRtf.find("Erdwiderstand r\\'e4umlich\\cell");
        ASSERT_NE(std::string::npos, nRow);
        // The row runs from its label to the next \row, so the value is looked for only within
        // that row.
        const std::string strRow = strRtf.substr(nRow, strRtf.find("\\row", nRow) - nRow);
        EXPECT_NE(std::string::npos, strRow.find(c.pszValue)) << strRow;
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(PelkQCalcApiTest, NoOutputWithoutFileNameOrFlag)
{
    CTestFolder folder;
    const int hUnnamed = BuildPelkQDocument(TwoLoadCases());
    // Without a file name there is nowhere to write an output document. Flag 1 still gives a
    // calculation without abbruch, and neither routine fails.
    Lib().calc(hUnnamed, 1);
    Lib().rtf(hUnnamed, 1);
    EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hUnnamed), "result"), "abbruch"));
    NORVIK_CloseDoc(hUnnamed);

    const std::string strDoc = folder.Path("p.kvx");
    const int hDoc = BuildPelkQDocument(TwoLoadCases(), strDoc.c_str());
    Lib().calc(hDoc, 0);
    // A named position calculated with flag 0 leaves no output file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("p.rtf").c_str()));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQCalcApiTest, FailedCalculationWritesItsMessageIntoTheOutput)
{
    CTestFolder folder;
    const std::string strDoc = folder.Path("fehler.kvx");
    const int hDoc = BuildPelkQDocument(TwoLoadCases(), strDoc.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "bome"), "bomegruppe");
    // Even with abbruch, flag 1 writes an output document holding the break-off and its message.
    Lib().calc(hDoc, 1);
    const std::string strText = RichEditText(CTestFolder::ReadFile(folder.Path("fehler.rtf")), nullptr);
    EXPECT_NE(std::string::npos, strText.find("Berechnung abgebrochen"));
    EXPECT_NE(std::string::npos, strText.find("Keine Bodenschichten vorhanden."));
    NORVIK_CloseDoc(hDoc);
}

// The output document is replaced only by a complete new one: a read-only one stays as it was,
// and the calculation, sound as it is, reports the document it could not write.
TEST_F(PelkQCalcApiTest, OutputDocumentThatCannotBeWrittenBreaksOff)
{
    CTestFolder folder;
    folder.WriteFile("pos.rtf", "altes Dokument");
    const std::string strOutput = folder.Path("pos.rtf");
    // The read-only attribute makes writing fail. The old content must survive, so the document
    // may not be truncated before a complete new one exists.
    SetFileAttributesA(strOutput.c_str(), FILE_ATTRIBUTE_READONLY);
    const int hDoc = BuildPelkQDocument(TwoLoadCases(), folder.Path("pos.kvx").c_str());
    ExpectAbbruch(Lib(), hDoc,
                  ("Das Ergebnisdokument \"" + strOutput + "\" kann nicht gespeichert werden (die Datei ist "
                                                             "schreibgeschützt).").c_str());
    EXPECT_EQ("altes Dokument", CTestFolder::ReadFile(strOutput));
    // No values of a calculation that broke off for other positions to import.
    EXPECT_EQ(0, NORVIK_GetFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports")));
    // Cleared again so the same document can be recalculated. After the break-off, the exports
    // element was checked to hold no child at all.
    SetFileAttributesA(strOutput.c_str(), FILE_ATTRIBUTE_NORMAL);
    // Writable again, the same position calculates without fault and replaces the document.
    Lib().calc(hDoc, 1);
    // The earlier abbruch leaves nothing behind that would stop a sound calculation from replacing
    // the document.
    EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
    EXPECT_EQ(0u, CTestFolder::ReadFile(strOutput).find("{\\rtf1"));
    NORVIK_CloseDoc(hDoc);
}

// What a warning rests on is recorded below the result by its kind, in the order of its
// sentences: the load case left out by every combination or by those of one limit state, held
// only by an accidental or only by an equilibrium one.
TEST_F(PelkQCalcApiTest, AWarningRecordsWhatItRestsOnByItsKind)
{
    const struct
    {
        const char* why;
        std::vector<std::pair<std::string, std::string>> combinations;
        std::vector<std::string> causes;
    } kCases[] = {
        { "met", TwoLoadCases().combinations, {} },
        { "in no combination", { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1)" } },
          { "keine_kombination 2" } },
        { "in no ultimate one", { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } },
          { "keine_kombination 2 GZT" } },
        { "in no serviceability one", { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1)" } },
          { "keine_kombination 2 GZG" } },
        { "only in an accidental one",
          { { "GZT GEO BS-P", "1.35*(1)" }, { "GZT GEO BS-A", "1.00*(1) + 1.00*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } },
          { "nur_aussergewoehnlich 2 GZT aussergewoehnlich" } },
        { "only in one of equilibrium",
          { { "GZT GEO BS-P", "1.35*(1)" }, { "GZT Lagesicherheit", "1.00*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1)" } },
          { "nur_lagesicherheit 2" } },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        PelkQTestSetup s = TwoLoadCases();
        // Only the combinations differ between cases. ResultCauses reads the recorded causes as
        // strings of kind, load case and, where given, limit state.
        s.actions = { { 1, 0, 0 }, { 2, 1, 0 } };
        s.combinations = c.combinations;
        const int hDoc = BuildPelkQDocument(s);
        Lib().calc(hDoc, 0);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        // warnung must be 1 exactly when causes are expected. An absent attribute reads as 0.
        EXPECT_EQ(c.causes.empty() ? 0 : 1, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0))
            << NORVIK_GetString(hResult, "message");
        EXPECT_EQ(c.causes, ResultCauses(hResult)) << NORVIK_GetString(hResult, "message");
        NORVIK_CloseDoc(hDoc);
    }
}
