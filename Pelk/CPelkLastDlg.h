#pragma once

#include "CDlgBasePelk.h"
#include "CLKDlg.h"
#include "CPelkLastGrid01.h"
#include "CPelkLastGrid02.h"
#include "PelkResource.h"

// The loads page ("Belastung"): the serviceability proof, the axial loads with their load cases,
// and the position's load cases; values of other positions are taken over from here and the
// actions are defined here. A picture shows the sign of the axial load.
class CPelkLastDlg : public CDlgBasePelk
{
    DECLARE_DYNAMIC(CPelkLastDlg)

public:
    enum { IDD = IDD_PELK_LAST };

    explicit CPelkLastDlg(CWnd* pParent = NULL);
    virtual ~CPelkLastDlg();

    // The loads, serviceability and load-case grids, then the dialog data exchange; the result
    // of the latter.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;
    // After a document was read: the serviceability rows take input exactly while the proof is
    // made.
    void RefreshState();

    // Data
    CPelkLastGrid01 m_gridLoads;
    CPelkLastGrid02 m_gridService;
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
    DECLARE_MESSAGE_MAP()
};
