// Times the program's own load combinations against the number of variable actions: a lateral
// pile 30 m long, D 1.0 m, in one cohesive layer that stays elastic (c 200 kN/m²; once with phi
// 30° and wall friction 20°, so that the combinations that pull the pile up have the lower earth
// resistance) and in a soft one whose bedding reaches the earth resistance (c 30 kN/m²), and an
// axial pile, each with one permanent and 10, 40, 160 and 299 variable load cases at the head
// (one action each, one group, psi0 0.7; horizontal force, moment and axial force drawn with a
// fixed seed, smaller the more there are); the lateral pile also with 9, 12, 16 and 20 variable
// load cases, every other one 2 m below the ground, where every combination is gone through.
// Figures: the combinations kept, which proofs' choice is not shown to govern, the work of going
// through every combination, the computation of the library's classes, and the calculation
// routine with the output document.
#include "BenchPosition.h"
#include "BenchTiming.h"
#include "CPelkCalc.h"
#include "CPelkQCalc.h"
#include "norvik.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

typedef void (*Routine)(int, int);

// A fixed sequence of values in [-1, 1).
struct CRandom
{
    unsigned long long n = 88172645463325252ULL;
    double Next()
    {
        n ^= n << 13;
        n ^= n >> 7;
        n ^= n << 17;
        return static_cast<double>(n >> 11) / 4503599627370496.0 - 1.0;
    }
};

void AddActions(int hInput, int nVariable)
{
    const int hLu = NORVIK_AddChildElement(hInput, "lastUeberlagerung");
    const int hFactor = NORVIK_AddChildElement(NORVIK_AddChildElement(hLu, "sicherheitsbeiwerte"), "kombinationsbeiwerte");
    NORVIK_SetString(hFactor, "name", "Kategorie");
    NORVIK_SetDouble(hFactor, "psi0", 0.7);
    const int hCases = NORVIK_AddChildElement(hLu, "lastfaelle");
    const int hActions = NORVIK_AddChildElement(hLu, "einwirkungen");
    for (int lf = 1; lf <= nVariable + 1; ++lf) {
        const int hCase = NORVIK_AddChildElement(hCases, "lastfall");
        NORVIK_SetInt(hCase, "lf", lf);
        NORVIK_SetInt(hCase, "einw", lf);
        const int h = NORVIK_AddChildElement(hActions, "einwirkung");
        NORVIK_SetInt(h, "einw", lf);
        NORVIK_SetInt(h, "indexGruppe", lf == 1 ? 0 : 1);
        NORVIK_SetInt(h, "indexGruppeHHHH", lf == 1 ? 0 : 1);
        NORVIK_SetInt(h, "indexKategorie", 0);
    }
}

int LateralPosition(const char* pszPath, int nVariable, double dCohesion, double dPhi, double dDelta, bool bBelow = false)
{
    int hInput = 0;
    const int hDoc = NewBenchPosition(pszPath, "PELKQ", 0, hInput);
    const int hGeom = NORVIK_AddChildElement(hInput, "geom");
    NORVIK_SetDouble(hGeom, "durchmesser", 1.0);
    NORVIK_SetDouble(hGeom, "laenge", 30.0);
    NORVIK_SetDouble(hGeom, "okg", 0.0);
    NORVIK_SetDouble(hGeom, "gw", 100.0);
    AddBenchMaterials(hInput);
    const int hLayer = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "bome"), "bomegruppe");
    NORVIK_SetDouble(hLayer, "d", 30.0);
    NORVIK_SetDouble(hLayer, "eso", 20.0);
    NORVIK_SetDouble(hLayer, "esu", 20.0);
    NORVIK_SetDouble(hLayer, "gamma", 19.0);
    NORVIK_SetDouble(hLayer, "phik", dPhi);
    NORVIK_SetDouble(hLayer, "deltap", dDelta);
    NORVIK_SetDouble(hLayer, "cohk", dCohesion);
    const int hLast = NORVIK_AddChildElement(hInput, "last");
    NORVIK_SetInt(hLast, "gebrauch_nachweis_v", 1);
    NORVIK_SetDouble(hLast, "gebrauch_verschiebung", 2.0);
    CRandom random;
    for (int lf = 1; lf <= nVariable + 1; ++lf) {
        const int h = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(h, "lf", lf);
        NORVIK_SetInt(h, "art", 0);
        // The variable loads shrink with their number, so that their combinations stay in the
        // range the pile carries.
        NORVIK_SetDouble(h, "h", lf == 1 ? 20.0 : 1600.0 / nVariable * random.Next());
        NORVIK_SetDouble(h, "m", lf == 1 ? 0.0 : 1600.0 / nVariable * random.Next());
        NORVIK_SetDouble(h, "p", lf == 1 ? 300.0 : 6000.0 / nVariable * random.Next());
        // Every other variable load 2 m below the ground: the soil's proofs move with the
        // combination in more ways than two.
        if (bBelow && lf % 2 == 0)
            NORVIK_SetDouble(h, "abstand", 2.0);
    }
    const int hAusg = NORVIK_AddChildElement(hInput, "ausg");
    for (const char* psz : { "eingabe", "rellk", "espew", "widerlager", "gebrauch_h", "bemessung" })
        NORVIK_SetInt(hAusg, psz, 1);
    AddActions(hInput, nVariable);
    return hDoc;
}

