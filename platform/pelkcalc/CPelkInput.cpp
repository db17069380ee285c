/*
 * Reads the pile input tree below "input" into plain members, one switch map and the layer and
 * load lists, and throws CCalcError with a German text for input the calculation cannot take. Read
 * must run before Switch or LoadCases give anything but empty results. Each Read clears the lists
 * and the map first. The checks on layers and length come after all reading, so a throw leaves the
 * members already overwritten.
 */
#include "CPelkInput.h"

#include "CCalcError.h"
#include "CLoadCombinations.h"

#include <algorithm>

namespace {

// Texts of CPelkInput
const char* const kNoInput = "Keine Eingabedaten vorhanden.";
const char* const kNoLayers = "Keine Bodenschichten vorhanden.";
const char* const kLength = "Die Pfahllänge muss größer als 0 sein.";
const char* const kTooLong = "Die Pfahllänge ist größer als 500 m.";
const char* const kTooMany = "Zu viele Bodenschichten oder Lasten.";

const double kMaxLength = 500.0;
const size_t kMaxItems = 1000;

const char* const kSteuSwitches[] = {
    "pfahllaenge", "pfahldurch", "fussverb", "redfuss", "redpfahl", "eckwerte", "neigung", "traeger",
};
const char* const kAusgSwitches[] = {
    "pfahl", "trag", "gebrauch", "kontrollen", "einw", "alleberech", "rellk", "allelk", "linie",
};

} // namespace

// Names never read, or read as 0, count as off; any nonzero value counts as on.
bool CPelkInput::Switch(const char* pszName) const
{
    const auto it = switches.find(pszName);
    return it != switches.end() && it->second != 0;
}

std::vector<int> CPelkInput::LoadCases() const
{
    // One case number per load, in load order, duplicates included; reducing them is left to
    // CLoadCombinations::Distinct.
    std::vector<int> cases;
    for (const CLoad& l : loads)
        cases.push_back(l.lf);
    return CLoadCombinations::Distinct(cases);
}

void CPelkInput::Read(const CCalcElement& root)
{
    const CCalcElement input = root.Child("input");
    if (!input.Exists())
        throw CCalcError(kNoInput);
    nNorm = root.Child("info").Int("norm");
    strPosDesc = input.Text("posDesc");

    const CCalcElement steu = input.Child("steu");
    // Only 1 stays 1; every other value, 2 among them, becomes 0.
    nLastfall = steu.Int("lastfall") == 1 ? 1 : 0;
    switches.clear();
    // The control names and the output names differ from each other, so both groups share one map
    // without overwriting.
    for (const char* pszName : kSteuSwitches)
        switches[pszName] = steu.Int(pszName);
    const CCalcElement ausg = input.Child("ausg");
    for (const char* pszName : kAusgSwitches)
        switches[pszName] = ausg.Int(pszName);

    const CCalcElement geom = input.Child("geom");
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

    const std::vector<CCalcElement> bome = input.Child("bome").Children("bomegruppe");
    const CCalcElement last = input.Child("last");
    const std::vector<CCalcElement> lastgruppen = last.Children("lastgruppe");
    // The counts are checked before anything is copied, so an oversized input fails without
    // touching the lists.
    if (bome.size() > kMaxItems || lastgruppen.size() > kMaxItems)
        throw CCalcError(kTooMany);
    layers.clear();
    for (const CCalcElement& e : bome) {
        CLayer l;
        l.strKurz = e.Text("kurz");
        l.strBez = e.Text("bez");
        l.d = std::max(0.0, e.Number("d", "Schichtdicke"));
        l.art = e.Int("art");
        // Kinds outside 0 to 3 fall back to fill, e.g. art 7 becomes kFill.
        if (l.art < kFill || l.art > kRock)
            l.art = kFill;
        l.qc = e.Number("qs", "Sondierspitzenwiderstand");
        l.cu = e.Number("cu", "Kohäsion");
        layers.push_back(l);
    }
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

    if (layers.empty())
        throw CCalcError(kNoLayers);
    // Written as a negation so that NaN is rejected too, along with 0 and negative lengths.
    if (!(dLength > 0.0))
        throw CCalcError(kLength);
    if (dLength > kMaxLength)
        throw CCalcError(kTooLong);
}
