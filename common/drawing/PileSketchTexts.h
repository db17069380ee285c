#pragma once

#include <afx.h>

#include "PileSketchSizes.h"

// Where the texts of a pile's measures go: each the value with two decimals and its unit, or
// the measure's symbol when it was not given (0).
struct PileSketchTexts
{
    CString* sd;
    CString* b;
    CString* d;
    CString* area;          // the area label and the area
    CString* perimeter;     // the perimeter label and the perimeter
    CString* foot;          // the foot label and the foot diameter, or for a free shape its area
    CString* fd;
    CString* hf;
    CString* l;
    CString* a;
};

// The labels before the area, the perimeter and the foot, translated by the module.
struct PileSketchLabels
{
    CString areaIs;
    CString perimeterIs;
    CString footIs;
};

// The texts from the measures as entered, before substitute sizes replace missing ones.
void WritePileSketchTexts(const PileSketchSizes& sizes, bool bFreeShape, const PileSketchLabels& labels,
                          const PileSketchTexts& texts);
