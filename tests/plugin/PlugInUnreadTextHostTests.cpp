// A position whose text document the plug-in does not read (damaged, larger than its bound, with
// too many formulas or groups, a paragraph too long, a picture or font whose layout would take
// too much): whatever saves it through the host, calculations without a window, exports or a
// window session, the file keeps the "Vexa" element byte for byte and the text's export values
// as it last stored them. Every module's test program runs these with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <norvik.h>

#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "ResultCauses.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "RtfTestTexts.h"
#include "SheetElement.h"

namespace
{
const char kNotRead[] = "in der Datei bleibt er unverändert";
const char kNotRecalculated[] = "Seine Werte werden nicht neu berechnet";

struct UnreadText
{
    const char* pszWhy;
    std::string strRtf;   // stored as binary data; empty: damaged data instead
    // Beyond the bounds of the control's layout only: read where no control lays it out.
    bool bLayout;
    // A word of the text the result document holds where it is read; "" for none.
    std::string strWord;
};

// One text per reason; each just past its bound.
const std::vector<UnreadText>& UnreadTexts()
{
    static std::vector<UnreadText> texts;
    if (!texts.empty())
        return texts;
    texts.push_back({ "damaged", std::string(), false, std::string() });
    texts.push_back({ "too large", std::string(static_cast<size_t>(kMaxRtfTextMegabytes) * 1024 * 1024 + 1, 'x'), false,
                      std::string() });
    texts.push_back({ "too many formulas", RtfWithFormulas(kMaxRtfTextFormulas + 1), false, std::string() });
    texts.push_back({ "too many groups", RtfWithGroups(kMaxRtfTextGroups), false, std::string() });
    texts.push_back({ "too long a paragraph", "{\\rtf1 Absatz " + std::string(kMaxRtfTextStretch + 1, 'x') + "}", true,
                      "Absatz " + std::string(kMaxRtfTextStretch + 1, 'x') });
    texts.push_back({ "a word of 12,000 characters", "{\\rtf1 Vor dem Wort " + std::string(12000, 'w') + " nach dem Wort}",
                      true, std::string(12000, 'w') + " nach dem Wort" });
    texts.push_back({ "a paragraph too long for its cell",
                      "{\\rtf1 \\trowd\\cellx50\\pard\\intbl Zelle " + std::string(kMaxRtfTextStretch, 'x') + "\\cell\\row}",
                      true, "Zelle " + std::string(kMaxRtfTextStretch, 'x') });
    // The control makes a bitmap as large as a picture's header claims, and lays a negative size
    // out at its magnitude.
    texts.push_back({ "a picture claiming 20000 x 20000 pixels",
                      "{\\rtf1 Vor dem Bild " + RtfClaimingDibPicture(20000, 20000) + " nach dem Bild}", true, "nach dem Bild" });
    for (const int nSide : { 20000, 40000 }) {
        static std::string s_strWhy[2];
        std::string& strWhy = s_strWhy[nSide == 20000 ? 0 : 1];
        strWhy = "a PNG claiming " + std::to_string(nSide) + " x " + std::to_string(nSide) + " pixels";
        texts.push_back({ strWhy.c_str(), "{\\rtf1 Vor dem PNG " + RtfClaimingPngPicture(nSide, nSide) + " nach dem PNG}", true,
                          "nach dem PNG" });
    }
    texts.push_back({ "characters at -20000 half points", "{\\rtf1 {\\fs-20000 Riesig " + std::string(9000, 'x') + "}}", true,
                      "Riesig " + std::string(9000, 'x') });
    return texts;
}

// The sample with a variable sheet of one variable (which the editor would take over as its
// document) and the text, its script, settings and stored values as its text document.
CString CopySampleWithUnreadText(const PlugInModuleCase& module, const CTestFolder& folder, const UnreadText& text)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    NORVIK_SetInt(hRoot, "testCalcCount", 0);
    WriteOneVariableSheet(hInput, "Pfahllänge", "L", 12.5, "m");
    NORVIK_DeleteAllElements(hInput, "Vexa");
    const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
    NORVIK_SetInt(hVexa, "iPage", 3);
    if (text.strRtf.empty())
        NORVIK_SetString(hVexa, "rtfData", "kein%base64!");
    else
        NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(text.strRtf.size()), text.strRtf.data(), 1);
    const char kScript[] = "Sub OnExitDocument(titel, ordner)\r\nEnd Sub\r\n";
    NORVIK_SetBinData(hVexa, "VBScript", static_cast<int>(strlen(kScript)), kScript, 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    NORVIK_SetInt(NORVIK_AddChildElement(hVexa, "tableProp"), "nCol", 3);
    const int hValue = NORVIK_AddChildElement(NORVIK_AddChildElement(hVexa, "exportValues"), "exportValue");
    NORVIK_SetString(hValue, "desc", "Auflagerkraft");
    NORVIK_SetString(hValue, "varName", "A");
    NORVIK_SetDouble(hValue, "val", 12.5);
    NORVIK_SetString(hValue, "unit", "kN");
    const CString strPath = CString(folder.Path("Ungelesen.kvx").c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

// The "Vexa" element as the file holds it, from its start tag to its end tag; "" when the file
// has none, "twice" when it has more than one.
std::string VexaElementText(const CString& strPath)
{
    const std::string strFile = ReadFileText(strPath);
    const size_t nStart = strFile.find("<Vexa ");
    const size_t nEnd = strFile.find("</Vexa>", nStart);
    if (nStart == std::string::npos || nEnd == std::string::npos)
        return std::string();
    if (strFile.find("<Vexa ", nEnd) != std::string::npos)
        return "twice";
    return strFile.substr(nStart, nEnd + 7 - nStart);
}

// The export value of that description as other positions take it over ("12.5 kN"); "(fehlt)"
// when the file offers none.
std::string OfferedValue(const CString& strPath, const char* pszDesc)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hValue =
        NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"), "desc", pszDesc);
    const std::string strValue =
        hValue != 0 ? std::string(NORVIK_GetString(hValue, "val")) + " " + NORVIK_GetString(hValue, "unit") : "(fehlt)";
    NORVIK_CloseDoc(hDoc);
    return strValue;
}

// The exit status of /calc on a copy of the module's sample as shipped.
DWORD SampleStatus(const PlugInModuleCase& module)
{
    CTestFolder folder;
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    NORVIK_SaveDocAs(hDoc, CString(folder.Path("Muster.kvx").c_str()));
    NORVIK_CloseDoc(hDoc);
    std::string output;
    return RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + folder.Path("Muster.kvx") + "\"", &output);
}

