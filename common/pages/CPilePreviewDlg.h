#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <vector>

#include "CButtonST.h"
#include "CDlgBase.h"
#include "CPileData.h"
#include "CPilePreview.h"
#include "CPilePreviewDlg2D.h"
#include "CPilePreviewDlg3D.h"
#include "CPilePreviewDlgRTF.h"
#include "CPilePreviewDlgResu.h"
#include "CPlugInInputDlg.h"

// The preview beside a pile module's input dialog: the 3D sketch, the 2D sketch, the result
// document with buttons to edit and print it, and the result sketch, on a tab control. The host
// creates it for an input dialog ("CreatePreviewDlg") and deletes it; it shows the input
// dialog's module data, which draws the sketches. The module names its texts, tips and button
// pictures and has its own templates of the shared ids.
class CPilePreviewDlg : public CDlgBase, public CPilePreview
{
public:
    // A module's texts: file and section of the translations, the tip file of each tab, the
    // bitmaps of the buttons "bearbeiten" and "drucken" (0: text only).
    struct CModuleTexts
    {
        const char* pszTrFile;
        const char* pszSection;
        const char* pszTips[PAGE_COUNT];
        UINT nEditBitmap;
        UINT nPrintBitmap;
    };

    explicit CPilePreviewDlg(const CModuleTexts& texts);
    virtual ~CPilePreviewDlg();

    // The preview made for an input dialog of the module (TData its data): bound to the data,
    // created and given the host's window; 0 for another module's dialog.
    template <class TDlg, class TData>
    static INT_PTR CreateFor(CWnd* pParent, CPlugInInputDlg* pInputDlg)
    {
        TData* pData = pInputDlg != NULL ? dynamic_cast<TData*>(&pInputDlg->GetPositionData()) : NULL;
        return pData != NULL ? CreateBeside(new TDlg, pData, pInputDlg, pParent) : 0;
    }

    // The module data, passed on to the pages; NULL lets the preview go of it.
    void SetPileData(CPileData* pData);

    virtual void SelectPage(int nTab, BOOL bNotify) override;
    virtual int GetCurrentPage() const override;
    virtual int GetLastPage() const override { return m_nLastPage; }
    virtual void RestorePerspective() override;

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
    // "bearbeiten" and "drucken" at the top right.
    void PlaceButtons();
    void ShowButtons(int nTab);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEditOutput();
    afx_msg void OnPrintOutput();
    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CreateBeside(CPilePreviewDlg* pDlg, CPileData* pData, CPlugInInputDlg* pInputDlg, CWnd* pParent);
    // The pages in tab order.
    CPilePreviewPage* GetPage(int nTab);
    // The result document's path; empty for an unnamed position.
    CString GetOutputFile();
    // A bitmap of the module beside a button's text.
    void SetButtonPicture(CButtonST& button, UINT nBitmap);

    // Data, in declaration order.
    const CModuleTexts& m_texts;
    CTabCtrl m_tab;
    CButtonST m_btnPrint;
    CButtonST m_btnEdit;
    int m_nLastPage;
    CPilePreviewDlg3D m_page3D;
    CPilePreviewDlg2D m_page2D;
    CPilePreviewDlgRTF m_pageRtf;
    CPilePreviewDlgResu m_pageResu;
    CPileData* m_pData;
    std::vector<CSize> m_buttonSizes;   // "drucken" and "bearbeiten" as the template makes them
};
