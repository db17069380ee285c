/*
 * Writes a PelkTestSetup into a new document as the tree the calculation reads. The root gets the
 * program and the norm. Below "input" go the switches, the pile geometry, one "bomegruppe" per
 * soil layer, one "lastgruppe" per load, then the actions and the own combinations. PelkHandCase
 * supplies a fixed setup to pass in, and the returned handle stays open.
 */
#include "PelkTestDoc.h"

#include "CalcTestSupport.h"
#include "norvik.h"

#include <algorithm>

int BuildPelkDocument(const PelkTestSetup& s, const char* pszPath)
{
    const int hDoc = NORVIK_CreateDoc(pszPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELK");
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_SetString(hRoot, "version", "2.00");
    NORVIK_SetInt(NORVIK_AddChildElement(hRoot, "info"), "norm", s.nNorm);
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    NORVIK_SetString(hInput, "posDesc", "Pos. 7 Gründungspfahl");

    const int hSteu = NORVIK_AddChildElement(hInput, "steu");
    NORVIK_SetInt(hSteu, "lastfall", s.nLastfall);
    const int hAusg = NORVIK_AddChildElement(hInput, "ausg");
    // Switch names in this list go to "steu" and any other name goes to "ausg": {"neigung", 1}
    // lands under "steu", while {"xyz", 0} lands under "ausg".
    const std::vector<std::string> steuSwitches = { "pfahllaenge", "pfahldurch", "fussverb", "redfuss",
                                                    "redpfahl", "eckwerte", "neigung", "traeger" };
    for (const auto& sw : s.switches) {
        const bool bSteu = std::find(steuSwitches.begin(), steuSwitches.end(), sw.first) != steuSwitches.end();
        NORVIK_SetInt(bSteu ? hSteu : hAusg, sw.first.c_str(), sw.second);
    }

    const int hGeom = NORVIK_AddChildElement(hInput, "geom");
    NORVIK_SetString(hGeom, "bez", "Pfahl 3");
    NORVIK_SetInt(hGeom, "form", s.nForm);
    NORVIK_SetDouble(hGeom, "durchmesser", s.dDiameter);
    NORVIK_SetDouble(hGeom, "d1", 0.0);
    NORVIK_SetDouble(hGeom, "breite", s.dWidth);
    NORVIK_SetDouble(hGeom, "dicke", s.dThickness);
    NORVIK_SetDouble(hGeom, "flaeche", s.dArea);
    NORVIK_SetDouble(hGeom, "umfang", s.dPerimeter);
    NORVIK_SetInt(hGeom, "mitfuss", s.nWithFoot);
    NORVIK_SetDouble(hGeom, "fuss", s.dFoot);
    NORVIK_SetDouble(hGeom, "hoehefuss", s.dFootHeight);
    NORVIK_SetDouble(hGeom, "laenge", s.dLength);
    NORVIK_SetDouble(hGeom, "neigung", 0.1);

    const int hBome = NORVIK_AddChildElement(hInput, "bome");
    for (const PelkTestLayer& l : s.layers) {
        const int h = NORVIK_AddChildElement(hBome, "bomegruppe");
        NORVIK_SetString(h, "kurz", "B");
        NORVIK_SetString(h, "bez", "Boden");
        NORVIK_SetDouble(h, "d", l.d);
        NORVIK_SetInt(h, "art", l.art);
        NORVIK_SetDouble(h, "qs", l.qc);
        NORVIK_SetDouble(h, "cu", l.cu);
    }

    const int hLast = NORVIK_AddChildElement(hInput, "last");
    NORVIK_SetInt(hLast, "gebrauch_nachweis_v", s.nServiceability);
    NORVIK_SetDouble(hLast, "gebrauch_setzung", s.dAllowed);
    // Each load becomes its own "lastgruppe" at node 1 with art 0, so two loads of one load case
    // give two groups with the same "lf".
    for (const auto& l : s.loads) {
        const int h = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(h, "lf", l.first);
        NORVIK_SetInt(h, "art", 0);
        NORVIK_SetInt(h, "knoten", 1);
        NORVIK_SetString(h, "bez", "Stützenlast");
        NORVIK_SetDouble(h, "p", l.second);
    }
    // Load case numbers in load order, duplicates kept; only AddPermanentActions receives them.
    std::vector<int> cases;
    for (const auto& l : s.loads)
        cases.push_back(l.first);
    // Given actions take precedence over bActions, and with neither no actions are written. This
    // step comes before the gamma flag and the combinations, which both look up
    // "lastUeberlagerung" below "input".
    if (!s.actions.empty())
        AddActions(hInput, s.actions, s.psi0);
    else if (s.bActions)
        AddPermanentActions(hInput, cases);
    // Sets the flag on the first "lastUeberlagerung" found below "input"; this step adds none of
    // its own.
    if (s.bGammaInf)
        NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "nachweisMitGammaInf", 1);
    if (!s.combinations.empty()) {
        // An existing "lastUeberlagerung" is reused, and one is added only when the lookup gives
        // 0.
        int hLu = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
        if (!hLu)
            hLu = NORVIK_AddChildElement(hInput, "lastUeberlagerung");
        const int hResults = NORVIK_AddChildElement(hLu, "results");
        for (const auto& c : s.combinations) {
            const int h = NORVIK_AddChildElement(hResults, "result");
            NORVIK_SetString(h, "art", c.first.c_str());
            NORVIK_SetString(h, "regel", c.second.c_str());
        }
    }
    return hDoc;
}

PelkTestSetup PelkHandCase()
{
    PelkTestSetup s;
    // Layers are {d, art, qc, cu}: 2 m of art 0, then 4 m of art 1 with cu 0.10, then 10 m of art
    // 2 with qc 15.
    s.layers = std::vector<PelkTestLayer>(3);
    s.layers[0] = { 2.0, 0, 0.0, 0.0 };
    s.layers[1] = { 4.0, 1, 0.0, 0.10 };
    s.layers[2] = { 10.0, 2, 15.0, 0.0 };
    // Load case 3 is negative (-1900 kN); each combination below pairs load case 1 with either 2
    // or 3.
    s.loads = { { 1, 1500.0 }, { 2, 600.0 }, { 3, -1900.0 } };
    s.combinations = { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" },
                       { "GZT GEO BS-P", "1.00*(1) + 1.50*(3)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(3)" } };
    s.nServiceability = 1;
    s.dAllowed = 2.0;
    return s;
}
