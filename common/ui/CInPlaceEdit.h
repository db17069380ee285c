#pragma once

#include <afxwin.h>

class CGridCtrl;

// The single-line editor a text cell opens over itself. It reports its text to the grid once
// when it loses the focus (Tab, Enter, Escape, arrows and clicks elsewhere all move the focus to
// the grid), closes and deletes itself.
class CInPlaceEdit : public CEdit
{
public:
    // nFirstChar: 1 opened by mouse or F2, else the key that opened it.
    CInPlaceEdit(CGridCtrl* pGrid, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                 const CString& strInitText, UINT nFirstChar);
    virtual ~CInPlaceEdit();

    // Reports the text with the ending key to the grid and closes; the object is gone after it.
    void EndEdit();
    // The text Escape puts back before the editor closes (at first the text it opened with).
    void SetEscapeText(const CString& strText) { m_strInitText = strText; }

protected:
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void PostNcDestroy() override;

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Gives the focus to the grid, which ends the edit with nKey.
    void LeaveWith(UINT nKey);

    int m_nRow;
    int m_nColumn;
    CGridCtrl* m_pGrid;
    CString m_strInitText;
    UINT m_nLastChar;
    BOOL m_bExitOnArrows;
    CRect m_rectEdit;

    // One for all editors: the focus change of an editor's own closing does not report again.
    static BOOL s_bAlreadyEnding;
};
