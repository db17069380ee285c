#pragma once

#include <afxcmn.h>

#include "CCommonResultsDlg.h"
#include "CDlgVarDef.h"
#include "CMainDlgBase.h"
#include "CPelkQBomeDlg.h"
#include "CPelkQData.h"
#include "CPelkQGeomDlg.h"
#include "CPelkQLastDlg.h"
#include "CPelkQSteuDlg.h"
#include "CPlugInInputDlg.h"
#include "PelkQResource.h"

// The input dialog of the laterally loaded pile that the host embeds into its position window.
// It owns the position's module data and shows it on six tabs: variable sheet, control values,
// geometry, soil layers, loads and results. Entering the results tab calculates the position.
class CPelkQDlg : public CMainDlgBase, public CPlugInInputDlg
{
    DECLARE_DYNCREATE(CPelkQDlg)

public:
    enum { IDD = IDD_PELKQ_MAIN };
    enum { TabVarDef, TabSteu, TabGeom, TabBome, TabLast, TabResults, TabCount };

    CPelkQDlg();
    virtual ~CPelkQDlg();

    // What the host commands need of the dialog.
    virtual CBaseData& GetPositionData() override { return m_data; }
    virtual void RefillPages() override;
    virtual void ShowStartTab(int nTab) override;
    virtual void RefillFirstPage() override;
    virtual void OnDataLinked() override;
    virtual void SavePages() override;
    virtual int GetCurrentTab() override;
    virtual void ShowInputCell(int nTab, int nGridId, int nRow, int nColumn) override;
    // The input grid with this control id (geometry, soil layers, loads); NULL for another id.
    CTRXGridCtrl* GetInputGrid(int nGridId);

    // Pages into the data on leaving, data into the page on showing; the tips; the calculation
    // when the results are entered.
    virtual void OnTabChanged() override;
    // Places the tab control, the pages' placeholder and the pages for the dialog's size.
    virtual void LayoutPages();

    // Data, in declaration order.
    CTabCtrl m_tab;
    CDlgVarDef m_varDef;
    CPelkQSteuDlg m_steu;
    CPelkQGeomDlg m_geom;
    CPelkQBomeDlg m_bome;
    CPelkQLastDlg m_last;
    CCommonResultsDlg m_results;
    CPelkQData m_data;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // The variable sheet moves its data through its own exchange.
    virtual BOOL UpdatePage(int nPage, BOOL bSave) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // The results were entered: the position is calculated and its results shown.
    void EnterResults();
    void SendTip(const char* pszTipFile);
};
