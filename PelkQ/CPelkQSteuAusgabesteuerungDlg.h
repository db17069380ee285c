#pragma once

#include <memory>

#include "CDlgBasePelkQ.h"
#include "CPelkQSteuAusgabesteuerungGrid01.h"
#include "CPelkQSteuAusgabesteuerungGrid02.h"
#include "PelkQResource.h"

// The output control ("Ausgabe"): the 20 output switches of the result document, chosen box by
// box or by a preset ("benutzerdef.", "minimal", "optimal", "maximal"), on a working copy of
// the module data that OK copies back; boxes chosen by hand become the user's preset.
class CPelkQSteuAusgabesteuerungDlg : public CDlgBasePelkQ
{
    DECLARE_DYNAMIC(CPelkQSteuAusgabesteuerungDlg)

public:
    enum { IDD = IDD_PELKQ_AUSGABE };
    enum { PresetUser, PresetMinimal, PresetOptimal, PresetMaximal, PresetCount };

    explicit CPelkQSteuAusgabesteuerungDlg(CWnd* pParent = NULL);
    virtual ~CPelkQSteuAusgabesteuerungDlg();

    // Called by a grid when a box was ticked: the preset becomes "benutzerdef.".
    void OnSwitchTicked();
    // The output switches of a preset index and, with bWithSketches, the sketch switches of
    // "minimal" (off) and "optimal"/"maximal" (on); the combo and the grids show them.
    void ApplyPreset(int nIndex, bool bWithSketches);
    CPelkQData& GetWorkingCopy() { return *m_pWork; }

    // Data
    CPelkQData::CAusgabe m_presets[PresetCount];
    CPelkQSteuAusgabesteuerungGrid01 m_textGrid;
    CPelkQSteuAusgabesteuerungGrid02 m_graphicsGrid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;

    afx_msg void OnSelChangePreset();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CPelkQData> m_pWork;
};
