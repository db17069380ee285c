// The sub-document's script session against the real script engine: macro files, the
// document's script, the hooks with the position's file, errors opening the editor.
#include <gtest/gtest.h>

#include <afx.h>

#include <cstring>
#include <string>

#include <makrel.h>
#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"
#include "CVexaSubData.h"
#include "DocEditorTestSupport.h"
#include "SystemFolders.h"

namespace
{
const char kHooks[] =
    "Dim gAufrufe\r\n"
    "Sub OnInitDocument(titel, ordner)\r\n"
    "    gAufrufe = gAufrufe & \"Init:\" & titel & \"|\" & ordner & \";\"\r\n"
    "End Sub\r\n"
    "Sub OnExitDocument(titel, ordner)\r\n"
    "    gAufrufe = gAufrufe & \"Exit:\" & titel & \";\"\r\n"
    "End Sub\r\n"
    "Sub OnStartCalculation(titel, ordner)\r\n"
    "    gAufrufe = gAufrufe & \"Start;\"\r\n"
    "End Sub\r\n"
    "Sub OnEndCalculation(titel, ordner)\r\n"
    "    gAufrufe = gAufrufe & \"Ende;\"\r\n"
    "End Sub\r\n"
    "Function Aufrufe()\r\n"
    "    Aufrufe = gAufrufe\r\n"
    "End Function\r\n";

// A position document named by path, whose "Vexa" element holds the script.
int MakeDocument(const char* pszPath, const char* pszScript, int* phVexa)
{
    const int hDoc = NORVIK_CreateDoc(pszPath);
    *phVexa = NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    NORVIK_SetBinData(*phVexa, "rtfData", 5, "{\\rtf", 1);
    NORVIK_SetBinData(*phVexa, "VBScript", static_cast<int>(strlen(pszScript)), pszScript, 1);
    return hDoc;
}

// A position that has read such a document.
class CReadPosition
{
public:
    CReadPosition(const char* pszPath, const char* pszScript) : hDoc(MakeDocument(pszPath, pszScript, &hVexa))
    {
        position.m_hDoc = hDoc;
        position.m_subDoc.ReadXml(hVexa);
    }
    ~CReadPosition() { NORVIK_CloseDoc(hDoc); }
    int hVexa = 0;
    const int hDoc;
    CTestPosition position;
};

std::string Calls(CVexaSubData& subDoc)
{
    MAKREL_Execute(subDoc.GetScriptSession(), "Aufrufe()");
    return MAKREL_GetStrResult(subDoc.GetScriptSession());
}
}

TEST_F(CVexaSubDataTest, MacroFilesDefaultToTheInstallationFolder)
{
    CString strMaker;
    CString strUser;
    for (const char* pszProg : { "C:\\Kalvon\\prog", "D:\\prog" }) {
        SetProgDirOverride(pszProg);
        GetMacroFileNames(strMaker, strUser);
        const CString strInstall = pszProg[0] == 'C' ? "C:\\Kalvon\\" : "D:\\";
        EXPECT_EQ(strInstall + "VBScriptTRX.bas", strMaker);
        EXPECT_EQ(strInstall + "VBScriptUSER.bas", strUser);
    }
    SetUpTestSuite();
    CScopedVexaSetting user("userMacroFile", "E:\\Makros\\meine.vbs");
    GetMacroFileNames(strMaker, strUser);
    EXPECT_EQ(CString("E:\\Makros\\meine.vbs"), strUser);
}

TEST_F(CVexaSubDataTest, ReadingLoadsTheMacrosAndRunsTheInitHookWithTitleAndFolder)
{
    CReadPosition read("C:\\Projekte\\Haus\\Pos1.kvx", kHooks);
    CTestPosition& position = read.position;
    EXPECT_EQ("Init:Pos1|C:\\Projekte\\Haus;", Calls(position.m_subDoc));
    // The shipped macro files are loaded with the document's script.
    EXPECT_DOUBLE_EQ(5.0, MAKREL_Execute(position.m_subDoc.GetScriptSession(), "Verdoppeln(2.5)"));
    EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(position.m_subDoc.GetScriptSession(), "Plus1(2.5)"));

    position.m_subDoc.RunDocumentHook(CVexaSubData::HOOK_START_CALCULATION);
    position.m_subDoc.RunDocumentHook(CVexaSubData::HOOK_END_CALCULATION);
    ASSERT_EQ(1, position.m_subDoc.WriteXml(read.hVexa, 0));
    EXPECT_EQ("Init:Pos1|C:\\Projekte\\Haus;Start;Ende;Exit:Pos1;", Calls(position.m_subDoc));
}

