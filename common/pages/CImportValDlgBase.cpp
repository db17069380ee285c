/*
 * Fills and reads the two controls the value import dialogs share: a list of the position files in
 * a folder and a tree of the values one chosen file exports. InitLists must run first, once the
 * window exists, because it sets the translation section and the hash tables the other methods
 * use. FillPositionList lists only the files a program of g_ProgDB claims and maps each upper-case
 * name to its row. SelectPosition, or a caller, passes a file to FillExportTree, which either
 * shows message lines or the values, with each value item's data pointing into m_exports.
 * OnExportTreeFilled is the hook for derived dialogs after every fill.
 */
#include "CImportValDlgBase.h"

#include <norvik.h>
#include <tervan.h>

#include "CProgDB.h"
#include "RefusedResults.h"
#include "SourceResults.h"
#include "TreeItemPaths.h"

namespace
{
// Texts; the section is the dialog's own.
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kColumnPosition = "Position";
const char* const kColumnProgram = "Programm";
const char* const kNoExports = "Die Datei '%s' exportiert keine Ergebnisse!";
// Two lines, each within the tree's width (a refusal's third line is the check's).
const char* const kToCalculateAgain = "Die Datei '%s' ist neu zu berechnen!";
const char* const kEarlierResultWhy = "(Ergebnis einer früheren Programmversion)";
const char* const kLaterResultWhy = "(Ergebnis einer anderen Programmversion)";
const char* const kChangedResultWhy = "(Ergebnis nach der Berechnung geändert)";
const char* const kOtherInputWhy = "(Eingabe nach der Berechnung geändert)";
const char* const kOtherAngleUnitWhy = "(berechnet in %s)";
const char* const kRefusedInput = "Die Datei '%s' ist nicht berechnet!";
const char* const kRefusedInputWhy = "(Eingabe von der Prüfung abgelehnt:)";
const char* const kBrokenOffWhy = "(Berechnung abgebrochen:)";
const char* const kProgramPrefix = "TR-";
const char* const kDocEditorCode = "TR-EBZU";
const char* const kDocEditorName = "TR-KALVON";

const char* const kExports = "exports";
const char* const kExtension = ".kvx";
const int kExtensionLength = 4;
const UINT kMapBuckets = 513;
// Icon of a value in the tree.
const int kValueIconId = 173;
// Shares of the position list's width: name and program.
const double kNameShare = 0.6;
const double kProgramShare = 0.4;

CString CurrentFolder()
{
    char szFolder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);
    return szFolder;
}

// The folder of the positions offered: the one given, else the current one.
CString ListedFolder(const CString& strFolder)
{
    // An empty folder stands for the current folder, read anew at each call.
    return strFolder.IsEmpty() ? CurrentFolder() : strFolder;
}
}  // namespace

IMPLEMENT_DYNAMIC(CImportValDlgBase, CDialog)

CImportValDlgBase::CImportValDlgBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

CImportValDlgBase::~CImportValDlgBase()
{
    // The window is destroyed under this module's MFC state, since the dialog's resources come
    // from it.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CImportValDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPORTVAL_POSITIONS, m_list);
    DDX_Control(pDX, IDC_IMPORTVAL_TREE,      m_tree);
}

void CImportValDlgBase::InitLists(const char* pszTrSection)
{
    // Kept first because every later translation of this class uses the section.
    m_strTrSection = pszTrSection;
    TERVAN_HWNDTranslate(kTrApp, kTrFile, m_strTrSection, m_hWnd);
    // Both maps get their buckets before anything is added to them.
    m_positions.InitHashTable(kMapBuckets);
    m_treeItems.InitHashTable(kMapBuckets);

    m_list.SetImageList(g_ProgDB.GetImageList(), LVSIL_SMALL);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect rc;
    m_list.GetWindowRect(&rc);
    // The usable width leaves out a frame on both sides and a vertical scroll bar. Example: 400
    // wide, frame 4, scroll bar 17 gives 375; the columns get 0.6*375/1.01 = 222 and 0.4*375/1.01
    // = 148, so together they stay just under the width.
    const int nWidth = rc.Width() - 2 * ::GetSystemMetrics(SM_CXFRAME) - ::GetSystemMetrics(SM_CXVSCROLL);
    m_list.InsertColumn(0, TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kColumnPosition), LVCFMT_LEFT,
                        static_cast<int>(kNameShare * nWidth / 1.01));
    m_list.InsertColumn(1, TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kColumnProgram), LVCFMT_LEFT,
                        static_cast<int>(kProgramShare * nWidth / 1.01));
}

