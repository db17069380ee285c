/*
 * Opens a server connection on a session's handle and closes it on Close or destruction. The
 * session's context is copied so every handle made from it carries the same context.
 */
#include "CInternetConnection.h"

#include "CInternetException.h"
#include "CInternetSession.h"

namespace {

// An empty text stands for none.
LPCSTR OrNull(LPCSTR psz)
{
    return psz != NULL && *psz != 0 ? psz : NULL;
}

}  // namespace

CInternetConnection::CInternetConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort,
                                         LPCSTR pstrUserName, LPCSTR pstrPassword, DWORD dwService, DWORD dwFlags)
    : m_hConnection(NULL), m_pSession(pSession), m_strServerName(pstrServer), m_nPort(nPort),
      m_dwContext(pSession->GetContext())
{
    // The session converts to its HINTERNET; empty user or password strings become null, so ""
    // logs in as anonymous.
    m_hConnection = ::InternetConnectA(*pSession, pstrServer, nPort, OrNull(pstrUserName), OrNull(pstrPassword),
                                       dwService, dwFlags, m_dwContext);
    if (m_hConnection == NULL)
        AfxThrowInternetException(m_dwContext);
}

CInternetConnection::~CInternetConnection()
{
    // Called by name: inside the destructor, a derived override would no longer run anyway.
    CInternetConnection::Close();
}

void CInternetConnection::Close()
{
    if (m_hConnection != NULL)
        ::InternetCloseHandle(m_hConnection);
    // Clearing the handle lets Close run again, or the destructor after it, without closing
    // anything twice.
    m_hConnection = NULL;
}
