#include <gtest/gtest.h>

#include <afxwin.h>

#include <windows.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CFileSystem.h"
#include "CFileState.h"
#include "CFullVolume.h"
#include "CHostSession.h"
#include "CLockedFolder.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CShownWindowDriver.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "LimitedRun.h"
#include "RtfPictureTexts.h"
#include "SystemFolders.h"
#include "CWindowPicture.h"

namespace
{
// The fixture installation with the test plug-in in its program folder, a program database
// read from it, a message-box recorder and a fresh folder for position files.
class HostFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        SetProgDirOverride(NULL);
        const CString strInstall = GetProgDir() + "\\host_install";
        SetProgDirOverride(strInstall + "\\prog");
        CHostSession::ClearTipNames();
        m_pDB = new CProgDB;

        char szTemp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, szTemp);
        static unsigned long s_nCount = 0;
        m_strFolder.Format("%shost_%lu_%lu", szTemp, GetCurrentProcessId(), ++s_nCount);
        CreateDirectoryA(m_strFolder, NULL);

        HMODULE hPlugIn = GetModuleHandleA("hosttestplugin.dll");
        if (hPlugIn == NULL)
            hPlugIn = LoadLibraryA(strInstall + "\\prog\\hosttestplugin.dll");
        m_pfnGetLog = reinterpret_cast<const char* (*)()>(
            reinterpret_cast<void*>(GetProcAddress(hPlugIn, "TestPlugIn_GetLog")));
        m_pfnReset = reinterpret_cast<void (*)(int)>(
            reinterpret_cast<void*>(GetProcAddress(hPlugIn, "TestPlugIn_Reset")));
        m_pfnPreTranslateCount = reinterpret_cast<int (*)()>(
            reinterpret_cast<void*>(GetProcAddress(hPlugIn, "TestPlugIn_GetPreTranslateCount")));
        ASSERT_NE(nullptr, m_pfnReset);
        m_pfnReset(0);
        m_nOpenDocs = NORVIK_GetOpenDocCount();
    }

    void TearDown() override
    {
        delete m_pDB;
        EXPECT_EQ(m_nOpenDocs, NORVIK_GetOpenDocCount()) << "documents left open";
        CFileSystem fs;
        fs.DeleteFolder(m_strFolder, TRUE);
        SetProgDirOverride(NULL);
    }

    // A position document of the test module with the given root attributes.
    CString WritePosition(const char* pszName, const char* pszProg, const char* pszModule,
                          const char* pszText = "Hallo", int nAbbruch = 0)
    {
        const CString strPath = m_strFolder + "\\" + pszName;
        const int hDoc = NORVIK_CreateDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, "progname", pszProg);
        NORVIK_SetString(hRoot, "modulename", pszModule);
        NORVIK_SetString(hRoot, "version", "1.0");
        NORVIK_SetString(hRoot, "testText", pszText);
        NORVIK_SetInt(hRoot, "testAbbruch", nAbbruch);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        return strPath;
    }

    // A session's tip pane shows a tip of the pictures between two lines, the text after them.
    void ShowsTipOfPictures(const std::string& strParagraphs)
    {
        CHostSession session(*m_pDB);
        ASSERT_TRUE(session.Open(WritePosition("Bilder.kvx", "TESTP", "T1"), FALSE));
        const std::string strTipName = "Bilder" + std::to_string(::GetCurrentProcessId()) + ".rtf";
        const CString strTip = GetInstallDir() + "\\tips\\" + strTipName.c_str();
        const std::string strText = "{\\rtf1\\ansi Vor dem Bild\\par " + strParagraphs + " nach dem Bild\\par}";
        CFile tip(strTip, CFile::modeCreate | CFile::modeWrite);
        tip.Write(strText.data(), static_cast<UINT>(strText.size()));
        tip.Close();
        CHostSession::ShowRtfTip(strTipName.c_str());
        ::DeleteFileA(strTip);
        EXPECT_NE(-1, session.GetFrame().GetTipText().Find("nach dem Bild"));
        session.Close(FALSE);
    }

    // The actions the plug-in received since the last call, in order.
    std::vector<std::string> TakeActions()
    {
        std::vector<std::string> actions;
        std::istringstream lines(m_pfnGetLog());
        std::string line;
        while (std::getline(lines, line))
            actions.push_back(line.substr(0, line.find(' ')));
        m_pfnReset(0);
        return actions;
    }

    static CString RootString(const CString& strPath, const char* pszName)
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        const CString strValue = NORVIK_GetString(NORVIK_GetRootElement(hDoc), pszName);
        NORVIK_CloseDoc(hDoc);
        return strValue;
    }

    static CString ChildString(const CString& strPath, const char* pszChild, const char* pszName)
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hChild = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), pszChild);
        const CString strValue = hChild != 0 ? CString(NORVIK_GetString(hChild, pszName)) : CString("(fehlt)");
        NORVIK_CloseDoc(hDoc);
        return strValue;
    }

    static CString FieldText(CWnd* pDlg)
    {
        CString strText;
        ::GetWindowTextA(::GetDlgItem(pDlg->GetSafeHwnd(), 1001), strText.GetBuffer(256), 256);
        strText.ReleaseBuffer();
        return strText;
    }

    CProgDB* m_pDB = nullptr;
    CString m_strFolder;
    CMessageBoxRecorder m_boxes;
    const char* (*m_pfnGetLog)() = nullptr;
    void (*m_pfnReset)(int) = nullptr;
    int (*m_pfnPreTranslateCount)() = nullptr;
    int m_nOpenDocs = 0;
};
}

