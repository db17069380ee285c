/*
 * Wraps a Win32 file handle. OpenHandle turns the mode and share flags into CreateFileA arguments,
 * and Read, Write, Seek and the other members work directly on m_hFile, raising CFileException
 * through ThrowLastError on failure. m_bCloseOnDelete is set only by a successful open, so a
 * handle given to the constructor is left open by the destructor. m_strFileName holds the full
 * path and feeds both the error reports and the name accessors. GetStatus(name), SetStatus, Remove
 * and Rename work by path, without an open object.
 */
#include "CFile.h"

#include <string.h>

#include "CInvalidArgException.h"

// This is the same INVALID_HANDLE_VALUE that marks a closed object throughout this file.
const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Answers the absolute form of a path from GetFullPathNameA. If the call fails (0), or the result
// needs at least the 1040-byte buffer (the return is then the size required), the name is kept as
// given.
CString FullPath(LPCSTR lpszFileName)
{
    char szPath[MAX_PATH * 4];
    DWORD n = ::GetFullPathNameA(lpszFileName, sizeof(szPath), szPath, NULL);
    if (n == 0 || n >= sizeof(szPath))
        return CString(lpszFileName);
    return CString(szPath);
}

// A creation or access time whose CTime value is 0 is replaced by the last write time.
void FillStatus(const WIN32_FILE_ATTRIBUTE_DATA& data, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(data.ftCreationTime);
    rStatus.m_mtime = CTime(data.ftLastWriteTime);
    rStatus.m_atime = CTime(data.ftLastAccessTime);
    if (rStatus.m_ctime.GetTime() == 0)
        rStatus.m_ctime = rStatus.m_mtime;
    if (rStatus.m_atime.GetTime() == 0)
        rStatus.m_atime = rStatus.m_mtime;
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301 bytes.
    rStatus.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // The cast keeps only the low eight attribute bits; flags above 0xFF, such as
    // FILE_ATTRIBUTE_TEMPORARY (0x100), are dropped.
    rStatus.m_attribute = static_cast<BYTE>(data.dwFileAttributes);
}

}

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE)
{
}

// Inside a constructor this call reaches CFile::Open, not an override. On failure, the record Open
// filled in is rethrown as a CFileException.
CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

// Closes only handles this object opened itself, and uses Abort so the destructor never raises.
CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

// pError is reset first, so the caller sees cause none and the name even on success. An open
// handle is closed before the new attempt, so a failed reopen leaves the object closed.
BOOL CFile::OpenHandle(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (pError != NULL) {
        pError->m_cause = CFileException::none;
        pError->m_lOsError = 0;
        pError->m_strFileName = lpszFileName;
    }
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    // A null or empty name fails as badPath with ERROR_INVALID_NAME, without calling CreateFileA.
    if (lpszFileName == NULL || *lpszFileName == '\0') {
        if (pError != NULL) {
            pError->m_cause = CFileException::badPath;
            pError->m_lOsError = ERROR_INVALID_NAME;
        }
        return FALSE;
    }
    DWORD dwAccess = GENERIC_READ;
    // The low two bits select access; the value 3 is not a mode and falls back to read only.
    switch (nOpenFlags & 3) {
    case modeWrite:
        dwAccess = GENERIC_WRITE;
        break;
    case modeReadWrite:
        dwAccess = GENERIC_READ | GENERIC_WRITE;
        break;
    default:
        break;
    }
    DWORD dwShare = 0;
    // shareCompat (0), shareExclusive (0x10) and the unnamed values 0x50 to 0x70 all grant no
    // sharing.
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite:
        dwShare = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        dwShare = FILE_SHARE_WRITE;
        break;
    case shareDenyNone:
        dwShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    default:
        break;
    }
    // The handle is inheritable unless modeNoInherit is given; bInheritHandle is the result of
    // that comparison.
    SECURITY_ATTRIBUTES sa = { sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0 };
    DWORD dwCreate = OPEN_EXISTING;
    // Without modeCreate the file must already exist. With modeCreate, modeNoTruncate opens or
    // creates the file as it is; otherwise the file is created or truncated.
    if (nOpenFlags & modeCreate)
        dwCreate = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    HANDLE h = ::CreateFileA(lpszFileName, dwAccess, dwShare, &sa, dwCreate, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError != NULL) {
            pError->m_lOsError = static_cast<LONG>(::GetLastError());
            // The raw system error is kept, and it is also mapped to a CFileException cause.
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
        }
        return FALSE;
    }
    m_hFile = h;
    // Only a handle opened here is marked for the destructor to close. FullPath resolves a
    // relative name against the current directory at the moment of opening.
    m_bCloseOnDelete = TRUE;
    m_strFileName = FullPath(lpszFileName);
    return TRUE;
}

