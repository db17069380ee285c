/*
 * Declares the tab-control wrapper: inserting, deleting and reading tabs, the current selection,
 * tab and display rectangles, row count and image list.
 */
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// A tab control. SetCurSel sends no TCN_SELCHANGE.
class TRXAFX_API CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)

public:
    CTabCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    LONG InsertItem(int nItem, LPCSTR lpszItem);
    LONG InsertItem(int nItem, LPCSTR lpszItem, int nImage);
    // nMask picks which TCIF_ fields the control reads from lpszItem, nImage and lParam.
    LONG InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);   // -1 out of range
    BOOL GetItem(int nItem, TCITEMA* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEMA* pTabCtrlItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // bLarger chooses the direction of the conversion between display and window rectangles.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    int GetRowCount() const;
    HIMAGELIST SetImageList(HIMAGELIST hImageList);
};
