/*
 * Resets, reads, writes, lists and links the values of one soil layer of a pile position. The
 * texts, the thickness d and the kind art are handled by name. The eight soil values after "art"
 * sit in one member-pointer table shared by the routines, so their order in the file and in Values
 * stays the same.
 */
#include "PileSoilLayer.h"

#include <norvik.h>

namespace
{
// The values after "art", in the file's order.
const struct
{
    const char* pszName;
    // A soil value added here reaches every routine. d stays outside because it comes before "art"
    // in the file.
    CDouble PileSoilLayer::*pMember;
} kValues[] = {
    { "qs", &PileSoilLayer::qs },       { "cu", &PileSoilLayer::cu },
    { "eso", &PileSoilLayer::eso },     { "esu", &PileSoilLayer::esu },
    { "gamma", &PileSoilLayer::gamma }, { "phik", &PileSoilLayer::phik },
    { "deltap", &PileSoilLayer::deltap }, { "cohk", &PileSoilLayer::cohk },
};
}

void PileSoilLayer::Reset()
{
    kurz.Empty();
    bez.Empty();
    d.Init();
    art = 0;
    for (const auto& f : kValues)
        (this->*f.pMember).Init();
}

void PileSoilLayer::ReadXml(int hLayer)
{
    kurz = NORVIK_GetString(hLayer, "kurz");
    bez = NORVIK_GetString(hLayer, "bez");
    d.ReadXml(hLayer, "d");
    art = NORVIK_GetInt(hLayer, "art");
    for (const auto& f : kValues)
        (this->*f.pMember).ReadXml(hLayer, f.pszName);
}

void PileSoilLayer::WriteXml(int hLayer) const
{
    NORVIK_SetString(hLayer, "kurz", kurz);
    NORVIK_SetString(hLayer, "bez", bez);
    WriteCDouble(hLayer, "d", d);
    NORVIK_SetInt(hLayer, "art", art);
    for (const auto& f : kValues)
        WriteCDouble(hLayer, f.pszName, this->*f.pMember);
}

void PileSoilLayer::Values(std::vector<const CDouble*>& values) const
{
    // The thickness is pushed first, ahead of the table's values. Nothing is cleared, so a caller
    // can gather several layers into one vector.
    values.push_back(&d);
    for (const auto& f : kValues)
        values.push_back(&(this->*f.pMember));
}

void PileSoilLayer::Link(CTRXParser* pParser)
{
    d.m_pParser = pParser;
    for (const auto& f : kValues)
        (this->*f.pMember).m_pParser = pParser;
}
