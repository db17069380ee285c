#pragma once

#include "CPelkQCalc.h"
#include "CalcTestSupport.h"

#include <string>
#include <vector>

// Position documents of the laterally loaded pile for the tests, written as the plug-in writes
// them below "input".
struct PelkQTestLayer
{
    double d = 10.0;
    double eso = 20.0;     // MN/m²
    double esu = 20.0;
    double gamma = 19.0;
    double phik = 30.0;
    double deltap = 0.0;
    double cohk = 0.0;
    const char* pszKurz = "S";
};

struct PelkQTestLoad
{
    int lf = 1;
    int art = 0;
    double p = 0.0;
    double m = 0.0;
    double h = 0.0;
    double abstand = 0.0;
    double pl = 0.0;
    double pr = 0.0;
    double b = 0.0;
};

struct PelkQTestSetup
{
    double dDiameter = 1.0;
    double dLength = 30.0;
    double dGround = 0.0;
    double dWater = 100.0;          // below every test pile unless a test sets it
    double dEcm = 30000.0;          // N/mm²
    double dFck = 30.0;
    int nLastfall = 0;
    int nNorm = 0;                  // "DIN EN 1992 / 1997"
    int nRaum = 0;
    int nServiceability = 0;
    double dAllowed = 0.0;          // cm
    double dSurcharge = 0.0;
    bool bAllOutput = true;         // every output switch on
    std::vector<PelkQTestLayer> layers = std::vector<PelkQTestLayer>(1);
    std::vector<PelkQTestLoad> loads;
    // Combinations ("art", "regel"); none: the library's own.
    std::vector<std::pair<std::string, std::string>> combinations;
    // The load cases' actions and psi0 per category; none: every load case permanent.
    std::vector<CTestAction> actions;
    std::vector<double> psi0;
    bool bGammaInf = false;         // "nachweisMitGammaInf": each permanent action on its own
};

// A new document (named when pszPath is given) holding the setup; the caller closes it.
int BuildPelkQDocument(const PelkQTestSetup& setup, const char* pszPath = "");

// The setup computed by the library's classes; the document lives as long as the object.
struct PelkQComputed
{
    // bEvery: every one of the program's own combinations kept; the limits of their choice.
    explicit PelkQComputed(const PelkQTestSetup& setup, bool bEvery = false, size_t nMaxSolved = CPelkQCalc::kMaxSolved,
                           size_t nMaxStates = CPelkQCalc::kMaxStates, double dMaxWork = CPelkQCalc::kMaxWork);
    ~PelkQComputed();
    PelkQComputed(const PelkQComputed&) = delete;
    PelkQComputed& operator=(const PelkQComputed&) = delete;
    const CLateralPileModel::CResponse& Case(int nLf) const { return calc.LoadCaseResponses().at(nLf); }

    int hDoc;
    CPelkQCalc calc;
};

// A 30 m pile of diameter 1 m in one uniform layer (Es 20 MN/m²): beta L is about 7, a long
// pile for the closed forms of the beam on elastic foundation.
PelkQTestSetup LongPile();
// beta = (Es / (4 EI))^(1/4) of the first layer, 1/m.
double Beta(const PelkQTestSetup& setup);
