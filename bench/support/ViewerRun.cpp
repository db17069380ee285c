/*
 * Runs the installed viewer as a child process on a temporary rich-text file and watches it from
 * outside. RunViewer writes the file and starts the child with this process's standard handles. It
 * then polls every 50 ms and finds the child's /proc status file through the tag on its command
 * line. On each poll it keeps the largest VmHWM reading and ends the child when the time or the
 * VmRSS reading goes past the guard. ViewerRunText turns the resulting record into one line.
 */
#include "ViewerRun.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "BenchClock.h"
#include "InstalledProgDir.h"

std::string ProcessStatusFile(const char* pszTag, const char* pszProgram)
{
    std::string strStatus;
    WIN32_FIND_DATAA found;
    // Lists the /proc entries through drive Z:; only entries whose name starts with a digit are
    // process folders.
    HANDLE hFind = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return strStatus;
    do {
        if (found.cFileName[0] < '0' || found.cFileName[0] > '9')
            continue;
        const std::string strDir = std::string("Z:\\proc\\") + found.cFileName;
        FILE* pFile = fopen((strDir + "\\cmdline").c_str(), "rb");
        if (pFile == NULL)
            continue;
        std::string strCommand;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pFile)) > 0)
            strCommand.append(buffer, n);
        fclose(pFile);
        // cmdline separates its arguments with NUL bytes; turning them into spaces lets find
        // search across the whole command.
        for (char& c : strCommand) {
            if (c == '\0')
                c = ' ';
        }
        if (strCommand.find(pszTag) != std::string::npos && strCommand.find(pszProgram) != std::string::npos
            && strCommand.find("sh -c") == std::string::npos) {
            strStatus = strDir + "\\status";
            break;
        }
    } while (::FindNextFileA(hFind, &found));
    ::FindClose(hFind);
    return strStatus;
}

long ProcessStatusMegabytes(const std::string& strStatus, const char* pszKey)
{
    FILE* pFile = strStatus.empty() ? NULL : fopen(strStatus.c_str(), "r");
    if (pFile == NULL)
        return -1;
    char szLine[256];
    long nKb = -1;
    const size_t nKey = strlen(pszKey);
    while (fgets(szLine, sizeof szLine, pFile) != NULL) {
        // If the key occurs more than once, the last line wins; atol skips the leading blanks and
        // stops at the unit after the number.
        if (strncmp(szLine, pszKey, nKey) == 0)
            nKb = atol(szLine + nKey);
    }
    fclose(pFile);
    // Integer division truncates: 46080 kB gives 45 MB, and 1023 kB gives 0.
    return nKb < 0 ? -1 : nKb / 1024;
}

bool StartWithOwnHandles(char* pszCommand, PROCESS_INFORMATION& pi)
{
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    // Handle inheritance is switched on so that the child can use the standard handles given in
    // si.
    return ::CreateProcessA(NULL, pszCommand, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi) != FALSE;
}

SViewerRun RunViewer(const std::string& strRtf, const std::string& strTag, double dGuardSeconds, long nGuardMegabytes)
{
    // nPeakMegabytes starts at -1, the value an unreadable status gives, so std::max keeps -1
    // until a reading succeeds.
    SViewerRun run = { false, false, 0, 0.0, -1 };
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szTemp);
    const std::string strPath = std::string(szTemp) + strTag + ".rtf";
    FILE* pFile = fopen(strPath.c_str(), "wb");
    if (pFile == NULL)
        return run;
    fwrite(strRtf.data(), 1, strRtf.size(), pFile);
    fclose(pFile);
    char szCommand[1024];
    snprintf(szCommand, sizeof szCommand, "\"%s\\rtfview.exe\" \"%s\"", InstalledProgDir().c_str(), strPath.c_str());
    ::SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    PROCESS_INFORMATION pi = {};
    const double dStart = BenchSeconds();
    run.bStarted = StartWithOwnHandles(szCommand, pi);
    ::SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
    if (run.bStarted) {
        std::string strStatus;
        while (::WaitForSingleObject(pi.hProcess, 50) == WAIT_TIMEOUT) {
            // The child may not be listed yet on the first polls, so the search repeats until a
            // status file is found; until then every reading gives -1.
            if (strStatus.empty())
                strStatus = ProcessStatusFile(strTag.c_str(), "rtfview");
            run.nPeakMegabytes = std::max(run.nPeakMegabytes, ProcessStatusMegabytes(strStatus, "VmHWM:"));
            // After TerminateProcess the loop keeps waiting until the process has ended, so
            // dSeconds includes the time the stop takes.
            if (BenchSeconds() - dStart > dGuardSeconds || ProcessStatusMegabytes(strStatus, "VmRSS:") > nGuardMegabytes) {
                ::TerminateProcess(pi.hProcess, 3);
                run.bStopped = true;
            }
        }
        run.dSeconds = BenchSeconds() - dStart;
        DWORD nExit = 0;
        ::GetExitCodeProcess(pi.hProcess, &nExit);
        // After a stop by the guard this is the 3 passed to TerminateProcess.
        run.nExit = nExit;
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    ::DeleteFileA(strPath.c_str());
    return run;
}

std::string ViewerRunText(const SViewerRun& run)
{
    char szLine[160];
    if (!run.bStarted)
        snprintf(szLine, sizeof szLine, "not started\n");
    else if (run.bStopped)
        snprintf(szLine, sizeof szLine, "stopped by the guard after %.1f s at %ld MB\n", run.dSeconds, run.nPeakMegabytes);
    else
        snprintf(szLine, sizeof szLine, "%s in %.2f s; peak memory %ld MB\n", run.nExit == 0 ? "shown" : "not shown",
                 run.dSeconds, run.nPeakMegabytes);
    return szLine;
}
