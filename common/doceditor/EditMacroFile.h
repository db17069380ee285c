#pragma once

#include <windows.h>

// Lets the user edit a macro file in the script engine's editor, opened at the line (from 1)
// and column (from 0) of the error text (-1: no place), and stores what the editor returns. A
// file that does not exist yet is made. The file is replaced only once the new text is written
// whole beside it; FALSE (and a message) when it cannot be stored.
BOOL EditMacroFile(int hSession, LPCSTR pszPath, LPCSTR pszErrorText, int nLine, int nColumn);
