/*
 * Starts this test program again with a test filter. Its output and error output go to a log file,
 * and one environment variable is set for it.
 */
#include "OwnTestProcess.h"

HANDLE StartOwnTestProcess(const std::string& strFilter, const std::string& strLog, const char* pszVariable,
                           const std::string& strValue)
{
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string strCommand = std::string("\"") + szExe + "\" --gtest_also_run_disabled_tests --gtest_filter=" + strFilter;
    SECURITY_ATTRIBUTES inherit = { sizeof inherit, nullptr, TRUE };
    const HANDLE hLog = CreateFileA(strLog.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hLog;
    si.hStdError = hLog;
    PROCESS_INFORMATION pi = {};
    // The child inherits the variable when it starts; clearing it right after keeps it out of this
    // process and of later children.
    SetEnvironmentVariableA(pszVariable, strValue.c_str());
    const BOOL bStarted = CreateProcessA(nullptr, &strCommand[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA(pszVariable, nullptr);
    CloseHandle(hLog);
    if (!bStarted)
        return nullptr;
    CloseHandle(pi.hThread);
    // The process handle goes back to the caller, who is left to close it.
    return pi.hProcess;
}
