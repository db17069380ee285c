#pragma once

#include "CalcTestSupport.h"

#include <string>
#include <utility>
#include <vector>

// Position documents of the axially loaded pile for the tests, written as the plug-in writes
// them below "input".
struct PelkTestLayer
{
    double d = 5.0;
    int art = 2;
    double qc = 15.0;       // MN/m²
    double cu = 0.0;
};

struct PelkTestSetup
{
    int nForm = 0;
    double dDiameter = 0.9;
    double dWidth = 0.0;
    double dThickness = 0.0;
    double dArea = 0.0;
    double dPerimeter = 0.0;
    int nWithFoot = 0;
    double dFoot = 0.0;
    double dFootHeight = 0.0;
    double dLength = 12.0;
    int nLastfall = 0;
    int nNorm = 1;          // "DIN 1045-1 / DIN 1054"
    int nServiceability = 0;
    double dAllowed = 0.0;
    std::vector<std::pair<std::string, int>> switches;       // "steu" and "ausg" switches set to the value
    std::vector<PelkTestLayer> layers = std::vector<PelkTestLayer>(1);
    std::vector<std::pair<int, double>> loads = { { 1, 1000.0 } };   // (load case, p in kN)
    std::vector<std::pair<std::string, std::string>> combinations;   // ("art", "regel")
    bool bActions = true;   // every load case is a permanent action, unless actions are given
    std::vector<CTestAction> actions;
    std::vector<double> psi0;
    bool bGammaInf = false; // "nachweisMitGammaInf": each permanent action on its own
};

// A new document (named when pszPath is given) holding the setup; the caller closes it.
int BuildPelkDocument(const PelkTestSetup& setup, const char* pszPath = "");

// D 0.9 m, L 12 m; fill 2 m, clay (cu 0.10 MN/m²) 4 m, sand (qc 15 MN/m²) below; load cases
// 1500, 600 and -1900 kN; a compression, a tension and two serviceability combinations (each
// load case in one of each limit state); allowed
// settlement 2 cm.
PelkTestSetup PelkHandCase();
