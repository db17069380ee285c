/*
 * Looks up version data in g_ProgDB by short program and module names: each getter removes every
 * "TR-" from the name, then FindEntry walks the entries in order and returns the first exact
 * match.
 */
#include "ProgramVersions.h"

#include "CProgDB.h"

namespace {
// The project centre's name keeps its text as it is.
const char* const kProjectCentre = "KALVON Orvahall";

const CProgDB::CProgEntry* FindEntry(const CString& progName, const char* moduleName)
{
    // A null module name matches only entries whose short module name is empty; both names are
    // compared case-sensitively.
    const CString module(moduleName ? moduleName : "");
    POSITION pos = g_ProgDB.GetStartPosition();
    while (pos != NULL) {
        CProgDB::CProgEntry* pEntry = NULL;
        g_ProgDB.GetNextProgram(pos, pEntry);
        if (pEntry && pEntry->m_strShortProgName == progName && pEntry->m_strShortModuleName == module)
            return pEntry;
    }
    return NULL;
}
}

double GetProgramVersion(const char* progName, const char* moduleName)
{
    CString name(progName ? progName : "");
    // The project centre's name, in any case, keeps its "TR-" here only; GetProgramVersionDoc
    // strips it always.
    if (name.CompareNoCase(kProjectCentre) != 0)
        name.Replace("TR-", "");
    const CProgDB::CProgEntry* pEntry = FindEntry(name, moduleName);
    return pEntry ? pEntry->m_dProgVersion : -1.0;
}

CString GetProgramVersionDoc(const char* progName, const char* moduleName)
{
    CString name(progName ? progName : "");
    name.Replace("TR-", "");
    const CProgDB::CProgEntry* pEntry = FindEntry(name, moduleName);
    return pEntry ? pEntry->m_strVersionDoc : CString();
}
