#pragma once

#include <windows.h>

#include <string>

// Starts this test program again, in a process of its own, on the tests the filter names (among
// them disabled ones), its output into the log file, with the environment variable set for it
// alone. The process's handle, or nullptr where it did not start.
HANDLE StartOwnTestProcess(const std::string& strFilter, const std::string& strLog, const char* pszVariable,
                           const std::string& strValue);
