/*
 * Shows the unavailable imported values as a tree built from their lines and lets the user empty
 * lines, either one selected branch at a time or all at once. AskUser runs the dialog modally on a
 * copy of the lines. FillTree turns each non-empty line into a tree path whose item carries the
 * line's index plus one, and SelectedLines reads those indices back for the reason field. Removing
 * empties lines in m_lines and rebuilds the tree, so an emptied line no longer appears; only IDOK
 * copies the edited lines back to the caller.
 */
#include "CDlgImpValWarning.h"

#include "CMenuCreator.h"
#include "TreeItemPaths.h"

namespace
{
// Never translated.
const char* const kMenuRemove = "Übernahme entfernen";
const UINT kMenuRemoveId = 1;
}  // namespace

IMPLEMENT_DYNAMIC(CDlgImpValWarning, CDialog)

CDlgImpValWarning::CDlgImpValWarning(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CDlgImpValWarning::~CDlgImpValWarning()
{
    // Switches to this module's MFC state before the window is destroyed from the destructor.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CDlgImpValWarning::AskUser(CStringArray& lines)
{
    CDlgImpValWarning dlg;
    // The dialog works on its own copy, so the caller's array changes only when the dialog ends
    // with IDOK.
    dlg.m_lines.Copy(lines);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    lines.Copy(dlg.m_lines);
    return TRUE;
}

void CDlgImpValWarning::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPVALWARNING_TREE, m_tree);
}

BEGIN_MESSAGE_MAP(CDlgImpValWarning, CDialog)
    ON_WM_CONTEXTMENU()
    ON_BN_CLICKED(IDC_IMPVALWARNING_REMOVEALL, OnRemoveAll)
    ON_NOTIFY(NM_RCLICK, IDC_IMPVALWARNING_TREE, OnTreeRClick)
    ON_NOTIFY(TVN_SELCHANGED, IDC_IMPVALWARNING_TREE, OnTreeSelChanged)
END_MESSAGE_MAP()

BOOL CDlgImpValWarning::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillTree();
    return TRUE;
}

void CDlgImpValWarning::FillTree()
{
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        HTREEITEM hItem = NULL;
        // Index plus one is stored so that 0 never names a line; every reader accepts only 1 up to
        // the line count.
        if (!m_lines[i].IsEmpty() && InsertTreeItemByPath(&hItem, m_lines[i], &m_tree, TVI_LAST, TRUE))
            m_tree.SetItemData(hItem, static_cast<DWORD_PTR>(i + 1));
    }
    CArray<HTREEITEM, HTREEITEM> items;
    CollectTreeItems(NULL, &m_tree, items, TRUE);
    // Selecting items[1], the item after the first, needs at least two items; with fewer nothing
    // is expanded or selected.
    if (items.GetSize() > 1) {
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            m_tree.Expand(items[i], TVE_EXPAND);
        m_tree.SelectItem(items[1]);
    }
    RedrawTree(&m_tree);
    SetDlgItemText(IDC_IMPVALWARNING_REASON, SelectedLines());
}

CString CDlgImpValWarning::SelectedLines()
{
    const HTREEITEM hSelected = m_tree.GetSelectedItem();
    if (hSelected == NULL)
        return CString();
    CArray<HTREEITEM, HTREEITEM> items;
    CollectTreeItems(hSelected, &m_tree, items, TRUE);
    CString strLines;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const INT_PTR nLine = static_cast<INT_PTR>(m_tree.GetItemData(items[i]));
        if (nLine < 1 || nLine > m_lines.GetSize() || m_lines[nLine - 1].IsEmpty())
            continue;
        if (!strLines.IsEmpty())
            strLines += "\r\n";
        strLines += m_lines[nLine - 1];
    }
    return strLines;
}

void CDlgImpValWarning::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    SetDlgItemText(IDC_IMPVALWARNING_REASON, SelectedLines());
    *pResult = 0;
}

// The tree's own handling then sends the context menu message; the menu acts on the selected item.
void CDlgImpValWarning::OnTreeRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CDlgImpValWarning::OnContextMenu(CWnd* pWnd, CPoint point)
{
    HTREEITEM hSelected = m_tree.GetSelectedItem();
    if (pWnd == NULL || pWnd->m_hWnd != m_tree.m_hWnd || hSelected == NULL)
        return;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the menu opens at the selected item.
        CRect rc;
        m_tree.GetItemRect(hSelected, &rc, TRUE);
        m_tree.ClientToScreen(&rc);
        point = rc.CenterPoint();
    }
    CMenuCreator menu;
    menu.AddItem(kMenuRemove, kMenuRemoveId);
    if (menu.TrackMenu(point.x, point.y, m_hWnd) != kMenuRemoveId)
        return;
    CArray<HTREEITEM, HTREEITEM> items;
    CollectTreeItems(hSelected, &m_tree, items, TRUE);
    // Each collected item whose data lies in 1 to the line count empties that line; items with any
    // other data are passed over.
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const INT_PTR nLine = static_cast<INT_PTR>(m_tree.GetItemData(items[i]));
        if (nLine >= 1 && nLine <= m_lines.GetSize())
            m_lines[nLine - 1].Empty();
    }
    // The tree is rebuilt rather than pruned; FillTree skips the emptied lines and selects anew.
    m_tree.DeleteAllItems();
    FillTree();
}

void CDlgImpValWarning::OnRemoveAll()
{
    // Emptying every line and then ending with IDOK makes AskUser return TRUE with all references
    // dropped.
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        m_lines[i].Empty();
    EndDialog(IDOK);
}

void CDlgImpValWarning::OnOK()
{
    EndDialog(IDOK);
}
