// A position's text document calculated and written as an RTF file through the output library
// on its template.
#include <gtest/gtest.h>

#include <afx.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <quarnel.h>

#include "CLinuxCommand.h"
#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "CTextEvaluation.h"
#include "CTestFolder.h"
#include "CVexaSubData.h"
#include "DocEditorTestSupport.h"
#include "FormulaFixtures.h"
#include "FormulaRecognition.h"
#include "SubDocumentOutput.h"
#include "SystemFolders.h"
#include "CVarDef.h"

namespace
{
// Returns true when strPart occurs anywhere in str. An empty strPart always matches, because
// std::string::find of an empty string returns 0.
bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// Fixture that points the global template path at the installed standard template and hooks the
// output library, so that every call it reports lands in m_calls. TearDown undoes both, so the
// shared g_RegSettings is left as it was found.
class SubDocumentOutputTest : public CVexaSubDataTest
{
protected:
    void SetUp() override
    {
        // The template path is global, so it is saved before it is overwritten and restored in
        // TearDown.
        m_strOldTemplate = g_RegSettings.m_strVorlage;
        g_RegSettings.m_strVorlage = GetInstallDir() + "\\Standard Vorlage.rtf";
        // From here on, each output-library call reports its text to Record, with this fixture as
        // the context.
        Quarnel_SetTestHook(&Record, this);
    }
    void TearDown() override
    {
        // The hook is cleared before the fixture goes away. Otherwise Record would cast a pointer
        // to a destroyed object.
        Quarnel_SetTestHook(NULL, NULL);
        g_RegSettings.m_strVorlage = m_strOldTemplate;
    }
    // Record is static because the hook takes a plain function pointer. pContext is the fixture
    // that was registered in SetUp.
    static void Record(const char* pszCall, void* pContext)
    {
        static_cast<SubDocumentOutputTest*>(pContext)->m_calls.push_back(pszCall);
    }

    CString m_strOldTemplate;
    // Holds the library calls in the order they were made. The loop clears it for each pass, so
    // m_calls[0] means that pass's first call.
    std::vector<std::string> m_calls;
};

// Formulas sit between \cf2 and \cf0 and carry placeholder results (0.00, 0.0, 0) that the
// calculation replaces. The s span switches to font 1, and x = 1/0 makes the output carry a
// message.
const char kBody[] = "Vorbemerkung: \\cf2 a = 2\\cf0 , \\cf2 b = a * 3 = 0.00 [kN]\\cf0 , "
                     "\\cf2\\f1 s\\f0  = b / 2 = 0.0\\cf0  und \\cf2 x = 1/0 = 0\\cf0 .";
}

