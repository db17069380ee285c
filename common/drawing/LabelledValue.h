#pragma once

#include <afx.h>

// A value with its id and label, an entry of the result diagrams.
struct LabelledValue
{
    LabelledValue(int nId, const CString& strText, double dValue) : id(nId), text(strText), value(dValue) {}

    int id;
    CString text;
    double value;
};
