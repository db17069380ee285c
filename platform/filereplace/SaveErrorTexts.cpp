/*
 * Turns Windows error codes from failed saves into German reason phrases and fits them into the
 * sentences of a save-failure message. FileErrorReason maps the errors that mean the same for any
 * written file, and for any other code falls back to the number plus the system's own text.
 * SaveErrorReason first handles refusals, sharing errors and network errors, reading the target
 * path's attributes to word a refusal, and then defers to FileErrorReason. OldContentText and
 * CannotSaveText put those reasons into fixed message formats through Format, which sizes its
 * buffer with a first snprintf call.
 */
#include "SaveErrorTexts.h"

#include <stdio.h>

#include <vector>

namespace {

// Texts of the notes on files that could not be saved.
const char* const kMsgOldContentKept = " Die Datei ist womöglich beschädigt; ihr bisheriger Inhalt liegt in %s.";
// Used when there is no saved copy but the folder meant for it is known: the first %s is that
// folder and the second is the reason.
const char* const kMsgNoOldCopy =
    " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner %s kann keine Kopie ihres "
    "bisherigen Inhalts angelegt werden (%s); ohne diese Kopie bleibt die Datei unverändert.";
// Takes the reason as its only %s, for when no folder for the copy is known.
const char* const kMsgNoTempFolder =
    " Die Datei wäre an ihrer Stelle zu überschreiben, doch für eine Kopie ihres bisherigen Inhalts gibt "
    "es keinen temporären Ordner (%s); ohne diese Kopie bleibt die Datei unverändert.";
// Not in MinGW's headers.
const DWORD kErrorDiskQuotaExceeded = 1295;

// Worded for the copy of the old content only: OldContentText uses it for a refusal instead of
// SaveErrorReason's file-or-folder wording.
const char* const kReasonDenied = "dort darf keine Datei angelegt werden";
// Texts of the reasons why a file could not be written.
const char* const kReasonFull = "der Datenträger ist voll";
const char* const kReasonQuota = "der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht";
const char* const kReasonTooLarge = "die Datei ist für den Datenträger zu groß";
const char* const kReasonMissing = "den Ordner gibt es nicht";
const char* const kReasonTooLong = "der Name ist zu lang";
const char* const kReasonDevice = "der Datenträger meldet einen Schreibfehler";
const char* const kReasonNotReady = "das Laufwerk ist nicht bereit";
const char* const kReasonMemory = "der Arbeitsspeicher reicht nicht aus";
// Fallbacks of FileErrorReason for codes not mapped below: with error 1234 and no system text the
// result is "Systemfehler 1234".
const char* const kReasonOther = "Systemfehler %lu";
const char* const kReasonOtherText = "Systemfehler %lu: %s";
const char* const kReasonFileReadOnly = "die Datei ist schreibgeschützt";
const char* const kReasonFolderReadOnly = "der Ordner ist schreibgeschützt";
const char* const kReasonFolderInTheWay = "unter diesem Namen gibt es einen Ordner";
const char* const kReasonHeld = "die Datei ist in einem anderen Programm geöffnet";
const char* const kReasonNetwork = "die Verbindung zum Laufwerk ist abgebrochen";

// Measures the result with a first snprintf on a null buffer, then writes into a buffer one longer
// for the terminator; a negative count from a bad format yields "". Both arguments are always
// passed, so a format with a single %s ignores the second.
std::string Format(const char* pszFormat, const char* pszFirst, const char* pszSecond = "")
{
    const int n = snprintf(nullptr, 0, pszFormat, pszFirst, pszSecond);
    std::vector<char> buffer(static_cast<size_t>(n > 0 ? n : 0) + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, pszFirst, pszSecond);
    return buffer.data();
}

// The system's own text of the error, without its final stop and line break; "" when it has
// none.
std::string SystemText(DWORD dwError)
{
    char* pszText = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, which is why the
    // pointer's address is passed and why it is released with LocalFree; the max-width flag drops
    // the message's regular line breaks.
    const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                     nullptr, dwError, 0, reinterpret_cast<char*>(&pszText), 0, nullptr);
    // n is the count of characters written, so the text is taken by length; a failed lookup leaves
    // n at 0 and the result empty.
    std::string strText = n > 0 && pszText != nullptr ? std::string(pszText, n) : std::string();
    if (pszText != nullptr)
        ::LocalFree(pszText);
    // Trims trailing blanks, stops and line breaks so the text can sit inside a sentence: a
    // message ending in ".\r\n" loses all three characters.
    while (!strText.empty() && (strText.back() == ' ' || strText.back() == '.' || strText.back() == '\r' ||
                                strText.back() == '\n'))
        strText.pop_back();
    return strText;
}

}  // namespace

