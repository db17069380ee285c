#pragma once

#include <afx.h>

#include <vector>

#include "CResultEntry.h"

// Builds the rows of one result entry from an element of the calculation library's result tree.
// A value the library did not write is marked by a default that no result takes; its row is
// left out and it counts as 0. Labels are translated in the module's file and section.
class CResultRows
{
public:
    // The default of the document reads; a value equal to it is missing.
    static constexpr double kMissing = -882734.0;

    CResultRows(int hElement, const char* pszTrFile, const char* pszTrSection);

    // The double attribute, kMissing when the element does not hold it.
    double Read(const char* pszName) const;
    // A row with the value in two decimals ("%.2lf") followed by the unit; no row when it is
    // missing. Returns the value, 0 when missing.
    double AddValue(const char* pszLabel, const char* pszName, const char* pszUnit = "");
    // A row that is always there: an integer in decimal.
    void AddInt(const char* pszLabel, int nValue);
    // A row of a text as it is.
    void AddText(const char* pszLabel, const CString& strText);
    // A row as AddValue whose value is the least it is where the proof is not shown.
    double AddLowerBound(const char* pszLabel, const char* pszName, const char* pszUnit = "");
    // Whether the element is marked "nicht_nachgewiesen" (its governing case is not shown).
    bool NotShown() const;
    // Whether the element is marked "nicht_erfuellt" (the proof is not met).
    bool NotMet() const;
    // The texts of the element's "warnung" children.
    std::vector<CString> Warnings() const;
    // The rows, the marks and the warnings into the entry; strFailedValue says why a proof
    // not met fails (empty: its utilisation).
    void Describe(CResultEntry& entry, const CString& strFailedValue = CString()) const;
    // An entry at strPath of the result's own warnings (what is not proven besides its proofs),
    // appended when there are any or the result warns (bWarned: complete, and ending with a
    // warning that holds, CBaseData::IsWarned). Its text is the result's message where it warns:
    // every warning it rests on, also those that are not the calculation's own (a value kept, an
    // action given); its list shows the message where the result has no warnings of its own.
    static void AppendWarningsEntry(std::vector<CResultEntry>& entries, int hResult, bool bWarned, int nId,
                                    const CString& strPath, int nIconId);
    // The translated label; a key without translation as its German term.
    CString Label(const char* pszLabel) const;

    const std::vector<std::vector<CString>>& Rows() const { return m_rows; }

private:
    int m_hElement;
    const char* m_pszTrFile;
    const char* m_pszTrSection;
    std::vector<std::vector<CString>> m_rows;
    std::vector<size_t> m_lowerBounds;
};
