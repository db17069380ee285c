#pragma once

#include <afx.h>

// A named value marked across a value scale.
struct ScaleMark
{
    CString name;
    double value;
};
