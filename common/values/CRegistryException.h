#pragma once

#include <afx.h>

// Exception of the registry access carrying a message text; nothing in the program throws it.
class CRegistryException : public CException
{
    DECLARE_DYNAMIC(CRegistryException)
public:
    CRegistryException();
    explicit CRegistryException(const CString& strMessage);
    virtual ~CRegistryException();

    // Copies the message, cut to nMaxError - 1 characters; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    CString m_strMessage;
};
