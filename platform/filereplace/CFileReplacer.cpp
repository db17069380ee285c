#include "CFileReplacer.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <winternl.h>

#include <algorithm>
#include <string>
#include <vector>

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
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// How long a rename onto a file waits for other programs to let go of it: a reader holds it for
// as long as its read takes.
const DWORD kHeldWaitMs = 2000;

CFileReplacer::PFNWRITEFILE g_pfnWriteBlock = &::WriteFile;

// The outcome as the routines below keep it, in the system's own characters.
struct WideOutcome
{
    std::wstring strOldCopy;
    std::wstring strCopyFolder;
    DWORD dwCopyError = 0;
};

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

// The full path of a name as given, links not followed; "" when it cannot be formed.
std::wstring FullPath(const std::wstring& strPath)
{
    std::wstring strFull(MAX_PATH, L'\0');
    DWORD n = ::GetFullPathNameW(strPath.c_str(), static_cast<DWORD>(strFull.size()), &strFull[0], NULL);
    if (n >= strFull.size()) {
        strFull.resize(n);
        n = ::GetFullPathNameW(strPath.c_str(), static_cast<DWORD>(strFull.size()), &strFull[0], NULL);
    }
    strFull.resize(n < strFull.size() ? n : 0);
    return strFull;
}

// The DOS form of a final or object name: "\\?\C:\..." and "\??\C:\..." as "C:\...", their UNC
// forms as "\\server\..."; "" for a name of a device without a drive or share.
std::wstring DosFormOf(const std::wstring& strName)
{
    for (const wchar_t* pszPrefix : { L"\\\\?\\", L"\\??\\" }) {
        if (strName.compare(0, 4, pszPrefix) != 0)
            continue;
        if (strName.compare(4, 4, L"UNC\\") == 0)
            return L"\\" + strName.substr(7);
        return strName.substr(4);
    }
    return strName.compare(0, 1, L"\\") == 0 && strName.compare(0, 2, L"\\\\") != 0 ? std::wstring() : strName;
}

// The object name of what a handle has open ("\??\C:\..." under Wine), of any length; "" when
// it cannot be told.
std::wstring ObjectNameOf(HANDLE hFile)
{
    std::vector<ULONGLONG> buffer(1024);
    for (int nTry = 0; nTry < 4; ++nTry) {
        ULONG nNeeded = 0;
        const ULONG nSize = static_cast<ULONG>(buffer.size() * sizeof(ULONGLONG));
        const NTSTATUS status = ::NtQueryObject(hFile, ObjectNameInformation, buffer.data(), nSize, &nNeeded);
        if (status >= 0) {
            const UNICODE_STRING& name = reinterpret_cast<const OBJECT_NAME_INFORMATION*>(buffer.data())->Name;
            return std::wstring(name.Buffer, name.Length / sizeof(wchar_t));
        }
        if (nNeeded <= nSize)
            break;
        buffer.resize(nNeeded / sizeof(ULONGLONG) + 2);
    }
    return std::wstring();
}

// The full path of what a handle has open, whatever name led to it (links resolved), of any
// length; "" when it cannot be told. Wine tells a final path of no more than about 263
// characters (ERROR_MORE_DATA whatever the buffer): a longer one is taken from the object name.
std::wstring FinalPathOf(HANDLE hFile)
{
    std::wstring strFinal(MAX_PATH + 8, L'\0');
    for (int nTry = 0; nTry < 4; ++nTry) {
        const DWORD n =
            ::GetFinalPathNameByHandleW(hFile, &strFinal[0], static_cast<DWORD>(strFinal.size()), VOLUME_NAME_DOS);
        if (n == 0)
            break;
        if (n < strFinal.size()) {
            strFinal.resize(n);
            return DosFormOf(strFinal);
        }
        strFinal.resize(n + 1);
    }
    return DosFormOf(ObjectNameOf(hFile));
}

