#pragma once

#include <afx.h>

#include <vector>

#include "CMaterialCopy.h"
#include "CPileData.h"
#include "CResultEntry.h"
#include "DiagramBar.h"
#include "SketchData.h"
#include "SketchLayout.h"

class CPelkQPreviewDlg;
class CVistrel2D;
class CVistrel3D;
class CWnd;

// One position of the laterally loaded pile: the common position data and the module's input
// (control values, geometry, materials, soil layers, loads, output switches, view options) and
// the summary of the proofs that the calculation library wrote. The main dialog owns one;
// "SilentCalc" and "Export" make free-standing ones.
class CPelkQData : public CPileData
{
public:
    // Values of one proof.
    struct CNachweis
    {
        int lk = 0;             // design situation shown as "DIN-Lastfall" (0 LF1, 1 LF2)
        double value1 = 0.0;    // first sum or displacement
        double value2 = 0.0;    // second sum or allowed displacement
        double design = 0.0;    // a section's design earth resistance (0: not in the results)
        double ausnutzung = 0.0;
        int relLk = 0;          // relevant load combination
        bool notShown = false;  // its governing combination is not shown: value1 and ausnutzung the least
        bool warned = false;    // rests on what is not met (the result's warnings of the proof)
        bool notMet = false;    // the result marks it not met
    };

    // The module's view of the results, rebuilt by every ReadResults.
    struct CResultSummary
    {
        CString message;
        std::vector<CResultEntry> entries;
        CNachweis gebrauch;     // max_v, v_zul (cm)
        CNachweis erdwiderlager;    // summe_bhd, summe_ephd (kN)
        std::vector<CNachweis> sections;    // section k at index k - 1 (summe_sigma, summe_ephk, summe_ephd, kN)
        double nd = 0.0, md = 0.0, as = 0.0, asgew = 0.0, as_min = 0.0;     // kN, kNm, cm²
        double ved = 0.0, vrdct = 0.0, vrdmax = 0.0, asw = 0.0;             // kN, cm²/m
        int nextSection = 1;
    };

    // Result entry ids of the summary.
    enum
    {
        RESULT_EARTH_SUPPORT   = 0x100,
        RESULT_SECTION         = 0x200,    // + section number, sections 1 to 255
        RESULT_SERVICEABILITY  = 0x300,
        RESULT_BENDING         = 0x400,
        RESULT_SHEAR           = 0x500,
        RESULT_WARNINGS        = 0x600,    // what the result names as not proven besides its proofs
        RESULT_MORE_SECTIONS   = 0x10000,  // + section number, sections from 256 on
    };
    // The entry id of a section (from 1), and the section of an entry id (0: no section's):
    // 0x200 + n would run into the serviceability entry at section 256.
    static int ResultIdOfSection(int nSection);
    static int SectionOfResultId(int nId);

    CPelkQData();
    virtual ~CPelkQData();

    // Copies the input (info values, options, control values, geometry, materials, soil layers,
    // loads, output switches); results, dialogs and controls stay.
    CPelkQData& operator=(const CPelkQData& other);

    // Overridables of the position data.
    virtual void ResetInput() override;
    // The sketches of the preview (nothing without a preview dialog).
    virtual void Draw2D(CVistrel2D* pGraph) override;
    virtual void Draw3D(CVistrel3D* pGraph) override;
    // A position without soil layers or without a pile length above 0 has no sketch.
    virtual bool HasSketch() override;
    // Refuses input that cannot make a pile, each message naming its cell in the main dialog
    // (when there is one); a layer wholly below the foot is only a warning.
    virtual bool CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags) override;

    // One load case per load, numbered with the load's "lf".
    void BuildLoadCases();

    // The drawing data of the sketches from the input, and the points both sketches share.
    void FillSketchData(SketchData& data);
    static void ComputeSketchLayout(SketchLayout& layout, SketchData data);
    // Only the colours of FillSketchData.
    static void SetSketchColours(SketchData& data);
    // The context menus of the sketch controls.
    void FillSketchMenu2D(CVistrel2D* pGraph);
    void FillSketchMenu3D(CVistrel3D* pGraph);

    virtual CPilePreview* GetPreview() const override;

    // The result diagram of a result entry id (m_nSelResult) on the result control, unless it
    // is the one shown (m_nShownDiagram): 0x100 earth support, 0x200 + n section n, 0x300
    // serviceability; other ids draw nothing.
    void SelectResultDiagram(int nMode);
    void DrawProofDiagram(int nMode);
    void DrawSectionDiagram(int nSection);

    // The input cell of an object of the 2D sketch; false when the object has none.
    static bool GetInputCellOfObject(int nObjectId, CInputCell& cell);

    // The module's texts in its own section.
    static CString TranslateData(const char* pszText);

    // Data, in declaration order.
    CPelkQPreviewDlg* m_pPreviewDlg;    // not owned; NULL until "CreatePreviewDlg"
    CString betonGruppe;
    CString beton;
    CString betonstahl;
    // The position's own copies of the concrete's and the steel's properties, as read.
    CMaterialCopy m_concreteCopy;
    CMaterialCopy m_steelCopy;
    CResultSummary m_summary;

protected:
    // The materials ("mate"), read and written after the geometry.
    virtual void ReadModuleInput(int hInput) override;
    virtual void WriteModuleInput(int hInput) override;
    virtual void ResetResultSummary() override;
    virtual void ReadResultSummary(int hResult) override;
    virtual bool FindInputCell(int nObjectId, CInputCell& cell) const override;
    virtual void SetPreview(CPilePreview* pPreview) override;
    // The result diagram of the entry (SelectResultDiagram).
    virtual void ShowResultSketch(int nResultId) override;

private:
    void ReadMaterials(int hMate);
    void WriteMaterials(int hMate);

};
