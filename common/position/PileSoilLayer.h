#pragma once

#include <afx.h>

#include <vector>

#include "CDouble.h"

class CTRXParser;

// One soil layer of a pile position, element "bomegruppe" of input/"bome", top layer first.
struct PileSoilLayer
{
    PileSoilLayer() { Reset(); }

    // Empty texts, kind 0, every value 0.
    void Reset();
    void ReadXml(int hLayer);
    void WriteXml(int hLayer) const;
    void Link(CTRXParser* pParser);
    // Every value: the thickness, then the soil values in the file's order.
    void Values(std::vector<const CDouble*>& values) const;

    CString kurz;       // short name
    CString bez;        // designation
    CDouble d;          // thickness, m
    int art;            // soil kind
    CDouble qs;         // cone tip resistance, MN/m²
    CDouble cu;         // undrained cohesion, MN/m²
    CDouble eso;        // stiffness modulus at the top and the bottom of the layer, MN/m²
    CDouble esu;
    CDouble gamma;      // unit weight, kN/m³
    CDouble phik;       // friction angle, degrees
    CDouble deltap;     // wall friction angle of the passive earth pressure, degrees
    CDouble cohk;       // cohesion, kN/m²
};
