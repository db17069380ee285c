/*
 * Shows a module's result entries as a tree and, for the chosen entry, its rows in a list, its
 * text in a text pane and its path in a line. FillTree builds the tree from m_pEntries and stores
 * each entry's id as item data, which links items back to entries. A selection change goes through
 * OnTreeSelChanged to ShowEntry and SelectResult; the latter writes the position's selected result
 * and, when owner updates are on, redraws preview and sketches. ShowWarnings uses the same path
 * with m_bKeepSelectedResult set. Custom draw colours an item red when it or any item below it
 * fails.
 */
#include "CCommonResultsDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "CBaseData.h"
#include "CProgDB.h"
#include "OutputDocuments.h"
#include "ShowRtfTip.h"
#include "TreeItemPaths.h"

namespace
{
// Texts, translation section "CommonResultsDlg".
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "CommonResultsDlg";
const char* const kMakeDocument = "Ergebnisdokument erzeugen";
const char* const kNoResults = "Keine Rechenergebnisse";
const char* const kColumnQuantity = "Größe";
const char* const kColumnValue = "Wert";
const char* const kColumnMore = " ";
const char* const kFailed = "Nachweis nicht erfüllt";
const char* const kFailedValue = "Ausnutzungsgrad > 1";
const char* const kNotShown = "nicht nachgewiesen";
const char* const kNotShownValue = "maßgebende Kombination nicht gezeigt";
const char* const kWarning = "Warnung";
// A proof not met, and one not proven alike: neither may pass for met.
const COLORREF kFailedColour = RGB(192, 0, 0);
// Before a value that is the least the proof's governing case gives; the list shows it in
// Unicode, as Windows-1252 has no such sign.
const wchar_t* const kAtLeast = L"\x2265 ";

// The list's columns (pixels) and the icon of its rows.
const int kQuantityWidth = 170;
const int kValueWidth = 150;
const int kRowIconId = 519;

// Paragraph marks of an entry's text that the text pane shows as line breaks.
const char* const kRtfParagraph = "{\\par \\pard}";
}  // namespace

IMPLEMENT_DYNAMIC(CCommonResultsDlg, CDlgBase)

CCommonResultsDlg::CCommonResultsDlg(CWnd* pParent)
    : CDlgBase(IDD, pParent), m_pData(NULL), m_pEntries(NULL), m_pNoResultsGraph(NULL), bOwnerUpdate(false)
{
    // Translate looks the dialog's texts up in this section.
    SetTranslation(kTrFile, kTrSection);
}

CCommonResultsDlg::~CCommonResultsDlg()
{
    // The module state is switched first, so the window is destroyed under this module's
    // resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CCommonResultsDlg::SetData(void* pData)
{
    // The pointer is taken as a CBaseData; NULL makes SelectResult, RedrawOwner and OnMakeDocument
    // do nothing.
    m_pData = static_cast<CBaseData*>(pData);
}

void CCommonResultsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULTS_TREE, m_tree);
    DDX_Control(pDX, IDC_RESULTS_LIST, m_list);
    DDX_Text   (pDX, IDC_RESULTS_PATH, m_strPath);
}

