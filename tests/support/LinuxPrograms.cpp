/*
 * Reaches the Linux side from a test under Wine. Windows paths become Linux paths through an
 * export of Wine's kernel32, and Linux programs start through Z:\bin\sh. A Linux program's end
 * cannot be waited on, so RunLinuxCommand has the shell write the exit code into a temporary file,
 * and WaitUntil polls for that file.
 */
#include "LinuxPrograms.h"

#include <windows.h>

#include <cstdio>

#include "HangGuard.h"

std::string UnixPathOf(const std::string& strPath)
{
    typedef char*(CDECL * PFNUNIXNAME)(LPCWSTR);
    // Wine's kernel32 exports this function; elsewhere it is absent and the path comes back empty.
    const PFNUNIXNAME pfnUnixName = reinterpret_cast<PFNUNIXNAME>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (pfnUnixName == nullptr)
        return std::string();
    // n counts the terminating null; the buffer gets at least one character even when the
    // conversion fails.
    const int n = MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, nullptr, 0);
    std::wstring strWide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, &strWide[0], n);
    char* pszUnix = pfnUnixName(strWide.c_str());
    if (pszUnix == nullptr)
        return std::string();
    const std::string strUnix(pszUnix);
    // The name comes on the process heap, so it is copied before it is freed there.
    HeapFree(GetProcessHeap(), 0, pszUnix);
    return strUnix;
}

bool StartLinuxProgram(std::string strCommandLine)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &strCommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    // Wine starts a Linux program without handles: no process handle, and a thread "handle"
    // that is none of it (closing it closed the registry key of the current user once).
    if (pi.hProcess != nullptr && pi.dwProcessId != 0 && GetProcessId(pi.hProcess) == pi.dwProcessId) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    return true;
}

int RunLinuxCommand(const std::string& strShellCommand)
{
    static int s_nCount = 0;
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, szTemp);
    char szName[64];
    std::snprintf(szName, sizeof szName, "trxlinux_%lu_%d.rc", GetCurrentProcessId(), ++s_nCount);
    const std::string strDone = std::string(szTemp) + szName;
    DeleteFileA(strDone.c_str());
    const std::string strUnixDone = UnixPathOf(strDone);
    // A double quote would end the double-quoted sh -c word early.
    if (strUnixDone.empty() || strShellCommand.find('"') != std::string::npos)
        return -1;
    // The exit code goes into a file beside, renamed into place: the file shows complete.
    const std::string strScript = strShellCommand + "; echo $? >'" + strUnixDone + ".part' && mv '" + strUnixDone +
                                  ".part' '" + strUnixDone + "'";
    if (!StartLinuxProgram("Z:\\bin\\sh -c \"" + strScript + "\""))
        return -1;
    int nCode = -1;
    WaitUntil(
        [&]() {
            FILE* pFile = std::fopen(strDone.c_str(), "rb");
            if (pFile == nullptr)
                return false;
            if (std::fscanf(pFile, "%d", &nCode) != 1)
                nCode = -1;
            std::fclose(pFile);
            return true;
        },
        static_cast<int>(kHangGuardMs / 50));
    DeleteFileA(strDone.c_str());
    return nCode;
}

bool WaitUntil(const std::function<bool()>& isDone, int nTries)
{
    // Starting at 1 gives nTries - 1 asks with a pause after each, then the last ask: 100 tries
    // wait about 5 s. An nTries of 1 or less asks once, without pausing.
    for (int nTry = 1; nTry < nTries; ++nTry) {
        if (isDone())
            return true;
        Sleep(50);
    }
    return isDone();
}
