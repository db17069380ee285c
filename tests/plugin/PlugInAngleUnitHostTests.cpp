// The angle unit's setting ("angleUnit" of HKEY_CURRENT_USER\Software\TRX\kalvon2005) as a text
// that names no unit: the formulas whose functions use it are calculated in radians, and each
// says so where it stands, in the text document (the editor of a window session, the result
// document of a calculation without a window) and in an input cell (the input check before the
// window calculates); a formula of the input or of the variable sheet makes the result a warning
// of every route that names the setting once. The module reads the setting once a load, so the
// tests run in a process of their own: the window's in a copy of the installation, the host's
// calculations each in the host's. Every module's test program runs them with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CPlauCtrlV2.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "PlauDialogProbe.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "PositionResource.h"
#include "ResultCauses.h"

namespace
{
const char* const kAngleKey = "Software\\TRX\\kalvon2005";

// The setting as the text for the life of the object, then missing, as the tests' prefix has it.
class CScopedAngleSetting
{
public:
    explicit CScopedAngleSetting(const char* pszText) { Set(pszText); }
    ~CScopedAngleSetting() { Set(nullptr); }
    CScopedAngleSetting(const CScopedAngleSetting&) = delete;
    CScopedAngleSetting& operator=(const CScopedAngleSetting&) = delete;

private:
    static void Set(const char* pszText)
    {
        HKEY hKey = NULL;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kAngleKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL) != ERROR_SUCCESS)
            return;
        if (pszText == nullptr)
            RegDeleteValueA(hKey, "angleUnit");
        else
            RegSetValueExA(hKey, "angleUnit", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszText),
                           static_cast<DWORD>(strlen(pszText) + 1));
        RegCloseKey(hKey);
    }
};

// The start of the angle unit's warning, and the whole warning of a setting's text.
const char* const kAngleWarningStart = "Winkel im Bogenmaß gerechnet";

std::string AngleWarning(const std::string& strSetting)
{
    return std::string(kAngleWarningStart) + ": die Einstellung angleUnit „" + strSetting +
           "“ ist keine Winkeleinheit (0 Bogenmaß, 1 Grad, 2 Gon)";
}

// The sample with its diameter as the formula, "D" standing for the sample's diameter, and with
// pszSheet a variable sheet of one variable "w" of that formula in place of the sample's; no
// text document.
CString CopySampleWithFormulas(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszDiameter,
                               const char* pszSheet)
{
    return CopySample(module, folder, "Winkel.kvx", [&](int hDoc) {
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        const int hGeom = NORVIK_FindFirstChild(hInput, "geom");
        char szDiameter[32] = "";
        std::snprintf(szDiameter, sizeof szDiameter, "%.15g", NORVIK_GetDouble(hGeom, "durchmesser"));
        std::string strDiameter = pszDiameter;
        strDiameter.replace(strDiameter.find('D'), 1, szDiameter);
        NORVIK_DeleteAllElements(hGeom, "durchmesser");
        NORVIK_SetString(NORVIK_AddChildElement(hGeom, "durchmesser"), "exp", strDiameter.c_str());
        if (pszSheet == nullptr)
            return;
        NORVIK_DeleteAllElements(hInput, "vardef");
        const int hSheet = NORVIK_AddChildElement(hInput, "vardef");
        NORVIK_SetString(hSheet, "version", "1.1");
        NORVIK_SetInt(hSheet, "numOfEntries", 1);
        const int hEntry = NORVIK_AddChildElement(hSheet, "entry");
        NORVIK_SetInt(hEntry, "idx", 0);
        NORVIK_SetInt(hEntry, "type", 0);
        NORVIK_SetString(hEntry, "desc", "Winkelwert");
        NORVIK_SetString(hEntry, "varName", "w");
        NORVIK_SetDouble(hEntry, "val", 0.0);
        NORVIK_SetString(NORVIK_AddChildElement(hEntry, "val"), "exp", pszSheet);
    });
}

// What a /calc of the position gave: its exit status and output, the message of its result, its
// document, the causes the result records and how often the position was calculated.
struct SAngleCalc
{
    DWORD dwExit = 0;
    std::string strOutput;
    std::string strMessage;
    std::string strDocument;
    std::vector<std::string> causes;
    int nCalculated = 0;
};

