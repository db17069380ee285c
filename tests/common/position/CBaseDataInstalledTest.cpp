// The calculation sequence against the modules' real calculation libraries: the laterally
// loaded pile against the closed form of the beam on elastic foundation, the axially loaded
// pile against a hand calculation, and the libraries' test switches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <norvik.h>

#include "CFingerPrint.h"
#include "CMessageBoxRecorder.h"
#include "PelkQTestDoc.h"
#include "PelkTestDoc.h"
#include "PositionCalcSupport.h"

namespace
{
const double kPi = 3.14159265358979323846;

CalcResult Calculate(CBaseData& data, BOOL bWithOutput)
{
    CalcResult result{ -1, -1, -1, -1 };
    data.Calculate(&result, bWithOutput, FALSE);
    return result;
}

void ExpectOutcome(int bCalculated, int bOk, int bNoResult, int bCancelled, const CalcResult& result)
{
    EXPECT_EQ(bCalculated, result.bCalculated) << "bCalculated";
    EXPECT_EQ(bOk, result.bPlausibilityOk) << "bPlausibilityOk";
    EXPECT_EQ(bNoResult, result.bNoResult) << "bNoResult";
    EXPECT_EQ(bCancelled, result.bCancelled) << "bCancelled";
}

// The value of the export of that variable name; NaN when there is none.
double ExportValue(int hDoc, const char* pszVarName)
{
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    for (int hFolder = NORVIK_GetFirstChild(hExports); hFolder != 0; hFolder = NORVIK_GetNextChild(hFolder)) {
        const int hValue = NORVIK_FindFirstChildWithAttr(hFolder, "varName", pszVarName);
        if (hValue != 0)
            return NORVIK_GetDouble(hValue, "val");
    }
    return std::nan("");
}

// A position of the laterally loaded pile, named, with the call counters of the library.
int MakePelkQPosition(const CTestFolder& folder, const PelkQTestSetup& setup, const char* pszMode = "")
{
    const int hDoc = BuildPelkQDocument(setup, folder.Path("pfahl.kvx").c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_SetInt(hRoot, "testCalcCount", 0);
    NORVIK_SetInt(hRoot, "testRtfCount", 0);
    if (*pszMode != '\0')
        NORVIK_SetString(hRoot, "testCalcMode", pszMode);
    return hDoc;
}

// With some cohesion the earth resistance stays above the bedding everywhere: the reduced
// bedding keeps the elastic closed form.
PelkQTestSetup LongPileWithHeadForce()
{
    PelkQTestSetup setup = LongPile();
    setup.layers[0].cohk = 25.0;
    PelkQTestLoad load;
    load.h = 100.0;
    setup.loads = { load };
    return setup;
}
}

TEST_F(CInstalledCalculationTest, LateralPileMatchesTheClosedFormThroughTheWholeSequence)
{
    CTestFolder folder;
    const PelkQTestSetup setup = LongPileWithHeadForce();
    const int hDoc = MakePelkQPosition(folder, setup);
    CCalcTestData data;
    data.Open(hDoc);
    CMessageBoxRecorder boxes;
    ExpectOutcome(1, 1, 0, 0, Calculate(data, TRUE));
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    EXPECT_EQ("Berechnung fehlerfrei beendet.", std::string(data.m_strMessage));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));

    // w0 = 2 H beta / Es (serviceability: the load case alone), M_max = 0.3224 H / beta
    // (design: factor 1.35).
    const double beta = Beta(setup);
    const double dHead = 2.0 * 100.0 * beta / (setup.layers[0].eso * 1000.0) * 100.0;
    EXPECT_NEAR(dHead, ExportValue(hDoc, "w_k"), 0.02 * dHead);
    const double dMoment = 1.35 * 0.3224 * 100.0 / beta;
    EXPECT_NEAR(dMoment, ExportValue(hDoc, "M_max"), 0.02 * dMoment);

    // The curves were read back: the largest moment of the serviceability combination ("GZG",
    // the load case alone) is the closed form's, at the depth pi / (4 beta).
    int nCurves = 0;
    for (INT_PTR i = 0; i < data.m_results.GetSize(); ++i) {
        const CBaseData::CResult& r = data.m_results[i];
        if (r.m_strUnit != "kNm" || r.m_strPath.Find("GZG") < 0)
            continue;
        ++nCurves;
        EXPECT_NEAR(0.3224 * 100.0 / beta, r.m_fMax, 0.02 * 0.3224 * 100.0 / beta) << (LPCSTR)r.m_strPath;
        EXPECT_NEAR(kPi / (4.0 * beta), r.m_fMaxPos, 0.25) << (LPCSTR)r.m_strPath;
    }
    EXPECT_EQ(1, nCurves);

    // The result document lies beside the position; its fingerprint is kept.
    CString strOutput;
    data.GetOutputFileName(&strOutput);
    EXPECT_GT(CTestFolder::ReadFile(static_cast<const char*>(strOutput)).size(), 1000u);
    EXPECT_FALSE(data.CompareOutputFingerprint());

    // Unchanged: neither routine runs again, the results are read again.
    const INT_PTR nResults = data.m_results.GetSize();
    ExpectOutcome(0, 0, 0, 0, Calculate(data, TRUE));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));
    EXPECT_EQ(nResults, data.m_results.GetSize());

    // Changed input: calculated once more.
    NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "geom"),
                     "durchmesser", 1.2);
    ExpectOutcome(1, 1, 0, 0, Calculate(data, TRUE));
    EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(2, RootInt(hDoc, "testRtfCount"));
    EXPECT_LT(ExportValue(hDoc, "w_k"), dHead) << "a stiffer pile moves less";
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CInstalledCalculationTest, AxialPileMatchesAHandCalculation)
{
    // D 0.9 m, L 10 m in sand of qc 15 MN/m² from the head down, 3 m of it below the foot
    // (3 D_b = 2.70 m, as the experience values assume); one load case of 1000 kN.
    PelkTestSetup setup;
    setup.dLength = 10.0;
    setup.layers[0].d = 13.0;
    setup.loads = { { 1, 1000.0 } };
    CTestFolder folder;
    const int hDoc = BuildPelkDocument(setup, folder.Path("axial.kvx").c_str());
    NORVIK_SetString(NORVIK_GetRootElement(hDoc), "progname", "PELK");
    NORVIK_SetString(NORVIK_GetRootElement(hDoc), "modulename", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    ExpectOutcome(1, 1, 0, 0, Calculate(data, FALSE));

    // By hand: U = pi 0.9 = 2.827433 m, A_b = pi 0.45² = 0.636173 m²; skin friction 0.105 MN/m²
    // at qc 15: R_s,k = 0.105 * 2.827433 * 10 = 2.968805 MN; base 3.0 MN/m² at qc 15:
    // R_b,k = 1.908518 MN; R_d = (R_s,k + R_b,k) / 1.40 = 3.483802 MN. E_d = 1.35 * 1.0 MN.
    const double dRd = (0.105 * kPi * 0.9 * 10.0 + 3.0 * kPi * 0.45 * 0.45) / 1.40;
    EXPECT_NEAR(3.483802, dRd, 1e-6);
    EXPECT_NEAR(dRd, ExportValue(hDoc, "R_d"), 1e-5);
    EXPECT_NEAR(1.35 / dRd, ExportValue(hDoc, "eta_D"), 1e-5);
    const int hDruck = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "druck");
    EXPECT_NEAR(1.35, NORVIK_GetDouble(hDruck, "einwirkung"), 1e-9);
    EXPECT_NEAR(dRd, NORVIK_GetDouble(hDruck, "widerstand"), 1e-5);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CInstalledCalculationTest, TestSwitchesOfTheLibrary)
{
    struct Case
    {
        const char* pszMode;
        CalcResult expected;
        std::vector<std::string> boxes;
        int nCalcCalls;         // after two calculations
        const char* pszWhy;
    };
    const Case cases[] = {
        { "", { 1, 1, 0, 0 }, {}, 1, "calculated, then unchanged" },
        { "abbruch", { 0, 1, 0, 0 }, {}, 1, "the library gave up" },
        { "none", { 0, 1, 1, 0 }, {}, 2, "nothing written: calculated again" },
        { "results", { 1, 1, 0, 0 }, {}, 2, "only \"results\": calculated again" },
        { "throw", { 0, 1, 1, 0 }, { "Fehler in der Rechenroutine.", "Fehler in der Rechenroutine." }, 2,
          "the routine threw" },
        { "malformed", { 1, 1, 0, 0 }, {}, 1, "broken curves are skipped" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = MakePelkQPosition(folder, LongPileWithHeadForce(), c.pszMode);
        CCalcTestData data;
        data.Open(hDoc);
        CMessageBoxRecorder boxes;
        const CalcResult result = Calculate(data, FALSE);
        ExpectOutcome(c.expected.bCalculated, c.expected.bPlausibilityOk, c.expected.bNoResult,
                      c.expected.bCancelled, result);
        Calculate(data, FALSE);
        EXPECT_EQ(c.nCalcCalls, RootInt(hDoc, "testCalcCount"));
        std::vector<std::string> texts;
        for (const CMessageBoxRecorder::Box& box : CMessageBoxRecorder::Boxes())
            texts.push_back(box.text);
        EXPECT_EQ(c.boxes, texts);
        if (std::string(c.pszMode) == "malformed")
            EXPECT_EQ(0, data.m_results.GetSize());
        if (std::string(c.pszMode) == "abbruch")
            EXPECT_EQ("Berechnung im Testmodus abgebrochen.", std::string(data.m_strMessage));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CInstalledCalculationTest, BrokenInputEndsWithAGermanMessage)
{
    PelkQTestSetup setup = LongPileWithHeadForce();
    setup.layers.clear();
    CTestFolder folder;
    const int hDoc = MakePelkQPosition(folder, setup);
    CCalcTestData data;
    data.Open(hDoc);
    CMessageBoxRecorder boxes;
    ExpectOutcome(0, 1, 0, 0, Calculate(data, TRUE));
    EXPECT_EQ("Keine Bodenschichten vorhanden.", std::string(data.m_strMessage));
    CString strOutput;
    data.GetOutputFileName(&strOutput);
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(static_cast<const char*>(strOutput)).find("Berechnung abgebrochen"));
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    NORVIK_CloseDoc(hDoc);
}
