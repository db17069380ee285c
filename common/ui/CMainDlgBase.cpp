/*
 * Implements the shared base of the main input dialogs: pages are kept as entries in tab order,
 * made into child dialogs by CreatePages, and switched when the tab selection changes. A change
 * arrives through OnNotify, or through SelectTab when set from code, and ends in OnTabChanged,
 * which calls SwitchPages. SwitchPages and UpdateAllPages move data only through UpdatePage. The
 * tab control pointer is set only in CreatePages, so tab notifications and OnTabChanged do nothing
 * before that call. The entries hold page pointers; the pages are not deleted here.
 */
#include "CMainDlgBase.h"

#include <vector>

#include "CDlgBase.h"
#include "CTRXTabCtrl.h"
#include "ShowRtfTip.h"
#include "TabPageLayout.h"

IMPLEMENT_DYNCREATE(CMainDlgBase, CDialog)

CMainDlgBase::CMainDlgBase() : m_nInitialWidth(0), m_nInitialHeight(0), m_pTabCtrl(NULL)
{
}

CMainDlgBase::CMainDlgBase(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nInitialWidth(0), m_nInitialHeight(0), m_pTabCtrl(NULL)
{
}

CMainDlgBase::~CMainDlgBase()
{
    // Runs the window's destruction under the MFC state of the module this code is linked into,
    // not the state of whoever deletes the dialog.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CMainDlgBase::GetInitialSize(int* pWidth, int* pHeight) const
{
    *pWidth = m_nInitialWidth;
    *pHeight = m_nInitialHeight;
}

void CMainDlgBase::OnTabChanged()
{
    // A tab control object whose window was not created yet gives a null handle, which IsWindow
    // rejects.
    if (m_pTabCtrl != NULL && ::IsWindow(m_pTabCtrl->GetSafeHwnd()))
        SwitchPages(m_pTabCtrl->GetCurSel());
}

void CMainDlgBase::SelectTab(int nTab, CTabCtrl* pTabCtrl)
{
    if (pTabCtrl == NULL)
        return;
    // A CTRXTabCtrl is handled by tab id, so the current selection is compared by id as well.
    if (IsClassName(pTabCtrl, "CTRXTabCtrl")) {
        CTRXTabCtrl* pTabs = static_cast<CTRXTabCtrl*>(pTabCtrl);
        if (pTabs->GetCurSelId() == nTab && nTab != 0)
            return;
        pTabs->SelectTabById(nTab);
    } else {
        if (pTabCtrl->GetCurSel() == nTab && nTab != 0)
            return;
        pTabCtrl->SetCurSel(nTab);
    }
    // Setting the selection from code raises no selection change.
    OnTabChanged();
}

BOOL CMainDlgBase::UpdateAllPages(BOOL bSave)
{
    // The pages' results are not combined: only the dialog's own exchange decides the return
    // value.
    const BOOL bResult = CWnd::UpdateData(bSave);
    for (int i = 0; i < GetPageCount(); ++i)
        UpdatePage(i, bSave);
    return bResult;
}

void CMainDlgBase::DoDataExchange(CDataExchange* pDX)
{
}

BOOL CMainDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rcWindow;
    // Only the width and height are kept, so the screen position of the rectangle does not matter.
    GetWindowRect(&rcWindow);
    m_nInitialWidth = rcWindow.Width();
    m_nInitialHeight = rcWindow.Height();
    // Before the pages exist: their texts are theirs.
    m_texts.TranslateWindow(m_hWnd);
    return FALSE;
}

void CMainDlgBase::OnOK()
{
}

void CMainDlgBase::OnCancel()
{
}

BOOL CMainDlgBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    // Comparing hwndFrom leaves the notifications of any other tab control to CDialog.
    if (m_pTabCtrl != NULL && pNMHDR != NULL && pNMHDR->code == TCN_SELCHANGE &&
        pNMHDR->hwndFrom == m_pTabCtrl->GetSafeHwnd()) {
        OnTabChanged();
        *pResult = 0;
        // Returning TRUE with *pResult 0 marks the notification as handled, so CDialog's message
        // map does not see it too.
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CMainDlgBase::SetTranslation(const char* pszTrFile, const char* pszSection)
{
    m_texts.Set(pszTrFile, pszSection);
}

CString CMainDlgBase::Translate(const char* pszText) const
{
    return m_texts.Translate(pszText);
}

int CMainDlgBase::AddPage(CDialog* pPage, UINT nIDTemplate, const char* pszCaption, const char* pszTipFile)
{
    PageEntry entry;
    entry.pPage = pPage;
    entry.nIDTemplate = nIDTemplate;
    entry.strCaption = pszCaption;
    entry.strTipFile = pszTipFile;
    // CArray::Add returns the new index, so the first page is at position 0, the next at 1, and so
    // on.
    return static_cast<int>(m_pages.Add(entry));
}

CDialog* CMainDlgBase::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        return NULL;
    return m_pages[nPage].pPage;
}

BOOL CMainDlgBase::CreatePages(CTabCtrl* pTabCtrl)
{
    BOOL bAll = TRUE;
    for (int i = 0; i < GetPageCount(); ++i) {
        // Each page is tried even after one fails, and pPage must not be null. Tabs are still
        // inserted for failed pages, so tab positions stay equal to page positions.
        if (!m_pages[i].pPage->Create(m_pages[i].nIDTemplate, this))
            bAll = FALSE;
    }
    // A null control is stored as well; OnNotify and OnTabChanged then ignore every selection
    // change.
    m_pTabCtrl = pTabCtrl;
    if (pTabCtrl != NULL) {
        for (int i = 0; i < GetPageCount(); ++i)
            pTabCtrl->InsertItem(TCIF_TEXT, i, Translate(m_pages[i].strCaption), 0, 0);
    }
    return bAll;
}

void CMainDlgBase::SwitchPages(int nSelected)
{
    // Saving every other page first: the selected one then shows what a later page changed.
    for (int i = 0; i < GetPageCount(); ++i) {
        if (i != nSelected)
            UpdatePage(i, TRUE);
    }
    // For example, with three pages and nSelected 1, pages 0 and 2 save first, then page 1 gets
    // its tip, is shown and is filled. A selection of -1 from GetCurSel gives no page here.
    CDialog* pSelected = GetPage(nSelected);
    if (pSelected != NULL)
        ShowRtfTip(m_texts.GetFile(), m_texts.GetSection(), m_pages[nSelected].strTipFile);
    for (int i = 0; i < GetPageCount(); ++i) {
        CDialog* pPage = m_pages[i].pPage;
        // A page whose Create failed has no window and is left alone.
        if (::IsWindow(pPage->GetSafeHwnd()))
            pPage->ShowWindow(i == nSelected ? SW_SHOW : SW_HIDE);
    }
    if (pSelected != NULL)
        UpdatePage(nSelected, FALSE);
}

BOOL CMainDlgBase::UpdatePage(int nPage, BOOL bSave)
{
    CDialog* pPage = GetPage(nPage);
    if (pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()))
        return FALSE;
    // CWnd::UpdateData is not virtual, so the cast is what makes the call reach CDlgBase's
    // version.
    if (pPage->IsKindOf(RUNTIME_CLASS(CDlgBase)))
        return static_cast<CDlgBase*>(pPage)->UpdateData(bSave);
    return pPage->UpdateData(bSave);
}

void CMainDlgBase::PlacePages(UINT nIDPlaceholder)
{
    // The list is rebuilt on every call in tab order, so the layout always gets every registered
    // page as a CWnd.
    std::vector<CWnd*> pages;
    for (int i = 0; i < GetPageCount(); ++i)
        pages.push_back(m_pages[i].pPage);
    PlaceTabPages(this, m_resizeCtrl, m_pTabCtrl, GetDlgItem(nIDPlaceholder), pages);
}
