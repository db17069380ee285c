#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <afxtempl.h>

// One tab of a CTRXTabCtrl: its present position in the control (-1 while hidden), the caller's
// id, its caption and whether it is to be present.
struct TabItem
{
    int index;
    int id;
    CString text;
    bool shown;
};

TabItem MakeTabItem(int nIndex, int nId, const CString& strText, bool bShown);

// A tab control whose tabs are addressed by an id of the caller's choice and can be hidden and
// shown again at their place among the others.
class CTRXTabCtrl : public CTabCtrl
{
    DECLARE_DYNCREATE(CTRXTabCtrl)

public:
    CTRXTabCtrl();
    virtual ~CTRXTabCtrl();

    CTRXTabCtrl(const CTRXTabCtrl&) = delete;
    CTRXTabCtrl& operator=(const CTRXTabCtrl&) = delete;

    // Inserts a tab asking for the position id (a position past the last tab goes to the end)
    // and keeps it in the list; answers the id.
    int AddTab(int nId, CString strText);
    // Marks the tab hidden or shown and rebuilds; nothing for an id that no tab has.
    void HideTab(int nId);
    void ShowTab(int nId);
    // Inserts the shown tabs anew, in the order they were added, each asking for its id as its
    // position; hidden ones keep their place in the list. The selection is the control's.
    void RebuildTabs();
    bool IsTabShown(int nId) const;
    // Place in the list of the first tab with the id, or at the position; -1 when none.
    int FindTabById(int nId) const;
    int FindTabByIndex(int nPosition) const;
    // The selected position; -1 when none.
    int GetCurSel() const;
    // The id of the selected tab; -1 when none is selected.
    int GetCurSelId() const;
    // Selects the tab with the id (a hidden one: no tab is selected) and answers the id of the
    // tab selected before, -1 when none; an unknown id changes nothing and answers -1.
    int SelectTabById(int nId);

    // Data: every tab added, shown or hidden, in the order of adding.
    CArray<TabItem, const TabItem&> m_tabs;

private:
    void SetShown(int nId, bool bShown);
};

// Whether the object's run-time class name is exactly this one (case-sensitive).
bool IsClassName(CObject* pObject, const CString& strName);
