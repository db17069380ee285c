#pragma once

#include "afx.h"

#include <windows.h>
#include <wininet.h>

#include "TrxAfxApi.h"

class CFtpConnection;
class CHttpConnection;

#define PRE_CONFIG_INTERNET_ACCESS INTERNET_OPEN_TYPE_PRECONFIG

// One session of the system's internet functions: the agent name, the time-outs, and the FTP
// and HTTP connections made from it. Failures raise CInternetException.
class TRXAFX_API CInternetSession : public CObject
{
public:
    // Raises CInternetException when the system refuses the session.
    explicit CInternetSession(LPCSTR pstrAgent = NULL, DWORD_PTR dwContext = 1,
                              DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS, LPCSTR pstrProxyName = NULL,
                              LPCSTR pstrProxyBypass = NULL, DWORD dwFlags = 0);
    virtual ~CInternetSession();
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // A DWORD option (time-outs in ms: INTERNET_OPTION_CONNECT_TIMEOUT, ..._RECEIVE_TIMEOUT,
    // ..._SEND_TIMEOUT); FALSE when the system refuses it.
    BOOL SetOption(DWORD dwOption, DWORD dwValue);

    // Connects and logs in (user and password null or empty: anonymous). The caller deletes
    // the connection, which must not outlive the session.
    CFtpConnection* GetFtpConnection(LPCSTR pstrServer, LPCSTR pstrUserName = NULL, LPCSTR pstrPassword = NULL,
                                     INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER, BOOL bPassive = FALSE);
    // No request is sent yet; the caller deletes the connection.
    CHttpConnection* GetHttpConnection(LPCSTR pstrServer, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                                       LPCSTR pstrUserName = NULL, LPCSTR pstrPassword = NULL);

    virtual void Close();
    operator HINTERNET() const { return m_hSession; }
    DWORD_PTR GetContext() const { return m_dwContext; }

private:
    HINTERNET m_hSession;
    DWORD_PTR m_dwContext;
};
