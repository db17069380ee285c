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

BOOL WriteWholeFile(const CString& strPath, const char* pszText)
{
    FILE* pFile = fopen(strPath, "wb");
    if (pFile == NULL)
        return FALSE;
    const size_t nLength = strlen(pszText);
    const bool bWritten = fwrite(pszText, 1, nLength, pFile) == nLength;
    return fclose(pFile) == 0 && bWritten;
}
}

BOOL EditMacroFile(int hSession, LPCSTR pszPath, LPCSTR pszErrorText, int nLine, int nColumn)
{
    if (pszPath == NULL || *pszPath == '\0')
        return FALSE;
    CFileSystem fileSystem;
    std::vector<BYTE> bytes;
    if (fileSystem.FileExists(pszPath))
        ReadFileBytes(pszPath, bytes);
    const std::string strOld(bytes.begin(), bytes.end());
    const CString strNew(MAKREL_EditMacro(hSession, strOld.c_str(), pszErrorText != NULL ? pszErrorText : "",
                                          nLine, nColumn));
    // Written beside the file first: a failure on the way leaves the old file whole.
    const CString strTemp = CString(pszPath) + ".neu";
    if (!WriteWholeFile(strTemp, strNew) ||
        !MoveFileExA(strTemp, pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(strTemp);
        CString strText;
        strText.Format(kMsgCannotStore, pszPath);
        AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}
