#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <vector>

#include "CDouble.h"
#include "CImportData.h"
#include "CSourceJudgements.h"
#include "CTRXParser.h"

class CVexaSubData;

// The variable sheet of a position: rows of texts, headings and named values that the position's
// formulas can use, stored as the "vardef" child of the position's "input" element. Its exported
// rows go into the position's "exports", and it is the first block of the result document.
class CVarDef
{
public:
    // Row kinds.
    enum
    {
        TYPE_VARIABLE = 0,
        TYPE_HEADER = 1,
        TYPE_FORMULA = 2,
        TYPE_TEXT = 3,
        TYPE_PICTURE = 4,
        TYPE_SKIZZE = 5,
        TYPE_IMPVAL = 6,
        TYPE_TABLESUM = 7
    };
    // Bits of a row's format.
    enum
    {
        FORMAT_BOLD = 1,
        FORMAT_ITALIC = 2,
        FORMAT_UNDERLINE = 4,
        FORMAT_CENTER = 8,
        FORMAT_RIGHT = 16,
        FORMAT_JUSTIFY = 32
    };

    // One row of the sheet; the row kinds derive from it.
    class CVarDefEntry
    {
    public:
        CVarDefEntry();
        virtual ~CVarDefEntry();

        CVarDefEntry(const CVarDefEntry&) = delete;
        CVarDefEntry& operator=(const CVarDefEntry&) = delete;

        // Copies the kind's own content from a row of the same kind; nothing for another kind.
        // Format, digits and text height are never copied.
        virtual void CopyFrom(const CVarDefEntry& other);
        // Reads the common attributes; a "type" other than the row's kind is reported and the
        // row is read all the same.
        virtual void ReadData(int hElement);
        virtual void WriteData(int hElement);
        // The text of the last failed refresh of an imported value; empty for other kinds.
        virtual CString GetImportMessage() const;

        int type;           // row kind 0 to 7
        int format;         // 1 bold, 2 italic, 4 underline, 8 centred, 16 right, 32 justified
        int digits;         // decimals of the row's value in the result document
        int textHeight;     // font size in points; 0: the document's default
    };

    // A named number or formula; the row's parser holds its name for the rows below.
    class CVarDefVariable : public CVarDefEntry
    {
    public:
        CVarDefVariable();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;

        CString desc;
        CString varName;
        CString unit;
        CDouble val;
        CTRXParser parser;
        BOOL bExported;
    };

    class CVarDefHeader : public CVarDefEntry
    {
    public:
        CVarDefHeader();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;

        CString title;
    };

    // A formula line: it adds to the sum and defines no variable.
    class CVarDefFormula : public CVarDefEntry
    {
    public:
        CVarDefFormula();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;

        CString desc;
        CString unit;
        CDouble val;
    };

    class CVarDefText : public CVarDefEntry
    {
    public:
        CVarDefText();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;

        CString text;
    };

    // A picture file's bytes; sizes in cm (0: the picture's own).
    class CVarDefPicture : public CVarDefEntry
    {
    public:
        CVarDefPicture();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;
        void FreeBuffer();

        CString fileName;
        std::vector<BYTE> buffer;
        double dWidth;
        double dHeight;
    };

    // A sketch as the bytes of an enhanced metafile; sizes in cm.
    class CVarDefSkizze : public CVarDefEntry
    {
    public:
        CVarDefSkizze();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;
        void FreeBuffer();

        std::vector<BYTE> buffer;
        double dWidth;
        double dHeight;
    };

    // A value taken over from another position; the sheet refreshes it from there when it reads
    // it (ReadXml), each source judged once for all of its values.
    class CVarDefImpVal : public CVarDefEntry
    {
    public:
        CVarDefImpVal();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;
        CString GetImportMessage() const override;

        CImportData::ImpVal impVal;
    };

    // The sum of the value rows since the last heading, text, picture or sketch.
    class CVarDefTableSum : public CVarDefEntry
    {
    public:
        CVarDefTableSum();
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(int hElement) override;
        void WriteData(int hElement) override;

        CString desc;
        CString varName;
        CString unit;
        BOOL bExported;
        double val;         // the last computed sum
        CTRXParser parser;
    };

    // Opened documents by file path, each opened once and closed with the cache.
    class CXMLDocOptimizer
    {
    public:
        CXMLDocOptimizer();
        virtual ~CXMLDocOptimizer();

        CXMLDocOptimizer(const CXMLDocOptimizer&) = delete;
        CXMLDocOptimizer& operator=(const CXMLDocOptimizer&) = delete;

        // The document of the path; a failed open (0) is remembered too.
        int OpenDoc(const CString& strPath);

    private:
        CMapStringToPtr m_docs;     // path -> document handle
    };

    // Finds the source positions of a position's imported values.
    class CImpValPosListFinder : public CXMLDocOptimizer
    {
    public:
        // Appends the source path of every imported value of the position (a ".kvx" file) and,
        // for a source that could be opened, 1 when it is to be calculated: its input changed since
        // its last calculation, or its stored result is an earlier version's, changed since or not
        // that of the input it holds.
        void FindSourcePositions(const CString& strPositionPath, CStringArray& sourcePaths,
                                 CArray<int, int>& changedFlags);

    private:
        CSourceJudgements m_judgements;
    };

