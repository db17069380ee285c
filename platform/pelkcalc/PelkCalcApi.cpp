// Exported routines of the axially loaded pile's calculation library. Nothing is thrown out of
// them, except the test switch that asks for exactly that.
#include "pelkcalc.h"

#include "CCalcRoutine.h"
#include "CPelkCalc.h"

void PelkCalc(int hDoc, int nFlag)
{
    try {
        CPelkCalc calc;
        CCalcRoutine::Calculate(hDoc, nFlag, calc);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}

void PelkRtf(int hDoc, int nFlag)
{
    try {
        CPelkCalc calc;
        CCalcRoutine::Output(hDoc, nFlag, calc);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}
