/*
 * Maps the twenty integer output switches of a pile position to attributes of an element through
 * one member-pointer table, so Reset, ReadXml and WriteXml share a single list and order.
 * ReadPileOutputSwitches and WritePileOutputSwitches put the current selection on "ausg" and the
 * user's preset on its "user" child.
 */
#include "PileOutputSwitches.h"

#include "CBaseData.h"

#include <norvik.h>

namespace
{
const char* const kAusg = "ausg";
const char* const kUser = "user";

// In the file's order, which is not the record's.
const struct
{
    const char* pszName;
    // A switch left out of this table is never reset, read or written.
    int PileOutputSwitches::*pMember;
} kFields[] = {
    { "pfahl", &PileOutputSwitches::pfahl },           { "trag", &PileOutputSwitches::trag },
    { "gebrauch", &PileOutputSwitches::gebrauch },     { "kontrollen", &PileOutputSwitches::kontrollen },
    { "einw", &PileOutputSwitches::einw },             { "alleberech", &PileOutputSwitches::alleberech },
    { "rellk", &PileOutputSwitches::rellk },           { "allelk", &PileOutputSwitches::allelk },
    { "eingabe", &PileOutputSwitches::eingabe },       { "svur", &PileOutputSwitches::svur },
    { "svred", &PileOutputSwitches::svred },           { "espew", &PileOutputSwitches::espew },
    { "widerlager", &PileOutputSwitches::widerlager }, { "gebrauch_h", &PileOutputSwitches::gebrauch_h },
    { "bemessung", &PileOutputSwitches::bemessung },   { "linie", &PileOutputSwitches::linie },
    { "system", &PileOutputSwitches::system },         { "bws", &PileOutputSwitches::bws },
    { "mqv", &PileOutputSwitches::mqv },               { "vorgabe", &PileOutputSwitches::vorgabe },
};
}

void PileOutputSwitches::Reset()
{
    for (const auto& f : kFields)
        this->*f.pMember = 0;
}

void PileOutputSwitches::ReadXml(int hElement)
{
    for (const auto& f : kFields)
        this->*f.pMember = NORVIK_GetInt(hElement, f.pszName);
}

void PileOutputSwitches::WriteXml(int hElement) const
{
    for (const auto& f : kFields)
        NORVIK_SetInt(hElement, f.pszName, this->*f.pMember);
}

void ReadPileOutputSwitches(int hInput, PileOutputSwitches& current, PileOutputSwitches& user)
{
    // Without "ausg" neither record is touched, so both keep whatever they held. A "user" child is
    // looked for only inside "ausg".
    const int hAusg = NORVIK_FindFirstChild(hInput, kAusg);
    if (hAusg == 0)
        return;
    current.ReadXml(hAusg);
    const int hUser = NORVIK_FindFirstChild(hAusg, kUser);
    if (hUser != 0)
        user.ReadXml(hUser);
}

void WritePileOutputSwitches(int hInput, const PileOutputSwitches& current, const PileOutputSwitches& user)
{
    // Both records are written on every call, the preset always as a child of the "ausg" element
    // just obtained.
    const int hAusg = CBaseData::FindOrAddChild(hInput, kAusg);
    current.WriteXml(hAusg);
    user.WriteXml(CBaseData::FindOrAddChild(hAusg, kUser));
}
