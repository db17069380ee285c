#pragma once

#include "afx.h"

#include <windows.h>
#include <wininet.h>

#include "TrxAfxApi.h"

class CInternetSession;

// A connection to one server, made by a CInternetSession; closed when deleted.
class TRXAFX_API CInternetConnection : public CObject
{
public:
    virtual ~CInternetConnection();
    CInternetConnection(const CInternetConnection&) = delete;
    CInternetConnection& operator=(const CInternetConnection&) = delete;

    virtual void Close();
    operator HINTERNET() const { return m_hConnection; }
    CInternetSession* GetSession() const { return m_pSession; }
    const CString& GetServerName() const { return m_strServerName; }
    DWORD_PTR GetContext() const { return m_dwContext; }

protected:
    // Connects with the system's internet functions; raises CInternetException on failure.
    CInternetConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort, LPCSTR pstrUserName,
                        LPCSTR pstrPassword, DWORD dwService, DWORD dwFlags);

    HINTERNET m_hConnection;
    CInternetSession* m_pSession;
    CString m_strServerName;
    INTERNET_PORT m_nPort;
    DWORD_PTR m_dwContext;
};
