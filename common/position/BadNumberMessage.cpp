/*
 * Builds translated German messages for number attributes whose text is not a number. They cover
 * the bad attribute the document library noted while reading, a single attribute read from another
 * document, and a note suggesting the decimal-point form of a text written with a decimal comma.
 */
#include "BadNumberMessage.h"

#include <norvik.h>
#include <tervan.h>

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgBadNumber =
    "Die Position wird nicht gelesen: im Element \"%s\" ist das Attribut \"%s\" mit dem Text \"%s\" keine Zahl%s. "
    "Sie wird weder berechnet noch gespeichert.";
const char* const kMsgNoNumber = "im Element \"%s\" ist das Attribut \"%s\" mit dem Text \"%s\" keine Zahl%s";
const char* const kMsgDecimalComma = " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"%s\")";
const char* const kMsgMissing = "im Element \"%s\" fehlt das Attribut \"%s\"";
}

BOOL GetBadNumberMessage(int hDoc, CString& strMessage)
{
    const char* pszElement = "";
    const char* pszAttr = "";
    const char* pszText = "";
    // FALSE means the library noted no bad number, and strMessage is left untouched.
    if (!NORVIK_GetBadNumber(hDoc, &pszElement, &pszAttr, &pszText))
        return FALSE;
    const CString strElement(pszElement), strAttr(pszAttr), strText(pszText);
    const CString strNote = DecimalCommaNote(strText);
    const CString strFormat = TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgBadNumber);
    strMessage.Format(strFormat, (LPCSTR)strElement, (LPCSTR)strAttr, (LPCSTR)strText, (LPCSTR)strNote);
    return TRUE;
}

BOOL ReadDocumentNumber(int hElement, const char* pszAttr, double& dValue, CString& strWhy)
{
    // A positive result is a number. A negative one means the text is present but not a number.
    // Zero takes the missing-attribute message.
    const int nRead = NORVIK_ReadDouble(hElement, pszAttr, &dValue);
    if (nRead > 0)
        return TRUE;
    // Each text is copied before the next call into the library.
    const CString strElement = NORVIK_GetElementPath(hElement);
    if (nRead < 0) {
        const CString strText = NORVIK_GetWrittenText(hElement, pszAttr);
        // The translation's text is taken before the next one is asked for.
        const CString strNote = DecimalCommaNote(strText);
        strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgNoNumber), (LPCSTR)strElement, pszAttr,
                      (LPCSTR)strText, (LPCSTR)strNote);
    } else {
        strWhy.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgMissing), (LPCSTR)strElement, pszAttr);
    }
    return FALSE;
}

CString DecimalCommaNote(const char* pszText)
{
    // A sign, digits in groups of three after the first, which points may part, a comma and
    // digits: the number as German writes it.
    CString strNumber;
    const char* p = pszText != NULL ? pszText : "";
    if (*p == '+' || *p == '-')
        strNumber += *p++;
    int nGroup = 0;
    bool bGroups = false;
    // Dots only separate digit groups. A dot with no digits before it, or one closing a group that
    // is not the first and is not three digits long, rejects the text.
    for (; (*p >= '0' && *p <= '9') || *p == '.'; ++p) {
        if (*p == '.') {
            if (nGroup == 0 || (bGroups && nGroup != 3))
                return CString();
            bGroups = true;
            nGroup = 0;
            continue;
        }
        strNumber += *p;
        ++nGroup;
    }
    // Checked left to right, so the comma is read only after the last group is valid, and at least
    // one digit must follow it. "12,5" gives "12.5", "-1.200,5" gives "-1200.5", and "1.20,5" or
    // "1.200" gives "".
    if (nGroup == 0 || (bGroups && nGroup != 3) || *p++ != ',' || *p < '0' || *p > '9')
        return CString();
    strNumber += '.';
    for (; *p >= '0' && *p <= '9'; ++p)
        strNumber += *p;
    // Anything after the decimals, as in "12,5x", means the text is not such a number.
    if (*p != '\0')
        return CString();
    CString strNote;
    strNote.Format(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kMsgDecimalComma), (LPCSTR)strNumber);
    return strNote;
}
