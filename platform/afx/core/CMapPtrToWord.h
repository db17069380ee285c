#pragma once

#include "CMap.h"

// Map from untyped pointers to WORD values.
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD>
{
public:
    explicit CMapPtrToWord(INT_PTR nBlockSize = 10) : CMap<void*, void*, WORD, WORD>(nBlockSize) {}
};
