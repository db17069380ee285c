/*
 * Resets, reads, writes, lists and links a pile's geometry through two tables of attribute names
 * and CDouble member pointers. The tables are split so that the integer mitfuss is read and
 * written between them, in the file's attribute order. Values and Link walk the same two tables,
 * so Values lists the numbers in the same order that WriteXml writes them.
 */
#include "PileGeometry.h"

#include <norvik.h>

namespace
{
// The values in the file's order ("mitfuss" stands between umfang and fuss).
const struct
{
    const char* pszName;
    CDouble PileGeometry::*pMember;
} kShaft[] = {
    { "durchmesser", &PileGeometry::durchmesser }, { "d1", &PileGeometry::d1 },
    { "breite", &PileGeometry::breite },           { "dicke", &PileGeometry::dicke },
    { "flaeche", &PileGeometry::flaeche },         { "umfang", &PileGeometry::umfang },
}, kRest[] = {
    { "fuss", &PileGeometry::fuss },       { "hoehefuss", &PileGeometry::hoehefuss },
    { "laenge", &PileGeometry::laenge },   { "neigung", &PileGeometry::neigung },
    { "okg", &PileGeometry::okg },         { "gw", &PileGeometry::gw },
};
}

void PileGeometry::Reset()
{
    // The plain members are cleared by hand, because the tables hold only the CDouble members.
    bez.Empty();
    form = 0;
    mitfuss = 0;
    for (const auto& f : kShaft)
        (this->*f.pMember).Init();
    for (const auto& f : kRest)
        (this->*f.pMember).Init();
}

void PileGeometry::ReadXml(int hGeom)
{
    bez = NORVIK_GetString(hGeom, "bez");
    form = NORVIK_GetInt(hGeom, "form");
    for (const auto& f : kShaft)
        (this->*f.pMember).ReadXml(hGeom, f.pszName);
    mitfuss = NORVIK_GetInt(hGeom, "mitfuss");
    for (const auto& f : kRest)
        (this->*f.pMember).ReadXml(hGeom, f.pszName);
}

void PileGeometry::WriteXml(int hGeom) const
{
    NORVIK_SetString(hGeom, "bez", bez);
    NORVIK_SetInt(hGeom, "form", form);
    for (const auto& f : kShaft)
        WriteCDouble(hGeom, f.pszName, this->*f.pMember);
    NORVIK_SetInt(hGeom, "mitfuss", mitfuss);
    for (const auto& f : kRest)
        WriteCDouble(hGeom, f.pszName, this->*f.pMember);
}

// Appends without clearing the vector, so whatever the caller put in it stays in front.
void PileGeometry::Values(std::vector<const CDouble*>& values) const
{
    for (const auto& f : kShaft)
        values.push_back(&(this->*f.pMember));
    for (const auto& f : kRest)
        values.push_back(&(this->*f.pMember));
}

// Only the CDouble members get the parser: bez, form and mitfuss are a string and integers and
// have no formula.
void PileGeometry::Link(CTRXParser* pParser)
{
    for (const auto& f : kShaft)
        (this->*f.pMember).m_pParser = pParser;
    for (const auto& f : kRest)
        (this->*f.pMember).m_pParser = pParser;
}
