#pragma once

#include "CCalcElement.h"

#include <map>
#include <string>
#include <vector>

// The input of an axially loaded pile as the plug-in writes it below "input": lengths m, the
// loads' axial force p in kN (compression positive), cone resistance qc and cohesion cu in
// MN/m², the allowed settlement in cm.
struct CPelkInput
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
    std::string strPosDesc;
    int nNorm = 0;
    int nLastfall = 0;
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
    std::map<std::string, int> switches; // control switches of "steu" and output switches of "ausg"

    // Throws CCalcError for input the calculation cannot take.
    void Read(const CCalcElement& root);
    bool Switch(const char* pszName) const;
    std::vector<int> LoadCases() const;
};
