/*
 * Lets the user build a list of values imported from other positions of the project, and writes it
 * into the position's variable sheet on OK. Three views of the choice must stay in step. m_chosen
 * is the working list, the grid is where names can be edited, and bold tree items mark values
 * already in the grid. Add and remove actions change the tree marks and the grid together, then
 * pull the grid back into m_chosen through SyncChosenValues(TRUE). Refilling the tree restores the
 * bold marks from m_chosen in OnExportTreeFilled, and OnOK refuses duplicate variable names before
 * anything is written.
 */
#include "CDlgImportVal.h"

#include <tervan.h>

#include "CBaseData.h"
#include "HelpFiles.h"

namespace
{
// Texts, translation section "DlgImportVal".
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "DlgImportVal";
const char* const kHeaderTitle = "Lastübernahmen";
const char* const kHelpFile = "help\\Lastübernahme Einzelwerte.pdf";
const char* const kMsgDuplicateName =
    "Der Variablenname '%s' ist mehrfach vergeben. Bitte geben Sie den übernommenen Werten eindeutige Namen.";

CString Translate(const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
}
}  // namespace

IMPLEMENT_DYNAMIC(CDlgImportVal, CImportValDlgBase)

CDlgImportVal::CDlgImportVal(CWnd* pParent) : CImportValDlgBase(IDD, pParent), m_pData(NULL), m_hBitmaps()
{
    m_grid.m_pOwner = this;
}

CDlgImportVal::~CDlgImportVal()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    // The bitmaps are freed only after the window, and with it the buttons showing them, is
    // destroyed; slots still NULL because OnInitDialog never ran are skipped.
    for (HBITMAP hBitmap : m_hBitmaps) {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
    }
}

void CDlgImportVal::DoDataExchange(CDataExchange* pDX)
{
    CImportValDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPORTVAL_ADD,       m_btnAdd);
    DDX_Control(pDX, IDC_IMPORTVAL_REMOVE,    m_btnRemove);
    DDX_Control(pDX, IDC_IMPORTVAL_REMOVEALL, m_btnRemoveAll);
    DDX_Control(pDX, IDC_IMPORTVAL_GRID,      m_grid);
}

BEGIN_MESSAGE_MAP(CDlgImportVal, CImportValDlgBase)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_IMPORTVAL_POSITIONS, OnPositionChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_IMPORTVAL_TREE, OnTreeDblClk)
    ON_BN_CLICKED(IDC_IMPORTVAL_ADD, OnAddValue)
    ON_BN_CLICKED(IDC_IMPORTVAL_REMOVE, OnRemoveValue)
    ON_BN_CLICKED(IDC_IMPORTVAL_REMOVEALL, OnRemoveAll)
    ON_BN_CLICKED(IDHELP, OnHelp)
END_MESSAGE_MAP()

BOOL CDlgImportVal::OnInitDialog()
{
    CImportValDlgBase::OnInitDialog();
    InitLists(kTrSection);
    const UINT bitmaps[] = { IDB_IMPORTVAL_ADD, IDB_IMPORTVAL_REMOVE, IDB_IMPORTVAL_REMOVEALL };
    CButton* buttons[] = { &m_btnAdd, &m_btnRemove, &m_btnRemoveAll };
    for (int i = 0; i < 3; ++i) {
        // LR_LOADMAP3DCOLORS replaces the bitmap's grey shades with the current 3D system colours.
        m_hBitmaps[i] = static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmaps[i]),
                                                          IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
        buttons[i]->SetBitmap(m_hBitmaps[i]);
    }
    // The working list is loaded before the position list is filled, so a tree filled from here on
    // can mark the chosen values.
    LoadChosenValues();
    m_grid.SetupGrid();
    // The positions beside the position, where the chosen values are read from again.
    if (m_pData != NULL)
        m_strFolder = m_pData->m_varDef.m_strProjectFolder;
    FillPositionList();
    if (m_chosen.GetSize() > 0) {
        // The position of the value chosen last is selected: a varPath starts with the position
        // name, e.g. "Wall1\Loads\Gk" selects "Wall1", and a path without a backslash is taken
        // whole.
        const CString& strPath = m_chosen[m_chosen.GetSize() - 1].varPath;
        const int nSlash = strPath.Find('\\');
        SelectPosition(nSlash < 0 ? strPath : strPath.Left(nSlash));
    }
    // The grid was set up empty above; each chosen value is now added to it once.
    SyncChosenValues(FALSE);
    return TRUE;
}

void CDlgImportVal::LoadChosenValues()
{
    m_chosen.RemoveAll();
    if (m_pData == NULL)
        return;
    const CVarDef& varDef = m_pData->m_varDef;
    for (int i = 0; i < varDef.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = varDef.m_entries[i];
        // Only TYPE_IMPVAL entries with a non-empty varPath enter the list; headers and other
        // entries are passed over.
        if (pEntry == NULL || pEntry->type != CVarDef::TYPE_IMPVAL)
            continue;
        const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal;
        if (!value.varPath.IsEmpty())
            m_chosen.Add(value);
    }
}

void CDlgImportVal::SyncChosenValues(BOOL bSave)
{
    if (bSave) {
        m_grid.GetValues(m_chosen);
    } else {
        for (INT_PTR i = 0; i < m_chosen.GetSize(); ++i)
            m_grid.AddValue(m_chosen[i]);
    }
    UpdateData(bSave);
}

