/*
 * Collects the messages of an input check in m_entries and shows them in CPlauDlg. AddMessage
 * appends entries, and GetCount counts them by exact kind. The dialog fills its tree with one item
 * per entry; each item's data is the entry's index, which GetEntryOf uses to find the entry again.
 * Selecting an item enables the jump button only when its entry has a jump target. Choosing a
 * message copies the entry into m_selected and ends the dialog with 1, and that entry can be
 * handed to JumpToInputField. Starting the calculation ends it with 3.
 */
#include "CPlauCtrlV2.h"

#include <tervan.h>

#include "CInvalidArgException.h"
#include "CMainDlgBase.h"
#include "CTRXGridCtrl.h"

namespace
{
// Texts, translation section "PlauCtrlV2".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "PlauCtrlV2";
const char* const kTitle     = "Plausibilitätskontrolle v.2.0";

// Results of the dialog.
const int kResultJump  = 1;
// Cancel ends the dialog with IDCANCEL, which is 2, so results 1 and 3 stay distinct from it.
const int kResultStart = 3;

// Tree icons: 24 x 24, the system's error and warning icons at 0 and 1.
const int kIconSize = 24;
// The number of images the list grows by when it fills; CreateMessageIcons starts it empty.
const int kIconGrow = 4;
}

// ----- CPlauCtrlV2 -----

CPlauCtrlV2::CPlauCtrlV2() : m_pMainDlg(NULL), m_pTabCtrl(NULL)
{
}

CString CPlauCtrlV2::NumberedText(CString (*pfnTranslate)(const char*), const char* pszHead, size_t nIndex,
                                  const char* pszTail)
{
    CString strText;
    // The index is counted from 0, so nIndex 0 with head "X" and tail "Y" gives "X1Y"; it is cast
    // to int to match %d.
    strText.Format("%s%d%s", (LPCSTR)pfnTranslate(pszHead), static_cast<int>(nIndex + 1),
                   (LPCSTR)pfnTranslate(pszTail));
    return strText;
}

void CPlauCtrlV2::WarnOutsideRange(CString (*pfnTranslate)(const char*), const CSoilValueRange& range, size_t nLayer,
                                   double dValue, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn)
{
    // Both bounds count as inside, so a value equal to dMin or dMax gives no warning; a NaN fails
    // both comparisons and is warned about.
    if (dValue >= range.dMin && dValue <= range.dMax)
        return;
    // The numbers are written here, never through a translated format.
    CString strValues;
    // With value 150 and range 0 to 1 this gives " = 150 <unit>: <üblich sind> 0 <bis> 1 <unit>",
    // with only the two words translated.
    strValues.Format(" = %g %s: %s %g %s %g %s", dValue, range.pszUnit, (LPCSTR)pfnTranslate("üblich sind"), range.dMin,
                     (LPCSTR)pfnTranslate("bis"), range.dMax, range.pszUnit);
    AddMessage(KIND_WARNING, NumberedText(pfnTranslate, range.pszHead, nLayer, ". Schicht") + strValues, nTab, pGrid,
               nRow, nColumn);
}

void CPlauCtrlV2::AddMessage(int nKind, CString strText, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn)
{
    CPlauEntry entry;
    // Only KIND_ERROR gets the error icon 0; every other kind gets 1, matching the order in which
    // CreateMessageIcons adds the icons.
    entry.iconIndex = nKind == KIND_ERROR ? 0 : 1;
    entry.kind = nKind;
    entry.text = strText;
    entry.tab = nTab;
    entry.grid = pGrid;
    entry.row = nRow;
    entry.column = nColumn;
    m_entries.push_back(entry);
}

void CPlauCtrlV2::AddMessage(int nKind, CString strText, int nTab, CWnd* pControl, bool bSendCommand)
{
    // The entry starts without grid, row or column. HasJumpTarget does not look at the control, so
    // the jump button is enabled for such a message only through nTab.
    AddMessage(nKind, strText, nTab, NULL, -1, -1);
    m_entries.back().control = pControl;
    m_entries.back().bSendCommand = bSendCommand;
}

void CPlauCtrlV2::RemoveAll()
{
    m_entries.clear();
}

int CPlauCtrlV2::GetCount(int nKind) const
{
    int nCount = 0;
    for (const CPlauEntry& entry : m_entries) {
        if (entry.kind == nKind)
            ++nCount;
    }
    return nCount;
}

