#pragma once

#include "CDlgBasePelkQ.h"
#include "CLKDlg.h"
#include "CPelkQLastGrid01.h"
#include "CPelkQLastGrid02.h"
#include "CPelkQLastGrid04.h"
#include "PelkQResource.h"

// The loads page ("Belastung"): the serviceability proof, the surcharge on the ground, the
// loads, and the position's load cases with their actions; values and actions of other
// positions are taken over from here, and the actions and combination rules are defined here.
class CPelkQLastDlg : public CDlgBasePelkQ
{
    DECLARE_DYNAMIC(CPelkQLastDlg)

public:
    enum { IDD = IDD_PELKQ_LAST };

    explicit CPelkQLastDlg(CWnd* pParent = NULL);
    virtual ~CPelkQLastDlg();

    // The loads, serviceability, load-case and surcharge grids, then the dialog data exchange;
    // the result of the latter.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;
    // The serviceability rows below the first take input exactly while the proof is made.
    void RefreshState();

    // Data
    CPelkQLastGrid01 m_gridLoads;
    CPelkQLastGrid02 m_gridService;
    CPelkQLastGrid04 m_gridSurcharge;
    CLKDlg::CLKLastfallGrid m_gridLoadCases;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    // Called when "Einwirkungen definieren" is clicked.
    afx_msg void OnDefineActions();
    // Called when "Lastübernahme" is clicked: values of other positions into the variable sheet.
    afx_msg void OnImportValues();
    // The grids follow the page's size.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
