/*
 * Resets, reads and writes the ten integer switches of a pile position through one table of
 * attribute names and member pointers. All three operations therefore visit the same fields in the
 * same order.
 */
#include "PileControlSwitches.h"

#include <norvik.h>

namespace
{
const struct
{
    const char* pszName;
    // Applied to this with ->*, so that one loop serves every switch; adding a switch needs only a
    // new row here.
    int PileControlSwitches::*pMember;
} kFields[] = {
    { "pfahllaenge", &PileControlSwitches::pfahllaenge }, { "pfahldurch", &PileControlSwitches::pfahldurch },
    { "fussverb", &PileControlSwitches::fussverb },       { "redfuss", &PileControlSwitches::redfuss },
    { "redpfahl", &PileControlSwitches::redpfahl },       { "eckwerte", &PileControlSwitches::eckwerte },
    { "neigung", &PileControlSwitches::neigung },         { "traeger", &PileControlSwitches::traeger },
    { "lkmanuell", &PileControlSwitches::lkmanuell },     { "raum", &PileControlSwitches::raum },
};
}

void PileControlSwitches::Reset()
{
    for (const auto& f : kFields)
        this->*f.pMember = 0;
}

void PileControlSwitches::ReadXml(int hSteu)
{
    for (const auto& f : kFields)
        this->*f.pMember = NORVIK_GetInt(hSteu, f.pszName);
}

void PileControlSwitches::WriteXml(int hSteu) const
{
    for (const auto& f : kFields)
        NORVIK_SetInt(hSteu, f.pszName, this->*f.pMember);
}
