// Exported routines of the laterally loaded pile's calculation library; the shared frame lets
// nothing out of them.
#include "pelkqcalc.h"

#include "CCalcRoutine.h"
#include "CPelkQCalc.h"

void PelkQCalc(int hDoc, int nFlag)
{
    CPelkQCalc calc;
    CCalcRoutine::Calculate(hDoc, nFlag, calc);
}

void PelkQRtf(int hDoc, int nFlag)
{
    CPelkQCalc calc;
    CCalcRoutine::Output(hDoc, nFlag, calc);
}
