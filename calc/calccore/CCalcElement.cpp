/*
 * Wraps one element handle of the position document for the calculation. Child and Children walk
 * to named children, Has scans the attributes, and Int, Text and Number read attribute values. On
 * a handle of 0 every read returns its default or an empty result. Int and Number turn a failed
 * read into CCalcError with a German message built from the element path, the attribute and its
 * written text. Number also refuses a formula without a value and magnitudes outside the limits
 * set here.
 */
#include "CCalcElement.h"

#include "CCalcError.h"
#include "norvik.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Texts of CCalcElement
const char* const kBadNumber = "Ungültiger Zahlenwert in der Eingabe: ";
const char* const kNoNumber1 = "im Element \"";
const char* const kNoNumber2 = "\" ist das Attribut \"";
const char* const kNoNumber3 = "\" mit dem Text \"";
const char* const kNoNumber4 = "\" keine ";
const char* const kKindNumber = "Zahl";
const char* const kKindWhole = "ganze Zahl";
const char* const kNoFormulaValue = " (die Formel hat keinen Wert)";
const char* const kTooLarge = "Zahlenwert zu groß für die Berechnung: ";
const char* const kTooSmall = "Zahlenwert zu klein für die Berechnung: ";

// No input of a pile (metres, kN, kNm, MN/m², degrees) comes near these magnitudes; beyond them
// products and sums of the model overflow or lose every digit.
const double kMaxMagnitude = 1.0e9;
// Below the normal doubles a number has lost its precision; its reciprocal overflows.
const double kMinMagnitude = DBL_MIN;

} // namespace

CCalcElement::CCalcElement(int hElem)
    : m_hElem(hElem)
{
}

CCalcElement CCalcElement::Child(const char* pszName) const
{
    // A missing element keeps the handle 0, so a chain such as Child(a).Child(b) keeps giving
    // empty elements.
    return CCalcElement(m_hElem ? NORVIK_FindFirstChild(m_hElem, pszName) : 0);
}

std::vector<CCalcElement> CCalcElement::Children(const char* pszName) const
{
    std::vector<CCalcElement> children;
    if (!m_hElem)
        return children;
    for (int h = NORVIK_FindFirstChild(m_hElem, pszName); h; h = NORVIK_FindNextChild(h, pszName))
        children.emplace_back(h);
    return children;
}

bool CCalcElement::Has(const char* pszAttr) const
{
    if (!m_hElem)
        return false;
    for (int h = NORVIK_GetFirstAttrHandle(m_hElem); h; h = NORVIK_GetNextAttrHandle(h)) {
        if (strcmp(NORVIK_GetAttrNameByHandle(h), pszAttr) == 0)
            return true;
    }
    return false;
}

int CCalcElement::Int(const char* pszAttr, int nDefault) const
{
    int n = nDefault;
    // A negative result from the read marks text that is no whole number.
    if (m_hElem && NORVIK_ReadInt(m_hElem, pszAttr, &n) < 0)
        throw CCalcError(std::string(kBadNumber) + NoNumberText(pszAttr, kKindWhole));
    return n;
}

std::string CCalcElement::Text(const char* pszAttr) const
{
    return m_hElem ? std::string(NORVIK_GetString(m_hElem, pszAttr)) : std::string();
}

std::string CCalcElement::NoNumberText(const char* pszAttr, const char* pszKind) const
{
    const std::string strPath = NORVIK_GetElementPath(m_hElem);
    // Uses the attribute's text as written, so the message shows exactly the text that was
    // refused.
    return kNoNumber1 + strPath + kNoNumber2 + pszAttr + kNoNumber3 + NORVIK_GetWrittenText(m_hElem, pszAttr) +
           kNoNumber4 + pszKind;
}

double CCalcElement::Number(const char* pszAttr, const char* pszWhat, double dDefault) const
{
    double d = dDefault;
    const int nRead = m_hElem ? NORVIK_ReadDouble(m_hElem, pszAttr, &d) : 0;
    if (nRead < 0)
        throw CCalcError(std::string(kBadNumber) + pszWhat + " (" + NoNumberText(pszAttr, kKindNumber) + ")");
    // A formula is written with its value; one whose value could not be written has none.
    if (nRead == 0 && m_hElem && NORVIK_FindFirstChild(m_hElem, pszAttr) != 0)
        throw CCalcError(std::string(kBadNumber) + pszWhat + kNoFormulaValue);
    if (nRead == 0)
        return dDefault;
    if (std::fabs(d) > kMaxMagnitude)
        throw CCalcError(std::string(kTooLarge) + pszWhat);
    // Zero itself passes. Example: 1e-310 is non-zero and below DBL_MIN, so it is refused, while
    // 2e9 has already failed the check above.
    if (d != 0.0 && std::fabs(d) < kMinMagnitude)
        throw CCalcError(std::string(kTooSmall) + pszWhat);
    return d;
}
