#pragma once

#include "CException.h"

// Raised for an index out of range or another invalid argument.
class TRXAFX_API CInvalidArgException : public CException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException();
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
};

// Throws a new CInvalidArgException.
[[noreturn]] TRXAFX_API void AfxThrowInvalidArgException();
