#pragma once

#include <afx.h>

// A bare file name: not empty, no folder part, no drive, not "." or "..". A name read from a
// file or handed over by a module must be one before it is joined to a folder, so that it
// stays inside that folder.
bool IsPlainFileName(const CString& strName);
