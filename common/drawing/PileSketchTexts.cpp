/*
 * Writes each measure's text through the pointers in texts, from the values as entered; the area,
 * perimeter and foot texts start with their translated label. It must run before
 * SubstitutePileSketchSizes, which overwrites the values.
 */
#include "PileSketchTexts.h"

#include "SketchMeasureText.h"

void WritePileSketchTexts(const PileSketchSizes& sizes, bool bFreeShape, const PileSketchLabels& labels,
                          const PileSketchTexts& texts)
{
    *texts.sd = SketchMeasureText(*sizes.sd, "sd", " m");
    *texts.b = SketchMeasureText(*sizes.b, "b", " m");
    *texts.d = SketchMeasureText(*sizes.d, "d", " m");
    *texts.area = labels.areaIs + SketchMeasureText(*sizes.A, "A", " m²");
    *texts.perimeter = labels.perimeterIs + SketchMeasureText(*sizes.U, "U", " m");
    *texts.foot = labels.footIs + (bFreeShape ? SketchMeasureText(*sizes.fd, "fA", " m²")
                                              : SketchMeasureText(*sizes.fd, "fd", " m"));
    *texts.fd = SketchMeasureText(*sizes.fd, "fd", " m");
    *texts.hf = SketchMeasureText(*sizes.hf, "hf", " m");
    *texts.l = SketchMeasureText(*sizes.l, "l", " m");
    *texts.a = SketchMeasureText(*sizes.a, "a", " m");
}
