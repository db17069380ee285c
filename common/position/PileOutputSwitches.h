#pragma once

// The output switches of a pile position (0 or 1): which chapters the output library writes.
// Stored as input/"ausg" (the current selection) and its child "user" (the user's preset).
struct PileOutputSwitches
{
    PileOutputSwitches() { Reset(); }

    void Reset();
    // Missing attributes read as 0.
    void ReadXml(int hElement);
    void WriteXml(int hElement) const;

    int pfahl, trag, gebrauch, kontrollen, einw, alleberech, rellk, allelk, linie, system, bws, mqv,
        vorgabe, eingabe, svur, svred, gebrauch_h, espew, widerlager, bemessung;
};

// "ausg" with the current selection and its child "user" with the preset, each read only when
// its element exists.
void ReadPileOutputSwitches(int hInput, PileOutputSwitches& current, PileOutputSwitches& user);
void WritePileOutputSwitches(int hInput, const PileOutputSwitches& current, const PileOutputSwitches& user);
