#pragma once

#include <afx.h>
#include <afxtempl.h>

class CRtfStreamBuffer;

// What the document editor control knows of its RTF text without a window: the records of the
// formulas written in the text and the readers of the text's font, colour and style tables.
// The editor control derives from this class, so these records are its own nested types.
class CVexaRichEditText
{
public:
    // One formula: a piece of text in the formula colour, read as plain text and classified.
    class CFormula
    {
    public:
        // Kinds of formula.
        enum
        {
            KIND_NONE = 0,          // text, no formula
            KIND_NUMBER = 1,        // a plain number
            KIND_ASSIGNMENT = 2,    // name = value
            KIND_RESULT = 3,        // expression = result
            KIND_NAMED_RESULT = 4   // name = expression = result
        };

        CFormula();
        CFormula(const CFormula& other);
        virtual ~CFormula();
        CFormula& operator=(const CFormula& other);
        // Takes the texts over; other keeps what is left of them.
        CFormula& operator=(CFormula&& other);

        int m_nKind;
        CString m_strText;          // the RTF fragment; evaluation rewrites it
        int m_nStart;               // byte offset of the fragment in the document's RTF text
        int m_nEnd;                 // offset after the fragment
        int m_nResultPos;           // offset in the fragment of the shown result; -1: none shown
        int m_nResultLength;
        CArray<int, int> m_symbolSwitches;   // Symbol font runs around the fragment (see FindFormulas)
        CString m_strSource;        // the fragment as plain text
        CString m_strName;          // variable name (kinds 2 and 4)
        CString m_strExpression;    // kinds 2 to 4
        CString m_strResult;        // result text
        CString m_strUnit;          // plain text of the last bracket group
        int m_nDigits;              // decimals of the printed result
        int m_nArialFont;           // font number of "arial" in the document, -1 when missing
        int m_nSymbolFont;          // font number of "symbol", -1 when missing
        int m_nWarningCode;
        CString m_strWarningText;
        int m_bInSumRange;          // the fragment starts inside a range marked "/*S+*/" ... "/*S-*/"
        bool m_bAngleInRadians;     // evaluated with an angle in radians: the setting names no unit
    };

    // One table of the RTF header ("\colortbl", "\fonttbl", "\stylesheet"): the entries' texts,
    // their keys (names, unique in the table) and their numbers, index by index.
    class CRtfTableMap
    {
    public:
        CRtfTableMap();
        virtual ~CRtfTableMap();
        CRtfTableMap(const CRtfTableMap&) = delete;
        CRtfTableMap& operator=(const CRtfTableMap&) = delete;

        // The table's keyword and a blank, every entry in order and "}".
        virtual void WriteTable(CString& strOut) const = 0;
        // A number for a new entry.
        virtual int NextFreeNumber() const = 0;
        // From nPos (moved on) finds the end of the current entry; TRUE when another follows.
        virtual BOOL FindEntryEnd(const char* pszText, int nLength, int& nPos) const = 0;
        virtual int GetEntryNumber(int nIndex, const CString& strEntry) const = 0;
        virtual void GetEntryKey(CString& strKey, const CString& strEntry) const = 0;
        // Gives the entry's own text the new number.
        virtual void RenumberEntry(int nIndex, int nNumber) = 0;

        // Reads the table of that keyword from chunk 0 of the text; start and end -1 (table
        // empty) when the keyword is missing; end lies after the table's closing brace.
        void ParseTable(const char* pszText, int nLength, const char* pszKeyword, int& nStart, int& nEnd);
        void ParseTable(const CRtfStreamBuffer& buffer, const char* pszKeyword, int& nStart, int& nEnd);
        // Appends an entry, gives its text the number and returns its index.
        int AddEntry(int nNumber, const CString& strEntry, const CString& strKey);
        // Index of the entry with that key, -1 when none has it.
        int Lookup(const CString& strKey) const;
        // An index outside the table raises the class library's invalid-argument error.
        CString GetKey(int nIndex) const;
        int GetNumber(int nIndex) const;
        CString GetEntry(int nIndex) const;
        int GetCount() const { return static_cast<int>(m_entries.GetSize()); }

    protected:
        void CheckIndex(int nIndex) const;
        void WriteEntries(CString& strOut, const char* pszKeyword) const;
        // The smallest number from nFirst on that no entry uses.
        int SmallestFreeNumber(int nFirst) const;
        // Replaces the first control word + old number by control word + new number in the entry.
        void RenumberControlWord(int nIndex, const char* pszWord, int nNumber);

        CStringArray m_entries;
        CStringArray m_keys;
        CArray<int, int> m_numbers;
        CMapStringToPtr m_indexMap;
    };

    class CRtfColorTable : public CRtfTableMap
    {
    public:
        void WriteTable(CString& strOut) const override;
        int NextFreeNumber() const override;
        BOOL FindEntryEnd(const char* pszText, int nLength, int& nPos) const override;
        int GetEntryNumber(int nIndex, const CString& strEntry) const override;
        void GetEntryKey(CString& strKey, const CString& strEntry) const override;
        void RenumberEntry(int nIndex, int nNumber) override;
    };

    class CRtfFontTable : public CRtfTableMap
    {
    public:
        void WriteTable(CString& strOut) const override;
        int NextFreeNumber() const override;
        BOOL FindEntryEnd(const char* pszText, int nLength, int& nPos) const override;
        int GetEntryNumber(int nIndex, const CString& strEntry) const override;
        void GetEntryKey(CString& strKey, const CString& strEntry) const override;
        void RenumberEntry(int nIndex, int nNumber) override;
    };

    class CRtfStyleTable : public CRtfFontTable
    {
    public:
        void WriteTable(CString& strOut) const override;
        int NextFreeNumber() const override;
        int GetEntryNumber(int nIndex, const CString& strEntry) const override;
        void GetEntryKey(CString& strKey, const CString& strEntry) const override;
        void RenumberEntry(int nIndex, int nNumber) override;
    };
};

typedef CArray<CVexaRichEditText::CFormula, const CVexaRichEditText::CFormula&> CFormulaList;
