#pragma once

#include "CDlgBasePelk.h"
#include "CPelkGeomGridNum01.h"
#include "CPelkGeomGridNum02.h"
#include "PelkResource.h"

// The geometry page ("Geometrie"): the pile's designation, its shaft with the foot enlargement,
// its length and inclination. Every change is stored at once and redraws the preview.
class CPelkGeomDlg : public CDlgBasePelk
{
    DECLARE_DYNAMIC(CPelkGeomDlg)

public:
    enum { IDD = IDD_PELK_GEOM };

    explicit CPelkGeomDlg(CWnd* pParent = NULL);
    virtual ~CPelkGeomDlg();

    // The designation, then both grids; the result of the dialog data exchange.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    // Data
    CPelkGeomGridNum01 m_grid01;
    CPelkGeomGridNum02 m_grid02;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    // Called for every change of the designation.
    afx_msg void OnChangeName();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