TEST_F(HostFixture, WindowSessionRunsCommandsInOrderAndSavesOnClose)
{
    const CString strPath = WritePosition("Pos 1.kvx", "TESTP", "T1", "Hallo");
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, TRUE));
    session.PumpUntilIdle();
    ASSERT_TRUE(session.IsOpen());
    // After the data the host asks for the position's description, which its field shows.
    EXPECT_EQ((std::vector<std::string>{ "RegisterShowRtfTip", "CreateInputDlg", "CreatePreviewDlg", "SetData",
                                         "PosAnnotation" }),
              TakeActions());

    CWnd* pInput = session.GetInputDlg();
    CWnd* pPreview = session.GetPreviewDlg();
    ASSERT_NE(nullptr, pInput);
    ASSERT_NE(nullptr, pPreview);
    const HWND hInput = pInput->GetSafeHwnd();
    const HWND hPreview = pPreview->GetSafeHwnd();
    EXPECT_EQ(session.GetFrame().GetSafeHwnd(), ::GetParent(hInput));
    EXPECT_EQ(session.GetFrame().GetSafeHwnd(), ::GetParent(hPreview));
    EXPECT_EQ(CString("Hallo"), FieldText(pInput));
    // The plug-in saw the host's marker before it read the data.
    EXPECT_STREQ("1", NORVIK_GetString(NORVIK_GetRootElement(session.GetDocument()), "sawJustLoaded"));
    ASSERT_EQ(1u, CHostSession::GetTipNames().size());
    EXPECT_EQ(CString("TestEingabe.rtf"), CHostSession::GetTipNames()[0]);
    EXPECT_EQ(CString("Tipp zur Eingabe"), session.GetFrame().GetTipText().Trim());

    ::SetWindowTextA(::GetDlgItem(hInput, 1001), "Geändert");
    ASSERT_TRUE(session.Close(TRUE));
    EXPECT_EQ((std::vector<std::string>{ "GetData" }), TakeActions());
    EXPECT_FALSE(session.IsOpen());
    EXPECT_FALSE(::IsWindow(hInput));
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_EQ(nullptr, session.GetFrame().GetSafeHwnd());

    EXPECT_EQ(CString("Geändert"), RootString(strPath, "testText"));
    EXPECT_EQ(CString("1"), RootString(strPath, "getDataCount"));
    // The marker is for the plug-in only and is not stored.
    EXPECT_EQ(CString(""), RootString(strPath, "bJustLoaded"));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(HostFixture, DialogsSideBySideFollowTheFrame)
{
    const CString strPath = WritePosition("Pos 2.kvx", "TESTP", "T1");
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    const int kWidths[] = { 1100, 700, 500 };
    for (int nWidth : kWidths) {
        SCOPED_TRACE(nWidth);
        session.GetFrame().MoveWindow(0, 0, nWidth, 600);
        session.PumpUntilIdle();
        CRect client, input, preview;
        session.GetFrame().GetClientRect(&client);
        ::GetWindowRect(session.GetInputDlg()->GetSafeHwnd(), &input);
        ::GetWindowRect(session.GetPreviewDlg()->GetSafeHwnd(), &preview);
        session.GetFrame().ScreenToClient(&input);
        session.GetFrame().ScreenToClient(&preview);
        EXPECT_EQ(0, input.left);
        EXPECT_EQ(input.right, preview.left);
        EXPECT_EQ(client.right, preview.right);
        EXPECT_EQ(input.top, preview.top);
        EXPECT_EQ(input.bottom, preview.bottom);
        EXPECT_GE(preview.Width(), 200);
    }
    session.Close(FALSE);
}

TEST_F(HostFixture, PlugInSeesMessagesFirst)
{
    const CString strPath = WritePosition("Pos 3.kvx", "TESTP", "T1", "");
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    session.PumpUntilIdle();
    const HWND hField = ::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001);
    const int nBefore = m_pfnPreTranslateCount();
    // The plug-in takes '#' for itself; every other key reaches the field.
    ::PostMessageA(hField, WM_CHAR, 'a', 1);
    ::PostMessageA(hField, WM_CHAR, '#', 1);
    ::PostMessageA(hField, WM_CHAR, 'b', 1);
    session.PumpUntilIdle();
    EXPECT_GE(m_pfnPreTranslateCount() - nBefore, 3);
    EXPECT_EQ(CString("ab"), FieldText(session.GetInputDlg()));
    session.Close(FALSE);
}

TEST_F(HostFixture, ClosingTheFrameSavesAndEndsTheLoop)
{
    const CString strPath = WritePosition("Pos 4.kvx", "TESTP", "T1", "vorher");
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), "nachher");
    ::PostMessageA(session.GetFrame().GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(0, session.Run());
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(CString("nachher"), RootString(strPath, "testText"));
}

namespace
{
// The question after a failed save of the window session, with the reason the system gave
// (none where the note on the copy of the old content says why).
std::string CannotSaveQuestion(const CString& strPath, const char* pszReason, const std::string& strNote = std::string())
{
    return "Die Position " + std::string(strPath) + " kann nicht gespeichert werden" +
           (*pszReason != '\0' ? std::string(" (") + pszReason + ")" : std::string()) + "." + strNote +
           "\n\nSoll sie unter einem anderen Namen gespeichert werden?";
}
const char* const kNoFolder = "den Ordner gibt es nicht";
}

