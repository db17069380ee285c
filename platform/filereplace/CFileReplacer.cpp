#include "CFileReplacer.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <string>

namespace {

const DWORD kBlock = 65536;

// A new file beside the target is named after it: "<name>.~" and eight hex digits. Such a file
// that a crash left behind is removed after the next write of the target.
const wchar_t kBesideMark[] = L".~";
const size_t kBesideDigits = 8;
// Attributes of a replaced file that the new file takes over; read-only files are not replaced.
const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

CFileReplacer::PFNWRITEFILE g_pfnWriteBlock = &::WriteFile;

std::wstring Wide(const char* psz)
{
    const int n = ::MultiByteToWideChar(CP_ACP, 0, psz, -1, NULL, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring str(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, psz, -1, &str[0], n);
    str.resize(static_cast<size_t>(n - 1));
    return str;
}

// The full path of the file the path names in the end: a symbolic link's target, so that the
// link stays and its file gets the new content (Wine's replace would put a plain file in the
// link's place and delete the linked file). A file that does not exist: its full path.
std::wstring FinalPath(const std::wstring& strPath)
{
    std::wstring strFull(MAX_PATH, L'\0');
    DWORD n = ::GetFullPathNameW(strPath.c_str(), static_cast<DWORD>(strFull.size()), &strFull[0], NULL);
    if (n >= strFull.size()) {
        strFull.resize(n);
        n = ::GetFullPathNameW(strPath.c_str(), static_cast<DWORD>(strFull.size()), &strFull[0], NULL);
    }
    strFull.resize(n < strFull.size() ? n : 0);
    if (strFull.empty())
        return strPath;
    const HANDLE hFile = ::CreateFileW(strFull.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return strFull;
    std::wstring strFinal(MAX_PATH + 8, L'\0');
    n = ::GetFinalPathNameByHandleW(hFile, &strFinal[0], static_cast<DWORD>(strFinal.size()), VOLUME_NAME_DOS);
    if (n >= strFinal.size()) {
        strFinal.resize(n + 1);
        n = ::GetFinalPathNameByHandleW(hFile, &strFinal[0], static_cast<DWORD>(strFinal.size()), VOLUME_NAME_DOS);
    }
    ::CloseHandle(hFile);
    if (n == 0 || n >= strFinal.size())
        return strFull;
    strFinal.resize(n);
    // "\\?\C:\..." and "\\?\UNC\server\..." in the usual form.
    if (strFinal.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        return L"\\" + strFinal.substr(7);
    if (strFinal.compare(0, 4, L"\\\\?\\") == 0)
        return strFinal.substr(4);
    return strFinal;
}

BOOL WriteAll(HANDLE hFile, const std::string& data)
{
    size_t nDone = 0;
    while (nDone < data.size()) {
        const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, kBlock));
        DWORD nWritten = 0;
        if (!g_pfnWriteBlock(hFile, data.data() + nDone, nWant, &nWritten, NULL) || nWritten != nWant)
            return FALSE;
        nDone += nWritten;
    }
    return TRUE;
}

bool IsBesideName(const std::wstring& strFound, const std::wstring& strName)
{
    const size_t nMark = strName.size();
    if (strFound.size() != nMark + 2 + kBesideDigits || _wcsnicmp(strFound.c_str(), strName.c_str(), nMark) != 0 ||
        strFound.compare(nMark, 2, kBesideMark) != 0)
        return false;
    return strFound.find_first_not_of(L"0123456789abcdef", nMark + 2) == std::wstring::npos;
}

// A new file beside the target, open for writing; INVALID_HANDLE_VALUE when none can be made.
HANDLE CreateBeside(const std::wstring& strFolder, const std::wstring& strName, DWORD dwAttributes,
                    std::wstring& strTemp)
{
    static LONG s_nCount = 0;
    for (int nTry = 0; nTry < 16; ++nTry) {
        const unsigned int nUnique = ::GetCurrentProcessId() * 0x9E3779B1u ^ ::GetTickCount() ^
                                     static_cast<unsigned int>(::InterlockedIncrement(&s_nCount)) * 0x85EBCA6Bu;
        wchar_t szDigits[16];
        swprintf(szDigits, 16, L"%08x", nUnique);
        strTemp = strFolder + strName + kBesideMark + szDigits;
        const HANDLE hFile = ::CreateFileW(strTemp.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW,
                                           dwAttributes != 0 ? dwAttributes : FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile != INVALID_HANDLE_VALUE)
            return hFile;
        const DWORD dwError = ::GetLastError();
        if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
            break;
    }
    strTemp.clear();
    return INVALID_HANDLE_VALUE;
}

// Files a crash left beside the target; one another process is writing now stays (it is open
// without sharing).
void RemoveLeftovers(const std::wstring& strFolder, const std::wstring& strName)
{
    WIN32_FIND_DATAW found;
    const HANDLE hFind = ::FindFirstFileW((strFolder + strName + kBesideMark + L"*").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsBesideName(found.cFileName, strName))
            ::DeleteFileW((strFolder + found.cFileName).c_str());
    } while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
}

// The target written over where it is, for a folder in which no new file can be made. The old
// content is held until the new one is written whole and is written back when that fails.
BOOL WriteInPlace(const std::wstring& strTarget, const std::string& data)
{
    const HANDLE hFile = ::CreateFileW(strTarget.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    std::string old;
    LARGE_INTEGER size = {};
    BOOL bOk = ::GetFileSizeEx(hFile, &size) && size.QuadPart >= 0 && size.QuadPart <= 0x7FFFFFFF;
    if (bOk) {
        try {
            old.resize(static_cast<size_t>(size.QuadPart));
        } catch (...) {
            bOk = FALSE;
        }
    }
    for (size_t nDone = 0; bOk && nDone < old.size();) {
        DWORD nRead = 0;
        const DWORD nWant = static_cast<DWORD>(std::min<size_t>(old.size() - nDone, kBlock));
        bOk = ::ReadFile(hFile, &old[nDone], nWant, &nRead, NULL) && nRead > 0;
        nDone += nRead;
    }
    if (!bOk) {
        ::CloseHandle(hFile);
        return FALSE;
    }
    const auto Put = [hFile](const std::string& bytes) {
        LARGE_INTEGER start = {};
        return ::SetFilePointerEx(hFile, start, NULL, FILE_BEGIN) && WriteAll(hFile, bytes) &&
               ::SetEndOfFile(hFile) && ::FlushFileBuffers(hFile);
    };
    bOk = Put(data);
    if (!bOk)
        Put(old);
    ::CloseHandle(hFile);
    return bOk;
}

}  // namespace

bool CFileReplacer::Write(const char* pszPath, const std::string& data)
{
    if (pszPath == NULL || *pszPath == '\0')
        return false;
    const std::wstring strTarget = FinalPath(Wide(pszPath));
    const DWORD dwAttributes = ::GetFileAttributesW(strTarget.c_str());
    // Windows refuses to replace a read-only file, Wine does not: refused alike everywhere.
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const bool bExists = dwAttributes != INVALID_FILE_ATTRIBUTES;
    const size_t nSlash = strTarget.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos || nSlash + 1 == strTarget.size())
        return false;
    const std::wstring strFolder = strTarget.substr(0, nSlash + 1);
    const std::wstring strName = strTarget.substr(nSlash + 1);

