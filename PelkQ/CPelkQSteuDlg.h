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

protected:
    virtual void RunOutputDialog() override;
};
