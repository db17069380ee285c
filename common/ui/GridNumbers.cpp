#include "GridNumbers.h"

#include "CDouble.h"
#include "CFormulaEngine.h"
#include "CTRXParser.h"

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
    if (pParser == nullptr || pParser->Evaluate(typed.m_bIsNumber ? strText : typed.m_strText, &dResult)) {
        value = typed;
        return TRUE;
    }
    // The evaluation of a number followed by a unit stops at the unit ("5 m", "2 %"), and one
    // with a signed exponent at the exponent ("1e-3"): those stay numbers.
    const INT_PTR nCount = pParser->m_warnings.GetSize();
    const int nLast = nCount > 0 ? pParser->m_warnings[nCount - 1].m_nCode : 0;
    if (typed.m_bIsNumber && (nLast == CFormulaEngine::ERR_NUMBER_FORMAT || nLast == CFormulaEngine::ERR_CHARACTER ||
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
    for (int nDigits = 1; nDigits <= 17; ++nDigits) {
        strText.Format("%.*lg", nDigits, dValue);
        double dBack = 0.0;
        if (GridReadNumber(strText, dBack) && dBack == dValue)
            return strText;
    }
    return strText;
}
