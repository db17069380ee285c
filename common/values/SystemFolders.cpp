#include "SystemFolders.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace {

const char* const kTempPathFailed = "GetTempPath() failed!";

// Set by tests only; empty in the plug-ins.
CString g_strProgDirOverride;

void RemoveOneTrailingBackslash(CString& path)
{
    const int len = path.GetLength();
    if (len > 0 && path[len - 1] == '\\')
        path = path.Left(len - 1);
}

// Full path of the process's executable, read with a buffer that grows until the path fits.
CString GetExecutablePath()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(NULL, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return CString();
        if (n < buf.size())
            return CString(buf.data(), static_cast<int>(n));
        if (buf.size() >= 32768)
            return CString(buf.data(), static_cast<int>(n));
        buf.resize(buf.size() * 2);
    }
}

CString CutBeforeLastBackslash(const CString& path)
{
    const int pos = path.ReverseFind('\\');
    return pos < 0 ? path : path.Left(pos);
}

CString GetSystemFolder(int csidl)
{
    char buf[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathA(NULL, csidl, NULL, SHGFP_TYPE_CURRENT, buf)))
        return CString();
    CString path(buf);
    RemoveOneTrailingBackslash(path);
    return path;
}

// Answers base + sub when that exists, else the installation folder.
CString ExistingBelowOrInstallDir(CString base, const char* pszSub)
{
    if (base.GetLength() > 4) {
        base += pszSub;
        CFileFind finder;
        if (finder.FindFile(base))
            return base;
    }
    return GetInstallDir();
}

}  // namespace

void SetProgDirOverride(const char* pszProgDir)
{
    g_strProgDirOverride = pszProgDir;
    RemoveOneTrailingBackslash(g_strProgDirOverride);
}

CString GetProgDir()
{
    if (!g_strProgDirOverride.IsEmpty())
        return g_strProgDirOverride;
    return CutBeforeLastBackslash(GetExecutablePath());
}

CString GetInstallDir()
{
    return CutBeforeLastBackslash(GetProgDir());
}

CString GetCurrentDir()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buf.size()), buf.data());
        if (n == 0)
            return "C:\\";
        if (n < buf.size()) {
            CString path(buf.data(), static_cast<int>(n));
            RemoveOneTrailingBackslash(path);
            return path;
        }
        // The system reports the size it needs, terminator included.
        buf.resize(n + 1);
    }
}

CString GetCommonAppDataDir()
{
    return GetSystemFolder(CSIDL_COMMON_APPDATA);
}

CString GetDataDir()
{
    return ExistingBelowOrInstallDir(GetCommonAppDataDir(), "\\trx");
}

CString GetAppDataDir()
{
    return GetSystemFolder(CSIDL_APPDATA);
}

CString GetUserDataDir()
{
    return ExistingBelowOrInstallDir(GetAppDataDir(), "\\local\\trx");
}

CString GetCommonDocumentsDir()
{
    return GetSystemFolder(CSIDL_COMMON_DOCUMENTS);
}

CString GetProgramFilesX86Dir()
{
    return GetSystemFolder(CSIDL_PROGRAM_FILESX86);
}

CString GetProductDataDir()
{
    return ExistingBelowOrInstallDir(GetCommonAppDataDir(), "\\TRX\\Baumstatik");
}

CString GetTempDir()
{
    std::vector<char> buf(MAX_PATH + 1);
    for (;;) {
        const DWORD n = GetTempPathA(static_cast<DWORD>(buf.size()), buf.data());
        if (n == 0) {
            AfxMessageBox(kTempPathFailed, MB_OK);
            return CString();
        }
        if (n < buf.size()) {
            CString path(buf.data(), static_cast<int>(n));
            RemoveOneTrailingBackslash(path);
            return path;
        }
        buf.resize(n + 1);
    }
}
