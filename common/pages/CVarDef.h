#pragma once

#include <afx.h>
#include <afxtempl.h>

class CVexaSubData;

// The variable sheet of a position: rows of texts, headings and named values that the position's
// formulas can use, stored as the "vardef" child of the position's "input" element.
class CVarDef
{
public:
    // One row of the sheet; the row kinds derive from it.
    class CVarDefEntry
    {
    public:
        CVarDefEntry();
        virtual ~CVarDefEntry();

        int type;           // row kind 0 to 7
        int format;         // 1 bold, 2 italic, 4 underline, 8 centred, 16 right, 32 justified
        int digits;         // decimals of the row's value in the result document
        int textHeight;     // font size in points; 0: the document's default
    };

    CVarDef();
    virtual ~CVarDef();

    CVarDef(const CVarDef&) = delete;
    CVarDef& operator=(const CVarDef&) = delete;

    // Deletes every row and clears the page-break and import-warning flags.
    void RemoveAll();
    // Number of slots, empty ones included.
    int GetEntryCount() const { return static_cast<int>(m_entries.GetSize()); }

    // The "vardef" child of the given element.
    void ReadXml(int hElement);
    void WriteXml(int hElement);
    // Appends the exported rows to the position's "exports" element.
    void WriteExports(int hExports);
    // Writes one exported value as a "value" child of the exports element. The value of that
    // variable name an earlier write left there is overwritten in place (further copies are
    // removed), so writing a position again and again does not pile values up.
    static void WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                                 const char* pszUnit);
    // Empties the four arrays, then appends name, description, unit and value of every variable
    // the sheet defines (with bOnlyExported only those it exports), in list order.
    void GetVariables(CStringArray& names, CStringArray& descriptions, CStringArray& units,
                      CArray<double, double>& values, BOOL bOnlyExported);
    // Writes the sheet as RTF into the sub-document's text.
    void ConvertToSubDocument(CVexaSubData& subDoc);
    // Takes the current values of the imported rows from their source positions.
    void RefreshImportedValues();
    // Writes the sheet into a new RTF file: the result document's form, or with bEditorForm the
    // document editor's.
    void WriteRtf(const char* pszPath, BOOL bEditorForm);

    // Data, in declaration order.
    CArray<CVarDefEntry*, CVarDefEntry*> m_entries;  // owned; a slot may be empty
    BOOL bPageBreak;                // the result document gets a page break after the sheet
    BOOL bImportWarningShown;       // the warning about failed imported values was shown
    CVexaSubData* m_pSubDoc;        // the position's sub-document, set by the position data
};
