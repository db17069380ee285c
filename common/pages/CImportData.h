#pragma once

#include <afx.h>
#include <afxtempl.h>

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
        enum { REFRESH_OK = 0, REFRESH_NO_FILE = 1, REFRESH_NOT_FOUND = 2 };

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
        // name is not a bare file name; REFRESH_NOT_FOUND when the path leads nowhere. On
        // failure value and unit stay and the message tells why.
        int Refresh(const char* pszFolder = NULL);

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
