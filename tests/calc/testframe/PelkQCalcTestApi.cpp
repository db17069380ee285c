// Exported routines of the tests' build of the laterally loaded pile's calculation library:
// the shipped library's routines in the frame that obeys the tests' switches.
#include "pelkqcalc.h"

#include "CCalcTestFrame.h"
#include "CPelkQCalc.h"

void PelkQCalc(int hDoc, int nFlag)
{
    CPelkQCalc calc;
    CCalcTestFrame::Calculate(hDoc, nFlag, calc);
}

void PelkQRtf(int hDoc, int nFlag)
{
    CPelkQCalc calc;
    CCalcTestFrame::Output(hDoc, nFlag, calc);
}
