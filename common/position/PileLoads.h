#pragma once

#include <afx.h>

#include <vector>

#include "CDouble.h"

class CTRXParser;

// One load of a pile position, element "lastgruppe" of input/"last".
struct PileLoad
{
    // The load-case numbers a pile's calculation takes are 1 to MaxLoadCase.
    enum { MaxLoadCase = 300 };

    PileLoad() { Reset(); }

    void Reset();
    void ReadXml(int hLoad);
    void WriteXml(int hLoad) const;
    void Link(CTRXParser* pParser);
    // Every value, in the file's order.
    void Values(std::vector<const CDouble*>& values) const;

    int lf;             // load case
    int art;            // 0 point load, 1 line load
    int knoten;         // node
    CString bez;
    CDouble p;          // axial force, kN
    CDouble m;          // moment, kNm
    CDouble h;          // horizontal force, kN
    CDouble abstand;    // distance from the pile head, m
    CDouble pl;         // line load at its top and its bottom, kN/m
    CDouble pr;
    CDouble b;          // length of the line load, m
};

// The loads block of a pile position, element input/"last": the serviceability settings and the
// loads in their order (never sorted).
struct PileLoadBlock
{
    PileLoadBlock() { Reset(); }

    // Both switches 0, the three values 0, no loads.
    void Reset();
    // The five values and one load per "lastgruppe", in document order.
    void ReadXml(int hLast);
    // The five values, then the loads; earlier "lastgruppe" children are removed first.
    void WriteXml(int hLast) const;
    // The loads' values always; bLinkBlockValues: also gebrauch_verschiebung and auflast
    // (gebrauch_setzung is always linked).
    void Link(CTRXParser* pParser, bool bLinkBlockValues);
    // The three values, then every load's.
    void Values(std::vector<const CDouble*>& values) const;

    int gebrauch_nachweis_s;
    int gebrauch_nachweis_v;        // 1: the serviceability proof is made
    CDouble gebrauch_setzung;       // allowed settlement, cm
    CDouble gebrauch_verschiebung;  // allowed head displacement, cm
    CDouble auflast;                // permanent surcharge on the ground, kN/m²
    std::vector<PileLoad> loads;
};
