#pragma once

#include "CMap.h"
#include "CString.h"

// Map from case-sensitive texts to untyped pointers; the map owns nothing.
class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*>
{
public:
    explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMap<CString, LPCSTR, void*, void*>(nBlockSize) {}
};
