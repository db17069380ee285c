#pragma once

#include "CException.h"

// Failure of an internet call: the system's error code and the caller's context value.
class TRXAFX_API CInternetException : public CException
{
    DECLARE_DYNAMIC(CInternetException)
public:
    explicit CInternetException(DWORD dwError);
    // The internet library's text for the code, else "Internetfehler ...".
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    DWORD_PTR m_dwContext;
    DWORD m_dwError;
};

// Throws a new CInternetException; dwError 0 takes the thread's last error.
[[noreturn]] TRXAFX_API void AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError = 0);
