/*
 * Fills the series in one pass, storing each value times the factor while tracking the unscaled
 * extremes.
 */
#include "DiagramSeries.h"

#include "NumberHelpers.h"

DiagramSeries::DiagramSeries(int nId, const CString& strCaption, const DBLVector& given, double dFactor)
    : id(nId), caption(strCaption), min(0.0), max(0.0), span(0.0), factor(dFactor)
{
    for (size_t i = 0; i < given.size(); ++i) {
        const double v = given[i];
        if (i == 0 || v < min)
            min = v;
        if (i == 0 || v > max)
            max = v;
        values.push_back(v * dFactor);
    }
    // For example, {-2, 3} gives span 5, while {1, 4} gives span 4, because a nonnegative series
    // is measured from zero.
    span = min >= 0.0 ? max : AbsDifference(max, min);
}
