#include "AfxExceptionText.h"

#include <string.h>

BOOL AfxCopyErrorMessage(LPCSTR lpszMessage, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return lpszMessage != NULL && *lpszMessage != '\0';
    *lpszError = '\0';
    if (lpszMessage == NULL || *lpszMessage == '\0')
        return FALSE;
    size_t n = strlen(lpszMessage);
    if (n > nMaxError - 1)
        n = nMaxError - 1;
    memcpy(lpszError, lpszMessage, n);
    lpszError[n] = '\0';
    return TRUE;
}
