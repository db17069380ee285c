/*
 * Builds and tears down a module's formula state: the default parser is emptied and unlinked, the
 * generator seeded, then the function tables filled in their declared order.
 */
#include "FormulaGlobals.h"

#include "CTRXParser.h"
#include "FormulaFunctions.h"

void BuildFormulaGlobals()
{
    g_DefaultParser.Clear();
    g_DefaultParser.m_pLinkedParser = nullptr;
    g_DefaultParser.m_warnings.RemoveAll();
    SeedRandom();
    RegisterFormulaFunctions1();
    RegisterFormulaFunctions2();
    RegisterFormulaFunctions3();
}

void DestroyFormulaGlobals()
{
    UnregisterFormulaFunctions();
    g_DefaultParser.Clear();
    g_DefaultParser.m_warnings.RemoveAll();
}
