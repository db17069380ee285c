/*
 * Builds and throws dispatch exceptions that carry the caller's code, description and help id, and
 * hands the description out as the error message.
 */
#include "COleDispatchException.h"

#include "AfxExceptionText.h"

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(LPCSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_scError(0), m_strDescription(lpszDescription), m_dwHelpContext(nHelpID)
{
}

BOOL COleDispatchException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // The copy may set the help context itself; it is then overwritten with the stored help id.
    BOOL bResult = AfxCopyErrorMessage(m_strDescription, lpszError, nMaxError, pnHelpContext);
    if (pnHelpContext != NULL)
        *pnHelpContext = m_dwHelpContext;
    return bResult;
}

void AfxThrowOleDispatchException(WORD wCode, LPCSTR lpszDescription, UINT nHelpID)
{
    // Thrown as a heap pointer, so the catching code owns the object.
    throw new COleDispatchException(lpszDescription, nHelpID, wCode);
}
