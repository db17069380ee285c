#pragma once

#include "CPelkBomeDlg.h"
#include "CPelkData.h"
#include "CPelkGeomDlg.h"
#include "CPelkLastDlg.h"
#include "CPelkSteuDlg.h"
#include "CPileMainDlg.h"
#include "PelkResource.h"

// The input dialog of the axially loaded pile that the host embeds into its position window.
// It owns the position's module data and shows it on six tabs: variable sheet, control values,
// geometry, soil layers, loads and results. Entering the results tab calculates the position.
class CPelkDlg : public CPileMainDlg
{
    DECLARE_DYNCREATE(CPelkDlg)

public:
    enum { IDD = IDD_PELK_MAIN };

    CPelkDlg();
    virtual ~CPelkDlg();

    virtual void RefillPages() override;

    // Data, in declaration order.
    CPelkSteuDlg m_steu;
    CPelkGeomDlg m_geom;
    CPelkBomeDlg m_bome;
    CPelkLastDlg m_last;
    CPelkData m_data;

protected:
    virtual CTRXGridCtrl* FindGrid(int nGridId) override;
    virtual CTRXGridCtrl& GetLoadCaseGrid() override { return m_last.m_gridLoadCases; }
};