// Open only forwards, so an override can still reuse OpenHandle for the handle part.
BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    return OpenHandle(lpszFileName, nOpenFlags, pError);
}

// Reads the calling thread's last Win32 error, so it must run right after the failed call, before
// anything else can change that error.
void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), m_strFileName);
}

// A count of 0 returns before the null check, so Read(NULL, 0) answers 0.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD dwRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &dwRead, NULL)) {
        // ERROR_HANDLE_EOF is taken as the end of the data and answers 0 instead of raising.
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        ThrowLastError();
    }
    return dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD dwWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &dwWritten, NULL))
        ThrowLastError();
    // A write that reports success but wrote fewer than nCount bytes is raised as diskFull with
    // ERROR_DISK_FULL.
    if (dwWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Any nFrom other than current or end seeks from the beginning; the call answers the new
    // absolute position.
    DWORD dwMethod = nFrom == current ? FILE_CURRENT : (nFrom == end ? FILE_END : FILE_BEGIN);
    LARGE_INTEGER liOff;
    liOff.QuadPart = lOff;
    LARGE_INTEGER liNew;
    if (!::SetFilePointerEx(m_hFile, liOff, &liNew, dwMethod))
        ThrowLastError();
    return static_cast<ULONGLONG>(liNew.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by 0 from the current position reads the position without changing it.
    LARGE_INTEGER liZero = {};
    LARGE_INTEGER liPos;
    if (!::SetFilePointerEx(m_hFile, liZero, &liPos, FILE_CURRENT))
        ThrowLastError();
    return static_cast<ULONGLONG>(liPos.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER liSize;
    if (!::GetFileSizeEx(m_hFile, &liSize))
        ThrowLastError();
    return static_cast<ULONGLONG>(liSize.QuadPart);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    // SetEndOfFile cuts or extends the file at the pointer, which then stays at the new end.
    Seek(static_cast<LONGLONG>(dwNewLen), begin);
    if (!::SetEndOfFile(m_hFile))
        ThrowLastError();
}

void CFile::Flush()
{
    // A closed object flushes nothing and does not raise.
    if (m_hFile != INVALID_HANDLE_VALUE && !::FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    BOOL bError = FALSE;
    if (m_hFile != INVALID_HANDLE_VALUE)
        bError = !::CloseHandle(m_hFile);
    // The object is marked closed before a CloseHandle failure is raised, so a second Close or the
    // destructor does not touch the old handle again.
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (bError)
        ThrowLastError();
}

void CFile::Abort()
{
    // Like Close, but the result of CloseHandle is ignored.
    if (m_hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const
{
    int n = m_strFileName.GetLength();
    // Scans back to the last \, / or :. So C:\a\b.txt and C:b.txt both give b.txt, and with no
    // separator the whole path is answered.
    while (n > 0 && m_strFileName[n - 1] != '\\' && m_strFileName[n - 1] != '/' && m_strFileName[n - 1] != ':')
        --n;
    return m_strFileName.Mid(n);
}

CString CFile::GetFileTitle() const
{
    CString strName = GetFileName();
    // The extension starts at the last dot of the name part: a.tar.gz gives a.tar, and .profile
    // gives an empty title.
    int nDot = strName.ReverseFind('.');
    return nDot >= 0 ? strName.Left(nDot) : strName;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    // rStatus is reset and the path filled in before any check, so a closed object answers FALSE
    // with only m_szFullName set. lstrcpynA cuts a long path to fit the buffer and terminates it.
    rStatus = CFileStatus();
    lstrcpynA(rStatus.m_szFullName, m_strFileName, sizeof(rStatus.m_szFullName));
    if (m_hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    WIN32_FILE_ATTRIBUTE_DATA data;
    // The handle information is moved into a WIN32_FILE_ATTRIBUTE_DATA so that both GetStatus
    // forms share FillStatus.
    data.dwFileAttributes = info.dwFileAttributes;
    data.ftCreationTime = info.ftCreationTime;
    data.ftLastAccessTime = info.ftLastAccessTime;
    data.ftLastWriteTime = info.ftLastWriteTime;
    data.nFileSizeHigh = info.nFileSizeHigh;
    data.nFileSizeLow = info.nFileSizeLow;
    FillStatus(data, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus)
{
    rStatus = CFileStatus();
    if (lpszFileName == NULL || *lpszFileName == '\0')
        return FALSE;
    // The full name is stored even when the file does not exist, but the attributes are queried
    // with the name as given.
    CString strFull = FullPath(lpszFileName);
    lstrcpynA(rStatus.m_szFullName, strFull, sizeof(rStatus.m_szFullName));
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;
    FillStatus(data, rStatus);
    return TRUE;
}

void CFile::SetStatus(LPCSTR lpszFileName, const CFileStatus& status)
{
    DWORD dwCurrent = ::GetFileAttributesA(lpszFileName);
    if (dwCurrent == INVALID_FILE_ATTRIBUTES)
        CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszFileName);
    // Attributes that are not ours to set (compression, reparse points, ...) are kept.
    const DWORD dwSettable = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                             FILE_ATTRIBUTE_ARCHIVE;
    // Only read-only, hidden, system and archive come from status.m_attribute; every other current
    // bit is kept.
    DWORD dwNew = (dwCurrent & ~dwSettable) | (status.m_attribute & dwSettable);
    // The directory flag is stripped for SetFileAttributesA, and FILE_ATTRIBUTE_NORMAL is used
    // when nothing remains. For example, a folder (0x10) that loses read-only is written as 0x80.
    const DWORD dwNewForApi = (dwNew & ~FILE_ATTRIBUTE_DIRECTORY) != 0 ? (dwNew & ~FILE_ATTRIBUTE_DIRECTORY)
                                                                        : FILE_ATTRIBUTE_NORMAL;
    // Clearing read-only first lets the times of a read-only file be written.
    const bool bClearReadOnlyFirst = (dwCurrent & FILE_ATTRIBUTE_READONLY) && !(dwNew & FILE_ATTRIBUTE_READONLY);
    if (dwNew != dwCurrent && bClearReadOnlyFirst) {
        if (!::SetFileAttributesA(lpszFileName, dwNewForApi))
            CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszFileName);
    }
    // A modification time of 0 leaves every time alone (callers that only change the
    // attributes zero it and keep the other times as read); otherwise each non-zero time is set.
    if (status.m_mtime.GetTime() != 0) {
        FILETIME ftCreate, ftAccess, ftWrite;
        const FILETIME* pCreate = NULL;
        const FILETIME* pAccess = NULL;
        const FILETIME* pWrite = NULL;
        // A time that fails to convert stays NULL, so SetFileTime leaves that time unchanged.
        if (status.m_ctime.GetTime() != 0 && status.m_ctime.GetAsFileTime(ftCreate))
            pCreate = &ftCreate;
        if (status.m_atime.GetTime() != 0 && status.m_atime.GetAsFileTime(ftAccess))
            pAccess = &ftAccess;
        if (status.m_mtime.GetTime() != 0 && status.m_mtime.GetAsFileTime(ftWrite))
            pWrite = &ftWrite;
        // FILE_FLAG_BACKUP_SEMANTICS lets this open a folder as well as a file; only
        // write-attributes access is requested.
        HANDLE h = ::CreateFileA(lpszFileName, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
        if (h == INVALID_HANDLE_VALUE)
            CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszFileName);
        BOOL bOk = ::SetFileTime(h, pCreate, pAccess, pWrite);
        // The error is read before CloseHandle, which could overwrite the last error.
        LONG lError = bOk ? 0 : static_cast<LONG>(::GetLastError());
        ::CloseHandle(h);
        if (!bOk)
            CFileException::ThrowOsError(lError, lpszFileName);
    }
    // Any other attribute change comes after the times, so a file that turns read-only is marked
    // only once its times are written.
    if (dwNew != dwCurrent && !bClearReadOnlyFirst) {
        if (!::SetFileAttributesA(lpszFileName, dwNewForApi))
            CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszFileName);
    }
}

void CFile::Remove(LPCSTR lpszFileName)
{
    // Raises with the OS error and the name as given.
    if (!::DeleteFileA(lpszFileName))
        CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszFileName);
}

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName)
{
    // MoveFileA fails when the new name already exists; the exception reports the old name.
    if (!::MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), lpszOldName);
}
