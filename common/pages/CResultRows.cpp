#include "CResultRows.h"

#include <norvik.h>

#include "ResultTerms.h"

CResultRows::CResultRows(int hElement, const char* pszTrFile, const char* pszTrSection)
    : m_hElement(hElement), m_pszTrFile(pszTrFile), m_pszTrSection(pszTrSection)
{
}

double CResultRows::Read(const char* pszName) const
{
    return NORVIK_GetDoubleWithDefault(m_hElement, pszName, kMissing, 1);
}

CString CResultRows::Label(const char* pszLabel) const
{
    return TranslateResultKey(m_pszTrFile, m_pszTrSection, pszLabel);
}

double CResultRows::AddValue(const char* pszLabel, const char* pszName, const char* pszUnit)
{
    const double dValue = Read(pszName);
    if (dValue == kMissing)
        return 0.0;
    CString strValue;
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