int CalcCount(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int nCount = NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount");
    NORVIK_CloseDoc(hDoc);
    return nCount;
}
}

// A text beyond the bounds a position reads its text within in every route: with the editor on,
// whose text the result document would hold, the calculation ends with the warning status and
// names the text the document goes without; with the editor off the document holds the variable
// sheet, as it does for any text.
TEST_P(CPlugInModuleTest, ATextNotReadStaysInTheFileWhenTheHostCalculates)
{
    const PlugInModuleCase& module = GetParam();
    const std::string strProgDir(InstalledProgDir());
    // The sample's status without a text, and with a warning.
    const DWORD dwClean = SampleStatus(module);
    ASSERT_NE(1u, dwClean);
    const DWORD dwWarned = dwClean == 3u ? 3u : 4u;
    for (const UnreadText& text : UnreadTexts()) {
        if (text.bLayout)
            continue;
        for (const int bVexa : { 0, 1 }) {
            SCOPED_TRACE(std::string(text.pszWhy) + (bVexa ? ", editor on" : ", editor off"));
            CScopedOption vexa("bVexa", bVexa);
            CTestFolder folder;
            const CString strPath = CopySampleWithUnreadText(module, folder, text);
            const std::string strBefore = VexaElementText(strPath);
            ASSERT_FALSE(strBefore.empty());
            std::string output;
            EXPECT_EQ(bVexa ? dwWarned : dwClean, RunHostUnattended(strProgDir, "/calc \"" + std::string(strPath) + "\"", &output))
                << output;
            EXPECT_NE(std::string::npos, output.find(kNotRead)) << output;
            EXPECT_NE(std::string::npos, output.find(kNotRecalculated)) << output;
            const std::string strLeftOut = "Das Ergebnisdokument enthält den Text der Position nicht. Der Text der Position ";
            EXPECT_EQ(bVexa != 0, output.find("Ungelesen.kvx: Berechnung mit Warnung beendet.") != std::string::npos &&
                                      output.find(strLeftOut) != std::string::npos)
                << output;
            const std::string strDocument = ReadFileText(CString(folder.Path("Ungelesen.rtf").c_str()));
            EXPECT_EQ(bVexa != 0, strDocument.find(InRtf(strLeftOut)) != std::string::npos) << strDocument.substr(0, 3000);
            // The result records the text left out by its kind.
            const int hDoc = NORVIK_OpenDoc(strPath);
            const std::vector<std::string> causes = ResultCauses(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"));
            NORVIK_CloseDoc(hDoc);
            EXPECT_EQ(bVexa != 0, std::find(causes.begin(), causes.end(), "text_ausgelassen") != causes.end());
            // Calculated and saved, the element as it was, its value offered as it stored it.
            EXPECT_EQ(1, CalcCount(strPath));
            const std::string strAfter = VexaElementText(strPath);
            EXPECT_TRUE(strBefore == strAfter) << strBefore.size() << " bytes before, " << strAfter.size() << " after: "
                                               << strAfter.substr(0, 200);
            EXPECT_EQ("12.5 kN", OfferedValue(strPath, "Auflagerkraft"));
            // Exported: the target as well.
            const PlugInModuleCase::ExportCase& own = module.exports.front();
            const CString strTarget = CString(folder.Path("Export.kvx").c_str());
            EXPECT_EQ(0u, RunHostUnattended(strProgDir, "/export \"" + std::string(strPath) + "\" " + own.pszProgName +
                                                            " " + own.pszModuleName + " \"" + std::string(strTarget) + "\"",
                                            &output))
                << output;
            EXPECT_TRUE(strBefore == VexaElementText(strTarget)) << VexaElementText(strTarget).substr(0, 200);
            EXPECT_EQ("12.5 kN", OfferedValue(strTarget, "Auflagerkraft"));
        }
    }
}

// A text beyond the bounds of the control's layout only (a long stretch, a picture claiming a
// huge bitmap, a huge font) is read by the routes without a control: /calc (the plug-in's
// "SilentCalc") puts it into the result document with the status of the sample, and saves it,
// with the value its formula gives.
TEST_P(CPlugInModuleTest, ATextBeyondTheControlsBoundsIsInTheResultDocumentOfACalculationWithoutAWindow)
{
    const PlugInModuleCase& module = GetParam();
    const std::string strProgDir(InstalledProgDir());
    CScopedOption vexa("bVexa", 1);
    const DWORD dwClean = SampleStatus(module);
    ASSERT_NE(1u, dwClean);
    for (const UnreadText& text : UnreadTexts()) {
        if (!text.bLayout)
            continue;
        SCOPED_TRACE(text.pszWhy);
        CTestFolder folder;
        const CString strPath = CopySampleWithUnreadText(module, folder, text);
        std::string output;
        EXPECT_EQ(dwClean, RunHostUnattended(strProgDir, "/calc \"" + std::string(strPath) + "\"", &output)) << output;
        EXPECT_EQ(std::string::npos, output.find(kNotRead)) << output;
        EXPECT_EQ(std::string::npos, output.find("Text der Position")) << output;
        const std::string strDocument = ReadFileText(CString(folder.Path("Ungelesen.rtf").c_str()));
        EXPECT_NE(std::string::npos, strDocument.find(text.strWord)) << strDocument.substr(0, 3000);
        EXPECT_EQ(1, CalcCount(strPath));
    }
}

TEST_P(CPlugInModuleTest, ATextNotReadStaysInTheFileWhenAWindowSessionSavesIt)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ATextNotReadStaysInTheFileWhenAWindow*"))
        return;
    bool bPictureSaved = false;
    for (const UnreadText& text : UnreadTexts()) {
        // Saved on the geometry tab with the sheet; saved on the editor's page with the editor on.
        for (const int bVexa : { 0, 1 }) {
            SCOPED_TRACE(std::string(text.pszWhy) + (bVexa ? ", editor page" : ", geometry tab"));
            CScopedOption vexa("bVexa", bVexa);
            CMessageBoxRecorder boxes;
            CTestFolder folder;
            const CString strPath = CopySampleWithUnreadText(module, folder, text);
            const std::string strBefore = VexaElementText(strPath);
            ASSERT_FALSE(strBefore.empty());
            {
                CHostSession session(g_ProgDB);
                ASSERT_TRUE(session.Open(strPath));
                session.GetFrame().SetForegroundWindow();
                session.PumpUntilIdle();
                const HWND hInput = session.GetInputDlg()->m_hWnd;
                const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
                ASSERT_NE(nullptr, hTabs);
                ClickTab(hTabs, bVexa ? 0 : 2);
                if (bVexa) {
                    // The page says why there is no text and takes nothing typed.
                    const HWND hEditor = FindChildOfClass(hInput, "RICHEDIT", true);
                    ASSERT_NE(nullptr, hEditor);
                    EXPECT_FALSE(::IsWindowEnabled(hEditor));
                    EXPECT_NE(std::string::npos, WindowText(hEditor).find(kNotRead)) << WindowText(hEditor);
                    CMessageDriver::TypeText(hEditor, "Neu");
                    session.PumpUntilIdle();
                    EXPECT_EQ(std::string::npos, WindowText(hEditor).find("Neu"));
                    if (!bPictureSaved) {
                        bPictureSaved = CWindowPicture::SavePng(
                            session.GetFrame().m_hWnd, (std::string(module.pszName) + "-host-editor-unread.png").c_str());
                        EXPECT_TRUE(bPictureSaved);
                    }
                    if (&text == &UnreadTexts().back()) {
                        EXPECT_TRUE(CWindowPicture::SavePng(
                            session.GetFrame().m_hWnd, (std::string(module.pszName) + "-host-editor-unread-narrow.png").c_str()));
                    }
                    // Another tab and back: the page is loaded and saved again.
                    ClickTab(hTabs, 2);
                    ClickTab(hTabs, 0);
                }
                ASSERT_TRUE(session.Close(TRUE));
            }
            ASSERT_FALSE(boxes.Boxes().empty());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(kNotRead)) << boxes.Boxes()[0].text;
            const std::string strAfter = VexaElementText(strPath);
            EXPECT_TRUE(strBefore == strAfter) << strBefore.size() << " bytes before, " << strAfter.size() << " after: "
                                               << strAfter.substr(0, 200);
            EXPECT_EQ("12.5 kN", OfferedValue(strPath, "Auflagerkraft"));
        }
    }
}

