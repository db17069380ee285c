#pragma once

#include <afx.h>

#include <vector>

#include "CBaseData.h"
#include "DiagramBar.h"
#include "PileControlSwitches.h"
#include "PileGeometry.h"
#include "PileLoadCombinations.h"
#include "PileLoads.h"
#include "PileOutputSwitches.h"
#include "PileSoilLayer.h"
#include "PileViewOptions.h"

class CPilePreview;
class CTRXGridCtrl;
class CPlugInInputDlg;
class CVistrel2D;
class CVistrel3D;

// The position data both pile modules share: the view options and control switches of "steu",
// the geometry, soil layers, loads and output switches, their reading and writing below "input",
// the linking of their values, the set-up of the load combinations and the jump from a sketch
// object to its input cell. A module derives its data from it and supplies what differs: its
// own elements, its result summary, its proof switches and its table of input cells.
class CPileData : public CBaseData
{
public:
    typedef PileViewOptions CViewOptions;
    typedef PileSoilLayer CBomeGruppe;
    typedef PileLoad CLastGruppe;
    typedef PileLoadBlock CLast;
    typedef PileOutputSwitches CAusgabe;

    // An input cell of the main dialog: tab, grid control id (0: only the tab), row, column.
    struct CInputCell
    {
        int tab;
        int gridId;
        int row;
        int column;
    };

    // What differs between the modules in the shared parts.
    struct CModuleRules
    {
        bool bFixTextScale;         // a text scale of 0 or less is written as 1.0
        bool bLinkBlockValues;      // gebrauch_verschiebung and auflast see the position's variables
        const PileProofTable* pProofTable;  // proof switches of the load combinations
    };

    explicit CPileData(const CModuleRules& rules);
    virtual ~CPileData();

    // Overridables of the position data. A module that keeps more input resets it in its own
    // ResetInput after this one.
    virtual void UpdateVariables() override;
    virtual void ReadResults(int hDoc) override;
    virtual void ReadDocument(int hDoc) override;
    virtual void WriteDocument(int hDoc) override;
    // The rows of the load-case table that reading dropped (no load case), said once; with
    // generated combinations, load cases of the loads without an action in the load-case table
    // get one (CompleteLoadCases); the window's load-case grid shows them.
    virtual void CompleteInput(CStringArray& notes, std::vector<WarningCause>& causes) override;
    // The actions the program gave load cases and made, until the user sets them
    // (GivenLoadCaseNotes); with own combinations, the load cases of the loads without an action.
    virtual void GetStandingNotes(CStringArray& notes, std::vector<WarningCause>& causes) override;
    // The geometry's, soil layers' and loads' values.
    virtual void GetInputValues(std::vector<const CDouble*>& values) const override;
    virtual void ResetInput() override;
    // Highlights the object in the 2D sketch and shows its input cell, if it has one.
    virtual void SetViewMode(CVistrel2D* pGraph, int nObjectId) override;
    // Accepts every input: no message, true (the modules check with version 2).
    virtual bool CheckPlausibility(CStringArray* pMessages, int nFlags) override;
    // For the modules' input check: an error when load nLoad (counted from 0) has a load-case
    // number the calculation does not take (outside 1 to PileLoad::MaxLoadCase), naming the load
    // and the number and leading to the load's cell (grid row nLoad + 1, column nColumn).
    void CheckLoadCaseNumber(CPlauCtrlV2* pMessages, CString (*pfnTranslate)(const char*), size_t nLoad, int nTab,
                             CTRXGridCtrl* pLoads, int nColumn) const;
    // For the modules' input check: with generated combinations an error for each load case of
    // the loads that the load-case table gives no action and CompleteInput cannot give one (no
    // action of its number, above 3), an error for each load case the table gives two or more
    // actions, naming them, and an error for each row that names an action nobody defined, each
    // naming the load case and leading to its row of the load-case grid (column 2) on tab nTab.
    void CheckLoadCaseActions(CPlauCtrlV2* pMessages, CString (*pfnTranslate)(const char*), int nTab,
                              CTRXGridCtrl* pLoadCases) const;
    // For the modules' input check, with a window or without: an error for every value of the
    // geometry, soil layers and loads whose formula cannot be evaluated, gives no finite number
    // or names a variable nobody defined, named by its page; one the list holds already (the
    // input dialog's, which leads to its cell) is not repeated.
    void AddFormulaErrors(CPlauCtrlV2* pMessages) const;
    // "<page> Die Formel '<text>' ist nicht berechenbar: <why>" for a value whose formula cannot
    // be taken; false for one that can.
    static bool FormulaErrorText(const char* pszPrefix, const CDouble& value, CString& strText);

