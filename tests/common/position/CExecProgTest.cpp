// Starting a program and watching its windows; the developer test.
#include "CExecProg.h"
#include "DebugUser.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "HangGuard.h"
#include "PositionDataSupport.h"
#include "SystemFolders.h"

namespace
{
// Counts the hooks; the probe program lies beside the test program.
class CCountingExecProg : public CExecProg
{
public:
    // The fourth argument of the base is passed as NULL.
    CCountingExecProg(const char* pszCommandLine, int bWait, int nTimeOut)
        : CExecProg(pszCommandLine, bWait, nTimeOut, NULL)
    {
    }
    // Counted so that tests can tell whether Run called the hooks and how often.
    void OnIdle() override { ++m_nIdle; }
    void OnFinished() override { ++m_nFinished; }

    int m_nIdle = 0;
    int m_nFinished = 0;
};

class CExecProgTest : public testing::Test
{
protected:
    // Points the program folder at the folder of the test executable, so that "runprobe.exe" is
    // found beside it: "C:\t\tests.exe" gives "C:\t". TearDown removes the override again.
    void SetUp() override
    {
        char szExe[MAX_PATH] = {};
        GetModuleFileNameA(NULL, szExe, MAX_PATH);
        std::string strFolder(szExe);
        SetProgDirOverride(strFolder.substr(0, strFolder.rfind('\\')).c_str());
    }
    void TearDown() override { SetProgDirOverride(NULL); }
};

// Polls every 50 ms until the window is gone or dwTimeout has passed; the unsigned subtraction of
// tick counts stays right across a wrap of GetTickCount.
bool WaitUntilGone(HWND hWnd, DWORD dwTimeout)
{
    const DWORD dwStart = GetTickCount();
    while (IsWindow(hWnd) && GetTickCount() - dwStart < dwTimeout)
        Sleep(50);
    return !IsWindow(hWnd);
}
}

TEST_F(CExecProgTest, ProgramEndingBeforeAnyWindowEndsThePolling)
{
    // The probe ends without showing a window; Run still returns 1 and calls OnFinished once.
    CCountingExecProg prog("runprobe.exe 3", 1, 100);
    EXPECT_EQ(1, prog.Run());
    EXPECT_EQ(1, prog.m_nFinished);
    EXPECT_FALSE(prog.HasOpenWindow());
}

TEST_F(CExecProgTest, RunReturnsWhenTheMainWindowShowsAndTheObjectClosesIt)
{
    HWND hMain = NULL;
    {
        // No waiting; the probe shows a window titled "Sonde" and would live for 20000 ms.
        CCountingExecProg prog("runprobe.exe window Sonde 20000", 0, 100);
        const DWORD dwStart = GetTickCount();
        EXPECT_EQ(1, prog.Run());
        // A generous bound: it only tells returning at the window (at once) from returning
        // when the program ends (after 20 s).
        EXPECT_LT(GetTickCount() - dwStart, 10000u) << "returned when the window showed";
        EXPECT_TRUE(prog.HasOpenWindow());
        CArray<HWND, HWND> windows;
        ASSERT_GE(prog.GetWindows(&windows), 1);
        EXPECT_EQ(windows.GetSize(), prog.GetWindows(&windows));
        for (INT_PTR i = 0; i < windows.GetSize(); ++i) {
            char szTitle[64] = {};
            GetWindowTextA(windows[i], szTitle, sizeof(szTitle));
            if (std::string(szTitle) == "Sonde")
                hMain = windows[i];
        }
        ASSERT_NE(nullptr, hMain);
        // The program still runs, so OnFinished has not been called.
        EXPECT_EQ(0, prog.m_nFinished);
    }
    EXPECT_TRUE(WaitUntilGone(hMain, kHangGuardMs)) << "closed with the object";
}

TEST_F(CExecProgTest, WindowWithoutTitleIsNoMainWindow)
{
    // The probe's window has an empty title and it ends after 1500 ms; 1400 ms leaves room for the
    // resolution of the tick count.
    CCountingExecProg prog("runprobe.exe window \"\" 1500", 0, 100);
    const DWORD dwStart = GetTickCount();
    EXPECT_EQ(1, prog.Run());
    EXPECT_GE(GetTickCount() - dwStart, 1400u) << "polled until the program ended";
}