    // Wine's replace keeps neither the hidden nor the system attribute: the new file has them
    // from the start.
    const DWORD dwKept = bExists ? dwAttributes & kKeptAttributes : 0;
    std::wstring strTemp;
    HANDLE hFile = CreateBeside(strFolder, strName, dwKept, strTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return bExists && WriteInPlace(strTarget, data);

    BOOL bOk = WriteAll(hFile, data) && ::FlushFileBuffers(hFile);
    bOk = ::CloseHandle(hFile) && bOk;
    if (bOk && bExists) {
        // Wine's replace leaves a file of its own ("rf????.tmp") beside the target when it
        // cannot move the target away (another program holds it open without delete sharing):
        // asked first.
        const HANDLE hProbe = ::CreateFileW(strTarget.c_str(), DELETE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, NULL);
        bOk = hProbe != INVALID_HANDLE_VALUE;
        if (bOk)
            ::CloseHandle(hProbe);
        // Windows keeps the old file's access rights and attributes here; Wine keeps neither:
        // the attributes were given above, the Linux permissions are a new file's.
        bOk = bOk && ::ReplaceFileW(strTarget.c_str(), strTemp.c_str(), NULL, REPLACEFILE_IGNORE_MERGE_ERRORS, NULL, NULL);
    } else if (bOk) {
        bOk = ::MoveFileExW(strTemp.c_str(), strTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    if (!bOk) {
        ::DeleteFileW(strTemp.c_str());
        return false;
    }
    RemoveLeftovers(strFolder, strName);
    return true;
}

void CFileReplacer::SetWriteHook(PFNWRITEFILE pfnWrite)
{
    g_pfnWriteBlock = pfnWrite != NULL ? pfnWrite : &::WriteFile;
}