void CImportValDlgBase::FillPositionList()
{
    // Map and list are cleared together so that the stored row numbers match the rows.
    m_positions.RemoveAll();
    m_list.DeleteAllItems();
    const CString strFolder = ListedFolder(m_strFolder);
    CStringArray names;
    ListPositionFiles(strFolder, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // A position of an older file format is converted on the way.
        const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgramForFile(strFolder + "\\" + names[i]);
        // Files that no program claims are left out of the list.
        if (pEntry == NULL)
            continue;
        // Drops the last four characters, the length of ".kvx".
        const CString strName = names[i].Left(names[i].GetLength() - kExtensionLength);
        const int nItem = m_list.InsertItem(m_list.GetItemCount(), strName, g_ProgDB.GetImageIndex(pEntry->m_nIconId));
        CString strProgram = kProgramPrefix + pEntry->m_strShortProgName;
        // The document editor's program code is shown under its other name.
        if (strProgram == kDocEditorCode)
            strProgram = kDocEditorName;
        if (!pEntry->m_strShortModuleName.IsEmpty())
            strProgram += "/" + pEntry->m_strShortModuleName;
        m_list.SetItemText(nItem, 1, strProgram);
        CString strKey = strName;
        strKey.MakeUpper();
        // The row is stored plus one, so no entry holds a null pointer; SelectPosition subtracts
        // the one again. A second file with the same upper-case name overwrites the first entry.
        m_positions.SetAt(strKey, reinterpret_cast<void*>(static_cast<INT_PTR>(nItem) + 1));
    }
}

void CImportValDlgBase::FillExportTree(const CString& strPositionFile)
{
    // Map, tree and exports are emptied together because item data and map entries refer to
    // m_exports.
    m_treeItems.RemoveAll();
    m_tree.DeleteAllItems();
    m_exports.RemoveAll();

    // A handle of 0 means the file did not open; then hRoot is 0, judged is Given, and no branch
    // adds anything, so the tree stays empty.
    const int hDoc = NORVIK_OpenDoc(ListedFolder(m_strFolder) + "\\" + strPositionFile);
    const int hRoot = hDoc != 0 ? NORVIK_GetRootElement(hDoc) : 0;
    const SourceResult judged = hRoot != 0 ? JudgeSourceResult(hRoot) : SourceResult::Given;
    if (judged == SourceResult::EarlierForm || judged == SourceResult::LaterForm || judged == SourceResult::Changed ||
        judged == SourceResult::OtherInput || judged == SourceResult::OtherAngleUnit) {
        // Values of an earlier version's result, of one changed since its calculation, of one
        // calculated from other input (the sheet's and the text's too) or under another angle
        // unit are not offered: it is calculated again first.
        CString strText;
        strText.Format(TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kToCalculateAgain), (LPCSTR)strPositionFile);
        m_tree.InsertItem(strText);
        // OtherAngleUnit falls through to the earlier-version text here, which the formatted
        // angle-unit text replaces below.
        const char* pszWhy = judged == SourceResult::Changed      ? kChangedResultWhy
                             : judged == SourceResult::OtherInput ? kOtherInputWhy
                             : judged == SourceResult::LaterForm  ? kLaterResultWhy
                                                                  : kEarlierResultWhy;
        CString strWhy = TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, pszWhy);
        if (judged == SourceResult::OtherAngleUnit)
            strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kOtherAngleUnitWhy),
                          OtherAngleUnitText(hRoot).c_str());
        m_tree.InsertItem(strWhy);
    }
    else if (judged == SourceResult::Refused || judged == SourceResult::BrokenOff) {
        // Refused input and a calculation broken off offer nothing, not even the values of their
        // sheet or text: the check's or the calculation's words say why.
        const bool bRefused = judged == SourceResult::Refused;
        CString strText;
        strText.Format(TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kRefusedInput), (LPCSTR)strPositionFile);
        m_tree.InsertItem(strText);
        m_tree.InsertItem(TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, bRefused ? kRefusedInputWhy : kBrokenOffWhy));
        // The third line is the check's or the calculation's own text.
        m_tree.InsertItem(bRefused ? RefusedResultText(hRoot) : BrokenOffResultText(hRoot));
    }
    else if (hRoot != 0) {
        const int hExports = NORVIK_FindFirstChild(hRoot, kExports);
        CStringArray texts;
        if (hExports != 0)
            CollectExports(hExports, strPositionFile.Left(strPositionFile.GetLength() - kExtensionLength), texts,
                           m_exports);
        // Also shown when the document has no "exports" element.
        if (m_exports.GetSize() == 0) {
            CString strText;
            strText.Format(TERVAN_Translate(kTrApp, kTrFile, m_strTrSection, kNoExports), (LPCSTR)strPositionFile);
            m_tree.InsertItem(strText);
        }
        const int nImage = g_ProgDB.GetImageIndex(kValueIconId);
        for (INT_PTR i = 0; i < m_exports.GetSize(); ++i) {
            // texts[i] is read for each export index, so both arrays must be filled in step. This
            // drops the first part, the position name, so the tree begins at the folders; a text
            // without "\" gives Find -1 and stays whole.
            const CString strPath = texts[i].Mid(texts[i].Find('\\') + 1);
            HTREEITEM hItem = NULL;
            // A value whose item cannot be inserted keeps its place in m_exports but gets no item.
            if (!InsertTreeItemByPath(&hItem, strPath, &m_tree, TVI_LAST, TRUE) || hItem == NULL)
                continue;
            // Index plus one, so that data 0, the folders and messages, is never taken as a value.
            m_tree.SetItemData(hItem, static_cast<DWORD_PTR>(i + 1));
            m_tree.SetItemImage(hItem, nImage, nImage);
            m_treeItems.SetAt(m_exports[i].varPath, hItem);
        }
    }
    // Closed only after every read from hRoot, the message texts included.
    if (hDoc != 0)
        NORVIK_CloseDoc(hDoc);
    // Remembered even for a file that showed only messages, so SelectPosition does not fill the
    // same file again.
    m_strShownFile = strPositionFile;
    OnExportTreeFilled();
}

