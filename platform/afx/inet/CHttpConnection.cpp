/*
 * Opens HTTP requests on a connection; each request handle becomes a CHttpFile that owns it.
 */
#include "CHttpConnection.h"

#include "CHttpFile.h"
#include "CInternetException.h"

CHttpConnection::CHttpConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort,
                                 LPCSTR pstrUserName, LPCSTR pstrPassword)
    : CInternetConnection(pSession, pstrServer, nPort, pstrUserName, pstrPassword, INTERNET_SERVICE_HTTP, 0)
{
}

CHttpFile* CHttpConnection::OpenRequest(LPCSTR pstrVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer,
                                        LPCSTR* ppstrAcceptTypes, LPCSTR pstrVersion, DWORD dwFlags)
{
    // The system call takes the version before the referer, so the arguments are reordered here.
    HINTERNET hRequest = ::HttpOpenRequestA(m_hConnection, pstrVerb, pstrObjectName, pstrVersion, pstrReferer,
                                            ppstrAcceptTypes, dwFlags, m_dwContext);
    if (hRequest == NULL)
        AfxThrowInternetException(m_dwContext);
    // Nothing is sent yet: the caller sends the request through the returned file.
    return new CHttpFile(hRequest, pstrObjectName, m_dwContext);
}
