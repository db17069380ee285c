#pragma once

#include <windows.h>

// Writes one export value below the element: every part of the path before a backslash is a
// "folder" element (found by its "desc", else added), and in the innermost one the "value"
// element with this description is updated, or added. The last part of the path names nothing.
// A value that is not finite leaves the element without a value ("val" removed). The "value"
// element written; 0 without parent.
int WriteExportValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, LPCSTR pszVarName, double dVal, LPCSTR pszUnit);
// Removes the "value" element that WriteExportValue wrote for the path, description and variable
// name, when there is one: a value no longer offered is not left for other positions to take.
void WithdrawExportValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, LPCSTR pszVarName);
