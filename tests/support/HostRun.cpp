#include "HostRun.h"

#include <cstdio>

namespace
{
// Starts the program with its output and error output going to the file; FALSE with the error
// when Wine could not start it.
BOOL StartWithOutputTo(const std::string& strCommandLine, const std::string& strLog, PROCESS_INFORMATION* ppi,
                       DWORD* pdwError)
{
    SECURITY_ATTRIBUTES sa = { sizeof(sa), NULL, TRUE };
    HANDLE hLog = CreateFileA(strLog.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, NULL);
    if (hLog == INVALID_HANDLE_VALUE) {
        *pdwError = GetLastError();
        return FALSE;
    }
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = NULL;
    si.hStdOutput = hLog;
    si.hStdError = hLog;
    std::string strCmd = strCommandLine;
    const BOOL bStarted = CreateProcessA(NULL, &strCmd[0], NULL, NULL, TRUE, 0, NULL, NULL, &si, ppi);
    *pdwError = bStarted ? 0 : GetLastError();
    CloseHandle(hLog);
    return bStarted;
}
}

DWORD RunCapturingOutput(const std::string& strCommandLine, DWORD dwTimeoutMs, std::string* pstrOutput)
{
    // A file of its own for every run: a process of an earlier run still holding its file does
    // not meet this one.
    static int s_nRun = 0;
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strLog = std::string(szTemp) + "host_out_" + std::to_string(GetCurrentProcessId()) + "_" +
                               std::to_string(++s_nRun) + ".txt";

    PROCESS_INFORMATION pi = {};
    DWORD dwStartError = 0;
    BOOL bStarted = StartWithOutputTo(strCommandLine, strLog, &pi, &dwStartError);
    if (!bStarted) {
        // Wine now and then fails to start a process on a busy machine before any of the
        // program's code ran: once more, and said on the error output.
        fprintf(stderr, "(%s did not start: error %lu; started again)\n", strCommandLine.c_str(), dwStartError);
        Sleep(1000);
        bStarted = StartWithOutputTo(strCommandLine, strLog, &pi, &dwStartError);
    }
    DWORD dwExit = 0xFFFF;
    DWORD dwWait = WAIT_FAILED;
    DWORD dwWaitError = 0;
    if (bStarted) {
        // A program that hangs (in a window nobody answers) is ended, not left behind.
        dwWait = WaitForSingleObject(pi.hProcess, dwTimeoutMs);
        dwWaitError = dwWait == WAIT_FAILED ? GetLastError() : 0;
        if (dwWait != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 0xFFFF);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        if (!GetExitCodeProcess(pi.hProcess, &dwExit))
            dwExit = 0xFFFF;
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    if (pstrOutput != nullptr) {
        pstrOutput->clear();
        FILE* pFile = fopen(strLog.c_str(), "rb");
        if (pFile != nullptr) {
            char buf[1024];
            size_t n = 0;
            while ((n = fread(buf, 1, sizeof(buf), pFile)) > 0)
                pstrOutput->append(buf, n);
            fclose(pFile);
        }
        // What went wrong with the run itself, for the message of a failing test.
        if (!bStarted)
            *pstrOutput += "\n(not started: error " + std::to_string(dwStartError) + ")";
        else if (dwWait == WAIT_TIMEOUT)
            *pstrOutput += "\n(ended after " + std::to_string(dwTimeoutMs / 1000) + " s)";
        else if (dwWait != WAIT_OBJECT_0)
            *pstrOutput += "\n(waiting failed: " + std::to_string(dwWait) + ", error " + std::to_string(dwWaitError) + ")";
    }
    DeleteFileA(strLog.c_str());
    return dwExit;
}

DWORD RunHostUnattended(const std::string& strProgDir, const std::string& strArgs, std::string* pstrOutput)
{
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    const DWORD dwExit = RunCapturingOutput("\"" + strProgDir + "\\kalvon2005.exe\" " + strArgs, 60000, pstrOutput);
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
    return dwExit;
}

DWORD RunHostAnswering(const std::string& strProgDir, const std::string& strArgs, const char* pszAnswers,
                       std::string* pstrOutput)
{
    SetEnvironmentVariableA("TRX_STANDIN_ANSWERS", pszAnswers);
    const DWORD dwExit = RunHostUnattended(strProgDir, strArgs, pstrOutput);
    SetEnvironmentVariableA("TRX_STANDIN_ANSWERS", NULL);
    return dwExit;
}
