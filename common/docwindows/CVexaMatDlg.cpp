/*
 * Shows the entries of the material databases and the profile catalogue in a tree and, for the
 * entry picked, its values in the grid to be ticked. FillTree builds the tree through
 * CTreePathInserter and gives each entry a key of its own on the heap: category, subcategory, norm
 * and object under their database names, or "Profile", folder and profile. On each selection
 * change LoadEntry reads that key and calls LoadMaterial or LoadProfile, which fill the grid's
 * items and set the sub-document's last path and object. Before the selection moves on,
 * ExchangeData(TRUE) reads the ticks back and merges them into the marks the sub-document keeps
 * per path. The keys are freed when the dialog closes, and m_bClosing keeps the selection changes
 * during closing from saving or loading anything.
 */
#include "CVexaMatDlg.h"

#include <string.h>

#include <string>
#include <unordered_map>

#include <norvik.h>

#include "CMateHandler.h"
#include "CStdProfile.h"
#include "CTranslationSection.h"
#include "CVexaSubData.h"
#include "SplitString.h"
#include "TreeItemPaths.h"

namespace
{
// Translation file and section of this dialog's own texts; the material names use their own file
// and section.
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kSection = "MatDlg";
// First part of the key of every profile entry, never translated, so that LoadEntry can tell
// profiles from materials by it.
const char* const kProfileRoot = "Profile";

CString Translated(const char* pszFile, const char* pszSection, const char* pszText)
{
    CTranslationSection texts;
    texts.Set(pszFile, pszSection);
    return texts.Translate(pszText);
}

CString TranslateDialogText(const char* pszText)
{
    return Translated(kTrFile, kSection, pszText);
}

// Names of the material databases.
CString TranslateMaterial(const char* pszText)
{
    return Translated("mate", "Kostrin", pszText);
}

// Inserts the items of backslash paths, with the levels they lack, at the end of their parents;
// names compared without case. The items made so far are remembered by their path, so that a
// catalogue of thousands of entries is not searched sibling by sibling.
class CTreePathInserter
{
public:
    explicit CTreePathInserter(CTreeCtrl& tree) : m_tree(tree) {}

    // Walks the path name by name and keeps the item of each level as the parent of the next. For
    // example, after "A\b" has been inserted, "a\B\c" finds "a" and "a\b" in the map and inserts
    // only "c" under the existing "b".
    HTREEITEM Insert(const CString& strPath)
    {
        HTREEITEM hParent = TVI_ROOT;
        CString strSoFar;
        int nStart = 0;
        // The last name has no backslash after it: nEnd becomes the length, and nStart then passes
        // the length, which ends the loop.
        while (nStart <= strPath.GetLength()) {
            int nEnd = strPath.Find('\\', nStart);
            if (nEnd < 0)
                nEnd = strPath.GetLength();
            const CString strName = strPath.Mid(nStart, nEnd - nStart);
            // The key is the whole path so far, not the name alone, so equal names under different
            // parents stay apart.
            strSoFar += (strSoFar.IsEmpty() ? "" : "\\") + strName;
            CString strKey = strSoFar;
            strKey.MakeLower();
            const std::string key(static_cast<LPCSTR>(strKey));
            auto found = m_items.find(key);
            if (found == m_items.end()) {
                const HTREEITEM hItem = m_tree.InsertItem(strName, hParent, TVI_LAST);
                // A failed insert gives up the rest of the path; SetItemKey does nothing for the
                // NULL.
                if (hItem == NULL)
                    return NULL;
                found = m_items.emplace(key, hItem).first;
            }
            hParent = found->second;
            nStart = nEnd + 1;
        }
        return hParent;
    }

private:
    CTreeCtrl& m_tree;
    std::unordered_map<std::string, HTREEITEM> m_items;
};

// Gives the item its key; an item met a second time (the same name in two databases) keeps
// the key it has.
void SetItemKey(CTreeCtrl& tree, HTREEITEM hItem, const CString& strKey)
{
    // Only the leaves get a key; the items of the levels above keep 0, and LoadEntry treats them
    // as no entry.
    if (hItem != NULL && tree.GetItemData(hItem) == 0)
        tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(new CString(strKey)));
}

// A name that would make another level of the tree or an empty one cannot be an entry.
bool IsEntryName(const CString& strName)
{
    return !strName.IsEmpty() && strName.Find('\\') < 0;
}
}

BEGIN_MESSAGE_MAP(CVexaMatDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_VEXAMAT_TREE, OnTreeSelChanged)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVexaMatDlg::CVexaMatDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_pSubData(NULL), m_hCurrentItem(NULL), m_bClosing(FALSE)
{
}

// Destroys the window under this module's MFC state if it still exists, which goes through
// OnDestroy and frees the keys.
CVexaMatDlg::~CVexaMatDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

