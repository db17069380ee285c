// The module's own part of the position document: the design codes that another program may
// have stored below "steu". They are read only; the next write leaves them out.
#include "CPelkData.h"

#include <norvik.h>

namespace
{
const char* const kNorm = "norm";

const struct
{
    const char* pszName;
    int CPelkData::CNormCodes::*pMember;
} kNormFields[] = {
    { "last", &CPelkData::CNormCodes::last },       { "beton", &CPelkData::CNormCodes::beton },
    { "stahl", &CPelkData::CNormCodes::stahl },     { "verbund", &CPelkData::CNormCodes::verbund },
    { "holz", &CPelkData::CNormCodes::holz },       { "mauer", &CPelkData::CNormCodes::mauer },
    { "geo", &CPelkData::CNormCodes::geo },         { "grund", &CPelkData::CNormCodes::grund },
};
}

void CPelkData::ReadModuleInput(int hInput)
{
    const int hSteu = NORVIK_FindFirstChild(hInput, m_view.m_strElementName);
    const int hNorm = hSteu != 0 ? NORVIK_FindFirstChild(hSteu, kNorm) : 0;
    if (hNorm == 0)
        return;
    for (const auto& f : kNormFields)
        m_norm.*f.pMember = NORVIK_GetIntWithDefault(hNorm, f.pszName, -1, 1);
}
