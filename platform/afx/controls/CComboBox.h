/*
 * Declares a combo box wrapper in which each member forwards to one CB_ message; indexes count
 * from 0, and -1 as a start index means search or insert from the top or end.
 */
#pragma once

#include "CWnd.h"

// A combo box.
class TRXAFX_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCSTR lpszString);
    int InsertString(int nIndex, LPCSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Empties rString when the index does not exist.
    void GetLBText(int nIndex, CString& rString) const;
    // Writes into a caller buffer that must hold the text and its terminator; answers the length
    // or CB_ERR.
    int GetLBText(int nIndex, LPSTR lpszText) const;
    int GetLBTextLen(int nIndex) const;
    // Prefix match, case ignored; from the item after nStartAfter, wrapping round.
    int FindString(int nStartAfter, LPCSTR lpszString) const;
    // Whole-text match, case ignored; answers the index or CB_ERR.
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCSTR lpszString);   // prefix, case ignored
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
    void SetHorizontalExtent(UINT nExtent);
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    DWORD GetEditSel() const;
    BOOL LimitText(int nMaxChars);
};
