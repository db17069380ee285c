// The host's calculation without window (the position data's export) of a position with a text
// document, against the laterally loaded pile's real libraries: the document is evaluated once,
// and what it leaves (document, exports, result document, formula variables) is what evaluating
// it at each step (reading, exporting, the result document) leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "CTextEvaluation.h"
#include "CVexaSubData.h"
#include "NorvikTreeDump.h"
#include "PelkQTestDoc.h"
#include "PositionCalcSupport.h"
#include "PositionDataSupport.h"
#include "SheetElement.h"
#include "SystemFolders.h"

namespace
{
const char kHead[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                     "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 ";

// Results, a warning of each kind, a redefinition, a result too large to show, checks, a bar
// area, sums and the formulas' own functions.
const char kMixed[] =
    "Werte \\cf2 a = 2,5\\cf0  m\\par \\cf2 b = a * 3 = 0.00\\cf0  m\\par "
    "\\cf2 x = 1/0 = 0\\cf0  Text\\par \\cf2 q = 1\\cf0  \\cf2 q = 2 = 0\\cf0\\par "
    "\\cf2 u = unbekannt * 2 = 0.0\\cf0\\par \\cf2 g = 10^300 * 10 = 0.00\\cf0\\par "
    "\\cf2 @checkmax(b; 10) = 0.00\\cf0\\par \\cf2 As = @druckeas(4; 16) = 0.00\\cf0\\par "
    "/*S+*/\\cf2 p = 2 = 2.0\\cf0  \\cf2 r = 3 = 3.0\\cf0 /*S-*/ \\cf2 SUMME = 0.0\\cf0\\par "
    "\\cf2 m = @max(1; 7; 3) + @min(4; 2) = 0\\cf0\\par }";

// A data object that forgets the text's evaluation before each step that evaluates the text: the
// steps evaluate it each time, as they did before they took the last evaluation over.
class CEvaluatingEveryTimeData : public CCalcTestData
{
public:
    void UpdateVariables() override
    {
        m_subDoc.m_evaluation.Forget();
        CCalcTestData::UpdateVariables();
    }
    void WriteDocument(int hDoc) override
    {
        CCalcTestData::WriteDocument(hDoc);
        m_subDoc.m_evaluation.Forget();
    }
};

struct Outcome
{
    int nEvaluations = 0;
    std::string strPosition;        // the position document after the calculation
    std::string strResultDocument;
    std::string strVariables;       // the position's formula variables afterwards
    std::string strExportValues;    // the document's own export values
};

std::string BinaryText(int hElement, const char* pszName)
{
    std::string text(static_cast<size_t>(NORVIK_GetBinDataLength(hElement, pszName)), '\0');
    if (!text.empty())
        NORVIK_GetBinDataN(hElement, pszName, &text[0], static_cast<int>(text.size()));
    return text;
}

struct Case
{
    const char* pszWhy;
    std::string strBody;
    bool bSheet;                // the position has a variable sheet of one variable, L = 12.5
    int nEvaluations;           // in reading and exporting
    const char* pszCalculated;  // in the result document
};

// The position with the document (and the sheet), read as a module reads it (the variables
// linked at the end) and calculated as the host's command does it.
Outcome Export(CCalcTestData& data, const Case& c)
{
    CTestFolder folder;
    // A pile with a force at its head: one without loads the calculation refuses, and a refusal
    // without a window writes no result document.
    PelkQTestSetup setup = LongPile();
    setup.layers[0].cohk = 25.0;
    PelkQTestLoad load;
    load.h = 100.0;
    setup.loads = { load };
    const int hDoc = BuildPelkQDocument(setup, folder.Path("pfahl.kvx").c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    if (c.bSheet)
        WriteOneVariableSheet(hInput, "Länge", "L", 12.5, "m");
    {
        CVexaSubData text;
        const std::string strRtf = kHead + c.strBody;
        text.m_rtfText.AppendCopy(strRtf.data(), static_cast<int>(strRtf.size()));
        text.m_bEmpty = 0;
        for (const char* pszName : { "b", "As", "nix", "P", "k19" }) {
            CVexaSubData::CVariableDef value;
            value.desc = CString("Wert ") + pszName;
            value.varName = pszName;
            text.m_exportValues.Add(value);
        }
        text.WriteXml(NORVIK_AddChildElement(hInput, "Vexa"), 0);
    }

    const int nBefore = data.m_subDoc.m_evaluation.GetCount();
    data.m_bSilent = true;
    data.Open(hDoc);
    data.UpdateVariables();
    data.Export();
    Outcome outcome;
    outcome.nEvaluations = data.m_subDoc.m_evaluation.GetCount() - nBefore;
    outcome.strPosition = DumpTree(hRoot) + BinaryText(NORVIK_FindFirstChild(hInput, "Vexa"), "rtfData");
    CString strOutput;
    data.GetOutputFileName(&strOutput);
    outcome.strResultDocument = CTestFolder::ReadFile(static_cast<const char*>(strOutput));
    outcome.strVariables = CTextEvaluation::DescribeVariables(data.m_parser);
    for (INT_PTR i = 0; i < data.m_subDoc.m_exportValues.GetSize(); ++i) {
        const CVexaSubData::CVariableDef& value = data.m_subDoc.m_exportValues[i];
        outcome.strExportValues += std::string(value.varName) + "=" + std::to_string(value.val) + ";";
    }
    NORVIK_CloseDoc(hDoc);
    return outcome;
}
}

TEST_F(CInstalledCalculationTest, SilentCalcEvaluatesTheTextDocumentOnceAndLeavesWhatEveryEvaluationLeft)
{
    std::string strLong;
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        strLong += "Abschnitt \\cf2 h" + n + " = " + n + ",5\\cf0  kN\\par \\cf2 k" + n + " = h" + n +
                   " * 2 + 1 = 0.00\\cf0\\par \\cf2 h" + n + " / 3 = 0.000\\cf0\\par ";
    }
    const Case cases[] = {
        { "results, warnings, checks and sums", kMixed, false, 1, "b = a * 3 = 7.50" },
        { "many formulas", strLong + "}", false, 1, "k19 = h19 * 2 + 1 = 40.00" },
        // The first evaluation sees the sheet's variables, the result document's does not.
        { "a variable sheet beside the document", kMixed, true, 2, "SUMME = 5.0" },
        { "a formula naming the sheet's variable", "\\cf2 P = L * 2 = 0\\cf0\\par }", true, 2, "P = L * 2 = " },
        // The scripts may answer otherwise the next time.
        { "a script function", "\\cf2 P = @Fehlt(5) = 0\\cf0\\par }", false, 3, "P = @Fehlt(5) = 0" },
    };
    CScopedSetting vexa("bVexa", 1);
    const CString strOldTemplate = g_RegSettings.m_strVorlage;
    g_RegSettings.m_strVorlage = CString(GetInstallDir()) + "\\Standard Vorlage.rtf";
    CMessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CCalcTestData once;
        const Outcome taken = Export(once, c);
        CEvaluatingEveryTimeData everyTime;
        const Outcome again = Export(everyTime, c);
        EXPECT_EQ(c.nEvaluations, taken.nEvaluations);
        EXPECT_EQ(3, again.nEvaluations);
        EXPECT_NE(std::string::npos, taken.strResultDocument.find(c.pszCalculated)) << taken.strResultDocument;
        EXPECT_EQ(again.strResultDocument, taken.strResultDocument);
        EXPECT_EQ(again.strPosition, taken.strPosition);
        EXPECT_EQ(again.strVariables, taken.strVariables);
        EXPECT_EQ(again.strExportValues, taken.strExportValues);
    }
    g_RegSettings.m_strVorlage = strOldTemplate;
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}
