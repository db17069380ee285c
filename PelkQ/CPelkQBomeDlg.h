#pragma once

#include "CDlgBasePelkQ.h"
#include "CPelkQBomeGrid.h"
#include "PelkQResource.h"

// The soil layers page ("Bodenmechanik"): one grid over the whole page.
class CPelkQBomeDlg : public CDlgBasePelkQ
{
    DECLARE_DYNAMIC(CPelkQBomeDlg)

public:
    enum { IDD = IDD_PELKQ_BOME };

    explicit CPelkQBomeDlg(CWnd* pParent = NULL);
    virtual ~CPelkQBomeDlg();

    // The grid, then the dialog data exchange; the result of the latter.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    CPelkQBomeGrid m_grid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
};
