#pragma once

#include <afxwin.h>
#include <afxtempl.h>
#include <afxcmn.h>

// Items of a tree control addressed by the path of their texts from the top level down,
// joined with "\" ("Lastfall 1\Knoten 3"). Every function answers FALSE (or does nothing) when
// the tree or its window is missing. noCase: texts compared without regard to letter case.
// Of siblings with the same text only the first is ever searched further.

// The item of the path below parent (0: the top level); *pFound is 0 when it is not there.
BOOL FindTreeItemByPath(HTREEITEM* pFound, HTREEITEM* pParent, CString strPath, CTreeCtrl* pTree, BOOL bNoCase);
// As FindTreeItemByPath; at the first level an item also matches when its item data is nData.
BOOL FindTreeItemByPathOrData(HTREEITEM* pFound, HTREEITEM* pParent, CString strPath, int nData,
                              CTreeCtrl* pTree, BOOL bNoCase);
// The item of the path, inserted (with its missing parents) after hInsertAfter when it is
// not there yet; FALSE only for an empty path or a missing tree.
BOOL InsertTreeItemByPath(HTREEITEM* pItem, CString strPath, CTreeCtrl* pTree, HTREEITEM hInsertAfter,
                          BOOL bNoCase);
// As InsertTreeItemByPath for the path without its leading blanks; then sets the item's data
// and its image and selected image.
BOOL InsertTreeItemByPathEx(HTREEITEM* pItem, CString strPath, int nData, int nImage, CTreeCtrl* pTree,
                            HTREEITEM hInsertAfter, BOOL bNoCase);
BOOL DeleteTreeItemByPath(CString strPath, CTreeCtrl* pTree, BOOL bNoCase);
// Selects and shows the item of the path, else the first visible item, and redraws the tree;
// TRUE when the path was found (*pItem is then the item, else 0).
BOOL SelectTreeItemByPath(HTREEITEM* pItem, CString strPath, CTreeCtrl* pTree, BOOL bNoCase);
// The path of the item; FALSE and an empty path when there is no item.
BOOL GetTreeItemPath(CString* pPath, HTREEITEM* pItem, CTreeCtrl* pTree);
// Appends the items below start: with bWithStart, start itself first and then each child's
// subtree in order (pre-order); without, first all children, then each child's descendants in
// the same way.
void CollectTreeItems(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& items, BOOL bWithStart);
// Writes the path of every item below the first top-level item as one line of the trace file.
void TraceTreeItems(CTreeCtrl* pTree, CString strTraceFile);
// Switches drawing on and redraws at once.
void RedrawTree(CTreeCtrl* pTree);
