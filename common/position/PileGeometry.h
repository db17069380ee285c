#pragma once

#include <afx.h>

#include <vector>

#include "CDouble.h"

class CTRXParser;

// The geometry of a pile, element input/"geom": lengths in m, area in m², inclination as
// tan alpha; all values 0 by default.
struct PileGeometry
{
    PileGeometry() { Reset(); }

    void Reset();
    // Missing attributes read as 0 and "".
    void ReadXml(int hGeom);
    void WriteXml(int hGeom) const;
    // Every value evaluates its formula in the parser.
    void Link(CTRXParser* pParser);
    // Every value, in the file's order.
    void Values(std::vector<const CDouble*>& values) const;

    CString bez;            // designation of the pile
    int form;               // shaft: 0 circular, 1 rectangular, 2 given by area and perimeter
    CDouble durchmesser;    // form 0
    CDouble d1;             // static supplementary height
    CDouble breite;         // form 1
    CDouble dicke;          // form 1
    CDouble flaeche;        // form 2, m²
    CDouble umfang;         // form 2, m
    int mitfuss;            // 1: with foot enlargement
    CDouble fuss;           // diameter of the foot
    CDouble hoehefuss;      // height of the foot
    CDouble laenge;         // pile length
    CDouble neigung;
    CDouble okg;            // ground surface below the pile head
    CDouble gw;             // groundwater level below the pile head
};
