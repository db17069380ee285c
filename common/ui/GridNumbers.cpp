#include "GridNumbers.h"

#include <AfxDecimal.h>

#include "CDouble.h"
#include "CFormulaEngine.h"
#include "CTRXParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
const char* const kNotFinite = "Die Eingabe '%s' ergibt keine endliche Zahl.";
// What number cells and fields say of a text that is no number.
const char* const kBadNumber = "Fehlerhaftes Zahlenformat: '%s'";
const char* const kBadNumberMark = "Fehlerhaftes Zahlenformat";
const char* const kUnitHint = "Die Zelle nimmt die Zahl ohne Einheit, in %s.";

// Flags, width, precision and length of a printf conversion.
const char* const kConversionParts = "0123456789.-+ #*lhLI";
}  // namespace

BOOL GridReadNumber(const char* pszText, double& dValue)
{
    CString strCopy = pszText != NULL ? pszText : "";
    strCopy.Replace(',', '.');
    return AfxScanDecimal(strCopy, &dValue) != NULL;
}

namespace
{
// Evaluates the formula: TRUE for a finite result that names no undefined variable (one that
// nobody defined, "abc" or "xyz*2", would silently be worth 0); otherwise the messages why.
BOOL EvaluateForInput(CTRXParser& parser, const CString& strFormula, CString& strMessage)
{
    double dResult = 0.0;
    const BOOL bEvaluated = parser.Evaluate(strFormula, &dResult);
    const INT_PTR nCount = parser.m_warnings.GetSize();
    bool bUndefined = false;
    for (INT_PTR i = 0; i < nCount; ++i)
        bUndefined = bUndefined || parser.m_warnings[i].m_nCode == CFormulaEngine::WARN_UNDEFINED;
    if (bEvaluated && !bUndefined && std::isfinite(dResult))
        return TRUE;
    strMessage.Empty();
    if (bEvaluated && !bUndefined) {
        strMessage.Format(kNotFinite, static_cast<LPCSTR>(strFormula));
        return FALSE;
    }
    for (INT_PTR i = 0; i < nCount; ++i) {
        if (i > 0)
            strMessage += "\n";
        strMessage += parser.m_warnings[i].m_strText;
    }
    return FALSE;
}
}  // namespace

namespace
{
// What follows the number a typed text starts with (a decimal comma read as a point), after the
// white space behind it; NULL when the text starts with no number.
LPCSTR AfterLeadingNumber(const char* pszText, CString& strCopy)
{
    strCopy = pszText != NULL ? pszText : "";
    strCopy.Replace(',', '.');
    double dNumber = 0.0;
    LPCSTR pszRest = AfxScanDecimal(strCopy, &dNumber);
    while (pszRest != NULL && (*pszRest == ' ' || (*pszRest >= '\t' && *pszRest <= '\r')))
        ++pszRest;
    return pszRest;
}

// A number followed by letters or a unit's sign ("50 cm", "12abc", "2 %"): the evaluation fails
// on them, and the text is a mistyped number rather than a formula.
bool IsNumberWithUnit(const char* pszText)
{
    CString strCopy;
    LPCSTR pszRest = AfterLeadingNumber(pszText, strCopy);
    if (pszRest == NULL)
        return false;
    const unsigned char c = static_cast<unsigned char>(*pszRest);
    return std::isalpha(c) || c == '%' || c >= 0x80;
}
}  // namespace

BOOL GridReadTypedValue(const char* pszText, CDouble& value, CString& strMessage)
{
    const CString strText = pszText != NULL ? pszText : "";
    CDouble typed = value;
    typed.SetFromString(strText);
    double dNumber = 0.0;
    // A number as a whole needs no parser (and "1e-3" is one the parser would not read).
    if (ReadTypedNumber(strText, dNumber)) {
        value = typed;
        return TRUE;
    }
    // A text that starts with a number but is none as a whole ("1.000,5", "5 m") is taken only
    // as a formula that gives a number: never as the number it starts with. A number beyond the
    // range of a double ("1e400", "1e-400") is none.
    CString strCopy;
    LPCSTR pszRest = AfterLeadingNumber(strText, strCopy);
    const bool bLeadingNumber = pszRest != NULL;
    if (bLeadingNumber && *pszRest == '\0') {
        strMessage = GridNumberMessage(strText);
        return FALSE;
    }
    if (typed.m_pParser == nullptr) {
        if (!bLeadingNumber) {
            value = typed;
            return TRUE;
        }
    } else if (EvaluateForInput(*typed.m_pParser, typed.m_bIsNumber ? strText : typed.m_strText, strMessage)) {
        value = typed;
        return TRUE;
    }
    // A mistyped number ("1.000,5", "50 cm") is quoted as typed, not as the parser rewrote it.
    if (bLeadingNumber && (strMessage.Find(kBadNumberMark) >= 0 || IsNumberWithUnit(strText)))
        strMessage = GridNumberMessage(strText);
    return FALSE;
}

