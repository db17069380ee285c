#pragma once

#include <string>

#include <windows.h>

// The script's error number of an engine error code (errors of the dispatch layer, such as a
// division by zero, mapped to theirs); 0 when there is none.
long MkErrorNumber(HRESULT hr);

// German text of a script error by its number: syntax errors as "Syntaxfehler: ...". Empty for
// a number the table does not know.
std::string MkErrorText(long nNumber);
