/*
 * Shows a plain list of message texts in a tree of 16-pixel icons. Every text is given icon 1, the
 * warning icon, and none carries a jump target, so the jump button is hidden.
 */
#include "CPlausibilitaetDlg.h"

#include "CPlauCtrlV2.h"

namespace
{
// Tree icons: 16 x 16, the system's error and warning icons at 0 and 1.
const int kIconSize = 16;
}

CPlausibilitaetDlg::CPlausibilitaetDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CPlausibilitaetDlg::~CPlausibilitaetDlg()
{
}

void CPlausibilitaetDlg::SetMessages(const CStringArray* pMessages)
{
    // A NULL array leaves the list empty; otherwise the entries are rebuilt from scratch on every
    // call.
    m_entries.clear();
    if (pMessages == NULL)
        return;
    for (INT_PTR i = 0; i < pMessages->GetSize(); ++i)
        m_entries.push_back(Entry{ 1, pMessages->GetAt(i), 0 });
}

void CPlausibilitaetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAU_TREE, m_tree);
}

BOOL CPlausibilitaetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tree.DeleteAllItems();
    CPlauCtrlV2::CreateMessageIcons(m_imageList, kIconSize);
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);

    HTREEITEM hLast = NULL;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        hLast = m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                                  m_entries[i].strText, m_entries[i].nIcon, m_entries[i].nIcon, 0, 0,
                                  static_cast<LPARAM>(i), TVI_ROOT, TVI_LAST);
    }
    // Scrolls to the last message; no item is selected.
    if (hLast != NULL)
        m_tree.EnsureVisible(hLast);
    GetDlgItem(IDC_PLAU_JUMP)->ShowWindow(SW_HIDE);
    return TRUE;
}
