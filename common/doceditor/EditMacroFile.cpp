#include "EditMacroFile.h"

#include <afx.h>

#include <cstdio>
#include <string>
#include <vector>

#include <makrel.h>

#include "CFileSystem.h"
#include "FileHelpers.h"

namespace
{
const char* const kMsgCannotStore = "Die Makrodatei \"%s\" kann nicht gespeichert werden.";
const char* const kMsgCannotRead = "Die Makrodatei \"%s\" kann nicht gelesen werden.";

BOOL WriteWholeFile(const CString& strPath, const char* pszText)
{
    FILE* pFile = fopen(strPath, "wb");
    if (pFile == NULL)
        return FALSE;
    const size_t nLength = strlen(pszText);
    const bool bWritten = fwrite(pszText, 1, nLength, pFile) == nLength;
    return fclose(pFile) == 0 && bWritten;
}

void Report(const char* pszFormat, LPCSTR pszPath)
{
    CString strText;
    strText.Format(pszFormat, pszPath);
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
}

// A new empty file of a name no other file has, in the folder of the path; empty when the
// folder takes no file.
CString MakeTempFileBeside(LPCSTR pszPath)
{
    CString strFolder(pszPath);
    const int nSlash = strFolder.ReverseFind('\\');
    strFolder = nSlash >= 0 ? strFolder.Left(nSlash + 1) : CString(".");
    char szTemp[MAX_PATH] = {};
    if (GetTempFileNameA(strFolder, "mak", 0, szTemp) == 0)
        return CString();
    return CString(szTemp);
}
}

BOOL EditMacroFile(int hSession, LPCSTR pszPath, LPCSTR pszErrorText, int nLine, int nColumn)
{
    // Without a session the editor answers an empty text, which would empty the file.
    if (hSession == 0 || pszPath == NULL || *pszPath == '\0')
        return FALSE;
    CFileSystem fileSystem;
    const BOOL bExists = fileSystem.FileExists(pszPath);
    std::vector<BYTE> bytes;
    if (bExists && !ReadFileBytes(pszPath, bytes)) {
        Report(kMsgCannotRead, pszPath);
        return FALSE;
    }
    const std::string strOld(bytes.begin(), bytes.end());
    const CString strNew(MAKREL_EditMacro(hSession, strOld.c_str(), pszErrorText != NULL ? pszErrorText : "",
                                          nLine, nColumn));
    if (bExists && strOld == static_cast<LPCSTR>(strNew))
        return TRUE;
    // Written beside the file first: a failure on the way leaves the old file whole. A file
    // marked read-only is not replaced (Wine would replace it for a privileged user).
    const DWORD nAttributes = GetFileAttributesA(pszPath);
    const bool bReadOnly = bExists && nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_READONLY);
    const CString strTemp = bReadOnly ? CString() : MakeTempFileBeside(pszPath);
    if (strTemp.IsEmpty() || !WriteWholeFile(strTemp, strNew) ||
        !MoveFileExA(strTemp, pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        if (!strTemp.IsEmpty())
            DeleteFileA(strTemp);
        Report(kMsgCannotStore, pszPath);
        return FALSE;
    }
    return TRUE;
}
