#include "BadNumberMessage.h"

#include <norvik.h>
#include <tervan.h>

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgBadNumber =
    "Die Position wird nicht gelesen: im Element \"%s\" ist das Attribut \"%s\" mit dem Text \"%s\" keine Zahl. "
    "Sie wird weder berechnet noch gespeichert.";
const char* const kMsgNoNumber = "im Element \"%s\" ist das Attribut \"%s\" mit dem Text \"%s\" keine Zahl";
const char* const kMsgMissing = "im Element \"%s\" fehlt das Attribut \"%s\"";
}

BOOL GetBadNumberMessage(int hDoc, CString& strMessage)
{
    const char* pszElement = "";
    const char* pszAttr = "";
    const char* pszText = "";
    if (!NORVIK_GetBadNumber(hDoc, &pszElement, &pszAttr, &pszText))
        return FALSE;
    const CString strFormat = TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgBadNumber);
    strMessage.Format(strFormat, pszElement, pszAttr, pszText);
    return TRUE;
}

BOOL ReadDocumentNumber(int hElement, const char* pszAttr, double& dValue, CString& strWhy)
{
    const int nRead = NORVIK_ReadDouble(hElement, pszAttr, &dValue);
    if (nRead > 0)
        return TRUE;
    // Each text is copied before the next call into the library.
    const CString strElement = NORVIK_GetElementPath(hElement);
    if (nRead < 0) {
        const CString strText = NORVIK_GetWrittenText(hElement, pszAttr);
        strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoNumber), (LPCSTR)strElement, pszAttr,
                      (LPCSTR)strText);
    } else {
        strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgMissing), (LPCSTR)strElement, pszAttr);
    }
    return FALSE;
}
