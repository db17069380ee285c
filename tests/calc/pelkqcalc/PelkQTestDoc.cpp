/*
 * Turns a PelkQTestSetup into a position document for the laterally loaded pile and computes it
 * for the tests. BuildPelkQDocument first writes the root's program attributes. Below "input" it
 * then writes the control data, geometry and materials, one "bomegruppe" per layer, one
 * "lastgruppe" per load, the output switches, and last the actions and combinations. It returns
 * the open document's handle. PelkQComputed builds such a document in its initializer, sets the
 * calculator's options and runs Compute on the root, owning the handle until it is destroyed.
 * LongPile and Beta supply the setup and the beam-on-elastic-foundation parameter that the
 * closed-form checks compare against.
 */
#include "PelkQTestDoc.h"

#include "CalcTestSupport.h"
#include "norvik.h"

#include <cmath>

namespace {

// Adds one "Eigenschaft" below a material's "objekt". The short name goes into both Name and
// Kurzname, the value is stored as text, the formula stays empty, and every property gets the unit
// N/mm², including the steel's fyk.
void AddProperty(int hObjekt, const char* pszShort, const char* pszValue)
{
    const int h = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
    NORVIK_SetString(h, "Name", pszShort);
    NORVIK_SetString(h, "Kurzname", pszShort);
    NORVIK_SetString(h, "Wert01", pszValue);
    NORVIK_SetString(h, "Formel", "");
    NORVIK_SetString(h, "Einheit", "N/mm²");
}

} // namespace

int BuildPelkQDocument(const PelkQTestSetup& s, const char* pszPath)
{
    const int hDoc = NORVIK_CreateDoc(pszPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_SetString(hRoot, "version", "2.00");
    const int hInfo = NORVIK_AddChildElement(hRoot, "info");
    NORVIK_SetInt(hInfo, "norm", s.nNorm);
    NORVIK_SetInt(hInfo, "lknorm", 3);
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    NORVIK_SetString(hInput, "posDesc", "Pos. 12 Bohrpfahl Achse B");

    const int hSteu = NORVIK_AddChildElement(hInput, "steu");
    NORVIK_SetInt(hSteu, "lastfall", s.nLastfall);
    NORVIK_SetInt(hSteu, "skizze2d", 1);
    NORVIK_SetString(hSteu, "skizze2d_datei", "");
    NORVIK_SetInt(hSteu, "raum", s.nRaum);

    const int hGeom = NORVIK_AddChildElement(hInput, "geom");
    NORVIK_SetString(hGeom, "bez", "Pfahl P1");
    NORVIK_SetInt(hGeom, "form", 0);
    NORVIK_SetDouble(hGeom, "durchmesser", s.dDiameter);
    NORVIK_SetDouble(hGeom, "d1", 8.0);
    NORVIK_SetDouble(hGeom, "laenge", s.dLength);
    NORVIK_SetDouble(hGeom, "okg", s.dGround);
    NORVIK_SetDouble(hGeom, "gw", s.dWater);

    const int hMate = NORVIK_AddChildElement(hInput, "mate");
    const int hBeton = NORVIK_AddChildElement(hMate, "beton");
    NORVIK_SetString(hBeton, "kategorie", "Beton");
    NORVIK_SetString(hBeton, "gruppe", "Normalbeton");
    NORVIK_SetString(hBeton, "spez", "C30/37");
    const int hObjekt = NORVIK_AddChildElement(hBeton, "objekt");
    // std::to_string writes six decimals, so the default fck 30 is stored as "30.000000" and Ecm
    // 30000 as "30000.000000".
    AddProperty(hObjekt, "fck", std::to_string(s.dFck).c_str());
    AddProperty(hObjekt, "Ecm", std::to_string(s.dEcm).c_str());
    const int hStahl = NORVIK_AddChildElement(hMate, "betonstahl");
    NORVIK_SetString(hStahl, "kategorie", "Stahl");
    NORVIK_SetString(hStahl, "gruppe", "Betonstahl");
    NORVIK_SetString(hStahl, "spez", "B500B");
    AddProperty(NORVIK_AddChildElement(hStahl, "objekt"), "fyk", "500");

    const int hBome = NORVIK_AddChildElement(hInput, "bome");
    // Layers are written in the setup's order. Each gets the same description, art 2 and zero qs
    // and cu. Only thickness, moduli, unit weight, friction angle, wall friction and cohesion come
    // from the setup.
    for (const PelkQTestLayer& l : s.layers) {
        const int h = NORVIK_AddChildElement(hBome, "bomegruppe");
        NORVIK_SetString(h, "kurz", l.pszKurz);
        NORVIK_SetString(h, "bez", "Sand, mitteldicht");
        NORVIK_SetDouble(h, "d", l.d);
        NORVIK_SetInt(h, "art", 2);
        NORVIK_SetDouble(h, "qs", 0.0);
        NORVIK_SetDouble(h, "cu", 0.0);
        NORVIK_SetDouble(h, "eso", l.eso);
        NORVIK_SetDouble(h, "esu", l.esu);
        NORVIK_SetDouble(h, "gamma", l.gamma);
        NORVIK_SetDouble(h, "phik", l.phik);
        NORVIK_SetDouble(h, "deltap", l.deltap);
        NORVIK_SetDouble(h, "cohk", l.cohk);
    }

    const int hLast = NORVIK_AddChildElement(hInput, "last");
    NORVIK_SetInt(hLast, "gebrauch_nachweis_s", 0);
    NORVIK_SetInt(hLast, "gebrauch_nachweis_v", s.nServiceability);
    NORVIK_SetDouble(hLast, "gebrauch_setzung", 0.0);
    NORVIK_SetDouble(hLast, "gebrauch_verschiebung", s.dAllowed);
    NORVIK_SetDouble(hLast, "auflast", s.dSurcharge);
    // Every load hangs on knot 1. Its load case number and kind come from the setup, so two loads
    // may share one case.
    for (const PelkQTestLoad& l : s.loads) {
        const int h = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(h, "lf", l.lf);
        NORVIK_SetInt(h, "art", l.art);
        NORVIK_SetInt(h, "knoten", 1);
        NORVIK_SetString(h, "bez", "Last");
        NORVIK_SetDouble(h, "p", l.p);
        NORVIK_SetDouble(h, "m", l.m);
        NORVIK_SetDouble(h, "h", l.h);
        NORVIK_SetDouble(h, "abstand", l.abstand);
        NORVIK_SetDouble(h, "pl", l.pl);
        NORVIK_SetDouble(h, "pr", l.pr);
        NORVIK_SetDouble(h, "b", l.b);
    }

    const int hAusg = NORVIK_AddChildElement(hInput, "ausg");
    // Each of these 19 output switches follows bAllOutput as 1 or 0, while "vorgabe" is written as
    // 0 in either case.
    for (const char* psz : { "pfahl", "trag", "gebrauch", "kontrollen", "einw", "alleberech", "rellk", "allelk", "eingabe", "svur",
                             "svred", "espew", "widerlager", "gebrauch_h", "bemessung", "linie", "system", "bws", "mqv" })
        NORVIK_SetInt(hAusg, psz, s.bAllOutput ? 1 : 0);
    NORVIK_SetInt(hAusg, "vorgabe", 0);

    // One entry per load, in load order, duplicates kept; the action helpers receive these as the
    // load cases that exist.
    std::vector<int> cases;
    for (const PelkQTestLoad& l : s.loads)
        cases.push_back(l.lf);
    // Without actions of their own, every load case is written as permanent; otherwise the given
    // actions and psi0 values are written.
    if (s.actions.empty())
        AddPermanentActions(hInput, cases);
    else
        AddActions(hInput, s.actions, s.psi0);
    // "lastUeberlagerung" is looked up below "input" rather than added, so these steps come after
    // the actions are written.
    if (s.bGammaInf)
        NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "nachweisMitGammaInf", 1);
    // Given combinations switch the superposition to modus 3. Each pair becomes a "result": the
    // first member as art, the second as both regel and regelUser.
    if (!s.combinations.empty()) {
        const int hLk = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
        NORVIK_SetInt(hLk, "modus", 3);
        const int hResults = NORVIK_AddChildElement(hLk, "results");
        for (const auto& c : s.combinations) {
            const int h = NORVIK_AddChildElement(hResults, "result");
            NORVIK_SetString(h, "art", c.first.c_str());
            NORVIK_SetString(h, "regel", c.second.c_str());
            NORVIK_SetString(h, "regelUser", c.second.c_str());
        }
    }
    return hDoc;
}

