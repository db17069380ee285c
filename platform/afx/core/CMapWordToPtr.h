#pragma once

#include "CMap.h"

// Map from WORD values to untyped pointers.
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
public:
    explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMap<WORD, WORD, void*, void*>(nBlockSize) {}
};