// How often the text is found in the other.
size_t CountOf(const std::string& strIn, const std::string& strText)
{
    size_t nCount = 0;
    for (size_t n = strIn.find(strText); n != std::string::npos; n = strIn.find(strText, n + 1))
        ++nCount;
    return nCount;
}

SAngleCalc CalculateUnder(const char* pszSetting, const CString& strPath, const CTestFolder& folder)
{
    CScopedAngleSetting setting(pszSetting);
    SAngleCalc calc;
    calc.dwExit = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &calc.strOutput);
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    calc.strMessage = NORVIK_GetString(hResult, "message");
    calc.causes = ResultCauses(hResult);
    calc.nCalculated = NORVIK_GetInt(hRoot, "testCalcCount");
    NORVIK_CloseDoc(hDoc);
    calc.strDocument = ReadFileText(CString(folder.Path("Winkel.rtf").c_str()));
    return calc;
}

// The calculation said the angle unit's warning of the setting's text (null: none) once, as a
// warning, in each place: the host's output, the result with its cause, the document's summary
// (which then does not say that every proof is met), where the document says it besides after
// nMarks formulas of its text; or said nothing of an angle, with the sample's status.
::testing::AssertionResult Says(const SAngleCalc& calc, const char* pszSetting, DWORD dwClean, size_t nMarks = 0)
{
    const bool bSays = pszSetting != nullptr;
    const DWORD dwWanted = bSays && dwClean == 0u ? 4u : dwClean;
    const std::string strSaid = bSays ? AngleWarning(pszSetting) : std::string(kAngleWarningStart);
    const size_t nOutput = CountOf(calc.strOutput, strSaid);
    const size_t nMessage = CountOf(calc.strMessage, strSaid);
    const size_t nDocument = CountOf(calc.strDocument, InRtf(strSaid));
    const bool bCause = std::find(calc.causes.begin(), calc.causes.end(), "winkel_bogenmass") != calc.causes.end();
    const bool bAllMet = calc.strDocument.find(InRtf("Alle Nachweise sind erfüllt")) != std::string::npos;
    const size_t nWanted = bSays ? 1 : 0;
    if (calc.dwExit == dwWanted && nOutput == nWanted && nMessage == nWanted && nDocument == nWanted + (bSays ? nMarks : 0) &&
        bCause == bSays &&
        (!bSays || !bAllMet))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "exit " << calc.dwExit << " (wanted " << dwWanted << "); said " << nOutput
                                         << " times in the output, " << nMessage << " in the result, " << nDocument
                                         << " in the document (wanted " << nWanted + (bSays ? nMarks : 0) << "); cause " << bCause
                                         << ", all met " << bAllMet << ": " << calc.strOutput;
}

std::string TextRtf(const std::string& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
           "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 " + body + "\\par}";
}
}