INT_PTR CVexaMatDlg::DoModal()
{
    if (m_pSubData == NULL)
        return -1;
    return CDialog::DoModal();
}

void CVexaMatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VEXAMAT_TREE, m_tree);
    DDX_Control(pDX, IDC_VEXAMAT_GRID, m_grid);
}

BOOL CVexaMatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTranslationSection texts;
    texts.Set(kTrFile, kSection);
    texts.TranslateWindow(m_hWnd);
    // Reset for each showing, since OK or Cancel left it TRUE.
    m_bClosing = FALSE;
    // NULL so that the first selection change, made by FillTree, loads an entry without first
    // saving the empty grid over stored marks.
    m_hCurrentItem = NULL;
    m_grid.SetupGrid();
    ExchangeData(FALSE);
    // Last, after the grid is set up: selecting the entry chosen last loads it into the grid.
    FillTree();
    return TRUE;
}

void CVexaMatDlg::OnOK()
{
    // The ticks of the entry shown are stored before the keys are freed and the dialog ends.
    ExchangeData(TRUE);
    // Set before the keys go, so that selection changes while the window is torn down neither save
    // nor load an entry.
    m_bClosing = TRUE;
    FreeItemData();
    CDialog::OnOK();
}

void CVexaMatDlg::OnCancel()
{
    m_bClosing = TRUE;
    FreeItemData();
    CDialog::OnCancel();
}

void CVexaMatDlg::OnDestroy()
{
    // Closed otherwise than through OK or Cancel: the keys still go.
    m_bClosing = TRUE;
    // Keys already freed by OK or Cancel are 0 in the items, so this second pass finds nothing to
    // delete.
    FreeItemData();
    CDialog::OnDestroy();
}

BOOL CVexaMatDlg::ExchangeData(BOOL bSave)
{
    if (!bSave) {
        // Items into the grid first, then the dialog data into the controls; saving goes the other
        // way round.
        m_grid.ExchangeItems(FALSE);
        UpdateData(FALSE);
        return TRUE;
    }
    UpdateData(TRUE);
    m_grid.ExchangeItems(TRUE);
    // An entry without values has nothing to say about the marks of its path.
    if (m_pSubData != NULL && !m_pSubData->m_strLastPath.IsEmpty() && !m_pSubData->m_strLastObj.IsEmpty()
        && m_grid.m_items.GetSize() > 0) {
        // Example: stored marks 0b1011 and three items ticked yes, no, no give bits 0 to 2 as 1,
        // 0, 0 while bit 3 stays, so 0b1001.
        const unsigned int nMarks = CVexaMatGrid::MergeMarks(GetMarks(m_pSubData->m_strLastPath), m_grid.m_items);
        // The marks are kept as an integer in the map's pointer-sized value, cast through int;
        // GetMarks undoes the same casts.
        m_pSubData->m_pathChecks.SetAt(m_pSubData->m_strLastPath,
                                       reinterpret_cast<void*>(static_cast<INT_PTR>(static_cast<int>(nMarks))));
    }
    return TRUE;
}

unsigned int CVexaMatDlg::GetMarks(const CString& strPath) const
{
    void* pMarks = NULL;
    if (m_pSubData == NULL || !m_pSubData->m_pathChecks.Lookup(strPath, pMarks))
        return 0;
    return static_cast<unsigned int>(static_cast<int>(reinterpret_cast<INT_PTR>(pMarks)));
}

CString CVexaMatDlg::MaterialPath(const char* pszCategory, const char* pszSubcategory, const char* pszNorm)
{
    CString strPath;
    // The names are translated, as in the tree, so the path under which marks are kept is also the
    // folder path the tree shows.
    strPath.Format("%s\\%s\\%s", static_cast<LPCSTR>(TranslateMaterial(pszCategory)),
                   static_cast<LPCSTR>(TranslateMaterial(pszSubcategory)),
                   static_cast<LPCSTR>(TranslateMaterial(pszNorm)));
    return strPath;
}

CString CVexaMatDlg::ProfilePath(const char* pszFolder)
{
    CString strPath;
    // The folder path FillTree's format "Profile\%s\%s" puts before a profile name, provided both
    // formats are translated alike; FillTree relies on this to find the entry chosen last again.
    strPath.Format(TranslateDialogText("Profile\\%s"), pszFolder);
    return strPath;
}

