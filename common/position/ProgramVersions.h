#pragma once

#include <afx.h>

// Look-ups in the module's program database (valid between CProgDB::BuildGlobal and
// DestroyGlobal). progName may carry the prefix "TR-", which is removed before comparing.

// progVersion of the first entry with these short program and module names; -1.0 when none.
double GetProgramVersion(const char* progName, const char* moduleName);
// versionDoc text of the first matching entry; empty when none.
CString GetProgramVersionDoc(const char* progName, const char* moduleName);
