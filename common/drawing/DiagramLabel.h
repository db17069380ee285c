#pragma once

#include <afx.h>

// A caption with its value and value text for the result diagrams; a, b and c are the
// caller's own numbers, kept as given.
struct DiagramLabel
{
    // An empty text gives the value with two decimals as value text.
    DiagramLabel(int nA, int nB, int nC, const CString& strCaption, double dValue, const CString& strText);

    int a;
    int b;
    int c;
    CString caption;
    double value;
    CString valueText;
};