TEST_F(SubDocumentOutputTest, TheCalculatedDocumentIsWrittenOnTheTemplate)
{
    // The same body is run in two document forms, and both must give the same written output.
    for (const std::string& strForm : { PartFormDocument(kBody), WineFormDocument(PartFormDocument(kBody)) }) {
        SCOPED_TRACE(strForm);
        m_calls.clear();
        CTestFolder folder;
        CTestPosition position;
        FillBuffer(position.m_subDoc.m_rtfText, strForm);
        // The calculation rewrites the buffer in place. With a = 2, b becomes 6.00 and s becomes
        // 3.0.
        ASSERT_TRUE(CalculateSubDocument(position.m_subDoc.m_rtfText, kVexaFormulaColour, &position.m_subDoc));
        const std::string strCalculated = BufferText(position.m_subDoc.m_rtfText);
        const std::string strPath = folder.Path("Pos1.tmp.rtf");
        // Writing must leave the calculated buffer untouched, which the next line checks. The
        // numbers 1 and 7 and the version "3.1" show up again in the recorded Open call and in the
        // file.
        WriteSubDocumentRtf(strPath.c_str(), 1, 7, "3.1", position.m_subDoc.m_rtfText);
        EXPECT_EQ(strCalculated, BufferText(position.m_subDoc.m_rtfText)) << "the sub-document is unchanged";

        const std::string strFile = CTestFolder::ReadFile(strPath);
        // The written file must begin with the RTF header at offset 0, not merely contain it.
        ASSERT_EQ(0u, strFile.find("{\\rtf1"));
        // The template's header with its Symbol font and formula colour.
        EXPECT_TRUE(Contains(strFile, "Symbol;"));
        EXPECT_TRUE(Contains(strFile, "\\red7\\green13\\blue255;"));
        // ShownText drops the control words, so the checks below see the text as it is displayed,
        // for example "a = 2" without the \cf2 around it.
        const std::string strShown = ShownText(strFile);
        SCOPED_TRACE(strShown);
        // The page header of the parameter block.
        EXPECT_TRUE(Contains(strFile, "Vexa"));
        EXPECT_TRUE(Contains(strFile, "V 3.1"));
        // Worked example: a = 2, so b = 2 * 3 = 6, written with two decimals as its placeholder
        // 0.00 had. In the next check s = 6 / 2 = 3 keeps the one decimal of its placeholder 0.0.
        EXPECT_TRUE(Contains(strShown, "Vorbemerkung: a = 2, b = a * 3 = 6.00 [kN], "));
        // The name s is left out of this shown-text check because it sits in font 1; the raw file
        // is checked for it below.
        EXPECT_TRUE(Contains(strShown, " = b / 2 = 3.0 und x = 1/0 = "));
        // The division by zero leaves the result after "= " empty and puts the message in brackets
        // before the full stop.
        EXPECT_TRUE(Contains(strShown, "[(Division durch Null.)]."));
        // No wavy underline control word may appear in this output.
        EXPECT_FALSE(Contains(strFile, "\\ulwave"));
        // The Greek letter keeps the Symbol font of the template (its font 1).
        EXPECT_TRUE(Contains(strFile, "\\f1 s"));

        ASSERT_FALSE(m_calls.empty());
        // Each write must begin with Reset, before any other library call.
        EXPECT_EQ("Reset()", m_calls[0]);
        bool bOpened = false;
        // Looks for any Open call that carries ", 0, 1, 7, " and all four named parameters. The
        // order of the parameters inside the call text is not checked.
        for (const std::string& strCall : m_calls)
            bOpened = bOpened || (strCall.compare(0, 5, "Open(") == 0 && Contains(strCall, ", 0, 1, 7, ") &&
                                  Contains(strCall, "\"nologo\"") && Contains(strCall, "\"Name=TR-\\i V\\i0 exa\"") &&
                                  Contains(strCall, "\"Titel=Vexa\"") && Contains(strCall, "\"Version=V 3.1\""));
        EXPECT_TRUE(bOpened);
    }
}

