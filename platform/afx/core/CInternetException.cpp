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
    char szSystem[512] = "";
    HMODULE hWinInet = ::GetModuleHandleA("wininet.dll");
    DWORD dwFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    if (hWinInet != NULL)
        dwFlags |= FORMAT_MESSAGE_FROM_HMODULE;
    DWORD n = ::FormatMessageA(dwFlags, hWinInet, m_dwError, 0, szSystem, sizeof(szSystem), NULL);
    CString strText;
    if (n > 0) {
        strText = szSystem;
        strText.TrimRight();
    }
    if (strText.IsEmpty())
        strText.Format(kInternetError, static_cast<unsigned long>(m_dwError));
    return AfxCopyErrorMessage(strText, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError)
{
    if (dwError == 0)
        dwError = ::GetLastError();
    CInternetException* pException = new CInternetException(dwError);
    pException->m_dwContext = dwContext;
    throw pException;
}
