#pragma once

#include "CPileSteuDlg.h"
#include "PelkResource.h"

// The control page ("Steuerwerte") of the axially loaded pile; its own switches are the eight
// proof switches.
class CPelkSteuDlg : public CPileSteuDlg
{
    DECLARE_DYNAMIC(CPelkSteuDlg)

public:
    enum { IDD = IDD_PELK_STEU };

    explicit CPelkSteuDlg(CWnd* pParent = NULL);
    virtual ~CPelkSteuDlg();

protected:
    virtual void RunOutputDialog() override;
};
