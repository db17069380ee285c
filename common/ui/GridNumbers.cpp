#include "GridNumbers.h"

#include <AfxDecimal.h>

#include "CDouble.h"
#include "CFormulaEngine.h"
#include "CTRXParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
const char* const kNotFinite = "Die Eingabe '%s' ergibt keine endliche Zahl.";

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

BOOL GridReadTypedValue(const char* pszText, CDouble& value, CString& strMessage)
{
    const CString strText = pszText != NULL ? pszText : "";
    CDouble typed = value;
    typed.SetFromString(strText);
    double dNumber = 0.0;
    // A number as a whole needs no parser (and "1e-3" is one the parser would not read).
    if (ReadTypedNumber(strText, dNumber) || typed.m_pParser == nullptr ||
        EvaluateForInput(*typed.m_pParser, typed.m_bIsNumber ? strText : typed.m_strText, strMessage)) {
        value = typed;
        return TRUE;
    }
    return FALSE;
}

BOOL GridCheckValue(const CDouble& value, CString& strMessage)
{
    if (value.m_bIsNumber || value.m_pParser == nullptr)
        return TRUE;
    return EvaluateForInput(*value.m_pParser, value.m_strText, strMessage);
}

CString GridTextWithoutUnit(const char* pszText, const char* pszDisplayFormat)
{
    CString strText = pszText != NULL ? pszText : "";
    strText.Trim();
    const CString strFormat = pszDisplayFormat != NULL ? pszDisplayFormat : "";
    // The unit is what follows the format's one conversion ("%.3lf m", "%.2lf %%").
    int nAt = strFormat.Find('%');
    while (nAt >= 0 && nAt + 1 < strFormat.GetLength() && strFormat[nAt + 1] == '%')
        nAt = strFormat.Find('%', nAt + 2);
    if (nAt < 0)
        return strText;
    int nEnd = nAt + 1;
    while (nEnd < strFormat.GetLength() && std::strchr(kConversionParts, strFormat[nEnd]) != NULL)
        ++nEnd;
    CString strUnit = strFormat.Mid(nEnd + 1);
    strUnit.Replace("%%", "%");
    strUnit.Trim();
    const bool bOtherConversion = strUnit.Find('%') >= 0 && strUnit != "%";
    if (strUnit.IsEmpty() || bOtherConversion || strText.GetLength() <= strUnit.GetLength() ||
        strText.Right(strUnit.GetLength()) != strUnit)
        return strText;
    CString strNumber = strText.Left(strText.GetLength() - strUnit.GetLength());
    strNumber.Trim();
    double dNumber = 0.0;
    return ReadTypedNumber(strNumber, dNumber) ? strNumber : strText;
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
