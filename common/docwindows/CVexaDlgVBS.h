#pragma once

#include <afxwin.h>

#include "DocWindowsResource.h"

// "Visual Basic Scripting": the three places the script functions of the document's formulas
// come from (the maker's macro file, the user's macro file, the document's own script), each
// edited in the script engine's editor, and the choice of another user macro file. On OK the
// caller stores the two file names and the script and loads the macros again; macro files
// edited meanwhile stay saved after Cancel too.
class CVexaDlgVBS : public CDialog
{
public:
    enum { IDD = IDD_VEXA_VBS };

    explicit CVexaDlgVBS(CWnd* pParent = NULL);
    virtual ~CVexaDlgVBS();

    CString m_strTrxMacroFile;    // read-only in the dialog
    CString m_strUserMacroFile;
    CString m_strScript;          // the document's own script
    int m_hScript;                // the sub-document's script session, set by the caller

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    afx_msg void OnEditTrxFile();
    afx_msg void OnEditUserFile();
    afx_msg void OnEditScript();
    afx_msg void OnChooseUserFile();
    afx_msg void OnHelp();
    afx_msg void OnScriptHelp();
    DECLARE_MESSAGE_MAP()

    // Edits the macro file; a message instead when there is no file name or no script session.
    void EditFile(const CString& strPath);
    BOOL CheckSession();
    CString Translate(const char* pszText) const;
};
