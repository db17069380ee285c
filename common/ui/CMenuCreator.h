#pragma once

#include <afxwin.h>
#include <afxtempl.h>

// Builds a popup menu from entries whose texts are paths: each backslash opens a sub-menu
// level, so "Geometrie\Länge" puts "Länge" into the sub-menu "Geometrie". Lives on the stack of
// the code that shows the menu; TrackMenu returns the chosen id and sends no command.
class CMenuCreator
{
public:
    // One entry; it owns its sub-entries.
    class CEntry
    {
    public:
        CEntry(const CString& strText, CEntry* pParent) : m_strText(strText), m_pParent(pParent) {}
        ~CEntry();
        CEntry(const CEntry&) = delete;
        CEntry& operator=(const CEntry&) = delete;

        CString m_strText;       // one level of the path
        UINT m_nFlags = 0;       // MF_SEPARATOR, MF_CHECKED or 0
        UINT m_nID = 0;          // 0 for an entry that only opens a sub-menu
        CArray<CEntry*, CEntry*> m_subEntries;
        CEntry* m_pParent;       // the entry whose sub-menu holds it; null at the top level
    };

    CMenuCreator() = default;
    virtual ~CMenuCreator();
    CMenuCreator(const CMenuCreator&) = delete;
    CMenuCreator& operator=(const CMenuCreator&) = delete;

    // Adds the entry the path names. A text already present at its level is taken as it is (the
    // first id and flags stay), so separators need texts that differ. An empty path adds nothing.
    void AddItem(const char* pszPath, UINT nID, BOOL bSeparator = FALSE, BOOL bChecked = FALSE);
    // A new popup menu of the entries, sub-menus included; the caller destroys it.
    static HMENU BuildMenu(const CArray<CEntry*, CEntry*>& entries);
    // Shows the menu at the screen point for the owner; the chosen id, 0 for none.
    UINT TrackMenu(int x, int y, HWND hOwner);

    const CArray<CEntry*, CEntry*>& GetEntries() const { return m_entries; }

private:
    CArray<CEntry*, CEntry*> m_entries;
};
