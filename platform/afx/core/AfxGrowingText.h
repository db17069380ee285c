#pragma once

// Library-internal: reads a text of any length from a call that fills a buffer of a given
// size and answers the characters it copied. The buffer doubles while the text fills it, so
// item texts of lists, trees and menus arrive whole.
#include "CString.h"

template <class Fill>
CString AfxReadGrowingText(Fill fill)
{
    CString strText;
    const int kLimit = 1 << 24;
    for (int nSize = 256;; nSize *= 2) {
        LPSTR pszBuffer = strText.GetBuffer(nSize);
        pszBuffer[0] = '\0';
        const int nCopied = fill(pszBuffer, nSize);
        if (nCopied < nSize - 1 || nSize >= kLimit) {
            strText.ReleaseBuffer();
            return strText;
        }
    }
}
