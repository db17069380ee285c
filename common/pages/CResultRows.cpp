/*
 * Turns one element of a result tree into the rows, marks and warnings of a result entry, reading
 * the element through the norvik library. Each Add call appends one row of a translated label and
 * its value. AddLowerBound also records the index of the row it adds. Describe copies the rows
 * into an entry, together with the element's marks and its warnings.
 */
#include "CResultRows.h"

#include <norvik.h>

#include "ResultTerms.h"

CResultRows::CResultRows(int hElement, const char* pszTrFile, const char* pszTrSection)
    : m_hElement(hElement), m_pszTrFile(pszTrFile), m_pszTrSection(pszTrSection)
{
}

double CResultRows::Read(const char* pszName) const
{
    // A stored value that is no number ("", "nan", "1.2.3") is shown as none, never as 0.
    double dValue = kMissing;
    // When the read does not return a value above 0, the result is kMissing, whatever the library
    // left in dValue.
    return NORVIK_ReadDouble(m_hElement, pszName, &dValue) > 0 ? dValue : kMissing;
}

CString CResultRows::Label(const char* pszLabel) const
{
    return TranslateResultKey(m_pszTrFile, m_pszTrSection, pszLabel);
}

double CResultRows::AddValue(const char* pszLabel, const char* pszName, const char* pszUnit)
{
    const double dValue = Read(pszName);
    // A missing value adds no row, and the caller gets 0.
    if (dValue == kMissing)
        return 0.0;
    CString strValue;
    // For example, 3.5 with the unit " kN" reads "3.50 kN".
    strValue.Format("%.2lf%s", dValue, pszUnit);
    m_rows.push_back({ Label(pszLabel), strValue });
    return dValue;
}

void CResultRows::AddInt(const char* pszLabel, int nValue)
{
    CString strValue;
    strValue.Format("%d", nValue);
    m_rows.push_back({ Label(pszLabel), strValue });
}

void CResultRows::AddText(const char* pszLabel, const CString& strText)
{
    m_rows.push_back({ Label(pszLabel), strText });
}

double CResultRows::AddLowerBound(const char* pszLabel, const char* pszName, const char* pszUnit)
{
    // The row count taken before the call shows whether AddValue added a row, and it is that row's
    // index.
    const size_t nRows = m_rows.size();
    const double dValue = AddValue(pszLabel, pszName, pszUnit);
    // A value left out marks no row.
    if (m_rows.size() > nRows)
        m_lowerBounds.push_back(nRows);
    return dValue;
}

bool CResultRows::NotShown() const
{
    // A mark that is no whole number counts as set: the proof is not taken for shown.
    int nNotShown = 0;
    return NORVIK_ReadInt(m_hElement, "nicht_nachgewiesen", &nNotShown) < 0 || nNotShown != 0;
}

bool CResultRows::NotMet() const
{
    return NORVIK_GetIntWithDefault(m_hElement, "nicht_erfuellt", 0, 0) != 0;
}

std::vector<CString> CResultRows::Warnings() const
{
    std::vector<CString> warnings;
    for (int h = NORVIK_FindFirstChild(m_hElement, "warnung"); h != 0; h = NORVIK_FindNextChild(h, "warnung"))
        warnings.push_back(NORVIK_GetString(h, "text"));
    return warnings;
}

void CResultRows::Describe(CResultEntry& entry, const CString& strFailedValue) const
{
    entry.rows = m_rows;
    entry.failed = NotMet();
    entry.failedValue = entry.failed ? strFailedValue : CString();
    entry.notShown = NotShown();
    // Lower-bound indexes are passed on only for a proof marked not shown; otherwise the list
    // stays empty.
    entry.lowerBounds = entry.notShown ? m_lowerBounds : std::vector<size_t>();
    entry.warnings = Warnings();
}

void CResultRows::AppendWarningsEntry(std::vector<CResultEntry>& entries, int hResult, bool bWarned, int nId,
                                      const CString& strPath, int nIconId)
{
    CResultEntry entry;
    // Only Warnings is called on this object, so it is given no translation file or section.
    entry.warnings = CResultRows(hResult, "", "").Warnings();
    if (entry.warnings.empty() && !bWarned)
        return;
    if (bWarned) {
        entry.text = NORVIK_GetString(hResult, "message");
        // A warned result with no warning children still lists its message as its one warning.
        if (entry.warnings.empty() && !entry.text.IsEmpty())
            entry.warnings.push_back(entry.text);
    }
    entry.ofWarnings = true;
    entry.id = nId;
    entry.path = strPath;
    entry.iconId = nIconId;
    entry.expanded = true;
    AppendResultEntry(entries, entry);
}
