#include "ResultForm.h"

#include <norvik.h>

namespace
{
// Attribute of "result" (and of "results").
const char* const kForm = "ergebnisform";
// Results without the number are of the form before it: no "nicht_erfuellt", no precondition
// of the proofs and no load case outside every combination in their warning.
const int kCurrentForm = 1;
// Read in place of a missing or unreadable number: never this version's.
const int kNoForm = 0;
}

void MarkResultForm(int hResult)
{
    if (hResult != 0)
        NORVIK_SetInt(hResult, kForm, kCurrentForm);
}

bool IsResultOfCurrentForm(int hResult)
{
    return hResult != 0 && NORVIK_GetIntWithDefault(hResult, kForm, kNoForm, 0) == kCurrentForm;
}
