// Exported routines of the axially loaded pile's calculation library; the shared frame lets
// nothing out of them.
#include "pelkcalc.h"

#include "CCalcRoutine.h"
#include "CPelkCalc.h"

void PelkCalc(int hDoc, int nFlag)
{
    CPelkCalc calc;
    CCalcRoutine::Calculate(hDoc, nFlag, calc);
}

void PelkRtf(int hDoc, int nFlag)
{
    CPelkCalc calc;
    CCalcRoutine::Output(hDoc, nFlag, calc);
}
