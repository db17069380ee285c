#include "CLinuxCommand.h"

#include <cstdio>
#include <cstdlib>

#include "CFileReplacer.h"

namespace {

// Runs the caller's script ($1 is the marker file, the caller's arguments follow) and writes
// its exit code and output into the marker, renamed into place so that it is never seen half
// written. Output and marker are written in a new folder of the run's own beside the marker,
// never through a name someone else may have put there. The rename takes the marker's name
// only where a file or a link is (-T): it never moves the marker into a folder, or a link to
// one, found under that name.
const char* const kWrapper =
    "m=$1; shift; PATH=/usr/local/bin:/usr/bin:/bin:$PATH; export PATH; "
    "d=$(mktemp -d \"$m.XXXXXX\") || exit 1; "
    "( %s ) >\"$d/log\" 2>&1; rc=$?; "
    "{ echo \"$rc\"; head -c 65536 \"$d/log\"; } >\"$d/done\"; mv -T \"$d/done\" \"$m\"; rm -rf \"$d\"";

const DWORD kPollMs = 100;

typedef char*(CDECL* PFNUNIXNAME)(LPCWSTR);
typedef WCHAR*(CDECL* PFNDOSNAME)(LPCSTR);

// Wine's path conversions; null outside Wine.
void* WineFunction(const char* pszName)
{
    HMODULE hKernel = GetModuleHandleA("kernel32.dll");
    return hKernel ? reinterpret_cast<void*>(GetProcAddress(hKernel, pszName)) : nullptr;
}

std::wstring Widen(const std::string& str, UINT nCodePage)
{
    const int n = MultiByteToWideChar(nCodePage, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(nCodePage, 0, str.data(), static_cast<int>(str.size()), &wide[0], n);
    return wide;
}

// The Windows path of a Linux path; empty when there is none.
std::wstring DosPath(const std::string& strUnix)
{
    PFNDOSNAME pfn = reinterpret_cast<PFNDOSNAME>(WineFunction("wine_get_dos_file_name"));
    if (pfn == nullptr)
        return std::wstring();
    WCHAR* pszDos = pfn(strUnix.c_str());
    if (pszDos == nullptr)
        return std::wstring();
    std::wstring strDos(pszDos);
    HeapFree(GetProcessHeap(), 0, pszDos);
    if (strDos.compare(0, 4, L"\\\\?\\") == 0)
        strDos.erase(0, 4);
    return strDos;
}

// One argument of a command line, quoted as the system splits command lines.
std::wstring QuoteArgument(const std::wstring& strArg)
{
    std::wstring strQuoted = L"\"";
    size_t nBackslashes = 0;
    for (wchar_t ch : strArg) {
        if (ch == L'\\') {
            ++nBackslashes;
            continue;
        }
        strQuoted.append(ch == L'"' ? nBackslashes * 2 + 1 : nBackslashes, L'\\');
        nBackslashes = 0;
        strQuoted += ch;
    }
    strQuoted.append(nBackslashes * 2, L'\\');
    strQuoted += L'"';
    return strQuoted;
}

// A name for the marker in the temporary folder under which nothing is found yet; "" when
// there is none.
std::string MarkerPath()
{
    static LONG s_nCount = 0;
    char szFolder[MAX_PATH + 1] = "";
    const DWORD n = GetTempPathA(sizeof szFolder, szFolder);
    if (n == 0 || n > MAX_PATH)
        return std::string();
    for (int nTry = 0; nTry < 16; ++nTry) {
        char szName[80];
        snprintf(szName, sizeof szName, "trx-linux-%lu-%lu-%ld.done", static_cast<unsigned long>(GetCurrentProcessId()),
                 static_cast<unsigned long>(GetTickCount()), static_cast<long>(InterlockedIncrement(&s_nCount)));
        const std::string strPath = std::string(szFolder) + szName;
        if (GetFileAttributesA(strPath.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND)
            return strPath;
    }
    return std::string();
}

// The exit code on the marker's first line: digits, a minus sign before them at most; false for
// anything else (an empty marker among them).
bool ParseExitCode(const std::string& strLine, int& nExitCode)
{
    size_t nAt = !strLine.empty() && strLine[0] == '-' ? 1 : 0;
    if (nAt == strLine.size() || strLine.size() > 11)
        return false;
    for (; nAt < strLine.size(); ++nAt) {
        if (strLine[nAt] < '0' || strLine[nAt] > '9')
            return false;
    }
    nExitCode = atoi(strLine.c_str());
    return true;
}

}  // namespace

std::string CLinuxCommand::UnixPath(const std::string& strWindowsPath)
{
    PFNUNIXNAME pfn = reinterpret_cast<PFNUNIXNAME>(WineFunction("wine_get_unix_file_name"));
    if (pfn == nullptr || strWindowsPath.empty())
        return std::string();
    char* pszUnix = pfn(Widen(strWindowsPath, CP_ACP).c_str());
    if (pszUnix == nullptr)
        return std::string();
    std::string strUnix(pszUnix);
    HeapFree(GetProcessHeap(), 0, pszUnix);
    return strUnix;
}

bool CLinuxCommand::Exists(const std::string& strUnixPath)
{
    const std::wstring strDos = DosPath(strUnixPath);
    if (strDos.empty())
        return false;
    const DWORD dw = GetFileAttributesW(strDos.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool CLinuxCommand::Run(const char* pszScript, const std::vector<std::string>& args, DWORD dwTimeoutMs,
                        int& nExitCode, std::string& strOutput)
{
    nExitCode = -1;
    strOutput.clear();
    const std::wstring strShell = DosPath("/bin/sh");
    const std::string strMarker = MarkerPath();
    const std::string strUnixMarker = strMarker.empty() ? std::string() : UnixPath(strMarker);
    if (strShell.empty() || strUnixMarker.empty() || pszScript == nullptr)
        return false;

    std::vector<char> wrapper(strlen(kWrapper) + strlen(pszScript) + 1);
    snprintf(wrapper.data(), wrapper.size(), kWrapper, pszScript);
    std::wstring strCommand = QuoteArgument(strShell) + L" -c " + QuoteArgument(Widen(wrapper.data(), CP_UTF8)) +
                              L" trx " + QuoteArgument(Widen(strUnixMarker, CP_UTF8));
    for (const std::string& arg : args)
        strCommand += L" " + QuoteArgument(Widen(arg, CP_UTF8));
    std::vector<wchar_t> buffer(strCommand.begin(), strCommand.end());
    buffer.push_back(L'\0');

    STARTUPINFOW si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    ZeroMemory(&pi, sizeof pi);
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return false;
    // Wine starts a Linux program without handles: no process handle, and a thread "handle"
    // that is none of it (closing it would close whatever handle of ours has that value).
    if (pi.hProcess != nullptr && pi.dwProcessId != 0 && GetProcessId(pi.hProcess) == pi.dwProcessId) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }

    const DWORD dwBegin = GetTickCount();
    DWORD dwMarker = INVALID_FILE_ATTRIBUTES;
    while ((dwMarker = GetFileAttributesA(strMarker.c_str())) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount() - dwBegin > dwTimeoutMs)
            return false;
        Sleep(kPollMs);
    }
    // Only a file the wrapper wrote tells the end: a folder under the marker's name, or a marker
    // that cannot be read or holds no exit code, is a failure, never an exit code of 0.
    std::string strText;
    const bool bRead = (dwMarker & FILE_ATTRIBUTE_DIRECTORY) == 0 && ReadOutputFile(strMarker, strText);
    CFileReplacer::Remove(strMarker.c_str());
    const size_t nLineEnd = strText.find('\n');
    if (!bRead || !ParseExitCode(strText.substr(0, nLineEnd), nExitCode))
        return true;
    strOutput = nLineEnd == std::string::npos ? std::string() : strText.substr(nLineEnd + 1);
    return true;
}

bool CLinuxCommand::ReadOutputFile(const std::string& strPath, std::string& strData)
{
    strData.clear();
    FILE* pFile = fopen(strPath.c_str(), "rb");
    if (pFile == nullptr)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pFile)) > 0)
        strData.append(buffer, n);
    const bool bOk = ferror(pFile) == 0;
    fclose(pFile);
    return bOk;
}
