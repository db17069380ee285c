/*
 * Holds the fixed tables of the supported design codes and answers lookups on them. Find returns
 * one of six CTxNorm objects built once, each pointing at a category table and at a list of
 * entries of kProofs. A caller's proof number n is mapped through that list to a shared Proof,
 * whose GammaSet GammasOf turns into partial factors, with other values for two sets under SIA.
 * Psi reads a category row and applies the altitude or crane rule; Gamma combines the proof's
 * factors with the action kind.
 */
#include "CTxNorm.h"

#include <cstring>

// How psi2 of a category depends on the session's variables.
enum class EPsiSpecial { None, SnowByHeight, Crane };

// A row of a variable-group table; special marks a psi2 that Psi replaces from the altitude or the
// crane value.
struct CTxNorm::Category
{
    const char* pszName;
    double psi0;
    double psi1;
    double psi2;
    EPsiSpecial special;
};

namespace {

// Texts of the tables, shown by the callers through their translation.
const char* const kGroups[CTxNorm::NumGroups] = {
    "Ständige Einwirkungen",
    "Veränderliche Einwirkungen",
    "Veränderliche Einwirkungen (alternativ)",
    "Außergewöhnliche Einwirkungen",
    "Ständige Einwirkungen aus Erddruck",
    "Vorspannung",
    "Erdbeben",
};
// The one category of each group without a category list (the variable groups have the code's).
const char* const kSingleCategories[CTxNorm::NumGroups] = {
    "Eigenlasten", nullptr, nullptr, "Außergewöhnliche Einwirkung", "Erddruck", "Vorspannung", "Erdbeben",
};

typedef CTxNorm::Category Cat;
const EPsiSpecial kNone = EPsiSpecial::None;

// DIN 1055-100, table A.2.
const Cat kDin1055[] = {
    { "Kat. A Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3, kNone },
    { "Kat. B Büros", 0.7, 0.5, 0.3, kNone },
    { "Kat. C Versammlungsräume", 0.7, 0.7, 0.6, kNone },
    { "Kat. D Verkaufsräume", 0.7, 0.7, 0.6, kNone },
    { "Kat. E Lagerräume", 1.0, 0.9, 0.8, kNone },
    { "Kat. F Verkehrsflächen, Fahrzeuglast bis 30 kN", 0.7, 0.7, 0.6, kNone },
    { "Schnee- und Eislasten", 0.5, 0.2, 0.0, kNone },
    { "Windlasten", 0.6, 0.5, 0.0, kNone },
    { "Schnee- und Eislasten, Orte über NN + 1000 m", 0.7, 0.5, 0.2, kNone },
    { "Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0, kNone },
    { "Baugrundsetzungen", 1.0, 1.0, 1.0, kNone },
    { "Sonstige Einwirkungen", 0.8, 0.7, 0.5, kNone },
};

// DIN 18800-1 combines with psi = 0.9 only; psi1 and psi2 as DIN 1055-100 for the same loads.
const Cat kDin18800[] = {
    { "Verkehrslasten", 0.9, 0.5, 0.3, kNone },
    { "Schnee- und Eislasten", 0.9, 0.2, 0.0, kNone },
    { "Windlasten", 0.9, 0.5, 0.0, kNone },
};

// SIA 260:2003, table 2; psi2 of snow 0.2 above 1000 m.
const Cat kSia260[] = {
    { "Kat. A Wohnflächen", 0.7, 0.5, 0.3, kNone },
    { "Kat. B Büroflächen", 0.7, 0.5, 0.3, kNone },
    { "Kat. C Versammlungsflächen", 0.7, 0.7, 0.6, kNone },
    { "Kat. D Verkaufsflächen", 0.7, 0.7, 0.6, kNone },
    { "Kat. E Lagerflächen", 1.0, 0.9, 0.8, kNone },
    { "Kat. F Verkehrsflächen, Fahrzeuge bis 30 kN", 0.7, 0.7, 0.6, kNone },
    { "Schnee", 0.6, 0.5, 0.0, EPsiSpecial::SnowByHeight },
    { "Wind", 0.6, 0.5, 0.0, kNone },
    { "Kat. G Verkehrsflächen, Fahrzeuge bis 160 kN", 0.7, 0.5, 0.3, kNone },
    { "Temperatur", 0.6, 0.5, 0.0, kNone },
    { "Kat. H Dächer", 0.0, 0.0, 0.0, kNone },
    { "Übrige Einwirkungen", 0.8, 0.7, 0.5, kNone },
};

// DIN EN 1990 with the German national annex, table NA.A.1.1; crane loads after DIN EN 1991-3.
const Cat kEc[] = {
    { "Kat. A1 Spitzböden", 0.7, 0.5, 0.3, kNone },
    { "Kat. A Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3, kNone },
    { "Kat. T/Z Treppen, Zugänge, Balkone", 0.7, 0.5, 0.3, kNone },
    { "Kat. B Büros", 0.7, 0.5, 0.3, kNone },
    { "Kat. C Versammlungsräume", 0.7, 0.7, 0.6, kNone },
    { "Kat. D Verkaufsräume", 0.7, 0.7, 0.6, kNone },
    { "Kat. E Lagerräume", 1.0, 0.9, 0.8, kNone },
    { "Kat. F Verkehrsflächen, Fahrzeuglast bis 30 kN", 0.7, 0.7, 0.6, kNone },
    { "Schnee- und Eislasten, Orte bis NN + 1000 m", 0.5, 0.2, 0.0, kNone },
    { "Schnee- und Eislasten, Finnland, Island, Norwegen, Schweden", 0.7, 0.5, 0.2, kNone },
    { "Schnee- und Eislasten, Orte über NN + 1000 m", 0.7, 0.5, 0.2, kNone },
    { "Windlasten", 0.6, 0.2, 0.0, kNone },
    { "Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0, kNone },
    { "Kat. G Verkehrsflächen, Fahrzeuglast 30 kN bis 160 kN", 0.7, 0.5, 0.3, kNone },
    { "Kranlasten", 1.0, 0.9, 0.0, EPsiSpecial::Crane },
    { "Baugrundsetzungen", 1.0, 1.0, 1.0, kNone },
    { "Sonstige Einwirkungen", 0.8, 0.7, 0.5, kNone },
};

typedef CTxNorm::Proof Pr;
typedef CTxNorm::Rule R;
typedef CTxNorm::GammaSet G;

const char* const kFundamental = "GZT ständig/vorübergehend";
const char* const kAccidental = "GZT außergewöhnlich";
const char* const kEarthquake = "GZT Erdbeben";
const char* const kEquilibrium = "GZT Lagesicherheit";
const char* const kUplift = "GZT Auftrieb";
const char* const kCharacteristic = "GZG charakteristisch";
const char* const kGeoP = "GZT GEO BS-P";
const char* const kGeoT = "GZT GEO BS-T";
const char* const kGeoA = "GZT GEO BS-A";
const char* const kStrP = "GZT STR BS-P";
const char* const kStrT = "GZT STR BS-T";
const char* const kStrA = "GZT STR BS-A";
const char* const kFrequent = "GZG häufig";
const char* const kQuasiPermanent = "GZG quasi-ständig";
const char* const kFire = "GZT Brand";

// Every proof, numbered as codes 0, 4 and 5 number them.
const Pr kProofs[] = {
    { kFundamental, R::Fundamental, G::StrP },      { kAccidental, R::Accidental, G::One },
    { kEarthquake, R::Earthquake, G::One },         { kEquilibrium, R::Fundamental, G::Equ },
    { kUplift, R::Fundamental, G::Upl },            { kCharacteristic, R::Characteristic, G::One },
    { kGeoP, R::Fundamental, G::GeoP },             { kGeoT, R::Fundamental, G::BsT },
    { kGeoA, R::Accidental, G::BsA },               { kStrP, R::Fundamental, G::StrP },
    { kStrT, R::Fundamental, G::BsT },              { kStrA, R::Accidental, G::BsA },
    { kCharacteristic, R::Characteristic, G::One }, { kFrequent, R::Frequent, G::One },
    { kQuasiPermanent, R::QuasiPermanent, G::One }, { kFire, R::Fire, G::One },
};
// A code's proof numbers as its callers switch them: entries of kProofs.
const int kStandardProofs[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
// Leaves out entry 12, the second characteristic proof, so EC proof numbers from 12 on point one
// entry further than in kStandardProofs.
const int kEcProofs[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15 };
// Leaves out entry 4, uplift.
const int kSiaProofs[] = { 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
// Six proofs: the ultimate ones 0 to 2 and entries 13 to 15.
const int kDin18800Proofs[] = { 0, 1, 2, 13, 14, 15 };

// Element count of a table at compile time, so each CTxNorm takes its counts from the arrays
// themselves.
template <typename T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

// Partial factors (favourable, unfavourable) of permanent and variable actions.
struct SGammas
{
    double gInf, gSup, qSup;
};

// Only StrP and GeoP differ under SIA; One gives 1.0 for all three factors.
SGammas GammasOf(G set, bool bSia)
{
    switch (set) {
    case G::StrP: return bSia ? SGammas{ 0.80, 1.35, 1.50 } : SGammas{ 1.00, 1.35, 1.50 };
    case G::GeoP: return bSia ? SGammas{ 1.00, 1.00, 1.30 } : SGammas{ 1.00, 1.35, 1.50 };
    case G::BsT: return SGammas{ 1.00, 1.20, 1.30 };
    case G::BsA: return SGammas{ 1.00, 1.10, 1.10 };
    case G::Equ: return SGammas{ 0.90, 1.10, 1.50 };
    case G::Upl: return SGammas{ 0.90, 1.00, 1.50 };
    case G::One: break;
    }
    return SGammas{ 1.0, 1.0, 1.0 };
}

const double kSnowHeight = 1000.0;   // m above sea level, SIA 260 snow

} // namespace

// m_bLeadingPsi2 follows bSia, and only the SIA 260:2003 entry of Find passes true.
CTxNorm::CTxNorm(const char* pszName, const Category* pCategories, int nCategories, const int* pProofs,
                 int nProofs, bool bSia, bool bBasicCombinations)
    : m_pszName(pszName), m_pCategories(pCategories), m_nCategories(nCategories), m_pProofs(pProofs),
      m_nProofs(nProofs), m_bSia(bSia), m_bLeadingPsi2(bSia), m_bBasicCombinations(bBasicCombinations)
{
}

const CTxNorm* CTxNorm::Find(const char* pszName)
{
    // Built on the first call and kept for the rest of the run, so the pointers that Find returns
    // stay valid.
    static const CTxNorm s_norms[] = {
        CTxNorm("DIN 1055-100", kDin1055, Count(kDin1055), kStandardProofs, Count(kStandardProofs), false, false),
        CTxNorm("DIN 18800", kDin18800, Count(kDin18800), kDin18800Proofs, Count(kDin18800Proofs), false, true),
        CTxNorm("SIA 260:2003", kSia260, Count(kSia260), kSiaProofs, Count(kSiaProofs), true, false),
        CTxNorm("EC", kEc, Count(kEc), kEcProofs, Count(kEcProofs), false, false),
        // The callers number the categories of these two like DIN 1055-100's.
        CTxNorm("EC_NAD", kDin1055, Count(kDin1055), kStandardProofs, Count(kStandardProofs), false, false),
        CTxNorm("EC_NAF", kDin1055, Count(kDin1055), kStandardProofs, Count(kStandardProofs), false, false),
    };
    // A null name finds nothing instead of reaching strcmp.
    if (!pszName)
        return nullptr;
    for (const CTxNorm& norm : s_norms) {
        if (std::strcmp(norm.m_pszName, pszName) == 0)
            return &norm;
    }
    return nullptr;
}

const CTxNorm& CTxNorm::Default()
{
    // "DIN 18800" is in the table above, so Find never returns nullptr here.
    return *Find("DIN 18800");
}

const char* CTxNorm::GroupName(int nGroup)
{
    return nGroup >= 0 && nGroup < NumGroups ? kGroups[nGroup] : nullptr;
}

int CTxNorm::NumCategories(int nGroup) const
{
    // Groups 1 and 2 share the code's category table; every other valid group has its one fixed
    // category, index 0.
    if (nGroup == 1 || nGroup == 2)
        return m_nCategories;
    return nGroup >= 0 && nGroup < NumGroups ? 1 : 0;
}

const char* CTxNorm::CategoryName(int nGroup, int nKat) const
{
    if (nKat < 0 || nKat >= NumCategories(nGroup))
        return nullptr;
    // kSingleCategories holds nullptr for groups 1 and 2, but those groups take the code's table
    // instead and never index it.
    return nGroup == 1 || nGroup == 2 ? m_pCategories[nKat].pszName : kSingleCategories[nGroup];
}

bool CTxNorm::Psi(int nGroup, int nKat, double dHeight, double dPsi2Kran, double psi[3]) const
{
    if (nKat < 0 || nKat >= NumCategories(nGroup))
        return false;
    // Non-variable groups combine with their full value, so all three psi are 1.0.
    if (nGroup != 1 && nGroup != 2) {
        psi[0] = psi[1] = psi[2] = 1.0;
        return true;
    }
    const Category& cat = m_pCategories[nKat];
    psi[0] = cat.psi0;
    psi[1] = cat.psi1;
    psi[2] = cat.psi2;
    // Under SIA 260, snow at h = 1200 m gets psi2 0.2 instead of 0.0; at exactly 1000 m the table
    // value stays.
    if (cat.special == EPsiSpecial::SnowByHeight && dHeight > kSnowHeight)
        psi[2] = 0.2;
    else if (cat.special == EPsiSpecial::Crane)
        psi[2] = dPsi2Kran;
    return true;
}

const CTxNorm::Proof* CTxNorm::GetProof(int nProof) const
{
    // Indexes the code's own list first: EC proof 12 is kProofs[13], the frequent one.
    return nProof >= 0 && nProof < m_nProofs ? &kProofs[m_pProofs[nProof]] : nullptr;
}

void CTxNorm::Gamma(int nKind, int nProof, double dGInfFactor, double gamma[2]) const
{
    // Starting at 1.0 gives (1.0, 1.0) for an unknown proof and for kinds 3, 5 and 6, which no
    // branch below sets.
    gamma[0] = gamma[1] = 1.0;
    const Proof* pProof = GetProof(nProof);
    if (!pProof)
        return;
    const SGammas g = GammasOf(pProof->gammas, m_bSia);
    if (nKind == 0 || nKind == 4) {
        // Only these persistent and transient sets scale the unfavourable permanent factor: SIA
        // STR BS-P with dGInfFactor 1.1 gives (0.80, 1.485), while Equ stays (0.90, 1.10).
        const bool bPersistent = pProof->gammas == GammaSet::StrP || pProof->gammas == GammaSet::GeoP ||
                                 pProof->gammas == GammaSet::BsT;
        gamma[0] = g.gInf;
        gamma[1] = g.gSup * (bPersistent ? dGInfFactor : 1.0);
    } else if (nKind == 1 || nKind == 2) {
        // A variable action acting favourably is left out, hence 0.
        gamma[0] = 0.0;
        gamma[1] = g.qSup;
    }
}
