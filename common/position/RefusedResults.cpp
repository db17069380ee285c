#include "RefusedResults.h"

#include <norvik.h>

#include "ResultForm.h"

namespace
{
// Document names.
const char* const kResult  = "result";
const char* const kRefused = "abgelehnt";
const char* const kMessage = "message";
}

void MarkResultRefused(int hResult)
{
    if (hResult == 0)
        return;
    MarkResultForm(hResult);
    NORVIK_SetString(hResult, kRefused, "1");
}

bool HoldsRefusedResult(int hRoot)
{
    // Compared as written: a mark damaged by hand refuses nothing of the position.
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    return IsResultOfCurrentForm(hResult) && CString(NORVIK_GetString(hResult, kRefused)) == "1";
}

CString RefusedResultText(int hRoot)
{
    if (!HoldsRefusedResult(hRoot))
        return CString();
    CString strText = NORVIK_GetString(NORVIK_FindFirstChild(hRoot, kResult), kMessage);
    strText.Replace("\r\n", "\n");
    strText.Replace("\n", "; ");
    return strText;
}
