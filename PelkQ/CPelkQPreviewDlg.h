#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "CButtonST.h"
#include "CDlgBase.h"
#include "CPelkQPreviewDlg2D.h"
#include "CPelkQPreviewDlg3D.h"
#include "CPelkQPreviewDlgRTF.h"
#include "CPelkQPreviewDlgResu.h"

class CPelkQData;

// The preview beside the laterally loaded pile's input dialog: the 3D sketch, the 2D sketch,
// the result document with buttons to edit and print it, and the result diagrams, on a tab
// control. The host creates it for an input dialog ("CreatePreviewDlg") and deletes it; it
// shows the input dialog's module data.
class CPelkQPreviewDlg : public CDlgBase
{
public:
    // The pages in tab order.
    enum
    {
        PAGE_3D = 0,
        PAGE_2D = 1,
        PAGE_OUTPUT = 2,
        PAGE_RESULTS = 3,
        PAGE_COUNT = 4,
    };

    CPelkQPreviewDlg();
    virtual ~CPelkQPreviewDlg();

    // The module data (CPelkQData*), passed on to the pages; NULL lets the preview go of it.
    virtual void SetData(void* pData) override;

    // Shows the page of the tab unless it is shown already; with bNotify the input dialog takes
    // part (the results tab is selected there for the result diagrams).
    void SelectPage(int nTab, BOOL bNotify);
    // The tab shown; -1 before the window exists.
    int GetCurrentPage() const;
    // The last tab shown other than the result diagrams, for the input dialog to return to.
    int GetLastPage() const { return m_nLastPage; }
    // The 3D page restores the position's perspective (after a document was read).
    void RestorePerspective();

    CVistrel2D* GetGraph2D() { return &m_page2D.m_graph; }
    CVistrel2D* GetResultGraph() { return &m_pageResu.m_graph; }
    CVistrel3D* GetGraph3D() { return &m_page3D.m_graph; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // Enter and Escape leave the preview open.
    virtual void OnOK() override;
    virtual void OnCancel() override;

    void OnPageChanged(BOOL bNotify);
    void LayoutPages();
    void ShowButtons(int nTab);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEditOutput();
    afx_msg void OnPrintOutput();
    DECLARE_MESSAGE_MAP()

private:
    // The pages in tab order.
    CPelkQPreviewPage* GetPage(int nTab);
    // The result document's path; empty for an unnamed position.
    CString GetOutputFile();

    // Data, in declaration order.
    CTabCtrl m_tab;
    CButtonST m_btnPrint;
    CButtonST m_btnEdit;
    int m_nLastPage;
    CPelkQPreviewDlg2D m_page2D;
    CPelkQPreviewDlg3D m_page3D;
    CPelkQPreviewDlgRTF m_pageRtf;
    CPelkQPreviewDlgResu m_pageResu;
    CPelkQData* m_pData;
};
