#pragma once

#include <afx.h>

// Path of a program's position template in the shared data folder:
// "<data>\Vorlagen\TR-<progName>[_<variant>] Vorbelegung.kvx".
CString GetTemplateFileName(const char* progName, const char* variant);
