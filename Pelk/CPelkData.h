#pragma once

#include <afx.h>

#include <vector>

#include "CPileData.h"
#include "CResultEntry.h"
#include "CResultRows.h"
#include "PelkDraft.h"

class CPelkPreviewDlg;
class CPlauCtrlV2;
class CVistrel2D;
class CVistrel3D;

// One position of the axially loaded pile: the common pile input (control values, geometry,
// soil layers, loads, output switches, view options), the design codes another program may
// have stored, and the summary of the compression, tension and serviceability proofs that the
// calculation library wrote. "SilentCalc" and "Export" make free-standing ones.
class CPelkData : public CPileData
{
public:
    // The design codes of "steu"/"norm": read, never written; -1 when not given.
    struct CNormCodes
    {
        int last = -1, beton = -1, stahl = -1, verbund = -1, holz = -1, mauer = -1, geo = -1, grund = -1;
    };

    // The compression or the tension proof.
    struct CAxialProof
    {
        int din1054_lf = 0;         // design situation as "Lastfall" (1 LF1, 2 LF2)
        double einwirkung = 0.0;    // MN; negative for tension
        double widerstand = 0.0;    // MN
        double ausnutzung = 0.0;
        int rel_lk = 0;             // relevant load combination
        double min_asl = 0.0;       // minimum longitudinal reinforcement, cm²
        bool warned = false;        // rests on what is not met (the result's warnings of the proof)
        bool notMet = false;        // the result marks it not met
    };

    // The serviceability proof.
    struct CServiceability
    {
        double einwirkung = 0.0;    // MN
        double s_vorh = 0.0;        // settlement, cm
        double widerstand = 0.0;    // MN
        double s_zul = 0.0;         // allowed settlement, cm
        double ausnutzung = 0.0;
        bool warned = false;
        bool notMet = false;
    };

    // The module's view of the results, rebuilt by every ReadResults.
    struct CResuType
    {
        CString title;
        std::vector<CResultEntry> entries;
        CAxialProof druck;
        CAxialProof zug;
        CServiceability gebrauch;
    };

    // Result entry ids of the summary; the result sketch draws by id & 0xFF00.
    enum
    {
        RESULT_COMPRESSION    = 0x100,
        RESULT_TENSION        = 0x200,
        RESULT_SERVICEABILITY = 0x300,
        RESULT_WARNINGS       = 0x400,    // what the result names as not proven besides its proofs
    };

    CPelkData();
    virtual ~CPelkData();

    // Copies the input (formula context, info values, options and design codes, control values,
    // geometry, soil layers, loads, output switches); results, dialogs and controls stay.
    CPelkData& operator=(const CPelkData& other);

    virtual void ResetInput() override;
    // Errors and warnings of the geometry, the soil layers and the loads, each with its input
    // cell; true when there is no error.
    virtual bool CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags) override;

    // One load case per load, numbered with the load's "lf".
    void SyncLoadCasesFromLoadGroups();
    // A foot enlargement just switched on starts from a usual foot rather than from nothing: a
    // foot of 0 or less takes 1.5 times the shaft's diameter (for the free form, whose foot is an
    // area, 2.25 times the shaft's area), a height of 0 or less the height of the usual slope,
    // 3 : 1 (vertical : horizontal), from the shaft to the foot. Values already given stay; a
    // shaft without size gives nothing. True when a value was set.
    bool StartFootEnlargement();
    // Appends an entry to the result list; an empty text takes the text of the entry before. The
    // utilisation of its proof, -1 for none.
    void AddResultEntry(int nId, const CString& strPath, const CResultRows& rows, int nIconId, bool bExpanded,
                        const CString& strText, double dUtilisation = -1.0);

    // The drawing measures and the named points of the sketches, built for each drawing.
    void ComputeDraftData(PelkDraftData& out);
    void ComputeDraftGeometry(PelkDraftGeometry& out, PelkDraftData data);

    virtual CPilePreview* GetPreview() const override;

    // A position without soil layers has no sketch.
    virtual bool HasSketch() override;
    // The side view on the preview's 2D control (or the given one); nothing without a preview.
    virtual void Draw2D(CVistrel2D* pGraph) override;
    // The side view with the soil-value diagram and the cross-section; nothing without a
    // control or without soil layers.
    void DrawSideView(CVistrel2D* pGraph);
    void FillSketchMenu2D(CVistrel2D* pGraph);
    // The 3D view on the preview's 3D control (or the given one); nothing without a preview.
    virtual void Draw3D(CVistrel3D* pGraph) override;
    // The pile with its foot, the soil block and the column of soil kinds, the dimensions and
    // the load mark; nothing without a control or without soil layers.
    void DrawScene(CVistrel3D* pGraph);
    void FillSketchMenu3D(CVistrel3D* pGraph);

    // The result sketch of a result entry id on the preview's result control: drawn for the
    // group of the id (id & 0xFF00: 0x100 compression, 0x200 tension, 0x300 serviceability)
    // unless that group is the one drawn last; any other group draws nothing but counts as
    // drawn, so the next real selection draws.
    virtual void ShowResultSketch(int nResultId) override;
    // Action against resistance (or the existing against the allowed settlement) and the
    // utilisation of a group; a group the results do not hold, or values that are no numbers,
    // get a short note instead of bars. Nothing without the control.
    void DrawResultSketch(int nMode);

    // The module's texts in its own section.
    static CString TranslateData(const char* pszText);
    // A text of one of the module's pages (file "kalvon_i_pelk").
    static CString Translate(const char* pszSection, const char* pszText);

    // Data, in declaration order.
    CNormCodes m_norm;
    CResuType m_resu;
    CPelkPreviewDlg* m_pPreviewDlg;     // not owned; NULL until "CreatePreviewDlg"

protected:
    // The design codes of "steu"/"norm".
    virtual void ReadModuleInput(int hInput) override;
    virtual void ResetResultSummary() override;
    virtual void ReadResultSummary(int hResult) override;
    virtual bool FindInputCell(int nObjectId, CInputCell& cell) const override;
    virtual void SetPreview(CPilePreview* pPreview) override;
};