// A save that fails keeps the session and its document open until the user says otherwise:
// kept open (the default), closed without saving (the exit code says so) or saved elsewhere.
TEST_F(HostFixture, AFailedSaveKeepsThePositionOpenUntilTheUserChooses)
{
    // The folder of the position vanishes while it is open.
    const CString strSub = m_strFolder + "\\weg";
    CreateDirectoryA(strSub, NULL);
    const CString strPath = WritePosition("weg\\Pos.kvx", "TESTP", "T1", "vorher");
    const auto OpenAndLoseTheFolder = [&](CHostSession& session) {
        ASSERT_TRUE(session.Open(strPath, FALSE));
        ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), "nachher");
        DeleteFileA(strPath);
        RemoveDirectoryA(strSub);
    };
    {
        SCOPED_TRACE("kept open, then closed unsaved");
        CHostSession session(*m_pDB);
        OpenAndLoseTheFolder(session);
        // The real box: Enter takes its default, which keeps the position open.
        const AFX_MSGBOX_FUNC pfnRecorder = AfxSetMessageBoxFunc(NULL);
        std::string strShown;
        std::vector<std::string> buttons;
        bool bSaved = false;
        CShownWindowDriver::WhenShown(AfxGetAppName(), [&](HWND hBox) {
            char szText[1024] = "";
            ::GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText));
            strShown = szText;
            for (const int nId : { IDYES, IDNO, IDCANCEL }) {
                ::GetDlgItemTextA(hBox, nId, szText, sizeof(szText));
                buttons.push_back(szText);
            }
            bSaved = CWindowPicture::SavePng(hBox, "host-cannot-save-question.png", true);
            ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
            ::PostMessageA(::GetFocus(), WM_KEYUP, VK_RETURN, 0);
        });
        EXPECT_FALSE(session.Close(TRUE));
        AfxSetMessageBoxFunc(pfnRecorder);
        ASSERT_TRUE(CShownWindowDriver::HasRun());
        EXPECT_EQ(CannotSaveQuestion(strPath, kNoFolder), strShown);
        const std::vector<std::string> kButtons = { "Speichern unter ...", "Schließen ohne Speichern", "Geöffnet lassen" };
        EXPECT_EQ(kButtons, buttons);
        EXPECT_TRUE(bSaved);
        EXPECT_TRUE(session.IsOpen());
        EXPECT_NE(nullptr, session.GetFrame().GetSafeHwnd());
        EXPECT_NE(0, session.GetDocument());
        m_boxes.QueueAnswer(IDNO);
        ::PostMessageA(session.GetFrame().GetSafeHwnd(), WM_CLOSE, 0, 0);
        EXPECT_EQ(1, session.Run());
        EXPECT_FALSE(session.IsOpen());
        EXPECT_EQ(std::vector<std::string>{ CannotSaveQuestion(strPath, kNoFolder) }, CMessageBoxRecorder::Texts());
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strPath));
    }
    CMessageBoxRecorder::Boxes().clear();
    CreateDirectoryA(strSub, NULL);
    WritePosition("weg\\Pos.kvx", "TESTP", "T1", "vorher");
    {
        SCOPED_TRACE("saved elsewhere");
        CHostSession session(*m_pDB);
        OpenAndLoseTheFolder(session);
        // The choice of a file given up, then one in a folder that is not there either, then one
        // that can be written.
        const CString strNowhere = m_strFolder + "\\fehlt\\Pos.kvx";
        const CString strElsewhere = m_strFolder + "\\Gerettet.kvx";
        std::vector<CString> choices = { CString(), strNowhere, strElsewhere };
        std::vector<std::string> offered;
        CommonDialogHookScope hook([&](const char*, CString& strChosen) -> INT_PTR {
            offered.push_back(std::string(strChosen));
            const CString strNext = choices.front();
            choices.erase(choices.begin());
            if (strNext.IsEmpty())
                return IDCANCEL;
            strChosen = strNext;
            return IDOK;
        });
        for (int i = 0; i < 3; ++i)
            m_boxes.QueueAnswer(IDYES);
        ::PostMessageA(session.GetFrame().GetSafeHwnd(), WM_CLOSE, 0, 0);
        EXPECT_EQ(0, session.Run());
        EXPECT_FALSE(session.IsOpen());
        EXPECT_TRUE(choices.empty());
        const std::vector<std::string> expectedOffers = { std::string(strPath), std::string(strPath),
                                                          std::string(strNowhere) };
        EXPECT_EQ(expectedOffers, offered);
        const std::vector<std::string> expectedBoxes = { CannotSaveQuestion(strPath, kNoFolder),
                                                         CannotSaveQuestion(strPath, kNoFolder),
                                                         CannotSaveQuestion(strNowhere, kNoFolder) };
        EXPECT_EQ(expectedBoxes, CMessageBoxRecorder::Texts());
        EXPECT_EQ(CString("nachher"), RootString(strElsewhere, "testText"));
    }
}

namespace
{
// A device that drops after the first block written to a file of the folder: every later write
// to it fails.
std::string g_strDroppedFolder;
int g_nBlocksBeforeDrop = 0;

int __stdcall DroppingWrite(void* hFile, const void* pData, unsigned long nBytes, unsigned long* pnWritten,
                            void* pOverlapped)
{
    char szPath[MAX_PATH * 2] = {};
    GetFinalPathNameByHandleA(hFile, szPath, sizeof szPath, VOLUME_NAME_DOS);
    if (std::string(szPath).find(g_strDroppedFolder) != std::string::npos && g_nBlocksBeforeDrop-- <= 0) {
        SetLastError(ERROR_NETNAME_DELETED);
        return FALSE;
    }
    return WriteFile(hFile, pData, nBytes, pnWritten, static_cast<LPOVERLAPPED>(pOverlapped));
}
}

