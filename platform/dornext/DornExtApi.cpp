// The second file of the cross-section library: the part record of a section by ordinal.
#include "dornext.h"

int DORNEXT_GetPartCentroid(int hObj, DORN_RESULT* pResult)
{
    // DornReg checks the handle and the record and throws nothing.
    return DORN_PRO_GetResultTqs(hObj, 0, pResult);
}