void CDlgImportVal::OnExportTreeFilled()
{
    for (INT_PTR i = 0; i < m_chosen.GetSize(); ++i) {
        void* pItem = NULL;
        // m_treeItems maps a varPath to that value's tree item; chosen values the shown position
        // does not export are not found and stay unmarked.
        if (!m_treeItems.Lookup(m_chosen[i].varPath, pItem))
            continue;
        HTREEITEM hItem = static_cast<HTREEITEM>(pItem);
        m_tree.SetItemState(hItem, TVIS_BOLD, TVIS_BOLD);
        // Each found value is selected in turn, so the last one found stays selected.
        m_tree.SelectItem(hItem);
    }
}

void CDlgImportVal::AddTreeItemValues(HTREEITEM hItem, CStringArray& refused)
{
    if (hItem == NULL)
        return;
    if (IsValueItem(hItem)) {
        // A bold item is already in the grid; skipping it keeps a value from entering the grid
        // twice.
        if ((m_tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD) != 0)
            return;
        if (!ValueOfItem(hItem).message.IsEmpty()) {
            refused.Add(ValueOfItem(hItem).message);
            return;
        }
        m_tree.SetItemState(hItem, TVIS_BOLD, TVIS_BOLD);
        CImportData::ImpVal value = ValueOfItem(hItem);
        // The grid gets a copy whose name is derived from the shown file and the exported name,
        // while the tree keeps the original value.
        value.varName = MakeImportVariableName(m_strShownFile, value.varName);
        m_grid.AddValue(value);
        return;
    }
    // Any other item is a folder: each child is handled in turn, recursing to any depth.
    for (HTREEITEM hChild = m_tree.GetChildItem(hItem); hChild != NULL; hChild = m_tree.GetNextSiblingItem(hChild))
        AddTreeItemValues(hChild, refused);
}

void CDlgImportVal::AddTreeItemValuesAndTell(HTREEITEM hItem)
{
    CStringArray refused;
    AddTreeItemValues(hItem, refused);
    if (refused.GetSize() == 0)
        return;
    CString strText;
    for (INT_PTR i = 0; i < refused.GetSize(); ++i)
        strText += (i > 0 ? "\n" : "") + refused[i];
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

void CDlgImportVal::RemoveTreeItemValues(HTREEITEM hItem)
{
    if (hItem == NULL)
        return;
    if (IsValueItem(hItem)) {
        // An unmarked value is not in the grid, so there is nothing to take out.
        if ((m_tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD) == 0)
            return;
        m_tree.SetItemState(hItem, 0, TVIS_BOLD);
        m_grid.RemoveValue(ValueOfItem(hItem));
        return;
    }
    for (HTREEITEM hChild = m_tree.GetChildItem(hItem); hChild != NULL; hChild = m_tree.GetNextSiblingItem(hChild))
        RemoveTreeItemValues(hChild);
}

void CDlgImportVal::RefillExportTree()
{
    const CString strName = GetSelectedPosition();
    // While no position is selected nothing happens, and the tree keeps what it showed.
    if (!strName.IsEmpty())
        FillExportTree(strName + ".kvx");
}

void CDlgImportVal::OnPositionChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // LVN_ITEMCHANGED arrives for every state change of a list item; only a change of selection
    // refills the tree.
    if (IsSelectionChange(pNMHDR))
        RefillExportTree();
}

void CDlgImportVal::OnTreeDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM hItem = m_tree.GetSelectedItem();
    // Removing first and adding after means a marked value is taken out and put back with its name
    // derived anew, and an unmarked one is simply added.
    RemoveTreeItemValues(hItem);
    AddTreeItemValuesAndTell(hItem);
    SyncChosenValues(TRUE);
}

void CDlgImportVal::OnAddValue()
{
    AddTreeItemValuesAndTell(m_tree.GetSelectedItem());
    SyncChosenValues(TRUE);
}

void CDlgImportVal::OnRemoveValue()
{
    RemoveTreeItemValues(m_tree.GetSelectedItem());
    SyncChosenValues(TRUE);
}

void CDlgImportVal::OnRemoveAll()
{
    // The grid is emptied, the list follows it, and refilling the tree clears every bold mark
    // because OnExportTreeFilled finds nothing left to mark.
    m_grid.RemoveAllValues();
    SyncChosenValues(TRUE);
    RefillExportTree();
}

void CDlgImportVal::OnHelp()
{
    OpenInInstallDir(Translate(kHelpFile));
}

void CDlgImportVal::OnOK()
{
    // The grid's edited names are read into the list before they are checked.
    SyncChosenValues(TRUE);
    if (m_pData != NULL) {
        CString strName;
        // On a duplicate name the dialog stays open and the sheet is left untouched.
        if (FindDuplicateVariableName(m_pData->m_varDef, m_chosen, strName)) {
            CString strText;
            strText.Format(Translate(kMsgDuplicateName), (LPCSTR)strName);
            AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        SyncImportedValues(m_pData->m_varDef, m_chosen, Translate(kHeaderTitle));
        // After the sheet has changed, the position defines its variables again.
        m_pData->UpdateVariables();
    }
    CImportValDlgBase::OnOK();
}
