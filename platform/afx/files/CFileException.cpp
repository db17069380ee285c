/*
 * Turns failed file operations into thrown CFileException objects and gives each one a message.
 * OsErrorToException and ErrnoToException fold Windows error codes and run-time errno values into
 * the class's cause numbers. ThrowOsError and ThrowErrno pass that cause, the raw code and the
 * file name to the constructor, then throw the new object as a pointer, which the catcher must
 * free. GetErrorMessage picks a German text by m_cause and puts the file name into it.
 */
#include "CFileException.h"

#include <errno.h>

#include "AfxExceptionText.h"

namespace {

// Texts of the class library's file-error box; %s is the file name.
const char* const kCauseTexts[] = {
    "Bei der Datei \"%s\" ist kein Fehler aufgetreten.",
    "Beim Zugriff auf \"%s\" ist ein unbekannter Fehler aufgetreten.",
    "Die Datei \"%s\" wurde nicht gefunden.",
    "Der Pfad von \"%s\" ist ungültig.",
    "\"%s\" konnte nicht geöffnet werden, da zu viele Dateien geöffnet sind.",
    "Der Zugriff auf \"%s\" wurde verweigert.",
    "Für \"%s\" wurde ein ungültiges Dateihandle verwendet.",
    "\"%s\" kann nicht entfernt werden, da es das aktuelle Verzeichnis ist.",
    "\"%s\" konnte nicht erstellt werden, da das Verzeichnis voll ist.",
    "Die Positionierung in \"%s\" ist fehlgeschlagen.",
    "Beim Zugriff auf \"%s\" ist ein Hardware-E/A-Fehler aufgetreten.",
    "Beim Zugriff auf \"%s\" ist eine Freigabeverletzung aufgetreten.",
    "Beim Zugriff auf \"%s\" ist eine Sperrverletzung aufgetreten.",
    "Der Datenträger ist voll; \"%s\" konnte nicht geschrieben werden.",
    "Beim Lesen von \"%s\" wurde das Dateiende überschritten.",
};

}

// Registers CFileException with CException as its base for the run-time class checks.
IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

// kCauseTexts holds 15 texts in the enum's order, from none (0) to endOfFile (14), so entry k
// belongs to cause k and the two lists must be kept in step. The count is computed from sizeof, so
// adding a text needs no other change here.
BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    const CString strText = AfxCauseText(kCauseTexts, static_cast<int>(sizeof(kCauseTexts) / sizeof(kCauseTexts[0])),
                                         m_cause, genericException, m_strFileName);
    // Copying into lpszError within nMaxError, and the handling of pnHelpContext, are left to
    // AfxCopyErrorMessage, whose result is returned as it stands.
    return AfxCopyErrorMessage(strText, lpszError, nMaxError, pnHelpContext);
}

// Several Windows codes share one cause; for example ERROR_WRITE_PROTECT and ERROR_FILE_EXISTS
// both give accessDenied. NO_ERROR gives none, and any code not listed gives genericException.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_NOT_LOCKED:
    case ERROR_LOCK_FAILED:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_ACCESS:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
    case ERROR_NO_MORE_FILES:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_DOS_DISK:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_SHARING_BUFFER_EXCEEDED:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

// The same folding for errno. 0 gives none, EINVAL and ESPIPE count as badSeek, EDEADLK as
// sharingViolation, and unlisted values as genericException. This mapping never yields
// removeCurrentDir, directoryFull, lockViolation or endOfFile.
int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0:
        return none;
    case EPERM:
    case EACCES:
    case EEXIST:
        return accessDenied;
    case ENOENT:
        return fileNotFound;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EISDIR:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EBADF:
        return invalidFile;
    case EINVAL:
    case ESPIPE:
        return badSeek;
    case EIO:
        return hardIO;
    case ENOSPC:
        return diskFull;
    case EDEADLK:
        return sharingViolation;
    default:
        return genericException;
    }
}

// The exact Windows code is kept in m_lOsError beside the mapped cause, so a handler can still
// tell, for example, ERROR_INVALID_DRIVE from ERROR_BAD_NETPATH, which both map to badPath.
void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCSTR lpszFileName)
{
    // The errno value goes into the same m_lOsError field that ThrowOsError fills with Windows
    // codes, so the field by itself does not show which kind of code it holds.
    throw new CFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    // The cause is taken as given; lOsError is stored but never mapped.
    throw new CFileException(cause, lOsError, lpszFileName);
}
