#include "EditMacroFile.h"

#include <afx.h>

#include <string>
#include <vector>

#include <makrel.h>

#include "CFileSystem.h"
#include "FileHelpers.h"

namespace
{
const char* const kMsgCannotStore = "Die Makrodatei \"%s\" kann nicht gespeichert werden.";
const char* const kMsgCannotRead = "Die Makrodatei \"%s\" kann nicht gelesen werden.";

void Report(const char* pszFormat, LPCSTR pszPath, const CString& strNote = CString())
{
    CString strText;
    strText.Format(pszFormat, pszPath);
    AfxMessageBox(strText + strNote, MB_OK | MB_ICONWARNING);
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
    // Written beside the file first: a failure on the way leaves the old file whole, and a file
    // marked read-only is not replaced.
    CString strNote;
    if (!WriteFileReplacing(pszPath, static_cast<LPCSTR>(strNew), &strNote)) {
        Report(kMsgCannotStore, pszPath, strNote);
        return FALSE;
    }
    return TRUE;
}
