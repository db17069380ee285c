#include "ResultForm.h"

#include <string.h>

#include <norvik.h>

namespace
{
// Attribute of "result" (and of "results").
const char* const kForm = "ergebnisform";
// Results without the number are of the form before it: no "nicht_erfuellt", no precondition
// of the proofs and no load case outside every combination in their warning, and no proof
// marked by itself as not met or resting on a warning. Results of form 1 carry no fingerprint of
// their own, or one that does not say which input they were calculated from: whether they were
// changed since cannot be told.
// Compared as written: a result whose number was damaged only counts as another form, as a
// missing one does, and never refuses the position it is in.
const char* const kCurrentForm = "2";
}

void MarkResultForm(int hResult)
{
    if (hResult != 0)
        NORVIK_SetString(hResult, kForm, kCurrentForm);
}

bool IsResultOfLaterForm(int hResult)
{
    if (hResult == 0)
        return false;
    const char* pszForm = NORVIK_GetString(hResult, kForm);
    if (pszForm == nullptr || *pszForm == '\0' || strspn(pszForm, "0123456789") != strlen(pszForm))
        return false;
    // Compared as whole numbers of any length, leading zeros aside.
    while (*pszForm == '0' && pszForm[1] != '\0')
        ++pszForm;
    const size_t nLength = strlen(pszForm);
    const size_t nCurrent = strlen(kCurrentForm);
    return nLength > nCurrent || (nLength == nCurrent && strcmp(pszForm, kCurrentForm) > 0);
}

bool IsResultOfCurrentForm(int hResult)
{
    return hResult != 0 && strcmp(NORVIK_GetString(hResult, kForm), kCurrentForm) == 0;
}
