#pragma once

#include "CException.h"

// Ends an operation after the user has already been told why (data exchange); has no text.
class TRXAFX_API CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
};

// Throws a new CUserException.
[[noreturn]] TRXAFX_API void AfxThrowUserException();