// The position lies in a folder where no file may be made, so it is written in place, and the
// device fails that write and the write-back: the file is torn, and the question names the copy
// of the old content. The session stays open; a second close that the device fails as well names
// the same copy, the last whole content, and one once the device is back saves it.
TEST_F(HostFixture, ATornPositionNamesTheCopyOfItsOldContent)
{
    CreateDirectoryA(m_strFolder + "\\Netz", NULL);
    const CString strPath = WritePosition("Netz\\Pos.kvx", "TESTP", "T1", "vorher");
    const std::string strOld = CTestFolder::ReadFile(std::string(strPath));
    ASSERT_FALSE(strOld.empty());
    CLockedFolder locked(std::string(m_strFolder + "\\Netz"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    const std::string strMark = " Die Datei ist womöglich beschädigt; ihr bisheriger Inhalt liegt in ";
    std::vector<std::string> copies;
    for (int nClose = 0; nClose < 2; ++nClose) {
        SCOPED_TRACE(nClose);
        // More than one block of new content, another each time.
        ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), CString('n' + nClose, 100000));
        g_strDroppedFolder = "\\Netz\\";
        g_nBlocksBeforeDrop = 1;
        NORVIK_SetWriteHook(&DroppingWrite);
        const BOOL bClosed = session.Close(TRUE);
        NORVIK_SetWriteHook(NULL);
        EXPECT_FALSE(bClosed);
        ASSERT_TRUE(session.IsOpen());
        ASSERT_EQ(static_cast<size_t>(nClose + 1), CMessageBoxRecorder::Boxes().size());
        const std::string strText = CMessageBoxRecorder::Texts()[nClose];
        const size_t nMark = strText.find(strMark);
        ASSERT_NE(std::string::npos, nMark) << strText;
        const size_t nEnd = strText.find(".\n\n", nMark);
        ASSERT_NE(std::string::npos, nEnd) << strText;
        copies.push_back(strText.substr(nMark + strMark.size(), nEnd - nMark - strMark.size()));
        EXPECT_EQ(CannotSaveQuestion(strPath, "die Verbindung zum Laufwerk ist abgebrochen", strMark + copies.back() + "."),
                  strText);
        const std::string strKept = CTestFolder::ReadFile(copies.back());
        EXPECT_TRUE(strOld == strKept) << strKept.size() << " bytes kept of " << strOld.size();
        EXPECT_FALSE(strOld == CTestFolder::ReadFile(std::string(strPath))) << "the device did not tear the file";
    }
    EXPECT_EQ(copies[0], copies[1]);

    // The device is back: the next close saves the position in its place, as the user left it.
    EXPECT_TRUE(session.Close(TRUE));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(2u, CMessageBoxRecorder::Boxes().size());
    const CString strSaved = RootString(strPath, "testText");
    EXPECT_TRUE(CString('o', 100000) == strSaved) << strSaved.GetLength() << " characters saved";
    DeleteFileA(copies[0].c_str());
}

namespace
{
// Closes the session, saving it, while the real box is shown as the user sees it: its text, its
// picture saved under the name, answered with "Geöffnet lassen". FALSE in bClosed when the
// session stayed open; bShown whether the box came and its picture was saved.
std::string CloseAnsweringTheRealBox(CHostSession& session, const char* pszPicture, BOOL& bClosed, bool& bShown)
{
    const AFX_MSGBOX_FUNC pfnRecorder = AfxSetMessageBoxFunc(NULL);
    std::string strShown;
    bool bSaved = false;
    CShownWindowDriver::WhenShown(AfxGetAppName(), [&](HWND hBox) {
        char szText[2048] = "";
        ::GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText));
        strShown = szText;
        bSaved = CWindowPicture::SavePng(hBox, pszPicture, true);
        ::PostMessageA(hBox, WM_COMMAND, IDCANCEL, 0);
    });
    bClosed = session.Close(TRUE);
    AfxSetMessageBoxFunc(pfnRecorder);
    bShown = CShownWindowDriver::HasRun() && bSaved;
    return strShown;
}
}

// Without room for the copy of the old content (the temporary folder takes no file) the position
// is not written in place: the question says in which folder the copy could not be made and why.
TEST_F(HostFixture, ASaveWithoutRoomForTheCopySaysWhereAndWhy)
{
    CreateDirectoryA(m_strFolder + "\\Netz", NULL);
    CreateDirectoryA(m_strFolder + "\\Temp", NULL);
    const CString strPath = WritePosition("Netz\\Pos.kvx", "TESTP", "T1", "vorher");
    const std::string strOld = CTestFolder::ReadFile(std::string(strPath));
    CLockedFolder locked(std::string(m_strFolder + "\\Netz"));
    CLockedFolder lockedTemp(std::string(m_strFolder + "\\Temp"));
    if (!locked.IsLocked() || !lockedTemp.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), "nachher");
    char szTmp[MAX_PATH] = "", szTemp[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", szTmp, sizeof szTmp);
    GetEnvironmentVariableA("TEMP", szTemp, sizeof szTemp);
    SetEnvironmentVariableA("TMP", m_strFolder + "\\Temp");
    SetEnvironmentVariableA("TEMP", m_strFolder + "\\Temp");
    BOOL bClosed = TRUE;
    bool bShown = false;
    const std::string strShown = CloseAnsweringTheRealBox(session, "host-no-room-for-copy.png", bClosed, bShown);
    SetEnvironmentVariableA("TMP", szTmp[0] != '\0' ? szTmp : NULL);
    SetEnvironmentVariableA("TEMP", szTemp[0] != '\0' ? szTemp : NULL);
    EXPECT_FALSE(bClosed);
    ASSERT_TRUE(bShown);
    EXPECT_EQ(CannotSaveQuestion(strPath, "", " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner " +
                                              std::string(m_strFolder) + "\\Temp\\ kann keine Kopie ihres bisherigen "
                                              "Inhalts angelegt werden (dort darf keine Datei angelegt werden); ohne diese "
                                              "Kopie bleibt die Datei unverändert."),
              strShown);
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(std::string(strPath)));
    EXPECT_TRUE(session.IsOpen());
    session.Close(FALSE);
}

namespace
{
// A disk that is full for every write of a position.
int __stdcall FullDiskWrite(void*, const void*, unsigned long, unsigned long* pnWritten, void*)
{
    *pnWritten = 0;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}
}

