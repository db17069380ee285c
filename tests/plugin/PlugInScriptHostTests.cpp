// A position from elsewhere whose text document carries a script: through the installed host,
// its hooks and script functions run only when the user allowed them (asked in a window) or the
// setting "bDocumentHooks" lets runs without a window run them. Every module's test program runs
// these with its own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include <norvik.h>

#include "CRegSettings.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"

namespace
{
const char* const kMarkers[] = { "init", "start", "formel", "exit" };

// Each hook and the function a formula calls leave a file of their name in the folder.
std::string MarkerScript(const std::string& strFolder)
{
    return "Sub Markiere(name)\r\n"
           "    Dim fso\r\n"
           "    Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
           "    fso.CreateTextFile(\"" + strFolder + "\\\" & name & \".mark\", True).Close\r\n"
           "End Sub\r\n"
           "Sub OnInitDocument(titel, ordner)\r\n"
           "    Markiere \"init\"\r\n"
           "End Sub\r\n"
           "Sub OnExitDocument(titel, ordner)\r\n"
           "    Markiere \"exit\"\r\n"
           "End Sub\r\n"
           "Sub OnStartCalculation(titel, ordner)\r\n"
           "    Markiere \"start\"\r\n"
           "End Sub\r\n"
           "Function Formel(x)\r\n"
           "    Markiere \"formel\"\r\n"
           "    Formel = x\r\n"
           "End Function\r\n";
}

// The module's sample with a text document that calls the script's function in a formula.
CString CopySampleWithScript(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName,
                             const std::string& strScript)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_DeleteAllElements(hInput, "Vexa");
    const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
    const std::string strRtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 Skript: \\cf2 f = @Formel(2) = 0\\cf0\\par\r\n}\r\n";
    NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strRtf.size()), strRtf.c_str(), 1);
    NORVIK_SetBinData(hVexa, "VBScript", static_cast<int>(strScript.size()), strScript.c_str(), 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    const CString strPath = CString(folder.Path(pszName).c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

// The markers there are, removed.
std::string TakeMarkers(const CTestFolder& folder)
{
    std::string strFound;
    for (const char* pszMarker : kMarkers) {
        const std::string strPath = folder.Path((std::string(pszMarker) + ".mark").c_str());
        if (DeleteFileA(strPath.c_str()))
            strFound += std::string(pszMarker) + ";";
    }
    return strFound;
}

std::string ScriptOf(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hVexa =
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    std::string strScript(static_cast<size_t>(NORVIK_GetBinDataLength(hVexa, "VBScript")), '\0');
    if (!strScript.empty())
        NORVIK_GetBinDataN(hVexa, "VBScript", &strScript[0], static_cast<int>(strScript.size()));
    NORVIK_CloseDoc(hDoc);
    return strScript;
}

std::string Quoted(const CString& strPath)
{
    return "\"" + std::string(static_cast<LPCSTR>(strPath)) + "\"";
}

std::string FileText(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A setting of the settings' section for the life of the object, then 0.
class CScopedSetting
{
public:
    CScopedSetting(const char* pszSection, const char* pszName, int nValue)
        : m_pszSection(pszSection), m_pszName(pszName)
    {
        g_RegSettings.SetInt(pszSection, pszName, nValue);
    }
    ~CScopedSetting() { g_RegSettings.SetInt(m_pszSection, m_pszName, 0); }
    CScopedSetting(const CScopedSetting&) = delete;
    CScopedSetting& operator=(const CScopedSetting&) = delete;

private:
    const char* m_pszSection;
    const char* m_pszName;
};
}

TEST_P(CPlugInModuleTest, ADocumentsScriptRunsOnlyWhenTheUserAllowedIt)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const std::string strScript = MarkerScript(folder.Path());
    const CString strPath = CopySampleWithScript(module, folder, "Fremd.kvx", strScript);
    const std::string strProgDir(InstalledProgDir());
    CScopedSetting vexa("", "bVexa", 1);
    std::string output;
    const PlugInModuleCase::ExportCase& own = module.exports.front();
    const std::string strExport = "/export " + Quoted(strPath) + " " + own.pszProgName + " " + own.pszModuleName +
                                  " " + Quoted(CString(folder.Path("Export.kvx").c_str()));

    // Without a window ("SilentCalc" and "Export"): nothing of the script runs, the formula
    // says why, and the script stays in the file.
    ASSERT_EQ(0u, RunHostUnattended(strProgDir, "/calc " + Quoted(strPath), &output)) << output;
    EXPECT_EQ("", TakeMarkers(folder)) << output;
    const std::string strResult = FileText(folder.Path("Fremd.rtf"));
    EXPECT_NE(std::string::npos, strResult.find("Makros dieses Dokuments sind nicht aktiviert")) << strResult;
    EXPECT_EQ(strScript, ScriptOf(strPath));
    ASSERT_EQ(0u, RunHostUnattended(strProgDir, strExport, &output)) << output;
    EXPECT_EQ("", TakeMarkers(folder)) << output;
    EXPECT_EQ(strScript, ScriptOf(CString(folder.Path("Export.kvx").c_str())));

    // A window session without a user: asked, answered by nobody ("Makros deaktivieren" is the
    // default), nothing runs and no answer is kept.
    ASSERT_EQ(0u, RunHostUnattended(strProgDir, Quoted(strPath), &output)) << output;
    EXPECT_NE(std::string::npos, output.find("Dieses Dokument enthält Makros.")) << output;
    EXPECT_EQ("", TakeMarkers(folder)) << output;
    EXPECT_EQ(strScript, ScriptOf(strPath));
    CString strKey(strPath);
    strKey.MakeLower();
    CString strKept;
    g_RegSettings.GetString("Vexa\\documentMacros", strKey, &strKept, "");
    EXPECT_EQ(CString(), strKept);

    // A window session asks again; answered "Makros deaktivieren", nothing runs and the file
    // keeps its script. The answer is kept: the next session asks nothing.
    ASSERT_EQ(0u, RunHostAnswering(strProgDir, Quoted(strPath), "n", &output)) << output;
    EXPECT_NE(std::string::npos, output.find("Dieses Dokument enthält Makros.")) << output;
    EXPECT_NE(std::string::npos, output.find("Dieses Dokument enthält Makros.")) << output;
    EXPECT_EQ("", TakeMarkers(folder)) << output;
    EXPECT_EQ(strScript, ScriptOf(strPath));
    ASSERT_EQ(0u, RunHostAnswering(strProgDir, Quoted(strPath), "y", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("Dieses Dokument enthält Makros.")) << output;
    EXPECT_EQ("", TakeMarkers(folder)) << output;

    // Another file, answered "Makros aktivieren": its hooks run on opening and saving.
    const CString strAllowed = CopySampleWithScript(module, folder, "Erlaubt.kvx", strScript);
    ASSERT_EQ(0u, RunHostAnswering(strProgDir, Quoted(strAllowed), "y", &output)) << output;
    EXPECT_NE(std::string::npos, output.find("Dieses Dokument enthält Makros.")) << output;
    const std::string strWindow = TakeMarkers(folder);
    EXPECT_NE(std::string::npos, strWindow.find("init;")) << output;
    EXPECT_NE(std::string::npos, strWindow.find("exit;")) << output;

    // The setting on: runs without a window run the script too (a new copy, so that it is
    // calculated).
    CScopedSetting hooks("Vexa", "bDocumentHooks", 1);
    const CString strHeadless = CopySampleWithScript(module, folder, "Ohne.kvx", strScript);
    ASSERT_EQ(0u, RunHostUnattended(strProgDir, "/calc " + Quoted(strHeadless), &output)) << output;
    EXPECT_EQ("init;start;formel;exit;", TakeMarkers(folder)) << output;
    ASSERT_EQ(0u, RunHostUnattended(strProgDir, strExport, &output)) << output;
    EXPECT_NE("", TakeMarkers(folder)) << output;
}
