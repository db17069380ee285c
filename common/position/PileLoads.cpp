/*
 * Resets, reads, writes, lists and links the values of a pile position's loads and its loads block
 * through the norvik document calls. The seven CDouble values of a load sit in one member-pointer
 * table, so every load routine visits them in the same order. The block handles its own three
 * values first, then hands each load in vector order to that load's routine. The block's ReadXml
 * resets first, so loads from an earlier read never remain.
 */
#include "PileLoads.h"

#include <norvik.h>

namespace
{
const char* const kLoad = "lastgruppe";

// Attribute name paired with the CDouble member it maps to. A value added here reaches all five
// load routines at once and takes this place in the file and in Values.
const struct
{
    const char* pszName;
    CDouble PileLoad::*pMember;
} kLoadValues[] = {
    { "p", &PileLoad::p },             { "m", &PileLoad::m },   { "h", &PileLoad::h },
    { "abstand", &PileLoad::abstand }, { "pl", &PileLoad::pl }, { "pr", &PileLoad::pr },
    { "b", &PileLoad::b },
};
}

void PileLoad::Reset()
{
    lf = 0;
    art = 0;
    knoten = 0;
    bez.Empty();
    for (const auto& f : kLoadValues)
        (this->*f.pMember).Init();
}

void PileLoad::ReadXml(int hLoad)
{
    // The integer and text attributes are handled one by one. The table then covers only the
    // CDouble values.
    lf = NORVIK_GetInt(hLoad, "lf");
    art = NORVIK_GetInt(hLoad, "art");
    knoten = NORVIK_GetInt(hLoad, "knoten");
    bez = NORVIK_GetString(hLoad, "bez");
    for (const auto& f : kLoadValues)
        (this->*f.pMember).ReadXml(hLoad, f.pszName);
}

void PileLoad::WriteXml(int hLoad) const
{
    NORVIK_SetInt(hLoad, "lf", lf);
    NORVIK_SetInt(hLoad, "art", art);
    NORVIK_SetInt(hLoad, "knoten", knoten);
    NORVIK_SetString(hLoad, "bez", bez);
    for (const auto& f : kLoadValues)
        WriteCDouble(hLoad, f.pszName, this->*f.pMember);
}

void PileLoad::Values(std::vector<const CDouble*>& values) const
{
    // Appends without clearing, so the block can gather every load's values into one vector. The
    // pointers point into this load and dangle once the loads vector reallocates or the load is
    // destroyed.
    for (const auto& f : kLoadValues)
        values.push_back(&(this->*f.pMember));
}

void PileLoad::Link(CTRXParser* pParser)
{
    // Only the CDouble values take the parser; lf, art, knoten and bez are plain members.
    for (const auto& f : kLoadValues)
        (this->*f.pMember).m_pParser = pParser;
}

void PileLoadBlock::Reset()
{
    gebrauch_nachweis_s = 0;
    gebrauch_nachweis_v = 0;
    gebrauch_setzung.Init();
    gebrauch_verschiebung.Init();
    auflast.Init();
    loads.clear();
}

void PileLoadBlock::ReadXml(int hLast)
{
    // Reset empties loads, so a second read does not append its loads to the first read's.
    Reset();
    gebrauch_nachweis_s = NORVIK_GetInt(hLast, "gebrauch_nachweis_s");
    gebrauch_nachweis_v = NORVIK_GetInt(hLast, "gebrauch_nachweis_v");
    gebrauch_setzung.ReadXml(hLast, "gebrauch_setzung");
    gebrauch_verschiebung.ReadXml(hLast, "gebrauch_verschiebung");
    auflast.ReadXml(hLast, "auflast");
    // Children are visited in document order and appended, keeping that order. A block without
    // "lastgruppe" children ends with no loads.
    for (int hLoad = NORVIK_FindFirstChild(hLast, kLoad); hLoad != 0; hLoad = NORVIK_FindNextChild(hLoad, kLoad)) {
        PileLoad load;
        load.ReadXml(hLoad);
        loads.push_back(load);
    }
}

void PileLoadBlock::WriteXml(int hLast) const
{
    NORVIK_SetInt(hLast, "gebrauch_nachweis_s", gebrauch_nachweis_s);
    NORVIK_SetInt(hLast, "gebrauch_nachweis_v", gebrauch_nachweis_v);
    WriteCDouble(hLast, "gebrauch_setzung", gebrauch_setzung);
    WriteCDouble(hLast, "gebrauch_verschiebung", gebrauch_verschiebung);
    WriteCDouble(hLast, "auflast", auflast);
    // Because every load child goes first, a shorter loads vector leaves no stale "lastgruppe"
    // elements in the document.
    NORVIK_DeleteAllElements(hLast, kLoad);
    for (const PileLoad& load : loads)
        load.WriteXml(NORVIK_AddChildElement(hLast, kLoad));
}

void PileLoadBlock::Values(std::vector<const CDouble*>& values) const
{
    values.push_back(&gebrauch_setzung);
    values.push_back(&gebrauch_verschiebung);
    values.push_back(&auflast);
    for (const PileLoad& load : loads)
        load.Values(values);
}

void PileLoadBlock::Link(CTRXParser* pParser, bool bLinkBlockValues)
{
    gebrauch_setzung.m_pParser = pParser;
    if (bLinkBlockValues) {
        gebrauch_verschiebung.m_pParser = pParser;
        auflast.m_pParser = pParser;
    }
    for (PileLoad& load : loads)
        load.Link(pParser);
}
