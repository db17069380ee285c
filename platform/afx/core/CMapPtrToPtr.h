/*
 * Names the CMap instantiation keyed and valued by untyped pointers; it never deletes what they
 * point to.
 */
#pragma once

#include "CMap.h"

// Map between untyped pointers.
class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
public:
    explicit CMapPtrToPtr(INT_PTR nBlockSize = 10) : CMap<void*, void*, void*, void*>(nBlockSize) {}
};
