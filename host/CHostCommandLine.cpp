/*
 * Turns the host's arguments after the program name into one of four modes, plus the paths and
 * names that mode needs. Parse first resets m_mode to modeInvalid, and every FALSE return leaves
 * it there; strings stored by an earlier call are not cleared.
 */
#include "CHostCommandLine.h"

namespace
{
const char* const kUsage =
    "Aufruf:\n"
    "  kalvon2005.exe <Position.kvx>\n"
    "  kalvon2005.exe /calc <Position.kvx>\n"
    "  kalvon2005.exe /new <Programm> <Modul> <Ziel.kvx>\n"
    "  kalvon2005.exe /export <Quelle.kvx> <Programm> <Modul> <Ziel.kvx>";

bool IsSwitch(const CString& strArg, const char* pszName)
{
    // "/" or "-" starts a switch and the name is compared without case, so "-CALC" matches "calc".
    return (strArg.Left(1) == "/" || strArg.Left(1) == "-") && strArg.Mid(1).CompareNoCase(pszName) == 0;
}
}

CHostCommandLine::CHostCommandLine()
    : m_mode(modeInvalid)
{
}

const char* CHostCommandLine::GetUsage()
{
    return kUsage;
}

BOOL CHostCommandLine::Parse(int nArgs, const char* const* ppszArgs)
{
    m_mode = modeInvalid;
    if (nArgs < 1)
        return FALSE;
    const CString strFirst = ppszArgs[0];
    if (IsSwitch(strFirst, "calc")) {
        // Counts are exact: an extra argument after a switch's operands makes the whole line
        // invalid.
        if (nArgs != 2)
            return FALSE;
        m_strPath = ppszArgs[1];
        m_mode = modeCalc;
    }
    else if (IsSwitch(strFirst, "new")) {
        if (nArgs != 4)
            return FALSE;
        m_strProgName = ppszArgs[1];
        m_strModuleName = ppszArgs[2];
        m_strTarget = ppszArgs[3];
        m_mode = modeNew;
    }
    else if (IsSwitch(strFirst, "export")) {
        if (nArgs != 5)
            return FALSE;
        m_strPath = ppszArgs[1];
        m_strProgName = ppszArgs[2];
        m_strModuleName = ppszArgs[3];
        m_strTarget = ppszArgs[4];
        m_mode = modeExport;
    }
    else {
        // A lone argument counts as a path unless it starts with "/"; a "-x" that matches no
        // switch is accepted as a path.
        if (nArgs != 1 || strFirst.IsEmpty() || strFirst.Left(1) == "/")
            return FALSE;
        m_strPath = strFirst;
        m_mode = modeOpen;
    }
    return TRUE;
}
