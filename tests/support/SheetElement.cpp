/*
 * Writes under the given input element a variable sheet with one entry, made of one name,
 * description, value and unit, through the NORVIK element calls.
 */
#include "SheetElement.h"

#include <norvik.h>

void WriteOneVariableSheet(int hInput, const char* pszDesc, const char* pszName, double dValue, const char* pszUnit)
{
    // Earlier "vardef" elements are deleted first, so calling this again leaves one sheet rather
    // than adding another.
    NORVIK_DeleteAllElements(hInput, "vardef");
    const int hSheet = NORVIK_AddChildElement(hInput, "vardef");
    NORVIK_SetString(hSheet, "version", "1.1");
    // The count of 1 matches the single entry added below, whose idx is 0.
    NORVIK_SetInt(hSheet, "numOfEntries", 1);
    const int hEntry = NORVIK_AddChildElement(hSheet, "entry");
    NORVIK_SetInt(hEntry, "idx", 0);
    NORVIK_SetInt(hEntry, "type", 0);
    NORVIK_SetString(hEntry, "desc", pszDesc);
    NORVIK_SetString(hEntry, "varName", pszName);
    NORVIK_SetDouble(hEntry, "val", dValue);
    NORVIK_SetString(hEntry, "unit", pszUnit);
}
