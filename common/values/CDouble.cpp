#include "CDouble.h"

#include <AfxDecimal.h>

#include <cmath>
#include <limits>

#include "CTRXParser.h"
#include "FormulaFunctions.h"
#include "NormalizeFormula.h"
#include "norvik.h"

namespace {

// Document names
const char* const kFormulaAttribute = "exp";
// Value NORVIK gives back for a missing attribute when asked with a default.
const double kMissingValue = -99382822.0;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text is the number that starts it and white space: a formula of it gives exactly that
// number. A plus sign is the exception, since formulas have none.
bool IsWholeNumber(LPCSTR pszText, LPCSTR pszRest)
{
    while (IsSpace(*pszText))
        ++pszText;
    if (*pszText == '+')
        return false;
    while (IsSpace(*pszRest))
        ++pszRest;
    return *pszRest == '\0';
}

}  // namespace

CDouble::CDouble()
    : m_bIsNumber(TRUE), m_dValue(0.0), m_pParser(&g_DefaultParser)
{
}

CDouble::CDouble(double dValue)
    : m_bIsNumber(TRUE), m_dValue(dValue), m_pParser(&g_DefaultParser)
{
}

CDouble::CDouble(double dValue, CTRXParser* pParser)
    : m_bIsNumber(TRUE), m_dValue(dValue), m_pParser(pParser)
{
}

CDouble::CDouble(const CDouble& other)
    : m_bIsNumber(other.m_bIsNumber), m_strText(other.m_strText), m_dValue(other.m_dValue),
      m_pParser(other.m_pParser)
{
}

CDouble::CDouble(const char* pszFormula)
    : m_bIsNumber(FALSE), m_strText(pszFormula), m_dValue(0.0), m_pParser(&g_DefaultParser)
{
}

CDouble::~CDouble()
{
}

void CDouble::Init()
{
    m_bIsNumber = TRUE;
    m_strText.Empty();
    m_dValue = 0.0;
}

CDouble& CDouble::operator=(const CDouble& other)
{
    m_bIsNumber = other.m_bIsNumber;
    m_strText = other.m_strText;
    m_dValue = other.m_dValue;
    m_pParser = other.m_pParser;
    return *this;
}

CDouble& CDouble::operator=(int nValue)
{
    Init();
    m_dValue = nValue;
    return *this;
}

CDouble& CDouble::operator=(double dValue)
{
    Init();
    m_dValue = dValue;
    return *this;
}

double CDouble::GetValue() const
{
    if (!m_bIsNumber && m_pParser != nullptr)
        m_pParser->Evaluate(m_strText, &m_dValue);
    return m_dValue;
}

double CDouble::GetDefinedValue() const
{
    // A name nothing defines counts 0 with a warning: no value either.
    if (!m_bIsNumber && m_pParser != nullptr &&
        (!m_pParser->Evaluate(m_strText, &m_dValue) || m_pParser->HasValueWarnings()))
        return std::numeric_limits<double>::quiet_NaN();
    return m_dValue;
}

CString CDouble::GetText() const
{
    if (!m_bIsNumber)
        return m_strText;
    m_strText.Format("%lg", m_dValue);
    return m_strText;
}

bool CDouble::UsesUnnamedAngleUnit() const
{
    if (m_bIsNumber || m_pParser == nullptr)
        return false;
    // A formula that fails (a name nothing defines) gives no value an angle could have shaped.
    m_pParser->Evaluate(m_strText, NULL);
    return m_pParser->TookAngleInRadians() != FALSE && m_pParser->HasValueWarnings() == FALSE;
}

bool CDouble::CallsAngleFunction() const
{
    return !m_bIsNumber && ::CallsAngleFunction(NormalizeFormulaText(m_strText));
}

void CDouble::SetFromString(const char* pszText)
{
    // Copied before Init: the text may be this value's own.
    const CString strTyped(pszText);
    CString strCopy;
    LPCSTR pszCopy = strTyped;
    if (strTyped.Find(',') >= 0) {
        strCopy = strTyped;
        strCopy.Replace(',', '.');
        pszCopy = strCopy;
    }
    Init();

    double dLeading = 0.0;
    LPCSTR pszRest = AfxScanDecimal(pszCopy, &dLeading);
    if (pszRest == NULL) {
        m_bIsNumber = FALSE;
        m_strText = pszCopy;
        return;
    }
    m_dValue = dLeading;
    if (m_pParser == nullptr)
        return;
    if (IsWholeNumber(pszCopy, pszRest)) {
        // The formula would give exactly this number and no warning: it is not evaluated.
        m_pParser->m_warnings.RemoveAll();
        return;
    }
    // A number followed by a unit ("5 m") stays that number: the evaluation fails on the unit.
    double dResult = 0.0;
    if (m_pParser->Evaluate(pszCopy, &dResult)) {
        m_dValue = dResult;
        if (dResult != dLeading) {
            // More than a number: keep the text as typed.
            m_bIsNumber = FALSE;
            m_strText = strTyped;
        }
    }
}

BOOL CDouble::operator==(const CDouble& other) const
{
    GetValue();
    return m_bIsNumber == other.m_bIsNumber && m_dValue == other.m_dValue && m_strText == other.m_strText;
}

BOOL CDouble::operator==(double dValue) const { return GetValue() == dValue; }
BOOL CDouble::operator!=(const CDouble& other) const { return !(*this == other); }
BOOL CDouble::operator!=(double dValue) const { return !(*this == dValue); }

