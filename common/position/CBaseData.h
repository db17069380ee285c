#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <initializer_list>
#include <vector>

#include "CDrawColors.h"
#include "CLKData.h"
#include "CLUDataList.h"
#include "CTRXParser.h"
#include "CVarDef.h"
#include "CVexaSubData.h"
#include "CalcResult.h"

class CPlauCtrlV2;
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
    virtual void ShowOutput(CWnd* pRichText);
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

    // Reads one element of the result tree below the given path (recursive, depth-bounded).
    void ReadResultElement(int hElement, CString strParentPath, int nNode, int nElem);
    // The innermost element of a backslash-separated path of titles below the element; missing
    // levels are added.
    static int GetResultPathElement(int hElement, const CString& strPath);

    // The first child of that name, added when there is none; 0 without parent.
    static int FindOrAddChild(int hParent, const char* pszName);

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

private:
    void ReadResultElementAt(int hElement, const CString& strParentPath, int nNode, int nDepth);
};
