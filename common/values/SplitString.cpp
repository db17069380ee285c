/*
 * Cuts a by-value copy of the text piece by piece, so the caller's text is untouched.
 */
#include "SplitString.h"

void SplitString(CString strText, char chSeparator, CStringArray* pPieces)
{
    if (!pPieces)
        return;
    pPieces->RemoveAll();
    while (!strText.IsEmpty()) {
        const int nPos = strText.Find(chSeparator);
        if (nPos < 0) {
            pPieces->Add(strText);
            break;
        }
        pPieces->Add(strText.Left(nPos));
        // For "a , b ,c" at ',' this gives "a ", "b " and "c".
        strText = strText.Mid(nPos + 1);
        strText.Trim();
    }
}