CPlauCtrlV2::CPlauEntry CPlauCtrlV2::GetMessage(int nIndex) const
{
    // Rejects a negative index or one past the end before indexing the vector.
    if (nIndex < 0 || nIndex >= GetMessageCount())
        AfxThrowInvalidArgException();
    return m_entries[static_cast<size_t>(nIndex)];
}

void CPlauCtrlV2::CreateMessageIcons(CImageList& imageList, int nSize)
{
    // If the list already exists, nothing happens, so a later call with another size keeps the
    // first size.
    if (imageList.GetSafeHandle() != NULL)
        return;
    imageList.Create(nSize, nSize, ILC_COLOR32 | ILC_MASK, 0, kIconGrow);
    imageList.Add(LoadIcon(NULL, IDI_ERROR));
    imageList.Add(LoadIcon(NULL, IDI_WARNING));
}

bool CPlauCtrlV2::HasJumpTarget(const CPlauEntry& entry)
{
    // Any one of the four being set is enough; a message whose tab, grid, row and column are all
    // unset has no target.
    return entry.tab >= 0 || entry.grid != NULL || entry.row >= 0 || entry.column >= 0;
}

void CPlauCtrlV2::JumpToInputField(const CPlauEntry& entry)
{
    if (!HasJumpTarget(entry) || m_pMainDlg == NULL || m_pTabCtrl == NULL)
        return;

    // The tab is selected first so that its page is showing before the grid cell is reached or the
    // control is focused.
    if (entry.tab >= 0)
        m_pMainDlg->SelectTab(entry.tab, m_pTabCtrl);
    if (entry.grid != NULL)
        entry.grid->GoToCell(entry.row, entry.column);
    if (entry.control != NULL) {
        entry.control->SetFocus();
        CWnd* pParent = entry.control->GetParent();
        // The WPARAM carries the control id with a zero high word, which for a button is the
        // BN_CLICKED notification; lParam is 0.
        if (entry.bSendCommand && pParent != NULL)
            pParent->SendMessage(WM_COMMAND, static_cast<WPARAM>(entry.control->GetDlgCtrlID()), 0);
    }
    // The whole main dialog is repainted after the tab change and focus move.
    m_pMainDlg->Invalidate(TRUE);
}

// ----- CPlauCtrlV2::CPlauDlg -----

CPlauCtrlV2::CPlauDlg::CPlauDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pList(NULL)
{
}

CPlauCtrlV2::CPlauDlg::~CPlauDlg()
{
}

void CPlauCtrlV2::CPlauDlg::SetEntries(CPlauCtrlV2* pList)
{
    m_pList = pList;
}

void CPlauCtrlV2::CPlauDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAU_TREE, m_tree);
}

// Both the ANSI and the Unicode selection notifications go to the same handler, whichever form the
// tree sends.
BEGIN_MESSAGE_MAP(CPlauCtrlV2::CPlauDlg, CDialog)
    ON_BN_CLICKED(IDC_PLAU_START, OnStartCalculation)
    ON_BN_CLICKED(IDC_PLAU_JUMP, OnJump)
    ON_NOTIFY(NM_DBLCLK, IDC_PLAU_TREE, OnTreeDoubleClick)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_PLAU_TREE, OnTreeSelChanged)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_PLAU_TREE, OnTreeSelChanged)
END_MESSAGE_MAP()

