// Editing a macro file in the script engine's editor: what the editor answers replaces the
// file whole, and nothing is lost when it cannot be stored (a file torn on the way is named with
// the copy of its last whole content).
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include <makrel.h>

#include "CFileReplacer.h"
#include "CLockedFolder.h"
#include "CMessageBoxRecorder.h"
#include "CMkEditorDlg.h"
#include "CShownWindowDriver.h"
#include "CTestFolder.h"
#include "DocEditorTestSupport.h"
#include "EditMacroFile.h"

namespace
{
// Both texts use CRLF line ends, so the file comparisons test the exact bytes.
const std::string kOld = "Function Alt(x)\r\n  Alt = x\r\nEnd Function\r\n";
const std::string kNew = "Function Neu(x)\r\n  Neu = 2 * x\r\nEnd Function\r\n";

// Starts a script session and ends it on scope exit, also when an assertion returns early.
struct CSession
{
    CSession() : h(MAKREL_StartSession()) {}
    ~CSession() { MAKREL_EndSession(h); }
    int h;
};

// The editor's answer: the text typed and OK, or Cancel.
void AnswerEditor(const std::string& strTyped, bool bOk)
{
    // Registers the reaction before EditMacroFile shows the dialog; PostMessageA queues the button
    // so the dialog's own message loop closes it.
    CShownWindowDriver::WhenShown(CMkEditorDlg::kCaption, [strTyped, bOk](HWND hDlg) {
        if (bOk)
            SetDlgItemTextA(hDlg, CMkEditorDlg::IDC_SCRIPT, strTyped.c_str());
        PostMessageA(hDlg, WM_COMMAND, bOk ? IDOK : IDCANCEL, 0);
    });
}

// Names of the files in the folder.
std::vector<std::string> FilesIn(const std::string& strFolder)
{
    // Returns an empty list when the folder cannot be searched; subfolders are skipped.
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(data.cFileName);
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    return names;
}

FILETIME WriteTime(const std::string& strPath)
{
    // Zero-initialised, so a failed query yields a zero time.
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}
}

TEST(EditMacroFileTest, TheEditorGetsTheFilesTextAndItsAnswerReplacesTheFile)
{
    CTestFolder folder;
    folder.WriteFile("user.bas", kOld);
    CSession session;
    {
        // The recorder lives only in this block, so its hook is gone before the second call, which
        // opens the real editor.
        CScriptCallRecorder recorder;
        EXPECT_TRUE(EditMacroFile(session.h, folder.Path("user.bas").c_str(), "Syntaxfehler", 2, 4));
        const std::vector<std::string> calls = recorder.Calls(session.h);
        ASSERT_EQ(1u, calls.size());
        // The recorded call carries the file's text in quotes, then the message text and the two
        // numbers in the order given.
        EXPECT_EQ("EditMacro(\"" + kOld + "\", \"Syntaxfehler\", 2, 4)", calls[0]);
    }
    AnswerEditor(kNew, true);
    EXPECT_TRUE(EditMacroFile(session.h, folder.Path("user.bas").c_str(), NULL, -1, -1));
    // Proves the dialog was actually shown and answered.
    EXPECT_TRUE(CShownWindowDriver::HasRun());
    EXPECT_EQ(kNew, CTestFolder::ReadFile(folder.Path("user.bas")));
    // Nothing of the way is left beside it.
    EXPECT_EQ(std::vector<std::string>{ "user.bas" }, FilesIn(folder.Path()));
}

TEST(EditMacroFileTest, CancelInTheEditorWritesNothing)
{
    CTestFolder folder;
    folder.WriteFile("user.bas", kOld);
    const FILETIME before = WriteTime(folder.Path("user.bas"));
    // The pause makes any rewrite get a later write time than before.
    Sleep(20);
    CSession session;
    AnswerEditor("", false);
    EXPECT_TRUE(EditMacroFile(session.h, folder.Path("user.bas").c_str(), NULL, -1, -1));
    EXPECT_EQ(kOld, CTestFolder::ReadFile(folder.Path("user.bas")));
    const FILETIME after = WriteTime(folder.Path("user.bas"));
    // A result of 0 means the times are equal, so Cancel did not rewrite the file.
    EXPECT_EQ(0, CompareFileTime(&before, &after));
}

TEST(EditMacroFileTest, AFileThatDoesNotExistIsMadeWithWhatTheUserWrote)
{
    CTestFolder folder;
    CSession session;
    AnswerEditor(kNew, true);
    EXPECT_TRUE(EditMacroFile(session.h, folder.Path("neu.bas").c_str(), NULL, -1, -1));
    EXPECT_EQ(kNew, CTestFolder::ReadFile(folder.Path("neu.bas")));
}

