#pragma once

#include "CDlgBasePelkQ.h"
#include "CPelkQGeomGridNum01.h"
#include "CPelkQGeomGridNum02.h"
#include "PelkQResource.h"

// The geometry page ("Geometrie"): the pile's designation, its main dimensions and the terrain
// data. Every change is stored at once and redraws the preview.
class CPelkQGeomDlg : public CDlgBasePelkQ
{
    DECLARE_DYNAMIC(CPelkQGeomDlg)

public:
    enum { IDD = IDD_PELKQ_GEOM };

    explicit CPelkQGeomDlg(CWnd* pParent = NULL);
    virtual ~CPelkQGeomDlg();

    // The designation, then both grids; the result of the dialog data exchange.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    CPelkQGeomGridNum01 m_grid01;
    CPelkQGeomGridNum02 m_grid02;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    // Called for every change of the designation.
    afx_msg void OnChangeName();
    // "Material": the position's concrete and reinforcing steel in the material dialog.
    afx_msg void OnMaterial();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // Set while the page is filled: the edit's change notifications then come from the data.
    BOOL m_bLoading;
};