// A save that fails says why, as the system said it: the file read-only, its folder one in which
// no file may be made, the disk full. The file keeps its content; the position stays open.
TEST_F(HostFixture, AFailedSaveSaysWhy)
{
    struct Case
    {
        const char* pszName;
        const char* pszReason;
        const char* pszPicture;   // the real box, as the user sees it; NULL: recorded
        const char* why;
    };
    const Case kCases[] = {
        { "Schreibgeschützt.kvx", "die Datei ist schreibgeschützt", "host-cannot-save-read-only.png", "a read-only file" },
        { "Gesperrt\\Pos.kvx", "der Ordner ist schreibgeschützt", nullptr, "a folder in which no file may be made" },
        { "Voll.kvx", "der Datenträger ist voll", nullptr, "a full disk" },
    };
    CreateDirectoryA(m_strFolder + "\\Gesperrt", NULL);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CMessageBoxRecorder::Boxes().clear();
        const CString strPath = WritePosition(c.pszName, "TESTP", "T1", "vorher");
        const std::string strOld = CTestFolder::ReadFile(std::string(strPath));
        CHostSession session(*m_pDB);
        ASSERT_TRUE(session.Open(strPath, FALSE));
        ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), "nachher");
        std::unique_ptr<CLockedFolder> pLocked;
        const std::string strCase = c.why;
        if (strCase == "a read-only file") {
            ASSERT_TRUE(SetFileAttributesA(strPath, FILE_ATTRIBUTE_READONLY));
        }
        else if (strCase == "a full disk") {
            NORVIK_SetWriteHook(&FullDiskWrite);
        }
        else {
            // The position's file went, and its folder takes no new one.
            ASSERT_TRUE(DeleteFileA(strPath));
            pLocked.reset(new CLockedFolder(std::string(m_strFolder + "\\Gesperrt")));
            if (!pLocked->IsLocked()) {
                session.Close(FALSE);
                continue;
            }
        }
        std::string strShown;
        BOOL bClosed = TRUE;
        if (c.pszPicture != nullptr) {
            bool bShown = false;
            strShown = CloseAnsweringTheRealBox(session, c.pszPicture, bClosed, bShown);
            ASSERT_TRUE(bShown);
        }
        else {
            bClosed = session.Close(TRUE);
            ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
            strShown = CMessageBoxRecorder::Texts()[0];
        }
        NORVIK_SetWriteHook(NULL);
        EXPECT_FALSE(bClosed);
        EXPECT_TRUE(session.IsOpen());
        EXPECT_EQ("Die Position " + std::string(strPath) + " kann nicht gespeichert werden (" + c.pszReason +
                      ").\n\nSoll sie unter einem anderen Namen gespeichert werden?",
                  strShown);
        pLocked.reset();
        if (strCase != "a folder in which no file may be made") {
            EXPECT_TRUE(strOld == CTestFolder::ReadFile(std::string(strPath))) << "the file as it was";
        }
        SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
        session.Close(FALSE);
    }
}

// On a volume that is really full (8 KB left, the new content larger) the save fails where the
// system says so: the question names the full disk, the file keeps its old content, no file
// of the save is left beside it, and the position stays open.
TEST_F(HostFixture, ASaveOnAFullVolumeSaysTheDiskIsFull)
{
    const CString strVolume = m_strFolder + "\\Voll";
    ASSERT_TRUE(CreateDirectoryA(strVolume, NULL));
    CFullVolume volume{ std::string(strVolume) };
    if (!volume.IsMounted())
        GTEST_SKIP() << "this machine lets no file system be mounted (mount -t tmpfs)";
    const CString strPath = WritePosition("Voll\\Pos.kvx", "TESTP", "T1", "vorher");
    const std::string strOld = CTestFolder::ReadFile(std::string(strPath));
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    ::SetWindowTextA(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), CString('n', 20000));
    ASSERT_TRUE(volume.Fill(8)) << volume.FreeBytes() << " bytes left";
    BOOL bClosed = TRUE;
    bool bShown = false;
    const std::string strShown = CloseAnsweringTheRealBox(session, "host-cannot-save-full-disk.png", bClosed, bShown);
    EXPECT_FALSE(bClosed);
    ASSERT_TRUE(bShown);
    EXPECT_EQ(CannotSaveQuestion(strPath, "der Datenträger ist voll"), strShown);
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(std::string(strPath))) << "the file as it was";
    EXPECT_EQ((std::vector<std::string>{ ".fuellung", "Pos.kvx" }), CTestFolder::NamesIn(std::string(strVolume)));
    EXPECT_TRUE(session.IsOpen());
    session.Close(FALSE);
}

