// Sessions of the script engine on the real VBScript engine: results, hooks, errors with their
// place, statements refused at load, clearing, the editor.
#include <makrel.h>

#include "CMkEditorDlg.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At top level this script has only Option Explicit, Dim and Const, so it loads with nothing left
// out. OnInitDocument stores its arguments in gLetzter, and Letzter reads them back.
const char kMacros[] =
    "Option Explicit\n"
    "Dim gLetzter\n"
    "Const Faktor = 2\n"
    "Function Verdoppeln(x)\n"
    "    Verdoppeln = Faktor * x\n"
    "End Function\n"
    "Function Gruss(name)\n"
    "    Gruss = \"Hallo \" & name\n"
    "End Function\n"
    "Function AlsText(x)\n"
    "    AlsText = CStr(x)\n"
    "End Function\n"
    "Sub OnInitDocument(titel, ordner)\n"
    "    gLetzter = titel & \"|\" & ordner\n"
    "End Sub\n"
    "Function Letzter()\n"
    "    Letzter = gLetzter\n"
    "End Function\n";

class CSession
{
public:
    CSession() : h(MAKREL_StartSession()) {}
    ~CSession() { MAKREL_EndSession(h); }
    // Copies the error text into a std::string at once. Line and column always go to locals, so
    // callers may leave out either pointer. The line counts from 1 (-1 for a file that could not
    // be read), and it matches the "Zeile" number in the text.
    std::string Error(int* pnLine = nullptr, int* pnColumn = nullptr) const
    {
        int nLine = 0;
        int nColumn = 0;
        const std::string str = MAKREL_GetLastError(h, &nLine, &nColumn);
        if (pnLine)
            *pnLine = nLine;
        if (pnColumn)
            *pnColumn = nColumn;
        return str;
    }
    const int h;
};

// Filled by RecordCall while a CHookScope is alive; the scope clears it at the start.
std::vector<std::string> g_calls;
void RecordCall(int hSession, const char* pszCall, void*)
{
    g_calls.push_back(pszCall);
}

class CHookScope
{
public:
    // Installs the hook only for the scope's lifetime and removes it in the destructor, so later
    // tests run without it.
    CHookScope()
    {
        g_calls.clear();
        MAKREL_SetTestHook(RecordCall, nullptr);
    }
    ~CHookScope() { MAKREL_SetTestHook(nullptr, nullptr); }
};

// Execute answers a double. A string result comes from GetStrResult and is empty when the value is
// numeric, so CStr(2.5) reads as 2.5 with an empty string, "Hallo Ömer" answers 0.0, and True
// answers -1.
TEST(MakrelApiTest, NumericAndStringResults)
{
    CSession s;
    ASSERT_NE(0, s.h);
    ASSERT_EQ(1, MAKREL_AddMacro(s.h, kMacros)) << s.Error();
    EXPECT_EQ("", s.Error());

    struct Case
    {
        const char* pszStatement;
        double dValue;
        const char* pszString;
    };
    const Case kCases[] = {
        { "Verdoppeln( 1.5)", 3.0, "" },
        { "verdoppeln(2)", 4.0, "" },
        { "1 + 2 * 3", 7.0, "" },
        { "AlsText( 2.5)", 2.5, "" },     // a string that reads as a number is a number
        { "Gruss( \"Ömer\")", 0.0, "Hallo Ömer" },
        { "True", -1.0, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszStatement);
        EXPECT_DOUBLE_EQ(c.dValue, MAKREL_Execute(s.h, c.pszStatement));
        EXPECT_STREQ(c.pszString, MAKREL_GetStrResult(s.h));
        EXPECT_EQ("", s.Error());
    }
}

// A missing procedure answers 0.0, sets an error and clears the string result. The session stays
// usable, as Verdoppeln(4) = 8 shows.
TEST(MakrelApiTest, AHookIsCalledWithItsArgumentsAndAMissingOneFailsQuietly)
{
    CSession s;
    ASSERT_EQ(1, MAKREL_AddMacro(s.h, kMacros));
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "OnInitDocument( \"Pos1\", \"C:\\Projekte\\Haus\")"));
    EXPECT_EQ("", s.Error());
    MAKREL_Execute(s.h, "Letzter()");
    EXPECT_STREQ("Pos1|C:\\Projekte\\Haus", MAKREL_GetStrResult(s.h));

    // Not defined: no window, an error to ask for, nothing else changes.
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "OnExitDocument( \"Pos1\", \"C:\\P\")"));
    EXPECT_NE("", s.Error());
    EXPECT_STREQ("", MAKREL_GetStrResult(s.h));
    EXPECT_DOUBLE_EQ(8.0, MAKREL_Execute(s.h, "Verdoppeln(4)"));
}

