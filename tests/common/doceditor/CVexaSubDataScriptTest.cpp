// The sub-document's script session against the real script engine: macro files, the
// document's script, the hooks with the position's file, errors opening the editor.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <makrel.h>
#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CMkEditorDlg.h"
#include "CRegSettings.h"
#include "CShownWindowDriver.h"
#include "CTestFolder.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "DocEditorTestSupport.h"
#include "Sha256Digest.h"
#include "SystemFolders.h"

namespace
{
// Each hook appends a tagged entry to the global gAufrufe, and Aufrufe() returns it, so a test can
// read which hooks ran, in what order and with what arguments. Init records title and folder, Exit
// records only the title, and Start and End record only their tag. Since gAufrufe starts Empty,
// the result is "" when no hook ran.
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
    // The path given here is the one the hooks later split into title and folder, for example
    // C:\Projekte\Haus\Pos1.kvx gives Pos1 and C:\Projekte\Haus.
    const int hDoc = NORVIK_CreateDoc(pszPath);
    *phVexa = NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    NORVIK_SetBinData(*phVexa, "rtfData", 5, "{\\rtf", 1);
    // The script is stored as strlen bytes with no terminating zero, which is why the read-back at
    // 221 sizes its buffer from the stored length.
    NORVIK_SetBinData(*phVexa, "VBScript", static_cast<int>(strlen(pszScript)), pszScript, 1);
    // The caller owns the returned document and must close it with NORVIK_CloseDoc, as the
    // CReadPosition destructor and the end of the no-hook test do.
    return hDoc;
}

// A position that has read such a document, in a window or not.
class CReadPosition
{
public:
    // hVexa is declared before hDoc, so its default 0 is set first and MakeDocument then writes
    // the real handle into it. If the order were reversed, the default initializer would overwrite
    // the handle with 0.
    CReadPosition(const char* pszPath, const char* pszScript, bool bWindow = false)
        : hDoc(MakeDocument(pszPath, pszScript, &hVexa))
    {
        // The document handle and the window flag are set before ReadXml because reading is what
        // loads the script, asks the question in a window and runs the Init hook.
        position.m_hDoc = hDoc;
        position.m_bInWindow = bWindow;
        position.m_subDoc.ReadXml(hVexa);
    }
    ~CReadPosition() { NORVIK_CloseDoc(hDoc); }
    int hVexa = 0;
    const int hDoc;
    CTestPosition position;
};

// Runs Aufrufe() in the session and returns its string result. The declined and switched-off tests
// expect "" here whether no hook ran or the script was withheld.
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
    // The userMacroFile setting replaces the user file's name as given; the maker file name is not
    // checked here.
    CScopedVexaSetting user("userMacroFile", "E:\\Makros\\meine.vbs");
    GetMacroFileNames(strMaker, strUser);
    EXPECT_EQ(CString("E:\\Makros\\meine.vbs"), strUser);
}

TEST_F(CVexaSubDataTest, ReadingLoadsTheMacrosAndRunsTheInitHookWithTitleAndFolder)
{
    // Outside a window, hooks run only when bDocumentHooks is "1", as the test at the end of this
    // group shows.
    CScopedVexaSetting hooks("bDocumentHooks", "1");
    CReadPosition read("C:\\Projekte\\Haus\\Pos1.kvx", kHooks);
    CTestPosition& position = read.position;
    // Init runs during ReadXml: the title is the file name without .kvx, and the folder has no
    // trailing backslash.
    EXPECT_EQ("Init:Pos1|C:\\Projekte\\Haus;", Calls(position.m_subDoc));
    // The shipped macro files are loaded with the document's script.
    EXPECT_DOUBLE_EQ(5.0, MAKREL_Execute(position.m_subDoc.GetScriptSession(), "Verdoppeln(2.5)"));
    // Neither Verdoppeln nor Plus1 is defined in kHooks, so both results come from the macro files
    // loaded with the script.
    EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(position.m_subDoc.GetScriptSession(), "Plus1(2.5)"));

    position.m_subDoc.RunDocumentHook(CVexaSubData::HOOK_START_CALCULATION);
    position.m_subDoc.RunDocumentHook(CVexaSubData::HOOK_END_CALCULATION);
    // WriteXml returns 1 and runs the Exit hook, which is why Exit:Pos1 follows Start and Ende in
    // the expected string.
    ASSERT_EQ(1, position.m_subDoc.WriteXml(read.hVexa, 0));
    EXPECT_EQ("Init:Pos1|C:\\Projekte\\Haus;Start;Ende;Exit:Pos1;", Calls(position.m_subDoc));
}

