// The script dialog: the three script places, each edited in the script engine's editor, the
// choice of another user macro file, the help pages, and what Cancel leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <makrel.h>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMkEditorDlg.h"
#include "CShownWindowDriver.h"
#include "CTestFolder.h"
#include "CVexaDlgVBS.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "HelpFiles.h"
#include "ToolDialogsTestSupport.h"

namespace
{
// The starting texts of the maker's file, the user file and the document script, plus kEdited, the
// text the editor answers with.
const std::string kTrx = "Function Trx(x)\r\n  Trx = x\r\nEnd Function\r\n";
const std::string kUser = "Function Benutzer(x)\r\n  Benutzer = x\r\nEnd Function\r\n";
const std::string kScript = "Function Dok()\r\n  Dok = 1\r\nEnd Function\r\n";
const std::string kEdited = "Function Neu(x)\r\n  Neu = 2 * x\r\nEnd Function\r\n";

// The script engine's calls, filled by RecordCall while a CEngineRecorder exists.
std::vector<std::string> g_calls;

void RecordCall(int, const char* pszCall, void*)
{
    g_calls.push_back(pszCall);
}

// Records the script engine's calls for its lifetime; its editor then answers at once.
struct CEngineRecorder
{
    // Clears the earlier calls and installs the hook. The destructor removes it again.
    CEngineRecorder()
    {
        g_calls.clear();
        MAKREL_SetTestHook(&RecordCall, nullptr);
    }
    ~CEngineRecorder() { MAKREL_SetTestHook(nullptr, nullptr); }
};

// The script engine's editor, once shown, gets the edited text and OK.
void AnswerEditorWithEditedText()
{
    // Waits for the editor window by its caption, puts kEdited into its script field and posts OK.
    // Call it again before each editor that is to get an answer.
    CShownWindowDriver::WhenShown(CMkEditorDlg::kCaption, [](HWND hEditor) {
        SetDlgItemTextA(hEditor, CMkEditorDlg::IDC_SCRIPT, kEdited.c_str());
        PostMessageA(hEditor, WM_COMMAND, IDOK, 0);
    });
}

// Each shell open is recorded as "file parameters".
std::vector<std::string> g_shellCalls;

void RecordShell(const char* pszFile, const char* pszParameters)
{
    g_shellCalls.push_back(std::string(pszFile) + " " + pszParameters);
}

class CVexaDlgVBSTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both macro files are written into a test folder. The dialog gets their paths, a fresh
        // engine session and the document script.
        m_folder.WriteFile("trx.bas", kTrx);
        m_folder.WriteFile("user.bas", kUser);
        m_hSession = MAKREL_StartSession();
        m_dlg.m_hScript = m_hSession;
        m_dlg.m_strTrxMacroFile = m_folder.Path("trx.bas").c_str();
        m_dlg.m_strUserMacroFile = m_folder.Path("user.bas").c_str();
        m_dlg.m_strScript = kScript.c_str();
    }
    // Ends the session that SetUp started.
    void TearDown() override { MAKREL_EndSession(m_hSession); }

    // Runs the dialog with the user's actions; answers how it ended.
    INT_PTR Run(const std::function<void(CDialog*)>& actions)
    {
        // The actions receive the dialog once it is shown and must close it so DoModal returns.
        ModalHookScope hook(actions);
        return m_dlg.DoModal();
    }

    CTestFolder m_folder;
    int m_hSession = 0;
    CVexaDlgVBS m_dlg;
};
}

TEST_F(CVexaDlgVBSTest, ShowsTheFilesAndKeepsTheMakersFileFromTyping)
{
    EXPECT_EQ(IDOK, Run([&](CDialog* pDlg) {
        EXPECT_EQ(m_folder.Path("trx.bas"), ControlText(pDlg, IDC_VBS_TRX_FILE));
        EXPECT_EQ(m_folder.Path("user.bas"), ControlText(pDlg, IDC_VBS_USER_FILE));
        // The maker's file field is read-only; the user file field takes typing.
        EXPECT_TRUE(pDlg->GetDlgItem(IDC_VBS_TRX_FILE)->GetStyle() & ES_READONLY);
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_VBS_USER_FILE)->GetStyle() & ES_READONLY);
        EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "docwindows_vbs.png", true));
        ClickControl(pDlg, IDOK);
    }));
}

TEST_F(CVexaDlgVBSTest, EachBearbeitenOpensTheEnginesEditorOnItsText)
{
    CEngineRecorder recorder;
    EXPECT_EQ(IDCANCEL, Run([&](CDialog* pDlg) {
        ClickControl(pDlg, IDC_VBS_EDIT_TRX);
        ClickControl(pDlg, IDC_VBS_EDIT_USER);
        ClickControl(pDlg, IDC_VBS_EDIT_SCRIPT);
        ClickControl(pDlg, IDCANCEL);
    }));
    // Each "Bearbeiten" calls EditMacro with its place's text: the maker's file, then the user
    // file, then the document script. The files keep their text.
    const std::vector<std::string> expected = { "EditMacro(\"" + kTrx + "\", \"\", -1, -1)",
                                                "EditMacro(\"" + kUser + "\", \"\", -1, -1)",
                                                "EditMacro(\"" + kScript + "\", \"\", -1, -1)" };
    EXPECT_EQ(expected, g_calls);
    EXPECT_EQ(kTrx, CTestFolder::ReadFile(m_folder.Path("trx.bas")));
    EXPECT_EQ(kUser, CTestFolder::ReadFile(m_folder.Path("user.bas")));
}

