#pragma once

#include "CException.h"

// Raised when a window class, GDI object or other system resource cannot be made.
class TRXAFX_API CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException();
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
};

// Throws a new CResourceException.
[[noreturn]] TRXAFX_API void AfxThrowResourceException();