// The full path of the file or folder a full path names in the end: a symbolic link's target,
// so that a link the user named stays and its file gets the new content (Wine's replace would
// put a plain file in the link's place and delete the linked file). What does not exist: the
// path as given. What exists but cannot be told where it ends: "" (ERROR_FILENAME_EXCED_RANGE,
// "der Name ist zu lang"), not the name, which a write would replace with a plain file.
std::wstring FinalPath(const std::wstring& strFull)
{
    const HANDLE hFile = ::CreateFileW(strFull.c_str(), 0, kShareAll, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return strFull;
    const std::wstring strFinal = FinalPathOf(hFile);
    ::CloseHandle(hFile);
    if (strFinal.empty())
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return strFinal;
}

// Whether the handle has the very entry of that full path open, not what a symbolic link of
// that name leads to: the entry, in the case its folder lists it, in its folder's final place.
// Wine shows a link to a file as the file itself; only the path the handle ends at tells them
// apart.
bool IsOwnEntry(HANDLE hFile, const std::wstring& strFull)
{
    const size_t nSlash = strFull.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos || nSlash + 1 == strFull.size())
        return false;
    WIN32_FIND_DATAW found;
    const HANDLE hFind = ::FindFirstFileW(strFull.c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(hFind);
    // "C:" alone would be the drive's current folder.
    std::wstring strFolder = FinalPath(strFull.substr(0, nSlash > 0 && strFull[nSlash - 1] == L':' ? nSlash + 1 : nSlash));
    if (strFolder.empty() || strFolder.back() != L'\\')
        strFolder += L'\\';
    return FinalPathOf(hFile) == strFolder + found.cFileName;
}

// Whether the error of a look at a name says that nothing is found under it: no entry, a link
// that leads nowhere, or links that lead round in a ring (which Wine cannot resolve).
bool ShowsNothing(DWORD dwError)
{
    return dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_CANT_RESOLVE_FILENAME;
}

// Writes every byte; FALSE with the system's error when it cannot. A write that takes only part
// of a block succeeds without an error (Wine does so where the disk has room for that part
// alone): the rest is written again, so that the next write says why; one that takes no byte
// counts as a full disk.
BOOL WriteAll(HANDLE hFile, const std::string& data)
{
    size_t nDone = 0;
    while (nDone < data.size()) {
        const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, kBlock));
        DWORD nWritten = 0;
        if (!g_pfnWriteBlock(hFile, data.data() + nDone, nWant, &nWritten, NULL))
            return FALSE;
        if (nWritten == 0 || nWritten > nWant) {
            ::SetLastError(ERROR_HANDLE_DISK_FULL);
            return FALSE;
        }
        nDone += nWritten;
    }
    return TRUE;
}

// Reads a file of at most 2 GB whole; false when it cannot be read.
bool ReadAll(HANDLE hFile, std::string& data)
{
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(hFile, &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF)
        return false;
    try {
        data.resize(static_cast<size_t>(size.QuadPart));
    } catch (...) {
        return false;
    }
    for (size_t nDone = 0; nDone < data.size();) {
        DWORD nRead = 0;
        const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, kBlock));
        if (!::ReadFile(hFile, &data[nDone], nWant, &nRead, NULL) || nRead == 0)
            return false;
        nDone += nRead;
    }
    return true;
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

// A file as a handle finds it: which one, its number of names, size and last write.
struct FileState
{
    FileIdentity identity;
    DWORD nLinks;
    ULONGLONG nSize;
    FILETIME written;

    bool Unchanged(const FileState& other) const
    {
        return identity == other.identity && nSize == other.nSize &&
               ::CompareFileTime(&written, &other.written) == 0;
    }
};

bool StateOf(HANDLE hFile, FileState& state)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!::GetFileInformationByHandle(hFile, &info))
        return false;
    state.identity = FileIdentity{ info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow };
    state.nLinks = info.nNumberOfLinks;
    state.nSize = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    state.written = info.ftLastWriteTime;
    return true;
}

// Removes the very file the handle has open (with delete access). By its name Wine would remove
// what a link of that name leads to.
BOOL DeleteOpenFile(HANDLE hFile)
{
    FILE_DISPOSITION_INFO info = { TRUE };
    return ::SetFileInformationByHandle(hFile, FileDispositionInfo, &info, sizeof info);
}

// Gives the very file the handle has open (with delete access) the full path, in place of what
// stands there. By its name Wine would move what a link of that name leads to.
BOOL RenameOpenFile(HANDLE hFile, const std::wstring& strTarget)
{
    const size_t nName = strTarget.size() * sizeof(wchar_t);
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + nName);
    FILE_RENAME_INFO* pInfo = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    pInfo->ReplaceIfExists = TRUE;
    pInfo->RootDirectory = NULL;
    pInfo->FileNameLength = static_cast<DWORD>(nName);
    memcpy(pInfo->FileName, strTarget.c_str(), nName);
    return ::SetFileInformationByHandle(hFile, FileRenameInfo, pInfo, static_cast<DWORD>(buffer.size()));
}

