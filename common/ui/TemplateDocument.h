#pragma once

#include <afx.h>

// Template positions: "TR-<module>[_<variant>] Vorbelegung.kvx" in the folder "Vorlagen" of the
// shared data folder, or in the folder the user set (HKEY_CURRENT_USER
// "software\TRX\INI\start", value "VorlagenDir").
CString GetTemplatePath(const char* pszModuleName, const char* pszVariant);

// Copies the module's template to the new path (replacing a file there), makes the copy
// writable and opens it: the document handle, or 0 when the template could not be copied (an
// existing file at the new path is then never taken for the new position) or the copy not read.
int CreateFromTemplate(const char* pszModuleName, const char* pszVariant, const char* pszNewPath);
