/*
 * Finds, creates, deletes, selects and lists tree-control items addressed by backslash-joined text
 * paths. Every lookup goes through Find, which clears the result and checks the tree, then
 * FindBelow, which matches one path segment per level and descends into the first sibling that
 * matches. InsertTreeItemByPath splits off the leaf and, when the parent is missing, inserts it
 * first by recursing on the parent path. GetTreeItemPath goes the other way, walking parents
 * upward. CollectTreeItems offers two traversal orders, and RedrawNow switches drawing on and
 * repaints at once.
 */
#include "TreeItemPaths.h"

#include "CTraceFile.h"

namespace {

bool IsUsable(CTreeCtrl* pTree)
{
    // IsWindow also rejects a CTreeCtrl object whose window has already been destroyed.
    return pTree != NULL && ::IsWindow(pTree->GetSafeHwnd());
}

bool TextMatches(const CString& strText, const CString& strWanted, BOOL bNoCase)
{
    return bNoCase ? strText.CompareNoCase(strWanted) == 0 : strText == strWanted;
}

// The first child of an item; 0 and TVI_ROOT stand for the top level.
HTREEITEM FirstChild(CTreeCtrl* pTree, HTREEITEM hParent)
{
    // The insert code passes TVI_ROOT and the search passes NULL; both mean the top level.
    if (hParent == NULL || hParent == TVI_ROOT)
        return pTree->GetRootItem();
    return pTree->GetChildItem(hParent);
}

// Finds head\rest below hParent; at the first level an item with nData also matches when
// bByData is set.
BOOL FindBelow(HTREEITEM* pFound, HTREEITEM hParent, const CString& strPath, bool bByData, int nData,
               CTreeCtrl* pTree, BOOL bNoCase)
{
    // For "Lastfall 1\Knoten 3" the head is "Lastfall 1" and the rest, "Knoten 3", is searched
    // below the match with bByData false, so data matches only at the first level.
    const int nCut = strPath.Find('\\');
    const CString strHead = nCut < 0 ? strPath : strPath.Left(nCut);
    for (HTREEITEM hItem = FirstChild(pTree, hParent); hItem != NULL; hItem = pTree->GetNextSiblingItem(hItem)) {
        const bool bMatch = TextMatches(pTree->GetItemText(hItem), strHead, bNoCase) ||
                            (bByData && pTree->GetItemData(hItem) == static_cast<DWORD_PTR>(static_cast<INT_PTR>(nData)));
        if (!bMatch)
            continue;
        if (nCut >= 0)
            return FindBelow(pFound, hItem, strPath.Mid(nCut + 1), false, 0, pTree, bNoCase);
        *pFound = hItem;
        return TRUE;
    }
    return FALSE;
}

BOOL Find(HTREEITEM* pFound, HTREEITEM* pParent, const CString& strPath, bool bByData, int nData, CTreeCtrl* pTree,
          BOOL bNoCase)
{
    if (pFound == NULL)
        return FALSE;
    *pFound = NULL;
    if (!IsUsable(pTree))
        return FALSE;
    return FindBelow(pFound, pParent != NULL ? *pParent : NULL, strPath, bByData, nData, pTree, bNoCase);
}

void CollectPreOrder(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& items)
{
    // A NULL start is not added itself, so the walk covers the whole top level. For the tree
    // A{A1,A2},B the order is A, A1, A2, B.
    if (hStart != NULL)
        items.Add(hStart);
    for (HTREEITEM hChild = FirstChild(pTree, hStart); hChild != NULL; hChild = pTree->GetNextSiblingItem(hChild))
        CollectPreOrder(hChild, pTree, items);
}

void CollectFamilies(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& items)
{
    // Siblings are added before any of their descendants: for the tree A{A1,A2},B from NULL the
    // order is A, B, A1, A2.
    for (HTREEITEM hChild = FirstChild(pTree, hStart); hChild != NULL; hChild = pTree->GetNextSiblingItem(hChild))
        items.Add(hChild);
    for (HTREEITEM hChild = FirstChild(pTree, hStart); hChild != NULL; hChild = pTree->GetNextSiblingItem(hChild))
        CollectFamilies(hChild, pTree, items);
}

void RedrawNow(CTreeCtrl* pTree)
{
    pTree->SendMessage(WM_SETREDRAW, TRUE, 0);
    pTree->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

}  // namespace

BOOL FindTreeItemByPath(HTREEITEM* pFound, HTREEITEM* pParent, CString strPath, CTreeCtrl* pTree, BOOL bNoCase)
{
    return Find(pFound, pParent, strPath, false, 0, pTree, bNoCase);
}

BOOL FindTreeItemByPathOrData(HTREEITEM* pFound, HTREEITEM* pParent, CString strPath, int nData,
                              CTreeCtrl* pTree, BOOL bNoCase)
{
    return Find(pFound, pParent, strPath, true, nData, pTree, bNoCase);
}

BOOL InsertTreeItemByPath(HTREEITEM* pItem, CString strPath, CTreeCtrl* pTree, HTREEITEM hInsertAfter,
                          BOOL bNoCase)
{
    if (pItem == NULL || strPath.IsEmpty() || !IsUsable(pTree))
        return FALSE;
    // An existing item is returned with TRUE, so repeated inserts never duplicate a path.
    if (FindTreeItemByPath(pItem, NULL, strPath, pTree, bNoCase))
        return TRUE;
    // "A\B\C" splits into parent "A\B" and leaf "C"; a missing parent is inserted recursively, and
    // that call creates "A" first.
    const int nCut = strPath.ReverseFind('\\');
    HTREEITEM hParent = TVI_ROOT;
    if (nCut >= 0) {
        const CString strParentPath = strPath.Left(nCut);
        if (!FindTreeItemByPath(&hParent, NULL, strParentPath, pTree, bNoCase) &&
            !InsertTreeItemByPath(&hParent, strParentPath, pTree, hInsertAfter, bNoCase))
            return FALSE;
    }
    const CString strLeaf = nCut >= 0 ? strPath.Mid(nCut + 1) : strPath;
    *pItem = pTree->InsertItem(TVIF_TEXT, strLeaf, 0, 0, 0, 0, 0, hParent, hInsertAfter);
    return *pItem != NULL;
}

BOOL InsertTreeItemByPathEx(HTREEITEM* pItem, CString strPath, int nData, int nImage, CTreeCtrl* pTree,
                            HTREEITEM hInsertAfter, BOOL bNoCase)
{
    // Because the insert also succeeds for an item that already exists, an existing item gets its
    // data and images overwritten as well.
    strPath.TrimLeft(' ');
    if (!InsertTreeItemByPath(pItem, strPath, pTree, hInsertAfter, bNoCase))
        return FALSE;
    pTree->SetItemData(*pItem, static_cast<DWORD_PTR>(static_cast<INT_PTR>(nData)));
    pTree->SetItemImage(*pItem, nImage, nImage);
    return TRUE;
}

BOOL DeleteTreeItemByPath(CString strPath, CTreeCtrl* pTree, BOOL bNoCase)
{
    HTREEITEM hItem = NULL;
    if (!FindTreeItemByPath(&hItem, NULL, strPath, pTree, bNoCase))
        return FALSE;
    // DeleteItem also removes every child of the item.
    return pTree->DeleteItem(hItem);
}

BOOL SelectTreeItemByPath(HTREEITEM* pItem, CString strPath, CTreeCtrl* pTree, BOOL bNoCase)
{
    HTREEITEM hFound = NULL;
    // The search runs before the usability check, so the caller's item is set to 0 even when the
    // tree is missing.
    const BOOL bFound = FindTreeItemByPath(&hFound, NULL, strPath, pTree, bNoCase);
    if (pItem != NULL)
        *pItem = hFound;
    if (!IsUsable(pTree))
        return FALSE;
    if (bFound) {
        pTree->EnsureVisible(hFound);
        pTree->SelectItem(hFound);
    } else {
        pTree->SelectItem(pTree->GetFirstVisibleItem());
    }
    RedrawNow(pTree);
    return bFound;
}

BOOL GetTreeItemPath(CString* pPath, HTREEITEM* pItem, CTreeCtrl* pTree)
{
    if (pPath == NULL)
        return FALSE;
    pPath->Empty();
    if (pItem == NULL || *pItem == NULL || !IsUsable(pTree))
        return FALSE;
    CString strText = pTree->GetItemText(*pItem);
    // Each parent's text is prefixed: "Knoten 3" under "Lastfall 1" gives "Lastfall 1\Knoten 3". A
    // top-level item yields its text alone.
    for (HTREEITEM hParent = pTree->GetParentItem(*pItem); hParent != NULL; hParent = pTree->GetParentItem(hParent))
        strText = pTree->GetItemText(hParent) + "\\" + strText;
    *pPath = strText;
    return TRUE;
}

void CollectTreeItems(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& items, BOOL bWithStart)
{
    if (!IsUsable(pTree))
        return;
    if (bWithStart)
        CollectPreOrder(hStart, pTree, items);
    else
        CollectFamilies(hStart, pTree, items);
}

void TraceTreeItems(CTreeCtrl* pTree, CString strTraceFile)
{
    if (!IsUsable(pTree))
        return;
    CArray<HTREEITEM, HTREEITEM> items;
    // Starting at the root item rather than NULL restricts the walk to the first top-level item
    // and its subtree; its siblings are not visited.
    CollectTreeItems(pTree->GetRootItem(), pTree, items, TRUE);
    const CTraceFile trace(strTraceFile);
    for (int i = 0; i < items.GetSize(); ++i) {
        CString strPath;
        HTREEITEM hItem = items[i];
        // The copy is needed because GetTreeItemPath takes the item by pointer.
        GetTreeItemPath(&strPath, &hItem, pTree);
        trace.WriteLine(strPath);
    }
}

void RedrawTree(CTreeCtrl* pTree)
{
    if (IsUsable(pTree))
        RedrawNow(pTree);
}