TEST_P(CPlugInModuleTest, AFormulaUsingAnAngleUnitTheSettingDoesNotNameSaysSoWhereItStands)
{
    const PlugInModuleCase& module = GetParam();
    CScopedAngleSetting setting("1x");
    if (!RunsHere(module, "*CPlugInModuleTest.AFormulaUsingAnAngleUnitTheSetting*"))
        return;
    const std::string strWarning =
        "Winkel im Bogenmaß gerechnet: die Einstellung angleUnit „1x“ ist keine Winkeleinheit (0 Bogenmaß, 1 Grad, 2 Gon)";
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    // A text defining a = sin(30) and offering it to other positions, and showing b = cos(60)
    // with its result; the pile's diameter as a formula whose cos(0) is 1 in every unit.
    const CString strPath = CopySampleWithText(
        module, folder, TextRtf("\\cf2 a = sin(30)\\cf0\\par \\cf2 b = cos(60) = 0.00\\cf0\\par "), "Winkel.kvx");
    std::string strDiameter;
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
        NORVIK_SetString(NORVIK_AddChildElement(NORVIK_AddChildElement(hVexa, "exportValues"), "exportValue"), "varName",
                         "a");
        const int hGeom = NORVIK_FindFirstChild(hInput, "geom");
        char szDiameter[64] = "";
        std::snprintf(szDiameter, sizeof szDiameter, "%.15g*cos(0)", NORVIK_GetDouble(hGeom, "durchmesser"));
        strDiameter = szDiameter;
        NORVIK_SetString(NORVIK_AddChildElement(hGeom, "durchmesser"), "exp", szDiameter);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }
    const std::string strMark = "[(" + strWarning + ")]";
    const std::string strDefinition = "a = sin(30)" + strMark;
    const std::string strResult = "b = cos(60) = -0.95" + strMark;
    {
        // The window: the editor shows the formula's warning after its value; the input check
        // names the cell's before the calculation, a warning the user may calculate with.
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        EXPECT_NE(std::string::npos, WindowText(hEditor).find(strDefinition)) << WindowText(hEditor);
        EXPECT_NE(std::string::npos, WindowText(hEditor).find(strResult)) << WindowText(hEditor);
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-angle-unit-editor.png").c_str()));
        std::vector<PlauDialogShown> checks;
        ModalHookScope hook([&](CDialog* pDlg) {
            if (dynamic_cast<CPlauCtrlV2::CPlauDlg*>(pDlg) == NULL) {
                pDlg->EndDialog(IDOK);
                return;
            }
            checks.push_back(ReadPlauDialog(pDlg));
            CWindowPicture::SavePng(pDlg->GetSafeHwnd(), (std::string(module.pszName) + "-angle-unit-check.png").c_str(), true);
            PressPlauButton(pDlg, IDC_PLAU_START);
        });
        const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        ClickTab(hTabs, 5);
        session.PumpUntilIdle();
        ASSERT_EQ(1u, checks.size());
        EXPECT_EQ((std::vector<std::string>{ "GEOM Die Formel '" + strDiameter + "': " + strWarning }), checks[0].messages);
        EXPECT_TRUE(checks[0].bStartShown);
        EXPECT_EQ(5, static_cast<int>(::SendMessageA(hTabs, TCM_GETCURSEL, 0, 0))) << "calculated";
        // The result records the warning, as every route's does, and its cause; the check said
        // it, so no box after the calculation says it again (below).
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(session.GetDocument()), "result");
        EXPECT_EQ(1, NORVIK_GetInt(hResult, "warnung"));
        EXPECT_NE(std::string::npos, std::string(NORVIK_GetString(hResult, "message")).find(strWarning))
            << NORVIK_GetString(hResult, "message");
        const std::vector<std::string> causes = ResultCauses(hResult);
        EXPECT_NE(causes.end(), std::find(causes.begin(), causes.end(), "winkel_bogenmass"));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-angle-unit-results.png").c_str()));
        EXPECT_TRUE(session.Close(FALSE));
    }
    {
        // The diameter's cos makes the result a warning (the sample's is 0).
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(4, calc.CalculatePosition(strPath));
    }
    // The result document: the formula with its warning; the value, in radians, offered.
    const std::string strDocument = ReadFileText(CString(folder.Path("Winkel.rtf").c_str()));
    const size_t nText = strDocument.find("a = sin(30)");
    ASSERT_NE(std::string::npos, nText) << strDocument.substr(0, 4000);
    const std::string strText = strDocument.substr(nText, 1000);
    EXPECT_NE(std::string::npos, strText.find(InRtf(strMark))) << strText;
    EXPECT_NE(std::string::npos, strText.find("b = cos(60) = -0.95")) << strText;
    const int hDoc = NORVIK_OpenDoc(strPath);
    double dOffered = 0.0;
    bool bOffered = false;
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    for (int h = NORVIK_FindFirstChild(hExports, "value"); h != 0; h = NORVIK_FindNextChild(h, "value")) {
        if (std::string(NORVIK_GetString(h, "varName")) == "a") {
            bOffered = NORVIK_ReadDouble(h, "val", &dOffered) > 0;
        }
    }
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(bOffered);
    EXPECT_NEAR(std::sin(30.0), dOffered, 1e-9);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

