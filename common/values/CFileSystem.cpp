/*
 * Wraps Win32 and class-library file, folder and drive calls behind one CFileSystem object,
 * turning thrown file exceptions into FALSE. One directory search at a time lives in m_hSearch and
 * m_findData: FindEntry starts it with a pattern and continues it with an empty one, FindNextEntry
 * skips entries the mask filters out, and GetFileList and GetFolderList drain it and close it
 * before they return. The listing, copying, deleting and sizing methods are built on those two
 * lists. Lists are allocated with new and the caller deletes them. CompareFolders and
 * GetCurrentFolderOf change the process's current folder for a moment and set it back.
 */
#include "CFileSystem.h"

#include <direct.h>
#include <string.h>

#include <vector>

namespace {

// Switches the system's critical-error boxes off for the lifetime of the object, so that an
// empty drive answers with a failure instead of a dialog.
class CNoCriticalErrorBoxes
{
public:
    // SetErrorMode returns the mode it replaces; keeping it lets the destructor put it back, so
    // nested guards unwind in reverse order.
    CNoCriticalErrorBoxes() : m_uPrevious(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~CNoCriticalErrorBoxes() { SetErrorMode(m_uPrevious); }

private:
    UINT m_uPrevious;
};

// Only a backslash counts as a separator; -1 when there is none, so callers that add 1 start the
// name at 0 and take the whole text.
int LastBackslash(const CString& strPath)
{
    return strPath.ReverseFind('\\');
}

// Position of the extension's dot in the file name part, -1 when the name has none. A dot at
// the start of the name (".profile") or at its end ("file.") does not begin an extension.
int ExtensionDot(const CString& strPath)
{
    // Example: in "a.b\\file" the dot is at 1 and the name starts at 4, so the dot belongs to the
    // folder and -1 results; ".profile" has its dot exactly at the name start.
    const int nNameStart = LastBackslash(strPath) + 1;
    const int nDot = strPath.ReverseFind('.');
    if (nDot <= nNameStart || nDot >= strPath.GetLength() - 1)
        return -1;
    return nDot;
}

BOOL IsFolder(const CString& strPath)
{
    // Also FALSE for a path that does not exist, since the attributes are then
    // INVALID_FILE_ATTRIBUTES.
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

SECURITY_ATTRIBUTES InheritableSecurity()
{
    // Default security (no descriptor), with handles marked inheritable by child processes.
    SECURITY_ATTRIBUTES sa = {};
    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = NULL;
    sa.bInheritHandle = TRUE;
    return sa;
}

// Reads the status of the file or folder and hands it to fnCopy, which takes the field the
// caller asks for; FALSE, with the caller's variable untouched, when there is no status.
template <typename FnCopy>
BOOL CopyFromStatus(CFileSystem& fs, const CString& strPath, FnCopy fnCopy)
{
    CFileStatus status;
    if (!fs.GetFileStatus(strPath, status))
        return FALSE;
    fnCopy(status);
    return TRUE;
}

// Renames without letting the class library's exception out; FALSE when the system refuses.
BOOL RenameOrFail(const CString& strOldPath, const CString& strNewPath)
{
    try {
        // CFile::Rename reports failure by throwing a CFileException pointer; Delete frees it
        // before FALSE is returned.
        CFile::Rename(strOldPath, strNewPath);
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

CString CurrentFolder()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        // On success the length without the terminator is returned; when the buffer is too small,
        // the size needed including the terminator. That size plus one becomes the next buffer, so
        // the loop ends once the path fits; 0 means failure and gives an empty text.
        const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(buf.size()), buf.data());
        if (n == 0)
            return CString();
        if (n < buf.size())
            return CString(buf.data(), static_cast<int>(n));
        buf.resize(n + 1);
    }
}

}  // namespace

// m_nMaxNameLength is only the first buffer size GetFullPath tries; longer paths grow the buffer.
CFileSystem::CFileSystem() : m_hSearch(INVALID_HANDLE_VALUE), m_nMaxNameLength(1024)
{
    memset(&m_findData, 0, sizeof(m_findData));
}

CFileSystem::~CFileSystem()
{
    // Closes a search left open by FindEntry or FindNextEntry.
    EndSearch();
}

void CFileSystem::EndSearch()
{
    if (m_hSearch != INVALID_HANDLE_VALUE)
        FindClose(m_hSearch);
    // Reset even after closing, so a second call, or FindEntry continuing, sees no search.
    m_hSearch = INVALID_HANDLE_VALUE;
}

BOOL CFileSystem::FileExists(const CString& strPath)
{
    CFileStatus status;
    // Existence is judged by whether the class library can read a status for the path.
    return GetFileStatus(strPath, status);
}

CStringList* CFileSystem::GetFileList(const CString& strPattern, DWORD dwMask)
{
    CStringList* pList = new CStringList(10);
    // The pattern's folder with its drive, so each listed name comes back as a path in the form
    // the pattern gave: "C:\\d\\*.txt" yields "C:\\d\\a.txt", "*.txt" yields "a.txt".
    const CString strPrefix = GetFolderPart(strPattern, TRUE);
    CString* pName = FindNextEntry(strPattern, dwMask);
    while (pName) {
        if (*pName != "." && *pName != "..")
            pList->AddTail(strPrefix + *pName);
        delete pName;
        // An empty pattern continues the search the first call opened rather than starting a new
        // one.
        pName = FindNextEntry(CString(), dwMask);
    }
    // The handle is closed here so the next listing, including one made by a recursive caller,
    // starts cleanly.
    EndSearch();
    return pList;
}

BOOL CFileSystem::GetModifiedTime(const CString& strPath, __time64_t& tTime)
{
    // The status time is a CTime; GetTime gives it as the 64-bit seconds value.
    return CopyFromStatus(*this, strPath, [&](const CFileStatus& status) { tTime = status.m_mtime.GetTime(); });
}

CString CFileSystem::GetFileExtension(const CString& strPath)
{
    // Without the dot and lower-cased: "Report.TXT" gives "txt"; empty when ExtensionDot finds
    // none.
    const int nDot = ExtensionDot(strPath);
    if (nDot < 0)
        return CString();
    CString strExtension = strPath.Mid(nDot + 1);
    strExtension.MakeLower();
    return strExtension;
}

void CFileSystem::SortStringList(CStringList* pList, BOOL bCaseSensitive)
{
    if (!pList || pList->GetCount() < 2)
        return;
    // Exchange sort into ascending order; each FindIndex walks the list from its head, so long
    // lists get slow.
    const INT_PTR nCount = pList->GetCount();
    for (INT_PTR i = 0; i < nCount - 1; ++i) {
        POSITION posI = pList->FindIndex(i);
        CString strCurrent = pList->GetAt(posI);
        for (INT_PTR j = i + 1; j < nCount; ++j) {
            POSITION posJ = pList->FindIndex(j);
            const CString strAtJ = pList->GetAt(posJ);
            const int nCompare = bCaseSensitive ? strCurrent.Compare(strAtJ) : strCurrent.CompareNoCase(strAtJ);
            if (nCompare > 0) {
                pList->SetAt(posI, strAtJ);
                pList->SetAt(posJ, strCurrent);
                // After the swap position i holds the smaller text, which further comparisons in
                // this pass must use.
                strCurrent = strAtJ;
            }
        }
    }
}

CString CFileSystem::JoinPath(const CString& strFolder, const CString& strName)
{
    // No separator is added to an empty folder or one that ends in a backslash: "C:\\a" and
    // "b.txt" give "C:\\a\\b.txt", "" and "b.txt" give "b.txt".
    if (strFolder.IsEmpty() || strFolder[strFolder.GetLength() - 1] == '\\')
        return strFolder + strName;
    return strFolder + "\\" + strName;
}

CString CFileSystem::GetFolderPart(const CString& strPath, BOOL bWithDrive)
{
    // Keeps the trailing backslash; a path without one gives an empty text.
    CString strFolder = strPath.Left(LastBackslash(strPath) + 1);
    if (!bWithDrive) {
        const int nColon = strFolder.Find(':');
        // Without the drive, everything through the first colon goes: "C:\\a\\b.txt" becomes
        // "\\a\\".
        if (nColon >= 0)
            strFolder = strFolder.Mid(nColon + 1);
    }
    return strFolder;
}

CString CFileSystem::GetFileName(const CString& strPath)
{
    return strPath.Mid(LastBackslash(strPath) + 1);
}

CString CFileSystem::GetNameWithoutExtension(const CString& strPath)
{
    const CString strName = GetFileName(strPath);
    const int nDot = ExtensionDot(strName);
    // "archive.tar.gz" gives "archive.tar"; ".profile" has no extension and stays whole.
    if (nDot >= 0)
        return strName.Left(nDot);
    // "file." has an empty extension; the dot goes with it.
    if (strName.GetLength() > 1 && strName[strName.GetLength() - 1] == '.' && strName != "..")
        return strName.Left(strName.GetLength() - 1);
    return strName;
}

CString CFileSystem::ChangeExtension(const CString& strPath, const CString& strExtension)
{
    CString strNew = strExtension;
    // The new extension may be given with or without its dot; both give one dot.
    if (!strNew.IsEmpty() && strNew[0] == '.')
        strNew = strNew.Mid(1);
    const int nDot = ExtensionDot(strPath);
    CString strBase = nDot < 0 ? strPath : strPath.Left(nDot);
    // "file." has an empty extension; its dot is reused rather than doubled.
    if (!strBase.IsEmpty() && strBase[strBase.GetLength() - 1] == '.')
        strBase = strBase.Left(strBase.GetLength() - 1);
    // An empty new extension removes the old one: "a.txt" and "" give "a".
    if (strNew.IsEmpty())
        return strBase;
    // "a.txt" with ".bak" gives "a.bak"; "file." with "txt" gives "file.txt".
    return strBase + "." + strNew;
}

CString CFileSystem::GetDrive(const CString& strPath)
{
    // The first ":\\" wins: "C:\\x" gives "C:\\", "C:x" gives "C:", a path without a colon gives
    // an empty text.
    int nPos = strPath.Find(":\\");
    if (nPos >= 0)
        return strPath.Left(nPos + 2);
    nPos = strPath.Find(':');
    if (nPos >= 0)
        return strPath.Left(nPos + 1);
    return CString();
}

CString CFileSystem::GetFullPath(const CString& strPath)
{
    std::vector<char> buf(m_nMaxNameLength);
    for (;;) {
        // Same growth rule as CurrentFolder: a too-small buffer returns the size needed including
        // the terminator.
        const DWORD n = GetFullPathNameA(strPath, static_cast<DWORD>(buf.size()), buf.data(), NULL);
        if (n == 0)
            return CString();
        if (n < buf.size())
            return CString(buf.data(), static_cast<int>(n));
        buf.resize(n + 1);
    }
}

BOOL CFileSystem::FolderExists(const CString& strFolder)
{
    CString strPattern = strFolder;
    // The folder, with one backslash ensured, becomes a "\\*.*" search; an empty folder text
    // searches the current drive's root.
    if (strPattern.IsEmpty() || strPattern[strPattern.GetLength() - 1] != '\\')
        strPattern += '\\';
    strPattern += "*.*";
    // Kept until return so a drive without a medium fails quietly instead of showing a dialog.
    CNoCriticalErrorBoxes noBoxes;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA(strPattern, &data);
    // Existence here means a search inside the folder found some entry.
    if (hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(hFind);
    return TRUE;
}

BOOL CFileSystem::PathExists(const CString& strPath)
{
    // True for files and folders alike.
    return GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
}

BOOL CFileSystem::GetFileStatus(const CString& strPath, CFileStatus& status)
{
    return CFile::GetStatus(strPath, status);
}

BOOL CFileSystem::GetFileLength(const CString& strPath, DWORD& dwLength)
{
    return CopyFromStatus(*this, strPath, [&](const CFileStatus& status) {
        // Only the low 32 bits of the 64-bit size are kept.
        dwLength = static_cast<DWORD>(status.m_size & 0xFFFFFFFFu);
    });
}

BOOL CFileSystem::GetCreationTime(const CString& strPath, __time64_t& tTime)
{
    return CopyFromStatus(*this, strPath, [&](const CFileStatus& status) { tTime = status.m_ctime.GetTime(); });
}

BOOL CFileSystem::GetAccessTime(const CString& strPath, __time64_t& tTime)
{
    return CopyFromStatus(*this, strPath, [&](const CFileStatus& status) { tTime = status.m_atime.GetTime(); });
}

BOOL CFileSystem::GetAttributes(const CString& strPath, BYTE& byAttributes)
{
    return CopyFromStatus(*this, strPath, [&](const CFileStatus& status) { byAttributes = status.m_attribute; });
}

BOOL CFileSystem::SetModifiedTime(const CString& strPath, __time64_t tTime)
{
    CFileStatus status;
    // The current status is read first so that only the modified time changes when it is written
    // back.
    if (!GetFileStatus(strPath, status))
        return FALSE;
    status.m_mtime = CTime(tTime);
    try {
        // CFile::SetStatus throws on failure; the exception is freed and turned into FALSE.
        CFile::SetStatus(strPath, status);
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

CStringList* CFileSystem::GetFolderList(const CString& strFolder, BOOL bFullPath)
{
    CStringList* pList = new CStringList(10);
    const CString strPattern = JoinPath(strFolder, "*.*");
    const CString strPrefix = GetFolderPart(strPattern, TRUE);
    // kFolders only narrows the search; FindEntry also passes entries with attributes 0, so the
    // status check below still decides.
    CString* pName = FindNextEntry(strPattern, kFolders);
    while (pName) {
        if (*pName != "." && *pName != "..") {
            const CString strFull = strPrefix + *pName;
            CFileStatus status;
            if (GetFileStatus(strFull, status) && (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY))
                pList->AddTail(bFullPath ? strFull : *pName);
        }
        delete pName;
        pName = FindNextEntry(CString(), kFolders);
    }
    EndSearch();
    return pList;
}

CStringList* CFileSystem::GetFileListTree(const CString& strPattern, DWORD dwMask, BOOL bRecursive,
                                          CStringList* pList)
{
    // Results build up in the list passed down, so every level of the recursion appends to one
    // list, which is returned; a new list is made only at the top when none is given.
    if (!pList)
        pList = new CStringList(10);
    // GetFileList closes its search before returning, so the search handle is free for
    // GetFolderList and for the recursive calls.
    CStringList* pFiles = GetFileList(strPattern, dwMask);
    for (POSITION pos = pFiles->GetHeadPosition(); pos;)
        pList->AddTail(pFiles->GetNext(pos));
    delete pFiles;
    if (bRecursive) {
        const CString strFolder = GetFolderPart(strPattern, TRUE);
        const CString strName = GetFileName(strPattern);
        CStringList* pFolders = GetFolderList(strFolder, TRUE);
        for (POSITION pos = pFolders->GetHeadPosition(); pos;) {
            const CString strSub = pFolders->GetNext(pos);
            // The same name pattern is applied in each sub-folder: "*.txt" with sub-folder "sub"
            // searches "sub\\*.txt" and lists "sub\\x.txt".
            GetFileListTree(JoinPath(strSub, strName), dwMask, TRUE, pList);
        }
        delete pFolders;
    }
    return pList;
}

BOOL CFileSystem::FindEntry(CString& strName, const CString& strPattern, DWORD dwMask)
{
    // TRUE with an empty name means an entry was found but the mask rejected it; FALSE means no
    // search or no further entry.
    strName.Empty();
    CNoCriticalErrorBoxes noBoxes;
    BOOL bFound;
    if (!strPattern.IsEmpty()) {
        // A pattern always starts a new search, closing any that was open.
        EndSearch();
        m_hSearch = FindFirstFileA(strPattern, &m_findData);
        bFound = m_hSearch != INVALID_HANDLE_VALUE;
    } else {
        bFound = m_hSearch != INVALID_HANDLE_VALUE && FindNextFileA(m_hSearch, &m_findData);
    }
    if (!bFound)
        return FALSE;
    const DWORD dwAttributes = m_findData.dwFileAttributes;
    // A mask of 0 accepts every entry, as does an entry whose attributes are 0; otherwise one
    // shared attribute bit is enough.
    if (dwAttributes == 0 || dwMask == 0 || (dwMask & dwAttributes) != 0)
        strName = m_findData.cFileName;
    return TRUE;
}

CString* CFileSystem::FindNextEntry(const CString& strPattern, DWORD dwMask)
{
    CString strName;
    BOOL bMore = FindEntry(strName, strPattern, dwMask);
    // Rejected entries are skipped by continuing the same search until a name is accepted or the
    // search ends.
    while (bMore && strName.IsEmpty())
        bMore = FindEntry(strName, CString(), dwMask);
    // The caller deletes the returned text; NULL marks the end, with the search handle still open
    // until EndSearch.
    return bMore ? new CString(strName) : NULL;
}

BOOL CFileSystem::CopySingleFile(const CString& strSource, const CString& strTarget)
{
    if (!FileExists(strSource))
        return FALSE;
    // FALSE as the last argument lets CopyFileA overwrite an existing target.
    return CopyFileA(strSource, strTarget, FALSE);
}

BOOL CFileSystem::CopyFiles(const CString& strPattern, const CString& strTargetFolder, BOOL bContinueOnError,
                            DWORD dwMask)
{
    // Each file keeps its name in the target folder; an empty match copies nothing and gives TRUE.
    CStringList* pFiles = GetFileList(strPattern, dwMask);
    BOOL bAll = TRUE;
    for (POSITION pos = pFiles->GetHeadPosition(); pos;) {
        const CString strSource = pFiles->GetNext(pos);
        if (!CopyFileA(strSource, JoinPath(strTargetFolder, GetFileName(strSource)), FALSE)) {
            bAll = FALSE;
            // Without bContinueOnError the first failure stops the copy, leaving later files
            // uncopied.
            if (!bContinueOnError)
                break;
        }
    }
    delete pFiles;
    return bAll;
}

BOOL CFileSystem::CopyFolderTree(const CString& strTargetFolder, const CString& strSourceFolder)
{
    // Target comes first in the parameters, source second; files are copied, failures noted and
    // the copy continues.
    BOOL bAll = CopyFiles(JoinPath(strSourceFolder, "*.*"), strTargetFolder, TRUE, kAllFiles);
    CStringList* pFolders = GetFolderList(strSourceFolder, FALSE);
    for (POSITION pos = pFolders->GetHeadPosition(); pos;) {
        const CString strName = pFolders->GetNext(pos);
        const CString strTarget = JoinPath(strTargetFolder, strName);
        // A failure in a sub-folder must not be reported as a complete copy.
        if (!CreateFolder(strTarget) || !CopyFolderTree(strTarget, JoinPath(strSourceFolder, strName)))
            bAll = FALSE;
    }
    delete pFolders;
    return bAll;
}

BOOL CFileSystem::RemoveFile(const CString& strPath)
{
    try {
        CFile::Remove(strPath);
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CFileSystem::DeleteFiles(const CString& strPattern, DWORD dwMask)
{
    CStringList* pFiles = GetFileList(strPattern, dwMask);
    BOOL bAll = TRUE;
    for (POSITION pos = pFiles->GetHeadPosition(); pos;) {
        if (!RemoveFile(pFiles->GetNext(pos)))
            bAll = FALSE;
    }
    delete pFiles;
    return bAll;
}

BOOL CFileSystem::DeleteFolder(const CString& strFolder, BOOL bWithContents)
{
    if (bWithContents) {
        // Sub-folders and files go first because RemoveDirectoryA removes only an empty folder.
        CStringList* pFolders = GetFolderList(strFolder, TRUE);
        for (POSITION pos = pFolders->GetHeadPosition(); pos;)
            DeleteFolder(pFolders->GetNext(pos), TRUE);
        delete pFolders;
        DeleteFiles(JoinPath(strFolder, "*.*"), kAllFiles);
    }
    return RemoveDirectoryA(strFolder);
}

BOOL CFileSystem::RenameFile(const CString& strOldPath, const CString& strNewPath)
{
    // The paths are compared as exact texts; the same text counts as done without touching the
    // disk.
    if (strOldPath == strNewPath)
        return TRUE;
    // An existing target, file or folder, is never replaced.
    if (!PathExists(strOldPath) || PathExists(strNewPath))
        return FALSE;
    return RenameOrFail(strOldPath, strNewPath);
}

BOOL CFileSystem::MoveSingleFile(const CString& strOldPath, const CString& strNewPath)
{
    if (strOldPath == strNewPath)
        return TRUE;
    // Unlike RenameFile, existence is judged through FileExists, that is through the file status.
    if (!FileExists(strOldPath) || FileExists(strNewPath))
        return FALSE;
    return RenameOrFail(strOldPath, strNewPath);
}

BOOL CFileSystem::CompareFiles(const CString& strPathA, const CString& strPathB, DWORD dwBlockSize)
{
    // A zero block could never read anything, so it counts as unequal.
    if (dwBlockSize == 0)
        return FALSE;
    std::vector<BYTE> bufA, bufB;
    try {
        // An allocation failure for a large block size is caught and counts as unequal.
        bufA.resize(dwBlockSize);
        bufB.resize(dwBlockSize);
    } catch (...) {
        return FALSE;
    }
    CFile fileA, fileB;
    // Both files are opened denying writers, so neither can change while compared; the CFile
    // destructors close them on every return.
    if (!fileA.Open(strPathA, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    if (!fileB.Open(strPathB, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        // Only the low 32 bits of each length are compared before the contents.
        if ((fileA.GetLength() & 0xFFFFFFFFu) != (fileB.GetLength() & 0xFFFFFFFFu))
            return FALSE;
        for (;;) {
            // Example: two 25000-byte files with 10240-byte blocks read 10240, 10240, 4520, then 0
            // from each, and the zero read ends with TRUE.
            const UINT nA = fileA.Read(bufA.data(), dwBlockSize);
            const UINT nB = fileB.Read(bufB.data(), dwBlockSize);
            if (nA != nB || memcmp(bufA.data(), bufB.data(), nA) != 0)
                return FALSE;
            if (nA == 0)
                return TRUE;
        }
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
}

BOOL CFileSystem::CompareFolders(const CString& strPatternA, const CString& strPatternB, BOOL bRecursive,
                                 BOOL bCompareContents, DWORD dwMask)
{
    // Identical pattern texts count as equal without looking at the disk.
    if (strPatternA == strPatternB)
        return TRUE;
    const CString strSaved = CurrentFolder();
    const CString strFolderA = GetFolderPart(strPatternA, TRUE);
    const CString strFolderB = GetFolderPart(strPatternB, TRUE);

    CStringList listA, listB;
    // Each tree is listed with its folder made current and a pattern without folder, so both lists
    // hold comparable relative paths such as "sub\\x.txt".
    if (!strFolderA.IsEmpty() && !SetCurrentDirectoryA(strFolderA))
        return FALSE;
    GetFileListTree(GetFileName(strPatternA), dwMask, bRecursive, &listA);
    // The saved folder is restored after each listing, so a relative strFolderB is still taken
    // from the caller's current folder.
    SetCurrentDirectoryA(strSaved);
    if (!strFolderB.IsEmpty() && !SetCurrentDirectoryA(strFolderB))
        return FALSE;
    GetFileListTree(GetFileName(strPatternB), dwMask, bRecursive, &listB);
    SetCurrentDirectoryA(strSaved);

    // Different counts settle it before the sorting work.
    if (listA.GetCount() != listB.GetCount())
        return FALSE;
    // Case-sensitive sorting of both lists lets the names be compared pairwise in order.
    SortStringList(&listA, TRUE);
    SortStringList(&listB, TRUE);
    POSITION posA = listA.GetHeadPosition();
    POSITION posB = listB.GetHeadPosition();
    while (posA && posB) {
        const CString strA = listA.GetNext(posA);
        const CString strB = listB.GetNext(posB);
        if (strA != strB)
            return FALSE;
        // The relative names are joined to their folders again to open the files.
        if (bCompareContents && !CompareFiles(JoinPath(strFolderA, strA), JoinPath(strFolderB, strB), 10240))
            return FALSE;
    }
    return TRUE;
}

BOOL CFileSystem::CloseFile(CFile* pFile)
{
    // A null file counts as a failed close.
    if (!pFile)
        return FALSE;
    try {
        pFile->Close();
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CFileSystem::CreateFolder(const CString& strPath)
{
    SECURITY_ATTRIBUTES sa = InheritableSecurity();
    if (CreateDirectoryA(strPath, &sa))
        return TRUE;
    // A folder that already exists counts as created.
    return IsFolder(strPath);
}

BOOL CFileSystem::CreateFolderPath(const CString& strPath)
{
    if (strPath.IsEmpty())
        return FALSE;
    CString strFull = strPath;
    // A final backslash is ensured so the last folder is also reached by the loop below.
    if (strFull[strFull.GetLength() - 1] != '\\')
        strFull += '\\';
    SECURITY_ATTRIBUTES sa = InheritableSecurity();
    // Each prefix ending before a backslash is created in turn: "C:\\a\\b" tries "C:\\a", then
    // "C:\\a\\b".
    for (int nPos = strFull.Find('\\'); nPos >= 0; nPos = strFull.Find('\\', nPos + 1)) {
        const CString strPrefix = strFull.Left(nPos);
        // An empty prefix (a leading backslash) and a bare drive such as "C:" are not folders to
        // create.
        if (strPrefix.IsEmpty() || strPrefix[strPrefix.GetLength() - 1] == ':')
            continue;
        // Failures are ignored here, most of them folders that already exist; the final check
        // decides.
        CreateDirectoryA(strPrefix, &sa);
    }
    return IsFolder(strFull.Left(strFull.GetLength() - 1));
}

BOOL CFileSystem::IsWriteProtected(const CString& strFolder)
{
    // Suppressed so that a drive without a medium answers with an error rather than a dialog.
    CNoCriticalErrorBoxes noBoxes;
    // A name of our own that does not exist yet: an existing file of that name is never
    // opened, let alone truncated.
    for (int nTry = 0; nTry < 100; ++nTry) {
        CString strName;
        strName.Format("xxxxtest%d.999", nTry);
        const CString strPath = JoinPath(strFolder, strName);
        // CREATE_NEW fails when the name exists, so an existing file is never opened; DELETE
        // access is what lets the handle mark it for removal.
        HANDLE hFile = CreateFileA(strPath, GENERIC_WRITE | DELETE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile == INVALID_HANDLE_VALUE) {
            const DWORD dwError = GetLastError();
            // A taken name moves on to the next of the 100 tried names; any other error means the
            // folder cannot be written.
            if (dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS)
                continue;
            return TRUE;
        }
        // Removed by its handle: by its name it could be a link someone put there meanwhile.
        FILE_DISPOSITION_INFO info = { TRUE };
        const BOOL bMarked = SetFileInformationByHandle(hFile, FileDispositionInfo, &info, sizeof info);
        CloseHandle(hFile);
        // TRUE when the test file could not be marked for deletion or still exists after its
        // handle closed; all 100 names taken also gives TRUE.
        return !bMarked || GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
    }
    return TRUE;
}

ULONGLONG CFileSystem::GetFolderSize(const CString& strFolder, const CString& strPattern, BOOL bRecursive)
{
    ULONGLONG nTotal = 0;
    // Files whose status cannot be read add nothing; sizes are summed in 64 bits.
    CStringList* pFiles = GetFileList(JoinPath(strFolder, strPattern), kAllFiles);
    for (POSITION pos = pFiles->GetHeadPosition(); pos;) {
        CFileStatus status;
        if (GetFileStatus(pFiles->GetNext(pos), status))
            nTotal += status.m_size;
    }
    delete pFiles;
    if (bRecursive) {
        CStringList* pFolders = GetFolderList(strFolder, TRUE);
        for (POSITION pos = pFolders->GetHeadPosition(); pos;)
            nTotal += GetFolderSize(pFolders->GetNext(pos), strPattern, TRUE);
        delete pFolders;
    }
    return nTotal;
}

BOOL CFileSystem::SetCurrentFolder(const CString& strPath)
{
    CString strFolder = strPath;
    if (!strFolder.IsEmpty() && strFolder[strFolder.GetLength() - 1] == '\\')
        strFolder = strFolder.Left(strFolder.GetLength() - 1);
    return SetCurrentDirectoryA(strFolder);
}

BOOL CFileSystem::ChangeDirectory(const CString& strPath)
{
    // The path is passed on unchanged, trailing backslash included.
    return SetCurrentDirectoryA(strPath);
}

CString CFileSystem::GetCurrentFolderOf(const CString& strFolder)
{
    // An empty folder text asks for the process's own current folder.
    if (strFolder.IsEmpty())
        return CurrentFolder();
    CNoCriticalErrorBoxes noBoxes;
    const CString strSaved = CurrentFolder();
    // Making the folder current and reading the result gives its full form: "D:" yields that
    // drive's current folder. A folder that cannot be made current gives an empty text.
    if (!SetCurrentDirectoryA(strFolder))
        return CString();
    const CString strAnswer = CurrentFolder();
    // The caller's current folder is put back exactly, not just its drive's root.
    SetCurrentDirectoryA(strSaved);
    return strAnswer;
}

CString CFileSystem::GetCurrentDriveRoot()
{
    const CString strCurrent = CurrentFolder();
    CString strRoot = strCurrent.Left(1);
    strRoot.MakeLower();
    // The drive letter of the current folder, lower-cased, with ":\\": "C:\\Work" gives "c:\\".
    return strRoot + ":\\";
}

BOOL CFileSystem::ChangeDrive(char chDrive)
{
    CNoCriticalErrorBoxes noBoxes;
    // The letter becomes a drive number from 1: 'c' and 'C' give 3; anything outside A to Z is
    // refused before _chdrive.
    const char chUpper = (chDrive >= 'a' && chDrive <= 'z') ? static_cast<char>(chDrive - 'a' + 'A') : chDrive;
    const int nDrive = chUpper - 'A' + 1;
    if (nDrive < 1 || nDrive > 26)
        return FALSE;
    // _chdrive returns 0 on success.
    return _chdrive(nDrive) == 0;
}

BOOL CFileSystem::IsDrive(const CString& strPath)
{
    CNoCriticalErrorBoxes noBoxes;
    CString strLower = strPath;
    strLower.MakeLower();
    // Only the three-character root form such as "c:\\" is accepted, in either case.
    if (strLower.GetLength() != 3 || strLower[1] != ':' || strLower[2] != '\\')
        return FALSE;
    if (strLower[0] < 'a' || strLower[0] > 'z')
        return FALSE;
    // DRIVE_UNKNOWN and DRIVE_NO_ROOT_DIR lie below DRIVE_REMOVABLE, so only letters with a real
    // root pass.
    return GetDriveTypeA(strLower) >= DRIVE_REMOVABLE;
}

CStringList* CFileSystem::GetDriveList()
{
    CNoCriticalErrorBoxes noBoxes;
    CStringList* pList = new CStringList(10);
    // Each of the 26 letters is tried; the list holds roots such as "c:\\" in letter order.
    for (char ch = 'a'; ch <= 'z'; ++ch) {
        CString strRoot;
        strRoot.Format("%c:\\", ch);
        if (GetDriveTypeA(strRoot) >= DRIVE_REMOVABLE)
            pList->AddTail(strRoot);
    }
    return pList;
}

UINT CFileSystem::GetDriveKind(const CString& strRoot)
{
    // The raw GetDriveTypeA code, one of the DRIVE_ constants.
    return GetDriveTypeA(strRoot);
}

// Free (bTotal FALSE) or total bytes of a drive in 64 bits; -1 when the drive cannot be read.
static LONGLONG DiskBytes(const CString& strRoot, BOOL bTotal)
{
    CNoCriticalErrorBoxes noBoxes;
    DWORD dwSectorsPerCluster = 0, dwBytesPerSector = 0, dwFreeClusters = 0, dwTotalClusters = 0;
    if (!GetDiskFreeSpaceA(strRoot, &dwSectorsPerCluster, &dwBytesPerSector, &dwFreeClusters, &dwTotalClusters))
        return -1;
    // The first factor is widened, so the whole product is taken in 64 bits: 8 sectors of 512
    // bytes times 1,000,000 clusters gives 4,096,000,000, beyond 32 bits.
    return static_cast<LONGLONG>(dwSectorsPerCluster) * dwBytesPerSector
           * (bTotal ? dwTotalClusters : dwFreeClusters);
}

LONGLONG CFileSystem::GetFreeSpace(const CString& strRoot)
{
    return DiskBytes(strRoot, FALSE);
}

LONGLONG CFileSystem::GetDiskSize(const CString& strRoot)
{
    return DiskBytes(strRoot, TRUE);
}

CString CFileSystem::GetVolumeLabel(const CString& strRoot)
{
    CNoCriticalErrorBoxes noBoxes;
    char szLabel[256] = {};
    // At most 255 characters are requested, leaving room for the terminator in the 256-byte zeroed
    // buffer.
    if (!GetVolumeInformationA(strRoot, szLabel, 255, NULL, NULL, NULL, NULL, 0))
        return CString();
    return CString(szLabel);
}

void CFileSystem::FillComboBox(HWND hComboBox, CStringList* pList)
{
    // A null list adds nothing.
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const CString& str = pList->GetNext(pos);
        // The text stays owned by the list; SendMessageA returns only after the control has copied
        // it.
        SendMessageA(hComboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(str)));
    }
}

void CFileSystem::FillListBox(HWND hListBox, CStringList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const CString& str = pList->GetNext(pos);
        // Each string is added at the place the list box's own sort style gives it.
        SendMessageA(hListBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(str)));
    }
}
