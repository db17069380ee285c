#include "CPelkQInput.h"

#include "CCalcError.h"
#include "CDouble.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Texts of CPelkQInput
const char* const kDiameter = "Der Pfahldurchmesser muss größer als 0 sein.";
const char* const kConcrete = "Der E-Modul des Betons muss größer als 0 sein.";
const char* const kLayer = "Schicht ";
const char* const kPhiTooLarge = ": Der Reibungswinkel muss kleiner als 90° sein.";
const char* const kPhiNegative = ": Der Reibungswinkel darf nicht negativ sein.";
const char* const kPhiNeeded = ": Ein Boden ohne Kohäsion braucht einen Reibungswinkel größer als 0°.";
const char* const kModulusNegative = ": Der Steifemodul darf nicht negativ sein.";
const char* const kWeightNegative = ": Die Wichte darf nicht negativ sein.";
const char* const kCohesionNegative = ": Die Kohäsion darf nicht negativ sein.";
const char* const kNoValues1 = "Für ";
// The position carries no copy of the grade's values (a name alone, e.g. written by another program).
const char* const kNoCopy2 = " enthält die Position keine Kopie der Materialwerte (";
const char* const kNoCopy3 = " fehlt): gerechnet wird nur mit den Werten, die die Position beim Wählen des Materials aus "
                             "den Materialdatenbanken übernimmt, nie mit dem Namen der Sorte. Im Dialog \"Material\" ist "
                             "die Sorte (erneut) zu wählen.";
// The copy is there, without a usable value.
const char* const kBadCopy2 = " enthält die Kopie der Materialwerte in der Position keinen gültigen Wert ";
const char* const kBadCopy3 = ". Im Dialog \"Material\" ist die Sorte (erneut) zu wählen.";

// A property's value from a copied material object ("Wert01" of the "Eigenschaft" with that
// "Kurzname"), read as the material dialog reads it; false when missing or not a finite number
// as a whole (blanks around it and a decimal comma allowed: "35abc", "1.200,5", "" and "1e-400"
// are none, the last one no 0 either).
bool FindProperty(const CCalcElement& objekt, const char* pszShort, double& dValue)
{
    for (const CCalcElement& e : objekt.Children("Eigenschaft")) {
        if (e.Text("Kurzname") == pszShort)
            return ReadTypedNumber(e.Text("Wert01").c_str(), dValue) != FALSE;
    }
    return false;
}

// The layer as the messages name it: its number and short name or designation.
std::string LayerName(size_t i, const CPelkQInput::CLayer& l)
{
    const std::string& strName = l.strKurz.empty() ? l.strBez : l.strKurz;
    return kLayer + std::to_string(i + 1) + (strName.empty() ? std::string() : " (" + strName + ")");
}

// Mean modulus of elasticity after the concrete codes, N/mm², from fck in N/mm².
double EcmFromFck(double dFck)
{
    return 22000.0 * std::pow((dFck + 8.0) / 10.0, 0.3);
}

} // namespace

void CPelkQInput::ReadMaterial(const CCalcElement& mate, std::string& strConcrete, double& dFck, double& dEcm,
                               std::string& strSteel, double& dFyk)
{
    // The values come from the copy of the material's properties the position carries, never
    // from its name: a name says nothing certain of its values ("B35" is an old grade).
    auto Value = [](const CCalcElement& choice, const char* pszShort, const char* pszWhat, const std::string& strName) {
        double d = 0.0;
        if (!(FindProperty(choice.Child("objekt"), pszShort, d) && d > 0.0)) {
            const std::string strWhat = kNoValues1 + std::string(pszWhat) + (strName.empty() ? "" : " \"" + strName + "\"");
            if (!choice.Child("objekt").Exists())
                throw CCalcError(strWhat + kNoCopy2 + pszShort + kNoCopy3);
            throw CCalcError(strWhat + kBadCopy2 + pszShort + kBadCopy3);
        }
        return d;
    };
    const CCalcElement beton = mate.Child("beton");
    strConcrete = beton.Text("spez");
    const double fck = Value(beton, "fck", "den Beton", strConcrete);
    double ecm = 0.0;
    if (!(FindProperty(beton.Child("objekt"), "Ecm", ecm) && ecm > 0.0))
        ecm = EcmFromFck(fck);
    dFck = fck * 1000.0;
    dEcm = ecm * 1000.0;

    const CCalcElement stahl = mate.Child("betonstahl");
    strSteel = stahl.Text("spez");
    dFyk = Value(stahl, "fyk", "den Betonstahl", strSteel) * 1000.0;
}