void CImportValDlgBase::OnExportTreeFilled()
{
}

BOOL CImportValDlgBase::SelectPosition(const CString& strName)
{
    CString strKey = strName;
    strKey.MakeUpper();
    void* pIndex = NULL;
    if (!m_positions.Lookup(strKey, pIndex))
        return FALSE;
    // Undoes the plus one stored by FillPositionList.
    const int nItem = static_cast<int>(reinterpret_cast<INT_PTR>(pIndex)) - 1;
    m_list.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(nItem, FALSE);
    // The file name is rebuilt from the row's text, not from the name passed in, so its case is
    // the listed one.
    const CString strFile = m_list.GetItemText(nItem, 0) + kExtension;
    if (m_strShownFile != strFile)
        FillExportTree(strFile);
    return TRUE;
}

CString CImportValDlgBase::GetSelectedPosition() const
{
    // Zero or several selected rows give an empty name.
    if (m_list.GetSelectedCount() != 1)
        return CString();
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    return m_list.GetItemText(m_list.GetNextSelectedItem(pos), 0);
}

BOOL CImportValDlgBase::IsValueItem(HTREEITEM hItem) const
{
    if (hItem == NULL)
        return FALSE;
    const DWORD_PTR nData = m_tree.GetItemData(hItem);
    // Only data from 1 to the number of exports is a value; 0 marks folders and messages.
    return nData >= 1 && nData <= static_cast<DWORD_PTR>(m_exports.GetSize());
}

const CImportData::ImpVal& CImportValDlgBase::ValueOfItem(HTREEITEM hItem) const
{
    // Only for an item that IsValueItem accepts.
    return m_exports[static_cast<INT_PTR>(m_tree.GetItemData(hItem)) - 1];
}

BOOL CImportValDlgBase::IsSelectionChange(const NMHDR* pNMHDR)
{
    const NMLISTVIEW* pView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // TRUE only when the selected bit goes from clear to set, so a row losing the selection and
    // other state changes are ignored.
    return (pView->uChanged & LVIF_STATE) != 0 && (pView->uNewState & LVIS_SELECTED) != 0 &&
           (pView->uOldState & LVIS_SELECTED) == 0;
}
