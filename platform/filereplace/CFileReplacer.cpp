#include "CFileReplacer.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <string>

namespace {

const DWORD kBlock = 65536;

// This write's new file beside the target: "<name>.~" and eight hex digits.
const wchar_t kBesideMark[] = L".~";
// The copy of a target's old content in the temporary folder: "<stem>.alt-", eight hex digits
// and the target's extension, so that it opens as the target would.
const wchar_t kOldCopyMark[] = L".alt-";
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

std::string Narrow(const std::wstring& str)
{
    const int n = ::WideCharToMultiByte(CP_ACP, 0, str.c_str(), -1, NULL, 0, NULL, NULL);
    if (n <= 0)
        return std::string();
    std::string strNarrow(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, str.c_str(), -1, &strNarrow[0], n, NULL, NULL);
    strNarrow.resize(static_cast<size_t>(n - 1));
    return strNarrow;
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

// Which file a handle has open, whatever name led to it.
struct FileIdentity
{
    DWORD dwVolume;
    DWORD dwIndexHigh;
    DWORD dwIndexLow;

    bool operator==(const FileIdentity& other) const
    {
        return dwVolume == other.dwVolume && dwIndexHigh == other.dwIndexHigh && dwIndexLow == other.dwIndexLow;
    }
};

bool IdentityOf(HANDLE hFile, FileIdentity& identity, DWORD* pnLinks = NULL)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!::GetFileInformationByHandle(hFile, &info))
        return false;
    identity = FileIdentity{ info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow };
    if (pnLinks != NULL)
        *pnLinks = info.nNumberOfLinks;
    return true;
}

// The number of names the file has on its volume; 1 when it cannot be told.
DWORD LinkCount(const std::wstring& strPath)
{
    const HANDLE hFile = ::CreateFileW(strPath.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return 1;
    FileIdentity identity;
    DWORD nLinks = 1;
    if (!IdentityOf(hFile, identity, &nLinks))
        nLinks = 1;
    ::CloseHandle(hFile);
    return nLinks;
}

// Removes the very file the handle has open (with delete access). By its name Wine would remove
// what a link of that name leads to.
void DeleteOpenFile(HANDLE hFile)
{
    FILE_DISPOSITION_INFO info = { TRUE };
    ::SetFileInformationByHandle(hFile, FileDispositionInfo, &info, sizeof info);
}

// Removes the file of that name while it is still the one this write made; whatever else took
// the name (a link, another file) stays.
void DeleteOwnFile(const std::wstring& strPath, const FileIdentity& own)
{
    const HANDLE hFile = ::CreateFileW(strPath.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return;
    FileIdentity found;
    if (IdentityOf(hFile, found) && found == own)
        DeleteOpenFile(hFile);
    ::CloseHandle(hFile);
}

// A new file "<prefix>" + eight hex digits + "<suffix>", open for writing and deleting;
// INVALID_HANDLE_VALUE when none can be made. An existing file of that name (in any case)
// is never opened.
HANDLE CreateUnique(const std::wstring& strPrefix, const std::wstring& strSuffix, DWORD dwAttributes,
                    std::wstring& strPath)
{
    static LONG s_nCount = 0;
    for (int nTry = 0; nTry < 16; ++nTry) {
        const unsigned int nUnique = ::GetCurrentProcessId() * 0x9E3779B1u ^ ::GetTickCount() ^
                                     static_cast<unsigned int>(::InterlockedIncrement(&s_nCount)) * 0x85EBCA6Bu;
        wchar_t szDigits[16];
        swprintf(szDigits, 16, L"%08x", nUnique);
        strPath = strPrefix + szDigits + strSuffix;
        const HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_WRITE | DELETE, 0, NULL, CREATE_NEW,
                                           dwAttributes != 0 ? dwAttributes : FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile != INVALID_HANDLE_VALUE)
            return hFile;
        const DWORD dwError = ::GetLastError();
        if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
            break;
    }
    strPath.clear();
    return INVALID_HANDLE_VALUE;
}

// The copy of a target's old content, open for writing, in the temporary folder: not beside
// the target, where a file may not be made or the device may be failing.
HANDLE CreateOldCopy(const std::wstring& strName, std::wstring& strCopy)
{
    wchar_t szTemp[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, szTemp);
    if (n == 0 || n > MAX_PATH) {
        strCopy.clear();
        return INVALID_HANDLE_VALUE;
    }
    const size_t nDot = strName.find_last_of(L'.');
    const bool bExtension = nDot != std::wstring::npos && nDot > 0;
    return CreateUnique(szTemp + (bExtension ? strName.substr(0, nDot) : strName) + kOldCopyMark,
                        bExtension ? strName.substr(nDot) : std::wstring(), FILE_ATTRIBUTE_NORMAL, strCopy);
}

// The target written over where it is. Its old content is copied into the temporary folder
// first (no copy, no write) and written back when the new one cannot be written; the copy
// goes once the target is whole, and stays, named in strOldCopy, when it is not.
BOOL WriteInPlace(const std::wstring& strTarget, const std::wstring& strName, const std::string& data,
                  std::wstring& strOldCopy)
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
    std::wstring strCopy;
    const HANDLE hCopy = bOk ? CreateOldCopy(strName, strCopy) : INVALID_HANDLE_VALUE;
    bOk = hCopy != INVALID_HANDLE_VALUE && WriteAll(hCopy, old) && ::FlushFileBuffers(hCopy);
    if (!bOk) {
        const DWORD dwError = ::GetLastError();
        if (hCopy != INVALID_HANDLE_VALUE) {
            DeleteOpenFile(hCopy);
            ::CloseHandle(hCopy);
        }
        ::CloseHandle(hFile);
        ::SetLastError(dwError);
        return FALSE;
    }

    const auto Put = [hFile](const std::string& bytes) {
        LARGE_INTEGER start = {};
        return ::SetFilePointerEx(hFile, start, NULL, FILE_BEGIN) && WriteAll(hFile, bytes) &&
               ::SetEndOfFile(hFile) && ::FlushFileBuffers(hFile);
    };
    bOk = Put(data);
    const DWORD dwError = ::GetLastError();
    if (bOk || Put(old))
        DeleteOpenFile(hCopy);
    else
        strOldCopy = strCopy;
    ::CloseHandle(hCopy);
    ::CloseHandle(hFile);
    if (!bOk)
        ::SetLastError(dwError);
    return bOk;
}

