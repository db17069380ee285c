/*
 * Reads and sets the refusal marks on a position root's "result" child. MarkResultRefused stamps
 * the result's form and sets "abgelehnt" to "1". The predicates combine that mark with "abbruch",
 * "abbruch_quelle" and the folders of "exports". Each text getter returns the result's message on
 * one line only while its predicate holds.
 */
#include "RefusedResults.h"

#include <norvik.h>

#include "RefusalSources.h"
#include "ResultForm.h"

namespace
{
// Document names.
const char* const kResult  = "result";
const char* const kRefused = "abgelehnt";
const char* const kMessage = "message";
const char* const kAbbruch = "abbruch";
const char* const kExports = "exports";
const char* const kFolder  = "folder";

// The message of the root's result on one line ("; " between its lines).
CString ResultMessageLine(int hRoot)
{
    CString strText = NORVIK_GetString(NORVIK_FindFirstChild(hRoot, kResult), kMessage);
    strText.Replace("\r\n", "\n");
    // CRLF is turned into LF first so that a pair does not become two separators: "a\r\nb" gives
    // "a; b".
    strText.Replace("\n", "; ");
    return strText;
}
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

bool HoldsRefusalOfInput(int hRoot)
{
    if (HoldsRefusedResult(hRoot))
        return true;
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    // The source read here is not used; only whether the result names one on the list counts.
    RefusalSource source = RefusalSource::Combinations;
    return IsResultOfCurrentForm(hResult) && NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) != 0 &&
           ReadBrokenOffSource(hResult, source);
}

CString RefusedResultText(int hRoot)
{
    return HoldsRefusedResult(hRoot) ? ResultMessageLine(hRoot) : CString();
}

bool HoldsBrokenOffResult(int hRoot)
{
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    // A refused result carries "abbruch" too but is not counted as broken off, and any exported
    // folder means the run exported something.
    return IsResultOfCurrentForm(hResult) && NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) != 0 &&
           !HoldsRefusedResult(hRoot) && NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kExports), kFolder) == 0;
}

CString BrokenOffResultText(int hRoot)
{
    return HoldsBrokenOffResult(hRoot) ? ResultMessageLine(hRoot) : CString();
}