TEST_F(CVexaSubDataTest, HookArgumentsKeepTheirQuotationMarks)
{
    CScopedVexaSetting hooks("bDocumentHooks", "1");
    // The path holds quotation marks and text shaped like a statement. Split at the last backslash
    // with .kvx dropped, the title is x") : Boese("1 and the folder is C:\A"B. Both must reach the
    // hook literally rather than as code.
    CReadPosition read("C:\\A\"B\\x\") : Boese(\"1.kvx", kHooks);
    EXPECT_EQ("Init:x\") : Boese(\"1|C:\\A\"B;", Calls(read.position.m_subDoc));
}

TEST_F(CVexaSubDataTest, NoHookRunsWithoutOwnerOrWhenSwitchedOffAndAMissingHookIsQuiet)
{
    int hVexa = 0;
    const int hDoc = MakeDocument("C:\\P\\Pos1.kvx", kHooks, &hVexa);
    {
        CScriptCallRecorder recorder;
        // A CVexaSubData outside a position has no owner; the recorder shows that its ReadXml
        // makes no Execute, AddMacro or LoadMacroFile call on the session.
        CVexaSubData preview;
        preview.ReadXml(hVexa);
        // A preview loads nothing into its session, not even the macro files.
        for (const std::string& strCall : recorder.Calls(preview.GetScriptSession())) {
            EXPECT_EQ(std::string::npos, strCall.find("Execute")) << strCall;
            EXPECT_EQ(std::string::npos, strCall.find("AddMacro")) << strCall;
            EXPECT_EQ(std::string::npos, strCall.find("LoadMacroFile")) << strCall;
        }
    }
    {
        CScopedVexaSetting off("bDocumentHooks", "0");
        CReadPosition read("C:\\P\\Pos1.kvx", kHooks);
        // With the setting at "0" and no window, Init does not run, so Calls yields "".
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
    {
        // A script without hooks: nothing shown, nothing changes.
        CScopedVexaSetting hooks("bDocumentHooks", "1");
        CMessageBoxRecorder boxes;
        CReadPosition read("C:\\P\\Pos2.kvx", "Function F(x)\r\nF = x\r\nEnd Function\r\n");
        // The script has no hook subs, yet writing back still returns 1 and shows no message box.
        EXPECT_EQ(1, read.position.m_subDoc.WriteXml(read.hVexa, 0));
        EXPECT_TRUE(boxes.Boxes().empty());
        // F still answers, so a script without hooks is loaded all the same.
        EXPECT_DOUBLE_EQ(2.0, MAKREL_Execute(read.position.m_subDoc.GetScriptSession(), "F(2)"));
    }
    // This document was made without CReadPosition, so it is closed by hand after all three
    // blocks.
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CVexaSubDataTest, ReadingRunsNoTopLevelStatementOfTheScript)
{
    CScopedVexaSetting hooks("bDocumentHooks", "1");
    CReadPosition read("C:\\P\\Pos1.kvx", "Dim n\r\nn = 5\r\nFunction Wert()\r\n  Wert = n\r\nEnd Function\r\n");
    const int hSession = read.position.m_subDoc.GetScriptSession();
    // The top-level Dim n and n = 5 are not executed at load, so n stays Empty, Wert() yields 0
    // and no error is recorded.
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
    // As the script dialog: the user confirmed the script he wrote.
    subDoc.AllowOwnScript();
    // The recorder sees only the session calls made from here on, which is why the count below
    // starts with ClearSession.
    CScriptCallRecorder recorder;
    EXPECT_FALSE(subDoc.LoadMacros(FALSE));
    const std::vector<std::string> calls = recorder.Calls(subDoc.GetScriptSession());
    // There are exactly four calls: clear, load the maker file (only the prefix is checked), load
    // the user file, then open the editor on its text. The error message is built from the line
    // number and the trimmed line text. Column 13 is where the + sits in "  Plus2 = x +", counted
    // from 1. No call adds the document's script.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("ClearSession()", calls[0]);
    EXPECT_EQ(0u, calls[1].find("LoadMacroFile(\"")) << calls[1];
    EXPECT_EQ("LoadMacroFile(\"" + folder.Path("user.bas") + "\")", calls[2]);
    EXPECT_EQ("EditMacro(\"" + strText + "\", \"Syntaxfehler\nZeile 2: Plus2 = x +\", 2, 13)", calls[3]);
    // The editor's answer is stored; the file is whole.
    EXPECT_EQ(strText, CTestFolder::ReadFile(folder.Path("user.bas")));
    // Eigen is undefined because the non-silent load stopped at the user file, so Execute yields
    // 0.
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(subDoc.GetScriptSession(), "Eigen()"));

    // Silent: every step runs.
    EXPECT_TRUE(subDoc.LoadMacros(TRUE));
    // In silent mode the failing user file does not stop the load, and the document's own script
    // is added: Eigen returns 1.
    EXPECT_DOUBLE_EQ(1.0, MAKREL_Execute(subDoc.GetScriptSession(), "Eigen()"));
}

