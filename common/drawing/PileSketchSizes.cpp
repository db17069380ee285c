/*
 * Fills a scale list with each measure's name, nominal size and entered value, names the pile
 * length as the reference, then writes each measure's draw value back through the same pointers.
 * Every entered value is read before any is overwritten.
 */
#include "PileSketchSizes.h"

#include "CDrawScaleList.h"

namespace
{
// The measures with their nominal sizes, in the order of the scale list; "l" is the reference.
struct Measure
{
    const char* pszName;
    double dNominal;
    // A pointer to member picking which of the struct's pointers a row reads and writes, so both
    // loops use one table.
    double* PileSketchSizes::*pValue;
};
const Measure kMeasures[] = {
    { "sd", 0.8, &PileSketchSizes::sd }, { "d", 0.8, &PileSketchSizes::d },   { "b", 0.8, &PileSketchSizes::b },
    { "A", 4.0, &PileSketchSizes::A },   { "U", 5.0, &PileSketchSizes::U },   { "fd", 1.5, &PileSketchSizes::fd },
    { "hf", 2.0, &PileSketchSizes::hf }, { "l", 10.0, &PileSketchSizes::l },  { "a", 0.0, &PileSketchSizes::a },
};
// Must be one of the names in kMeasures; here the row of the pile length.
const char* const kReference = "l";
}

void SubstitutePileSketchSizes(const PileSketchSizes& sizes)
{
    CDrawScaleList scale;
    scale.SetUndefinedValue(0.0);
    for (const Measure& measure : kMeasures)
        scale.Add(measure.pszName, measure.dNominal, *(sizes.*measure.pValue));
    scale.SetReference(kReference);
    for (const Measure& measure : kMeasures)
        *(sizes.*measure.pValue) = scale.GetDrawValue(measure.pszName, false);
}
