#pragma once

#include "CDlgBase.h"

class CPileData;
struct PileControlSwitches;

// The control page ("Steuerwerte") of a pile module: the design code with its national annex
// and picture, the design situation, hand-edited load combinations, the module's check boxes of
// control switches, and the buttons of the general and the output settings. Choosing a code
// saves the page at once (code, load-combination code, captions of the situation) and marks the
// input changed, so the next results tab recalculates. Both modules' templates use the control
// ids below for what they share.
class CPileSteuDlg : public CDlgBase
{
public:
    enum : UINT
    {
        IdcNormEc = 19114, IdcNormDin = 19115, IdcNormSia = 19116, IdcNormEcNa = 19117,
        IdcAnnex = 13386, IdcLkManuell = 19023, IdcGeneral = 19140, IdcOutput = 19137,
        IdcSituationGroup = 19011, IdcSituation1 = 19110, IdcSituation2 = 19111,
        IdcPictureDin = 19133, IdcPictureEc = 19134, IdcPictureSia = 19135, IdcPictureEcNa = 19136,
    };

    // A check box of the page and its control switch.
    struct CSwitchBox
    {
        UINT nId;
        int PileControlSwitches::*pSwitch;
    };

    CPileSteuDlg(UINT nIDTemplate, const char* pszTrFile, const char* pszSection, const CSwitchBox* pBoxes,
                 int nBoxes, CWnd* pParent = NULL);
    virtual ~CPileSteuDlg();

    // The position edited (a CPileData*).
    virtual void SetData(void* pData) override;

    // Fills the page from the data, saves it once and shows the code's picture (also after
    // "SetData"); the input is not marked changed: a session that changes nothing is not
    // calculated again.
    void RefreshState();
    // Saving sets the code, the load-combination code and set-up from the radios; loading
    // shows the data and saves once more. Always TRUE.
    virtual BOOL UpdateData(BOOL bSave = TRUE) override;

    // Data
    int m_nNormIndex;       // 0 to 3: EC, DIN, SIA, EC with national annex; -1 none
    int m_nAnnexIndex;      // kept only in the page

protected:
    // The module's output-control dialog, modal on the position.
    virtual void RunOutputDialog() = 0;

    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;

    afx_msg void OnGeneral();
    afx_msg void OnOutput();
    afx_msg void OnSituation();
    // Called when a code is chosen: as ShowNorm, and marks the input changed.
    afx_msg void OnNorm();
    DECLARE_MESSAGE_MAP()

    CPileData* m_pPile;

private:
    void EnableNormControls();
    // Saves the page and shows the code's picture; loading the page does no more than this.
    void ShowNorm();

    const CSwitchBox* m_pBoxes;
    int m_nBoxes;
};