TEST_F(CVexaSubDataTest, AnErrorInTheDocumentsScriptGivesItToTheEditor)
{
    CVexaSubData subDoc;
    subDoc.m_strScript = "Function A(x)\r\n  A = x\r\nEnd Function\r\nMsgBox 1\r\n";
    subDoc.AllowOwnScript();
    CScriptCallRecorder recorder;
    EXPECT_FALSE(subDoc.LoadMacros(FALSE));
    const std::vector<std::string> calls = recorder.Calls(subDoc.GetScriptSession());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(0u, calls.back().find("EditMacro(\"Function A(x)")) << calls.back();
    EXPECT_NE(std::string::npos, calls.back().find("\", 4, 0)")) << calls.back();
    // The editor call's answer leaves m_strScript exactly as it was.
    EXPECT_EQ(CString("Function A(x)\r\n  A = x\r\nEnd Function\r\nMsgBox 1\r\n"), subDoc.m_strScript);
}

TEST_F(CVexaSubDataTest, AWindowAsksOnceADeclinedScriptRunsNothingAndStaysInTheDocument)
{
    const char kPath[] = "C:\\Projekte\\Fremd\\Abgelehnt.kvx";
    {
        CMessageBoxRecorder boxes;
        // The queued IDNO answers the single question that reading in a window raises.
        boxes.QueueAnswer(IDNO);
        CReadPosition read(kPath, kHooks, true);
        ASSERT_EQ(1u, boxes.Boxes().size());
        const CMessageBoxRecorder::Box& box = boxes.Boxes()[0];
        EXPECT_EQ(0u, box.text.find("Dieses Dokument enthält Makros. ")) << box.text;
        EXPECT_NE(std::string::npos, box.text.find(kPath)) << box.text;
        // The box is Yes/No with a warning icon, and No, the second button, is the default.
        EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2), box.type);
        CVexaSubData& subDoc = read.position.m_subDoc;
        EXPECT_FALSE(subDoc.IsOwnScriptAllowed());
        // A declined script runs no hook: neither Start here nor Exit during WriteXml adds
        // anything to Calls.
        subDoc.RunDocumentHook(CVexaSubData::HOOK_START_CALCULATION);
        ASSERT_EQ(1, subDoc.WriteXml(read.hVexa, 0));
        EXPECT_EQ("", Calls(subDoc));
        // The macro files are there; the script is written back as it was.
        EXPECT_DOUBLE_EQ(5.0, MAKREL_Execute(subDoc.GetScriptSession(), "Verdoppeln(2.5)"));
        // The stored length sizes the buffer exactly, so strWritten compares equal to kHooks with
        // no trailing zero.
        std::string strWritten(static_cast<size_t>(NORVIK_GetBinDataLength(read.hVexa, "VBScript")), '\0');
        NORVIK_GetBinDataN(read.hVexa, "VBScript", &strWritten[0], static_cast<int>(strWritten.size()));
        EXPECT_EQ(std::string(kHooks), strWritten);
    }
    {
        // The answer is kept for the file and its script.
        CMessageBoxRecorder boxes;
        // The same path with the same script shows no box: the declined answer was kept and the
        // script again runs nothing.
        CReadPosition read(kPath, kHooks, true);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
}

TEST_F(CVexaSubDataTest, AnActivatedScriptRunsAndAChangedScriptAsksAgain)
{
    const char kPath[] = "C:\\Projekte\\Eigen\\Erlaubt.kvx";
    {
        CMessageBoxRecorder boxes;
        // Yes lets Init run at once; the second read at 246 asks nothing and runs Init again from
        // the kept answer.
        boxes.QueueAnswer(IDYES);
        CReadPosition read(kPath, kHooks, true);
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Init:Erlaubt|C:\\Projekte\\Eigen;", Calls(read.position.m_subDoc));
    }
    {
        CMessageBoxRecorder boxes;
        CReadPosition read(kPath, kHooks, true);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ("Init:Erlaubt|C:\\Projekte\\Eigen;", Calls(read.position.m_subDoc));
    }
    {
        // Appending a function changes the script's bytes, so the kept answer no longer matches
        // and the user is asked again. IDNO then withholds the whole script, including the hooks
        // that are unchanged.
        const std::string strChanged = std::string(kHooks) + "Function Neu()\r\nNeu = 1\r\nEnd Function\r\n";
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDNO);
        CReadPosition read(kPath, strChanged.c_str(), true);
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
}

