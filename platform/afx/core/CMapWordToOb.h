#pragma once

#include "CMap.h"

// Map from WORD values to CObject pointers; the map owns nothing.
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*>
{
public:
    explicit CMapWordToOb(INT_PTR nBlockSize = 10) : CMap<WORD, WORD, CObject*, CObject*>(nBlockSize) {}
};