void CVexaMatDlg::FillTree()
{
    CTreePathInserter inserter(m_tree);
    // Redraw stays off while the catalogue, possibly thousands of items, is inserted.
    m_tree.SetRedraw(FALSE);

    CMateHandler& handler = CMateHandler::Global();
    handler.SetStandardOpen(TRUE);
    handler.SetUserOpen(TRUE);
    CStringArray categories;
    handler.GetCategories(categories);
    for (INT_PTR c = 0; c < categories.GetSize(); ++c) {
        const CString& strCategory = categories[c];
        if (!IsEntryName(strCategory))
            continue;
        CStringArray subcategories;
        handler.GetSubcategories(strCategory, subcategories);
        for (INT_PTR s = 0; s < subcategories.GetSize(); ++s) {
            const CString& strSub = subcategories[s];
            if (!IsEntryName(strSub))
                continue;
            CStringArray norms;
            handler.GetNorms(strCategory, strSub, norms);
            for (INT_PTR n = 0; n < norms.GetSize(); ++n) {
                const CString& strNorm = norms[n];
                if (!IsEntryName(strNorm))
                    continue;
                CStringArray objects;
                handler.GetObjectNames(strCategory, strSub, strNorm, objects);
                // The path shown uses translated names, and it is built once per norm for all of
                // its objects.
                const CString strPath = MaterialPath(strCategory, strSub, strNorm);
                for (INT_PTR o = 0; o < objects.GetSize(); ++o) {
                    if (!IsEntryName(objects[o]))
                        continue;
                    CString strKey;
                    // The key keeps the database's own untranslated names, which LoadMaterial
                    // needs to fetch the object again.
                    strKey.Format("%s\\%s\\%s\\%s", static_cast<LPCSTR>(strCategory), static_cast<LPCSTR>(strSub),
                                  static_cast<LPCSTR>(strNorm), static_cast<LPCSTR>(objects[o]));
                    SetItemKey(m_tree, inserter.Insert(strPath + "\\" + objects[o]), strKey);
                }
            }
        }
    }

    if (CStdProfile::IsGlobalBuilt()) {
        g_StdProfile.EnsureCurrent();
        CStringArray folders;
        g_StdProfile.GetFolderNames(folders);
        const CString strFormat = TranslateDialogText("Profile\\%s\\%s");
        // Folder names are not checked with IsEntryName: folders of nested catalogue folders
        // contain backslashes and become more levels of the tree.
        for (int f = 0; f < folders.GetSize(); ++f) {
            CStringArray profiles;
            g_StdProfile.GetProfileNamesByIndex(f, profiles, -1);
            for (INT_PTR p = 0; p < profiles.GetSize(); ++p) {
                if (!IsEntryName(profiles[p]))
                    continue;
                CString strPath;
                strPath.Format(strFormat, static_cast<LPCSTR>(folders[f]), static_cast<LPCSTR>(profiles[p]));
                CString strKey;
                strKey.Format("%s\\%s\\%s", kProfileRoot, static_cast<LPCSTR>(folders[f]),
                              static_cast<LPCSTR>(profiles[p]));
                SetItemKey(m_tree, inserter.Insert(strPath), strKey);
            }
        }
    }
    m_tree.SetRedraw(TRUE);

    HTREEITEM hFound = NULL;
    CString strLast;
    // The entry chosen last is found by the path the tree shows; m_pSubData is not checked because
    // DoModal does not show the dialog without it.
    strLast.Format("%s\\%s", static_cast<LPCSTR>(m_pSubData->m_strLastPath),
                   static_cast<LPCSTR>(m_pSubData->m_strLastObj));
    SelectTreeItemByPath(&hFound, strLast, &m_tree, TRUE);
}

void CVexaMatDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bClosing)
        return;
    // The ticks of the entry being left are saved before the grid is refilled; nothing is saved
    // before the first entry has been shown.
    if (m_hCurrentItem != NULL)
        ExchangeData(TRUE);
    m_hCurrentItem = m_tree.GetSelectedItem();
    LoadEntry();
}

void CVexaMatDlg::LoadEntry()
{
    // The grid drops to its header row first, so a selection that is no entry shows no values.
    m_grid.m_items.RemoveAll();
    m_grid.SetRows(1);
    if (m_hCurrentItem == NULL || m_pSubData == NULL)
        return;
    const CString* pKey = reinterpret_cast<const CString*>(m_tree.GetItemData(m_hCurrentItem));
    if (pKey == NULL) {
        // With no last path, ExchangeData stores no marks for this selection.
        m_pSubData->m_strLastPath.Empty();
        m_pSubData->m_strLastObj.Empty();
        return;
    }
    CStringArray parts;
    SplitString(*pKey, '\\', &parts);
    if (parts.GetSize() > 0 && parts[0] == kProfileRoot)
        LoadProfile(parts);
    else
        LoadMaterial(parts);
}

