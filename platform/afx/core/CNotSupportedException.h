#pragma once

#include "CException.h"

// Raised for an operation the object does not support.
class TRXAFX_API CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
};

// Throws a new CNotSupportedException.
[[noreturn]] TRXAFX_API void AfxThrowNotSupportedException();
