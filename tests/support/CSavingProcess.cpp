/*
 * Runs the disabled test at the end of this file in a second process, which is told through files
 * in a control folder what to save, and lets the first process read beside it. The constructor
 * writes "target", "first" and "second", starts the process and waits for its "saving" mark. Stop
 * writes "stop", waits for the process to end and reads the two counts from "result". The
 * destructor stops a process that is still running and discards its counts.
 */
#include "CSavingProcess.h"

#include "OwnTestProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "CFileReplacer.h"
#include "HangGuard.h"
#include "LinuxPrograms.h"

namespace {

// The folder through which the process is told what to save and tells what it did.
const char kControlVariable[] = "TRX_SAVING_PROCESS_FOLDER";
const char kTest[] = "SavingProcess.DISABLED_SavesUntilStopped";

bool Exists(const std::string& strPath)
{
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteWhole(const std::string& strPath, const std::string& data)
{
    const HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD nWritten = 0;
    WriteFile(hFile, data.data(), static_cast<DWORD>(data.size()), &nWritten, nullptr);
    CloseHandle(hFile);
}

}  // namespace

CSavingProcess::CSavingProcess(const std::string& strPath, const std::string& strFirst, const std::string& strSecond)
{
    m_control.WriteFile("target", strPath);
    m_control.WriteFile("first", strFirst);
    m_control.WriteFile("second", strSecond);
    m_hProcess = StartOwnTestProcess(kTest, m_control.Path("log"), kControlVariable, m_control.Path());
    if (m_hProcess == nullptr)
        return;
    // The wait also ends when the process exits. The second look at "saving" then tells a process
    // that saved at least once from one that ended without saving.
    m_bSaving = WaitUntil(
        [&]() { return Exists(m_control.Path("saving")) || WaitForSingleObject(m_hProcess, 0) == WAIT_OBJECT_0; },
        static_cast<int>(kHangGuardMs / 50)) && Exists(m_control.Path("saving"));
}

CSavingProcess::~CSavingProcess()
{
    int nSaves = 0;
    int nFailed = 0;
    if (m_hProcess != NULL)
        Stop(nSaves, nFailed);
}

void CSavingProcess::ReadAlongside(const std::function<bool()>& read, int& nReads, int& nFailed) const
{
    const DWORD kReadingMs = 2000;
    nReads = 0;
    nFailed = 0;
    const DWORD dwStart = GetTickCount();
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps.
    while (GetTickCount() - dwStart < kReadingMs) {
        ++nReads;
        if (!read())
            ++nFailed;
    }
}

void CSavingProcess::Stop(int& nSaves, int& nFailed)
{
    // The -1 values stay when there is no "result" file, since sscanf on an empty string assigns
    // nothing.
    nSaves = -1;
    nFailed = -1;
    if (m_hProcess == NULL)
        return;
    m_control.WriteFile("stop", "");
    // A process that does not end within the hang guard is killed.
    if (WaitForSingleObject(m_hProcess, kHangGuardMs) != WAIT_OBJECT_0)
        TerminateProcess(m_hProcess, 1);
    CloseHandle(m_hProcess);
    m_hProcess = NULL;
    std::sscanf(CTestFolder::ReadFile(m_control.Path("result")).c_str(), "%d %d", &nSaves, &nFailed);
}

std::string CSavingProcess::Log() const
{
    return CTestFolder::ReadFile(m_control.Path("log"));
}

// Not a test of its own: the process CSavingProcess starts. It saves the file named, the
// second content first, then one after the other, until "stop" appears, and writes the count
// of its saves and of those that failed to "result".
TEST(SavingProcess, DISABLED_SavesUntilStopped)
{
    char szControl[MAX_PATH] = "";
    ASSERT_NE(0u, GetEnvironmentVariableA(kControlVariable, szControl, sizeof szControl));
    const std::string strControl = szControl;
    const std::string strTarget = CTestFolder::ReadFile(strControl + "\\target");
    // The file already holds the first content, so save 0 writes the second and the saves then
    // alternate: even counts write the second content, odd counts the first.
    const std::string contents[2] = { CTestFolder::ReadFile(strControl + "\\second"),
                                      CTestFolder::ReadFile(strControl + "\\first") };
    int nSaves = 0;
    int nFailed = 0;
    while (!Exists(strControl + "\\stop")) {
        if (!CFileReplacer::Write(strTarget.c_str(), contents[nSaves % 2]))
            ++nFailed;
        // The mark is written after the first save attempt, whether or not that save failed.
        if (++nSaves == 1)
            WriteWhole(strControl + "\\saving", "");
    }
    char szResult[64];
    std::snprintf(szResult, sizeof szResult, "%d %d", nSaves, nFailed);
    // The counts are written under another name and then renamed, so "result" only ever appears
    // complete.
    WriteWhole(strControl + "\\result.part", szResult);
    MoveFileA((strControl + "\\result.part").c_str(), (strControl + "\\result").c_str());
}
