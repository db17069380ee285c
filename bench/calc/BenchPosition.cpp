/*
 * Writes the benchmark input documents through the NORVIK element calls. NewBenchPosition creates
 * the document and its "input" element. The other two write into that element, so it has to run
 * first. BuildBenchPosition then adds geometry, materials, soil layers, loads, output switches and
 * combination rules.
 */
#include "BenchPosition.h"

#include "norvik.h"

#include <initializer_list>

int NewBenchPosition(const char* pszPath, const char* pszProgram, int nNorm, int& hInput)
{
    const int hDoc = NORVIK_CreateDoc(pszPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProgram);
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_SetString(hRoot, "version", "2.00");
    // The code is stored as "norm" in a child "info" of the root.
    NORVIK_SetInt(NORVIK_AddChildElement(hRoot, "info"), "norm", nNorm);
    hInput = NORVIK_AddChildElement(hRoot, "input");
    NORVIK_SetString(hInput, "posDesc", "Benchmark");
    // The control values hold only "lastfall", set to 0.
    NORVIK_SetInt(NORVIK_AddChildElement(hInput, "steu"), "lastfall", 0);
    return hDoc;
}

void AddBenchMaterials(int hInput)
{
    const int hMate = NORVIK_AddChildElement(hInput, "mate");
    // Each material is written twice: as its "spez" name and as an "objekt" of that name with one
    // "Eigenschaft" carrying the short name and its value as text.
    const struct { const char* pszChoice; const char* pszSpec; const char* pszShort; const char* pszValue; } materials[] = {
        { "beton", "C30/37", "fck", "30" },
        { "betonstahl", "B500B", "fyk", "500" },
    };
    for (const auto& m : materials) {
        const int hChoice = NORVIK_AddChildElement(hMate, m.pszChoice);
        NORVIK_SetString(hChoice, "spez", m.pszSpec);
        const int hObjekt = NORVIK_AddChildElement(hChoice, "objekt");
        NORVIK_SetString(hObjekt, "Name", m.pszSpec);
        const int hProp = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
        NORVIK_SetString(hProp, "Kurzname", m.pszShort);
        NORVIK_SetString(hProp, "Wert01", m.pszValue);
    }
}

