#pragma once

// The control switches of a pile position (0 or 1), stored as attributes of input/"steu" after
// the view options; the calculation library reads them from there.
struct PileControlSwitches
{
    PileControlSwitches() { Reset(); }

    void Reset();
    // Missing attributes read as 0.
    void ReadXml(int hSteu);
    void WriteXml(int hSteu) const;

    int pfahllaenge;    // check the pile length
    int pfahldurch;     // check the pile diameter
    int fussverb;       // check the foot enlargement
    int redfuss;        // reduced base resistance with a foot enlargement
    int redpfahl;       // reduced base resistance in pile walls
    int eckwerte;       // keep to the corner values of the tables
    int neigung;        // check the inclination
    int traeger;        // bearing layer thickness
    int lkmanuell;      // load combinations edited by hand, not generated before each write
    int raum;           // earth resistance taken spatially
};