// Both the ANSI and the Unicode selection notifications go to OnTreeSelChanged, which reads the
// selection from the tree itself.
BEGIN_MESSAGE_MAP(CCommonResultsDlg, CDlgBase)
    ON_BN_CLICKED(IDC_RESULTS_DOCUMENT, OnMakeDocument)
    ON_BN_CLICKED(IDC_RESULTS_TEGY, OnOpenDocuments)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_RESULTS_TREE, OnTreeSelChanged)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_RESULTS_TREE, OnTreeSelChanged)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_RESULTS_TREE, OnTreeCustomDraw)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CCommonResultsDlg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    SetDlgItemText(IDC_RESULTS_DOCUMENT, Translate(kMakeDocument));
    CImageList* pImages = g_ProgDB.GetImageList();
    m_tree.SetImageList(pImages, TVSIL_NORMAL);
    // The program's one image list serves as normal and as state images.
    m_tree.SetImageList(pImages, TVSIL_STATE);

    // The tree keeps its width, the list and the text pane share the rest; all grow downwards.
    CRect rcClient;
    GetClientRect(&rcClient);
    struct Anchor
    {
        UINT nId;
        int nLeft, nTop, nRight, nBottom;
    };
    // Each anchor gives, in percent of the client size, how far an edge follows the dialog: the
    // list's right edge moves with 60% of the width, and the text pane spans from 60% to 100%. The
    // offsets passed to Add are the edge minus that share of the current size, e.g. a right edge
    // at 400 in a 600-pixel client at 60% gives 400 - 360 = 40.
    const Anchor anchors[] = {
        { IDC_RESULTS_TREE, 0, 0, 0, 100 },    { IDC_RESULTS_PATH, 0, 0, 60, 0 },
        { IDC_RESULTS_LIST, 0, 0, 60, 100 },   { IDC_RESULTS_TEXT, 60, 0, 100, 100 },
        { IDC_RESULTS_DOCUMENT, 0, 100, 0, 100 }, { IDC_RESULTS_TEGY, 0, 100, 0, 100 },
    };
    for (const Anchor& a : anchors) {
        CWnd* pCtrl = GetDlgItem(a.nId);
        // A control missing from the template is skipped.
        if (pCtrl == NULL)
            continue;
        CRect rc;
        pCtrl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        m_resizeCtrl.Add(pCtrl->m_hWnd, a.nLeft, a.nTop, a.nRight, a.nBottom,
                         rc.left - a.nLeft * rcClient.Width() / 100, rc.top - a.nTop * rcClient.Height() / 100,
                         rc.right - a.nRight * rcClient.Width() / 100, rc.bottom - a.nBottom * rcClient.Height() / 100);
    }
    // Returning FALSE leaves the focus unset by the framework.
    return FALSE;
}

void CCommonResultsDlg::OnSize(UINT nType, int cx, int cy)
{
    CDlgBase::OnSize(nType, cx, cy);
    LayoutList();
}

