/*
 * Reads and drives the input check's dialog through its controls by id: ReadPlauDialog collects
 * the tree's top-level texts in order and whether the start button is visible, and
 * JumpFromPlauDialog selects a top-level item and then sends the same click PressPlauButton sends.
 */
#include "PlauDialogProbe.h"

#include <commctrl.h>

#include "PositionResource.h"

PlauDialogShown ReadPlauDialog(CDialog* pDlg)
{
    PlauDialogShown shown;
    const HWND hTree = ::GetDlgItem(pDlg->GetSafeHwnd(), IDC_PLAU_TREE);
    // Only root-level siblings are walked, so child items are neither read nor counted toward an
    // index.
    for (HTREEITEM hItem = TreeView_GetRoot(hTree); hItem != NULL; hItem = TreeView_GetNextSibling(hTree, hItem)) {
        char szText[256] = {};
        TVITEMA item = {};
        item.mask = TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        ::SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        shown.messages.push_back(szText);
    }
    const HWND hStart = ::GetDlgItem(pDlg->GetSafeHwnd(), IDC_PLAU_START);
    shown.bStartShown = hStart != NULL && ::IsWindowVisible(hStart);
    return shown;
}

void JumpFromPlauDialog(CDialog* pDlg, int nIndex)
{
    const HWND hTree = ::GetDlgItem(pDlg->GetSafeHwnd(), IDC_PLAU_TREE);
    HTREEITEM hItem = TreeView_GetRoot(hTree);
    for (int i = 0; i < nIndex && hItem != NULL; ++i)
        hItem = TreeView_GetNextSibling(hTree, hItem);
    TreeView_SelectItem(hTree, hItem);
    PressPlauButton(pDlg, IDC_PLAU_JUMP);
}

void PressPlauButton(CDialog* pDlg, int nId)
{
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
}
