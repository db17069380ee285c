#pragma once

#include "CObject.h"

// Base of the library's exceptions. They are thrown as heap pointers and the catcher
// releases them with Delete().
class TRXAFX_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    // bAutoDelete FALSE: the object is not on the heap and Delete() leaves it alone.
    explicit CException(BOOL bAutoDelete);
    virtual ~CException();

    void Delete();

    // Copies the message, cut to nMaxError - 1 characters and terminated; FALSE when there
    // is no text (the buffer then holds an empty text).
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    // Shows GetErrorMessage's text, else the string nMessageID, else a library text, through
    // the message-box function; returns the answer.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

protected:
    BOOL m_bAutoDelete;
};
