#pragma once

#include "CMap.h"
#include "CString.h"

// Map from case-sensitive texts to CObject pointers; the map owns nothing.
class CMapStringToOb : public CMap<CString, LPCSTR, CObject*, CObject*>
{
public:
    explicit CMapStringToOb(INT_PTR nBlockSize = 10) : CMap<CString, LPCSTR, CObject*, CObject*>(nBlockSize) {}
};