TEST_F(SubDocumentOutputTest, TheResultDocumentTakesTheLastEvaluationOverWhileNothingItDependsOnChanged)
{
    // One way a position can change after the evaluation done on reading, together with the number
    // of new evaluations the result document's calculation must then add.
    struct Case
    {
        const char* pszWhy;
        std::function<void(CTestPosition&)> between;    // after the imported values were applied
        std::function<void(CTestPosition&)> before;     // before
        // 0 means the last evaluation was taken over as it was; 1 means the text was evaluated
        // again.
        int nEvaluations;   // by the result document's calculation
    };
    // Both 0 cases leave every input at its old value. Setting Av back to 42.5 counts as no
    // change, so the comparison is by value, not by whether a write happened.
    const Case cases[] = {
        { "nothing", [](CTestPosition&) {}, [](CTestPosition&) {}, 0 },
        { "the text edited",
          [](CTestPosition& p) { FillBuffer(p.m_subDoc.m_rtfText, PartFormDocument(std::string(kBody) + " \\cf2 c = 1\\cf0")); },
          [](CTestPosition&) {}, 1 },
        { "an imported value changed",
          [](CTestPosition& p) { static_cast<CVarDef::CVarDefImpVal*>(p.m_varDef.m_entries[0])->impVal.value = 50.0; },
          [](CTestPosition&) {}, 1 },
        { "an imported value set again as it was",
          [](CTestPosition& p) { static_cast<CVarDef::CVarDefImpVal*>(p.m_varDef.m_entries[0])->impVal.value = 42.5; },
          [](CTestPosition&) {}, 0 },
        { "a variable beside the imported ones", [](CTestPosition&) {},
          [](CTestPosition& p) { p.m_parser.SetVariable("L", "", "m", 12.5); }, 1 },
        { "the warning marks switched off",
          [](CTestPosition&) { g_RegSettings.SetInt("Vexa", "bGenErrors", 0); }, [](CTestPosition&) {}, 1 },
        { "the document cleared and read again",
          [](CTestPosition& p) {
              p.m_subDoc.Clear();
              FillBuffer(p.m_subDoc.m_rtfText, PartFormDocument(kBody));
          },
          [](CTestPosition&) {}, 1 },
    };
    // Builds the same position twice per case. It has an imported Av = 42.5, three export names of
    // which "fehlt" is defined nowhere in the text, and the body extended by N = Av * 2, i.e.
    // 85.0.
    const auto prepare = [](CTestPosition& position, const Case& c) {
        CVarDef::CVarDefImpVal* pEntry = new CVarDef::CVarDefImpVal;
        pEntry->impVal.varPath = "Pos2\\Auflager\\A";
        pEntry->impVal.varName = "Av";
        pEntry->impVal.value = 42.5;
        // This becomes m_entries[0], which the imported-value cases cast back to CVarDefImpVal to
        // change.
        position.m_varDef.m_entries.Add(pEntry);
        CVexaSubData::CVariableDef value;
        for (const char* pszName : { "b", "N", "fehlt" }) {
            value.varName = pszName;
            position.m_subDoc.m_exportValues.Add(value);
        }
        FillBuffer(position.m_subDoc.m_rtfText, PartFormDocument(std::string(kBody) + " \\cf2 N = Av * 2 = 0.0\\cf0"));
        // "before" runs ahead of ApplyImportedValues, so a parser variable it sets is part of that
        // first evaluation. "between" runs after it.
        c.before(position);
        // This is the evaluation done when the position is read, and it adds one entry to
        // m_evaluation.
        position.m_subDoc.ApplyImportedValues(FALSE);
        c.between(position);
    };
    // The warning-marks setting is global. It is saved here and restored after the loop, and each
    // case resets it to 1 because one case switches it off.
    int bMarksBefore = 1;
    g_RegSettings.GetInt("Vexa", "bGenErrors", &bMarksBefore, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        g_RegSettings.SetInt("Vexa", "bGenErrors", 1);
        CTestPosition taken;
        prepare(taken, c);
        // Counting from here separates the calculation's evaluations from the one already made in
        // prepare.
        const int nBefore = taken.m_subDoc.m_evaluation.GetCount();
        ASSERT_TRUE(CalculateOwnSubDocument(kVexaFormulaColour, &taken.m_subDoc));
        EXPECT_EQ(c.nEvaluations, taken.m_subDoc.m_evaluation.GetCount() - nBefore);
        // What evaluating the text again leaves.
        CTestPosition again;
        prepare(again, c);
        ASSERT_TRUE(CalculateSubDocument(again.m_subDoc.m_rtfText, kVexaFormulaColour, &again.m_subDoc));
        EXPECT_EQ(BufferText(again.m_subDoc.m_rtfText), BufferText(taken.m_subDoc.m_rtfText));
        EXPECT_EQ(CTextEvaluation::DescribeVariables(again.m_parser), CTextEvaluation::DescribeVariables(taken.m_parser));
        EXPECT_EQ(again.m_parser.m_warnings.GetSize(), taken.m_parser.m_warnings.GetSize());
        // "fehlt" is dropped (the cleared document has none).
        ASSERT_EQ(again.m_subDoc.m_exportValues.GetSize(), taken.m_subDoc.m_exportValues.GetSize());
        // This reads "2 >= size": at most b and N remain, because "fehlt" is dropped, and the
        // cleared document has none.
        EXPECT_GE(2, taken.m_subDoc.m_exportValues.GetSize());
        for (INT_PTR i = 0; i < taken.m_subDoc.m_exportValues.GetSize(); ++i) {
            EXPECT_EQ(again.m_subDoc.m_exportValues[i].varName, taken.m_subDoc.m_exportValues[i].varName);
            EXPECT_EQ(again.m_subDoc.m_exportValues[i].val, taken.m_subDoc.m_exportValues[i].val);
        }
    }
    g_RegSettings.SetInt("Vexa", "bGenErrors", bMarksBefore);
    // Applied again from the same variables (the position's variables linked anew): taken over;
    // on top of the text's own variables: evaluated. The editor's calculation evaluates what it is
    // given, whatever was evaluated before.
    CTestPosition position;
    // Worked count: the first apply evaluates (1). After the parser is cleared, the same variables
    // return, so the result is taken over and the count stays 1. A second apply lands on top of
    // the text's own variables and evaluates (2). CalculateSubDocument evaluates regardless (3).
    FillBuffer(position.m_subDoc.m_rtfText, PartFormDocument(kBody));
    position.m_subDoc.ApplyImportedValues(FALSE);
    const std::string strEvaluated = BufferText(position.m_subDoc.m_rtfText);
    const std::string strVariables = CTextEvaluation::DescribeVariables(position.m_parser);
    // Clearing the parser makes the next apply see exactly the variables of the first one.
    position.m_parser.Clear();
    position.m_subDoc.ApplyImportedValues(FALSE);
    EXPECT_EQ(1, position.m_subDoc.m_evaluation.GetCount());
    EXPECT_EQ(strEvaluated, BufferText(position.m_subDoc.m_rtfText));
    EXPECT_EQ(strVariables, CTextEvaluation::DescribeVariables(position.m_parser));
    position.m_subDoc.ApplyImportedValues(FALSE);
    EXPECT_EQ(2, position.m_subDoc.m_evaluation.GetCount());
    CalculateSubDocument(position.m_subDoc.m_rtfText, kVexaFormulaColour, &position.m_subDoc);
    EXPECT_EQ(3, position.m_subDoc.m_evaluation.GetCount());
}