void GridTakeTypedText(CDouble& value, const char* pszText)
{
    const CString strText = pszText != NULL ? pszText : "";
    value.SetFromString(strText);
    double dNumber = 0.0;
    if (!value.m_bIsNumber || ReadTypedNumber(strText, dNumber))
        return;
    // Taken for the number it starts with only when it gives that number ("3*1").
    CString strMessage;
    if (value.m_pParser != nullptr && EvaluateForInput(*value.m_pParser, strText, strMessage))
        return;
    value.m_bIsNumber = FALSE;
    value.m_strText = strText;
    value.m_dValue = 0.0;
}

CString GridNumberMessage(const char* pszText)
{
    CString strMessage;
    strMessage.Format(kBadNumber, pszText != NULL ? pszText : "");
    return strMessage;
}

BOOL GridCheckValue(const CDouble& value, CString& strMessage)
{
    if (value.m_bIsNumber || value.m_pParser == nullptr)
        return TRUE;
    return EvaluateForInput(*value.m_pParser, value.m_strText, strMessage);
}

CString GridUnitOfFormat(const char* pszDisplayFormat)
{
    const CString strFormat = pszDisplayFormat != NULL ? pszDisplayFormat : "";
    // The unit is what follows the format's one conversion ("%.3lf m", "%.2lf %%").
    int nAt = strFormat.Find('%');
    while (nAt >= 0 && nAt + 1 < strFormat.GetLength() && strFormat[nAt + 1] == '%')
        nAt = strFormat.Find('%', nAt + 2);
    if (nAt < 0)
        return CString();
    int nEnd = nAt + 1;
    while (nEnd < strFormat.GetLength() && std::strchr(kConversionParts, strFormat[nEnd]) != NULL)
        ++nEnd;
    CString strUnit = strFormat.Mid(nEnd + 1);
    strUnit.Replace("%%", "%");
    strUnit.Trim();
    const bool bOtherConversion = strUnit.Find('%') >= 0 && strUnit != "%";
    return bOtherConversion ? CString() : strUnit;
}

CString GridTextWithoutUnit(const char* pszText, const char* pszDisplayFormat)
{
    CString strText = pszText != NULL ? pszText : "";
    strText.Trim();
    const CString strUnit = GridUnitOfFormat(pszDisplayFormat);
    if (strUnit.IsEmpty() || strText.GetLength() <= strUnit.GetLength() ||
        strText.Right(strUnit.GetLength()) != strUnit)
        return strText;
    CString strNumber = strText.Left(strText.GetLength() - strUnit.GetLength());
    strNumber.Trim();
    double dNumber = 0.0;
    return ReadTypedNumber(strNumber, dNumber) ? strNumber : strText;
}

CString GridUnitHint(const char* pszText, const char* pszDisplayFormat)
{
    const CString strUnit = GridUnitOfFormat(pszDisplayFormat);
    if (strUnit.IsEmpty() || !IsNumberWithUnit(pszText))
        return CString();
    CString strHint;
    strHint.Format(kUnitHint, static_cast<LPCSTR>(strUnit));
    return strHint;
}

CString GridRoundTripText(double dValue)
{
    CString strText;
    int nDigits = 1;
    for (; nDigits <= 17; ++nDigits) {
        strText.Format("%.*lg", nDigits, dValue);
        double dBack = 0.0;
        if (GridReadNumber(strText, dBack) && dBack == dValue)
            break;
    }
    // "%g" writes 120 as "1.2e+02": a text a user edits must read as it is typed, so the same
    // digits are written as a plain decimal, except for magnitudes that would need too many
    // zeros to read.
    const double dMagnitude = std::fabs(dValue);
    if (strText.Find('e') < 0 || !std::isfinite(dValue) || dMagnitude >= 1e15 || dMagnitude < 1e-6)
        return strText;
    const int nExponent = static_cast<int>(std::floor(std::log10(dMagnitude)));
    const int nDecimals = std::max(0, std::min(17, nDigits) - 1 - nExponent);
    CString strPlain;
    strPlain.Format("%.*lf", nDecimals, dValue);
    double dBack = 0.0;
    return GridReadNumber(strPlain, dBack) && dBack == dValue ? strPlain : strText;
}
