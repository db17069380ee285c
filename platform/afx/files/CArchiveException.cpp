/*
 * Archive exception with German cause texts. GetErrorMessage hands the table, m_cause and the file
 * name to AfxCauseText, then copies the resulting text into the caller's buffer through
 * AfxCopyErrorMessage. AfxThrowArchiveException throws the exception as a heap pointer.
 */
#include "CArchiveException.h"

#include "AfxExceptionText.h"

namespace {

// Texts of the class library; %s is the file name.
const char* const kCauseTexts[] = {
    "Bei \"%s\" ist kein Fehler aufgetreten.",
    "Beim Zugriff auf \"%s\" ist ein unbekannter Fehler aufgetreten.",
    "Es wurde versucht, in \"%s\" zu schreiben, das nur zum Lesen geöffnet ist.",
    "Beim Lesen von \"%s\" wurde das Dateiende überschritten.",
    "Es wurde versucht, aus \"%s\" zu lesen, das nur zum Schreiben geöffnet ist.",
    "\"%s\" hat ein ungültiges Format.",
    "\"%s\" enthält ein unerwartetes Objekt.",
    "\"%s\" enthält ein Objekt mit einem nicht unterstützten Schema.",
};

}

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // The entry count is derived from the array size, so adding a text needs no other change here.
    // The eight texts follow the enum values none (0) to badSchema (7) in order.
    const CString strText = AfxCauseText(kCauseTexts, static_cast<int>(sizeof(kCauseTexts) / sizeof(kCauseTexts[0])),
                                         m_cause, genericException, m_strFileName);
    return AfxCopyErrorMessage(strText, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
