// Test module: builds the formula globals at load and evaluates formulas for the loading program.
#include <windows.h>

#include "CDouble.h"
#include "CModuleGlobals.h"
#include "CTRXParser.h"
#include "FormulaFunctions.h"
#include "FormulaGlobals.h"

namespace {

const CModuleGlobals::Step kSteps[] = {
    { "parser", BuildFormulaGlobals, DestroyFormulaGlobals },
};
CModuleGlobals g_globals(kSteps);

}  // namespace

// TRUE and the value, or FALSE; the warnings' texts in pszWarning, a line each.
extern "C" __declspec(dllexport) BOOL FormulaTestEvaluate(const char* pszFormula, double* pValue,
                                                          char* pszWarning, int nWarningSize)
{
    CTRXParser parser;
    parser.m_pLinkedParser = &g_DefaultParser;
    const BOOL ok = parser.Evaluate(pszFormula, pValue);
    if (pszWarning != NULL && nWarningSize > 0) {
        CString strWarnings;
        for (INT_PTR i = 0; i < parser.m_warnings.GetSize(); ++i)
            strWarnings += (i > 0 ? "\n" : "") + parser.m_warnings[i].m_strText;
        lstrcpynA(pszWarning, strWarnings, nWarningSize);
    }
    return ok;
}

// The value of the formula as a value cell defines it (CDouble::GetDefinedValue).
extern "C" __declspec(dllexport) double FormulaTestDefinedValue(const char* pszFormula)
{
    CTRXParser parser;
    parser.m_pLinkedParser = &g_DefaultParser;
    CDouble value(0.0, &parser);
    value.SetFromString(pszFormula);
    return value.GetDefinedValue();
}

extern "C" __declspec(dllexport) int FormulaTestAngleUnit()
{
    return GetAngleUnit();
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}