TEST_F(CVexaSubDataTest, WithoutAWindowOnlyTheSettingLetsTheScriptRunAndNothingIsAsked)
{
    // The recorder covers both blocks, so the check at 273 proves that neither read showed a box.
    CMessageBoxRecorder boxes;
    {
        CReadPosition read("C:\\P\\Ohne.kvx", kHooks);
        // Without a window and without the setting, even an explicit hook call adds nothing.
        read.position.m_subDoc.RunDocumentHook(CVexaSubData::HOOK_END_CALCULATION);
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
    {
        CScopedVexaSetting hooks("bDocumentHooks", "1");
        CReadPosition read("C:\\P\\Ohne.kvx", kHooks);
        EXPECT_EQ("Init:Ohne|C:\\P;", Calls(read.position.m_subDoc));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CVexaSubDataTest, TheQuestionNamesItsButtonsWholeAndDeactivatesByDefault)
{
    // The box function in force is saved and replaced by NULL for this read, and put back at 317
    // once the read has returned.
    const AFX_MSGBOX_FUNC pfnBefore = AfxSetMessageBoxFunc(NULL);
    std::string strYes;
    std::string strNo;
    bool bFits = false;
    std::string strPlaces;
    bool bSaved = false;
    // The callback is registered for the window whose caption is the application name, which is
    // the question box's caption.
    CShownWindowDriver::WhenShown(AfxGetAppName(), [&](HWND hBox) {
        // szText is reused: after the second read it holds the No text, and that is the text
        // measured at 302.
        char szText[64] = "";
        ::GetDlgItemTextA(hBox, IDYES, szText, sizeof(szText));
        strYes = szText;
        ::GetDlgItemTextA(hBox, IDNO, szText, sizeof(szText));
        strNo = szText;
        // Each button is as wide as its text, inside the box, and they do not overlap.
        RECT rcYes, rcNo, rcBox;
        ::GetWindowRect(::GetDlgItem(hBox, IDYES), &rcYes);
        ::GetWindowRect(::GetDlgItem(hBox, IDNO), &rcNo);
        ::GetWindowRect(hBox, &rcBox);
        const HWND hNo = ::GetDlgItem(hBox, IDNO);
        HDC hDC = ::GetDC(hNo);
        // The No button's own font is measured, or the box's font if the button reports none. The
        // old font is restored before the DC is released.
        HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(hNo, WM_GETFONT, 0, 0));
        if (hFont == NULL)
            hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(hBox, WM_GETFONT, 0, 0));
        HGDIOBJ hOld = hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
        SIZE size = {};
        ::GetTextExtentPoint32A(hDC, szText, lstrlenA(szText), &size);
        if (hOld != NULL)
            ::SelectObject(hDC, hOld);
        ::ReleaseDC(hNo, hDC);
        // The No button must be wider than its measured text, Yes must end where No begins or
        // earlier, and both must lie inside the box's left and right edges.
        bFits = rcNo.right - rcNo.left > size.cx && rcYes.right <= rcNo.left && rcYes.left > rcBox.left &&
                rcNo.right < rcBox.right;
        // strPlaces serves only as the failure message: the box, Yes and No spans and the text
        // width.
        strPlaces = std::to_string(rcBox.left) + ".." + std::to_string(rcBox.right) + ": " +
                    std::to_string(rcYes.left) + ".." + std::to_string(rcYes.right) + ", " +
                    std::to_string(rcNo.left) + ".." + std::to_string(rcNo.right) + ", text " + std::to_string(size.cx);
        bSaved = CWindowPicture::SavePng(hBox, "document-macros-question.png", true);
        // Enter takes the default button.
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
        ::PostMessageA(::GetFocus(), WM_KEYUP, VK_RETURN, 0);
    });
    CReadPosition read("C:\\Projekte\\Bild\\Frage.kvx", kHooks, true);
    AfxSetMessageBoxFunc(pfnBefore);
    // Without this guard, an unseen box would leave the strings empty and bFits false for a
    // different reason.
    ASSERT_TRUE(CShownWindowDriver::HasRun());
    EXPECT_EQ("Makros aktivieren", strYes);
    EXPECT_EQ("Makros deaktivieren", strNo);
    EXPECT_TRUE(bFits) << strPlaces;
    EXPECT_TRUE(bSaved);
    // Enter took the default No button, so the script is not allowed and no hook ran.
    EXPECT_FALSE(read.position.m_subDoc.IsOwnScriptAllowed());
    EXPECT_EQ("", Calls(read.position.m_subDoc));
}

