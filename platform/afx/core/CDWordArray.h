#pragma once

#include "CArray.h"

// Array of DWORD values.
class CDWordArray : public CArray<DWORD, DWORD>
{
public:
    CDWordArray() = default;
};