// Whether the name shows a file that may be written (following a link): a rename onto it that
// is refused then is refused for another program holding it.
bool IsWritableFile(const std::wstring& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributesW(strPath.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

// Whether another program has the file of that name open for reading, writing or deleting.
// Asked only once a rename has waited in vain: the question holds the file for a moment.
bool IsHeld(const std::wstring& strPath)
{
    const HANDLE hFile = ::CreateFileW(strPath.c_str(), FILE_READ_DATA, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(hFile);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// While a file is held by another program: whether to try again, after a pause, or whether the
// wait of kHeldWaitMs since dwStart is over. The last error stays as it is.
bool WaitForHolder(DWORD dwStart, int& nTry)
{
    if (::GetTickCount() - dwStart >= kHeldWaitMs)
        return false;
    ::Sleep(nTry++ < 16 ? 0 : 1);
    return true;
}

// Opens a name to remove or rename it (DELETE access, shared with everyone), waiting as
// RenameOntoReadName does while another program holds the file without letting it be deleted
// (a reader that shares less than the document library's); then it fails with
// ERROR_SHARING_VIOLATION.
HANDLE OpenToRemove(const std::wstring& strPath, DWORD dwAccess, DWORD dwFlags)
{
    const DWORD dwStart = ::GetTickCount();
    for (int nTry = 0;;) {
        const HANDLE hFile = ::CreateFileW(strPath.c_str(), dwAccess, kShareAll, NULL, OPEN_EXISTING, dwFlags, NULL);
        if (hFile != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION ||
            !WaitForHolder(dwStart, nTry))
            return hFile;
    }
}

// RenameOpenFile onto a name that other programs may be reading. Wine renames onto no file that
// any process holds open, whatever its sharing; Windows refuses one held without
// FILE_SHARE_DELETE, and with bAskFirst Wine is asked that first and refuses it alike. While the
// file under the name is held, the rename is tried again, for kHeldWaitMs at most, and then
// fails with ERROR_SHARING_VIOLATION; any other refusal fails at once.
BOOL RenameOntoReadName(HANDLE hFile, const std::wstring& strTarget, bool bAskFirst)
{
    const DWORD dwStart = ::GetTickCount();
    for (int nTry = 0;;) {
        bool bHeld = false;
        if (bAskFirst) {
            const HANDLE hProbe = ::CreateFileW(strTarget.c_str(), DELETE, kShareAll, NULL, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, NULL);
            if (hProbe != INVALID_HANDLE_VALUE)
                ::CloseHandle(hProbe);
            else if (::GetLastError() == ERROR_SHARING_VIOLATION)
                bHeld = true;
            else
                return FALSE;
        }
        if (!bHeld) {
            if (RenameOpenFile(hFile, strTarget))
                return TRUE;
            // Wine's refusal for a file held open; a read-only file or a folder is refused so too.
            if (::GetLastError() != ERROR_ACCESS_DENIED || !IsWritableFile(strTarget))
                return FALSE;
        }
        if (!WaitForHolder(dwStart, nTry)) {
            if (bHeld || IsHeld(strTarget))
                ::SetLastError(ERROR_SHARING_VIOLATION);
            else
                ::SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
}

// Makes something under a new name "<prefix>" + eight hex digits + "<suffix>" (make: true when
// made, else false with the system's error); another name is tried while one exists already.
// False, strPath "", when nothing could be made.
template <class F>
bool MakeUnderUniqueName(const std::wstring& strPrefix, const std::wstring& strSuffix, std::wstring& strPath, F make)
{
    static LONG s_nCount = 0;
    for (int nTry = 0; nTry < 16; ++nTry) {
        const unsigned int nUnique = ::GetCurrentProcessId() * 0x9E3779B1u ^ ::GetTickCount() ^
                                     static_cast<unsigned int>(::InterlockedIncrement(&s_nCount)) * 0x85EBCA6Bu;
        wchar_t szDigits[16];
        swprintf(szDigits, 16, L"%08x", nUnique);
        strPath = strPrefix + szDigits + strSuffix;
        if (make(strPath))
            return true;
        const DWORD dwError = ::GetLastError();
        if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
            break;
    }
    strPath.clear();
    return false;
}

// A new file "<prefix>" + eight hex digits + "<suffix>", open for writing and deleting with
// that sharing; INVALID_HANDLE_VALUE when none can be made. An existing file of that name (in
// any case) is never opened.
HANDLE CreateUnique(const std::wstring& strPrefix, const std::wstring& strSuffix, DWORD dwAttributes, DWORD dwShare,
                    SECURITY_ATTRIBUTES* pSecurity, std::wstring& strPath)
{
    HANDLE hFile = INVALID_HANDLE_VALUE;
    MakeUnderUniqueName(strPrefix, strSuffix, strPath, [&](const std::wstring& strName) {
        hFile = ::CreateFileW(strName.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, dwShare, pSecurity, CREATE_NEW,
                              dwAttributes != 0 ? dwAttributes : FILE_ATTRIBUTE_NORMAL, NULL);
        return hFile != INVALID_HANDLE_VALUE;
    });
    return hFile;
}

// Access for the user alone: the copy of an old content lies in the temporary folder, and the
// file it came from may have been one that nobody else could read. (Wine gives such a file the
// Linux rights of its user and the user's group.)
class COwnerOnly
{
public:
    COwnerOnly()
    {
        HANDLE hToken = NULL;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &hToken))
            return;
        DWORD n = 0;
        ::GetTokenInformation(hToken, TokenUser, NULL, 0, &n);
        m_user.resize((n + sizeof(ULONGLONG) - 1) / sizeof(ULONGLONG));
        bool bOk = n > 0 && ::GetTokenInformation(hToken, TokenUser, m_user.data(), n, &n);
        ::CloseHandle(hToken);
        if (!bOk)
            return;
        const PSID pUser = reinterpret_cast<TOKEN_USER*>(m_user.data())->User.Sid;
        const DWORD nAcl = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(pUser);
        m_acl.resize(nAcl);
        const PACL pAcl = reinterpret_cast<PACL>(m_acl.data());
        bOk = ::InitializeAcl(pAcl, nAcl, ACL_REVISION) &&
              ::AddAccessAllowedAce(pAcl, ACL_REVISION, FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE, pUser) &&
              ::InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) &&
              ::SetSecurityDescriptorDacl(&m_descriptor, TRUE, pAcl, FALSE) &&
              ::SetSecurityDescriptorControl(&m_descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        if (bOk) {
            m_attributes.nLength = sizeof m_attributes;
            m_attributes.lpSecurityDescriptor = &m_descriptor;
            m_attributes.bInheritHandle = FALSE;
            m_bReady = true;
        }
    }
    COwnerOnly(const COwnerOnly&) = delete;
    COwnerOnly& operator=(const COwnerOnly&) = delete;

    // NULL when the user's access list cannot be made (the last error says why).
    SECURITY_ATTRIBUTES* Get() { return m_bReady ? &m_attributes : NULL; }

private:
    std::vector<ULONGLONG> m_user = {};   // a TOKEN_USER, aligned for its pointer
    std::vector<BYTE> m_acl;
    SECURITY_DESCRIPTOR m_descriptor = {};
    SECURITY_ATTRIBUTES m_attributes = {};
    bool m_bReady = false;
};

// The copy of a target's old content, open for writing, in the temporary folder: not beside
// the target, where a file may not be made or the device may be failing. When it cannot be
// made, the outcome says where and why.
HANDLE CreateOldCopy(const std::wstring& strName, std::wstring& strCopy, WideOutcome& outcome)
{
    strCopy.clear();
    wchar_t szTemp[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, szTemp);
    if (n == 0 || n > MAX_PATH) {
        outcome.strCopyFolder.clear();
        outcome.dwCopyError = n == 0 ? ::GetLastError() : ERROR_FILENAME_EXCED_RANGE;
        if (outcome.dwCopyError == 0)
            outcome.dwCopyError = ERROR_PATH_NOT_FOUND;
        ::SetLastError(outcome.dwCopyError);
        return INVALID_HANDLE_VALUE;
    }
    const size_t nDot = strName.find_last_of(L'.');
    const bool bExtension = nDot != std::wstring::npos && nDot > 0;
    COwnerOnly ownerOnly;
    HANDLE hCopy = INVALID_HANDLE_VALUE;
    if (ownerOnly.Get() != NULL)
        hCopy = CreateUnique(szTemp + (bExtension ? strName.substr(0, nDot) : strName) + kOldCopyMark,
                             bExtension ? strName.substr(nDot) : std::wstring(), FILE_ATTRIBUTE_NORMAL, 0,
                             ownerOnly.Get(), strCopy);
    if (hCopy == INVALID_HANDLE_VALUE) {
        outcome.strCopyFolder = szTemp;
        outcome.dwCopyError = ::GetLastError();
    }
    return hCopy;
}

// Files this module tore: a write in place and its write-back failed. The copy made then holds
// the last whole content; a torn file found as it was left is not copied again.
struct TornFile
{
    FileState state;
    std::wstring strCopy;
};

SRWLOCK g_tornLock = SRWLOCK_INIT;

std::vector<TornFile>& TornFiles()
{
    static std::vector<TornFile> s_files;
    return s_files;
}

// The copy and whole content of the file as this module tore it; false when it did not tear
// it, the file changed since, or the copy cannot be read (the file then counts as whole).
bool FindTornCopy(const FileState& state, std::wstring& strCopy, std::string& whole)
{
    ::AcquireSRWLockExclusive(&g_tornLock);
    std::vector<TornFile>& files = TornFiles();
    bool bFound = false;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!(it->state.identity == state.identity))
            continue;
        if (it->state.Unchanged(state)) {
            const HANDLE hCopy = ::CreateFileW(it->strCopy.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, NULL);
            if (hCopy != INVALID_HANDLE_VALUE) {
                bFound = ReadAll(hCopy, whole);
                ::CloseHandle(hCopy);
            }
        }
        if (bFound)
            strCopy = it->strCopy;
        else
            files.erase(it);
        break;
    }
    ::ReleaseSRWLockExclusive(&g_tornLock);
    return bFound;
}

// Remembers the file as torn, with the copy of its last whole content; a file that is whole
// (strCopy "") is forgotten.
void RememberTorn(const FileState& state, const std::wstring& strCopy)
{
    ::AcquireSRWLockExclusive(&g_tornLock);
    std::vector<TornFile>& files = TornFiles();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const TornFile& file) { return file.state.identity == state.identity; }),
                files.end());
    if (!strCopy.empty())
        files.push_back(TornFile{ state, strCopy });
    ::ReleaseSRWLockExclusive(&g_tornLock);
}