std::string FileErrorReason(DWORD dwError)
{
    // Error 0 means no error and gives "", so callers can tell that a reason is absent; several
    // codes share one reason, e.g. both disk-full codes give kReasonFull.
    switch (dwError) {
    case 0:
        return std::string();
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return kReasonFull;
    case kErrorDiskQuotaExceeded:
    case ERROR_NOT_ENOUGH_QUOTA:
        return kReasonQuota;
    case ERROR_FILE_TOO_LARGE:
        return kReasonTooLarge;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return kReasonMissing;
    case ERROR_FILENAME_EXCED_RANGE:
        return kReasonTooLong;
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return kReasonDevice;
    case ERROR_NOT_READY:
        return kReasonNotReady;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return kReasonMemory;
    default:
        break;
    }
    // Only codes not matched above reach this point; the fixed 1024-byte buffer truncates an
    // overlong system text instead of failing.
    const std::string strText = SystemText(dwError);
    char szReason[1024] = "";
    if (strText.empty())
        snprintf(szReason, sizeof szReason, kReasonOther, static_cast<unsigned long>(dwError));
    else
        snprintf(szReason, sizeof szReason, kReasonOtherText, static_cast<unsigned long>(dwError), strText.c_str());
    return szReason;
}

std::string SaveErrorReason(const char* pszPath, DWORD dwError)
{
    switch (dwError) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: {
        // The same error for the file and for its folder: the file itself says which.
        const DWORD dwAttributes = pszPath != nullptr ? ::GetFileAttributesA(pszPath) : INVALID_FILE_ATTRIBUTES;
        // A directory at the path means a folder of that name blocks the file; otherwise a
        // read-only attribute blames the file, while a missing or unreadable path, or a plain
        // writable file, leaves the folder as the cause.
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return kReasonFolderInTheWay;
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
            return kReasonFileReadOnly;
        return kReasonFolderReadOnly;
    }
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return kReasonHeld;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_DEV_NOT_EXIST:
        return kReasonNetwork;
    default:
        // Everything else, including 0, gets the wording that does not depend on the path.
        return FileErrorReason(dwError);
    }
}

std::string OldContentText(const char* pszOldCopy, const char* pszCopyFolder, DWORD dwCopyError)
{
    // A copy path takes precedence over any copy error: the file was written in place and its old
    // content exists, so its location is reported.
    if (pszOldCopy != nullptr && *pszOldCopy != '\0')
        return Format(kMsgOldContentKept, pszOldCopy);
    // No copy and no error: there is nothing to add.
    if (dwCopyError == 0)
        return std::string();
    // The copy is a new file of its own: a refusal means that none may be made there.
    const std::string strReason = dwCopyError == ERROR_ACCESS_DENIED || dwCopyError == ERROR_WRITE_PROTECT
                                      ? std::string(kReasonDenied)
                                      : FileErrorReason(dwCopyError);
    // The folder is named when it is known; otherwise the shorter text without it is used.
    if (pszCopyFolder != nullptr && *pszCopyFolder != '\0')
        return Format(kMsgNoOldCopy, pszCopyFolder, strReason.c_str());
    return Format(kMsgNoTempFolder, strReason.c_str());
}

std::string CannotSaveText(const char* pszFormat, const char* pszFormatWhy, const char* pszPath, DWORD dwError)
{
    const std::string strReason = SaveErrorReason(pszPath, dwError);
    const char* const pszName = pszPath != nullptr ? pszPath : "";
    // SaveErrorReason returns "" only for error 0, so pszFormat serves that case and every real
    // error goes through pszFormatWhy; a null path becomes an empty name so that snprintf never
    // receives null for %s.
    return strReason.empty() ? Format(pszFormat, pszName) : Format(pszFormatWhy, pszName, strReason.c_str());
}
