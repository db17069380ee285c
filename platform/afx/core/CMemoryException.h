#pragma once

#include "CException.h"

// Raised when the library cannot allocate memory for a string or container.
class TRXAFX_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
};

// Throws a new CMemoryException.
[[noreturn]] TRXAFX_API void AfxThrowMemoryException();
