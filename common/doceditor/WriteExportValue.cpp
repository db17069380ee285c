#include "WriteExportValue.h"

#include <afx.h>

#include <cmath>
#include <cstring>

#include <norvik.h>

namespace
{
const char* const kFolder = "folder";
const char* const kValue = "value";
const char* const kDesc = "desc";
const char* const kVarName = "varName";
const char* const kVal = "val";
const char* const kUnit = "unit";

LPCSTR Text(LPCSTR psz)
{
    return psz != NULL ? psz : "";
}

// The first child of that name with that description, or a new one: a value never lands on a
// folder of the same description (the calculation's, whose fingerprint vouches for it).
int FindOrAdd(int hParent, const char* pszName, LPCSTR pszDesc)
{
    for (int h = NORVIK_FindFirstChildWithAttr(hParent, kDesc, pszDesc); h != 0;
         h = NORVIK_FindNextChildWithAttr(h, kDesc, pszDesc)) {
        if (strcmp(NORVIK_GetElementName(h), pszName) == 0)
            return h;
    }
    return NORVIK_AddChildElement(hParent, pszName);
}
}

void WriteExportValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, LPCSTR pszVarName, double dVal, LPCSTR pszUnit)
{
    // Other positions take the value over: one that is not a number is not offered.
    if (!std::isfinite(dVal))
        return;
    CString strRest(Text(pszPath));
    int hElement = hParent;
    for (int nSlash = strRest.Find('\\'); hElement != 0 && nSlash >= 0; nSlash = strRest.Find('\\')) {
        const CString strFolder = strRest.Left(nSlash);
        hElement = FindOrAdd(hElement, kFolder, strFolder);
        NORVIK_SetString(hElement, kDesc, strFolder);
        strRest = strRest.Mid(nSlash + 1);
    }
    if (hElement == 0)
        return;
    const int hValue = FindOrAdd(hElement, kValue, Text(pszDesc));
    NORVIK_SetString(hValue, kDesc, Text(pszDesc));
    NORVIK_SetString(hValue, kVarName, Text(pszVarName));
    NORVIK_SetDouble(hValue, kVal, dVal);
    NORVIK_SetString(hValue, kUnit, Text(pszUnit));
}
