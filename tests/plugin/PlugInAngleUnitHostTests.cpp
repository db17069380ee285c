// The angle unit's setting ("angleUnit" of HKEY_CURRENT_USER\Software\TRX\kalvon2005) as a text
// that names no unit: the formulas whose functions use it are calculated in radians, and each
// says so where it stands, in the text document (the editor of a window session, the result
// document of a calculation without a window) and in an input cell (the input check before the
// window calculates). The module reads the setting once a load, so the test runs in a process of
// its own. Every module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cmath>
#include <cstdio>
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
#include "PlauDialogProbe.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "PositionResource.h"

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
        EXPECT_TRUE(session.Close(FALSE));
    }
    {
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(0, calc.CalculatePosition(strPath));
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
