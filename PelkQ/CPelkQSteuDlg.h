#pragma once

#include "CPileSteuDlg.h"
#include "PelkQResource.h"

// The control page ("Steuerwerte") of the laterally loaded pile; its own switch is the spatial
// earth resistance.
class CPelkQSteuDlg : public CPileSteuDlg
{
    DECLARE_DYNAMIC(CPelkQSteuDlg)

public:
    enum { IDD = IDD_PELKQ_STEU };

    explicit CPelkQSteuDlg(CWnd* pParent = NULL);
    virtual ~CPelkQSteuDlg();

    // Saving also puts the chosen standard's first grade in place of a concrete or steel grade
    // without values for it (empty, or unknown to its databases), naming a replaced one.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

protected:
    virtual void RunOutputDialog() override;
};
