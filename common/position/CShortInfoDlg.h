#pragma once

#include <afxwin.h>

#include "PositionResource.h"

// Information box that shows one text and closes itself, as with OK, after its display time.
class CShortInfoDlg : public CDialog
{
    DECLARE_DYNAMIC(CShortInfoDlg)
public:
    explicit CShortInfoDlg(CWnd* pParent = NULL);
    virtual ~CShortInfoDlg();

    enum { IDD = IDD_SHORTINFO };

    // Text and display time in milliseconds; set before DoModal.
    void SetText(const CString& strText, int nMilliseconds);

protected:
    virtual BOOL OnInitDialog();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strText;
    int m_nDisplayTime;
    int m_nTimerId;
};