BOOL CPlauCtrlV2::CPlauDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The dialog's control texts are translated first, then the title.
    TERVAN_HWNDTranslate(kTrApp, kTrFile, kTrSection, GetSafeHwnd());
    SetWindowText(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kTitle));

    m_tree.DeleteAllItems();
    CreateMessageIcons(m_imageList, kIconSize);
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);

    int nErrors = 0;
    int nWarnings = 0;
    if (m_pList != NULL) {
        for (size_t i = 0; i < m_pList->m_entries.size(); ++i) {
            const CPlauEntry& entry = m_pList->m_entries[i];
            // The item data is the entry's index in m_entries, read back by GetEntryOf.
            m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE, entry.text,
                              entry.iconIndex, entry.iconIndex, 0, 0, static_cast<LPARAM>(i), TVI_ROOT,
                              TVI_LAST);
        }
        nErrors = m_pList->GetErrorCount();
        nWarnings = m_pList->GetWarningCount();
    }
    // With no messages there is no root item, so nothing is selected and EnableJump leaves the
    // jump button disabled.
    const HTREEITEM hFirst = m_tree.GetRootItem();
    if (hFirst != NULL) {
        m_tree.SelectItem(hFirst);
        m_tree.EnsureVisible(hFirst);
    }

    const int nShown[] = { IDC_PLAU_JUMP, IDC_PLAU_ERRORS, IDC_PLAU_ERRORS_LABEL, IDC_PLAU_WARNINGS,
                           IDC_PLAU_WARNINGS_LABEL };
    for (int nId : nShown)
        GetDlgItem(nId)->ShowWindow(SW_SHOW);
    // The button starts disabled and EnableJump turns it on again for a selected message that has
    // a target.
    GetDlgItem(IDC_PLAU_JUMP)->EnableWindow(FALSE);
    // OK is hidden, but Enter still reaches OnOK and acts like the jump button.
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemInt(IDC_PLAU_ERRORS, static_cast<UINT>(nErrors), FALSE);
    SetDlgItemInt(IDC_PLAU_WARNINGS, static_cast<UINT>(nWarnings), FALSE);
    // Cancel is shown only with errors and Start only without them, so a list with errors cannot
    // start the calculation from here.
    GetDlgItem(IDCANCEL)->ShowWindow(nErrors > 0 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_PLAU_START)->ShowWindow(nErrors > 0 ? SW_HIDE : SW_SHOW);
    EnableJump(m_tree.GetSelectedItem());

    CWnd* pHeading = GetDlgItem(IDC_PLAU_HEADING);
    CFont* pFont = pHeading->GetFont();
    LOGFONTA logFont = {};
    // The bold font is made once and kept in m_boldFont, because the heading uses it for as long
    // as the dialog exists.
    if (pFont != NULL && m_boldFont.GetSafeHandle() == NULL && pFont->GetLogFont(&logFont) != 0) {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
    }
    if (m_boldFont.GetSafeHandle() != NULL)
        pHeading->SetFont(&m_boldFont);
    return TRUE;
}

// Called for OK and for Enter.
void CPlauCtrlV2::CPlauDlg::OnOK()
{
    ChooseSelected();
}

// Called when "Berechnung starten" is clicked.
void CPlauCtrlV2::CPlauDlg::OnStartCalculation()
{
    EndDialog(kResultStart);
}

// Called when "Zum Eingabefeld springen" is clicked.
void CPlauCtrlV2::CPlauDlg::OnJump()
{
    ChooseSelected();
}

// Called when a message of the tree is double-clicked.
void CPlauCtrlV2::CPlauDlg::OnTreeDoubleClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    ChooseSelected();
    *pResult = 0;
}

// Called when another message of the tree is selected.
void CPlauCtrlV2::CPlauDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The item handle stands at the same place in the ANSI and the Unicode form.
    const NMTREEVIEWA* pView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    EnableJump(pView->itemNew.hItem);
    *pResult = 0;
}

const CPlauCtrlV2::CPlauEntry* CPlauCtrlV2::CPlauDlg::GetEntryOf(HTREEITEM hItem) const
{
    if (hItem == NULL || m_pList == NULL)
        return NULL;
    const DWORD_PTR nIndex = m_tree.GetItemData(hItem);
    // The item data is unsigned, so this one check rejects any index past the end.
    if (nIndex >= m_pList->m_entries.size())
        return NULL;
    return &m_pList->m_entries[nIndex];
}

void CPlauCtrlV2::CPlauDlg::ChooseSelected()
{
    const CPlauEntry* pEntry = GetEntryOf(m_tree.GetSelectedItem());
    if (pEntry == NULL)
        return;
    // The entry is copied so that GetSelectedEntry still holds it after the dialog has ended.
    m_selected = *pEntry;
    EndDialog(kResultJump);
}

void CPlauCtrlV2::CPlauDlg::EnableJump(HTREEITEM hItem)
{
    const CPlauEntry* pEntry = GetEntryOf(hItem);
    GetDlgItem(IDC_PLAU_JUMP)->EnableWindow(pEntry != NULL && HasJumpTarget(*pEntry) ? TRUE : FALSE);
}
