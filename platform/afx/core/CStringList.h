/*
 * String list built on CList<CString, LPCSTR>; the block size is passed straight to the base.
 */
#pragma once

#include "CList.h"
#include "CString.h"

// List of strings.
class CStringList : public CList<CString, LPCSTR>
{
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CList<CString, LPCSTR>(nBlockSize) {}
};
