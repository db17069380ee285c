/*
 * Answers installation and system folders, each read through Windows calls with one trailing
 * backslash removed. The program folder is the executable's folder, or the test override when one
 * is set. The installation folder is its parent, and the data folders fall back to it when the
 * subfolder below the system folder is missing. Readers whose text may exceed MAX_PATH grow their
 * buffer until it fits.
 */
#include "SystemFolders.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace {

const char* const kTempPathFailed = "GetTempPath() failed!";

// Set by tests only; empty in the plug-ins.
CString g_strProgDirOverride;

// Only one backslash is removed, so "C:\" becomes "C:".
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
        // Doubling stops at 32768 characters, and what was read by then is returned.
        if (buf.size() >= 32768)
            return CString(buf.data(), static_cast<int>(n));
        buf.resize(buf.size() * 2);
    }
}

// Reads a text the system copies into a caller's buffer; the buffer grows to the size the
// system reports (terminator included) until the text fits. FALSE when the call fails.
template <typename FnRead>
BOOL ReadSystemText(FnRead fnRead, CString& strText)
{
    std::vector<char> buf(MAX_PATH + 1);
    for (;;) {
        // The system returns the length without terminator when the text fits, and else the size
        // needed with it. A 300-character path in a 261-byte buffer returns 301, and the buffer
        // grows to 302.
        const DWORD n = fnRead(buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return FALSE;
        if (n < buf.size()) {
            strText = CString(buf.data(), static_cast<int>(n));
            return TRUE;
        }
        buf.resize(n + 1);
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
    // A base of four characters or fewer, such as an empty one when the system folder is missing,
    // skips the lookup and falls back to the installation folder.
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
    // Cutting the backslash matters: "D:\fix\prog\" is stored as "D:\fix\prog", so GetInstallDir's
    // cut at the last backslash yields "D:\fix".
    g_strProgDirOverride = pszProgDir;
    RemoveOneTrailingBackslash(g_strProgDirOverride);
}

CString GetProgDir()
{
    if (!g_strProgDirOverride.IsEmpty())
        return g_strProgDirOverride;
    // "C:\app\bin\host.exe" gives "C:\app\bin"; an empty path from a failed read comes back empty.
    return CutBeforeLastBackslash(GetExecutablePath());
}

CString GetInstallDir()
{
    return CutBeforeLastBackslash(GetProgDir());
}

CString GetCurrentDir()
{
    CString path;
    if (!ReadSystemText([](char* pszBuffer, DWORD dwSize) { return GetCurrentDirectoryA(dwSize, pszBuffer); },
                        path))
        return "C:\\";
    RemoveOneTrailingBackslash(path);
    return path;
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
    CString path;
    if (!ReadSystemText([](char* pszBuffer, DWORD dwSize) { return GetTempPathA(dwSize, pszBuffer); }, path)) {
        // The failure is shown to the user before the empty text is returned.
        AfxMessageBox(kTempPathFailed, MB_OK);
        return CString();
    }
    RemoveOneTrailingBackslash(path);
    return path;
}

CString GetWindowsDir()
{
    CString path;
    // The cast gives this lambda the DWORD return type of the other readers.
    if (!ReadSystemText([](char* pszBuffer, DWORD dwSize) { return DWORD(GetWindowsDirectoryA(pszBuffer, dwSize)); },
                        path))
        return CString();
    RemoveOneTrailingBackslash(path);
    return path;
}
