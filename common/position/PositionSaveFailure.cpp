#include "PositionSaveFailure.h"

#include <norvik.h>

#include "FileHelpers.h"

namespace
{
// Texts of a position that cannot be saved.
const char* const kMsgCannotSave    = "Die Position %s kann nicht gespeichert werden.";
const char* const kMsgCannotSaveWhy = "Die Position %s kann nicht gespeichert werden (%s).";
}

CString CannotSavePositionSentence(const char* pszPath)
{
    const CString strReason =
        NORVIK_GetSaveCopyError() == 0 ? SaveFailureReason(pszPath, NORVIK_GetSaveError()) : CString();
    CString strText;
    if (strReason.IsEmpty())
        strText.Format(kMsgCannotSave, pszPath);
    else
        strText.Format(kMsgCannotSaveWhy, pszPath, (LPCSTR)strReason);
    return strText;
}

CString LastSaveOldContentNote()
{
    const CString strOldCopy = NORVIK_GetSaveOldCopy();
    const CString strCopyFolder = NORVIK_GetSaveCopyFolder();
    return OldContentNote(strOldCopy, strCopyFolder, NORVIK_GetSaveCopyError());
}

CString CannotSavePositionText(const char* pszPath)
{
    return CannotSavePositionSentence(pszPath) + LastSaveOldContentNote();
}