// The window: a formula of the text document alone takes its angle in radians. No input cell
// names it, so the check asks nothing; the result is a warning naming the setting once, with its
// cause, and a box after the calculation says it, once.
TEST_P(CPlugInModuleTest, AFormulaOfTheTextUsingAnAngleUnitTheSettingDoesNotNameIsAWarningInTheWindow)
{
    // Before, the result was none ("warnung" 0, no cause) and no box said it.
    const PlugInModuleCase& module = GetParam();
    CScopedAngleSetting setting("1x");
    if (!RunsHere(module, "*CPlugInModuleTest.AFormulaOfTheTextUsingAnAngleUnitTheSettingDoesNotNameIsAWarningInTheWindow*"))
        return;
    const std::string strWarning = AngleWarning("1x");
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithText(module, folder, TextRtf("\\cf2 a = sin(30)\\cf0\\par "), "Winkel.kvx");
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    const HWND hEditor = ShowEditorPage(session);
    ASSERT_NE(nullptr, hEditor);
    EXPECT_NE(std::string::npos, WindowText(hEditor).find("a = sin(30)[(" + strWarning + ")]")) << WindowText(hEditor);
    int nChecks = 0;
    ModalHookScope hook([&](CDialog* pDlg) {
        nChecks += dynamic_cast<CPlauCtrlV2::CPlauDlg*>(pDlg) != NULL ? 1 : 0;
        pDlg->EndDialog(IDOK);
    });
    const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
    ASSERT_NE(nullptr, hTabs);
    ClickTab(hTabs, 5);
    session.PumpUntilIdle();
    EXPECT_EQ(0, nChecks);
    EXPECT_EQ(5, static_cast<int>(::SendMessageA(hTabs, TCM_GETCURSEL, 0, 0))) << "calculated";
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(session.GetDocument()), "result");
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "warnung"));
    EXPECT_EQ(1u, CountOf(NORVIK_GetString(hResult, "message"), strWarning)) << NORVIK_GetString(hResult, "message");
    const std::vector<std::string> causes = ResultCauses(hResult);
    EXPECT_NE(causes.end(), std::find(causes.begin(), causes.end(), "winkel_bogenmass"));
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(1u, CountOf(texts[0], strWarning)) << texts[0];
    EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                        (std::string(module.pszName) + "-angle-unit-text-results.png").c_str()));
    EXPECT_TRUE(session.Close(FALSE));
}

// Without a window (/calc, the plug-in's "SilentCalc"), where nobody is asked: a formula of the
// input or of the variable sheet whose function takes an angle in radians because the setting
// names no unit ends the calculation with the warning status, naming the setting once in the
// host's output, the result (with its cause) and the document's summary; under a setting that
// names a unit, and for functions that take no angle (cosh), nothing is said. The setting is
// not part of the input: a result stored under another is calculated again, one stored under
// this one says it when it is read again.
TEST_P(CPlugInModuleTest, AFormulaOfTheInputUsingAnAngleUnitTheSettingDoesNotNameIsAWarningOfTheResult)
{
    // Before, the input check's warning was dropped where nobody is asked: exit 0, "Alle
    // Nachweise sind erfüllt", nothing in the result, its document or the host's output.
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CScopedOption vexa("bVexa", 0);
    DWORD dwClean = 0;
    {
        CTestFolder folder;
        const CString strPath = CopySampleWithFormulas(module, folder, "D", nullptr);
        const SAngleCalc sample = CalculateUnder(nullptr, strPath, folder);
        dwClean = sample.dwExit;
        ASSERT_TRUE(dwClean == 0u || dwClean == 3u) << sample.strOutput;
    }
    const struct
    {
        const char* pszWhy;
        const char* pszSetting;
        const char* pszDiameter;
        const char* pszSheet;
        const char* pszSaid;     // the setting's text the warning names; null: nothing said
    } kCases[] = {
        { "cos in the diameter, the setting naming no unit", "1x", "D*cos(0)", nullptr, "1x" },
        { "cos in the diameter, degrees", "1", "D*cos(0)", nullptr, nullptr },
        { "cos in the diameter, radians named", "0", "D*cos(0)", nullptr, nullptr },
        { "the inverse atan in the diameter, a whole number naming no unit", "7", "D+atan(0)", nullptr, "7" },
        { "cosh in the diameter, the setting naming no unit", "1x", "D*cosh(0)", nullptr, nullptr },
        { "sin in the variable sheet, the setting naming no unit", "1x", "D", "sin(0)", "1x" },
        { "sin in the variable sheet, degrees", "1", "D", "sin(0)", nullptr },
        { "sin of a name nothing defines in the variable sheet", "1x", "D", "sin(zz)", nullptr },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const CString strPath = CopySampleWithFormulas(module, folder, c.pszDiameter, c.pszSheet);
        const SAngleCalc calc = CalculateUnder(c.pszSetting, strPath, folder);
        EXPECT_TRUE(Says(calc, c.pszSaid, dwClean));
        EXPECT_EQ(1, calc.nCalculated);
    }
    // One position through settings: calculated again whenever the setting's warning comes or
    // goes or quotes another text, and whenever the unit changes (cos(0) is 1 in every unit, but
    // the result holds for its unit only: positions taking from it judge it by that), read again
    // as it was stored while the setting stays.
    CTestFolder folder;
    const CString strPath = CopySampleWithFormulas(module, folder, "D*cos(0)", nullptr);
    const struct
    {
        const char* pszSetting;
        const char* pszSaid;
        int nCalculated;
    } kRuns[] = { { "1", nullptr, 1 }, { "1x", "1x", 2 }, { "1x", "1x", 2 }, { "2.5", "2.5", 3 }, { "1", nullptr, 4 },
                  { "2", nullptr, 5 }, { "2", nullptr, 5 } };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(std::string("setting ") + run.pszSetting);
        const SAngleCalc calc = CalculateUnder(run.pszSetting, strPath, folder);
        EXPECT_TRUE(Says(calc, run.pszSaid, dwClean));
        EXPECT_EQ(run.nCalculated, calc.nCalculated);
    }
}