    // Shows the failed refreshes of imported values; TRUE when confirmed, with the lines of rows
    // to remove made empty. A dialog installs itself here; without one, and in a run without a
    // user (AfxIsUnattended), the lines are shown in a message box and nothing is removed.
    typedef BOOL (*PFNIMPORTWARNING)(CStringArray& lines);
    static void SetImportWarningHandler(PFNIMPORTWARNING pfnHandler);

    CVarDef();
    virtual ~CVarDef();

    CVarDef(const CVarDef&) = delete;
    CVarDef& operator=(const CVarDef&) = delete;

    // A new row of the kind with its defaults; NULL for a kind outside 0 to 7.
    static CVarDefEntry* CreateEntry(int nType);
    // Deletes every row and clears the page-break and import-warning flags.
    void RemoveAll();
    // Number of slots, empty ones included.
    int GetEntryCount() const { return static_cast<int>(m_entries.GetSize()); }
    // Puts a new row of the kind into the slot unless it holds one of that kind already; a kind
    // outside 0 to 7 leaves the slot empty. Nothing for an index outside the list.
    void SetEntryType(int nIndex, int nType);
    // Grows the list with empty slots or shrinks it, deleting the rows of the cut slots.
    void SetEntryCount(int nCount);

    // The "vardef" child of the given element. Reading expects an empty sheet; nothing is read
    // without the child or when there are several. Imported values are refreshed from their
    // sources.
    void ReadXml(int hElement);
    void WriteXml(int hElement);
    // Writes every exported variable and table sum into the position's "exports" element; the
    // "value" elements written are appended to pWritten when given.
    void WriteExports(int hExports, std::vector<int>* pWritten = NULL);
    // Writes one exported value as a "value" child of the exports element. The value of that
    // variable name an earlier write left there is overwritten in place (further copies are
    // removed), so writing a position again and again does not pile values up.
    static void WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                                 const char* pszUnit);

    // Recalculates, empties the four arrays, then appends name, description, unit and value of
    // every variable, table sum and imported value, in list order (with bOnlyExported only the
    // exported variables and table sums, and every imported value).
    void GetVariables(CStringArray& names, CStringArray& descriptions, CStringArray& units,
                      CArray<double, double>& values, BOOL bOnlyExported);
    // Copies of the imported values, in list order.
    void GetImportedValues(CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values);
    // Refreshes every imported value from its source, warns once per position about failures
    // while the setting "bLTWarning" is on, removes the rows the user chose, and recalculates.
    // Without bAsk (no window to ask in) only values whose source is there but gives nothing to
    // take are told, and every row stays. With the setting off nothing is shown: a value kept
    // stays in use, and the calculation names it in its warning.
    void RefreshImportedValues(BOOL bAsk = TRUE);
    // Defines the sheet's variables row by row: each row sees the rows above it, the imported
    // values and the global variables. Sums the value rows into the table sums.
    void Recalculate();
    // Whether a formula of a variable or value row, evaluated where Recalculate evaluates it,
    // takes an angle in radians because the angle unit's setting names no unit (recalculates).
    bool UsesUnnamedAngleUnit();
    // Whether a formula of a variable or value row calls a function that takes or gives an angle
    // in the setting's unit, whatever the setting.
    bool CallsAngleFunction() const;

    // Writes the sheet as a new RTF file: the result document's form, or with bEditorForm the
    // document editor's (one table per value row, values in colour 2, no pictures). FALSE when
    // the file could not be written. The result document's form holds each picture and sketch in
    // its own form where the document's readers take it, within the bound of the pictures a
    // viewer shows (CDocumentPictures); in the place of one it does not take a paragraph says why.
    BOOL WriteRtf(const char* pszPath, BOOL bEditorForm);
    // The pictures and sketches the result document's form goes without, a sentence each for
    // its summary (what the sheet's rows hold decides, the same as in WriteRtf).
    void GetPicturesLeftOut(CStringArray& notes) const;
    // Takes the sheet over into the empty sub-document as its text, once, when the document
    // editor is switched on; the sheet stays as it is.
    void ConvertToSubDocument(CVexaSubData& subDoc);

    // The text with the control words of the format in front and, for a text height, as "\fsN".
    static CString ApplyFormat(const CString& strText, int nFormat, int nTextHeight);

    // Data, in declaration order.
    CArray<CVarDefEntry*, CVarDefEntry*> m_entries;  // owned; a slot may be empty
    BOOL bPageBreak;                // the result document gets a page break after the sheet
    BOOL bImportWarningShown;       // the warning about failed imported values was shown
    CTRXParser m_parser;            // the imported values; linked to the global parser
    CVexaSubData* m_pSubDoc;        // the position's sub-document, set by the position data
    CString m_strProjectFolder;     // folder of the position last read: where imported values come from

private:
    // What a variable or a table sum defines.
    struct NamedValue
    {
        CString name;
        CString desc;
        CString unit;
        double value;
        BOOL bExported;
    };
    // The variable or table sum the row defines; FALSE for other rows and empty slots.
    static BOOL GetNamedValue(const CVarDefEntry* pEntry, NamedValue& named);
    // WriteExportValue with the value elements of that name already found; leaves just the one
    // written in found.
    static void WriteExportValue(int hExports, const char* pszDesc, const char* pszVarName, double dValue,
                                 const char* pszUnit, std::vector<int>& found);
    // A row of the form before version 1.1: a heading or a variable.
    static CVarDefEntry* ReadLegacyRow(int hVar);
    CVarDefEntry* GetEntry(int nIndex) const;
};
