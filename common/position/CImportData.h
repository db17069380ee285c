#pragma once

#include <afx.h>
#include <afxtempl.h>

class CSourceJudgements;
class CVarDef;

// Values taken over from other positions of the project: the record of one imported value with
// its path into the source position's "exports" element, and a list of them.
class CImportData
{
public:
    // One value taken over from another position.
    class ImpVal
    {
    public:
        // Results of Refresh.
        enum { REFRESH_OK = 0, REFRESH_NO_FILE = 1, REFRESH_NOT_FOUND = 2, REFRESH_EARLIER_RESULT = 3,
               REFRESH_NO_NUMBER = 4, REFRESH_REFUSED = 5, REFRESH_CHANGED_RESULT = 6,
               REFRESH_BROKEN_OFF = 7, REFRESH_OTHER_INPUT = 8, REFRESH_OTHER_ANGLE_UNIT = 9 };

        ImpVal();
        // Copies everything but the message: a copy starts without one.
        ImpVal(const ImpVal& other);
        ImpVal& operator=(const ImpVal& other);
        // Moves everything, the message too (arrays move their elements this way).
        ImpVal(ImpVal&& other) noexcept;
        ~ImpVal();

        // The five attributes of the element; the message is never stored.
        void ReadXml(int hElement);
        void WriteXml(int hElement);

        // Reads value and unit again from the source position, a file in the given folder (the
        // project folder; NULL or "" is the current folder). REFRESH_OK when read or when
        // there is nothing to read; REFRESH_NO_FILE when the source cannot be opened or its
        // name is not a bare file name; REFRESH_NOT_FOUND when the path leads nowhere;
        // REFRESH_EARLIER_RESULT when the source holds a pile module's result of an earlier
        // version's form (to be calculated again first); REFRESH_REFUSED when its input check
        // refused the source's input (the message quotes the check); REFRESH_CHANGED_RESULT
        // when its result or exports changed since its calculation; REFRESH_OTHER_INPUT when its
        // result is not that of the input it holds now (edited since its calculation: its sheet's
        // and its text's values too); REFRESH_OTHER_ANGLE_UNIT when it was calculated under
        // another angle unit than the one set now (the message names both); REFRESH_BROKEN_OFF
        // when the path
        // leads nowhere because its calculation broke off (the message quotes the calculation's);
        // REFRESH_NO_NUMBER when the value found
        // has no "val" or one whose text is no number ("12,5", "", "nan"), which is never taken
        // as 0. On failure value and unit stay and the message tells why (for REFRESH_NO_NUMBER
        // naming the file, the element, the attribute and the text). The source is judged by
        // the pass given (once for all values of a source), or here.
        int Refresh(const char* pszFolder = NULL, CSourceJudgements* pJudgements = NULL);
        // Whether a refresh found the source but it gives nothing to take: its value no number,
        // its result an earlier version's, changed since its calculation, of other input or of
        // another angle unit, its input refused or its calculation broken off.
        static bool FoundNothingToTake(int nRefresh);

        // Data, in declaration order.
        CString varPath;    // source file name without extension, then folder and value "desc"s, joined by "\"
        CString desc;       // the value's description in the source
        CString varName;    // the name the value has in this position
        double value;       // last value read
        CString unit;
        CString message;    // translated message of the last failed refresh; empty after a good one
    };

    CImportData();
    virtual ~CImportData();

    CImportData(const CImportData&) = delete;
    CImportData& operator=(const CImportData&) = delete;

    // Multi-value form: "numOfValues" and one "value" child per record with its "idx".
    void ReadXml(int hElement);
    void WriteXml(int hElement);

    CArray<ImpVal, const ImpVal&> m_values;
};

// Splits an import path at every "\": the first part followed by ".kvx" is the file name, the
// further parts go into the list in order. An empty path gives an empty name and no parts.
void SplitImportPath(const CString& strVarPath, CString& strFileName, CStringArray& parts);

// Puts one value into a variable sheet: every imported value of the same path (without regard
// to case) takes its contents; without one, the value is appended, after a heading
// "Lastübernahmen" when the sheet holds no imported value yet and does not begin with a heading.
void AddImportedValue(CVarDef& varDef, const CImportData::ImpVal& value);

// Brings the sheet's imported values in line with the chosen ones (paths compared without regard
// to case): imported values not chosen are removed, the others take the chosen contents (their
// names too), and chosen values the sheet lacks are inserted after the last imported value kept
// (before them, on a sheet without imported values that does not begin with a heading, a heading
// with the given title). An empty choice removes every imported value; headings stay.
void SyncImportedValues(CVarDef& varDef, const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& chosen,
                        const CString& strHeaderTitle);
// The first variable name that two chosen values share, or that a chosen value shares with a
// variable or table sum of the sheet; FALSE (name untouched) when every name is unique.
BOOL FindDuplicateVariableName(const CVarDef& varDef,
                               const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& chosen,
                               CString& strName);

// The name under which a value of another position is known in this one: the position file's
// name without folder and ".kvx", "P_" in front when it begins with a digit, "_" and the value's
// own name; every character but ASCII letters, digits and "_" becomes "_" ("Pos 1.kvx", "M-max"
// gives "Pos_1_M_max").
CString MakeImportVariableName(const CString& strPositionFile, const CString& strVarName);
// Appends every "value" child of an exports element (then those of its "folder" children, in
// document order, to a depth of 64 folders): the value with its path below the prefix, and its
// text "<prefix>\<desc> [<unit>] = <value>". A value whose "val" is no number is listed with
// "keine Zahl" and carries the message why (file, element, attribute, text): it cannot be taken.
void CollectExports(int hElement, const CString& strPrefix, CStringArray& displayTexts,
                    CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values);
// The names of the position files ("*.kvx") of a folder, sorted without regard to case; names
// whose full path would not fit the system's path length are left out.
void ListPositionFiles(const CString& strFolder, CStringArray& names);
