#include "EditMacroFile.h"

#include <afx.h>

#include <cstdio>
#include <string>

#include <makrel.h>

#include "CFileSystem.h"

namespace
{
const char* const kMsgCannotStore = "Die Makrodatei \"%s\" kann nicht gespeichert werden.";

std::string ReadWholeFile(LPCSTR pszPath)
{
    std::string strText;
    FILE* pFile = fopen(pszPath, "rb");
    if (pFile == NULL)
        return strText;
    char buffer[8192];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        strText.append(buffer, n);
    fclose(pFile);
    return strText;
}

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
    const std::string strOld = fileSystem.FileExists(pszPath) ? ReadWholeFile(pszPath) : std::string();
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
