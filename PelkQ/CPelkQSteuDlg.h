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

    // Saving also replaces the concrete and steel grades the chosen standard does not know.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

protected:
    virtual void RunOutputDialog() override;
};
