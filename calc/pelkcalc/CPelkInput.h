#pragma once

#include "CPileInputFrame.h"

#include <string>
#include <vector>

// The input of an axially loaded pile as the plug-in writes it below "input": lengths m, the
// loads' axial force p in kN (compression positive), cone resistance qc and cohesion cu in
// MN/m², the allowed settlement in cm.
struct CPelkInput : CPileInputFrame
{
    enum { kFill = 0, kCohesive = 1, kNonCohesive = 2, kRock = 3 };

    struct CLayer
    {
        std::string strKurz;
        std::string strBez;
        double d = 0.0;          // thickness, m (negative read as 0)
        int art = kFill;         // soil kind; an unknown kind is read as fill
        double qc = 0.0;         // cone resistance ("qs"), MN/m²
        double cu = 0.0;         // undrained cohesion, MN/m²
    };
    struct CLoad
    {
        int lf = 0;
        std::string strBez;
        double p = 0.0;          // kN, compression positive
    };

    std::string strBez;
    int nForm = 0;               // shaft: 0 circle, 1 rectangle, 2 area and perimeter
    double dDiameter = 0.0;
    double dWidth = 0.0;
    double dThickness = 0.0;
    double dArea = 0.0;          // m² (form 2)
    double dPerimeter = 0.0;     // m (form 2)
    int nWithFoot = 0;
    double dFoot = 0.0;          // foot diameter, m (form 2: foot area, m²)
    double dFootHeight = 0.0;
    double dLength = 0.0;
    double dInclination = 0.0;   // tan alpha, shown only
    std::vector<CLayer> layers;
    std::vector<CLoad> loads;
    int nServiceability = 0;
    double dAllowedSettlement = 0.0;     // cm

    // Throws CCalcError for input the calculation cannot take, naming the part of the input it
    // is about (the control values, geometry, soil or loads). The switches are the control
    // switches of "steu" and the output switches of "ausg".
    void Read(const CCalcElement& root);
    std::vector<int> LoadCases() const { return LoadCasesOf(loads); }
};
