#include "FileHelpers.h"

#include <afxtempl.h>

#include <direct.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "CFileReplacer.h"
#include "SplitString.h"

namespace {

const UINT kCopyBlock = 65536;

// Texts of the notes on files that could not be saved.
const char* const kMsgOldContentKept = " Die Datei ist womöglich beschädigt; ihr bisheriger Inhalt liegt in %s.";
const char* const kMsgNoOldCopy =
    " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner %s kann keine Kopie ihres "
    "bisherigen Inhalts angelegt werden (%s); ohne diese Kopie bleibt die Datei unverändert.";
const char* const kMsgNoTempFolder =
    " Die Datei wäre an ihrer Stelle zu überschreiben, doch für eine Kopie ihres bisherigen Inhalts gibt "
    "es keinen temporären Ordner (%s); ohne diese Kopie bleibt die Datei unverändert.";
const char* const kReasonFull = "der Datenträger ist voll";
const char* const kReasonMissing = "den Ordner gibt es nicht";
const char* const kReasonDenied = "dort darf keine Datei angelegt werden";
const char* const kReasonOther = "Systemfehler %lu";
// Texts of the reasons why a file could not be saved.
const char* const kReasonFileReadOnly = "die Datei ist schreibgeschützt";
const char* const kReasonFolderReadOnly = "der Ordner ist schreibgeschützt";
const char* const kReasonFolderInTheWay = "unter diesem Namen gibt es einen Ordner";
const char* const kReasonHeld = "die Datei ist in einem anderen Programm geöffnet";
const char* const kReasonNetwork = "die Verbindung zum Laufwerk ist abgebrochen";

// The reason for an error that means the same to the copy of a file's old content and to the
// file saved: a full disk, a missing folder, any other by its number. A refusal and the errors
// only a save meets, OldContentNote and SaveFailureReason word each for their own case.
CString ErrorReason(DWORD dwError)
{
    CString strReason;
    switch (dwError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        strReason = kReasonFull;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        strReason = kReasonMissing;
        break;
    default:
        strReason.Format(kReasonOther, dwError);
        break;
    }
    return strReason;
}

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
    const BOOL bFound = finder.FindFile(pszSource);
    finder.Close();
    if (!bFound)
        return FALSE;

    CFile source;
    if (!source.Open(pszSource, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    CFile target;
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
            target.Write(buffer.data(), nRead);
        }
        CFileStatus status;
        if (source.GetStatus(status)) {
            source.Close();
            target.Close();
            CFile::SetStatus(pszTarget, status);
            bCopied = true;
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
        // The copy buffer could not be allocated.
    }
    if (!bCopied) {
        source.Abort();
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
        CFile::SetStatus(pszPath, status);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL WriteFileReplacing(const char* pszPath, const std::string& data, CString* pstrNote, CString* pstrReason)
{
    CFileReplacer::Outcome outcome;
    const bool bWritten = CFileReplacer::Write(pszPath, data, outcome, CFileReplacer::kReplaceLink);
    const DWORD dwError = ::GetLastError();
    if (pstrNote != NULL)
        *pstrNote = OldContentNote(outcome.strOldCopy.c_str(), outcome.strCopyFolder.c_str(), outcome.dwCopyError);
    if (pstrReason != NULL)
        *pstrReason = bWritten || outcome.dwCopyError != 0 ? CString() : SaveFailureReason(pszPath, dwError);
    ::SetLastError(dwError);
    return bWritten ? TRUE : FALSE;
}

BOOL RemoveFileEntry(const char* pszPath)
{
    return CFileReplacer::Remove(pszPath) ? TRUE : FALSE;
}

CString OldContentNote(const char* pszOldCopy, const char* pszCopyFolder, DWORD dwCopyError)
{
    CString strNote;
    if (pszOldCopy != NULL && *pszOldCopy != '\0') {
        strNote.Format(kMsgOldContentKept, pszOldCopy);
        return strNote;
    }
    if (dwCopyError == 0)
        return strNote;
    const CString strReason =
        dwCopyError == ERROR_ACCESS_DENIED || dwCopyError == ERROR_WRITE_PROTECT ? CString(kReasonDenied)
                                                                                 : ErrorReason(dwCopyError);
    if (pszCopyFolder != NULL && *pszCopyFolder != '\0')
        strNote.Format(kMsgNoOldCopy, pszCopyFolder, (LPCSTR)strReason);
    else
        strNote.Format(kMsgNoTempFolder, (LPCSTR)strReason);
    return strNote;
}

CString SaveFailureReason(const char* pszPath, DWORD dwError)
{
    CString strReason;
    switch (dwError) {
    case 0:
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: {
        // The same error for the file and for its folder: the file itself says which.
        const DWORD dwAttributes = pszPath != NULL ? ::GetFileAttributesA(pszPath) : INVALID_FILE_ATTRIBUTES;
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            strReason = kReasonFolderInTheWay;
        else if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
            strReason = kReasonFileReadOnly;
        else
            strReason = kReasonFolderReadOnly;
        break;
    }
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        strReason = kReasonHeld;
        break;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_DEV_NOT_EXIST:
        strReason = kReasonNetwork;
        break;
    default:
        strReason = ErrorReason(dwError);
        break;
    }
    return strReason;
}

BOOL MakeDirectory(CString strPath)
{
    if (strPath.GetLength() == 3 && strPath.Mid(1).CompareNoCase(":\\") == 0)
        return TRUE;
    if (_mkdir(strPath) == 0)
        return TRUE;
    if (errno != ENOENT)
        return errno == EEXIST && ExistsAsFolder(strPath);

    // A parent is missing: make the folders from the top down.
    CStringArray parts;
    SplitString(strPath, '\\', &parts);
    CString strPartial;
    int nResult = -1;
    for (int i = 0; i < parts.GetSize(); ++i) {
        strPartial += parts[i] + "\\";
        nResult = _mkdir(strPartial);
    }
    return nResult == 0 || (errno == EEXIST && ExistsAsFolder(strPartial));
}

BOOL CanOpenFile(CString strPath)
{
    FILE* pFile = fopen(strPath, "r");
    if (pFile == NULL)
        return FALSE;
    fclose(pFile);
    return TRUE;
}

BOOL ReadFileBytes(const char* pszPath, std::vector<BYTE>& bytes)
{
    FILE* pFile = fopen(pszPath, "rb");
    if (pFile == NULL)
        return FALSE;
    std::vector<BYTE> read;
    BYTE buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        read.insert(read.end(), buffer, buffer + n);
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
    if (_splitpath_s(strPath, szDrive, sizeof(szDrive), szDir, sizeof(szDir), NULL, 0, NULL, 0) != 0)
        return CString();
    return CString(szDrive) + szDir;
}
