#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <initializer_list>
#include <vector>

#include "CDouble.h"
#include "CDrawColors.h"
#include "CLKData.h"
#include "CLUDataList.h"
#include "CTRXParser.h"
#include "CVarDef.h"
#include "CVexaSubData.h"
#include "CalcResult.h"
#include "LabelledValue.h"
#include "RefusalSources.h"
#include "SketchMenuRequest.h"
#include "ViewOptions.h"
#include "WarningCauses.h"

class CFingerPrint;
class CPlauCtrlV2;
class CRichTextCtrl;
class CVistrel2D;
class CVistrel3D;
class CWnd;

// Everything that belongs to one position while a dialog shows it: the handle of the host's
// position document, the position's metadata, variable sheet, sub-document, load combinations and
// load transfers, its formula parser, the results read back from the calculation, annotations and
// view state. Each module derives its data object from it.
//
// A module's constructor sets m_bPlauV2 and its annotation list; its ReadDocument calls its own
// ResetInput, then CBaseData::ReadDocument, then reads its elements; its WriteDocument calls
// CBaseData::WriteDocument first; its ReadResults and UpdateVariables call the base first.
class CBaseData
{
public:
    // One result curve of the document's result tree: its path of titles, unit and format, the
    // data points, markers per point and the extreme values.
    class CResult
    {
    public:
        CResult();
        // Copies everything but the drawing state.
        CResult(const CResult& other);
        CResult& operator=(const CResult& other);

        // Values per point of a layout: 0 two (position, value), 1 seven, 2 and 3 three
        // (position, value 1, value 2); 0 for any other layout.
        static int GetValuesPerPoint(int nType);

        // Writes unit, format, point count, data, layout and kind at the entry's path below the
        // element (the groups of the path are found or added).
        void WriteXml(int hElement);
        // Smallest and largest value with their positions (layouts 0, 2 and 3); the range is then
        // widened to include zero.
        void ComputeMinMax();
        // Layout 0: a point with value 0 between two points whose values change sign. Layout 2:
        // two curves that differ by little are taken as one.
        void InsertZeroCrossings();
        // Removes the inner points of layouts 0 and 2 that lie on the line through their neighbours.
        void SimplifyCurve();
        // Draws the entry as a diagram over its positions: positive areas light blue, negative
        // ones red, guide lines, value labels and the extreme values.
        void DrawDiagram(CVistrel2D* pGraph);
        // Draws a layout-0 entry as a band of quads along the pile axis, blue where the mean of
        // two neighbouring values is positive, red otherwise.
        void DrawBand3D(CVistrel3D* pGraph);

        // Data, in declaration order.
        CArray<float, float> m_data;    // the points' values, point after point
        CArray<float, float> m_marks;   // positions marked for labelling
        CArray<int, int> m_poi;         // one marker per point, or none
        float m_fMin;
        float m_fMax;
        float m_fMinPos;
        float m_fMaxPos;
        float m_fDrawOffset;            // offset of the value axis in a drawing
        float m_fDrawScale;             // scale of the value axis in a drawing
        float m_fDrawExtentMin;         // drawing state
        float m_fDrawExtentMax;
        int m_nDrawOption;              // used only while the entry is drawn
        int m_bAbsolut;                 // values are shown as absolute values
        int m_bNodeResult;              // one value per node of the pile model
        int m_drawState[4];
        int m_nType;                    // layout of the points
        int m_nDefaultValue;            // "default"
        CString m_strTitle;
        CString m_strPath;              // titles from the top, joined with "\"
        CString m_strUnit;              // empty: no unit
        int m_nLkNr;                    // load combination the entry belongs to
        int m_nResType;                 // kind of result; -1 when not given
        int m_drawPass[3];              // used only while the entry is drawn
        int m_nDigits;                  // decimals of the values shown
        int m_nDrawMode;                // used only while the entry is drawn
        int m_nDrawFrom;
        int m_nDrawTo;
        bool m_bDrawn;
        double m_dDrawFactor;
        std::vector<double> m_drawX;
        std::vector<double> m_drawY;

