#pragma once

#include "CDlgBasePelkQ.h"
#include "PelkQResource.h"

// The control page ("Steuerwerte"): design standard with its national annex, design situation,
// hand-edited load combinations, spatial earth resistance, and the buttons of the output
// settings. Showing the page saves it again, so the next results tab recalculates.
class CPelkQSteuDlg : public CDlgBasePelkQ
{
    DECLARE_DYNAMIC(CPelkQSteuDlg)

public:
    enum { IDD = IDD_PELKQ_STEU };

    explicit CPelkQSteuDlg(CWnd* pParent = NULL);
    virtual ~CPelkQSteuDlg();

    // Fills the page from the data and runs the standard's handling (also after "SetData").
    void RefreshState();
    // Saving sets the standard, the load-combination code and set-up from the radios; loading
    // shows the data and saves once more. Always TRUE.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    // Data
    int m_nNormIndex;       // 0 to 3: EC, DIN, SIA, EC with national annex
    int m_nAnnexIndex;      // kept only in the page

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    afx_msg void OnGeneral();
    afx_msg void OnOutput();
    afx_msg void OnSituation();
    // Called when a standard is chosen: saves, shows its picture, marks the input changed.
    afx_msg void OnNorm();
    DECLARE_MESSAGE_MAP()

private:
    void EnableNormControls();
};
