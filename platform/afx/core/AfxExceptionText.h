#pragma once

#include "AfxDefs.h"

// Copies an exception's message into the caller's buffer, cut to nMaxError - 1 characters
// and terminated; FALSE (and an empty buffer) when the message is empty.
BOOL AfxCopyErrorMessage(LPCSTR lpszMessage, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext);
