#pragma once

#include "CPelkQBomeDlg.h"
#include "CPelkQData.h"
#include "CPelkQGeomDlg.h"
#include "CPelkQLastDlg.h"
#include "CPelkQSteuDlg.h"
#include "CPileMainDlg.h"
#include "PelkQResource.h"

// The input dialog of the laterally loaded pile that the host embeds into its position window.
// It owns the position's module data and shows it on six tabs: variable sheet, control values,
// geometry, soil layers, loads and results. Entering the results tab calculates the position.
class CPelkQDlg : public CPileMainDlg
{
    DECLARE_DYNCREATE(CPelkQDlg)

public:
    enum { IDD = IDD_PELKQ_MAIN };

    CPelkQDlg();
    virtual ~CPelkQDlg();

    virtual void RefillPages() override;

    // Data, in declaration order.
    CPelkQSteuDlg m_steu;
    CPelkQGeomDlg m_geom;
    CPelkQBomeDlg m_bome;
    CPelkQLastDlg m_last;
    CPelkQData m_data;

protected:
    virtual CTRXGridCtrl* FindGrid(int nGridId) override;
    virtual CTRXGridCtrl& GetLoadCaseGrid() override { return m_last.m_gridLoadCases; }
};
