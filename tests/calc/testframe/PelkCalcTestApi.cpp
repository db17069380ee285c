// Exported routines of the tests' build of the axially loaded pile's calculation library: the
// shipped library's routines in the frame that obeys the tests' switches.
#include "pelkcalc.h"

#include "CCalcTestFrame.h"
#include "CPelkCalc.h"

void PelkCalc(int hDoc, int nFlag)
{
    CPelkCalc calc;
    CCalcTestFrame::Calculate(hDoc, nFlag, calc);
}

void PelkRtf(int hDoc, int nFlag)
{
    CPelkCalc calc;
    CCalcTestFrame::Output(hDoc, nFlag, calc);
}
