#pragma once

#include <windows.h>

// Lets the user edit a macro file in the script engine's editor, opened at the line (from 1)
// and column (from 0) of the error text (-1: no place), and stores what the editor returns. A
// file that does not exist yet is made. The file is replaced only once the new text is written
// whole beside it; an unchanged text (the editor cancelled) writes nothing. FALSE without a
// session or a name, and (with a message) when the file cannot be read or stored.
BOOL EditMacroFile(int hSession, LPCSTR pszPath, LPCSTR pszErrorText, int nLine, int nColumn);