// A formula of the text document, which the result document holds in the variable sheet's place
// (the setting "bVexa" on), whose function takes an angle in radians because the setting names no
// unit makes the result a warning as one of the input does: said once in the host's output, the
// result (with its cause) and the document's summary, besides the mark after each such formula.
// The next /calc of the unchanged position decides again, under the setting then set.
TEST_P(CPlugInModuleTest, AFormulaOfTheTextUsingAnAngleUnitTheSettingDoesNotNameIsAWarningOfTheResult)
{
    // Before, only the marks after the formulas said it: exit 0, "Alle Nachweise sind erfüllt",
    // nothing in the result or the host's output.
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CScopedOption vexa("bVexa", 1);
    const auto copy = [&](const CTestFolder& folder, const char* pszBody) {
        const CString strPath = CopySampleWithText(module, folder, TextRtf(pszBody), "Winkel.kvx");
        const int hDoc = NORVIK_OpenDoc(strPath);
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        return strPath;
    };
    DWORD dwClean = 0;
    {
        CTestFolder folder;
        const SAngleCalc sample = CalculateUnder("1x", copy(folder, "\\cf2 a = 2*3\\cf0"), folder);
        dwClean = sample.dwExit;
        ASSERT_TRUE(dwClean == 0u || dwClean == 3u) << sample.strOutput;
        ASSERT_TRUE(Says(sample, nullptr, dwClean));
    }
    const struct
    {
        const char* pszWhy;
        const char* pszSetting;
        const char* pszBody;
        const char* pszSaid;    // the setting's text the warning names; null: nothing said
        size_t nMarks;          // formulas marked
    } kCases[] = {
        { "sin in a definition, the setting naming no unit", "1x", "\\cf2 a = sin(30)\\cf0", "1x", 1 },
        { "sin in a definition, degrees", "1", "\\cf2 a = sin(30)\\cf0", nullptr, 0 },
        { "sin in a definition, radians named", "0", "\\cf2 a = sin(30)\\cf0", nullptr, 0 },
        { "cos in a result, a whole number naming no unit", "7", "\\cf2 b = cos(60) = 0.00\\cf0", "7", 1 },
        { "the inverse atan of a defined value", "1x", "\\cf2 x = 0.5\\cf0\\par \\cf2 c = atan(x)\\cf0", "1x", 1 },
        { "two formulas using it: said once", "1x",
          "\\cf2 a = sin(30)\\cf0\\par \\cf2 b = cos(60) = 0.00\\cf0", "1x", 2 },
        { "cosh, the setting naming no unit", "1x", "\\cf2 d = cosh(0)\\cf0", nullptr, 0 },
        { "sin in the text, not a formula", "1x", "a = sin(30)", nullptr, 0 },
        // A formula that fails shows its failure, not the angle: no value took it.
        { "sin of a name nothing defines", "1x", "\\cf2 a = sin(x)\\cf0", nullptr, 0 },
        { "sin of a name nothing defines, in a result", "1x", "\\cf2 sin(x) = 0.00\\cf0", nullptr, 0 },
        { "sin of a name nothing defines, then one that gives a value", "1x",
          "\\cf2 a = sin(x)\\cf0\\par \\cf2 b = sin(30)\\cf0", "1x", 1 },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const SAngleCalc calc = CalculateUnder(c.pszSetting, copy(folder, c.pszBody), folder);
        EXPECT_TRUE(Says(calc, c.pszSaid, dwClean, c.nMarks));
        EXPECT_EQ(1, calc.nCalculated);
    }
    // One position through settings of the same unit, radians: calculated again whenever the
    // warning comes or goes or quotes another text, read again as it was stored while the setting
    // stays.
    CTestFolder folder;
    const CString strPath = copy(folder, "\\cf2 a = sin(30)\\cf0");
    const struct
    {
        const char* pszSetting;
        const char* pszSaid;
        int nCalculated;
    } kRuns[] = { { "0", nullptr, 1 },     { "1x", "1x", 2 },   { "1x", "1x", 2 },
                  { "2.5", "2.5", 3 },     { "0", nullptr, 4 }, { "0", nullptr, 4 } };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(std::string("setting ") + run.pszSetting);
        const SAngleCalc calc = CalculateUnder(run.pszSetting, strPath, folder);
        EXPECT_TRUE(Says(calc, run.pszSaid, dwClean, run.pszSaid != nullptr ? 1 : 0));
        EXPECT_EQ(run.nCalculated, calc.nCalculated);
    }
}