TEST(MakrelApiTest, ASyntaxErrorGivesItsLineAndGermanTextAndAddsNothing)
{
    CSession s;
    const char kBroken[] = "Function A(x)\n  A = x\nEnd Function\nFunction B(x)\n  B = (x + \nEnd Function\n";
    EXPECT_EQ(0, MAKREL_AddMacro(s.h, kBroken));
    int nLine = 0;
    int nColumn = 0;
    const std::string strError = s.Error(&nLine, &nColumn);
    EXPECT_EQ(5, nLine);
    EXPECT_GE(nColumn, 0);
    EXPECT_NE(std::string::npos, strError.find("Syntaxfehler")) << strError;
    EXPECT_NE(std::string::npos, strError.find("Zeile 5: B = (x +")) << strError;
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "A(1)"));
    EXPECT_NE("", s.Error());

    // A run-time error inside a function: its text and place.
    ASSERT_EQ(1, MAKREL_AddMacro(s.h, "Function Teile(x)\n  Teile = 1 / x\nEnd Function\n"));
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "Teile(0)"));
    // A run-time error gives the engine's message followed by the statement's line, here 2 for
    // "Teile = 1 / x".
    EXPECT_EQ("Division durch Null\nZeile 2: Teile = 1 / x", s.Error(&nLine));
    EXPECT_EQ(2, nLine);
}

TEST(MakrelApiTest, TopLevelStatementsAreNotRunAndReported)
{
    CSession s;
    const char kScript[] =
        "Dim n\n"
        "n = 5\n"
        "Function Wert()\n"
        "  Wert = n\n"
        "End Function\n"
        "MsgBox \"x\" : Wert\n";
    EXPECT_EQ(0, MAKREL_AddMacro(s.h, kScript));
    int nLine = 0;
    int nColumn = 0;
    const std::string strError = s.Error(&nLine, &nColumn);
    EXPECT_EQ(2, nLine);
    EXPECT_EQ(0, nColumn);
    EXPECT_NE(std::string::npos, strError.find("(3 übersprungen)")) << strError;
    EXPECT_NE(std::string::npos, strError.find("Zeile 2: n = 5")) << strError;
    // The procedures are there, the assignment never ran.
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "Wert()"));
    // The error is reset by the next successful Execute.
    EXPECT_EQ("", s.Error());
}

TEST(MakrelApiTest, ClearingDropsEveryMacro)
{
    CSession s;
    ASSERT_EQ(1, MAKREL_AddMacro(s.h, kMacros));
    ASSERT_DOUBLE_EQ(4.0, MAKREL_Execute(s.h, "Verdoppeln(2)"));
    // After clearing, Verdoppeln is unknown, and a new definition of it loads with its own factor:
    // 20 * 2 = 40.
    EXPECT_EQ(1, MAKREL_ClearSession(s.h));
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, "Verdoppeln(2)"));
    EXPECT_NE("", s.Error());
    ASSERT_EQ(1, MAKREL_AddMacro(s.h, "Function Verdoppeln(x)\nVerdoppeln = 20 * x\nEnd Function\n"));
    EXPECT_DOUBLE_EQ(40.0, MAKREL_Execute(s.h, "Verdoppeln(2)"));
}

TEST(MakrelApiTest, MacroFilesLoadAndAMissingOneIsAnError)
{
    CTestFolder folder;
    folder.WriteFile("m.bas", "' Makros\r\nFunction Plus1(x)\r\n  Plus1 = x + 1\r\nEnd Function\r\n");
    CSession s;
    EXPECT_EQ(1, MAKREL_LoadMacroFile(s.h, folder.Path("m.bas").c_str()));
    EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(s.h, "Plus1(2.5)"));
    const std::string strMissing = folder.Path("fehlt.bas");
    EXPECT_EQ(0, MAKREL_LoadMacroFile(s.h, strMissing.c_str()));
    int nLine = 0;
    EXPECT_EQ("Die Makrodatei \"" + strMissing + "\" lässt sich nicht lesen.", s.Error(&nLine));
    // A file that cannot be read reports line -1 and leaves the macros already loaded in place.
    EXPECT_EQ(-1, nLine);
    EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(s.h, "Plus1(2.5)"));
}

TEST(MakrelApiTest, ShippedMacroFilesLoadWithoutError)
{
    CSession s;
    // Paths are relative to the working directory. Both files load into one session, and the two
    // functions checked below are expected between them.
    for (const char* pszFile : { "..\\install\\VBScriptTRX.bas", "..\\install\\VBScriptUSER.bas" }) {
        SCOPED_TRACE(pszFile);
        EXPECT_EQ(1, MAKREL_LoadMacroFile(s.h, pszFile));
        EXPECT_EQ("", s.Error());
    }
    EXPECT_DOUBLE_EQ(5.0, MAKREL_Execute(s.h, "Verdoppeln(2.5)"));
    EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(s.h, "Plus1(2.5)"));
}

