#include "ProcessStart.h"

#include <afx.h>

#include <string>
#include <vector>

#include "SystemFolders.h"

namespace {

const char* const kErrorCaption = "Error";

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsFile(const std::string& path)
{
    const DWORD dwAttributes = GetFileAttributesA(path.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsAbsolute(const std::string& path)
{
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
           (path.size() >= 2 && path[0] == '\\' && path[1] == '\\');
}

bool HasExtension(const std::string& path)
{
    const size_t nDot = path.rfind('.');
    const size_t nSlash = path.find_last_of("\\/");
    return nDot != std::string::npos && (nSlash == std::string::npos || nDot > nSlash);
}

std::string WindowsFolder()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        const UINT n = GetWindowsDirectoryA(buf.data(), static_cast<UINT>(buf.size()));
        if (n == 0)
            return std::string();
        if (n < buf.size())
            return std::string(buf.data(), n);
        buf.resize(n + 1);
    }
}

// The full path of the program, or empty when it is not in one of the places it may be.
std::string ResolveProgram(const std::string& program)
{
    if (program.empty())
        return std::string();
    std::vector<std::string> names(1, program);
    if (!HasExtension(program))
        names.push_back(program + ".exe");

    if (IsAbsolute(program)) {
        for (const std::string& name : names) {
            if (IsFile(name))
                return name;
        }
        return std::string();
    }
    // "C:prog.exe" would mean the current folder of drive C.
    if (program.find(':') != std::string::npos)
        return std::string();

    const std::string folders[] = {
        static_cast<const char*>(GetProgDir()),
        static_cast<const char*>(GetInstallDir()),
        WindowsFolder(),
    };
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        const std::string prefix = folder.back() == '\\' ? folder : folder + "\\";
        for (const std::string& name : names) {
            if (IsFile(prefix + name))
                return prefix + name;
        }
    }
    return std::string();
}

// Finds the program of the command line; rest takes the arguments with their leading blank.
// An unquoted full path may hold blanks ("C:\Program Files\x\view.exe file"): the shortest
// prefix that names an existing program is taken, as the system does for such lines.
bool ResolveCommandLine(const char* pszCommandLine, std::string& fullPath, std::string& rest)
{
    const char* p = pszCommandLine;
    while (IsBlank(*p))
        ++p;
    if (*p == '"') {
        const char* pEnd = strchr(p + 1, '"');
        const std::string program = pEnd ? std::string(p + 1, pEnd) : std::string(p + 1);
        rest = pEnd ? std::string(pEnd + 1) : std::string();
        fullPath = ResolveProgram(program);
        return !fullPath.empty();
    }
    const std::string line(p);
    size_t nEnd = 0;
    while (nEnd < line.size() && !IsBlank(line[nEnd]))
        ++nEnd;
    if (!IsAbsolute(line.substr(0, nEnd))) {
        rest = line.substr(nEnd);
        fullPath = ResolveProgram(line.substr(0, nEnd));
        return !fullPath.empty();
    }
    for (;;) {
        fullPath = ResolveProgram(line.substr(0, nEnd));
        if (!fullPath.empty()) {
            rest = line.substr(nEnd);
            return true;
        }
        if (nEnd >= line.size())
            return false;
        ++nEnd;
        while (nEnd < line.size() && !IsBlank(line[nEnd]))
            ++nEnd;
    }
}

void ReportError(DWORD dwError)
{
    char* pszText = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                   dwError, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&pszText), 0, NULL);
    CString strText;
    if (pszText) {
        strText = pszText;
        LocalFree(pszText);
    } else {
        strText.Format("%lu", static_cast<unsigned long>(dwError));
    }
    AfxShowMessageBox(NULL, strText, kErrorCaption, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

bool StartProcess(const char* pszCommandLine, int nShowCommand, PROCESS_INFORMATION& pi)
{
    ZeroMemory(&pi, sizeof(pi));
    if (!pszCommandLine)
        return false;
    std::string fullPath, rest;
    if (!ResolveCommandLine(pszCommandLine, fullPath, rest)) {
        ReportError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    // The buffer is as long as the command line: CreateProcess may write into it.
    const std::string commandLine = "\"" + fullPath + "\"" + rest;
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');

    STARTUPINFOA si;
    ZeroMemory(&si, sizeof(si));
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(nShowCommand);
    if (!CreateProcessA(fullPath.c_str(), buffer.data(), NULL, NULL, FALSE, NORMAL_PRIORITY_CLASS, NULL, NULL, &si,
                        &pi)) {
        const DWORD dwError = GetLastError();
        ZeroMemory(&pi, sizeof(pi));
        if (dwError != 0)
            ReportError(dwError);
        return false;
    }
    // A Linux program named here is started by Wine without handles: no process handle, and a
    // thread "handle" that is none of it. Callers would close (or wait on) whatever handle of
    // this process has that value; they get none.
    if (pi.hProcess == NULL || pi.dwProcessId == 0 || GetProcessId(pi.hProcess) != pi.dwProcessId)
        ZeroMemory(&pi, sizeof(pi));
    return true;
}

BOOL RunProgram(const char* pszCommandLine, int nShowCommand)
{
    PROCESS_INFORMATION pi;
    if (!StartProcess(pszCommandLine, nShowCommand, pi))
        return FALSE;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return TRUE;
}

DWORD RunProgramAndWait(const char* pszCommandLine, int nShowCommand)
{
    PROCESS_INFORMATION pi;
    if (!StartProcess(pszCommandLine, nShowCommand, pi))
        return 0;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD dwExitCode = 0;
    if (!GetExitCodeProcess(pi.hProcess, &dwExitCode))
        dwExitCode = 0;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return dwExitCode;
}
