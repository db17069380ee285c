/*
 * Exactly 0 gives the symbol; 0.8 with " m" gives "0.80 m".
 */
#include "SketchMeasureText.h"

CString SketchMeasureText(double dValue, const char* pszSymbol, const char* pszUnit)
{
    if (dValue == 0.0)
        return pszSymbol;
    CString strText;
    strText.Format("%.2lf%s", dValue, pszUnit);
    return strText;
}