TEST_F(HostFixture, OpenFailuresAreReported)
{
    const CString strUnknown = WritePosition("Fremd.kvx", "XYZ", "A1");
    const CString strBadRoutine = WritePosition("Falsch.kvx", "BADP", "T1");
    // Names the module in its head, but is no well-formed document.
    const CString strBroken = m_strFolder + "\\Kaputt.kvx";
    FILE* pFile = fopen(strBroken, "wb");
    ASSERT_NE(nullptr, pFile);
    fputs("<?xml version=\"1.0\"?>\r\n<root progname=\"TESTP\" modulename=\"T1\"><input>", pFile);
    fclose(pFile);
    struct Case { CString strPath; std::vector<std::string> boxes; const char* why; };
    const Case kCases[] = {
        { strUnknown, { "Unbekannte Programm-Kennung XYZ/A1" }, "program not catalogued" },
        { m_strFolder + "\\fehlt.kvx", { "Die Position " + std::string(m_strFolder) + "\\fehlt.kvx kann nicht geöffnet werden." },
          "no such file" },
        { strBroken, { "Die Position " + std::string(strBroken) + " kann nicht geöffnet werden." },
          "not well-formed: no window is built" },
        { strBadRoutine,
          { "Interface im Modul hosttestplugin.dll nicht gefunden",
            "Interface im Modul hosttestplugin.dll nicht gefunden",
            "Das Modul BADP/T1 hat keinen Eingabedialog erstellt." },
          "routine missing from the plug-in" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CMessageBoxRecorder::Boxes().clear();
        CHostSession session(*m_pDB);
        EXPECT_FALSE(session.Open(c.strPath, FALSE));
        EXPECT_FALSE(session.IsOpen());
        EXPECT_EQ(nullptr, session.GetFrame().GetSafeHwnd());
        EXPECT_EQ(c.boxes, CMessageBoxRecorder::Texts());
        EXPECT_TRUE(TakeActions().empty()) << "the plug-in got no command";
    }
    EXPECT_EQ(m_nOpenDocs, NORVIK_GetOpenDocCount());
}

TEST_F(HostFixture, ProgramNamesAnywhereInTheRoot)
{
    // Long attributes before the program's names push them far beyond the head of the file.
    const CString strPath = m_strFolder + "\\Lang.kvx";
    const int hDoc = NORVIK_CreateDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "bemerkung", CString('x', 300));
    NORVIK_SetString(hRoot, "progname", "TESTP");
    NORVIK_SetString(hRoot, "modulename", "T1");
    NORVIK_SetString(hRoot, "testText", "weit hinten");
    NORVIK_SetInt(hRoot, "testAbbruch", 0);
    ASSERT_TRUE(NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);

    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    EXPECT_EQ(CString("weit hinten"), FieldText(session.GetInputDlg()));
    session.Close(FALSE);
    EXPECT_EQ(0, session.CalculatePosition(strPath));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(HostFixture, TipCallbackShowsOnlyFilesOfTheTipsFolder)
{
    const CString strPath = WritePosition("Pos 5.kvx", "TESTP", "T1");
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    CHostSession::ClearTipNames();
    struct Case { const char* pszName; const char* pszText; };
    const Case kCases[] = {
        { "TestEingabe.rtf", "Tipp zur Eingabe" },
        { "", "" },
        { "Fehlt.rtf", "" },
        { "..\\pi\\TestP.pi", "" },
        { "TESTEINGABE.RTF", "Tipp zur Eingabe" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CHostSession::ShowRtfTip(c.pszName);
        EXPECT_EQ(CString(c.pszText), session.GetFrame().GetTipText().Trim());
    }
    EXPECT_EQ(5u, CHostSession::GetTipNames().size());
    // A tip holding a metafile whose bitmap record is of odd length ended the host (Wine's
    // control converting it): the pane shows its text, the picture as its box.
    const CString strTip = GetInstallDir() + "\\tips\\Feindlich.rtf";
    const std::string strHostile = "{\\rtf1\\ansi Vor " + RtfOddBitmapRecordWmfPicture() + " nach dem Bild\\par}";
    CFile tip(strTip, CFile::modeCreate | CFile::modeWrite);
    tip.Write(strHostile.data(), static_cast<UINT>(strHostile.size()));
    tip.Close();
    CHostSession::ShowRtfTip("Feindlich.rtf");
    ::DeleteFileA(strTip);
    EXPECT_NE(-1, session.GetFrame().GetTipText().Find("nach dem Bild"));
    session.Close(FALSE);
}

// Run by HostilePicturesCostTheTipPaneNoMoreThanPicturesOfOnePixel in processes of their own:
// a tip of the pictures between two lines, shown.
TEST_F(HostFixture, DISABLED_HostilePicturesInTheTipPane)
{
    ShowsTipOfPictures(RtfHostilePictureParagraphs());
}

TEST_F(HostFixture, DISABLED_PicturesOfOnePixelInTheTipPane)
{
    ShowsTipOfPictures(RtfOnePixelPictureParagraphs());
}

TEST_F(HostFixture, HostilePicturesCostTheTipPaneNoMoreThanPicturesOfOnePixel)
{
    // The pane shows a tip as the viewer shows a document: a BMP run-length coded in a PNG's
    // group ended the host.
    const SLimitedRun measure = RunTestLimited("HostFixture.DISABLED_PicturesOfOnePixelInTheTipPane", kLimitedRunMegabytes, 300);
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    EXPECT_TRUE(CostsNoMoreThan(RunTestLimited("HostFixture.DISABLED_HostilePicturesInTheTipPane", kLimitedRunMegabytes, 300), measure));
}

TEST_F(HostFixture, CalculatesWithoutWindow)
{
    // A calculation that fails says why.
    struct Case { const char* pszName; int nAbbruch; int nExit; const char* pszResult; const char* pszBox; };
    const Case kCases[] = {
        { "Gut.kvx", 0, 0, "0", nullptr },
        { "Abbruch.kvx", 1, 1, "1", " ist nicht berechnet: Die Berechnung wurde abgebrochen." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CMessageBoxRecorder::Boxes().clear();
        const CString strPath = WritePosition(c.pszName, "TESTP", "T1", "x", c.nAbbruch);
        CHostSession session(*m_pDB);
        EXPECT_EQ(c.nExit, session.CalculatePosition(strPath));
        EXPECT_EQ(CString(c.pszResult), ChildString(strPath, "result", "abbruch"));
        EXPECT_EQ((std::vector<std::string>{ "SilentCalc" }), TakeActions());
        if (c.pszBox == nullptr) {
            EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
        }
        else {
            EXPECT_EQ(std::vector<std::string>{ "Die Position " + std::string(strPath) + c.pszBox },
                      CMessageBoxRecorder::Texts());
        }
    }
    CMessageBoxRecorder::Boxes().clear();
    CHostSession session(*m_pDB);
    EXPECT_EQ(1, session.CalculatePosition(WritePosition("Fremd.kvx", "XYZ", "A1")));
    EXPECT_EQ((std::vector<std::string>{ "Unbekannte Programm-Kennung XYZ/A1" }), CMessageBoxRecorder::Texts());
}

namespace
{
void SetReadOnly(const CString& strPath, bool bReadOnly)
{
    SetFileAttributesA(strPath, bReadOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}
}

// A run writes into the position only what it changed: a position whose stored result is the
// one the run gives answers with it, writable or read-only, the file as it was (bytes and time);
// one not calculated is saved, and read-only it cannot be (exit 1, the save's reason). A
// refusal of the input, by the check or by the calculation's reading, is said and writes
// nothing: neither the position nor the result document beside it. A warning of nothing but
// rows dropped from the load-case table is the run's that dropped them (it changed the
// result): the stored result answers with its proofs.
TEST_F(HostFixture, ARunWritesOnlyWhatItChanged)
{
    const char* const kReadOnly = " kann nicht gespeichert werden (die Datei ist schreibgeschützt).";
    const char* const kCheck = " ist nicht berechnet: BOME Keine Bodenschicht";
    const char* const kReading = " ist nicht berechnet: Lastfall 2 ist zwei Einwirkungen zugeordnet.";
    const struct
    {
        const char* pszCase;
        bool bCalculated;           // calculated by a run before, as it is now
        bool bReadOnly;
        const char* pszRefusal;     // "testAblehnung"
        const char* pszCause;       // "testUrsache"
        int nExit;
        bool bWritten;              // the position written
        const char* pszBox;         // after "Die Position <path>"; null: none
        const char* pszNotMet = ""; // "testNichtErfuellt"
    } kCases[] = {
        { "not calculated", false, false, "", "", 0, true, nullptr },
        { "not calculated, read-only", false, true, "", "", 1, false, kReadOnly },
        { "calculated", true, false, "", "", 0, false, nullptr },
        { "calculated, read-only", true, true, "", "", 0, false, nullptr },
        { "calculated with a warning", true, false, "", "wert_behalten", 4, false, nullptr },
        { "calculated with a warning, read-only", true, true, "", "wert_behalten", 4, false, nullptr },
        { "calculated, a proof not met", true, false, "", "", 3, false, nullptr, "Druckstrebe" },
        { "calculated, a proof not met, read-only", true, true, "", "", 3, false, nullptr, "Druckstrebe" },
        { "not calculated, a row dropped", false, false, "", "zeile_entfernt", 4, true, nullptr },
        { "calculated, a row dropped before", true, false, "", "zeile_entfernt", 0, false, nullptr },
        { "calculated, a row dropped before, read-only", true, true, "", "zeile_entfernt", 0, false, nullptr },
        { "refused by the check", true, false, "pruefung", "", 1, false, kCheck },
        { "refused by the check, read-only", true, true, "pruefung", "", 1, false, kCheck },
        { "refused by the check, never calculated", false, false, "pruefung", "", 1, false, kCheck },
        { "refused by the reading", true, false, "lastkombinationen", "", 1, false, kReading },
        { "refused by the reading, read-only", false, true, "lastkombinationen", "", 1, false, kReading },
    };
    int nCase = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        const CString strPath = WritePosition(("Pos" + std::to_string(++nCase) + ".kvx").c_str(), "TESTP", "T1");
        const CString strDocument = strPath.Left(strPath.GetLength() - 4) + ".rtf";
        {
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            NORVIK_SetString(hRoot, "testUrsache", c.pszCause);
            NORVIK_SetString(hRoot, "testNichtErfuellt", c.pszNotMet);
            NORVIK_SetInt(hRoot, "testDokument", 1);
            ASSERT_TRUE(NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
        }
        if (c.bCalculated) {
            CHostSession session(*m_pDB);
            ASSERT_EQ(c.pszNotMet[0] != '\0' ? 3 : c.pszCause[0] != '\0' ? 4 : 0, session.CalculatePosition(strPath));
        }
        // The refusal comes with input changed since (by hand): the result stored is not its.
        if (c.pszRefusal[0] != '\0') {
            const int hDoc = NORVIK_OpenDoc(strPath);
            NORVIK_SetString(NORVIK_GetRootElement(hDoc), "testAblehnung", c.pszRefusal);
            ASSERT_TRUE(NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
        }
        // The result document beside it: the calculation's, or one of the user's where none.
        if (!c.bCalculated) {
            FILE* pFile = fopen(strDocument, "wb");
            ASSERT_NE(nullptr, pFile);
            fputs("{\\rtf1 vorher}", pFile);
            fclose(pFile);
        }
        // Apart in time from what a save would write now.
        Sleep(50);
        SetReadOnly(strPath, c.bReadOnly);
        const CFileState before(strPath);
        const CFileState documentBefore(strDocument);
        CMessageBoxRecorder::Boxes().clear();
        TakeActions();
        CHostSession session(*m_pDB);
        EXPECT_EQ(c.nExit, session.CalculatePosition(strPath));
        EXPECT_EQ((std::vector<std::string>{ "SilentCalc" }), TakeActions());
        EXPECT_EQ(!c.bWritten, CFileState(strPath) == before);
        if (c.pszRefusal[0] != '\0' || (c.bReadOnly && !c.bCalculated))
            EXPECT_TRUE(CFileState(strDocument) == documentBefore) << CTestFolder::ReadFile(std::string(strDocument));
        else
            EXPECT_EQ("{\\rtf1 Dieser Lauf}", CTestFolder::ReadFile(std::string(strDocument)));
        if (c.pszBox == nullptr)
            EXPECT_EQ(std::vector<std::string>(), CMessageBoxRecorder::Texts());
        else
            EXPECT_EQ(std::vector<std::string>{ "Die Position " + std::string(strPath) + c.pszBox },
                      CMessageBoxRecorder::Texts());
        // The next run of the file as it stands answers alike, writing nothing: a refusal is said
        // again, and a row dropped before is the stored result's no more.
        if (c.bWritten) {
            const CFileState saved(strPath);
            CHostSession again(*m_pDB);
            EXPECT_EQ(c.pszCause == std::string("zeile_entfernt") ? 0 : c.nExit, again.CalculatePosition(strPath));
            EXPECT_TRUE(CFileState(strPath) == saved);
        }
        SetReadOnly(strPath, false);
    }
    CMessageBoxRecorder::Boxes().clear();
}

TEST_F(HostFixture, CreatesEmptyPosition)
{
    const CString strTarget = m_strFolder + "\\Neu.kvx";
    CHostSession session(*m_pDB);
    EXPECT_EQ(0, session.CreatePosition("TESTP", "T1", strTarget));
    EXPECT_EQ((std::vector<std::string>{ "CreateInputDlg", "CreateEmptyDoc" }), TakeActions());
    EXPECT_EQ(CString("TESTP"), RootString(strTarget, "progname"));
    EXPECT_EQ(CString("T1"), RootString(strTarget, "modulename"));

    EXPECT_EQ(1, session.CreatePosition("TESTP", "T9", m_strFolder + "\\Nichts.kvx"));
    EXPECT_EQ((std::vector<std::string>{ "Unbekannte Programm-Kennung TESTP/T9" }), CMessageBoxRecorder::Texts());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_strFolder + "\\Nichts.kvx"));
}

TEST_F(HostFixture, ExportsOnlyToCodesTheModuleLists)
{
    const CString strSource = WritePosition("Quelle.kvx", "TESTP", "T1", "Export");
    struct Case { const char* pszProg; const char* pszModule; int nExit; bool bWritten; const char* pszBox; };
    const Case kCases[] = {
        { "TESTP", "T1", 0, true, nullptr },
        { "testp", "t1", 0, true, nullptr },
        { "PELKQ", "G1", 1, false, "Das Modul TESTP/T1 kann nicht als PELKQ/G1 exportieren." },
        { "TESTP", "T2", 1, false, "Das Modul TESTP/T1 kann nicht als TESTP/T2 exportieren." },
    };
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszProg);
        CMessageBoxRecorder::Boxes().clear();
        CString strTarget;
        strTarget.Format("%s\\Ziel%d.kvx", (LPCSTR)m_strFolder, ++n);
        CHostSession session(*m_pDB);
        EXPECT_EQ(c.nExit, session.ExportPosition(strSource, c.pszProg, c.pszModule, strTarget));
        if (c.bWritten) {
            EXPECT_EQ((std::vector<std::string>{ "CanExportTo", "Export" }), TakeActions());
            EXPECT_EQ(CString("Export"), RootString(strTarget, "testText"));
            EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
        }
        else {
            EXPECT_EQ((std::vector<std::string>{ "CanExportTo" }), TakeActions());
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strTarget));
            EXPECT_EQ((std::vector<std::string>{ c.pszBox }), CMessageBoxRecorder::Texts());
        }
    }
}

