#pragma once

#include "AfxDefs.h"

class CString;

// Copies an exception's message into the caller's buffer, cut to nMaxError - 1 characters
// and terminated; FALSE (and an empty buffer) when the message is empty. The one body of
// every GetErrorMessage, the program's exceptions included.
TRXAFX_API BOOL AfxCopyErrorMessage(LPCSTR lpszMessage, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext);

// Library-internal: the system's text of an error code (from hModule's message table first
// when given), else lpszFallbackFormat with the code (%lu or %08lX).
CString AfxSystemErrorText(DWORD dwCode, HMODULE hModule, LPCSTR lpszFallbackFormat);

// Library-internal: the text of a cause from a table of texts with one %s for the file name
// ("unbekannt" without one); a cause outside the table takes the text of nGenericCause.
CString AfxCauseText(const char* const* ppszTexts, int nTexts, int nCause, int nGenericCause,
                     LPCSTR lpszFileName);
