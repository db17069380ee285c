#pragma once

#include "CArray.h"

// Array of CObject pointers; the array owns nothing.
class CObArray : public CArray<CObject*, CObject*>
{
public:
    CObArray() = default;
};