void CCommonResultsDlg::LayoutList()
{
    CWnd* pText = GetDlgItem(IDC_RESULTS_TEXT);
    // Size messages can come before the controls exist, so nothing is laid out until all three
    // windows are there.
    if (!::IsWindow(m_list.GetSafeHwnd()) || !::IsWindow(m_tree.GetSafeHwnd()) || pText == NULL)
        return;
    CRect rcTree;
    CRect rcList;
    CRect rcText;
    CRect rcClient;
    m_tree.GetWindowRect(&rcTree);
    m_list.GetWindowRect(&rcList);
    pText->GetWindowRect(&rcText);
    ScreenToClient(&rcTree);
    ScreenToClient(&rcList);
    ScreenToClient(&rcText);
    GetClientRect(&rcClient);
    // The margin between tree and list is kept at the right edge as well.
    const int nGap = std::max(0, static_cast<int>(rcList.left - rcTree.right));
    // E.g. tree right at 200 and list left at 210 give a gap of 10; with the pane's left at 600
    // the list ends at 590.
    const int nRight = pText->IsWindowVisible() ? rcText.left - nGap : rcClient.right - nGap;
    // Resized only when the width stays positive and actually changes.
    if (nRight > rcList.left && nRight != rcList.right)
        m_list.SetWindowPos(NULL, 0, 0, nRight - rcList.left, rcList.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int nColumns = Header_GetItemCount(ListView_GetHeader(m_list.m_hWnd));
    for (int c = 0; c < nColumns; ++c) {
        // The last column fills the list, but never cuts a longer text (a warning): the list
        // scrolls sideways to it instead.
        m_list.SetColumnWidth(c, LVSCW_AUTOSIZE);
        // The width by contents alone, kept to compare with the width that includes the caption.
        const int nContents = m_list.GetColumnWidth(c);
        m_list.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
        if (m_list.GetColumnWidth(c) < nContents)
            m_list.SetColumnWidth(c, nContents);
    }
}

// Enter and Escape do not close the page.
void CCommonResultsDlg::OnOK()
{
}

void CCommonResultsDlg::OnCancel()
{
}

void CCommonResultsDlg::EnableOwnerUpdate(BOOL bOn)
{
    bOwnerUpdate = bOn != FALSE;
}

void CCommonResultsDlg::ClearEntry()
{
    m_list.DeleteAllItems();
    // DeleteColumn(0) returns nonzero while a column was removed, so the loop removes all columns.
    while (m_list.DeleteColumn(0))
        ;
    SetDlgItemText(IDC_RESULTS_TEXT, "");
    if (CWnd* pText = GetDlgItem(IDC_RESULTS_TEXT))
        pText->ShowWindow(SW_HIDE);
    m_strPath.Empty();
    SetDlgItemText(IDC_RESULTS_PATH, "");
}

void CCommonResultsDlg::FillTree(BOOL bExpand)
{
    if (m_pEntries == NULL)
        return;
    // Filling anew drops the warnings note, so the text ShowWarnings adds lasts only until the
    // tree is rebuilt.
    m_strWarningsWhere.Empty();
    m_tree.DeleteAllItems();
    ClearEntry();
    HTREEITEM hFirst = NULL;
    // Top-level items are opened once their children are in: an item without children stays shut.
    std::vector<HTREEITEM> topLevel;
    for (const CResultEntry& entry : *m_pEntries) {
        HTREEITEM hItem = NULL;
        // An entry whose path yields no item is skipped and gets no id in the tree.
        if (!InsertTreeItemByPath(&hItem, entry.path, &m_tree, TVI_LAST, FALSE) || hItem == NULL)
            continue;
        m_tree.SetItemData(hItem, static_cast<DWORD_PTR>(entry.id));
        const int nImage = g_ProgDB.GetImageIndex(entry.iconId);
        m_tree.SetItemImage(hItem, nImage, nImage);
        // A path without a backslash is a top-level item: bold, and collected so it can be
        // expanded once all children are in.
        if (entry.path.Find('\\') < 0) {
            m_tree.SetItemState(hItem, TVIS_BOLD, TVIS_BOLD);
            m_tree.EnsureVisible(hItem);
            topLevel.push_back(hItem);
        }
        // EnsureVisible opens the item's parents, so an entry marked expanded is shown with its
        // path open.
        if (entry.expanded)
            m_tree.EnsureVisible(hItem);
        if (hFirst == NULL)
            hFirst = hItem;
    }
    for (HTREEITEM hItem : topLevel) {
        if (bExpand)
            m_tree.Expand(hItem, TVE_EXPAND);
    }
    // Selecting the first inserted item sends the selection notification, so ShowEntry and
    // SelectResult run for it.
    if (hFirst != NULL)
        m_tree.SelectItem(hFirst);
    m_tree.SetBkColor(RGB(255, 255, 255));
    RedrawTree(&m_tree);
    UpdateData(FALSE);
}

void CCommonResultsDlg::ShowNoResults()
{
    // Without the graph handed over nothing changes, not even the tree.
    if (m_pNoResultsGraph == NULL)
        return;
    m_tree.DeleteAllItems();
    ClearEntry();
    m_tree.InsertItem(Translate(kNoResults));
    CBaseData::ShowNoResultsText(m_pNoResultsGraph);
}

void CCommonResultsDlg::ClearResults()
{
    // The note is dropped even when the tree window does not exist yet.
    m_strWarningsWhere.Empty();
    if (!::IsWindow(m_tree.GetSafeHwnd()))
        return;
    m_tree.DeleteAllItems();
    ClearEntry();
    RedrawTree(&m_tree);
    UpdateData(FALSE);
}

BOOL CCommonResultsDlg::ShowWarnings(const CString& strWhere)
{
    if (m_pEntries == NULL || !::IsWindow(m_tree.GetSafeHwnd()))
        return FALSE;
    for (const CResultEntry& entry : *m_pEntries) {
        // Only the first entry flagged as warnings counts; if it has no item in the tree the call
        // returns FALSE without trying another.
        if (!entry.ofWarnings)
            continue;
        const HTREEITEM hItem = FindItem(TVI_ROOT, entry.id);
        if (hItem == NULL)
            return FALSE;
        m_strWarningsWhere = strWhere;
        // Shown anew also where it is chosen already (a copy, as OnTreeSelChanged shows it). The
        // sketches keep the result they show: the warnings have none of their own.
        if (m_tree.GetSelectedItem() == hItem) {
            const CResultEntry shown = entry;
            ShowEntry(shown);
        } else {
            // While the flag is set, the selection notification shows the entry but does not call
            // SelectResult.
            m_bKeepSelectedResult = true;
            m_tree.SelectItem(hItem);
            m_bKeepSelectedResult = false;
        }
        m_tree.EnsureVisible(hItem);
        UpdateData(FALSE);
        return TRUE;
    }
    return FALSE;
}

HTREEITEM CCommonResultsDlg::FindItem(HTREEITEM hParent, int nId) const
{
    // Depth-first: each sibling is checked, then its subtree, so the first match in tree order
    // wins when ids repeat.
    HTREEITEM hItem = hParent == TVI_ROOT ? m_tree.GetRootItem() : m_tree.GetChildItem(hParent);
    for (; hItem != NULL; hItem = m_tree.GetNextSiblingItem(hItem)) {
        if (static_cast<int>(m_tree.GetItemData(hItem)) == nId)
            return hItem;
        if (const HTREEITEM hBelow = FindItem(hItem, nId))
            return hBelow;
    }
    return NULL;
}

void CCommonResultsDlg::ShowEntry(const CResultEntry& entry)
{
    ClearEntry();
    m_list.SetImageList(g_ProgDB.GetImageList(), LVSIL_SMALL);
    // The first row decides the columns; an entry without rows shows the quantity column alone.
    const size_t nColumns = entry.rows.empty() || entry.rows[0].empty() ? 1 : entry.rows[0].size();
    for (size_t c = 0; c < nColumns; ++c) {
        const CString strCaption = c == 0 ? Translate(kColumnQuantity) : c == 1 ? Translate(kColumnValue)
                                                                                : CString(kColumnMore);
        m_list.InsertColumn(static_cast<int>(c), strCaption, LVCFMT_LEFT, c == 0 ? kQuantityWidth : kValueWidth);
    }
    const int nRowImage = g_ProgDB.GetImageIndex(kRowIconId);
    for (size_t r = 0; r < entry.rows.size(); ++r) {
        const std::vector<CString>& row = entry.rows[r];
        // An empty row still takes a line, with an empty first cell.
        const int nItem = m_list.InsertItem(static_cast<int>(r), row.empty() ? CString() : row[0], nRowImage);
        for (size_t c = 1; c < row.size() && c < nColumns; ++c)
            m_list.SetItemText(nItem, static_cast<int>(c), row[c]);
    }
    if (nColumns > 1) {
        // Lower bounds apply only to entries flagged notShown; an index must name a row with a
        // value cell, others are ignored.
        for (size_t r : entry.notShown ? entry.lowerBounds : std::vector<size_t>()) {
            if (r < entry.rows.size() && entry.rows[r].size() > 1)
                SetValueAtLeast(static_cast<int>(r), entry.rows[r][1]);
        }
    }
    // Marks go below the entry's rows, with their value in column 1 only when the list has one.
    const auto AddMark = [&](const CString& strQuantity, const CString& strValue) {
        const int nItem = m_list.InsertItem(m_list.GetItemCount(), strQuantity, nRowImage);
        if (nColumns > 1)
            m_list.SetItemText(nItem, 1, strValue);
    };
    // Why it fails: the reason the module gives, else its utilisation where that says it.
    if (entry.Failed())
        AddMark(Translate(kFailed), !entry.failedValue.IsEmpty() ? entry.failedValue
                                    : entry.utilisation > 1.0    ? Translate(kFailedValue)
                                                                 : CString());
    if (entry.notShown)
        AddMark(Translate(kNotShown), Translate(kNotShownValue));
    for (const CString& strWarning : entry.warnings) {
        // Without a value column the warning stands in the quantity's.
        if (nColumns > 1)
            AddMark(Translate(kWarning), strWarning);
        else
            AddMark(strWarning, CString());
    }

    // Only the warnings entry gets the note; e.g. text "A" and note "B" give "A", a blank line,
    // then "B".
    CString strText = entry.text;
    if (entry.ofWarnings && !m_strWarningsWhere.IsEmpty())
        strText += (strText.IsEmpty() ? "" : "\n\n") + m_strWarningsWhere;
    // Bare \n and \r\n both end up as \r\n, the line end a multi-line edit control breaks on.
    strText.Remove('\r');
    strText.Replace("\n", "\r\n");
    // Paragraph marks become breaks too; the tip callback below still receives the untouched
    // entry.text.
    strText.Replace(kRtfParagraph, "\r\n");
    SetDlgItemText(IDC_RESULTS_TEXT, strText);
    if (CWnd* pText = GetDlgItem(IDC_RESULTS_TEXT))
        pText->ShowWindow(strText.IsEmpty() ? SW_HIDE : SW_SHOW);
    LayoutList();
    m_strPath = entry.path;
    // The tip routine may rebuild the module's entries, which is why callers pass a copy of the
    // entry.
    if (ShowRtfTipCallback != NULL)
        ShowRtfTipCallback(entry.text);
}

void CCommonResultsDlg::SetValueAtLeast(int nItem, const CString& strValue)
{
    // The first call measures the code-page 1252 text including its terminator, e.g. "12,5" gives
    // 5; a result of 0 still leaves a one-character buffer.
    const int nLength = ::MultiByteToWideChar(1252, 0, strValue, -1, NULL, 0);
    std::wstring strText(kAtLeast);
    std::wstring strWide(static_cast<size_t>(std::max(nLength, 1)), L'\0');
    ::MultiByteToWideChar(1252, 0, strValue, -1, &strWide[0], nLength);
    // c_str stops at the terminator, so the buffer's trailing zero is not appended.
    strText += strWide.c_str();
    LVITEMW item = {};
    item.iSubItem = 1;
    // Sent as LVM_SETITEMTEXTW so the sign reaches the list; only subitem 1 of the row changes.
    item.pszText = &strText[0];
    ::SendMessageW(m_list.m_hWnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
}

void CCommonResultsDlg::RedrawOwner()
{
    // Redraws only when enabled and a position is set; the preview is refreshed before the 2D and
    // 3D drawings.
    if (!bOwnerUpdate || m_pData == NULL)
        return;
    m_pData->RefreshPreview(0);
    m_pData->Draw2D(NULL);
    m_pData->Draw3D(NULL);
}

void CCommonResultsDlg::SelectResult(int nId)
{
    // Choosing the result already selected does not redraw.
    if (m_pData == NULL || nId == m_pData->m_nSelResult)
        return;
    m_pData->m_nSelResult = nId;
    RedrawOwner();
}

void CCommonResultsDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pEntries == NULL || m_pEntries->empty())
        return;
    HTREEITEM hItem = m_tree.GetSelectedItem();
    if (hItem == NULL)
        return;
    // An item whose id is no entry's (a level made for a path) leaves list and text as they
    // are; its id is the selected result all the same.
    const int nId = static_cast<int>(m_tree.GetItemData(hItem));
    if (const CResultEntry* pEntry = FindEntry(nId)) {
        // A copy: the tip routine may have the module rebuild its entries.
        const CResultEntry shown = *pEntry;
        ShowEntry(shown);
    }
    // Skipped while ShowWarnings selects, so the sketches keep their result.
    if (!m_bKeepSelectedResult)
        SelectResult(nId);
    UpdateData(FALSE);
}

