/*
 * Keeps the menu as a tree of entries, each entry owning its sub-entries. AddItem walks a path one
 * backslash-separated level at a time and creates missing levels. BuildMenu turns the tree
 * recursively into popup menus. TrackMenu builds a fresh menu for each showing and destroys it
 * afterwards.
 */
#include "CMenuCreator.h"

#include <afxwin.h>

CMenuCreator::CEntry::~CEntry()
{
    // The deletion recurses, because each deleted entry deletes its own sub-entries.
    for (INT_PTR i = 0; i < m_subEntries.GetSize(); ++i)
        delete m_subEntries[i];
}

CMenuCreator::~CMenuCreator()
{
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        delete m_entries[i];
}

void CMenuCreator::AddItem(const char* pszPath, UINT nID, BOOL bSeparator, BOOL bChecked)
{
    // A null path is treated like an empty one.
    CString strPath = pszPath != NULL ? pszPath : "";
    if (strPath.IsEmpty())
        return;
    CArray<CEntry*, CEntry*>* pLevel = &m_entries;
    CEntry* pParent = NULL;
    for (;;) {
        // For example, "A\B\C" splits into the head "A" and the rest "B\C". A path without a
        // backslash is all head.
        const int nSlash = strPath.Find('\\');
        const CString strHead = nSlash < 0 ? strPath : strPath.Left(nSlash);
        const CString strRest = nSlash < 0 ? CString() : strPath.Mid(nSlash + 1);
        CEntry* pEntry = NULL;
        for (INT_PTR i = 0; i < pLevel->GetSize() && pEntry == NULL; ++i) {
            // The match is an exact, case-sensitive comparison of one level's text.
            if ((*pLevel)[i]->m_strText == strHead)
                pEntry = (*pLevel)[i];
        }
        if (pEntry == NULL) {
            pEntry = new CEntry(strHead, pParent);
            // Only the last level gets the id and flags. An intermediate level made here keeps id
            // 0, and an entry that already exists keeps its own values.
            if (strRest.IsEmpty()) {
                pEntry->m_nID = nID;
                pEntry->m_nFlags = (bSeparator ? MF_SEPARATOR : 0) | (bChecked ? MF_CHECKED : 0);
            }
            pLevel->Add(pEntry);
        }
        if (strRest.IsEmpty())
            return;
        pLevel = &pEntry->m_subEntries;
        pParent = pEntry;
        strPath = strRest;
    }
}

HMENU CMenuCreator::BuildMenu(const CArray<CEntry*, CEntry*>& entries)
{
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CEntry* pEntry = entries[i];
        // An entry with sub-entries always becomes a popup, whatever id or flags it holds.
        if (pEntry->m_subEntries.GetSize() > 0) {
            HMENU hSub = BuildMenu(pEntry->m_subEntries);
            // A sub-menu that could not be attached is destroyed here, since no parent menu will
            // destroy it. A sub-menu that could not be built is skipped.
            if (hSub != NULL && !::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), pEntry->m_strText))
                ::DestroyMenu(hSub);
        } else {
            ::AppendMenuA(hMenu, MF_STRING | pEntry->m_nFlags, pEntry->m_nID, pEntry->m_strText);
        }
    }
    return hMenu;
}

UINT CMenuCreator::TrackMenu(int x, int y, HWND hOwner)
{
    HMENU hMenu = BuildMenu(m_entries);
    if (hMenu == NULL)
        return 0;
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed.
    // TPM_NONOTIFY keeps the owner from getting the menu's notifications.
    const UINT nID = static_cast<UINT>(AfxTrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, hOwner));
    ::DestroyMenu(hMenu);
    return nID;
}
