#pragma once

#include "CArray.h"

// Array of untyped pointers; the array owns nothing.
class CPtrArray : public CArray<void*, void*>
{
public:
    CPtrArray() = default;
};