TEST(EditMacroFileTest, AFileThatCannotBeStoredIsKeptWholeWithAMessage)
{
    CTestFolder folder;
    folder.WriteFile("trx.bas", kOld);
    CSession session;
    struct
    {
        std::string path;
        bool readOnly;
        // Each reason is the part inside the brackets of the expected message.
        const char* reason;   // as the system said it
    } const cases[] = { { folder.Path("trx.bas"), true, "die Datei ist schreibgeschützt" },
                        { folder.Path("fehlt\\user.bas"), false, "den Ordner gibt es nicht" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The read-only attribute makes the save fail; it is cleared again at the end of the case
        // so the folder can be removed.
        if (c.readOnly)
            SetFileAttributesA(c.path.c_str(), FILE_ATTRIBUTE_READONLY);
        CMessageBoxRecorder boxes;
        AnswerEditor(kNew, true);
        EXPECT_FALSE(EditMacroFile(session.h, c.path.c_str(), NULL, -1, -1));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Die Makrodatei \"" + c.path + "\" kann nicht gespeichert werden (" + c.reason + ").",
                  boxes.Texts()[0]);
        if (c.readOnly) {
            EXPECT_EQ(kOld, CTestFolder::ReadFile(c.path));
            SetFileAttributesA(c.path.c_str(), FILE_ATTRIBUTE_NORMAL);
        } else {
            // For a missing folder no file may be created at the path.
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(c.path.c_str()));
        }
    }
    // After both cases the folder holds only the original file, with no leftovers.
    EXPECT_EQ(std::vector<std::string>{ "trx.bas" }, FilesIn(folder.Path()));
}

namespace
{
// A device that fails every write to a file of the folder "Makros" half way.
BOOL WINAPI TearingWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    // The final path is resolved from the handle so that only files under a Makros folder are
    // torn; other writes go through unchanged.
    char szPath[MAX_PATH * 2] = {};
    GetFinalPathNameByHandleA(hFile, szPath, sizeof szPath, VOLUME_NAME_DOS);
    if (std::string(szPath).find("\\Makros\\") == std::string::npos)
        return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
    // Half the bytes are written before failing, and the last error gives the reason the message
    // must name.
    WriteFile(hFile, pData, nBytes / 2, pnWritten, pOverlapped);
    SetLastError(ERROR_NETNAME_DELETED);
    return FALSE;
}
}

// The macro file lies where no file may be made, so it is written in place, and the device fails
// that write and the write-back: the message names the copy of the file as it was.
TEST(EditMacroFileTest, ATornFileIsNamedWithTheCopyOfItsLastWholeContent)
{
    CTestFolder folder;
    folder.WriteFile("Makros\\user.bas", kOld);
    const std::string strPath = folder.Path("Makros\\user.bas");
    CLockedFolder locked(folder.Path("Makros"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    CSession session;
    CMessageBoxRecorder boxes;
    AnswerEditor(kNew, true);
    // The hook is removed right after the call, before any assertion can return early and leave it
    // set.
    CFileReplacer::SetWriteHook(&TearingWrite);
    const BOOL bStored = EditMacroFile(session.h, strPath.c_str(), NULL, -1, -1);
    CFileReplacer::SetWriteHook(NULL);
    EXPECT_FALSE(bStored);
    ASSERT_EQ(1u, boxes.Boxes().size());
    const std::string strText = boxes.Texts()[0];
    const std::string strStart = "Die Makrodatei \"" + strPath + "\" kann nicht gespeichert werden (die Verbindung "
                                 "zum Laufwerk ist abgebrochen). Die Datei ist womöglich beschädigt; ihr bisheriger "
                                 "Inhalt liegt in ";
    ASSERT_EQ(0u, strText.find(strStart)) << strText;
    ASSERT_EQ('.', strText.back()) << strText;
    // The copy's path is the text between the fixed start and the closing full stop.
    const std::string strCopy = strText.substr(strStart.size(), strText.size() - strStart.size() - 1);
    EXPECT_EQ(kOld, CTestFolder::ReadFile(strCopy));
    // Checks that the write really tore the file, so the message path was exercised.
    EXPECT_NE(kOld, CTestFolder::ReadFile(strPath)) << "the device did not tear the file";
    // The copy lies where the code under test put it, so the test deletes it itself.
    DeleteFileA(strCopy.c_str());
}

TEST(EditMacroFileTest, WithoutASessionOrANameNothingIsTouched)
{
    CTestFolder folder;
    folder.WriteFile("user.bas", kOld);
    CSession session;
    CScriptCallRecorder recorder;
    // A zero session, an empty name and a NULL name each return FALSE.
    EXPECT_FALSE(EditMacroFile(0, folder.Path("user.bas").c_str(), NULL, -1, -1));
    EXPECT_FALSE(EditMacroFile(session.h, "", NULL, -1, -1));
    EXPECT_FALSE(EditMacroFile(session.h, NULL, NULL, -1, -1));
    // None of the three calls reached the script engine, in either session.
    EXPECT_TRUE(recorder.Calls(0).empty());
    EXPECT_TRUE(recorder.Calls(session.h).empty());
    EXPECT_EQ(kOld, CTestFolder::ReadFile(folder.Path("user.bas")));
}
