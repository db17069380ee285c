#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <afxtempl.h>

#include "CResizeCtrl.h"
#include "CTranslationSection.h"

// Base of each module's main input dialog: the dialog a plug-in embeds into the host's window
// and fills with its input pages, one page per tab of a tab control. It keeps the window's
// initial size, makes Enter and Escape do nothing (the embedded dialog must never end itself)
// and switches pages through OnTabChanged, also when a tab is selected from code (SelectTab).
//
// A module's main dialog sets its translation section and registers its pages with AddPage in
// its constructor (each page already holding the data object); its OnInitDialog calls
// CMainDlgBase::OnInitDialog (which translates the dialog's own texts), then CreatePages and its
// layout routine, which calls PlacePages and also runs after every WM_SIZE. Its OnTabChanged adds
// its own steps around SwitchPages.
class CMainDlgBase : public CDialog
{
    DECLARE_DYNCREATE(CMainDlgBase)

public:
    CMainDlgBase();
    explicit CMainDlgBase(UINT nIDTemplate, CWnd* pParent = NULL);
    virtual ~CMainDlgBase();

    CMainDlgBase(const CMainDlgBase&) = delete;
    CMainDlgBase& operator=(const CMainDlgBase&) = delete;

    // The outer size of the window when it was initialised, in pixels.
    void GetInitialSize(int* pWidth, int* pHeight) const;

    // Overridables, after CDialog's.
    // Switches the pages to the tab control's selection. The base does so for the pages of
    // CreatePages (SwitchPages) and nothing before; a module's override adds its own steps.
    virtual void OnTabChanged();

    // Selects a tab from code and lets the dialog switch pages as a click does: by id on a
    // CTRXTabCtrl, by position on a plain tab control. Nothing when that tab is selected already,
    // except tab 0, whose page is always switched to again.
    void SelectTab(int nTab, CTabCtrl* pTabCtrl);

    // The dialog's own data exchange, then that of every page in tab order (UpdatePage); the
    // result of the dialog's own. The host's "GetData" saves with it, "SetData" fills with it.
    BOOL UpdateAllPages(BOOL bSave);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Keeps the initial size and translates the dialog's texts; returns FALSE (the dialog sets
    // no focus).
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The selection change of the tab control of CreatePages runs OnTabChanged.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Helpers of the main-dialog contract.
    // File and section of the dialog's texts: its window texts, tab captions and tip file names
    // (application "TRX Eingabe").
    void SetTranslation(const char* pszTrFile, const char* pszSection);
    CString Translate(const char* pszText) const;
    // Registers a page, in tab order: the page object (not owned), its template, its tab caption
    // (translated when the tab is inserted) and the name of its tip file (empty: the page sends no
    // tip when shown). Answers the page's tab position.
    int AddPage(CDialog* pPage, UINT nIDTemplate, const char* pszCaption, const char* pszTipFile);
    int GetPageCount() const { return static_cast<int>(m_pages.GetSize()); }
    // NULL for a position without page.
    CDialog* GetPage(int nPage) const;
    // Creates every page as a child dialog from its template, in tab order, then inserts one tab
    // per page at the positions 0, 1, ... with its caption. The tab control's selection changes
    // then reach OnTabChanged. FALSE when a page's window could not be made.
    BOOL CreatePages(CTabCtrl* pTabCtrl);
    // Shows the page at nSelected: first every other page saves into the data object (tab
    // order); then the host gets the selected page's tip, the selected page is shown, the others
    // hidden, and the selected page is filled from the data object, which the other pages have
    // just brought up to date. A position without page hides and saves them all.
    void SwitchPages(int nSelected);
    // Moves one page's data: TRUE saves, FALSE fills. The base runs the page's UpdateData
    // (CDlgBase's own for its pages); FALSE for a page without window.
    virtual BOOL UpdatePage(int nPage, BOOL bSave);
    // Lays out the tab control (its margin kept on all sides), the placeholder of the pages
    // inside it, and every page that has a window on the placeholder. The first run registers
    // both with the resize controller, measured in client coordinates. Nothing until the
    // dialog, the tab control and the placeholder exist.
    void PlacePages(UINT nIDPlaceholder);

    // Data, in declaration order.
    int m_nInitialWidth;
    int m_nInitialHeight;
    CResizeCtrl m_resizeCtrl;

private:
    struct PageEntry
    {
        CDialog* pPage;
        UINT nIDTemplate;
        CString strCaption;
        CString strTipFile;
    };
    CArray<PageEntry, const PageEntry&> m_pages;
    CTabCtrl* m_pTabCtrl;       // the tab control of CreatePages
    CTranslationSection m_texts;
};
