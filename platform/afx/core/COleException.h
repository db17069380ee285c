#pragma once

#include "CException.h"

// Failure of an OLE call, with its status code.
class TRXAFX_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc = E_FAIL);
    // The system's text for the status code, else "OLE-Fehler 0x...".
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    static SCODE Process(const CException* pAnyException);

    SCODE m_sc;
};

// Throws a new COleException.
[[noreturn]] TRXAFX_API void AfxThrowOleException(SCODE sc);
