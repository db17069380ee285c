/*
 * Opens one system internet session and makes the FTP and HTTP connections from it. The session's
 * context is passed to every connection. Close releases the handle; after that SetOption answers
 * FALSE and both connection makers raise.
 */
#include "CInternetSession.h"

#include "CFtpConnection.h"
#include "CHttpConnection.h"
#include "CInternetException.h"

CInternetSession::CInternetSession(LPCSTR pstrAgent, DWORD_PTR dwContext, DWORD dwAccessType, LPCSTR pstrProxyName,
                                   LPCSTR pstrProxyBypass, DWORD dwFlags)
    : m_hSession(NULL), m_dwContext(dwContext)
{
    m_hSession = ::InternetOpenA(pstrAgent, dwAccessType, pstrProxyName, pstrProxyBypass, dwFlags);
    // A constructor cannot report failure, so a refused session raises instead of leaving a null
    // handle.
    if (m_hSession == NULL)
        AfxThrowInternetException(m_dwContext);
}

CInternetSession::~CInternetSession()
{
    CInternetSession::Close();
}

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue)
{
    // The option is passed as a pointer to a local DWORD, with its size; a closed session fails
    // before reaching the system.
    return m_hSession != NULL && ::InternetSetOptionA(m_hSession, dwOption, &dwValue, sizeof(dwValue));
}

CFtpConnection* CInternetSession::GetFtpConnection(LPCSTR pstrServer, LPCSTR pstrUserName, LPCSTR pstrPassword,
                                                   INTERNET_PORT nPort, BOOL bPassive)
{
    if (m_hSession == NULL)
        AfxThrowInternetException(m_dwContext, ERROR_INVALID_HANDLE);
    // When the connection's constructor raises, the language frees the allocation, so nothing
    // leaks and no pointer is returned.
    return new CFtpConnection(this, pstrServer, pstrUserName, pstrPassword, nPort, bPassive);
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCSTR pstrServer, INTERNET_PORT nPort, LPCSTR pstrUserName,
                                                     LPCSTR pstrPassword)
{
    if (m_hSession == NULL)
        AfxThrowInternetException(m_dwContext, ERROR_INVALID_HANDLE);
    return new CHttpConnection(this, pstrServer, nPort, pstrUserName, pstrPassword);
}

void CInternetSession::Close()
{
    if (m_hSession != NULL)
        ::InternetCloseHandle(m_hSession);
    m_hSession = NULL;
}
