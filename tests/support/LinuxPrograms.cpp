#include "LinuxPrograms.h"

#include <windows.h>

std::string UnixPathOf(const std::string& strPath)
{
    typedef char*(CDECL * PFNUNIXNAME)(LPCWSTR);
    const PFNUNIXNAME pfnUnixName = reinterpret_cast<PFNUNIXNAME>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (pfnUnixName == nullptr)
        return std::string();
    const int n = MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, nullptr, 0);
    std::wstring strWide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, &strWide[0], n);
    char* pszUnix = pfnUnixName(strWide.c_str());
    if (pszUnix == nullptr)
        return std::string();
    const std::string strUnix(pszUnix);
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
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

bool WaitUntil(const std::function<bool()>& isDone, int nTries)
{
    for (int nTry = 1; nTry < nTries; ++nTry) {
        if (isDone())
            return true;
        Sleep(50);
    }
    return isDone();
}
