#pragma once

#include <afx.h>

// One load transfer: the support reactions of another position taken over as loads of this one.
class CLUDataObj
{
public:
    CLUDataObj();
};
