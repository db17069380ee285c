#pragma once

#include <afx.h>

// Cheap readers of the heads of position files: they tell a file's program without loading it.

// Program code of a classic position file ("TR-" and the code), empty when none is found.
CString GetClassicProgramCode(const char* pszPath);

// "progname", "modulename" and, when pVersion is given, "version" from the first 127 bytes of
// an XML position file. Values not found become empty; all outputs stay untouched when the
// file cannot be opened or is empty. Always 1.
int ReadPositionHeader(const char* pszPath, CString& strProgName, CString& strModuleName,
                       CString* pVersion);

// Module type of a zipped exchange file: the number after "ModuleType" in the first bytes of
// its first entry whose name begins with "MZut" and has at least 10 characters; 0 when there is
// none or the archive cannot be read.
int GetExchangeFileModuleType(const char* pszPath);