TEST_F(CExecProgTest, WaitingCallsIdleBetweenSteps)
{
    // Waiting for a program that lives 1500 ms gives Run time for at least one OnIdle between its
    // steps.
    CCountingExecProg prog("runprobe.exe window Warten 1500", 1, 100);
    EXPECT_EQ(1, prog.Run());
    EXPECT_GE(prog.m_nIdle, 1);
    EXPECT_EQ(1, prog.m_nFinished);
}

TEST_F(CExecProgTest, ProgramThatCannotStart)
{
    CMessageBoxRecorder boxes;
    // A start that fails returns 0, shows one box captioned "Error" and never calls OnFinished.
    CCountingExecProg prog("fehlt.exe", 1, 100);
    EXPECT_EQ(0, prog.Run());
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Error", CMessageBoxRecorder::Boxes()[0].caption);
    EXPECT_EQ(0, prog.m_nFinished);
}

TEST_F(CPositionDataTest, DeveloperUserIsASetting)
{
    struct Case { const char* pszUser; const char* pszSetting; bool bDebug; const char* pszWhy; };
    const Case cases[] = {
        { nullptr, nullptr, false, "no user named" },
        { "TRXEntwickler", nullptr, true, "the default developer, without regard to case" },
        { "hans", nullptr, false, "another user" },
        { "HANS", "hans", true, "the developer set in the settings" },
        { "trxentwickler", "hans", false, "the default no longer counts" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        // A null user removes the variable, as in the first case.
        SetEnvironmentVariableA("TRXUSER", c.pszUser);
        if (c.pszSetting != nullptr)
            g_RegSettings.SetString("", "debugUser", c.pszSetting);
        EXPECT_EQ(c.bDebug, IsDebugUser());
        // The setting is deleted after each case so that the next starts without it; the last two
        // cases set it again themselves.
        HKEY hKey = NULL;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "software\\TRX\\Kalvon2005", 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
            RegDeleteValueA(hKey, "debugUser");
            RegCloseKey(hKey);
        }
    }
    SetEnvironmentVariableA("TRXUSER", NULL);
}

TEST_F(CExecProgTest, ALinuxProgramThatCannotBeWatchedCountsAsEnded)
{
    // Wine starts it without a process handle: the polling for its windows never ended.
    if (GetFileAttributesA("Z:\\bin\\true") == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no Linux file system under Z:";
    for (int bWait : { 0, 1 }) {
        SCOPED_TRACE(bWait);
        struct SRun
        {
            CCountingExecProg prog;
            int nResult;
        } run = { CCountingExecProg("Z:\\bin\\true", bWait, 100), -1 };
        const HANDLE hThread = CreateThread(
            NULL, 0,
            [](LPVOID pRun) -> DWORD {
                SRun& r = *static_cast<SRun*>(pRun);
                r.nResult = r.prog.Run();
                return 0;
            },
            &run, 0, NULL);
        ASSERT_NE(nullptr, hThread);
        // The wait is bounded by kHangGuardMs so that a Run that never returns fails the test
        // instead of hanging it.
        const bool bEnded = WaitForSingleObject(hThread, kHangGuardMs) == WAIT_OBJECT_0;
        if (!bEnded)
            TerminateThread(hThread, 1);
        CloseHandle(hThread);
        ASSERT_TRUE(bEnded) << "Run did not return";
        EXPECT_EQ(1, run.nResult);
        // OnFinished is called only when Run waits: once with bWait 1, never with 0.
        EXPECT_EQ(bWait, run.prog.m_nFinished);
    }
}

TEST_F(CExecProgTest, ALinuxProgramHasNoWindowsAndClosesNoneOfOthers)
{
    // Wine names no thread of a Linux program: the windows of "thread 0" are every top-level
    // window there is, ours among them, and the object closed them all when it went.
    if (GetFileAttributesA("Z:\\bin\\true") == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no Linux file system under Z:";
    // A top-level window of the test itself, which must survive the object.
    const HWND hOwn = CreateWindowExA(0, "STATIC", "Eigenes Fenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                      100, NULL, NULL, GetModuleHandleA(NULL), NULL);
    ASSERT_NE(nullptr, hOwn);
    {
        CCountingExecProg prog("Z:\\bin\\true", 0, 100);
        ASSERT_EQ(1, prog.Run());
        CArray<HWND, HWND> windows;
        EXPECT_EQ(0, prog.GetWindows(&windows));
        EXPECT_FALSE(prog.HasOpenWindow());
    }
    // Pending messages are dispatched so that a WM_CLOSE posted to the own window would take
    // effect before it is checked.
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_TRUE(IsWindow(hOwn)) << "a window of the caller was closed";
    DestroyWindow(hOwn);
}
