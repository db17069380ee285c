// Test module: builds the formula globals at load and evaluates formulas for the loading program.
#include <windows.h>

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

// TRUE and the value, or FALSE and the first warning's text in pszWarning.
extern "C" __declspec(dllexport) BOOL FormulaTestEvaluate(const char* pszFormula, double* pValue,
                                                          char* pszWarning, int nWarningSize)
{
    CTRXParser parser;
    parser.m_pLinkedParser = &g_DefaultParser;
    const BOOL ok = parser.Evaluate(pszFormula, pValue);
    if (pszWarning != NULL && nWarningSize > 0) {
        const char* text = parser.m_warnings.GetSize() > 0 ? (LPCSTR)parser.m_warnings[0].m_strText : "";
        lstrcpynA(pszWarning, text, nWarningSize);
    }
    return ok;
}

extern "C" __declspec(dllexport) int FormulaTestAngleUnit()
{
    return GetAngleUnit();
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}