namespace
{
// Two scripts of one function with the same 64-bit FNV-1a value (found by a collision search): a
// key of that hash would let the second pass for the first.
const char kHarmless[] = "Function Wert()\r\n    Wert = 1 ' af80fdcc13395986\r\nEnd Function\r\n";
const char kSwapped[] = "Function Wert()\r\n    Wert = 2 ' bb1d7cc753dfd58d\r\nEnd Function\r\n";
// SHA-256 of kHarmless's bytes.
const char kHarmlessDigest[] = "9e316450f4ddb79d2ebe8a005abc557bb89432dc411d57c969b7cc89b853752c";

// This is the 64-bit FNV-1a hash: start from the offset basis, then for each byte xor it in and
// multiply by the FNV prime, wrapping modulo 2^64. Iterating unsigned char keeps bytes above 127
// from sign-extending. An empty string returns the offset basis.
unsigned long long Fnv1a64(const std::string& str)
{
    unsigned long long nHash = 14695981039346656037ull;
    for (unsigned char c : str) {
        nHash ^= c;
        nHash *= 1099511628211ull;
    }
    return nHash;
}

// Kept answers are read from Vexa\documentMacros under the lowercased path, with "" when none is
// stored; tests that write an answer directly use the lowercased path to match.
CString KeptAnswer(const char* pszPath)
{
    CString strName(pszPath);
    strName.MakeLower();
    CString strAnswer;
    g_RegSettings.GetString("Vexa\\documentMacros", strName, &strAnswer, "");
    return strAnswer;
}

// Wert() yields 0 when the script was withheld and Wert is undefined.
double Wert(CVexaSubData& subDoc)
{
    return MAKREL_Execute(subDoc.GetScriptSession(), "Wert()");
}
}

TEST_F(CVexaSubDataTest, AScriptWithTheWeakHashOfAnAllowedOneAtItsPathAsksAgain)
{
    ASSERT_NE(std::string(kHarmless), std::string(kSwapped));
    // This precondition makes sure the second read can only ask again if the key tells the two
    // scripts apart by more than this hash.
    ASSERT_EQ(Fnv1a64(kHarmless), Fnv1a64(kSwapped));
    const char kPath[] = "C:\\Projekte\\Geteilt\\Tausch.kvx";
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        CReadPosition read(kPath, kHarmless, true);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_DOUBLE_EQ(1.0, Wert(read.position.m_subDoc));
    }
    {
        // The other script put at the same path is another script.
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDNO);
        CReadPosition read(kPath, kSwapped, true);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Dieses Dokument enthält Makros. "));
        EXPECT_FALSE(read.position.m_subDoc.IsOwnScriptAllowed());
        // The check is only that the swapped script's value 2 never appears, whatever the withheld
        // call returns.
        EXPECT_NE(2.0, Wert(read.position.m_subDoc));
    }
}