    // The load-combination data set up for the module (code, switches, mode 3).
    void ConfigureLoadCombinations();
    // The sketch of the preview's current page: 3D, 2D or the result sketch of the selected
    // result; nothing without a preview, the sketches cleared without one to draw.
    virtual void RefreshPreview(int nFlags) override;
    // Entering the results: the sketches wanted in the result document are drawn on their
    // preview pages and saved as pictures (their names in the view options, empty otherwise),
    // then the preview shows its result page with the note that it calculates. Without a
    // preview no picture is named.
    virtual void PreparePreviewForResults();
    // Leaving the results: the preview returns to the page it showed before.
    virtual void ReturnPreviewFromResults();

    // The sketch controls of a position without a sketch: empty, without title; nothing
    // without a control.
    static void ClearSketch2D(CVistrel2D* pGraph);
    static void ClearSketch3D(CVistrel3D* pGraph);

    // The preview beside the input dialog; NULL when the host made none.
    virtual CPilePreview* GetPreview() const = 0;
    // The preview made for this data, with the graph controls of its pages.
    void BindPreview(CPilePreview* pPreview, CVistrel2D* pGraph2D, CVistrel2D* pGraphResult, CVistrel3D* pGraph3D);
    // The preview lets go of the data: nothing is drawn on its controls any more.
    void ReleasePreview(const CPilePreview* pPreview);

    // Data, in declaration order.
    CPlugInInputDlg* m_pMainDlg;        // not owned; NULL when free-standing
    CViewOptions m_view;
    PileControlSwitches m_steu;
    PileGeometry m_geom;
    std::vector<CBomeGruppe> m_bome;
    CLast m_last;
    CAusgabe m_ausg;
    CAusgabe m_user;
    CVistrel2D* m_pGraph2D;             // controls of the preview, not owned
    CVistrel2D* m_pGraphResult;
    CVistrel3D* m_pGraph3D;

protected:
    // The information values and every shared record of the other position; results, dialogs
    // and controls stay.
    void CopyPileInput(const CPileData& other);
    // The values of the records evaluate their formulas in the position's parser.
    void LinkValues();

    // The module's own elements below "input", read after the geometry (the records are read
    // and the module's own input is reset); written at the same place.
    virtual void ReadModuleInput(int hInput);
    virtual void WriteModuleInput(int hInput);
    // After a document with "input" was read, linked and its combinations set up; the base
    // has the preview's 3D page take the perspective the position saved.
    virtual void OnInputRead();
    // The module's result summary: emptied, and read from the document's "result".
    virtual void ResetResultSummary() = 0;
    virtual void ReadResultSummary(int hResult) = 0;
    // The input cell of an object of the 2D sketch; false when the object has none.
    virtual bool FindInputCell(int nObjectId, CInputCell& cell) const = 0;
    // The module keeps its preview by its own type.
    virtual void SetPreview(CPilePreview* pPreview) = 0;
    // The result sketch of a result entry id on the result control (the preview's result page).
    virtual void ShowResultSketch(int nResultId);
    // A result diagram on the preview's result control: the bars, or the note instead when it
    // is not empty; nothing without the control.
    void DrawResultDiagram(const CString& strTitle, double dReference, const DiagramBarVector& bars,
                           const CString& strNote);

private:
    CModuleRules m_rules;
    CStringArray m_droppedRows;     // what reading dropped of the load-case table, until said
    CString m_strNormTaken;         // that reading took the design code the control page shows, until said
    CString m_strLkNormTaken;       // that reading took the design code's load combinations, until said
};
