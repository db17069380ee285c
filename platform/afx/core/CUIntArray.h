#pragma once

#include "CArray.h"

// Array of UINT values (row heights, column widths).
class CUIntArray : public CArray<UINT, UINT>
{
public:
    CUIntArray() = default;
};
