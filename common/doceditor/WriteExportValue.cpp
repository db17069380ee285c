#include "WriteExportValue.h"

#include <afx.h>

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

// The "value" element of the path and description below the element: found, or with bAdd
// added with its folders; 0 when there is none.
int FindValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, bool bAdd)
{
    CString strRest(Text(pszPath));
    int hElement = hParent;
    for (int nSlash = strRest.Find('\\'); hElement != 0 && nSlash >= 0; nSlash = strRest.Find('\\')) {
        const CString strFolder = strRest.Left(nSlash);
        hElement = bAdd ? FindOrAdd(hElement, kFolder, strFolder) : NORVIK_FindFirstChildWithAttr(hElement, kDesc, strFolder);
        if (bAdd)
            NORVIK_SetString(hElement, kDesc, strFolder);
        strRest = strRest.Mid(nSlash + 1);
    }
    if (hElement == 0)
        return 0;
    return bAdd ? FindOrAdd(hElement, kValue, Text(pszDesc)) : NORVIK_FindFirstChildWithAttr(hElement, kDesc, Text(pszDesc));
}
}

int WriteExportValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, LPCSTR pszVarName, double dVal, LPCSTR pszUnit)
{
    const int hValue = FindValue(hParent, pszPath, pszDesc, true);
    if (hValue == 0)
        return 0;
    NORVIK_SetString(hValue, kDesc, Text(pszDesc));
    NORVIK_SetString(hValue, kVarName, Text(pszVarName));
    // Other positions take the value over: one that is not a number is not offered, and the one
    // an earlier save wrote goes, so that a position taking it over is told it has none.
    NORVIK_SetDouble(hValue, kVal, dVal);
    NORVIK_SetString(hValue, kUnit, Text(pszUnit));
    return hValue;
}

void WithdrawExportValue(int hParent, LPCSTR pszPath, LPCSTR pszDesc, LPCSTR pszVarName)
{
    const int hValue = FindValue(hParent, pszPath, pszDesc, false);
    if (hValue != 0 && strcmp(NORVIK_GetElementName(hValue), kValue) == 0 &&
        strcmp(NORVIK_GetString(hValue, kVarName), Text(pszVarName)) == 0)
        NORVIK_DeleteElement(hValue);
}
