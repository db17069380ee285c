#pragma once

#include <afx.h>

#include "DrawRecordVectors.h"

// A value series of a result diagram, scaled for drawing, with the extremes of the values as
// given.
struct DiagramSeries
{
    // values keeps every value times factor; min and max are those of the values as given (0 for
    // none); span is max when min >= 0, else max - min.
    DiagramSeries(int nId, const CString& strCaption, const DBLVector& values, double dFactor);

    int id;
    CString caption;
    DBLVector values;
    double min;
    double max;
    double span;
    double factor;
};
