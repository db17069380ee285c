/*
 * Default exception behaviour: Delete frees the object only when it is marked as heap-allocated,
 * and the base GetErrorMessage supplies no text. ReportError takes its message from a subclass's
 * GetErrorMessage, then string resource nMessageID, then the library fallback, and passes it to
 * AfxMessageBox.
 */
#include "CException.h"

#include "AfxMessageBox.h"
#include "CString.h"

namespace {

// Texts of the class library (shown when an exception has no text of its own).
const char* const kNoErrorMessage = "Es ist ein unbekannter Fehler aufgetreten.";

}

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE)
{
}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

CException::~CException() = default;

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // An empty result is still a terminated text when the buffer has room; a NULL or zero-length
    // buffer is not touched.
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char szText[1024];
    CString strText;
    if (GetErrorMessage(szText, sizeof(szText)))
        strText = szText;
    else if (nMessageID == 0 || !strText.LoadString(nMessageID))
        strText = kNoErrorMessage;
    return AfxMessageBox(strText, nType);
}
