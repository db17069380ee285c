/*
 * Holds small file helpers built on MFC, the C runtime and the Win32 file calls. Whole-file writes
 * go through WriteWhole, which hands the bytes to CFileReplacer. WriteWhole then turns the
 * replacer's outcome and the system error into the note and reason texts that OldContentNote and
 * SaveFailureReason word. The copy helper moves bytes in blocks and carries the source's status
 * over, removing the target on any failure.
 */
#include "FileHelpers.h"

#include <afxtempl.h>

#include <direct.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "CFileReplacer.h"
#include "SaveErrorTexts.h"
#include "SplitString.h"

namespace {

// Bytes per read while copying; the buffer of this size is allocated once per copy.
const UINT kCopyBlock = 65536;

// An existing entry of that name counts only when it is a folder.
BOOL ExistsAsFolder(const CString& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

BOOL CopyFileWithStatus(const char* pszTarget, const char* pszSource)
{
    if (pszTarget == NULL || pszSource == NULL)
        return FALSE;
    CFileFind finder;
    // Only tells whether the source exists; the finder is closed at once.
    const BOOL bFound = finder.FindFile(pszSource);
    finder.Close();
    if (!bFound)
        return FALSE;

    CFile source;
    if (!source.Open(pszSource, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    CFile target;
    // modeCreate truncates an existing target, so a failure past this point must delete it.
    if (!target.Open(pszTarget, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary)) {
        source.Abort();
        return FALSE;
    }
    // A failed read or write, or a status that cannot be carried over, leaves no target behind
    // that looks like a good copy.
    bool bCopied = false;
    try {
        std::vector<BYTE> buffer(kCopyBlock);
        for (;;) {
            const UINT nRead = source.Read(buffer.data(), kCopyBlock);
            if (nRead == 0)
                break;
            // CFile::Write throws on a failed write, which the catch below turns into cleanup.
            target.Write(buffer.data(), nRead);
        }
        CFileStatus status;
        if (source.GetStatus(status)) {
            // Both files are closed before SetStatus works on the target by name, so no later
            // write or close of the target follows the times it sets.
            source.Close();
            target.Close();
            CFile::SetStatus(pszTarget, status);
            // Set only after SetStatus returns, so a throw from any step above still reaches the
            // cleanup.
            bCopied = true;
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
        // The copy buffer could not be allocated.
    }
    if (!bCopied) {
        source.Abort();
        // Abort closes without throwing and does nothing on a file already closed. Clearing the
        // attributes first lets DeleteFileA remove a target that took a read-only attribute from
        // the source.
        target.Abort();
        ::SetFileAttributesA(pszTarget, FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileA(pszTarget);
        return FALSE;
    }
    return TRUE;
}

BOOL SetFileReadOnly(const char* pszPath, BOOL bReadOnly)
{
    if (pszPath == NULL)
        return FALSE;
    CFileStatus status;
    if (!CFile::GetStatus(pszPath, status))
        return FALSE;
    status.m_mtime = CTime(0);   // leaves every time as it is
    if (bReadOnly)
        status.m_attribute |= FILE_ATTRIBUTE_READONLY;
    else
        status.m_attribute &= ~FILE_ATTRIBUTE_READONLY;
    try {
        // SetStatus throws on failure instead of returning a result, hence the catch.
        CFile::SetStatus(pszPath, status);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

namespace
{
BOOL WriteWhole(const char* pszPath, const std::string& data, CString* pstrNote, CString* pstrReason,
                CFileReplacer::LinkMode links)
{
    CFileReplacer::Outcome outcome;
    const bool bWritten = CFileReplacer::Write(pszPath, data, outcome, links);
    // Captured right after the write, before building the texts can change it, and restored below
    // so the caller still reads the write's own error.
    const DWORD dwError = ::GetLastError();
    if (pstrNote != NULL)
        *pstrNote = OldContentNote(outcome.strOldCopy.c_str(), outcome.strCopyFolder.c_str(), outcome.dwCopyError);
    if (pstrReason != NULL)
        *pstrReason = bWritten || outcome.dwCopyError != 0 ? CString() : SaveFailureReason(pszPath, dwError);
    ::SetLastError(dwError);
    return bWritten ? TRUE : FALSE;
}
}

BOOL WriteFileReplacing(const char* pszPath, const std::string& data, CString* pstrNote, CString* pstrReason)
{
    return WriteWhole(pszPath, data, pstrNote, pstrReason, CFileReplacer::kReplaceLink);
}

BOOL WriteNamedFile(const char* pszPath, const std::string& data, CString* pstrNote, CString* pstrReason)
{
    return WriteWhole(pszPath, data, pstrNote, pstrReason, CFileReplacer::kWriteThroughLink);
}

std::string TextFileBytes(const char* pszText)
{
    std::string bytes;
    // NULL counts as an empty text. "a\nb" gives "a\r\nb"; an existing "\r\n" becomes "\r\r\n".
    for (const char* p = pszText != NULL ? pszText : ""; *p != '\0'; ++p) {
        if (*p == '\n')
            bytes += '\r';
        bytes += *p;
    }
    return bytes;
}

BOOL RemoveFileEntry(const char* pszPath)
{
    return CFileReplacer::Remove(pszPath) ? TRUE : FALSE;
}

CString OldContentNote(const char* pszOldCopy, const char* pszCopyFolder, DWORD dwCopyError)
{
    return CString(OldContentText(pszOldCopy, pszCopyFolder, dwCopyError).c_str());
}

CString SaveFailureReason(const char* pszPath, DWORD dwError)
{
    return CString(SaveErrorReason(pszPath, dwError).c_str());
}

BOOL MakeDirectory(CString strPath)
{
    if (strPath.GetLength() == 3 && strPath.Mid(1).CompareNoCase(":\\") == 0)
        return TRUE;
    if (_mkdir(strPath) == 0)
        return TRUE;
    // ENOENT means a parent folder is missing. Any other error succeeds only when a folder of that
    // name is already there.
    if (errno != ENOENT)
        return errno == EEXIST && ExistsAsFolder(strPath);

    // A parent is missing: make the folders from the top down.
    CStringArray parts;
    SplitString(strPath, '\\', &parts);
    CString strPartial;
    int nResult = -1;
    for (int i = 0; i < parts.GetSize(); ++i) {
        strPartial += parts[i] + "\\";
        // Each level is tried in turn from the drive down, e.g. "C:\", "C:\a\", "C:\a\b\" for
        // "C:\a\b". Failures on the way are ignored, since existing levels fail too; only the last
        // call decides.
        nResult = _mkdir(strPartial);
    }
    // errno is read only when the last _mkdir failed, so it belongs to that call.
    return nResult == 0 || (errno == EEXIST && ExistsAsFolder(strPartial));
}

BOOL CanOpenFile(CString strPath)
{
    // Shared for reading, writing and deleting, as the document library opens a position:
    // another program saving the file holds its new file with write and delete access for a
    // moment, and the file is no less there for it.
    const HANDLE hFile = ::CreateFileA(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    ::CloseHandle(hFile);
    return TRUE;
}

BOOL ReadFileBytes(const char* pszPath, std::vector<BYTE>& bytes)
{
    FILE* pFile = fopen(pszPath, "rb");
    if (pFile == NULL)
        return FALSE;
    // Reads into a local vector and swaps only on success, so the caller's bytes stay untouched on
    // failure.
    std::vector<BYTE> read;
    BYTE buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        read.insert(read.end(), buffer, buffer + n);
    // fread returning 0 means either end of file or an error; ferror tells them apart.
    const bool bOk = ferror(pFile) == 0;
    fclose(pFile);
    if (!bOk)
        return FALSE;
    bytes.swap(read);
    return TRUE;
}

CString GetFileNameWithExt(CString strPath)
{
    char szName[_MAX_FNAME] = "";
    char szExt[_MAX_EXT] = "";
    _splitpath(strPath, NULL, NULL, szName, szExt);
    return CString(szName) + szExt;
}

CString GetDriveAndDir(CString strPath)
{
    char szDrive[_MAX_DRIVE] = "";
    char szDir[_MAX_DIR] = "";
    // _splitpath_s fails when a part does not fit its buffer, which gives the empty result.
    if (_splitpath_s(strPath, szDrive, sizeof(szDrive), szDir, sizeof(szDir), NULL, 0, NULL, 0) != 0)
        return CString();
    return CString(szDrive) + szDir;
}
