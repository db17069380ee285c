#pragma once

#include "CList.h"

// List of untyped pointers; the list owns nothing.
class CPtrList : public CList<void*, void*>
{
public:
    explicit CPtrList(INT_PTR nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
};