int AxialPosition(const char* pszPath, int nVariable)
{
    int hInput = 0;
    const int hDoc = NewBenchPosition(pszPath, "PELK", 1, hInput);
    const int hGeom = NORVIK_AddChildElement(hInput, "geom");
    NORVIK_SetDouble(hGeom, "durchmesser", 0.9);
    NORVIK_SetDouble(hGeom, "laenge", 12.0);
    const int hLayer = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "bome"), "bomegruppe");
    NORVIK_SetDouble(hLayer, "d", 20.0);
    NORVIK_SetInt(hLayer, "art", 2);
    NORVIK_SetDouble(hLayer, "qs", 15.0);
    const int hLast = NORVIK_AddChildElement(hInput, "last");
    NORVIK_SetInt(hLast, "gebrauch_nachweis_s", 1);
    NORVIK_SetDouble(hLast, "gebrauch_setzung", 2.0);
    CRandom random;
    for (int lf = 1; lf <= nVariable + 1; ++lf) {
        const int h = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(h, "lf", lf);
        NORVIK_SetDouble(h, "p", lf == 1 ? 1000.0 : 6000.0 / nVariable * random.Next());
    }
    AddActions(hInput, nVariable);
    return hDoc;
}

void PrintResults(const CPelkQCalc& calc)
{
    size_t nPlastic = 0;
    for (const CPelkQCalc::CCombinationResult& r : calc.Results())
        nPlastic += std::count(r.plastic.begin(), r.plastic.end(), 0) < static_cast<std::ptrdiff_t>(r.plastic.size()) ? 1 : 0;
    printf("    %zu of them with reduced bedding; A_s,erf %.2f cm2, a_sw %.2f cm2/m, earth support %.3f, head %.3f cm\n",
           nPlastic, calc.Design().dAs, calc.Design().dAsw, calc.EarthSupport().dUtil, calc.Serviceability().dMaxV);
    const CPelkQCalc::COwnChoice& c = calc.OwnChoice();
    printf("    not shown to govern:%s%s%s%s%s%s\n", c.Proven() ? " none" : "", c.bByElasticResponses ? " every ultimate proof" : "",
           c.bServiceByElasticResponses ? " head displacement" : "", c.bEarthByExtremes ? " earth support" : "",
           c.sectionsByExtremes.empty() ? "" : " soil sections", c.bShearNotShown ? " shear" : "");
    printf("    work of going through every combination: %.3g of %.3g\n", calc.WorkSpent(), calc.MaxWork());
}

void PrintResults(const CPelkCalc& calc)
{
    printf("    E_d %.3f / %.3f MN\n", calc.Compression().dEd, calc.Tension().dEd);
}

template <class Calc> void Measure(const char* pszTitle, int hDoc, Routine routine, int nRuns)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    Calc probe;
    try {
        probe.Compute(hRoot);
    } catch (const std::exception& e) {
        printf("  %s: %s\n", pszTitle, e.what());
        return;
    }
    printf("  %s: %zu combinations kept\n", pszTitle, probe.Combinations().All().size());
    PrintResults(probe);
    BenchPrint("    computation", BenchTime(nRuns, [&] {
                   Calc calc;
                   calc.Compute(hRoot);
               }));
    BenchPrint("    routine with the output document", BenchTime(nRuns, [&] { routine(hDoc, 1); }));
}

} // namespace

int main()
{
    HMODULE hLateral = LoadLibraryA("pelkqcalc.dll");
    HMODULE hAxial = LoadLibraryA("pelkcalc.dll");
    const Routine lateral = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hLateral, "PelkQCalc")));
    const Routine axial = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hAxial, "PelkCalc")));
    if (!lateral || !axial) {
        printf("pelkqcalc.dll, pelkcalc.dll or their routines not found\n");
        return 1;
    }
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strDoc = std::string(szTemp) + "combination_bench.kvx";
    // Every combination gone through: the responses added up with elastic bedding, solved one
    // by one with reduced bedding while there are at most CPelkQCalc::kMaxSolved.
    for (int nVariable : { 9, 12, 16, 20 }) {
        printf("%d variable actions, every other load 2 m below the ground\n", nVariable);
        const struct { double dCohesion; double dPhi; double dDelta; const char* pszTitle; } soils[] = {
            { 200.0, 0.0, 0.0, "lateral pile, elastic bedding" },
            { 200.0, 30.0, 20.0, "lateral pile, elastic bedding, wall friction" },
            { 30.0, 0.0, 0.0, "lateral pile, reduced bedding" },
        };
        for (const auto& soil : soils) {
            const int hDoc = LateralPosition(strDoc.c_str(), nVariable, soil.dCohesion, soil.dPhi, soil.dDelta, true);
            Measure<CPelkQCalc>(soil.pszTitle, hDoc, lateral, 1);
            NORVIK_CloseDoc(hDoc);
        }
        DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    }
    for (int nVariable : { 10, 40, 160, 299 }) {
        printf("%d variable actions\n", nVariable);
        const int nRuns = nVariable <= 40 ? 5 : 1;
        const struct { double dCohesion; double dPhi; double dDelta; const char* pszTitle; } soils[] = {
            { 200.0, 0.0, 0.0, "lateral pile, elastic bedding" },
            { 200.0, 30.0, 20.0, "lateral pile, elastic bedding, wall friction" },
            { 30.0, 0.0, 0.0, "lateral pile, reduced bedding" },
        };
        for (const auto& soil : soils) {
            const int hDoc = LateralPosition(strDoc.c_str(), nVariable, soil.dCohesion, soil.dPhi, soil.dDelta);
            Measure<CPelkQCalc>(soil.pszTitle, hDoc, lateral, nRuns);
            NORVIK_CloseDoc(hDoc);
        }
        const int hDoc = AxialPosition(strDoc.c_str(), nVariable);
        Measure<CPelkCalc>("axial pile", hDoc, axial, nRuns);
        NORVIK_CloseDoc(hDoc);
        DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    }
    FreeLibrary(hLateral);
    FreeLibrary(hAxial);
    return 0;
}
