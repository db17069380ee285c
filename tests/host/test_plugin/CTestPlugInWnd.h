#pragma once

#include <afxwin.h>

// Stands in for a module's input or preview dialog: a child window of the host's frame with
// one edit field, holding what the host commands give it.
class CTestPlugInWnd : public CWnd
{
    DECLARE_DYNAMIC(CTestPlugInWnd)
public:
    CTestPlugInWnd();
    virtual ~CTestPlugInWnd();

    // Creates the window hidden without a parent, then makes pParent its parent and shows it.
    BOOL CreateIn(CWnd* pParent, const char* pszTitle);
    CString GetFieldText() const;
    void SetFieldText(const CString& strText);

    int m_hDoc;                 // document given by "SetData"
    CString m_strAnnotation;
    CString m_strPosAnnotation;

private:
    CWnd m_wndField;
};