TEST_F(CVexaDlgVBSTest, WhatTheEditorAnswersReplacesTheFileAndTheScript)
{
    const std::string strNew = m_folder.Path("neu.bas");
    EXPECT_EQ(IDOK, Run([&](CDialog* pDlg) {
        // A user file typed in that does not exist yet is made with what the user wrote.
        pDlg->SetDlgItemText(IDC_VBS_USER_FILE, strNew.c_str());
        // The answer is set up again before the second click. HasRun confirms that the first
        // editor got its answer.
        AnswerEditorWithEditedText();
        ClickControl(pDlg, IDC_VBS_EDIT_USER);
        EXPECT_TRUE(CShownWindowDriver::HasRun());
        AnswerEditorWithEditedText();
        ClickControl(pDlg, IDC_VBS_EDIT_SCRIPT);
        ClickControl(pDlg, IDOK);
    }));
    // The typed user file is created with the edited text and becomes the dialog's user file. The
    // script is replaced, and the old user file is unchanged.
    EXPECT_EQ(kEdited, CTestFolder::ReadFile(strNew));
    EXPECT_STREQ(strNew.c_str(), m_dlg.m_strUserMacroFile);
    EXPECT_STREQ(kEdited.c_str(), m_dlg.m_strScript);
    EXPECT_EQ(kUser, CTestFolder::ReadFile(m_folder.Path("user.bas")));
}

TEST_F(CVexaDlgVBSTest, AFileEditedStaysSavedAfterCancel)
{
    // The edited maker's file is written while the dialog is still open, so Cancel does not undo
    // it.
    EXPECT_EQ(IDCANCEL, Run([&](CDialog* pDlg) {
        AnswerEditorWithEditedText();
        ClickControl(pDlg, IDC_VBS_EDIT_TRX);
        ClickControl(pDlg, IDCANCEL);
    }));
    EXPECT_EQ(kEdited, CTestFolder::ReadFile(m_folder.Path("trx.bas")));
}

TEST_F(CVexaDlgVBSTest, WithoutANameOrASessionNothingIsEdited)
{
    CEngineRecorder recorder;
    CMessageBoxRecorder boxes;
    // Without a session, the two edit clicks each give the same "not available" message. The third
    // click, with the user file name empty, gives the name prompt, so the name is checked first.
    // Neither the engine, the file nor the script is touched.
    m_dlg.m_hScript = 0;
    EXPECT_EQ(IDCANCEL, Run([&](CDialog* pDlg) {
        ClickControl(pDlg, IDC_VBS_EDIT_USER);
        ClickControl(pDlg, IDC_VBS_EDIT_SCRIPT);
        pDlg->SetDlgItemText(IDC_VBS_USER_FILE, "");
        ClickControl(pDlg, IDC_VBS_EDIT_USER);
        ClickControl(pDlg, IDCANCEL);
    }));
    ASSERT_EQ(3u, boxes.Texts().size());
    EXPECT_EQ(0u, boxes.Texts()[0].find("Der Skripteditor steht nicht zur Verfügung"));
    EXPECT_EQ(boxes.Texts()[0], boxes.Texts()[1]);
    EXPECT_EQ("Bitte geben Sie zuerst den Namen der Makrodatei an.", boxes.Texts()[2]);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(kUser, CTestFolder::ReadFile(m_folder.Path("user.bas")));
    EXPECT_STREQ(kScript.c_str(), m_dlg.m_strScript);
}

TEST_F(CVexaDlgVBSTest, AnotherUserFileIsChosenInTheFileDialog)
{
    struct
    {
        INT_PTR answer;
        std::string shown;
    } const cases[] = { { IDOK, "C:\\Makros\\andere.vbs" }, { IDCANCEL, m_folder.Path("user.bas") } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        m_dlg.m_strUserMacroFile = m_folder.Path("user.bas").c_str();
        std::string strKind;
        CommonDialogHookScope files([&](const char* pszKind, CString& strPath) {
            strKind = pszKind;
            strPath = "C:\\Makros\\andere.vbs";
            return c.answer;
        });
        char szBefore[MAX_PATH] = {};
        // The current directory is noted so the test can check that choosing a file leaves it
        // unchanged.
        GetCurrentDirectoryA(MAX_PATH, szBefore);
        Run([&](CDialog* pDlg) {
            ClickControl(pDlg, IDC_VBS_CHOOSE_USER);
            EXPECT_EQ(c.shown, ControlText(pDlg, IDC_VBS_USER_FILE));
            ClickControl(pDlg, IDCANCEL);
        });
        // The file dialog was opened for opening a file.
        EXPECT_EQ("open", strKind);
        char szAfter[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, szAfter);
        EXPECT_STREQ(szBefore, szAfter);
    }
}

TEST_F(CVexaDlgVBSTest, TheHelpButtonsOpenTheirPages)
{
    g_shellCalls.clear();
    // The shell hook records the help calls instead of opening anything, and is reset right after
    // the run.
    SetShellOpenHook(&RecordShell);
    Run([&](CDialog* pDlg) {
        ClickControl(pDlg, IDC_VBS_HELP);
        ClickControl(pDlg, IDC_VBS_SCRIPT_HELP);
        ClickControl(pDlg, IDCANCEL);
    });
    SetShellOpenHook(nullptr);
    ASSERT_EQ(2u, g_shellCalls.size());
    // The first button opens the program's script help page and the second the script engine's own
    // help.
    EXPECT_NE(std::string::npos, g_shellCalls[0].find("tr-vexa.chm::/Visual_Basic_Script.htm")) << g_shellCalls[0];
    EXPECT_NE(std::string::npos, g_shellCalls[1].find("script56.chm::/html/vsgrpfeatures.htm")) << g_shellCalls[1];
}