TEST_F(HostFixture, ExportThatWroteNothingFails)
{
    const CString strSource = WritePosition("Quelle2.kvx", "TESTP", "T1", "Export");
    const CString strTarget = m_strFolder + "\\fehlt\\Ziel.kvx";
    CHostSession session(*m_pDB);
    EXPECT_EQ(1, session.ExportPosition(strSource, "TESTP", "T1", strTarget));
    EXPECT_EQ((std::vector<std::string>{ "CanExportTo", "Export" }), TakeActions());
    EXPECT_EQ((std::vector<std::string>{ "Die Position " + std::string(strTarget) +
                                         " kann nicht gespeichert werden (den Ordner gibt es nicht)." }),
              CMessageBoxRecorder::Texts());
}

TEST_F(HostFixture, AnnotationsOfTabAndPosition)
{
    const CString strPath = WritePosition("Pos 6.kvx", "TESTP", "T1");
    CHostSession session(*m_pDB);
    CString strText = "unverändert";
    EXPECT_FALSE(session.GetAnnotation(strText, FALSE)) << "no position open";
    EXPECT_EQ(CString("unverändert"), strText);
    ASSERT_TRUE(session.Open(strPath, FALSE));
    TakeActions();
    EXPECT_TRUE(session.SetAnnotation("Notiz zum Reiter", FALSE));
    EXPECT_TRUE(session.SetAnnotation("Notiz zur Position", TRUE));
    CString strTab, strPos;
    EXPECT_TRUE(session.GetAnnotation(strTab, FALSE));
    EXPECT_TRUE(session.GetAnnotation(strPos, TRUE));
    EXPECT_EQ(CString("Notiz zum Reiter"), strTab);
    EXPECT_EQ(CString("Notiz zur Position"), strPos);
    EXPECT_EQ((std::vector<std::string>{ "Annotation", "PosAnnotation", "Annotation", "PosAnnotation" }),
              TakeActions());
    session.Close(FALSE);
}

