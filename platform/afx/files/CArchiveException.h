#pragma once

#include "CException.h"
#include "CString.h"

// Failure of an archive operation (the library has no archives; kept for code that names it).
class TRXAFX_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7
    };

    explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = NULL);
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    int m_cause;
    CString m_strFileName;
};

// Throws a new CArchiveException.
[[noreturn]] TRXAFX_API void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = NULL);
