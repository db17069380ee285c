// Exported routines of the laterally loaded pile's calculation library. Nothing is thrown out
// of them, except the test switch that asks for exactly that.
#include "pelkqcalc.h"

#include "CCalcRoutine.h"
#include "CPelkQCalc.h"

void PelkQCalc(int hDoc, int nFlag)
{
    try {
        CPelkQCalc calc;
        CCalcRoutine::Calculate(hDoc, nFlag, calc);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}

void PelkQRtf(int hDoc, int nFlag)
{
    try {
        CPelkQCalc calc;
        CCalcRoutine::Output(hDoc, nFlag, calc);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}
