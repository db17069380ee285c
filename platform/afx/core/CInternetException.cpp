/*
 * Internet-call failures: AfxThrowInternetException stores the error code and the caller's context
 * on a new heap exception. GetErrorMessage builds the text through AfxSystemErrorText from that
 * code, the wininet.dll module and a fallback format, then copies it out.
 */
#include "CInternetException.h"

#include "AfxExceptionText.h"
#include "CString.h"

namespace {

// Text of the class library when the system has none.
const char* const kInternetError = "Internetfehler %lu.";

}

IMPLEMENT_DYNAMIC(CInternetException, CException)

CInternetException::CInternetException(DWORD dwError) : m_dwContext(0), m_dwError(dwError)
{
}

BOOL CInternetException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    const CString strText = AfxSystemErrorText(m_dwError, ::GetModuleHandleA("wininet.dll"), kInternetError);
    return AfxCopyErrorMessage(strText, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError)
{
    // The thread's last error is read before the allocation below, so a later call cannot replace
    // it.
    if (dwError == 0)
        dwError = ::GetLastError();
    CInternetException* pException = new CInternetException(dwError);
    pException->m_dwContext = dwContext;
    throw pException;
}
