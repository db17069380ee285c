#pragma once

#include <afxwin.h>

#include "CResizeCtrl.h"
#include "CVarDefGrid.h"
#include "CVexaSubDlg.h"
#include "PagesResource.h"

class CBaseData;

// The first page of a module's input dialog: the position's variable sheet in a grid that
// fills the page, or, with the document editor switched on ("bVexa"), the position's text
// document on the editor page in its place. Enter and Escape never close it.
class CDlgVarDef : public CDialog
{
    DECLARE_DYNAMIC(CDlgVarDef)

public:
    explicit CDlgVarDef(CWnd* pParent = NULL);
    virtual ~CDlgVarDef();

    CDlgVarDef(const CDlgVarDef&) = delete;
    CDlgVarDef& operator=(const CDlgVarDef&) = delete;

    enum { IDD = IDD_DLGVARDEF };

    // Hands the page, its grid and its editor page the position, and the position's text
    // document its editor page; called right after construction.
    void SetData(CBaseData* pData);
    // Loading (bSave FALSE) shows the grid or, with the editor switched on, the editor page and
    // fills it from the position (a position that has only its sheet gets it as its document);
    // saving writes back the one that was loaded, whatever the setting says by then. Then the
    // dialog data exchange.
    void ExchangeData(BOOL bSave);
    // Whether the last load showed the editor page.
    bool IsEditorShown() const { return m_bEditorShown; }
    virtual BOOL DestroyWindow() override;

    // Data
    CVarDefGrid m_grid;
    CVexaSubDlg m_editorPage;
    CResizeCtrl m_resizeCtrl;
    CBaseData* m_pData;             // the position; not owned

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    // Called when the page changes its size: the grid and the editor page fill it.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // The position's document no longer has an editor page.
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The editor page is made when it is first shown: with the setting off nothing of the
    // editor exists. Whether it exists.
    bool CreateEditorPage();
    // The grid and the editor page fill the page.
    void Layout();

    bool m_bEditorShown;
    bool m_bEditorLaidOut;
};
