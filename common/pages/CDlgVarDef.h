#pragma once

#include <afxwin.h>

#include "CResizeCtrl.h"
#include "CVarDefGrid.h"
#include "PagesResource.h"

class CBaseData;

// The first page of a module's input dialog: the position's variable sheet in a grid that
// fills the page. Enter and Escape never close it.
class CDlgVarDef : public CDialog
{
    DECLARE_DYNAMIC(CDlgVarDef)

public:
    explicit CDlgVarDef(CWnd* pParent = NULL);
    virtual ~CDlgVarDef();

    CDlgVarDef(const CDlgVarDef&) = delete;
    CDlgVarDef& operator=(const CDlgVarDef&) = delete;

    enum { IDD = IDD_DLGVARDEF };

    // Hands the page and its grid the position; called right after construction.
    void SetData(CBaseData* pData);
    // Moves the sheet between the grid and the position (bSave: grid into the sheet), then
    // runs the dialog data exchange.
    void ExchangeData(BOOL bSave);
    virtual BOOL DestroyWindow() override;

    // Data
    CVarDefGrid m_grid;
    CResizeCtrl m_resizeCtrl;
    CBaseData* m_pData;             // the position; not owned

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    // Called when the page changes its size: the grid fills it.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
