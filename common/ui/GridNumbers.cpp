#include "GridNumbers.h"

#include "CDouble.h"
#include "CFormulaEngine.h"
#include "CTRXParser.h"

#include <algorithm>
#include <cmath>

BOOL GridReadNumber(const char* pszText, double& dValue)
{
    // Without a parser the value is the leading number, or the text is no number at all.
    CDouble number(0.0, nullptr);
    number.SetFromString(pszText != NULL ? pszText : "");
    if (!number.m_bIsNumber)
        return FALSE;
    dValue = number.m_dValue;
    return TRUE;
}

BOOL GridReadTypedValue(const char* pszText, CDouble& value, CString& strMessage)
{
    const CString strText = pszText != NULL ? pszText : "";
    CDouble typed = value;
    typed.SetFromString(strText);
    CTRXParser* pParser = typed.m_pParser;
    double dResult = 0.0;
    if (pParser == nullptr) {
        value = typed;
        return TRUE;
    }
    const BOOL bEvaluated = pParser->Evaluate(typed.m_bIsNumber ? strText : typed.m_strText, &dResult);
    const INT_PTR nCount = pParser->m_warnings.GetSize();
    bool bUndefined = false;
    for (INT_PTR i = 0; i < nCount; ++i)
        bUndefined = bUndefined || pParser->m_warnings[i].m_nCode == CFormulaEngine::WARN_UNDEFINED;
    // A formula naming a variable nobody defined ("abc", "xyz*2") would silently be worth 0.
    if (bEvaluated && !(bUndefined && !typed.m_bIsNumber)) {
        value = typed;
        return TRUE;
    }
    // The evaluation of a number followed by a unit stops at the unit ("5 m", "2 %"), and one
    // with a signed exponent at the exponent ("1e-3"): those stay numbers.
    const int nLast = nCount > 0 ? pParser->m_warnings[nCount - 1].m_nCode : 0;
    if (!bEvaluated && typed.m_bIsNumber &&
        (nLast == CFormulaEngine::ERR_NUMBER_FORMAT || nLast == CFormulaEngine::ERR_CHARACTER ||
         nLast == CFormulaEngine::ERR_TRAILING_TEXT)) {
        value = typed;
        return TRUE;
    }
    strMessage.Empty();
    for (INT_PTR i = 0; i < nCount; ++i) {
        if (i > 0)
            strMessage += "\n";
        strMessage += pParser->m_warnings[i].m_strText;
    }
    return FALSE;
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
