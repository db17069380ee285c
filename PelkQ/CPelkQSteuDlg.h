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

    // Saving also fills empty concrete and steel grades and names those the chosen standard
    // does not know (they stay).
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

protected:
    virtual void RunOutputDialog() override;

private:
    // Norm and grades at the last save, to name an unknown grade only when they changed.
    CString m_strCheckedMaterials;
};
