#pragma once

#include <afx.h>

// Name of a design code by its number, as the material database and position documents use
// it. 30 to 32 give the German national annex ("EC2 NA (DE)") unless bPlain is set; unknown
// numbers give "DIN 1045-1".
CString GetNormName(int number, BOOL bPlain);
// The same as GetNormName.
CString GetNormText(int number, BOOL bPlain);