// The setting is the same for the position that imports a value and for its source: a source
// whose result was calculated under another angle unit than the one now set, where a formula of
// its input uses one, gives what its own calculation would not give now. The importer keeps its
// own value and names the source, until the source is calculated again, which it then is, also
// where the formula's value is the same in both units.
TEST_P(CPlugInModuleTest, ASourceCalculatedUnderAnotherAngleUnitGivesNothingUntilCalculatedAgain)
{
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CScopedOption vexa("bVexa", 0);
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const char* const pszValue = bAxial ? "Winkel\\Pfahl\\Ausnutzung Druck" : "Winkel\\Pfahl\\Kopfverschiebung";
    const char* const pszDesc = bAxial ? "Ausnutzung Druck" : "Kopfverschiebung";
    const auto calc = [&](const char* pszSetting, const CString& strPath, std::string& output) {
        CScopedAngleSetting setting(pszSetting);
        output.clear();
        return RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
    };
    // What the source offers of the value, and what the target holds of it.
    const auto offered = [&](const CString& strSource) {
        const int hDoc = NORVIK_OpenDoc(strSource);
        double dValue = -1.0;
        const int hFolder = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"), "folder");
        for (int h = NORVIK_FindFirstChild(hFolder, "value"); h != 0; h = NORVIK_FindNextChild(h, "value")) {
            if (std::string(NORVIK_GetString(h, "desc")) == pszDesc)
                NORVIK_ReadDouble(h, "val", &dValue);
        }
        NORVIK_CloseDoc(hDoc);
        return dValue;
    };
    const auto held = [&](const CString& strTarget) {
        const int hDoc = NORVIK_OpenDoc(strTarget);
        const int hSheet = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef");
        const double dValue = NORVIK_GetDouble(NORVIK_FindFirstChild(hSheet, "entry"), "value");
        NORVIK_CloseDoc(hDoc);
        return dValue;
    };
    // Named by the units, not as input edited since.
    const std::string strKept = "Datei 'Winkel.kvx' ist unter einer anderen Winkeleinheit berechnet (";
    const std::string strEdited = "Datei 'Winkel.kvx' ist für ihre Eingabe nicht berechnet";
    const struct
    {
        const char* pszWhy;
        const char* pszDiameter;
    } kSources[] = {
        { "a formula whose value differs between the units", "D+0.05*sin(30)" },
        { "a formula whose value is the same in every unit", "D*cos(0)" },
    };
    for (const auto& source : kSources) {
        SCOPED_TRACE(source.pszWhy);
        CTestFolder folder;
        const CString strSource = CopySampleWithFormulas(module, folder, source.pszDiameter, nullptr);
        const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
            WriteImportedValueSheet(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), pszValue, "Winkel_w",
                                    0.5, bAxial ? "-" : "cm", pszDesc);
        });
        std::string output;
        // (the setting, the position calculated, the units named where the target keeps its value)
        const struct
        {
            const char* pszSetting;
            bool bSource;
            const char* pszKeptFor;
        } kRuns[] = {
            { "1x", true, nullptr },  { "1", false, "Bogenmaß, eingestellt ist Grad" }, { "1", true, nullptr },
            { "1", false, nullptr },  { "2", false, "Grad, eingestellt ist Gon" },      { "2", true, nullptr },
            { "2", false, nullptr },  { "1x", false, "Gon, eingestellt ist Bogenmaß" }, { "1x", true, nullptr },
            { "1x", false, nullptr }, { "0", false, nullptr },
        };
        double dHeld = 0.5;
        for (const auto& run : kRuns) {
            SCOPED_TRACE(std::string("setting ") + run.pszSetting + (run.bSource ? ", the source" : ", the target"));
            const DWORD dwExit = calc(run.pszSetting, run.bSource ? strSource : strTarget, output);
            if (run.bSource) {
                EXPECT_NE(1u, dwExit) << output;
                continue;
            }
            const bool bKept = run.pszKeptFor != nullptr;
            EXPECT_EQ(bKept, output.find(strKept) != std::string::npos) << output;
            EXPECT_EQ(std::string::npos, output.find(strEdited)) << output;
            if (bKept) {
                EXPECT_NE(std::string::npos, output.find(strKept + run.pszKeptFor + "), die Position ist neu zu berechnen"))
                    << output;
                EXPECT_EQ(dHeld, held(strTarget)) << "its own value kept";
            } else {
                dHeld = held(strTarget);
                EXPECT_EQ(offered(strSource), dHeld) << output;
            }
        }
    }
}

