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
const char* const kMsgCannotStoreWhy = "Die Makrodatei \"%s\" kann nicht gespeichert werden (%s).";
const char* const kMsgCannotRead = "Die Makrodatei \"%s\" kann nicht gelesen werden.";

void Report(const char* pszFormat, LPCSTR pszPath)
{
    CString strText;
    strText.Format(pszFormat, pszPath);
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
}

// The file could not be written: says so and why, as the system said it, and where its old
// content lies.
void ReportNotStored(LPCSTR pszPath, const CString& strReason, const CString& strNote)
{
    CString strText;
    if (strReason.IsEmpty())
        strText.Format(kMsgCannotStore, pszPath);
    else
        strText.Format(kMsgCannotStoreWhy, pszPath, (LPCSTR)strReason);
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
    CString strReason;
    if (!WriteFileReplacing(pszPath, static_cast<LPCSTR>(strNew), &strNote, &strReason)) {
        ReportNotStored(pszPath, strReason, strNote);
        return FALSE;
    }
    return TRUE;
}