// The target written over where it is. Its old content is copied into the temporary folder
// first (no copy, no write) and written back when the new one cannot be written; the copy goes
// once the target is whole, and stays, named in the outcome, when it is not. A torn target
// takes the copy it was torn with. With bOwnEntryOnly a target reached through a link or with
// further names is not written.
BOOL WriteInPlace(const std::wstring& strTarget, const std::wstring& strName, const std::string& data,
                  bool bOwnEntryOnly, WideOutcome& outcome)
{
    const HANDLE hFile = ::CreateFileW(strTarget.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    FileState state = {};
    std::string old;
    const bool bOk = StateOf(hFile, state) && ReadAll(hFile, old);
    if (!bOk || (bOwnEntryOnly && (state.nLinks != 1 || !IsOwnEntry(hFile, strTarget)))) {
        const DWORD dwError = bOk ? static_cast<DWORD>(ERROR_ACCESS_DENIED) : ::GetLastError();
        ::CloseHandle(hFile);
        ::SetLastError(dwError);
        return FALSE;
    }

    std::wstring strCopy;
    HANDLE hCopy = INVALID_HANDLE_VALUE;
    if (!FindTornCopy(state, strCopy, old)) {
        hCopy = CreateOldCopy(strName, strCopy, outcome);
        if (hCopy == INVALID_HANDLE_VALUE || !WriteAll(hCopy, old) || !::FlushFileBuffers(hCopy)) {
            const DWORD dwError = ::GetLastError();
            if (hCopy != INVALID_HANDLE_VALUE) {
                outcome.strCopyFolder = strCopy.substr(0, strCopy.find_last_of(L'\\') + 1);
                outcome.dwCopyError = dwError;
                DeleteOpenFile(hCopy);
                ::CloseHandle(hCopy);
            }
            ::CloseHandle(hFile);
            ::SetLastError(dwError);
            return FALSE;
        }
    }

    const auto Put = [hFile](const std::string& bytes) {
        LARGE_INTEGER start = {};
        return ::SetFilePointerEx(hFile, start, NULL, FILE_BEGIN) && WriteAll(hFile, bytes) &&
               ::SetEndOfFile(hFile) && ::FlushFileBuffers(hFile);
    };
    const BOOL bWritten = Put(data);
    const DWORD dwError = ::GetLastError();
    if (bWritten || Put(old)) {
        if (hCopy != INVALID_HANDLE_VALUE)
            DeleteOpenFile(hCopy);
        RememberTorn(state, std::wstring());
    } else {
        outcome.strOldCopy = strCopy;
        FileState torn = state;
        StateOf(hFile, torn);
        RememberTorn(torn, strCopy);
    }
    if (hCopy != INVALID_HANDLE_VALUE)
        ::CloseHandle(hCopy);
    ::CloseHandle(hFile);
    if (!bWritten)
        ::SetLastError(dwError);
    return bWritten;
}

bool WriteTarget(const std::wstring& strTarget, const std::string& data, bool bReplaceLink, WideOutcome& outcome)
{
    const DWORD dwAttributes = ::GetFileAttributesW(strTarget.c_str());
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const size_t nSlash = strTarget.find_last_of(L"\\/");
    if (nSlash == std::wstring::npos || nSlash + 1 == strTarget.size())
        return false;
    const std::wstring strFolder = strTarget.substr(0, nSlash + 1);
    const std::wstring strName = strTarget.substr(nSlash + 1);

    // What the name is: a file with one or more names, or (to be replaced) a link, which counts
    // as no file at all.
    bool bExists = dwAttributes != INVALID_FILE_ATTRIBUTES;
    DWORD nLinks = 1;
    if (bExists) {
        const HANDLE hFile = ::CreateFileW(strTarget.c_str(), FILE_READ_ATTRIBUTES, kShareAll, NULL, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, NULL);
        FileState state;
        if (hFile != INVALID_HANDLE_VALUE && StateOf(hFile, state))
            nLinks = state.nLinks;
        if (bReplaceLink && (hFile == INVALID_HANDLE_VALUE || !IsOwnEntry(hFile, strTarget)))
            bExists = false;
        if (hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(hFile);
    }
    // Windows refuses to replace a read-only file, Wine does not: refused alike everywhere.
    if (bExists && (dwAttributes & FILE_ATTRIBUTE_READONLY)) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A new file would take this name only: the file's other names would keep the old content.
    if (bExists && nLinks > 1 && !bReplaceLink)
        return WriteInPlace(strTarget, strName, data, false, outcome) != FALSE;

    // The new file has the target's attributes from the start: the rename keeps its own. It is
    // shared for reading: another program opens it under the target's name at once, while this
    // handle is still open.
    const DWORD dwKept = bExists ? dwAttributes & kKeptAttributes : 0;
    std::wstring strTemp;
    const HANDLE hFile =
        CreateUnique(strFolder + strName + kBesideMark, std::wstring(), dwKept, FILE_SHARE_READ, NULL, strTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return bExists && (!bReplaceLink || nLinks == 1) && WriteInPlace(strTarget, strName, data, bReplaceLink, outcome);

    BOOL bOk = WriteAll(hFile, data) && ::FlushFileBuffers(hFile);
    if (!bOk) {
        const DWORD dwError = ::GetLastError();
        DeleteOpenFile(hFile);
        ::CloseHandle(hFile);
        ::SetLastError(dwError);
        return false;
    }
    // One rename, so that the name never goes missing: a reader finds the old file or the new
    // one, and a crash leaves one of them under the name. (Wine's replace moves the old file
    // away first, and the name is missing meanwhile; nor does it keep the old file's attributes
    // or rights, so the new file had its attributes from the start anyway and has a new file's
    // Linux permissions.) With kReplaceLink a link under the name goes, and what it leads to
    // stays. The new file is renamed by its handle: by its name, a link swapped in meanwhile
    // would move what it leads to. A file that another program reads meanwhile is replaced once
    // it lets go.
    bOk = RenameOntoReadName(hFile, strTarget, bExists);
    const DWORD dwError = ::GetLastError();
    if (!bOk)
        DeleteOpenFile(hFile);
    ::CloseHandle(hFile);
    ::SetLastError(dwError);
    return bOk != FALSE;
}

// Removes a name that is a link: a new file of our own takes its place by a rename (which
// replaces the link, not what it leads to) and is removed while it is still ours.
bool RemoveLink(const std::wstring& strFull)
{
    std::wstring strTemp;
    const HANDLE hFile = CreateUnique(strFull + kBesideMark, std::wstring(), 0, 0, NULL, strTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    // Renamed and removed by its handle: by its name, a link swapped in meanwhile would move or
    // remove what it leads to.
    const BOOL bMoved = RenameOntoReadName(hFile, strFull, false);
    const DWORD dwError = ::GetLastError();
    DeleteOpenFile(hFile);
    ::CloseHandle(hFile);
    ::SetLastError(dwError);
    return bMoved != FALSE;
}

// Appends the bytes at the file's end. Wine neither opens appending handles for appending only
// nor moves their pointer: writers of the same file, in this process or another, take turns by
// a lock on a byte far beyond any end, so that each finds the end the one before left.
BOOL AppendAtEnd(HANDLE hFile, const std::string& data)
{
    OVERLAPPED turn = {};
    turn.OffsetHigh = 0x40000000;
    if (!::LockFileEx(hFile, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn))
        return FALSE;
    LARGE_INTEGER zero = {};
    const BOOL bOk = ::SetFilePointerEx(hFile, zero, NULL, FILE_END) && WriteAll(hFile, data);
    const DWORD dwError = ::GetLastError();
    ::UnlockFileEx(hFile, 0, 1, 0, &turn);
    ::SetLastError(dwError);
    return bOk;
}

// Appends to the file of that full path where it is a file of its own; a link there is
// replaced by a new file holding the bytes alone.
bool AppendTo(const std::wstring& strFull, const std::string& data)
{
    // Twice: a file that another writer makes between the two looks is appended to at the
    // second.
    for (int nLook = 0; nLook < 2; ++nLook) {
        HANDLE hFile = ::CreateFileW(strFull.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, kShareAll, NULL,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile != INVALID_HANDLE_VALUE) {
            FileState state;
            if (StateOf(hFile, state) && state.nLinks == 1 && IsOwnEntry(hFile, strFull)) {
                // Windows opens no read-only file for writing, Wine does: refused alike.
                BY_HANDLE_FILE_INFORMATION info = {};
                const bool bReadOnly =
                    !::GetFileInformationByHandle(hFile, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
                const BOOL bOk = !bReadOnly && AppendAtEnd(hFile, data);
                const DWORD dwError = bReadOnly ? static_cast<DWORD>(ERROR_ACCESS_DENIED) : ::GetLastError();
                ::CloseHandle(hFile);
                ::SetLastError(dwError);
                return bOk != FALSE;
            }
            ::CloseHandle(hFile);
            break;
        }
        const DWORD dwOpenError = ::GetLastError();
        if (!ShowsNothing(dwOpenError)) {
            // Refused: a file of its own stays as it is (read-only, held by another program),
            // a link to one that is refused is replaced all the same.
            const HANDLE hLook = ::CreateFileW(strFull.c_str(), FILE_READ_ATTRIBUTES, kShareAll, NULL, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, NULL);
            FileState state;
            const bool bLink = hLook != INVALID_HANDLE_VALUE && StateOf(hLook, state) &&
                               (state.nLinks != 1 || !IsOwnEntry(hLook, strFull));
            if (hLook != INVALID_HANDLE_VALUE)
                ::CloseHandle(hLook);
            if (bLink)
                break;
            ::SetLastError(dwOpenError);
            return false;
        }
        // Nothing opens under the name. A new file is made only where no entry is: one that
        // would be made at the end of a link leading nowhere is not.
        hFile = ::CreateFileW(strFull.c_str(), GENERIC_WRITE, kShareAll, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile != INVALID_HANDLE_VALUE) {
            // Another writer may append as soon as the file is there.
            const BOOL bOk = AppendAtEnd(hFile, data);
            const DWORD dwError = ::GetLastError();
            ::CloseHandle(hFile);
            ::SetLastError(dwError);
            return bOk != FALSE;
        }
        const DWORD dwError = ::GetLastError();
        if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
            return false;
    }
    // A link: to a file elsewhere, to a further name of a file, or leading nowhere.
    WideOutcome outcome;
    return WriteTarget(strFull, data, true, outcome);
}

// The full path of a name handed in; "" when none is (ERROR_INVALID_PARAMETER) or it cannot be
// formed.
std::wstring FullPathOfName(const char* pszPath)
{
    if (pszPath == NULL || *pszPath == '\0') {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return std::wstring();
    }
    return FullPath(Wide(pszPath));
}

}  // namespace

bool CFileReplacer::Append(const char* pszPath, const std::string& data)
{
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty())
        return false;
    return AppendTo(strFull, data);
}

bool CFileReplacer::Write(const char* pszPath, const std::string& data, Outcome& outcome, LinkMode links)
{
    outcome = Outcome();
    if (pszPath == NULL || *pszPath == '\0')
        return false;
    const std::wstring strFull = FullPath(Wide(pszPath));
    if (strFull.empty())
        return false;
    WideOutcome wide;
    const bool bReplaceLink = links == kReplaceLink;
    const std::wstring strTarget = bReplaceLink ? strFull : FinalPath(strFull);
    const bool bOk = !strTarget.empty() && WriteTarget(strTarget, data, bReplaceLink, wide);
    const DWORD dwError = ::GetLastError();
    outcome.strOldCopy = Narrow(wide.strOldCopy);
    outcome.strCopyFolder = Narrow(wide.strCopyFolder);
    outcome.dwCopyError = wide.dwCopyError;
    ::SetLastError(dwError);
    return bOk;
}

bool CFileReplacer::Write(const char* pszPath, const std::string& data, std::string* pstrOldCopy, LinkMode links)
{
    Outcome outcome;
    const bool bOk = Write(pszPath, data, outcome, links);
    if (pstrOldCopy != NULL)
        pstrOldCopy->swap(outcome.strOldCopy);
    return bOk;
}

bool CFileReplacer::Remove(const char* pszPath)
{
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty())
        return false;
    // Without backup semantics a folder does not open: it is never removed here.
    const HANDLE hFile = OpenToRemove(strFull, DELETE | FILE_READ_ATTRIBUTES, FILE_ATTRIBUTE_NORMAL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    if (!IsOwnEntry(hFile, strFull)) {
        ::CloseHandle(hFile);
        return RemoveLink(strFull);
    }
    const BOOL bOk = DeleteOpenFile(hFile);
    const DWORD dwError = ::GetLastError();
    ::CloseHandle(hFile);
    ::SetLastError(dwError);
    return bOk != FALSE;
}

bool CFileReplacer::Keep(const char* pszPath, std::string* pstrKept)
{
    pstrKept->clear();
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty())
        return false;
    const HANDLE hFile = ::CreateFileW(strFull.c_str(), GENERIC_READ, kShareAll, NULL, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    if (!IsOwnEntry(hFile, strFull)) {
        ::CloseHandle(hFile);
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A file that another program holds without letting it be deleted (a viewer keeping the
    // result document open) keeps a second name beside it until it lets go: it is copied.
    const HANDLE hProbe =
        ::CreateFileW(strFull.c_str(), DELETE, kShareAll, NULL, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    const bool bHeld = hProbe == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION;
    if (hProbe != INVALID_HANDLE_VALUE)
        ::CloseHandle(hProbe);
    std::wstring strKept;
    if (!bHeld && MakeUnderUniqueName(strFull + kBesideMark, std::wstring(), strKept, [&](const std::wstring& strName) {
            return ::CreateHardLinkW(strName.c_str(), strFull.c_str(), NULL) != FALSE;
        })) {
        ::CloseHandle(hFile);
        *pstrKept = Narrow(strKept);
        return true;
    }
    // No second name may be made beside it, or none that could go again: its content is copied
    // into the temporary folder.
    std::string content;
    WideOutcome outcome;
    const HANDLE hCopy = ReadAll(hFile, content) ? CreateOldCopy(strFull.substr(strFull.find_last_of(L"\\/") + 1),
                                                                 strKept, outcome)
                                                 : INVALID_HANDLE_VALUE;
    DWORD dwError = ::GetLastError();
    ::CloseHandle(hFile);
    if (hCopy == INVALID_HANDLE_VALUE) {
        ::SetLastError(dwError);
        return false;
    }
    const bool bCopied = WriteAll(hCopy, content) && ::FlushFileBuffers(hCopy);
    dwError = ::GetLastError();
    if (!bCopied)
        DeleteOpenFile(hCopy);
    ::CloseHandle(hCopy);
    ::SetLastError(dwError);
    if (!bCopied)
        return false;
    *pstrKept = Narrow(strKept);
    return true;
}

namespace
{
// Whether the file of that name holds the bytes; false when it cannot be read.
bool Holds(const std::wstring& strPath, const std::string& content)
{
    const HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, kShareAll, NULL, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    std::string found;
    const bool bRead = ReadAll(hFile, found);
    ::CloseHandle(hFile);
    return bRead && found == content;
}
}

bool CFileReplacer::PutBackCopy(const char* pszPath, const std::string& strCopy)
{
    const HANDLE hCopy = ::CreateFileW(Wide(strCopy.c_str()).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, NULL);
    if (hCopy == INVALID_HANDLE_VALUE)
        return false;
    std::string content;
    const bool bRead = ReadAll(hCopy, content);
    const DWORD dwError = ::GetLastError();
    ::CloseHandle(hCopy);
    if (!bRead) {
        ::SetLastError(dwError);
        return false;
    }
    // Still the content kept, or written back: the copy goes.
    if (!Holds(FullPathOfName(pszPath), content) && !Write(pszPath, content, static_cast<std::string*>(NULL), kReplaceLink))
        return false;
    Discard(strCopy);
    return true;
}

bool CFileReplacer::PutBack(const char* pszPath, const std::string& strKept)
{
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty())
        return false;
    if (strKept.empty()) {
        const DWORD dwAttributes = ::GetFileAttributesW(strFull.c_str());
        return dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
               Remove(pszPath);
    }
    const std::wstring strKeptWide = Wide(strKept.c_str());
    if (strKeptWide.compare(0, strFull.size() + 2, strFull + kBesideMark) != 0)
        return PutBackCopy(pszPath, strKept);
    // The name may still be the kept file (one the run could not replace): its second name goes.
    FileState kept = {};
    FileState named = {};
    const HANDLE hKept = ::CreateFileW(strKeptWide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, NULL, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, NULL);
    const bool bKept = hKept != INVALID_HANDLE_VALUE && StateOf(hKept, kept);
    if (hKept != INVALID_HANDLE_VALUE)
        ::CloseHandle(hKept);
    const HANDLE hNamed = ::CreateFileW(strFull.c_str(), FILE_READ_ATTRIBUTES, kShareAll, NULL, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, NULL);
    const bool bSame = bKept && hNamed != INVALID_HANDLE_VALUE && StateOf(hNamed, named) &&
                       named.identity == kept.identity && IsOwnEntry(hNamed, strFull);
    if (hNamed != INVALID_HANDLE_VALUE)
        ::CloseHandle(hNamed);
    if (bSame)
        return Discard(strKept);
    // The kept file itself goes back, renamed by its handle: by its name Wine would move what a
    // link swapped in under the second name leads to, from wherever it lies.
    const HANDLE hOwn = OpenToRemove(strKeptWide, DELETE | FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT);
    if (hOwn == INVALID_HANDLE_VALUE)
        return false;
    if (!IsOwnEntry(hOwn, strKeptWide)) {
        ::CloseHandle(hOwn);
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const BOOL bOk = RenameOntoReadName(hOwn, strFull, false);
    const DWORD dwError = ::GetLastError();
    ::CloseHandle(hOwn);
    ::SetLastError(dwError);
    return bOk != FALSE;
}

bool CFileReplacer::Discard(const std::string& strKept)
{
    const std::wstring strFull = FullPathOfName(strKept.c_str());
    if (strFull.empty())
        return false;
    const HANDLE hFile =
        OpenToRemove(strFull, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    if (!IsOwnEntry(hFile, strFull)) {
        ::CloseHandle(hFile);
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A read-only file gives up a name only while it is writable; the attribute is the file's,
    // so it is given back before the handle, and the name with it, goes.
    FILE_BASIC_INFO basic = {};
    const bool bReadOnly = ::GetFileInformationByHandleEx(hFile, FileBasicInfo, &basic, sizeof basic) &&
                           (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (bReadOnly) {
        FILE_BASIC_INFO writable = basic;
        writable.FileAttributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
        if (writable.FileAttributes == 0)
            writable.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        ::SetFileInformationByHandle(hFile, FileBasicInfo, &writable, sizeof writable);
    }
    const BOOL bOk = DeleteOpenFile(hFile);
    const DWORD dwError = ::GetLastError();
    if (bReadOnly)
        ::SetFileInformationByHandle(hFile, FileBasicInfo, &basic, sizeof basic);
    ::CloseHandle(hFile);
    ::SetLastError(dwError);
    return bOk != FALSE;
}

void CFileReplacer::SetWriteHook(PFNWRITEFILE pfnWrite)
{
    g_pfnWriteBlock = pfnWrite != NULL ? pfnWrite : &::WriteFile;
}

bool CFileReplacer::IsLink(const char* pszPath, std::string* pstrLeadsTo)
{
    pstrLeadsTo->clear();
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty())
        return false;
    const HANDLE hFile = ::CreateFileW(strFull.c_str(), FILE_READ_ATTRIBUTES, kShareAll, NULL, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const bool bLink = !IsOwnEntry(hFile, strFull);
    if (bLink)
        *pstrLeadsTo = Narrow(FinalPathOf(hFile));
    ::CloseHandle(hFile);
    return bLink;
}

bool CFileReplacer::LeadsNowhere(const char* pszPath)
{
    const std::wstring strFull = FullPathOfName(pszPath);
    if (strFull.empty() || ::GetFileAttributesW(strFull.c_str()) != INVALID_FILE_ATTRIBUTES ||
        !ShowsNothing(::GetLastError()))
        return false;
    // A new file is refused under a name that any entry has, a link leading nowhere too.
    const HANDLE hFile = ::CreateFileW(strFull.c_str(), DELETE, kShareAll, NULL, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(hFile);
        return false;
    }
    const DWORD dwError = ::GetLastError();
    // Still nothing to be seen: no file another program made meanwhile.
    return (dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS) &&
           ::GetFileAttributesW(strFull.c_str()) == INVALID_FILE_ATTRIBUTES;
}
