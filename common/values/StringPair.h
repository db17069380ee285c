#pragma once

#include <afx.h>

// Two texts; the host protocol's export list is a vector of them.
struct StringPair
{
    CString first;
    CString second;
};

StringPair MakeStringPair(CString first, CString second);
