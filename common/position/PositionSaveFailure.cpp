#include "PositionSaveFailure.h"

#include <string.h>

#include <string>

#include <norvik.h>

#include "FileHelpers.h"

namespace
{
// Texts of a position that cannot be saved.
const char* const kMsgCannotSave    = "Die Position %s kann nicht gespeichert werden.";
const char* const kMsgCannotSaveWhy = "Die Position %s kann nicht gespeichert werden (%s).";
const char* const kReasonDevice     = "der Name bezeichnet ein Gerät, keine Datei";

// Whether the last part of the path names a device, which Windows opens in place of a file of
// that name: its part before the first dot (blanks at its end dropped, as Windows drops them),
// in any case, with any extension or none.
bool NamesADevice(const char* pszPath)
{
    static const char* const kDevices[] = { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$",
                                            "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
                                            "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9" };
    if (pszPath == NULL)
        return false;
    const char* pszName = pszPath;
    for (const char* p = pszPath; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    std::string strStem(pszName, strcspn(pszName, "."));
    while (!strStem.empty() && strStem.back() == ' ')
        strStem.pop_back();
    for (const char* pszDevice : kDevices) {
        if (_stricmp(strStem.c_str(), pszDevice) == 0)
            return true;
    }
    return false;
}
}

CString CannotSavePositionSentence(const char* pszPath)
{
    // Whatever the system answered for a device (an invalid parameter or handle), the name is
    // the reason.
    const CString strReason = NamesADevice(pszPath)            ? CString(kReasonDevice)
                              : NORVIK_GetSaveCopyError() == 0 ? SaveFailureReason(pszPath, NORVIK_GetSaveError())
                                                               : CString();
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