TEST(MakrelApiTest, BadSessionsAnswerNothing)
{
    const int hClosed = MAKREL_StartSession();
    ASSERT_EQ(1, MAKREL_EndSession(hClosed));
    // 0, -1 and a handle already ended are all refused: every call answers 0 or an empty string.
    for (int h : { 0, -1, hClosed }) {
        SCOPED_TRACE(h);
        EXPECT_EQ(0, MAKREL_EndSession(h));
        EXPECT_EQ(0, MAKREL_ClearSession(h));
        EXPECT_EQ(0, MAKREL_AddMacro(h, kMacros));
        EXPECT_EQ(0, MAKREL_LoadMacroFile(h, "x.bas"));
        EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(h, "1+1"));
        EXPECT_STREQ("", MAKREL_GetStrResult(h));
        EXPECT_STREQ("", MAKREL_GetLastError(h, nullptr, nullptr));
        EXPECT_STREQ("", MAKREL_EditMacro(h, "x", "", -1, -1));
    }
    CSession s;
    EXPECT_EQ(0, MAKREL_AddMacro(s.h, nullptr) == 1 ? 0 : 1);
    // A null statement answers 0.0.
    EXPECT_DOUBLE_EQ(0.0, MAKREL_Execute(s.h, nullptr));
}

TEST(MakrelApiTest, UnderTestTheEditorAnswersTheTextAndRecordsTheCall)
{
    CSession s;
    CHookScope hook;
    // With a test hook set, the editor opens no window: it answers the text unchanged and records
    // the call with its arguments as one string.
    EXPECT_STREQ("Sub A\n", MAKREL_EditMacro(s.h, "Sub A\n", "Syntaxfehler", 3, 0));
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ("EditMacro(\"Sub A\n\", \"Syntaxfehler\", 3, 0)", g_calls[0]);
}

// Runs inside the editor's modal loop: pictures the window, then edits and closes it.
struct EditorDriver
{
    static std::string s_strPicture;
    static bool s_bOk;
    static std::string s_strTyped;
    static int s_nCaret;
    // Runs as a thread timer inside the editor's modal loop. It waits until the dialog is visible,
    // then kills its own timer so it acts only once. It repaints before taking the picture,
    // records where the selection starts, optionally types new text, and posts OK or Cancel to end
    // the loop.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR nId, DWORD)
    {
        // "#32770" is the window class of standard dialogs.
        HWND hDlg = FindWindowA("#32770", CMkEditorDlg::kCaption);
        if (hDlg == nullptr || !IsWindowVisible(hDlg))
            return;
        KillTimer(nullptr, nId);
        RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        HWND hEdit = GetDlgItem(hDlg, CMkEditorDlg::IDC_SCRIPT);
        DWORD nStart = 0;
        // EM_GETSEL writes the start of the selection into nStart; with no selection that is the
        // caret.
        SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), 0);
        s_nCaret = static_cast<int>(nStart);
        if (!s_strPicture.empty())
            CWindowPicture::SavePng(hDlg, s_strPicture.c_str());
        if (!s_strTyped.empty())
            SetWindowTextA(hEdit, s_strTyped.c_str());
        PostMessageA(hDlg, WM_COMMAND, s_bOk ? IDOK : IDCANCEL, 0);
    }
};
std::string EditorDriver::s_strPicture;
bool EditorDriver::s_bOk = true;
std::string EditorDriver::s_strTyped;
// -1 until Tick has run, so a timer that never fired shows in the checks.
int EditorDriver::s_nCaret = -1;

TEST(MakrelApiTest, TheEditorOpensAtTheErrorAndAnswersTheEditedText)
{
    CSession s;
    const char kScript[] = "Function Flaeche(b, h)\n  Flaeche = b * \nEnd Function\n";
    EditorDriver::s_strPicture = "makrel-editor.png";
    EditorDriver::s_bOk = true;
    EditorDriver::s_strTyped = "Function Flaeche(b, h)\r\n  Flaeche = b * h\r\nEnd Function\r\n";
    // A timer with no window is delivered through the thread's message loop, which the modal
    // editor runs, so Tick fires while MAKREL_EditMacro blocks.
    SetTimer(nullptr, 0, 50, EditorDriver::Tick);
    const std::string strResult =
        MAKREL_EditMacro(s.h, kScript, "Syntaxfehler: Ausdruck erwartet\nZeile 2: Flaeche = b *", 2, 14);
    // OK answers the text typed into the editor, with its CR LF ends.
    EXPECT_EQ(EditorDriver::s_strTyped, strResult);
    // Line 2 begins at 24 (CR LF), the caret stands 14 further.
    EXPECT_EQ(24 + 14, EditorDriver::s_nCaret);

    EditorDriver::s_strPicture.clear();
    EditorDriver::s_bOk = false;
    SetTimer(nullptr, 0, 50, EditorDriver::Tick);
    // Cancel answers the original text. With line -1 the caret stays at 0.
    EXPECT_STREQ(kScript, MAKREL_EditMacro(s.h, kScript, "", -1, -1));
    EXPECT_EQ(0, EditorDriver::s_nCaret);
}

} // namespace
