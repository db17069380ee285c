#include "EarlierResults.h"

#include <afx.h>

#include <norvik.h>

#include "ResultForm.h"

namespace
{
// Document names.
const char* const kProgName = "progname";
const char* const kResult   = "result";

// The programs whose results the pile modules' calculation libraries write.
const char* const kPilePrograms[] = { "PELK", "PELKQ" };
}

bool HoldsResultOfEarlierForm(int hRoot)
{
    const CString strProgram = NORVIK_GetString(hRoot, kProgName);
    bool bPile = false;
    for (const char* pszProgram : kPilePrograms)
        bPile = bPile || strProgram.CompareNoCase(pszProgram) == 0;
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    return bPile && hResult != 0 && !IsResultOfCurrentForm(hResult);
}

bool HoldsResultOfLaterForm(int hRoot)
{
    return HoldsResultOfEarlierForm(hRoot) && IsResultOfLaterForm(NORVIK_FindFirstChild(hRoot, kResult));
}