TEST_F(SubDocumentOutputTest, ATextDrawingRandomNumbersIsEvaluatedEveryTime)
{
    const struct
    {
        const char* pszFunction;
        std::string strBody;
    } cases[] = {
        { "rand", "\\cf2 w1 = rand(6) = 0\\cf0  \\cf2 w2 = rand(30000) = 0\\cf0  \\cf2 s = w1 + w2 = 0\\cf0" },
        { "percent", "\\cf2 p1 = percent(50) = 0\\cf0  \\cf2 p2 = percent(50) = 0\\cf0  \\cf2 p3 = percent(50) = 0\\cf0"
                     "  \\cf2 p4 = percent(50) = 0\\cf0  \\cf2 p5 = percent(50) = 0\\cf0  \\cf2 p6 = percent(50) = 0\\cf0" },
        { "roll", "\\cf2 r = roll(20; 6) = 0\\cf0  \\cf2 q = r * 2 = 0\\cf0" },
    };
    // Each case draws through one random function: rand, percent or roll.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFunction);
        const std::string strText = PartFormDocument("Wurf: " + c.strBody);
        // The result document after the text was evaluated when the position was read, and what
        // an evaluation of every time leaves from the same draws.
        srand(4711);
        CTestPosition taken;
        FillBuffer(taken.m_subDoc.m_rtfText, strText);
        taken.m_subDoc.ApplyImportedValues(FALSE);
        const std::string strRead = BufferText(taken.m_subDoc.m_rtfText);
        ASSERT_TRUE(CalculateOwnSubDocument(kVexaFormulaColour, &taken.m_subDoc));
        // Two evaluations: the read one plus a new one, because a text that draws random numbers
        // is not taken over.
        EXPECT_EQ(2, taken.m_subDoc.m_evaluation.GetCount());
        srand(4711);
        CTestPosition again;
        FillBuffer(again.m_subDoc.m_rtfText, strText);
        again.m_subDoc.ApplyImportedValues(FALSE);
        ASSERT_TRUE(CalculateSubDocument(again.m_subDoc.m_rtfText, kVexaFormulaColour, &again.m_subDoc));
        EXPECT_EQ(BufferText(again.m_subDoc.m_rtfText), BufferText(taken.m_subDoc.m_rtfText));
        EXPECT_EQ(CTextEvaluation::DescribeVariables(again.m_parser), CTextEvaluation::DescribeVariables(taken.m_parser));
        // These draws give another text the second time: the one read is not the one to show.
        EXPECT_NE(strRead, BufferText(taken.m_subDoc.m_rtfText));
        // Applied again from the same variables: evaluated again.
        taken.m_parser.Clear();
        // Unlike the plain text in the previous test, clearing the parser and applying again still
        // evaluates, giving a count of 3.
        taken.m_subDoc.ApplyImportedValues(FALSE);
        EXPECT_EQ(3, taken.m_subDoc.m_evaluation.GetCount());
    }
    // A random function whose range leaves nothing to draw gives its one value: kept.
    CTestPosition fixed;
    // rand(0), percent(100) and roll(0; 6) each leave one possible value. Their sum must show "=
    // 1", and the result is kept as read.
    FillBuffer(fixed.m_subDoc.m_rtfText, PartFormDocument("\\cf2 n = rand(0) + percent(100) + roll(0; 6) = 0\\cf0"));
    fixed.m_subDoc.ApplyImportedValues(FALSE);
    ASSERT_TRUE(CalculateOwnSubDocument(kVexaFormulaColour, &fixed.m_subDoc));
    // Only the read evaluation counts, because the calculation took it over.
    EXPECT_EQ(1, fixed.m_subDoc.m_evaluation.GetCount());
    EXPECT_NE(std::string::npos, BufferText(fixed.m_subDoc.m_rtfText).find("= 1")) << BufferText(fixed.m_subDoc.m_rtfText);
}