// hDoc is declared before calc, so the document exists before calc is touched; the empty default
// path leaves it unnamed. KeepEveryCombination and LimitChoice are set before Compute so that they
// apply to this run.
PelkQComputed::PelkQComputed(const PelkQTestSetup& setup, bool bEvery, size_t nMaxSolved, size_t nMaxStates, double dMaxWork)
    : hDoc(BuildPelkQDocument(setup))
{
    if (bEvery)
        calc.KeepEveryCombination();
    calc.LimitChoice(nMaxSolved, nMaxStates, dMaxWork);
    try {
        calc.Compute(NORVIK_GetRootElement(hDoc));
    } catch (...) {
        NORVIK_CloseDoc(hDoc);
        throw;
    }
}

// Closes the document built in the constructor; copying is deleted, so each handle is closed once.
PelkQComputed::~PelkQComputed()
{
    NORVIK_CloseDoc(hDoc);
}

// The single default layer is 10 m thick; raising it to 30 m makes it as long as the default pile.
PelkQTestSetup LongPile()
{
    PelkQTestSetup s;
    s.layers[0].d = 30.0;
    return s;
}

// EI in kNm² comes from Ecm in N/mm² times 1000 and I = pi D^4 / 64; Es of the first layer is
// likewise multiplied by 1000. With the defaults: EI = 3e7 · 0.0491 ≈ 1.47e6, Es / (4 EI) = 20000
// / 5.89e6 ≈ 3.40e-3, and the fourth root is ≈ 0.241 per m, so beta L ≈ 7.2 for the 30 m pile.
// Only the first layer is used.
double Beta(const PelkQTestSetup& s)
{
    const double dEI = s.dEcm * 1000.0 * 3.14159265358979323846 * std::pow(s.dDiameter, 4) / 64.0;
    return std::pow(s.layers[0].eso * 1000.0 / (4.0 * dEI), 0.25);
}
