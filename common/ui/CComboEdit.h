#pragma once

#include <afxwin.h>

// The edit part of an in-place combo box: hands the keys that end an edit to its combo box.
class CComboEdit : public CEdit
{
public:
    CComboEdit() {}

protected:
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};
