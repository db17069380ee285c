#pragma once

#include <afx.h>

// Two texts and a flag.
struct StringPairFlag
{
    CString first;
    CString second;
    bool flag = false;
};

StringPairFlag MakeStringPairFlag(CString first, CString second, bool flag);