BOOL CDouble::operator<(const CDouble& other) const { return GetValue() < other.m_dValue; }
BOOL CDouble::operator<=(const CDouble& other) const { return GetValue() <= other.m_dValue; }
BOOL CDouble::operator>(const CDouble& other) const { return GetValue() > other.m_dValue; }
BOOL CDouble::operator>=(const CDouble& other) const { return GetValue() >= other.m_dValue; }
BOOL CDouble::operator<(double dValue) const { return GetValue() < dValue; }
BOOL CDouble::operator<=(double dValue) const { return GetValue() <= dValue; }
BOOL CDouble::operator>(double dValue) const { return GetValue() > dValue; }
BOOL CDouble::operator>=(double dValue) const { return GetValue() >= dValue; }
BOOL CDouble::operator<(int nValue) const { return GetValue() < nValue; }
BOOL CDouble::operator<=(int nValue) const { return GetValue() <= nValue; }
BOOL CDouble::operator>(int nValue) const { return GetValue() > nValue; }
BOOL CDouble::operator>=(int nValue) const { return GetValue() >= nValue; }

double CDouble::operator*(const CDouble& other) const
{
    const double dRight = other.GetValue();
    return GetValue() * dRight;
}

double CDouble::operator+(const CDouble& other) const
{
    const double dRight = other.GetValue();
    return GetValue() + dRight;
}

double CDouble::operator-(const CDouble& other) const
{
    const double dLeft = GetValue();
    return dLeft - other.GetValue();
}

double CDouble::operator/(const CDouble& other) const
{
    const double dLeft = GetValue();
    return dLeft / other.GetValue();
}

double CDouble::operator*(double dValue) const { return GetValue() * dValue; }
double CDouble::operator+(double dValue) const { return GetValue() + dValue; }
double CDouble::operator-(double dValue) const { return GetValue() - dValue; }
double CDouble::operator/(double dValue) const { return GetValue() / dValue; }
double CDouble::operator*(int nValue) const { return GetValue() * nValue; }
double CDouble::operator+(int nValue) const { return GetValue() + nValue; }
double CDouble::operator-(int nValue) const { return GetValue() - nValue; }
double CDouble::operator/(int nValue) const { return GetValue() / nValue; }

CDouble& CDouble::operator*=(double dValue)
{
    const double dResult = GetValue() * dValue;
    Init();
    m_dValue = dResult;
    return *this;
}

CDouble& CDouble::operator+=(double dValue)
{
    const double dResult = GetValue() + dValue;
    Init();
    m_dValue = dResult;
    return *this;
}

CDouble& CDouble::operator-=(double dValue)
{
    const double dResult = GetValue() - dValue;
    Init();
    m_dValue = dResult;
    return *this;
}

CDouble& CDouble::operator/=(double dValue)
{
    const double dResult = GetValue() / dValue;
    Init();
    m_dValue = dResult;
    return *this;
}

void CDouble::ReadXml(int hElement, const char* pszName)
{
    m_dValue = NORVIK_GetDouble(hElement, pszName);
    const int hChild = NORVIK_FindFirstChild(hElement, pszName);
    if (hChild != 0) {
        // Older documents separate function arguments with commas.
        m_bIsNumber = FALSE;
        m_strText = NORVIK_GetString(hChild, kFormulaAttribute);
        m_strText.Replace(',', ';');
    } else {
        m_bIsNumber = TRUE;
        m_strText.Empty();
    }
}

void CDouble::WriteXml(int hElement, const char* pszName)
{
    const double dValue = GetValue();
    // A formula that gives no finite number ("1e200*1e200") is written without a value: a
    // stale one would be taken for it, and "inf" would be no number to read.
    if (!NORVIK_SetDouble(hElement, pszName, dValue))
        NORVIK_DeleteAttr(hElement, pszName);
    for (int hChild = NORVIK_FindFirstChild(hElement, pszName); hChild != 0;
         hChild = NORVIK_FindFirstChild(hElement, pszName)) {
        if (!NORVIK_DeleteElement(hChild))
            break;   // never loop on an element that cannot go
    }
    if (!m_bIsNumber) {
        m_strText.Replace(',', '.');
        const int hChild = NORVIK_AddChildElement(hElement, pszName);
        NORVIK_SetString(hChild, kFormulaAttribute, m_strText);
    }
}

BOOL ReadTypedNumber(const char* pszText, double& dValue)
{
    if (pszText == NULL)
        return FALSE;
    CString strCopy(pszText);
    strCopy.Replace(',', '.');
    double dRead = 0.0;
    BOOL bOutOfRange = FALSE;
    LPCSTR pszRest = AfxScanDecimal(strCopy, &dRead, &bOutOfRange);
    // Beyond a double either way ("1e400", "1e-400") is not the number typed.
    if (pszRest == NULL || bOutOfRange || !std::isfinite(dRead))
        return FALSE;
    while (IsSpace(*pszRest))
        ++pszRest;
    if (*pszRest != '\0')
        return FALSE;
    dValue = dRead;
    return TRUE;
}

CDouble ReadCDouble(int hElement, const char* pszName)
{
    CDouble value;
    value.ReadXml(hElement, pszName);
    return value;
}

void WriteCDouble(int hElement, const char* pszName, CDouble value)
{
    value.WriteXml(hElement, pszName);
}

CDouble ReadCDoubleWithDefault(int hElement, const char* pszName, CDouble defaultValue, BOOL bAllowZero)
{
    CDouble value = ReadCDouble(hElement, pszName);
    const double dStored = NORVIK_GetDoubleWithDefault(hElement, pszName, kMissingValue, 1);
    // A formula written without its value (it gave none) stays the formula.
    if ((dStored == kMissingValue && value.m_bIsNumber) || (!bAllowZero && dStored == 0.0))
        return defaultValue;
    return value;
}
