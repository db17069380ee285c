#pragma once

#include <afx.h>

#include <windows.h>

// One column of a column chart: colour 1 below the top value, colour 2 up to the reference
// value, colour 3 above it; the name under the column and the value text above it.
struct ChartColumn
{
    COLORREF colour1;
    COLORREF colour2;
    COLORREF colour3;
    CString name;
    double value;
    CString valueText;
};