// A text not read, exported under every code the module lists (the plug-in's "Export" through
// /export), before any calculation and again from the exported position: each target holds the
// element as it was and offers its values as the text last stored them, and the position exported
// from stays byte for byte as it was, its own exports with it.
TEST_P(CPlugInModuleTest, ATextNotReadKeepsItsExportValuesThroughEveryExport)
{
    const PlugInModuleCase& module = GetParam();
    const std::string strProgDir(InstalledProgDir());
    for (const UnreadText& text : UnreadTexts()) {
        if (text.bLayout)
            continue;
        for (const int bVexa : { 0, 1 }) {
            CScopedOption vexa("bVexa", bVexa);
            CTestFolder folder;
            const CString strPath = CopySampleWithUnreadText(module, folder, text);
            std::string output;
            // Calculated, so that the position's own exports hold the text's value as well.
            RunHostUnattended(strProgDir, "/calc \"" + std::string(strPath) + "\"", &output);
            ASSERT_EQ("12.5 kN", OfferedValue(strPath, "Auflagerkraft"));
            const std::string strElement = VexaElementText(strPath);
            for (const auto& code : module.codes) {
                SCOPED_TRACE(std::string(text.pszWhy) + (bVexa ? ", editor on, " : ", editor off, ") + code.first + " " +
                             code.second);
                const std::string strSource = ReadFileText(strPath);
                CString strFrom = strPath;
                for (const char* pszTarget : { "Export.kvx", "Export2.kvx" }) {
                    const CString strTarget = CString(folder.Path(pszTarget).c_str());
                    EXPECT_EQ(0u, RunHostUnattended(strProgDir, "/export \"" + std::string(strFrom) + "\" " + code.first + " " +
                                                                    code.second + " \"" + std::string(strTarget) + "\"",
                                                    &output))
                        << output;
                    EXPECT_TRUE(strElement == VexaElementText(strTarget)) << pszTarget;
                    EXPECT_EQ("12.5 kN", OfferedValue(strTarget, "Auflagerkraft")) << pszTarget;
                    strFrom = strTarget;
                }
                EXPECT_TRUE(strSource == ReadFileText(strPath)) << "the position exported from as it was";
                EXPECT_EQ("12.5 kN", OfferedValue(strPath, "Auflagerkraft"));
            }
        }
    }
}
