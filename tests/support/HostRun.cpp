#include "HostRun.h"

#include <cstdio>

DWORD RunCapturingOutput(const std::string& strCommandLine, DWORD dwTimeoutMs, std::string* pstrOutput)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strLog = std::string(szTemp) + "host_out_" + std::to_string(GetCurrentProcessId()) + ".txt";

    SECURITY_ATTRIBUTES sa = { sizeof(sa), NULL, TRUE };
    HANDLE hLog = CreateFileA(strLog.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, NULL);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = NULL;
    si.hStdOutput = hLog;
    si.hStdError = hLog;
    PROCESS_INFORMATION pi = {};
    std::string strCmd = strCommandLine;
    const BOOL bStarted = CreateProcessA(NULL, &strCmd[0], NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    CloseHandle(hLog);
    DWORD dwExit = 0xFFFF;
    if (bStarted) {
        // A program that hangs (in a window nobody answers) is ended, not left behind.
        if (WaitForSingleObject(pi.hProcess, dwTimeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 0xFFFF);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        GetExitCodeProcess(pi.hProcess, &dwExit);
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
