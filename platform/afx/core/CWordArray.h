#pragma once

#include "CArray.h"

// Array of WORD values.
class CWordArray : public CArray<WORD, WORD>
{
public:
    CWordArray() = default;
};
