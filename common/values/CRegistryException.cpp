#include "CRegistryException.h"

#include <string.h>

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
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (m_strMessage.IsEmpty() || !lpszError || nMaxError == 0)
        return FALSE;
    const UINT nCopy = static_cast<UINT>(m_strMessage.GetLength()) < nMaxError - 1
                           ? static_cast<UINT>(m_strMessage.GetLength())
                           : nMaxError - 1;
    memcpy(lpszError, static_cast<LPCSTR>(m_strMessage), nCopy);
    lpszError[nCopy] = '\0';
    return TRUE;
}