const CResultEntry* CCommonResultsDlg::FindEntry(int nId) const
{
    if (m_pEntries == NULL)
        return NULL;
    for (const CResultEntry& entry : *m_pEntries) {
        if (entry.id == nId)
            return &entry;
    }
    return NULL;
}

bool CCommonResultsDlg::HasFailed(HTREEITEM hItem) const
{
    // An item counts as failed when its own entry is not met, or, checked recursively, any item
    // below it.
    const CResultEntry* pEntry = FindEntry(static_cast<int>(m_tree.GetItemData(hItem)));
    if (pEntry != NULL && pEntry->NotMet())
        return true;
    for (HTREEITEM hChild = m_tree.GetChildItem(hItem); hChild != NULL; hChild = m_tree.GetNextSiblingItem(hChild)) {
        if (HasFailed(hChild))
            return true;
    }
    return false;
}

void CCommonResultsDlg::OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTVCUSTOMDRAW* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Asking for item notifications at prepaint is what makes CDDS_ITEMPREPAINT arrive.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    // A group is red as well when one of its members failed: shut, it would hide the failure.
    if (HasFailed(reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec)))
        pDraw->clrText = kFailedColour;
}

void CCommonResultsDlg::SetDocumentButton(BOOL bShow, const CStringArray& documents)
{
    // The list is copied, so the caller's array need not outlive the call.
    m_documents.Copy(documents);
    if (CWnd* pButton = GetDlgItem(IDC_RESULTS_TEGY))
        pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CCommonResultsDlg::OnOpenDocuments()
{
    // Each document goes to the shell in list order; an empty list opens nothing.
    for (INT_PTR i = 0; i < m_documents.GetSize(); ++i)
        OpenWithShell(m_documents[i]);
}

void CCommonResultsDlg::OnMakeDocument()
{
    if (m_pData == NULL)
        return;
    // Reads the dialog's fields into its members before the output is made.
    UpdateData(TRUE);
    const int nSelected = m_pData->m_nSelResult;
    m_pData->PrepareOutput();
    m_pData->OpenOutput();
    // After output both selections are -1; a previous selection other than -1 is restored and
    // redrawn, e.g. 3 becomes -1 and then 3 again, while -1 stays -1 without a redraw.
    m_pData->m_nSelResult = -1;
    m_pData->m_nShownDiagram = -1;
    if (nSelected != -1) {
        m_pData->m_nSelResult = nSelected;
        RedrawOwner();
    }
}
