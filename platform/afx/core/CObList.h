#pragma once

#include "CList.h"

// List of CObject pointers; the list owns nothing.
class CObList : public CList<CObject*, CObject*>
{
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
};
