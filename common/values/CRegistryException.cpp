/*
 * Implements an MFC exception that carries a message text, with a fixed default text when none is
 * given, and reports that text through GetErrorMessage.
 */
#include "CRegistryException.h"

#include <AfxExceptionText.h>

// Registers the class with MFC's runtime class information, so a catch handler can tell it apart
// from other CException kinds with IsKindOf.
IMPLEMENT_DYNAMIC(CRegistryException, CException)

CRegistryException::CRegistryException() : m_strMessage("Registry operation failure!")
{
}

CRegistryException::CRegistryException(const CString& strMessage) : m_strMessage(strMessage)
{
}

CRegistryException::~CRegistryException()
{
}

BOOL CRegistryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return AfxCopyErrorMessage(m_strMessage, lpszError, nMaxError, pnHelpContext);
}