bool WriteTarget(const std::wstring& strTarget, const std::string& data, std::wstring& strOldCopy)
{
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
    // A new file would take this name only: the file's other names would keep the old content.
    if (bExists && LinkCount(strTarget) > 1)
        return WriteInPlace(strTarget, strName, data, strOldCopy) != FALSE;

    // Wine's replace keeps neither the hidden nor the system attribute: the new file has them
    // from the start.
    const DWORD dwKept = bExists ? dwAttributes & kKeptAttributes : 0;
    std::wstring strTemp;
    const HANDLE hFile = CreateUnique(strFolder + strName + kBesideMark, std::wstring(), dwKept, strTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return bExists && WriteInPlace(strTarget, strName, data, strOldCopy);

    FileIdentity own = {};
    BOOL bOk = IdentityOf(hFile, own) && WriteAll(hFile, data) && ::FlushFileBuffers(hFile);
    if (!bOk) {
        const DWORD dwError = ::GetLastError();
        DeleteOpenFile(hFile);
        ::CloseHandle(hFile);
        ::SetLastError(dwError);
        return false;
    }
    bOk = ::CloseHandle(hFile);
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
        const DWORD dwError = ::GetLastError();
        DeleteOwnFile(strTemp, own);
        ::SetLastError(dwError);
    }
    return bOk != FALSE;
}

}  // namespace

bool CFileReplacer::Write(const char* pszPath, const std::string& data, std::string* pstrOldCopy)
{
    if (pstrOldCopy != NULL)
        pstrOldCopy->clear();
    if (pszPath == NULL || *pszPath == '\0')
        return false;
    std::wstring strOldCopy;
    const bool bOk = WriteTarget(FinalPath(Wide(pszPath)), data, strOldCopy);
    if (pstrOldCopy != NULL && !strOldCopy.empty()) {
        const DWORD dwError = ::GetLastError();
        *pstrOldCopy = Narrow(strOldCopy);
        ::SetLastError(dwError);
    }
    return bOk;
}

void CFileReplacer::SetWriteHook(PFNWRITEFILE pfnWrite)
{
    g_pfnWriteBlock = pfnWrite != NULL ? pfnWrite : &::WriteFile;
}