// A source whose only angle function stands in its text document, which offers that formula's
// value: the value holds for the unit it was calculated under, as a result's does; the importer
// keeps its own value until the source is calculated again under the unit now set, which it then
// is, once.
TEST_P(CPlugInModuleTest, ASourceWhoseTextAloneCallsAnAngleFunctionGivesNothingUnderAnotherUnit)
{
    // Before, the source's result recorded no unit and was not calculated again: the importer
    // took sin(30) in radians under degrees.
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CTestFolder folder;
    const CString strSource =
        CopySampleWithText(module, folder, TextRtf("\\cf2 a = sin(30)\\cf0\\par "), "Winkel.kvx");
    {
        const int hDoc = NORVIK_OpenDoc(strSource);
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        const int hValue =
            NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_FindFirstChild(hInput, "Vexa"), "exportValues"),
                                   "exportValue");
        NORVIK_SetString(hValue, "varName", "a");
        NORVIK_SetString(hValue, "desc", "Winkelwert");
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }
    const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
        WriteImportedValueSheet(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Winkel\\Winkelwert",
                                "Winkel_a", 0.25, "", "Winkelwert");
    });
    const auto calc = [&](const char* pszSetting, const CString& strPath, std::string& output) {
        CScopedAngleSetting setting(pszSetting);
        CScopedOption vexa("bVexa", 1);
        output.clear();
        return RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
    };
    const auto held = [&]() {
        const int hDoc = NORVIK_OpenDoc(strTarget);
        const int hSheet = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef");
        const double dValue = NORVIK_GetDouble(NORVIK_FindFirstChild(hSheet, "entry"), "value");
        NORVIK_CloseDoc(hDoc);
        return dValue;
    };
    const auto calculated = [&]() {
        const int hDoc = NORVIK_OpenDoc(strSource);
        const int nCount = NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount");
        NORVIK_CloseDoc(hDoc);
        return nCount;
    };
    const std::string strKept =
        "Datei 'Winkel.kvx' ist unter einer anderen Winkeleinheit berechnet (Bogenmaß, eingestellt ist Grad), die "
        "Position ist neu zu berechnen";
    const struct
    {
        const char* pszSetting;
        bool bSource;
        int nCalculated;    // the source's calculations so far
        bool bKept;
        double dHeld;       // what the target holds after the run
    } kRuns[] = {
        { "0", true, 1, false, 0.0 },           { "0", false, 1, false, std::sin(30.0) },
        { "1", false, 1, true, std::sin(30.0) }, { "1", true, 2, false, 0.0 },
        { "1", true, 2, false, 0.0 },           { "1", false, 2, false, 0.5 },
    };
    std::string output;
    for (const auto& run : kRuns) {
        SCOPED_TRACE(std::string("setting ") + run.pszSetting + (run.bSource ? ", the source" : ", the target"));
        const DWORD dwExit = calc(run.pszSetting, run.bSource ? strSource : strTarget, output);
        EXPECT_NE(1u, dwExit) << output;
        EXPECT_EQ(run.nCalculated, calculated());
        if (run.bSource)
            continue;
        EXPECT_EQ(run.bKept, output.find(strKept) != std::string::npos) << output;
        EXPECT_NEAR(run.dHeld, held(), 1e-9) << output;
    }
}