TEST_F(SubDocumentOutputTest, OutputPathsAndVersions)
{
    CTestFolder folder;
    CTestPosition position;
    FillBuffer(position.m_subDoc.m_rtfText, PartFormDocument("Text"));
    // The last four characters make way for ".rtf".
    WriteSubDocumentRtf(folder.Path("Pos2.kvx").c_str(), 1, 0, NULL, position.m_subDoc.m_rtfText);
    EXPECT_TRUE(Contains(CTestFolder::ReadFile(folder.Path("Pos2.rtf")), "Text"));
    // A NULL version still reaches Open, as "Version=V " with nothing after it.
    bool bVersion = false;
    for (const std::string& strCall : m_calls)
        bVersion = bVersion || Contains(strCall, "\"Version=V \"");
    EXPECT_TRUE(bVersion);

    // A version that does not fit the parameter block is cut, never written past it.
    const std::string strLongVersion(3000, '9');
    WriteSubDocumentRtf(folder.Path("Pos3.kvx").c_str(), 1, 0, strLongVersion.c_str(), position.m_subDoc.m_rtfText);
    EXPECT_TRUE(Contains(CTestFolder::ReadFile(folder.Path("Pos3.rtf")), "Text"));

    // An output path over the system's length is refused with a message.
    CMessageBoxRecorder boxes;
    // The 300-character file name alone is over the system's path length.
    const std::string strLong = folder.Path(std::string(300, 'p') + ".kvx");
    WriteSubDocumentRtf(strLong.c_str(), 1, 0, NULL, position.m_subDoc.m_rtfText);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_TRUE(Contains(boxes.Boxes()[0].text, "zu lang"));

    // So is a template that cannot be read.
    g_RegSettings.m_strVorlage = folder.Path("fehlt.rtf").c_str();
    WriteSubDocumentRtf(folder.Path("Pos4.kvx").c_str(), 1, 0, NULL, position.m_subDoc.m_rtfText);
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_TRUE(Contains(boxes.Boxes()[1].text, "fehlt.rtf"));
    // When the template cannot be read, no output file is created at all.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("Pos4.rtf").c_str()));
}

