/*
 * Lets the user pick one exported value of another position, and remembers the chosen position and
 * tree path for the next opening. Selecting in the position list fills the tree. OnOK accepts only
 * a value item whose message is empty. The caller then reads m_chosenValue or calls ApplyToData.
 */
#include "CDlgSimpleImportVal.h"

#include "CBaseData.h"
#include "HelpFiles.h"
#include "TreeItemPaths.h"

namespace
{
// Translation section of the window texts.
const char* const kTrSection = "DlgSimpleImportVal";
const char* const kHelpFile = "Grundlagen.chm";
const char* const kHelpTopic = "Last_bernahme.htm";
const char* const kExtension = ".kvx";

// The position and the tree path of the value chosen last; kept while the library is loaded.
CString& LastPosition()
{
    // These are function-local statics, so each string is made on first use and shared by every
    // instance of the dialog.
    static CString strPosition;
    return strPosition;
}

CString& LastValuePath()
{
    static CString strPath;
    return strPath;
}
}  // namespace

IMPLEMENT_DYNAMIC(CDlgSimpleImportVal, CImportValDlgBase)

CDlgSimpleImportVal::CDlgSimpleImportVal(CWnd* pParent) : CImportValDlgBase(IDD, pParent)
{
}

CDlgSimpleImportVal::~CDlgSimpleImportVal()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BEGIN_MESSAGE_MAP(CDlgSimpleImportVal, CImportValDlgBase)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_IMPORTVAL_POSITIONS, OnPositionChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_IMPORTVAL_TREE, OnTreeDblClk)
    ON_BN_CLICKED(IDHELP, OnHelp)
END_MESSAGE_MAP()

BOOL CDlgSimpleImportVal::OnInitDialog()
{
    CImportValDlgBase::OnInitDialog();
    InitLists(kTrSection);
    FillPositionList();
    if (!LastPosition().IsEmpty() && SelectPosition(LastPosition())) {
        // The remembered name is replaced by the one the list now shows as selected.
        LastPosition() = GetSelectedPosition();
        HTREEITEM hItem = NULL;
        if (!LastValuePath().IsEmpty())
            SelectTreeItemByPath(&hItem, LastValuePath(), &m_tree, TRUE);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDlgSimpleImportVal::OnPositionChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!IsSelectionChange(pNMHDR))
        return;
    const CString strName = GetSelectedPosition();
    // An empty selection keeps both the remembered position and the tree already shown.
    if (strName.IsEmpty())
        return;
    LastPosition() = strName;
    FillExportTree(strName + kExtension);
}

void CDlgSimpleImportVal::OnTreeDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    UpdateData(TRUE);
    // OnOK closes only on a value item, so a double click on a folder leaves the dialog open.
    OnOK();
}

void CDlgSimpleImportVal::OnOK()
{
    UpdateData(TRUE);
    HTREEITEM hItem = m_tree.GetSelectedItem();
    if (!IsValueItem(hItem))
        return;
    // A value whose source text is no number cannot be taken: the dialog stays open.
    if (!ValueOfItem(hItem).message.IsEmpty()) {
        AfxMessageBox(ValueOfItem(hItem).message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_chosenValue = ValueOfItem(hItem);
    // The path is remembered only for a value that is actually taken.
    GetTreeItemPath(&LastValuePath(), &hItem, &m_tree);
    // varPath is kept here before varName is replaced by the derived name.
    m_strChosenPath = m_chosenValue.varPath;
    m_chosenValue.varName = MakeImportVariableName(m_strShownFile, m_chosenValue.varName);
    CImportValDlgBase::OnOK();
}

void CDlgSimpleImportVal::OnHelp()
{
    OpenInProgDir(kHelpFile, kHelpTopic);
}

void CDlgSimpleImportVal::ApplyToData(CBaseData* pData)
{
    // Without a position there is nothing to change.
    if (pData == NULL)
        return;
    AddImportedValue(pData->m_varDef, m_chosenValue);
    pData->UpdateVariables();
}