void CPelkQInput::Read(const CCalcElement& root)
{
    const CCalcElement input = ReadFrame(root);
    // What is refused names the part of the input it was read from.
    nRaum = CCalcError::Within(CCalcError::sourceControls, [&]() { return input.Child("steu").Int("raum"); });
    ReadSwitches(input.Child("ausg"), { "pfahl", "trag", "gebrauch", "kontrollen", "einw", "alleberech", "rellk", "allelk",
                                        "eingabe", "svur", "svred", "espew", "widerlager", "gebrauch_h", "bemessung",
                                        "linie", "system", "bws", "mqv", "vorgabe" });

    const CCalcElement geom = input.Child("geom");
    CCalcError::Within(CCalcError::sourceGeometry, [&]() {
        strBez = geom.Text("bez");
        dDiameter = geom.Number("durchmesser", "Durchmesser");
        dLength = geom.Number("laenge", "Länge");
        dD1 = geom.Number("d1", "stat. Ergänzungshöhe");
        dGround = std::max(0.0, geom.Number("okg", "Oberkante Gelände"));
        dWater = std::max(0.0, geom.Number("gw", "Grundwasserstand"));

        ReadMaterial(input.Child("mate"), strConcrete, dFck, dEcm, strSteel, dFyk);
    });

    const std::vector<CCalcElement> bome = input.Child("bome").Children("bomegruppe");
    const std::vector<CCalcElement> last = input.Child("last").Children("lastgruppe");
    CheckCounts(bome.size(), last.size());
    layers.clear();
    CCalcError::Within(CCalcError::sourceSoil, [&]() {
        for (const CCalcElement& e : bome) {
            CLayer l;
            l.strKurz = e.Text("kurz");
            l.strBez = e.Text("bez");
            l.d = std::max(0.0, e.Number("d", "Schichtdicke"));
            l.eso = e.Number("eso", "Steifemodul Eso") * 1000.0;
            l.esu = e.Number("esu", "Steifemodul Esu") * 1000.0;
            l.gamma = e.Number("gamma", "Wichte");
            l.phik = e.Number("phik", "Reibungswinkel");
            l.deltap = e.Number("deltap", "Wandreibungswinkel");
            l.cohk = e.Number("cohk", "Kohäsion");
            layers.push_back(l);
        }
    });
    const CCalcElement lastBlock = input.Child("last");
    CCalcError::Within(CCalcError::sourceLoads, [&]() {
        nServiceability = lastBlock.Int("gebrauch_nachweis_v");
        dAllowedDisplacement = lastBlock.Number("gebrauch_verschiebung", "zulässige Kopfverschiebung");
        dSurcharge = lastBlock.Number("auflast", "Auflast");
        loads.clear();
        for (const CCalcElement& e : last) {
            CLoad l;
            l.lf = e.Int("lf");
            l.art = e.Int("art");
            l.strBez = e.Text("bez");
            l.p = e.Number("p", "Normalkraft");
            l.m = e.Number("m", "Moment");
            l.h = e.Number("h", "Horizontalkraft");
            l.abstand = e.Number("abstand", "Lastabstand");
            l.pl = e.Number("pl", "Streckenlast oben");
            l.pr = e.Number("pr", "Streckenlast unten");
            l.b = e.Number("b", "Lastlänge");
            loads.push_back(l);
        }
    });

    CheckPile(layers.size(), dLength);
    CheckLoadCases(loads);
    // The earth resistance and its spreading width need 0 < phi < 90°; a soil that resists
    // by cohesion may have phi = 0.
    for (size_t i = 0; i < layers.size(); ++i) {
        const CLayer& l = layers[i];
        if (l.phik >= 90.0)
            throw CCalcError(LayerName(i, l) + kPhiTooLarge, CCalcError::sourceSoil);
        if (l.phik < 0.0)
            throw CCalcError(LayerName(i, l) + kPhiNegative, CCalcError::sourceSoil);
        if (l.phik == 0.0 && !(l.cohk > 0.0))
            throw CCalcError(LayerName(i, l) + kPhiNeeded, CCalcError::sourceSoil);
        // A negative spring would pull the pile into the soil, a negative weight or cohesion
        // would lower the earth resistance below nothing: neither is a soil.
        if (l.eso < 0.0 || l.esu < 0.0)
            throw CCalcError(LayerName(i, l) + kModulusNegative, CCalcError::sourceSoil);
        if (l.gamma < 0.0)
            throw CCalcError(LayerName(i, l) + kWeightNegative, CCalcError::sourceSoil);
        if (l.cohk < 0.0)
            throw CCalcError(LayerName(i, l) + kCohesionNegative, CCalcError::sourceSoil);
    }
    if (!(dDiameter > 0.0))
        throw CCalcError(kDiameter, CCalcError::sourceGeometry);
    if (!(dEcm > 0.0))
        throw CCalcError(kConcrete, CCalcError::sourceGeometry);
}
