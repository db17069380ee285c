#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "OutputResource.h"

class CBaseData;

// The general settings of a position's result document: a free text line, the number of the
// first page, a page break after the preface tables and (where the module allows it) thicker
// lines in graphics. Reads the position data when it opens and writes it back on OK only.
class CDlgAllg : public CDialog
{
    DECLARE_DYNAMIC(CDlgAllg)
public:
    explicit CDlgAllg(CWnd* pParent = NULL);
    virtual ~CDlgAllg();

    enum { IDD = IDD_DLGALLG };

    // Data
    CSpinButtonCtrl m_spinFirstPage;
    int m_nFirstPage;
    CString m_strFreeText;
    BOOL m_bPageBreak;
    BOOL m_bThickLines;
    CBaseData* m_pData;             // the position's data, set by the caller; not owned
    BOOL m_bThickLinesAllowed;      // whether the thicker-lines box is offered at all

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    // Ctrl+A selects the whole text of a field.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // Called when the help button is clicked: the help document of the user's language.
    afx_msg void OnBnClickedHelp();
    DECLARE_MESSAGE_MAP()
};
