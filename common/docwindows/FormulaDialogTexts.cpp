/*
 * Returns a copy of the text in which each control byte, meaning below 0x20 or 0x7F, becomes a
 * blank.
 */
#include "FormulaDialogTexts.h"

CString ShownText(const CString& strText)
{
    CString strOut = strText;
    for (int i = 0; i < strOut.GetLength(); ++i) {
        if (static_cast<unsigned char>(strOut[i]) < 0x20 || strOut[i] == 0x7F)
            strOut.SetAt(i, ' ');
    }
    return strOut;
}
