#include "CCalcElement.h"

#include "CCalcError.h"
#include "norvik.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Texts of CCalcElement
const char* const kBadNumber = "Ungültiger Zahlenwert in der Eingabe: ";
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
    return m_hElem ? NORVIK_GetIntWithDefault(m_hElem, pszAttr, nDefault, 0) : nDefault;
}

std::string CCalcElement::Text(const char* pszAttr) const
{
    return m_hElem ? std::string(NORVIK_GetString(m_hElem, pszAttr)) : std::string();
}

bool CCalcElement::IsNotedAsNoNumber(const char* pszAttr) const
{
    // The library reads a text that is no number as a whole ("10.9.2") as 0 and notes the first
    // such one in the document: the first stops the calculation, named.
    const char* pszElement = nullptr;
    const char* pszName = nullptr;
    const char* pszText = nullptr;
    return NORVIK_GetBadNumber(NORVIK_GetDocument(m_hElem), &pszElement, &pszName, &pszText) &&
           strcmp(pszName, pszAttr) == 0 && Text(pszAttr) == pszText;
}

double CCalcElement::Number(const char* pszAttr, const char* pszWhat, double dDefault) const
{
    if (!Has(pszAttr))
        return dDefault;
    const double d = NORVIK_GetDouble(m_hElem, pszAttr);
    if (!std::isfinite(d) || (d == 0.0 && IsNotedAsNoNumber(pszAttr)))
        throw CCalcError(std::string(kBadNumber) + pszWhat);
    if (std::fabs(d) > kMaxMagnitude)
        throw CCalcError(std::string(kTooLarge) + pszWhat);
    if (d != 0.0 && std::fabs(d) < kMinMagnitude)
        throw CCalcError(std::string(kTooSmall) + pszWhat);
    return d;
}
