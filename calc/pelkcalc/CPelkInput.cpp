/*
 * Reads the pile input below the frame element into CPelkInput: control and output switches, shaft
 * geometry, soil layers and loads. Each group is read inside CCalcError::Within, given the source
 * it belongs to. A negative thickness or foot height is read as zero, and an unknown soil kind is
 * read as fill. The counts of layer groups and load groups are checked before either list is
 * cleared, and the pile and the load cases are checked once everything is stored.
 */
#include "CPelkInput.h"

#include "CCalcError.h"

#include <algorithm>

void CPelkInput::Read(const CCalcElement& root)
{
    const CCalcElement input = ReadFrame(root);
    // What is refused names the part of the input it was read from.
    ReadSwitches(input.Child("steu"),
                 { "pfahllaenge", "pfahldurch", "fussverb", "redfuss", "redpfahl", "eckwerte", "neigung", "traeger" });
    ReadSwitches(input.Child("ausg"),
                 { "pfahl", "trag", "gebrauch", "kontrollen", "einw", "alleberech", "rellk", "allelk", "linie" });

    const CCalcElement geom = input.Child("geom");
    CCalcError::Within(CCalcError::sourceGeometry, [&]() {
        strBez = geom.Text("bez");
        nForm = geom.Int("form");
        dDiameter = geom.Number("durchmesser", "Durchmesser");
        dWidth = geom.Number("breite", "Breite");
        dThickness = geom.Number("dicke", "Dicke");
        dArea = geom.Number("flaeche", "Fläche");
        dPerimeter = geom.Number("umfang", "Umfang");
        nWithFoot = geom.Int("mitfuss");
        dFoot = geom.Number("fuss", "Fußverbreiterung");
        dFootHeight = std::max(0.0, geom.Number("hoehefuss", "Höhe der Fußverbreiterung"));
        dLength = geom.Number("laenge", "Länge");
        dInclination = geom.Number("neigung", "Neigung");
    });

    const std::vector<CCalcElement> bome = input.Child("bome").Children("bomegruppe");
    const CCalcElement last = input.Child("last");
    const std::vector<CCalcElement> lastgruppen = last.Children("lastgruppe");
    // CheckCounts runs before layers.clear(), so a refused count leaves the old layers and loads
    // in place. The geometry fields are already overwritten by then.
    CheckCounts(bome.size(), lastgruppen.size());
    layers.clear();
    CCalcError::Within(CCalcError::sourceSoil, [&]() {
        for (const CCalcElement& e : bome) {
            CLayer l;
            l.strKurz = e.Text("kurz");
            l.strBez = e.Text("bez");
            // A last layer that keeps thickness 0 here is later treated as reaching to any depth.
            l.d = std::max(0.0, e.Number("d", "Schichtdicke"));
            l.art = e.Int("art");
            // Any value outside kFill..kRock falls back to fill, for example 5 becomes 0. This
            // keeps art usable as an index into the report's list of four soil kinds.
            if (l.art < kFill || l.art > kRock)
                l.art = kFill;
            // The element "qs" holds the cone resistance qc.
            l.qc = e.Number("qs", "Sondierspitzenwiderstand");
            l.cu = e.Number("cu", "Kohäsion");
            layers.push_back(l);
        }
    });
    CCalcError::Within(CCalcError::sourceLoads, [&]() {
        nServiceability = last.Int("gebrauch_nachweis_v");
        dAllowedSettlement = last.Number("gebrauch_setzung", "zulässige Setzung");
        loads.clear();
        for (const CCalcElement& e : lastgruppen) {
            CLoad l;
            l.lf = e.Int("lf");
            l.strBez = e.Text("bez");
            l.p = e.Number("p", "Last");
            loads.push_back(l);
        }
    });
    // Runs after both lists are filled, with the layer count actually stored.
    CheckPile(layers.size(), dLength);
    CheckLoadCases(loads);
}
