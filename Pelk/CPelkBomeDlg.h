#pragma once

#include "CDlgBasePelk.h"
#include "CPelkBomeGrid.h"
#include "PelkResource.h"

// The soil-layer page ("Bodenmechanik"): the layers of the position in one grid.
class CPelkBomeDlg : public CDlgBasePelk
{
    DECLARE_DYNAMIC(CPelkBomeDlg)

public:
    enum { IDD = IDD_PELK_BOME };

    explicit CPelkBomeDlg(CWnd* pParent = NULL);
    virtual ~CPelkBomeDlg();

    // The grid, then the dialog data exchange, whose result it returns.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    // Data
    CPelkBomeGrid m_grid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
};
