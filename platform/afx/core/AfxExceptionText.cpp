/*
 * Builds the text of exceptions. AfxCopyErrorMessage copies a ready message into a caller's
 * buffer. AfxSystemErrorText asks the system, or a module's message table, for an error code's
 * text. AfxCauseText picks a cause's format from a table and puts the file name into it.
 */
#include "AfxExceptionText.h"

#include <string.h>

#include "CString.h"

namespace {

// Text of the class library for a file without a name.
const char* const kUnknownFile = "unbekannt";

}  // namespace

BOOL AfxCopyErrorMessage(LPCSTR lpszMessage, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // Without a buffer, the result only tells whether a message exists.
    if (lpszError == NULL || nMaxError == 0)
        return lpszMessage != NULL && *lpszMessage != '\0';
    *lpszError = '\0';
    if (lpszMessage == NULL || *lpszMessage == '\0')
        return FALSE;
    size_t n = strlen(lpszMessage);
    // The copy keeps room for the terminator. For example, with nMaxError 4, "disk" is copied as
    // "dis".
    if (n > nMaxError - 1)
        n = nMaxError - 1;
    memcpy(lpszError, lpszMessage, n);
    lpszError[n] = '\0';
    return TRUE;
}

CString AfxSystemErrorText(DWORD dwCode, HMODULE hModule, LPCSTR lpszFallbackFormat)
{
    char szSystem[512] = "";
    DWORD dwFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    if (hModule != NULL)
        dwFlags |= FORMAT_MESSAGE_FROM_HMODULE;
    CString strText;
    if (::FormatMessageA(dwFlags, hModule, dwCode, 0, szSystem, sizeof(szSystem), NULL) > 0) {
        strText = szSystem;
        // Trailing white space, such as the line break the system text ends with, is removed.
        strText.TrimRight();
    }
    // The fallback is used both when the lookup fails and when the text is only white space.
    if (strText.IsEmpty())
        strText.Format(lpszFallbackFormat, static_cast<unsigned long>(dwCode));
    return strText;
}

CString AfxCauseText(const char* const* ppszTexts, int nTexts, int nCause, int nGenericCause,
                     LPCSTR lpszFileName)
{
    // nGenericCause itself is not checked, so it must index the table.
    if (nCause < 0 || nCause >= nTexts)
        nCause = nGenericCause;
    CString strText;
    strText.Format(ppszTexts[nCause], lpszFileName != NULL && *lpszFileName != '\0' ? lpszFileName : kUnknownFile);
    return strText;
}
