#pragma once

#include "CArray.h"

// Array of bytes.
class CByteArray : public CArray<BYTE, BYTE>
{
public:
    CByteArray() = default;
};
