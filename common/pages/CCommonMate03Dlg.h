#pragma once

#include "CCommonMate03Grid01.h"
#include "CCommonMate03Grid02.h"
#include "CDlgBase.h"
#include "CMateRecord.h"
#include "PagesResource.h"

// The material dialog "Material": concrete group and grade and the reinforcing-steel grade of a
// position for its norm, from the material databases, and the start of the material editor on
// the chosen steel. It edits a working copy; OK copies it into the position's record, Cancel
// leaves the record alone.
class CCommonMate03Dlg : public CDlgBase
{
    DECLARE_DYNAMIC(CCommonMate03Dlg)

public:
    enum { IDD = IDD_COMMONMATE03 };

    explicit CCommonMate03Dlg(CWnd* pParent = NULL);
    virtual ~CCommonMate03Dlg();

    virtual void SetData(void* pData) override;
    // The dialog data exchange only: the grids move their values in OnInitDialog and OnOK.
    virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE) override;

    // Data
    CCommonMate03Grid01 m_grid01;   // concrete, control 11065
    CCommonMate03Grid02 m_grid02;   // reinforcing steel, control 11067
    int m_nNorm;                    // the position's norm number
    CMateRecord* m_pTarget;         // the position's record; not owned
    CMateRecord* m_pCopy;           // working copy the caller fills from the target; not owned

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    afx_msg void OnMaterialEditor();
    DECLARE_MESSAGE_MAP()
};
