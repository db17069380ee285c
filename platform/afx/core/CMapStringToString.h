#pragma once

#include "CMap.h"
#include "CString.h"

// Map from case-sensitive texts to texts.
class CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR>
{
public:
    explicit CMapStringToString(INT_PTR nBlockSize = 10) : CMap<CString, LPCSTR, CString, LPCSTR>(nBlockSize) {}
};