    private:
        void CopyFrom(const CResult& other);
    };

    // The annotation of one tab: the module's tab id and the attribute name under which the text
    // is stored in the document's "annotations" element.
    struct CAnnotation
    {
        int m_nId;
        CString m_strName;
        CString m_strText;
    };

    // The members of a module's soil-layer record that the pile resistance table reads and fills.
    struct CPileResistanceLayer
    {
        int nKind = 0;          // 0 no tabulated values; 1, 2 or 3 the table family
        int nSubtype = 0;       // 0 to 3 (kind 1)
        int nClass = 0;         // 0 to 2 (kind 1, subtypes 1 to 3)
        CDouble input;          // the tables' abscissa
        CDouble values[10];     // the characteristic resistances of the tables
    };

    // The dialog framework's output of a result document (viewer, PDF or DOCX as the output
    // settings say), given the document's path.
    typedef void (*OUTPUTDOCUMENTFUNC)(const char* pszPath);

    CBaseData();

    CBaseData(const CBaseData&) = delete;
    CBaseData& operator=(const CBaseData&) = delete;

    // Overridables, in slot order.
    // Defines the variable sheet's variables in the position's parser.
    virtual void UpdateVariables();
    virtual ~CBaseData();
    // The calculation sequence; returns pOut.
    virtual CalcResult* Calculate(CalcResult* pOut, BOOL bWithOutput, BOOL bRedraw);
    // Calculates with output and fills "exports".
    virtual int Export();
    // Calculates with output and shows the result document in the rich-text box, or the note
    // that there is none.
    virtual void ShowOutput(CRichTextCtrl* pRichText);
    virtual void OpenOutput();
    virtual void RecalculateAndOpenOutput();
    // Reads the document's result tree into m_results and m_strMessage.
    virtual void ReadResults(int hDoc);
    // Reads the common part of the position document.
    virtual void ReadDocument(int hDoc);
    // Writes the common part of the position document in place.
    virtual void WriteDocument(int hDoc);
    // Returns the input to its defaults; metadata, combinations, transfers and results stay.
    virtual void ResetInput();
    // Redraws the preview page that is shown.
    virtual void RefreshPreview(int nFlags);
    // Draws the 2D and 3D sketch; a null control means the module's own preview control.
    virtual void Draw2D(CVistrel2D* pGraph);
    virtual void Draw3D(CVistrel3D* pGraph);
    virtual void ReservedHook1(int n);
    virtual void ReservedHook2(int n);
    virtual int ReservedQuery(int n1, int n2);
    // An object of the 2D sketch was picked: highlight it and show its input.
    virtual void SetViewMode(CVistrel2D* pGraph, int nObjectId);
    virtual void ReservedHook3(int n1, int n2, int n3, int n4, int n5, int n6, int n7, int n8, int n9);
    virtual void ReservedHook4(int n);
    virtual void ReservedHook5(int n1, int n2);
    // The results page calls it before it opens the output.
    virtual void PrepareOutput();
    // Appends the messages of the module's input check; whether the calculation may start.
    virtual bool CheckPlausibility(CStringArray* pMessages, int nFlags) = 0;
    virtual bool CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags);
    // Whether the position has anything to sketch; the sketch pictures are saved only then.
    virtual bool HasSketch();
    // What the position gives its own input before it is written for a calculation or from the
    // window, where it can be said (a load case with loads and no action): a sentence each into
    // notes, which the caller shows in a window and the calculation puts into its result, and
    // into causes, one for each note, what it is a cause of the result's warning of. The base
    // gives nothing.
    virtual void CompleteInput(CStringArray& notes, std::vector<WarningCause>& causes);
    // CompleteInput, and with a user (not m_bSilent) a box that says what was given; the causes
    // into *pCauses where it is given.
    void CompleteInputAndSay(CStringArray& given, std::vector<WarningCause>* pCauses = NULL);
    // What the input holds that the program chose and the user has not set yet, or that it
    // lacks and the calculation goes on without: a sentence each into notes and its cause into
    // causes, which every calculation puts into its result (a warning) and its document, not
    // only the one that gave it. The base has nothing.
    virtual void GetStandingNotes(CStringArray& notes, std::vector<WarningCause>& causes);
    // The values of the input the calculation reads that may be formulas (not the variable
    // sheet's), appended. The base has none.
    virtual void GetInputValues(std::vector<const CDouble*>& values) const;

    // Annotations.
    static CAnnotation MakeAnnotation(int nId, const char* pszName, const char* pszText);
    // Replaces the annotation list by the entries, in order.
    void SetAnnotationList(std::initializer_list<CAnnotation> entries);
    // The text of the first annotation with the id; empty when none has it.
    void GetAnnotation(int nId, CString* pText) const;
    // Sets the text of the first annotation with the id; an unknown id is ignored.
    void SetAnnotation(int nId, CString strText);
    // Every annotation as an attribute of input/"annotations"; the number written (nothing for
    // an empty list).
    int WriteAnnotations(int hInput);
    // Each annotation's text from input/"annotations"; 0 without that element, else the number
    // of annotations.
    int ReadAnnotations(int hInput);

    // The tab to show when a document is opened: 0 with the setting "bAlwaysVexaTab", nDefaultTab
    // for a document the host has just loaded, else the tab last shown for this document.
    int GetStartTab(int nDefaultTab);
    // Remembers the tab shown for the current document.
    void SetLastTab(int nTab);

    // Reloads the user's colour scheme and copies it into the drawing colour table.
    void RefreshColorScheme();

    // Calculation sequence and fingerprints.
    // Installs the document output that OpenOutput hands the result document to (the module
    // does at start-up); answers the one installed before. Without one OpenOutput only calculates.
    static OUTPUTDOCUMENTFUNC SetOutputDocumentFunc(OUTPUTDOCUMENTFUNC pfn);
    // The result document's path: the position file's path as written with ".rtf" for its
    // ".kvx"; empty for an unnamed document.
    CString* GetOutputFileName(CString* pOut);
    // The result document's fingerprint; zero when it cannot be read.
    void GetOutputFingerprint(CFingerPrint* pOut);
    // The fingerprint of "input"; zero without one.
    void GetInputFingerprint(CFingerPrint* pOut);
    // Whether there is no result of this version's form, it was calculated from other input, or
    // it was changed since it was calculated.
    BOOL IsResultOutdated();
    // Whether the document's result is one the calculation broke off ("abbruch" not 0): no
    // result to show; m_strMessage says why.
    BOOL IsResultBrokenOff();
    // Whether the document's result is one written in place of a calculation because the input
    // check refused the input (then also broken off).
    BOOL IsResultRefused();
    // What the position goes on with although its source gave none this time (unreadable,
    // refused, missing): every imported value whose last refresh failed and every load transfer
    // that keeps the loads it took last, a line each saying which and why.
    void GetKeptImports(CStringArray& lines);
    // The same, the imported values' lines and the load transfers' apart.
    void GetKeptImports(CStringArray& values, CStringArray& loads);
    // What the refusals of the document's result are about, in the order of RefusalSource: the
    // part of the input a broken-off result names; of a complete one the parts its warnings
    // name and the imported values and transferred loads kept (GetKeptImports). Empty
    // for none.
    void GetRefusalSources(std::vector<RefusalSource>& sources);
    // The tab of the first error of the last check that refused the input and named one; -1
    // when the last calculation's check refused nothing or named no tab.
    int GetRefusedTab() const { return m_nRefusedTab; }
    // Whether the document's result is complete but ends with a warning ("warnung" not 0, say a
    // proof that is not shown); m_strMessage says which. A warning only of rows dropped from the
    // load-case table holds for the calculation that dropped them, not for a result stored so.
    BOOL IsResultWarned();
    // The same of a result element of the document.
    bool IsWarned(int hResult) const;
    // What the warning of the last calculation adds to what a box said before, with a user (an
    // action given to a load case; a value, loads or a text kept where each arose): the
    // calculation's own warning, and what an earlier calculation of the same input gave. Empty
    // when it calculated nothing, warned of nothing, or all of it was said.
    const CString& GetWarningNotSaid() const { return m_strWarningNotSaid; }
    // GetWarningNotSaid was said in a box: while the position is open, a later calculation's box
    // leaves out what it said.
    void NoteWarningSaid();
    // Zero fingerprints force the next calculation (input) or output (output).
    void ClearInputFingerprint();
    // After the window wrote the input into the document: an input edited since its calculation
    // no longer carries that calculation's fingerprint (cleared; storing the saved input's would
    // vouch for a result not calculated from it). An unedited one keeps it.
    void ClearInputFingerprintIfEdited();
    void ClearOutputFingerprint();
    void StoreInputFingerprint();
    // Stores the result document's fingerprint; zero when it is missing or locked.
    void StoreOutputFingerprint();
    // Whether the result document differs from the one stored.
    BOOL CompareOutputFingerprint();
    // Status texts shown by an immediate repaint of a 2D graph; nothing for a null graph.
    // The status while the position is calculated; the one given instead (why a stored result
    // is calculated again).
    static void ShowCalculatingText(CVistrel2D* pGraph, const CString& strStatus = CString());
    static void ShowNoResultsText(CVistrel2D* pGraph);

    // Output, pictures and graph menus.
    // Fills a graph's context menu with the sketch options the request names, checked as the
    // options say; the 3D menu starts with remembering and restoring the perspective.
    void FillGraphMenu2D(CVistrel2D* pGraph, const ViewOptions* pOptions, SketchMenuRequest request);
    void FillGraphMenu3D(CVistrel3D* pGraph, const ViewOptions* pOptions, SketchMenuRequest request);
    // The 2D menu and then the switches of the result graphics.
    void FillResultGraphicsMenu(CVistrel2D* pGraph, const ViewOptions* pOptions, SketchMenuRequest request);
    // Called first by every result diagram of the module.
    void BeginResultDiagram(CVistrel2D* pGraph);
    // Draws the sketch and saves it as the picture for the result document, beside the result
    // document: "<its name up to the first dot>2D.emf" (3D: "3D.bmp"). *pOut is the picture's
    // full path; empty when the picture is not wanted, the position has no file name or nothing
    // to sketch (the sketch is drawn all the same, so that it shows nothing stale).
    CString* Export2DPicture(CString* pOut, CVistrel2D* pGraph, BOOL bWanted);
    CString* Export3DPicture(CString* pOut, CVistrel3D* pGraph, BOOL bWanted);
    // Gives the highlighted object of the sketch its colour back and highlights the object with
    // the id (0: none) in RGB(192, 64, 64).
    void HighlightGraphObject(CVistrel2D* pGraph, long nObjectId, bool bFilled, COLORREF crColour);
    // On a template, the design code (of the position, or of its load combinations) that the
    // settings' default norm name ("DIN", "EC", "SIA", "ECNA") stands for; whether it changed.
    bool ApplyDefaultNorm(int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna);
    bool ApplyDefaultLkNorm(int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna);
    // Title of the first tab: the document editor's or the variable sheet's.
    const char* GetVortextTabTitle();
    // Writes the variable sheet (or, with the setting "bVexa", the sub-document) as RTF into the
    // "vardef" attribute of the document's "rtfFiles" for the output routine.
    void WriteVariableSheetRtf();
    // Whether the result document holds the variable sheet (not the text document in its place).
    bool OutputHoldsVariableSheet();
    // Whether the result document holds the text document, calculated, in the sheet's place.
    bool OutputHoldsText();
    // The pictures and sketches of the variable sheet that the result document goes without
    // (CVarDef::GetPicturesLeftOut), a sentence each for its summary; none when it holds no sheet.
    void GetPicturesLeftOutNotes(CStringArray& notes);
    // Why the result document goes without the position's text, which it would hold (the text
    // editor switched on) but the position did not read (CVexaSubData::HoldsUnreadText), in a
    // sentence for its summary; empty when it holds the text.
    CString GetTextLeftOutNote();
    // The angle unit's warning (GetAngleUnitWarning) when a formula of the input (GetFormulaValues),
    // of the variable sheet or of the text document the result document holds (OutputHoldsText)
    // takes an angle in radians because the setting names no unit, for the result's warning and
    // the document's summary; empty otherwise. Decided on every run, from the input and the
    // setting as they are.
    CString GetAngleUnitNote();
    // The values of the input that may be formulas: GetInputValues, then those of the load
    // transfers (their start and length, and their loads').
    void GetFormulaValues(std::vector<const CDouble*>& values) const;
    // Whether a formula of the input (GetFormulaValues), of the variable sheet or of the text
    // document calls a function that takes or gives an angle in the setting's unit, whatever the
    // setting: its result (and what it offers other positions) then holds for that unit only.
    bool InputCallsAngleFunction() const;
    // Hands the output routine what the result document's summary names besides the
    // calculation's own warnings, a sentence each ("hinweis" children of "rtfFiles").
    void WriteOutputNotes(const CStringArray& notes);
    // Replaces the target's "vardef" and "Vexa" children by copies of the source's.
    void CopyVarDefAndSubDocument(int hSource, int hTarget);
    // Whether the first tab holds anything for the result document.
    bool HasPageContent();
    // With the document editor switched on and its page bound, a position that has only its
    // variable sheet gets the sheet as its text document (not the editor's own positions, nor
    // "EBZU"'s); the sheet stays as it is, and so does everything when the conversion fails.
    // Whether the document was made.
    bool ConvertVarDefToSubDocument();
    // An arrow from (x, y), length along the angle (degrees); nothing for type 0.
    static void DrawDirectionArrow(CVistrel2D* pGraph, double x, double y, double dLength, int nType,
                                   double dAngle);
    // A labelled value diagram: one row per value, its label, a bar from the zero line scaled to
    // the values' range (blue when positive, red when negative) and the value ("%.3lf", with
    // the unit "%.3lf %s"); below, the range's ends ("%.2lf"). A value that is not finite keeps
    // its label and draws no bar. Nothing without a control or values.
    void DrawValueDiagram(CVistrel2D* pGraph, const std::vector<LabelledValue>& values, const char* pszUnit);
    // Widens the stored range (m_fRangeMin, m_fRangeMax) to x; ResetRange empties it.
    void UpdateRange(float x);
    void ResetRange();
    // Tick values for an axis from a to b with at least nMinCount steps.
    static void ComputeAxisTicks(double a, double b, int nMinCount, CArray<double, double>* pOut);
    // The text of a design code.
    static CString NormTextOf(int nNorm);

    // Fills the resistance slots of a soil layer from the tables of its kind, subtype and class
    // over its input value (raised by 1.4 under two design codes); whether the kind has tables.
    bool GetPileResistanceValues(CPileResistanceLayer& layer);

    // Reads one element of the result tree below the given path (recursive, depth-bounded).
    void ReadResultElement(int hElement, CString strParentPath, int nNode, int nElem);
    // The innermost element of a backslash-separated path of titles below the element; missing
    // levels are added.
    static int GetResultPathElement(int hElement, const CString& strPath);

    // The first child of that name, added when there is none; 0 without parent.
    static int FindOrAddChild(int hParent, const char* pszName);
    // Writes the text document into its element below "input" and its export values into the
    // exports: the text that was read, or, when it was not read, the element as it was. The
    // count of RTF chunks when there is neither (0, or more than one). The "value" elements
    // offered are appended to pOffered when given.
    int WriteSubDocument(int hInput, int hExports, std::vector<int>* pOffered = NULL);
    // Writes what the position offers other positions below the root's "exports": the values
    // of its variable sheet and of its text document ("value" children), those of an earlier
    // write that neither offers any more removed; the calculation's folders stay. The result is
    // WriteSubDocument's.
    int WriteOfferedValues(int hRoot, int hInput);

    // Data, in declaration order.
    CArray<CResult, const CResult&> m_results;
    int m_nSelResult;               // result shown by the result pages; -1 none
    CVarDef m_varDef;
    CVexaSubData m_subDoc;
    CTRXParser m_parser;            // the position's formula context
    CLKData m_lkData;
    CLUDataList m_loadTransfers;
    int m_bInCalc;                  // set while Calculate runs
    int m_hDoc;                     // the position document; the host owns it
    CString m_strMessage;           // "message" of the result
    CString m_strPosDesc;
    int m_bWithLk;                  // the load combinations are read and written
    CMap<int, int, int, int> m_tabByDoc;    // last tab per document handle
    CString m_strProgName;
    CString m_strModuleName;
    double m_dVersion;
    CString m_strComment;
    CString m_strOwner;
    CString m_strCreationDate;
    CString m_strLastUser;
    int m_nErrors;
    int m_nMaterialGroup;
    int m_nNorm;                    // design code; its values are the module's
    int m_nLaenderCode;             // national annex
    int m_nLkNorm;                  // code of the load combinations
    int m_bIsTemplate;              // read only; written as 0
    bool m_bWendrix;                // read only; written as 0, then cleared
    CDrawColors m_drawColors;
    int m_nPage;                    // first page number of the output
    CString m_freeText;             // free text line of the output
    bool m_bDickeLinie;             // thick lines in the sketches
    CList<CVistrel2D*, CVistrel2D*> m_graphs2D;
    CList<CVistrel3D*, CVistrel3D*> m_graphs3D;
    long m_nHighlightId;            // object drawn highlighted; 0 none
    bool m_bHighlightFilled;        // its fill state before
    COLORREF m_crHighlightColour;   // its colour before
    std::vector<CAnnotation> m_annotations;
    int m_nShownDiagram;            // result diagram shown by the module's result page; -1 none
    bool m_bPlauV2;                 // structured plausibility messages (CheckPlausibilityV2)
    // The host's commands without a window ("SilentCalc", "Export"): no plausibility dialog
    // during Calculate (a refused check is written as a result broken off with the check's
    // messages; warnings alone do not stop the calculation), and no question while reading.
    bool m_bSilent;
    // Opened in the input dialog's window: the user may be asked whether the document's own
    // script may run. Elsewhere only the setting allows it.
    bool m_bInWindow;
    // Its document holds a number that is no number (BadNumberMessage): nothing is calculated
    // and nothing written into the document.
    bool m_bReadRefused;
    int m_nRefusedTab;              // GetRefusedTab
    CString m_strWarningNotSaid;    // GetWarningNotSaid
    CStringArray m_warningNotSaidParts;     // its warning and sentences, for NoteWarningSaid
    // What a box said while the position is open: the actions given, the warnings said after a
    // calculation.
    CStringArray m_saidInBoxes;
    // The last calculation was to write the result document and could not: the one standing
    // is an earlier calculation's, and is not shown as this one's.
    bool m_bOutputStale;
    // The result was calculated here from input whose reading changed what the file held (rows of
    // the load-case table dropped, a code replaced), which its warning says (IsResultWarned).
    bool m_bReadingSaid;
    float m_fRangeMin;              // range of DrawValueDiagram's values; empty: min > max
    float m_fRangeMax;

private:
    void ReadResultElementAt(int hElement, const CString& strParentPath, int nNode, int nDepth);
    // Calculate between its guard and its handler.
    CalcResult RunCalculation(BOOL bWithOutput, BOOL bRedraw);
    // "result" with "abbruch" 1 and the messages, one a line, in place of any earlier result.
    void WriteRefusedResult(const CStringArray& messages);
    bool ApplyDefaultCode(int& nCode, int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna);
};
