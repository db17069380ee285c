#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// The texts of common controls as the user reads them, asked of the control.

// The text of a list view's item, of its first column.
inline std::string ListViewItemText(HWND hList, int nItem)
{
    char szText[MAX_PATH] = "";
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    ::SendMessageA(hList, LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
    return szText;
}

// The text of a tree view's item.
inline std::string TreeViewItemText(HWND hTree, HTREEITEM hItem)
{
    char szText[512] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    ::SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return szText;
}
