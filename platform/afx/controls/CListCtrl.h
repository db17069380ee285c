/*
 * Declares the list-view wrapper: columns, items and subitem text, per-item data, selection
 * walking and item state. Inserts answer the new index, most setters answer BOOL success, and the
 * image-list setter answers the previous list.
 */
#pragma once

#include "CWnd.h"

#include "CImageList.h"

// A list view in report mode. Give LVS_SHAREIMAGELISTS to lists that share image lists.
class TRXAFX_API CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
    // Answers the previous list as a temporary wrapper.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    // A width or subitem of -1 keeps that field out of the column mask.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;
    int InsertItem(int nItem, LPCSTR lpszItem);
    int InsertItem(int nItem, LPCSTR lpszItem, int nImage);
    int InsertItem(const LVITEMA* pItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    UINT GetSelectedCount() const;
    // Call GetFirstSelectedItemPosition once, then call GetNextSelectedItem while the position is
    // non-null. Each call answers the current index and advances the position.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetNextItem(int nItem, int nFlags) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
};