TEST_F(SubDocumentOutputTest, TheResultDocumentShowsInTheControlAndBecomesAPdf)
{
    CTestFolder folder;
    CTestPosition position;
    // Doppelt(a) returns 2 * a and is used in the text as @Doppelt.
    position.m_subDoc.m_strScript = "Function Doppelt(a)\r\n    Doppelt = 2 * a\r\nEnd Function\r\n";
    // The user's own script, as confirmed in the script dialog.
    position.m_subDoc.AllowOwnScript();
    // Macros are loaded only after the own script has been allowed.
    position.m_subDoc.LoadMacros(TRUE);
    // Worked example: l = 2,5 is read with a decimal comma and shown as 2.5. q = 2 * 2.5 = 5.00
    // and M = 5 * 2.5^2 / 8 = 31.25 / 8 = 3.906. M / 2 = 1.953 shows as 1.95, which is over the
    // limit 1, so the bracketed note follows it.
    FillBuffer(position.m_subDoc.m_rtfText,
               WineFormDocument(PartFormDocument(
                   "Nachweis der Bewehrung\\par\r\n\\cf2 L\\'e4nge l = 2,5 [m]\\cf0\\par\r\n"
                   "\\cf2 q = @Doppelt(l) = 0.00 [kN/m]\\cf0\\par\r\n"
                   "\\cf2 M = q * l^2 / 8 = 0.000 [kNm]\\cf0\\par\r\n"
                   "\\cf2 @checkmax(M / 2; 1) = 0.00\\cf0\\par\r\nEnde")));
    CalculateSubDocument(position.m_subDoc.m_rtfText, kVexaFormulaColour, &position.m_subDoc);
    const std::string strRtf = folder.Path("Pos 5.rtf");
    // "Pos 5.tmp" becomes "Pos 5.rtf" when its last four characters are replaced. The space in the
    // name tests the quoting below.
    WriteSubDocumentRtf(folder.Path("Pos 5.tmp").c_str(), 1, 0, "2.0", position.m_subDoc.m_rtfText);
    // These parts must appear both in the RTF's shown text and in the PDF's text.
    const char* const parts[] = { "Nachweis der Bewehrung", "L\xe4nge l = 2.5 [m]", "q = @Doppelt(l) = 5.00 [kN/m]",
                                  "M = q * l^2 / 8 = 3.906 [kNm]", "= 1.95[<1.00 Nicht erf\xfcllt!]", "Ende" };
    const std::string strShown = ShownText(CTestFolder::ReadFile(strRtf));
    for (const char* pszPart : parts)
        EXPECT_TRUE(Contains(strShown, pszPart)) << pszPart << " in\n" << strShown;

    // The converter of the program folder, as the output does it.
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strProgram(szExe);
    // Two cuts at the last backslash remove the executable's name and its folder. The converter is
    // then looked for below the folder above that.
    strProgram = strProgram.substr(0, strProgram.rfind('\\'));
    strProgram = strProgram.substr(0, strProgram.rfind('\\')) + "\\install\\prog\\Velpra.exe";
    // Both paths are quoted because "Pos 5.rtf" contains a space.
    std::string strCommand = "\"" + strProgram + "\" \"" + strRtf + "\"";
    // The child process inherits the environment when it is created, so the variable is set just
    // for CreateProcessA and removed right after.
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // CreateProcessA may write into its command line, so a writable buffer is passed rather than
    // c_str().
    ASSERT_TRUE(CreateProcessA(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
    // Waits at most 180000 ms, i.e. three minutes, for the converter.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 180000));
    // Starts at 1, so a failed GetExitCodeProcess still fails the check below.
    DWORD dwExit = 1;
    GetExitCodeProcess(pi.hProcess, &dwExit);
    // The handles are closed before the exit code is asserted, so a failing assert does not skip
    // closing them.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(0u, dwExit);
    int nExit = -1;
    std::string strText;
    // Extracts the PDF written beside the RTF as Latin-1 text on standard output. The Windows path
    // is translated to its Unix form first.
    ASSERT_TRUE(CLinuxCommand::Run("pdftotext -enc Latin1 \"$1\" -", { CLinuxCommand::UnixPath(folder.Path("Pos 5.pdf")) },
                                   60000, nExit, strText));
    ASSERT_EQ(0, nExit) << strText;
    for (const char* pszPart : parts)
        EXPECT_TRUE(Contains(strText, pszPart)) << pszPart << " in\n" << strText;
}
