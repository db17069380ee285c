/*
 * Keeps a list of every tab the caller added, holding its id, caption, shown flag and present
 * position in the control, and mirrors the shown ones into the tab control. Hiding or showing a
 * tab empties the control and reinserts the shown tabs in list order, so positions are renumbered
 * and hidden tabs hold position -1. Lookups by id and by control position both walk the list, and
 * the selection calls translate between the two through it.
 */
#include "CTRXTabCtrl.h"

#include <cstring>

TabItem MakeTabItem(int nIndex, int nId, const CString& strText, bool bShown)
{
    TabItem item;
    item.index = nIndex;
    item.id = nId;
    item.text = strText;
    item.shown = bShown;
    return item;
}

IMPLEMENT_DYNCREATE(CTRXTabCtrl, CTabCtrl)

CTRXTabCtrl::CTRXTabCtrl()
{
}

CTRXTabCtrl::~CTRXTabCtrl()
{
}

int CTRXTabCtrl::AddTab(int nId, CString strText)
{
    // InsertItem is given nId as the position, so the tab lands there or at the end; the position
    // the control answers is what gets stored.
    const int nPosition = static_cast<int>(InsertItem(TCIF_TEXT, nId, strText, 0, 0));
    m_tabs.Add(MakeTabItem(nPosition, nId, strText, true));
    return nId;
}

void CTRXTabCtrl::HideTab(int nId)
{
    SetShown(nId, false);
}

void CTRXTabCtrl::ShowTab(int nId)
{
    SetShown(nId, true);
}

void CTRXTabCtrl::SetShown(int nId, bool bShown)
{
    const int nItem = FindTabById(nId);
    if (nItem < 0)
        return;
    m_tabs[nItem].shown = bShown;
    RebuildTabs();
}

void CTRXTabCtrl::RebuildTabs()
{
    DeleteAllItems();
    // The list is copied before it is emptied so the loop can rebuild it in the same order while
    // reading the old entries.
    CArray<TabItem, const TabItem&> previous;
    previous.Copy(m_tabs);
    m_tabs.RemoveAll();
    for (INT_PTR i = 0; i < previous.GetSize(); ++i) {
        const TabItem& item = previous[i];
        if (item.shown) {
            const int nPosition = static_cast<int>(InsertItem(TCIF_TEXT, item.id, item.text, 0, 0));
            m_tabs.Add(MakeTabItem(nPosition, item.id, item.text, true));
        } else {
            m_tabs.Add(MakeTabItem(-1, item.id, item.text, false));
        }
    }
}

bool CTRXTabCtrl::IsTabShown(int nId) const
{
    const int nItem = FindTabById(nId);
    return nItem >= 0 && m_tabs[nItem].shown;
}

int CTRXTabCtrl::FindTabById(int nId) const
{
    for (INT_PTR i = 0; i < m_tabs.GetSize(); ++i) {
        if (m_tabs[i].id == nId)
            return static_cast<int>(i);
    }
    return -1;
}

int CTRXTabCtrl::FindTabByIndex(int nPosition) const
{
    for (INT_PTR i = 0; i < m_tabs.GetSize(); ++i) {
        if (m_tabs[i].index == nPosition)
            return static_cast<int>(i);
    }
    return -1;
}

int CTRXTabCtrl::GetCurSel() const
{
    return CTabCtrl::GetCurSel();
}

int CTRXTabCtrl::GetCurSelId() const
{
    const int nPosition = GetCurSel();
    if (nPosition < 0)
        return -1;
    const int nItem = FindTabByIndex(nPosition);
    return nItem < 0 ? -1 : m_tabs[nItem].id;
}

int CTRXTabCtrl::SelectTabById(int nId)
{
    const int nItem = FindTabById(nId);
    if (nItem < 0)
        return -1;
    // TCM_SETCURSEL answers the previously selected position, -1 when none; a hidden tab sends its
    // index of -1, which selects no tab.
    const int nPrevious = static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(m_tabs[nItem].index), 0));
    if (nPrevious < 0)
        return -1;
    const int nPreviousItem = FindTabByIndex(nPrevious);
    return nPreviousItem < 0 ? -1 : m_tabs[nPreviousItem].id;
}

bool IsClassName(CObject* pObject, const CString& strName)
{
    if (pObject == NULL)
        return false;
    return std::strcmp(pObject->GetRuntimeClass()->m_lpszClassName, strName) == 0;
}