TEST_F(CVexaSubDataTest, HookArgumentsKeepTheirQuotationMarks)
{
    CReadPosition read("C:\\A\"B\\x\") : Boese(\"1.kvx", kHooks);
    EXPECT_EQ("Init:x\") : Boese(\"1|C:\\A\"B;", Calls(read.position.m_subDoc));
}

TEST_F(CVexaSubDataTest, NoHookRunsWithoutOwnerOrWhenSwitchedOffAndAMissingHookIsQuiet)
{
    int hVexa = 0;
    const int hDoc = MakeDocument("C:\\P\\Pos1.kvx", kHooks, &hVexa);
    {
        CScriptCallRecorder recorder;
        CVexaSubData preview;
        preview.ReadXml(hVexa);
        for (const std::string& strCall : recorder.Calls(preview.GetScriptSession()))
            EXPECT_EQ(std::string::npos, strCall.find("Execute")) << strCall;
    }
    {
        CScopedVexaSetting off("bDocumentHooks", "0");
        CReadPosition read("C:\\P\\Pos1.kvx", kHooks);
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
    {
        // A script without hooks: nothing shown, nothing changes.
        CMessageBoxRecorder boxes;
        CReadPosition read("C:\\P\\Pos2.kvx", "Function F(x)\r\nF = x\r\nEnd Function\r\n");
        EXPECT_EQ(1, read.position.m_subDoc.WriteXml(read.hVexa, 0));
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_DOUBLE_EQ(2.0, MAKREL_Execute(read.position.m_subDoc.GetScriptSession(), "F(2)"));
    }
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CVexaSubDataTest, ReadingRunsNoTopLevelStatementOfTheScript)
{
    CReadPosition read("C:\\P\\Pos1.kvx", "Dim n\r\nn = 5\r\nFunction Wert()\r\n  Wert = n\r\nEnd Function\r\n");
    const int hSession = read.position.m_subDoc.GetScriptSession();
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(hSession, "Wert()"));
    EXPECT_STREQ("", MAKREL_GetLastError(hSession, nullptr, nullptr));
}

TEST_F(CVexaSubDataTest, AnErrorInTheUsersMacroFileOpensTheEditorOnItAndSkipsTheScript)
{
    CTestFolder folder;
    const std::string strText = "Function Plus2(x)\r\n  Plus2 = x +\r\nEnd Function\r\n";
    folder.WriteFile("user.bas", strText);
    CScopedVexaSetting user("userMacroFile", folder.Path("user.bas").c_str());
    CVexaSubData subDoc;
    subDoc.m_strScript = "Function Eigen()\r\nEigen = 1\r\nEnd Function\r\n";
    CScriptCallRecorder recorder;
    EXPECT_FALSE(subDoc.LoadMacros(FALSE));
    const std::vector<std::string> calls = recorder.Calls(subDoc.GetScriptSession());
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("ClearSession()", calls[0]);
    EXPECT_EQ(0u, calls[1].find("LoadMacroFile(\"")) << calls[1];
    EXPECT_EQ("LoadMacroFile(\"" + folder.Path("user.bas") + "\")", calls[2]);
    EXPECT_EQ("EditMacro(\"" + strText + "\", \"Syntaxfehler\nZeile 2: Plus2 = x +\", 2, 13)", calls[3]);
    // The editor's answer is stored; the file is whole.
    EXPECT_EQ(strText, CTestFolder::ReadFile(folder.Path("user.bas")));
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(subDoc.GetScriptSession(), "Eigen()"));

    // Silent: every step runs.
    EXPECT_TRUE(subDoc.LoadMacros(TRUE));
    EXPECT_DOUBLE_EQ(1.0, MAKREL_Execute(subDoc.GetScriptSession(), "Eigen()"));
}

TEST_F(CVexaSubDataTest, AnErrorInTheDocumentsScriptGivesItToTheEditor)
{
    CVexaSubData subDoc;
    subDoc.m_strScript = "Function A(x)\r\n  A = x\r\nEnd Function\r\nMsgBox 1\r\n";
    CScriptCallRecorder recorder;
    EXPECT_FALSE(subDoc.LoadMacros(FALSE));
    const std::vector<std::string> calls = recorder.Calls(subDoc.GetScriptSession());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(0u, calls.back().find("EditMacro(\"Function A(x)")) << calls.back();
    EXPECT_NE(std::string::npos, calls.back().find("\", 4, 0)")) << calls.back();
    EXPECT_EQ(CString("Function A(x)\r\n  A = x\r\nEnd Function\r\nMsgBox 1\r\n"), subDoc.m_strScript);
}
