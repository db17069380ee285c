/*
 * Writes and reads a command document through the NORVIK calls. The writer numbers each param with
 * the root's running count, and the reader finds a param by that number, so only params added
 * through AddCommandParam carry the "num" that GetCommandParam looks for. Each function fetches
 * the root first and treats handle 0 as no root.
 */
#include "CommandDoc.h"

#include <norvik.h>

namespace
{
// Element and attribute names of the parameter document.
const char* const kDocName       = "dummy";
const char* const kAction        = "action";
const char* const kNumOfParams   = "numOfParams";
const char* const kWarning       = "NotImplementedWarning";
const char* const kParam         = "param";
const char* const kNum           = "num";
const char* const kType          = "type";
const char* const kValue         = "value";
}

CString GetCommandAction(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return CString();
    return CString(NORVIK_GetString(hRoot, kAction));
}

int GetCommandParamCount(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return 0;
    return NORVIK_GetInt(hRoot, kNumOfParams);
}

void GetCommandParam(int hDoc, long nIndex, CString& strType, INT_PTR& nValue)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return;
    CString strNum;
    // The index becomes decimal text to match the "num" attribute, e.g. 3 gives "3".
    strNum.Format("%ld", nIndex);
    const int hParam = NORVIK_FindFirstChildWithAttr(hRoot, kNum, strNum);
    if (hParam == 0)
        return;
    strType = NORVIK_GetString(hParam, kType);
    nValue = static_cast<INT_PTR>(NORVIK_GetInt64(hParam, kValue));
}

int CreateCommandDoc(const char* pszAction, BOOL bWarn)
{
    const int hDoc = NORVIK_CreateDoc(kDocName);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot != 0) {
        NORVIK_SetString(hRoot, kAction, pszAction);
        if (bWarn)
            NORVIK_SetInt(hRoot, kWarning, 1);
    }
    return hDoc;
}

void AddCommandParam(int hDoc, const char* pszType, INT_PTR nValue)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return;
    // The count before adding is the new param's number. On a fresh document the missing attribute
    // reads as 0, so params are numbered 0, 1, 2 and the count ends one above the last.
    const int nNum = NORVIK_GetInt(hRoot, kNumOfParams);
    const int hParam = NORVIK_AddChildElement(hRoot, kParam);
    NORVIK_SetInt(hParam, kNum, nNum);
    NORVIK_SetString(hParam, kType, pszType);
    NORVIK_SetInt64(hParam, kValue, static_cast<long long>(nValue));
    NORVIK_SetInt(hRoot, kNumOfParams, nNum + 1);
}