// A unit on a result whose input calls no angle function (written by hand): the result holds for
// every unit, so the source's next calculation clears it, once; the importer then takes the
// value, and no setting makes the source be calculated again or its file be written otherwise.
TEST_P(CPlugInModuleTest, AnAngleUnitOnAResultWithoutAngleFunctionIsClearedByItsNextCalculation)
{
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CScopedOption vexa("bVexa", 0);
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const char* const pszValue = bAxial ? "Winkel\\Pfahl\\Ausnutzung Druck" : "Winkel\\Pfahl\\Kopfverschiebung";
    const char* const pszDesc = bAxial ? "Ausnutzung Druck" : "Kopfverschiebung";
    const char* const kUnits[] = { "1", "7", "-1", "abc", "0" };
    for (const char* pszUnit : kUnits) {
        SCOPED_TRACE(std::string("winkeleinheit ") + pszUnit);
        CTestFolder folder;
        const CString strSource = CopySampleWithFormulas(module, folder, "D", nullptr);
        const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
            WriteImportedValueSheet(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), pszValue, "Winkel_w",
                                    0.5, bAxial ? "-" : "cm", pszDesc);
        });
        const auto calc = [&](const char* pszSetting, const CString& strPath) {
            CScopedAngleSetting setting(pszSetting);
            std::string output;
            RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
            return output;
        };
        const auto source = [&](const std::function<void(int)>& change) {
            const int hDoc = NORVIK_OpenDoc(strSource);
            change(hDoc);
            NORVIK_CloseDoc(hDoc);
        };
        calc("1", strSource);
        source([&](int hDoc) {
            NORVIK_SetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "winkeleinheit", pszUnit);
            NORVIK_SaveDoc(hDoc);
        });
        calc("1", strSource);
        std::string strUnit = "?";
        int nCalculated = 0;
        const auto read = [&](int hDoc) {
            const int hRoot = NORVIK_GetRootElement(hDoc);
            strUnit = NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "result"), "winkeleinheit");
            nCalculated = NORVIK_GetInt(hRoot, "testCalcCount");
        };
        source(read);
        EXPECT_EQ("", strUnit) << "the result records no unit";
        EXPECT_EQ(2, nCalculated);
        const std::string strOutput = calc("1", strTarget);
        EXPECT_EQ(std::string::npos, strOutput.find("Winkel.kvx")) << strOutput;
        // Under other settings the source stays as it is.
        calc("2", strSource);
        const std::string strBefore = ReadFileText(strSource);
        for (const char* pszSetting : { "1x", "0", "2" }) {
            SCOPED_TRACE(std::string("setting ") + pszSetting);
            calc(pszSetting, strSource);
            EXPECT_TRUE(strBefore == ReadFileText(strSource));
            source(read);
            EXPECT_EQ(2, nCalculated);
        }
    }
}

// A load transfer's start given as a formula calling an angle function: the loads it transfers,
// and so the result, hold for the unit calculated under; the result records it, and the position
// is calculated again under another unit, once.
TEST_P(CPlugInModuleTest, ALoadTransferWhoseStartCallsAnAngleFunctionRecordsTheUnit)
{
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg)
        return;
    CScopedOption vexa("bVexa", 0);
    CTestFolder folder;
    folder.WriteFile("Stuetze.kvx", StuetzeWithReaction("40"));
    const CString strPath = CopySample(module, folder, "Pfahl.kvx", [](int hDoc) {
        AddTransferFromStuetze(hDoc);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetInt(hRoot, "testCalcCount", 0);
        const int hLu = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "lastUebernahme"), "lu");
        NORVIK_SetString(NORVIK_AddChildElement(hLu, "xa"), "exp", "0.5*sin(30)");
    });
    const struct
    {
        const char* pszSetting;
        const char* pszUnit;
        int nCalculated;
    } kRuns[] = { { "1", "1", 1 }, { "1", "1", 1 }, { "2", "2", 2 }, { "0", "0", 3 }, { "0", "0", 3 } };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(std::string("setting ") + run.pszSetting);
        CScopedAngleSetting setting(run.pszSetting);
        std::string output;
        EXPECT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        EXPECT_EQ(std::string(run.pszUnit), NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "result"), "winkeleinheit"));
        EXPECT_EQ(run.nCalculated, NORVIK_GetInt(hRoot, "testCalcCount"));
        NORVIK_CloseDoc(hDoc);
    }
}