void CVexaMatDlg::LoadMaterial(const CStringArray& parts)
{
    // Material keys always have four parts: category, subcategory, norm and object.
    if (parts.GetSize() != 4)
        return;
    CMateObj object;
    CString strObject = parts[3];
    CMateHandler::Global().GetObject(object, parts[0], parts[1], parts[2], strObject);
    // The path is set before GetMarks below reads the marks stored under it.
    m_pSubData->m_strLastPath = MaterialPath(parts[0], parts[1], parts[2]);
    m_pSubData->m_strLastObj = parts[3];
    m_strHeading.Format("%s - %s - %s", static_cast<LPCSTR>(TranslateMaterial(parts[1])),
                        static_cast<LPCSTR>(TranslateMaterial(parts[2])),
                        static_cast<LPCSTR>(TranslateMaterial(parts[3])));
    const unsigned int nMarks = GetMarks(m_pSubData->m_strLastPath);
    for (int i = 0; i < object.m_properties.GetSize(); ++i) {
        const int hProperty = object.m_properties[i];
        CVexaMatGrid::CImportItem item;
        // Value i of the entry takes bit i of the path's marks, so the marks follow the position
        // of the values.
        item.active = CVexaMatGrid::IsMarked(nMarks, i);
        item.description = TranslateMaterial(NORVIK_GetString(hProperty, "Name"));
        item.variable = NORVIK_GetString(hProperty, "Kurzname");
        item.value = NORVIK_GetString(hProperty, "Wert01");
        item.unit = NORVIK_GetString(hProperty, "Einheit");
        m_grid.m_items.Add(item);
    }
    m_grid.ExchangeItems(FALSE);
}

void CVexaMatDlg::LoadProfile(const CStringArray& parts)
{
    if (parts.GetSize() < 3 || !CStdProfile::IsGlobalBuilt())
        return;
    // Folders of nested database folders hold backslashes themselves: the profile is the last
    // part, the folder all between.
    const CString& strKey = *reinterpret_cast<const CString*>(m_tree.GetItemData(m_hCurrentItem));
    // Example: for the key "Profile\A\B\X" the folder starts at 8 and the last backslash is at 11,
    // giving the folder "A\B" and the profile "X".
    const int nFolderStart = static_cast<int>(strlen(kProfileRoot)) + 1;
    const int nLast = strKey.ReverseFind('\\');
    const CString strFolder = strKey.Mid(nFolderStart, nLast - nFolderStart);
    const CString strProfile = strKey.Mid(nLast + 1);

    int nFolder = -1;
    int nProfile = -1;
    g_StdProfile.FindProfile(strFolder, strProfile, nFolder, nProfile);
    CStringArray descriptions;
    CStringArray symbols;
    CStringArray units;
    CArray<double> values;
    // A profile that is not found leaves the arrays empty: no rows, but the last path and object
    // are still set.
    if (nFolder >= 0 && nProfile >= 0)
        g_StdProfile.GetSectionValueTable(nFolder, nProfile, descriptions, symbols, values, units);
    m_pSubData->m_strLastPath = ProfilePath(strFolder);
    m_pSubData->m_strLastObj = strProfile;
    m_strHeading.Format(TranslateDialogText("Querschnittswerte für %s - %s"), static_cast<LPCSTR>(strFolder),
                        static_cast<LPCSTR>(strProfile));
    const unsigned int nMarks = GetMarks(m_pSubData->m_strLastPath);
    const INT_PTR nCount = values.GetSize();
    // Rows stop at the shortest of the four arrays.
    for (int i = 0; i < nCount && i < descriptions.GetSize() && i < symbols.GetSize() && i < units.GetSize(); ++i) {
        CVexaMatGrid::CImportItem item;
        item.active = CVexaMatGrid::IsMarked(nMarks, i);
        item.description = TranslateDialogText(descriptions[i]);
        item.variable = symbols[i];
        // One decimal for values in mm, two for the others: 7.26 shows as "7.3" in mm and as
        // "7.26" in any other unit.
        item.value.Format("%.*lf", units[i] == "mm" ? 1 : 2, values[i]);
        item.unit = units[i];
        m_grid.m_items.Add(item);
    }
    m_grid.ExchangeItems(FALSE);
}

void CVexaMatDlg::FreeItemData()
{
    // The tree window may already be gone, for example when OnDestroy comes after OK or Cancel.
    if (!::IsWindow(m_tree.GetSafeHwnd()))
        return;
    CArray<HTREEITEM, HTREEITEM> items;
    CollectTreeItems(NULL, &m_tree, items, FALSE);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CString* pKey = reinterpret_cast<CString*>(m_tree.GetItemData(items[i]));
        if (pKey != NULL) {
            // The item's data is cleared before the key is deleted, so no item is left holding a
            // freed key.
            m_tree.SetItemData(items[i], 0);
            delete pKey;
        }
    }
}
