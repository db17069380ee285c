#pragma once

#include "CDlgBase.h"
#include "CPileOutputGrid.h"
#include "PileOutputTable.h"

class CPileData;

// The output control ("Ausgabe") of a pile module: the output switches of the result document,
// chosen box by box in a text and a graphic grid or by a preset ("benutzerdef.", "minimal",
// "optimal", "maximal"), on a working copy that OK copies back into the position; boxes chosen
// by hand become the user's preset. A module gives its template and its table of rows.
class CPileOutputDlg : public CDlgBase
{
public:
    enum { PresetUser, PresetMinimal, PresetOptimal, PresetMaximal, PresetCount };

    // Control ids of the module's template: text grid, graphic grid, preset combo.
    CPileOutputDlg(UINT nIDTemplate, const PileOutputTable& table, UINT nTextGrid, UINT nGraphicGrid, UINT nPreset,
                   CWnd* pParent = NULL);
    virtual ~CPileOutputDlg();

    // The position edited (a CPileData*); OK writes the choice into it.
    virtual void SetData(void* pData) override;
    void SetPileData(CPileData* pData) { m_pPile = pData; }
    CPileData* GetPileData() const { return m_pPile; }

    // Called by a grid when a box was ticked: the preset becomes "benutzerdef.".
    void OnSwitchTicked();
    // The output switches of a preset index and, with bWithSketches, the sketch switches of
    // "minimal" (off) and "optimal"/"maximal" (on); the combo and the grids show them.
    void ApplyPreset(int nIndex, bool bWithSketches);
    PileOutputChoice& GetWorkingCopy() { return m_work; }

    // Data
    PileOutputSwitches m_presets[PresetCount];
    CPileOutputGrid m_textGrid;
    CPileOutputGrid m_graphicsGrid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const PileOutputTable& m_table;
    UINT m_nTextGrid;
    UINT m_nGraphicGrid;
    UINT m_nPreset;
    CPileData* m_pPile;
    PileOutputChoice m_work;
};
