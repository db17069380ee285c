#pragma once

#include <afxwin.h>

#include "CComboEdit.h"

class CGridCtrl;

// The combo box a combo cell opens over itself, dropped down at once. It reports its text to the
// grid once when the edit ends, closes (posted) and deletes itself.
class CInPlaceList : public CComboBox
{
public:
    CInPlaceList(CGridCtrl* pGrid, CRect rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, COLORREF crFore,
                 COLORREF crBack, const CStringArray& items, const CString& strInitText, UINT nFirstChar);
    virtual ~CInPlaceList();

    void EndEdit();
    // The edit part while it is bound (not for a drop-down list).
    CComboEdit* GetComboEdit() { return m_edit.m_hWnd != NULL ? &m_edit : NULL; }
    int GetVisibleLines() const { return m_nNumLines; }

protected:
    virtual void PostNcDestroy() override;

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnDropdown();
    afx_msg void OnCloseUp();
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void SetDropDownWidth();
    // Gives the focus to the grid, which ends the edit with nKey.
    void LeaveWith(UINT nKey);

    CComboEdit m_edit;
    int m_nNumLines;
    CString m_strInitText;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar;
    BOOL m_bExitOnArrows;
    COLORREF m_crForeClr;
    COLORREF m_crBackClr;
    CGridCtrl* m_pGrid;
    BOOL m_bEnded;
};
