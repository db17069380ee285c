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
