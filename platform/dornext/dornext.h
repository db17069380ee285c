// DORNEXT: the cross-section library's second file. Its one call, exported by ordinal 2, gives
// the centroid of a calculated section object of DornReg.dll.
#pragma once

#include <dorn.h>

#ifdef __cplusplus
extern "C" {
#endif

// Ordinal 2: the record of part 0 of the section (see DORN_PRO_GetResultTqs): the centroid's y
// and z (cm) at offsets 32 and 40. 0, or -1 with the record untouched (unknown or uncalculated
// object, NULL record).
int DORNEXT_GetPartCentroid(int hObj, DORN_RESULT* pResult);

typedef int (*DORNEXT_ORDINAL2)(int hObj, DORN_RESULT* pResult);

#ifdef __cplusplus
}
#endif