TEST_F(CVexaSubDataTest, TheAnswerIsKeptWithTheScriptsSha256AndAnAnswerOfTheOlderFormAsksOnceMore)
{
    const char kPath[] = "C:\\Projekte\\Eigen\\Digest.kvx";
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        CReadPosition read(kPath, kHarmless, true);
        EXPECT_EQ(1u, boxes.Boxes().size());
    }
    // An activating answer is kept as "1 " followed by the hex SHA-256 of the script's bytes.
    EXPECT_EQ(CString("1 ") + kHarmlessDigest, KeptAnswer(kPath));

    // Each script is its exact bytes: one byte changed asks again.
    std::string strOneByte(kHarmless);
    // The first '1' in kHarmless is the value in Wert = 1, so the script becomes Wert = 3, one
    // byte different.
    strOneByte[strOneByte.find('1')] = '3';
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDNO);
        CReadPosition read(kPath, strOneByte.c_str(), true);
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_FALSE(read.position.m_subDoc.IsOwnScriptAllowed());
    }

    // "Makros aktivieren" kept with the older 64-bit hash counts as not given.
    char szOlder[32];
    // This writes the older form: "1 " and 16 lowercase hex digits, zero-padded, of the FNV-1a
    // value. That is 19 characters with the terminator, inside the 32-byte buffer.
    snprintf(szOlder, sizeof szOlder, "1 %016llx", Fnv1a64(kHarmless));
    g_RegSettings.SetString("Vexa\\documentMacros", "c:\\projekte\\eigen\\digest.kvx", szOlder);
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        CReadPosition read(kPath, kHarmless, true);
        // The older form counts as no answer, so the box appears. After Yes, the kept answer is
        // rewritten in the SHA-256 form, which 418 checks and which lets 421 ask nothing.
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_DOUBLE_EQ(1.0, Wert(read.position.m_subDoc));
    }
    EXPECT_EQ(CString("1 ") + kHarmlessDigest, KeptAnswer(kPath));
    {
        CMessageBoxRecorder boxes;
        CReadPosition read(kPath, kHarmless, true);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_DOUBLE_EQ(1.0, Wert(read.position.m_subDoc));
    }
}

TEST_F(CVexaSubDataTest, AQuestionNobodyAnsweredWithholdsTheScriptAndKeepsNoAnswer)
{
    const char kPath[] = "C:\\Projekte\\Fremd\\Unbeaufsichtigt.kvx";
    // The kept answer for this path starts empty, so the first read must ask.
    g_RegSettings.SetString("Vexa\\documentMacros", "c:\\projekte\\fremd\\unbeaufsichtigt.kvx", "");
    {
        // A run without a user: the box function gives no answer, the default button stands.
        CMessageBoxRecorder boxes;
        // A box function returning 0 picks neither button; the script is withheld and, as 440
        // shows, no answer is kept.
        boxes.QueueAnswer(0);
        CReadPosition read(kPath, kHooks, true);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_FALSE(read.position.m_subDoc.IsOwnScriptAllowed());
        EXPECT_EQ("", Calls(read.position.m_subDoc));
    }
    EXPECT_EQ(CString(), KeptAnswer(kPath));
    {
        // The user is asked the next time.
        CMessageBoxRecorder boxes;
        // Because nothing was kept, the next read asks again, and Yes lets Init run.
        boxes.QueueAnswer(IDYES);
        CReadPosition read(kPath, kHooks, true);
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Init:Unbeaufsichtigt|C:\\Projekte\\Fremd;", Calls(read.position.m_subDoc));
    }
}

TEST_F(CVexaSubDataTest, AScriptTheUserCorrectsAfterALoadErrorIsKeptAsAllowed)
{
    const char kPath[] = "C:\\Projekte\\Eigen\\Korrigiert.kvx";
    const std::string strBroken = "Function Wert()\r\n    Wert = 1 +\r\nEnd Function\r\n";
    const std::string strCorrected = "Function Wert()\r\n    Wert = 1 + 4\r\nEnd Function\r\n";
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES);
    CReadPosition read(kPath, strBroken.c_str(), true);
    CVexaSubData& subDoc = read.position.m_subDoc;
    ASSERT_TRUE(subDoc.IsOwnScriptAllowed());
    // Registered after the read, this drives only the editor that LoadMacros opens at 465: it puts
    // in the corrected text and presses OK.
    CShownWindowDriver::WhenShown(CMkEditorDlg::kCaption, [&](HWND hEditor) {
        SetDlgItemTextA(hEditor, CMkEditorDlg::IDC_SCRIPT, strCorrected.c_str());
        PostMessageA(hEditor, WM_COMMAND, IDOK, 0);
    });
    // This load still fails, but it takes the editor's text into m_strScript and keeps the script
    // allowed.
    EXPECT_FALSE(subDoc.LoadMacros(FALSE));
    ASSERT_TRUE(CShownWindowDriver::HasRun());
    EXPECT_EQ(CString(strCorrected.c_str()), subDoc.m_strScript);
    EXPECT_TRUE(subDoc.IsOwnScriptAllowed());
    EXPECT_TRUE(subDoc.LoadMacros(FALSE));
    // The second load succeeds with the corrected script, so Wert() gives 1 + 4 = 5.
    EXPECT_DOUBLE_EQ(5.0, Wert(subDoc));
    // The kept answer now carries the SHA-256 of the corrected text, so the next read of this
    // script will not ask.
    EXPECT_EQ(CString("1 ") + Sha256Digest(strCorrected.data(), strCorrected.size()), KeptAnswer(kPath));
}