TEST_F(HostFixture, ThePositionDescriptionIsEditedInTheFramesField)
{
    const CString strPath = WritePosition("Pos 7.kvx", "TESTP", "T1");
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        NORVIK_SetString(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input"), "posDesc",
                         "Bohrpfahl D = 1,20 m");
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }
    CHostSession session(*m_pDB);
    ASSERT_TRUE(session.Open(strPath, TRUE));
    session.GetFrame().SetForegroundWindow();
    session.PumpUntilIdle();
    const HWND hField = session.GetFrame().GetDescriptionField();
    ASSERT_NE(nullptr, hField);
    char szText[256] = "";
    ::GetWindowTextA(hField, szText, sizeof szText);
    EXPECT_STREQ("Bohrpfahl D = 1,20 m", szText) << "the field shows what the plug-in read";

    // Above the dialogs, over the frame's width.
    CRect client, field, input;
    session.GetFrame().GetClientRect(&client);
    ::GetWindowRect(hField, &field);
    ::GetWindowRect(session.GetInputDlg()->GetSafeHwnd(), &input);
    session.GetFrame().ScreenToClient(&field);
    session.GetFrame().ScreenToClient(&input);
    EXPECT_LE(field.bottom, input.top);
    EXPECT_GT(field.Width(), client.Width() / 2);

    // Written over by the user: every change reaches the plug-in.
    TakeActions();
    ::SetFocus(hField);
    ::SendMessageA(hField, EM_SETSEL, 0, -1);
    CMessageDriver::TypeText(hField, "Pfahl P7, Achse 3");
    session.PumpUntilIdle();
    CString strPos;
    ASSERT_TRUE(session.GetAnnotation(strPos, TRUE));
    EXPECT_EQ(CString("Pfahl P7, Achse 3"), strPos);
    const std::vector<std::string> actions = TakeActions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(std::vector<std::string>(actions.size(), "PosAnnotation"), actions);
    EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, "host-description.png"));

    // Enter goes on into the input dialog.
    const UINT nScan = ::MapVirtualKeyA(VK_RETURN, MAPVK_VK_TO_VSC);
    ::PostMessageA(hField, WM_KEYDOWN, VK_RETURN, static_cast<LPARAM>(1 | (nScan << 16)));
    session.PumpUntilIdle();
    EXPECT_EQ(::GetDlgItem(session.GetInputDlg()->GetSafeHwnd(), 1001), ::GetFocus());
    ::GetWindowTextA(hField, szText, sizeof szText);
    EXPECT_STREQ("Pfahl P7, Achse 3", szText);

    // The plug-in writes it into the position, which the host saves.
    ASSERT_TRUE(session.Close(TRUE));
    EXPECT_EQ(CString("Pfahl P7, Achse 3"), ChildString(strPath, "input", "posDesc"));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}
