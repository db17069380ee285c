#pragma once

#include <afxwin.h>

#include "DocWindowsResource.h"

// "TR-Vexa Einstellungen": the editor's options in the registry section "Vexa" (what the
// formula evaluation marks in the document, how the load-transfer log is inserted) and the
// document's first page number, which the caller fills and stores back after OK.
class CVexaDlgSettings : public CDialog
{
public:
    enum { IDD = IDD_VEXA_SETTINGS };

    explicit CVexaDlgSettings(CWnd* pParent = NULL);
    virtual ~CVexaDlgSettings();

    BOOL m_bGenErrors;
    BOOL m_bVariableOverwritten;
    BOOL m_bUnknownVar;
    BOOL m_bLtCmd;
    BOOL m_bLtHide;
    int m_nFirstPage;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    afx_msg void OnGenErrors();
    DECLARE_MESSAGE_MAP()

    // The two variable marks mean something only while errors are marked at all.
    void EnableDependent();
};