int BuildBenchPosition(const char* pszPath, bool bLong)
{
    int hInput = 0;
    // PELKQ under code 0.
    const int hDoc = NewBenchPosition(pszPath, "PELKQ", 0, hInput);
    const int hGeom = NORVIK_AddChildElement(hInput, "geom");
    NORVIK_SetDouble(hGeom, "durchmesser", 1.2);
    NORVIK_SetDouble(hGeom, "laenge", bLong ? 60.0 : 30.0);
    NORVIK_SetDouble(hGeom, "okg", 0.8);
    NORVIK_SetDouble(hGeom, "gw", 3.5);
    AddBenchMaterials(hInput);
    const int hBome = NORVIK_AddChildElement(hInput, "bome");
    // The thicknesses add up to 30 m (2.5 + 4 + 6 + 7.5 + 10), the length of the short pile.
    const double layers[5][6] = {
        // d, eso, esu, gamma, phi, c
        { 2.5, 5.0, 8.0, 18.0, 27.5, 0.0 },
        { 4.0, 12.0, 20.0, 19.0, 30.0, 0.0 },
        { 6.0, 8.0, 10.0, 20.0, 22.5, 10.0 },
        { 7.5, 40.0, 60.0, 20.0, 35.0, 0.0 },
        { 10.0, 80.0, 120.0, 21.0, 37.5, 0.0 },
    };
    // The long pile repeats the table through i % 5: layer 6 is layer 1 again, and ten layers make
    // 60 m.
    for (int i = 0; i < (bLong ? 10 : 5); ++i) {
        const auto& l = layers[i % 5];
        const int h = NORVIK_AddChildElement(hBome, "bomegruppe");
        NORVIK_SetDouble(h, "d", l[0]);
        NORVIK_SetDouble(h, "eso", l[1]);
        NORVIK_SetDouble(h, "esu", l[2]);
        NORVIK_SetDouble(h, "gamma", l[3]);
        NORVIK_SetDouble(h, "phik", l[4]);
        // Wall friction is minus a third of phi, for example -27.5 / 3 = -9.17.
        NORVIK_SetDouble(h, "deltap", -l[4] / 3.0);
        NORVIK_SetDouble(h, "cohk", l[5]);
    }
    const int hLast = NORVIK_AddChildElement(hInput, "last");
    NORVIK_SetInt(hLast, "gebrauch_nachweis_v", 1);
    NORVIK_SetDouble(hLast, "gebrauch_verschiebung", 2.0);
    NORVIK_SetDouble(hLast, "auflast", 10.0);
    // Seven groups for five load cases: cases 3 and 5 each have a second group with art 1.
    const double loads[7][6] = {
        // lf, art, h, m, p, abstand (line loads: 5 kN/m over 3 m)
        { 1, 0, 120.0, 80.0, 900.0, 0.0 }, { 2, 0, 60.0, 40.0, 300.0, 0.0 }, { 3, 0, -45.0, 0.0, 0.0, 0.0 },
        { 3, 1, 0.0, 0.0, 0.0, 0.0 },      { 4, 0, 30.0, 150.0, 0.0, 0.0 }, { 5, 0, 0.0, 0.0, 0.0, 0.0 },
        { 5, 1, 0.0, 0.0, 0.0, 1.0 },
    };
    for (const auto& l : loads) {
        const int h = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(h, "lf", static_cast<int>(l[0]));
        NORVIK_SetInt(h, "art", static_cast<int>(l[1]));
        NORVIK_SetDouble(h, "h", l[2]);
        NORVIK_SetDouble(h, "m", l[3]);
        NORVIK_SetDouble(h, "p", l[4]);
        NORVIK_SetDouble(h, "abstand", l[5]);
        // Every group, whatever its art, gets the same line load values: 5 and 5 over a width of
        // 3.
        NORVIK_SetDouble(h, "pl", 5.0);
        NORVIK_SetDouble(h, "pr", 5.0);
        NORVIK_SetDouble(h, "b", 3.0);
    }
    const int hAusg = NORVIK_AddChildElement(hInput, "ausg");
    // Nine output switches are set to 1; those not named here are not written.
    for (const char* psz : { "eingabe", "rellk", "espew", "widerlager", "gebrauch_h", "bemessung", "system", "bws", "mqv" })
        NORVIK_SetInt(hAusg, psz, 1);
    // Ten rules, each a type and a sum of factors times load case numbers in parentheses.
    const char* const rules[10][2] = {
        { "GZT GEO BS-P", "1.35*(1) + 1.50*(2) + 0.90*(3)" }, { "GZT GEO BS-P", "1.35*(1) + 1.05*(2) + 1.50*(3)" },
        { "GZT GEO BS-P", "1.35*(1) + 1.50*(4)" },           { "GZT GEO BS-P", "1.00*(1) + 1.50*(3)" },
        { "GZT GEO BS-P", "1.35*(1) + 1.50*(5) + 1.05*(2)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(4) + 0.90*(3)" },
        { "GZT STR BS-P", "1.35*(1) + 1.50*(2)" },           { "GZT STR BS-P", "1.35*(1) + 1.50*(4) + 1.05*(5)" },
        { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 0.60*(3)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(4)" },
    };
    // The rules go under "results" inside "lastUeberlagerung".
    const int hResults = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "results");
    for (const auto& r : rules) {
        const int h = NORVIK_AddChildElement(hResults, "result");
        NORVIK_SetString(h, "art", r[0]);
        NORVIK_SetString(h, "regel", r[1]);
    }
    return hDoc;
}
