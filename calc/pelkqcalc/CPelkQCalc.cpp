/*
 * Runs the horizontal bored-pile calculation and writes its results. Compute reads the input,
 * builds a CSoilProfile and a CLateralPileModel on it, solves every load case elastically, then
 * re-solves each load case and each distinct combination with reduced (capped) bedding into
 * m_results. The proofs then read those results in a fixed order: earth support, soil sections,
 * head displacement, and the section design for bending and shear, which works on cuts above and
 * below each node and on their axial forces. WriteResults, WriteExports and WriteChapters only
 * read the stored state, so Compute must run first.
 */
#include "CPelkQCalc.h"

#include "CCalcError.h"
#include "CCircularSection.h"
#include "CExportTree.h"
#include "CPelkQReport.h"
#include "CReportBlocks.h"
#include "CResultTree.h"
#include "norvik.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts of CPelkQCalc
const char* const kProgramName = "Bohrpfahl horizontal";
const char* const kNoLoads = "Keine Lasten vorhanden.";
const char* const kCurves = "Verläufe";
const char* const kCombination = "LK ";
const char* const kDeflection = "Verschiebung";
const char* const kMoment = "Moment";
const char* const kShear = "Querkraft";
const char* const kBedding = "Bettungsspannung";
const char* const kEarthResistance = "Erdwiderstand e_ph,k";
const char* const kPile = "Pfahl";
const char* const kHeadDisplacement = "Kopfverschiebung";
const char* const kMaxMoment = "Maximales Moment";
const char* const kEtaEB = "Ausnutzung Erdwiderlager";
const char* const kSoil = "Baugrund";
const char* const kExtremal = "extremal";
const char* const kLoadCase = "Lastfall ";
const char* const kNoEquilibrium1 = "Kein Gleichgewicht mit reduzierter Bettung für ";
const char* const kNoEquilibrium2 = ": Der Erdwiderstand reicht nicht aus, die Kopfverschiebung wächst unbegrenzt. "
                                    "Der Pfahl ist zu verlängern oder zu vergrößern.";
// Asked for the spatial earth resistance: the plane one was taken.
const char* const kPlaneTaken = " Angesetzt ist der ebene Erdwiderstand über die Pfahlbreite b = D; der räumliche "
                                "Erdwiderstand nach DIN 4085 wird nicht angesetzt.";
const char* const kNotSettled1 = "Die Berechnung mit reduzierter Bettung kommt für ";
const char* const kNotSettled2 = " nicht zur Ruhe (Bettung nach 100 Schritten noch nicht ausgeglichen).";
const char* const kUnsolvable1 = "Die Berechnung mit reduzierter Bettung für ";
const char* const kUnsolvable2 = " ist numerisch nicht lösbar: die Steifigkeiten der Biegung und der verbliebenen Bettung "
                                 "liegen um viele Größenordnungen auseinander.";

// The order here is the order of the export folders; ExportFolders derives their count, 2, from
// the array size.
const char* const kExportFolders[] = { kPile, kSoil };
// The proofs as the result document's summary names them, where their governing combination
// is not shown.
const char* const kEarthSupport = "Erdwiderlager";
const char* const kSection = "Abschnitt ";
const char* const kBending = "Biegung mit Längskraft";
const char* const kShearProof = "Querkraft";
const char* const kStrut = "Querkraft (Druckstrebe)";
const char* const kNotShown1 = "Nicht nachgewiesen: ";
const char* const kNotShown2 = " (von den programmseitigen Lastkombinationen ist die maßgebende nicht gezeigt, siehe "
                               "Ergebnisdokument).";
const char* const kShearOnUndesigned = "V_Rd,ct setzt die gewählte Längsbewehrung voraus, die der Querschnitt nicht "
                                      "aufnehmen kann: Biegung mit Längskraft ist nicht erfüllt.";

const double kPi = 3.14159265358979323846;
// Four-point Gauss-Legendre rule on 0..1: abscissae kGaussS and weights kGaussW, which add up to
// 1, so a weight times a length integrates over that length.
const double kGaussS[4] = { 0.0694318442029737, 0.3300094782075719, 0.6699905217924281, 0.9305681557970263 };
const double kGaussW[4] = { 0.1739274225687269, 0.3260725774312731, 0.3260725774312731, 0.1739274225687269 };

// Values closer than this part of their size are equal: of equal ones the first counts.
const double kRoundOff = 1e-9;

// A utilisation beyond 1 by more than round-off: the proof is not met.
bool Fails(double dUtil)
{
    // The tolerance is absolute: 1.0000000005 still passes, 1.000001 fails.
    return dUtil > 1.0 + 1e-9;
}

// A proof whose resistance is zero while the action is not.
const double kNoResistance = 999.99;

// pi times the square of the 1 cm bar radius gives 3.1416 cm²; BarCount divides areas in cm² by
// it.
const double kBarArea = kPi * 1.0 * 1.0;     // cm², one bar of diameter 20 mm
const int kMinBars = 6;
// Bored piles: nominal cover 7.5 cm to the spiral of diameter 10 mm, bars of diameter 20 mm.
const double kBarAxis = 0.075 + 0.010 + 0.010;   // m
// Passed to SolveReduced as its step limit; the NotSettled message states the same 100 steps, so
// the two must change together.
const int kMaxReducedSteps = 100;
// Codes whose shear constants are the German ones: "DIN 1045-1 / DIN 1054" (DIN 1045-1 has the
// same as the German annex) and "DIN EN 1992 / 1997 / NA". "DIN EN 1992 / 1997" (0) without the
// annex and "SIA 262 / SIA 267" (12), whose own rules the program does not follow, take the
// recommended values of the Eurocode.
const int kCodeDin1045 = 1;
const int kCodeEcGermanAnnex = 30;
const int kCodeSia = 12;
// Partial factor of the concrete, shared by C_Rd,c and f_cd.
const double kGammaC = 1.5;

} // namespace

CPelkQCalc::CPelkQCalc() = default;

CPelkQCalc::~CPelkQCalc() = default;

std::string CPelkQCalc::ProgramName() const
{
    return kProgramName;
}

const char* const* CPelkQCalc::ExportFolders(int& nCount) const
{
    // sizeof of the array over sizeof of one entry, 2 for the two folders.
    nCount = static_cast<int>(sizeof(kExportFolders) / sizeof(kExportFolders[0]));
    return kExportFolders;
}

int CPelkQCalc::NodeCount() const
{
    // Zero before Compute and after Reset, when no model exists.
    return m_pModel ? m_pModel->NodeCount() : 0;
}

int CPelkQCalc::ElementCount() const
{
    return m_pModel ? m_pModel->ElementCount() : 0;
}

// Returns every result to its empty state, so that a new Compute starts fresh and an aborted one
// leaves nothing stale behind.
void CPelkQCalc::Reset()
{
    // The model goes first: it keeps references to the soil profile and the input, so it must not
    // outlive the profile.
    m_pModel.reset();
    m_pSoil.reset();
    m_cases.clear();
    m_caseLoads.clear();
    m_loadCases.clear();
    m_results.clear();
    m_reducedCases.clear();
    m_eph[0].clear();
    m_eph[1].clear();
    m_earth = CEarthSupport();
    m_sections.clear();
    m_service = CServiceability();
    m_design = CDesign();
    m_choice = COwnChoice();
    m_cuts.clear();
    m_cutAxial.clear();
    m_aboveLoad.clear();
    m_dWork = 0.0;
}

void CPelkQCalc::Compute(int hRoot)
{
    // Compute starts from an empty state; if it throws, only what was built up to that point is
    // left.
    Reset();
    const CCalcElement root(hRoot);
    m_input.Read(root);
    const std::vector<int> loadCases = m_input.LoadCases();
    // Raised before any model is built; everything after this may take for granted that at least
    // one load case exists.
    if (loadCases.empty())
        throw CCalcError(kNoLoads, CCalcError::sourceLoads);
    // The soil comes before the model, whose constructor keeps a reference to it and can throw
    // CCalcError for a pile without bedding.
    m_pSoil.reset(new CSoilProfile(m_input));
    m_pModel.reset(new CLateralPileModel(m_input, *m_pSoil));
    // Each load case is solved once with elastic springs; its loads are also kept so that
    // combinations can be re-solved with reduced bedding.
    for (int nLoadCase : loadCases) {
        m_cases[nLoadCase] = m_pModel->Solve(nLoadCase);
        m_caseLoads[nLoadCase] = m_pModel->LoadsOf(nLoadCase);
    }
    // MakeCuts walks m_loadCases, so this assignment must come before it.
    m_loadCases = loadCases;
    MakeCuts();
    // Effects reads m_cases, so the combinations can only be read after every load case is solved.
    m_combinations.Read(root.Child("input"), loadCases, Effects(loadCases), this);

    const std::vector<double>& z = m_pModel->Depths();
    const std::vector<CLateralPileModel::CElement>& elements = m_pModel->Elements();
    // One e_ph per node: node i takes the layer of element i, the element below it, and the foot,
    // which has no element below, takes the last element's layer; index [1] is the value under
    // tension.
    for (size_t i = 0; i < z.size(); ++i) {
        const int nLayer = i < elements.size() ? elements[i].nLayer : elements.back().nLayer;
        m_eph[0].push_back(m_pSoil->Eph(nLayer, z[i]));
        m_eph[1].push_back(m_pSoil->Eph(nLayer, z[i], true));
    }
    // Combine fills m_results, which all of the following proofs read; DesignSection also uses the
    // cuts made above.
    Combine();
    ProveEarthSupport();
    ProveSections();
    ProveServiceability();
    DesignSection();
}

// Builds, per load case, the elastic results the combinations may superpose.
std::vector<CLoadCombinations::Effects> CPelkQCalc::Effects(const std::vector<int>& loadCases) const
{
    // Every result of the elastic pile: the node displacements, the element end forces, and the
    // axial force at the head; a load case without any need not act.
    std::vector<CLoadCombinations::Effects> effects;
    // Each entry holds 2 values per node, 4 per element and one axial force: 3 nodes and 2
    // elements give 6 + 8 + 1 = 15 values.
    for (int nLoadCase : loadCases) {
        const CLateralPileModel::CResponse& r = m_cases.at(nLoadCase);
        CLoadCombinations::Effects e(r.u);
        e.insert(e.end(), r.ends.begin(), r.ends.end());
        double dN = 0.0;
        // Only loads of kind 0 of this load case count; their p values add up to the axial force
        // at the head.
        for (const CPelkQInput::CLoad& l : m_input.loads) {
            if (l.lf == nLoadCase && l.art == 0)
                dN += l.p;
        }
        e.push_back(dN);
        effects.push_back(std::move(e));
    }
    return effects;
}

// Re-solves one set of loads with elastic-plastic springs and turns each unsettled state into a
// CCalcError that names strWhat, so only a settled response comes back.
CPelkQCalc::CCombinationResult CPelkQCalc::Reduced(const CLateralPileModel::CLoads& loads, const std::string& strWhat) const
{
    CLateralPileModel::CResponse resp;
    const CLateralPileModel::EReduced state = m_pModel->SolveReduced(loads, kMaxReducedSteps, resp);
    if (state == CLateralPileModel::NoEquilibrium)
        throw CCalcError(kNoEquilibrium1 + strWhat + kNoEquilibrium2 + (m_input.nRaum ? kPlaneTaken : ""));
    if (state == CLateralPileModel::NotSettled)
        throw CCalcError(kNotSettled1 + strWhat + kNotSettled2);
    if (state == CLateralPileModel::Unsolvable)
        throw CCalcError(kUnsolvable1 + strWhat + kUnsolvable2);
    // bTension must be set before Fill, because Fill's bedding stresses use the tension limits
    // when it is set.
    CCombinationResult r;
    r.bTension = loads.IsTension();
    r.u = std::move(resp.u);
    r.ends = std::move(resp.ends);
    r.nSteps = resp.nSteps;
    r.plastic = std::move(resp.plastic);
    Fill(r);
    return r;
}

// Sums the stored loads of the load cases named in factors, each times its factor; load cases that
// are unknown are skipped.
CLateralPileModel::CLoads CPelkQCalc::LoadsOf(const CCombinationEnvelope::Factors& factors) const
{
    CLateralPileModel::CLoads loads;
    for (const auto& f : factors) {
        const auto it = m_caseLoads.find(f.first);
        if (it != m_caseLoads.end())
            loads.Add(it->second, f.second);
    }
    // When no factor names a known load case, f is still empty; the first load case, which exists
    // because Compute throws without any, is then added with factor 0.
    if (loads.f.empty())
        loads.Add(m_caseLoads.begin()->second, 0.0);
    return loads;
}

// Works out only the axial resultant of the combination, with no nodal load vectors, to tell
// whether it pulls the pile up.
bool CPelkQCalc::PullsUp(const CCombinationEnvelope::Factors& factors) const
{
    // Added up as the loads add them.
    CLateralPileModel::CLoads loads;
    for (const auto& f : factors) {
        const auto it = m_caseLoads.find(f.first);
        if (it != m_caseLoads.end())
            loads.dAxial += f.second * it->second.dAxial;
    }
    return loads.IsTension();
}

// Every combination result, including the elastic-plastic state and the curves, goes through
// Reduced.
CPelkQCalc::CCombinationResult CPelkQCalc::Solved(const CCombinationEnvelope::Factors& factors, const std::string& strWhat) const
{
    return Reduced(LoadsOf(factors), strWhat);
}

// Builds a combination by linear superposition of the elastic load-case results; no spring is
// marked plastic and nSteps is 1.
CPelkQCalc::CCombinationResult CPelkQCalc::Superposed(const CCombinationEnvelope::Factors& factors) const
{
    CCombinationResult r;
    r.bTension = PullsUp(factors);
    // The sizes follow the model: 2 values per node in u, and 4 per element in ends and in plastic
    // (one per Gauss point).
    r.u.assign(2 * static_cast<size_t>(m_pModel->NodeCount()), 0.0);
    r.ends.assign(4 * static_cast<size_t>(m_pModel->ElementCount()), 0.0);
    r.plastic.assign(4 * static_cast<size_t>(m_pModel->ElementCount()), 0);
    r.nSteps = 1;
    for (const auto& f : factors) {
        const auto it = m_cases.find(f.first);
        if (it == m_cases.end())
            continue;
        for (size_t i = 0; i < r.u.size(); ++i)
            r.u[i] += f.second * it->second.u[i];
        for (size_t i = 0; i < r.ends.size(); ++i)
            r.ends[i] += f.second * it->second.ends[i];
    }
    Fill(r);
    return r;
}

// Derives per-node curves from u and the element end forces. Node i takes the top end of element i
// (V1 at 4i, M1 at 4i+1); the foot, node nElem, takes the bottom end of the last element (V2, M2).
// With 3 nodes and 2 elements, node 2 reads ends[6] and ends[7] and evaluates the reaction at s =
// 1. Where a moment load makes M jump, the node therefore shows the value just below it.
void CPelkQCalc::Fill(CCombinationResult& r) const
{
    const int nNode = m_pModel->NodeCount();
    const int nElem = m_pModel->ElementCount();
    const std::vector<CLateralPileModel::CElement>& elements = m_pModel->Elements();
    const std::vector<double>& z = m_pModel->Depths();
    r.w.resize(nNode);
    r.M.resize(nNode);
    r.V.resize(nNode);
    r.sigma.resize(nNode);
    for (int i = 0; i < nNode; ++i) {
        const bool bLast = i == nElem;
        const int e = bLast ? nElem - 1 : i;
        r.w[i] = r.u[2 * i];
        r.V[i] = r.ends[4 * e + (bLast ? 2 : 0)];
        r.M[i] = r.ends[4 * e + (bLast ? 3 : 1)];
        // The line reaction in kN/m divided by the diameter gives the bedding stress in kN/m².
        r.sigma[i] = m_pModel->Reaction(elements[e], z[i], bLast ? 1.0 : 0.0, r.w[i], r.bTension) / m_input.dDiameter;
    }
}

// Every load case first gets its own reduced solve in m_reducedCases; a failing one stops Compute
// with that load case's name.
void CPelkQCalc::Combine()
{
    for (const auto& c : m_caseLoads)
        m_reducedCases[c.first] = Reduced(c.second, kLoadCase + std::to_string(c.first));
    // A rule repeated in another proof (same kind, same factors) is solved once.
    for (const CCombination& c : m_combinations.All()) {
        if (c.nSameAs != 0)
            continue;
        // A throw here names the combination by its number.
        CCombinationResult r = Solved(c.factors, kCombination + std::to_string(c.nNr));
        // pComb points into the container of m_combinations, which must stay unchanged while
        // m_results is in use.
        r.pComb = &c;
        m_results.push_back(std::move(r));
    }
}

// Places the four Gauss points on the overlap of [zA, zB] with element e and returns their count,
// 0 when the overlap is empty. The local coordinate s refers to the whole element, while the
// weight is scaled to the overlap: for an element from 1.00 to 1.25 m and zA = 1.1 m, the first
// point lies at z = 1.1104, s = 0.4417, weight 0.02609 m.
int CPelkQCalc::ElementPoints(size_t e, double zA, double zB, CPoint* points) const
{
    const CLateralPileModel::CElement& el = m_pModel->Elements()[e];
    const double a = std::max(zA, el.z1);
    const double b = std::min(zB, el.z2);
    if (b - a <= 1e-12)
        return 0;
    const double L = el.z2 - el.z1;
    for (int g = 0; g < 4; ++g) {
        const double z = a + kGaussS[g] * (b - a);
        points[g] = CPoint{ z, (z - el.z1) / L, kGaussW[g] * (b - a) };
    }
    return 4;
}

// Visits every Gauss point of every element that overlaps [zA, zB], going from the head down, and
// calls f with the element, its index, z, s and the weight.
template <class F>
void CPelkQCalc::ForPoints(double zA, double zB, F f) const
{
    const std::vector<CLateralPileModel::CElement>& elements = m_pModel->Elements();
    for (size_t e = 0; e < elements.size(); ++e) {
        CPoint points[4];
        const int n = ElementPoints(e, zA, zB, points);
        for (int g = 0; g < n; ++g)
            f(elements[e], static_cast<int>(e), points[g].z, points[g].s, points[g].dWeight);
    }
}

// Sum of weight times f over the Gauss points, with f given the deflection at each point, so that
// it integrates f over [zA, zB] in the unit of f times metres.
template <class F>
double CPelkQCalc::Integrate(const std::vector<double>& u, double zA, double zB, F f) const
{
    double dSum = 0.0;
    ForPoints(zA, zB, [&](const CLateralPileModel::CElement& el, int e, double z, double s, double dWeight) {
        dSum += dWeight * f(el, z, s, m_pModel->Deflection(u, e, s));
    });
    return dSum;
}

// Collects the weights once and, per load case in m_loadCases order, the elastic spring reactions
// at the same points in the same order. The stiffness varies linearly from k1 to k2 along the
// element.
std::vector<std::vector<double>> CPelkQCalc::ElasticReactions(double zA, double zB, std::vector<double>& weights) const
{
    weights.clear();
    ForPoints(zA, zB, [&](const CLateralPileModel::CElement&, int, double, double, double dWeight) { weights.push_back(dWeight); });
    std::vector<std::vector<double>> reactions;
    for (int nLoadCase : m_loadCases) {
        const std::vector<double>& u = m_cases.at(nLoadCase).u;
        std::vector<double> p;
        ForPoints(zA, zB, [&](const CLateralPileModel::CElement& el, int e, double, double s, double) {
            p.push_back((el.k1 + (el.k2 - el.k1) * s) * m_pModel->Deflection(u, e, s));
        });
        reactions.push_back(std::move(p));
    }
    return reactions;
}

// Integrates the soil's reaction limit over [zA, zB], giving a force in kN; bTension selects the
// limit for a pile pulled upwards.
double CPelkQCalc::EarthResistance(double zA, double zB, bool bTension) const
{
    double dSum = 0.0;
    ForPoints(zA, zB, [&](const CLateralPileModel::CElement& el, int, double z, double, double dWeight) {
        dSum += dWeight * m_pSoil->ReactionLimit(el.nLayer, z, bTension);
    });
    return dSum;
}

// Partial factor of the earth resistance: 1.20 for an accidental combination, otherwise 1.30 or
// 1.40 by the input's nLastfall.
double CPelkQCalc::GammaRe(const CCombination& c) const
{
    if (c.bAccidental)
        return 1.20;
    // The position's setting: a proof naming the other was refused when it was read.
    return m_input.nLastfall == 1 ? 1.30 : 1.40;
}

// Finds the depth of the first zero crossing of the deflection below the ground. Returns the
// ground depth when every deflection from the ground down is exactly zero, and the pile length
// when the sign never changes.
double CPelkQCalc::FirstZero(const std::vector<double>& u) const
{
    const std::vector<CLateralPileModel::CElement>& elements = m_pModel->Elements();
    const size_t nNode = static_cast<size_t>(m_pModel->NodeCount());
    const int g = m_pModel->NodeAt(m_input.dGround);
    double s0 = 0.0;
    // s0 is the sign of the first nonzero deflection at or below the ground node.
    for (size_t i = g; i < nNode && s0 == 0.0; ++i)
        s0 = u[2 * i] > 0.0 ? 1.0 : u[2 * i] < 0.0 ? -1.0 : 0.0;
    if (s0 == 0.0)
        return m_input.dGround;
    // Element e spans nodes e and e+1, so u[2e+2] is the deflection at its bottom; an element
    // whose bottom keeps the sign s0 is skipped.
    for (size_t e = g; e < elements.size(); ++e) {
        if (s0 * u[2 * e + 2] > 0.0)
            continue;
        // Bisection on the element's cubic between its nodes.
        double a = 0.0;
        double b = 1.0;
        // 50 halvings narrow the crossing to about 1e-15 of the element's length; a bottom node
        // with exactly zero deflection also stops here, and its crossing converges to s = 1.
        for (int k = 0; k < 50; ++k) {
            const double m = 0.5 * (a + b);
            if (s0 * m_pModel->Deflection(u, static_cast<int>(e), m) > 0.0)
                a = m;
            else
                b = m;
        }
        return elements[e].z1 + 0.5 * (a + b) * (elements[e].z2 - elements[e].z1);
    }
    return m_input.dLength;
}

// Earth support of one combination: the bedding from the ground down to the first zero crossing,
// taken as an absolute value, against the earth resistance over the same depths divided by
// gamma_R,e. For example, e_ph,k = 260 kN with gamma 1.30 gives a resistance of 200 kN, and a
// bedding of 150 kN gives a utilisation of 0.75.
CPelkQCalc::CEarthSupport CPelkQCalc::EarthSupportOf(const CCombinationResult& r, const CCombination& c) const
{
    const double dGround = m_input.dGround;
    const double dZero = FirstZero(r.u);
    const double dBedding = Integrate(r.u, dGround, dZero, [this, &r](const CLateralPileModel::CElement& el, double z, double s, double w) {
        return m_pModel->Reaction(el, z, s, w, r.bTension);
    });
    const double dEphk = EarthResistance(dGround, dZero, r.bTension);
    CEarthSupport e;
    e.dZeroDepth = dZero;
    e.dBhd = std::fabs(dBedding);
    e.dEphk = dEphk;
    e.dGammaRe = GammaRe(c);
    e.dEphd = dEphk / e.dGammaRe;
    e.dUtil = Utilisation(e.dBhd, e.dEphd);
    return e;
}

// Only ultimate combinations count; the one with the largest utilisation wins, and a near-tie
// keeps the one found first.
void CPelkQCalc::ProveEarthSupport()
{
    for (size_t k = 0; k < m_results.size(); ++k) {
        const CCombinationResult& r = m_results[k];
        if (!r.pComb->bUltimate)
            continue;
        CEarthSupport e = EarthSupportOf(r, *r.pComb);
        e.nResult = static_cast<int>(k);
        if (m_earth.nResult < 0 || Exceeds(e.dUtil, m_earth.dUtil))
            m_earth = e;
    }
}

// One section per soil layer that lies at least partly above the pile's foot and is thicker than
// 1e-9 m, with at most 49 sections.
std::vector<CPelkQCalc::CSection> CPelkQCalc::SoilSections() const
{
    std::vector<CSection> sections;
    const std::vector<CSoilProfile::CPlacedLayer>& layers = m_pSoil->Layers();
    for (size_t i = 0; i < layers.size() && sections.size() < 49; ++i) {
        const double dTop = layers[i].dTop;
        const double dBottom = m_pSoil->LayerEnd(static_cast<int>(i));
        if (dTop >= m_input.dLength || dBottom - dTop <= 1e-9)
            continue;
        CSection s;
        s.nLayer = static_cast<int>(i);
        s.dTop = dTop;
        s.dBottom = dBottom;
        sections.push_back(s);
    }
    return sections;
}

// The reactions are integrated as absolute values, so that bedding in opposite directions adds up.
// Multiplying the action by gamma gives the same utilisation as dividing the resistance: for sigma
// 100 kN, gamma 1.4 and e_ph,k 280 kN it is 0.5.
void CPelkQCalc::ProveSection(CSection& s, const CCombinationResult& r, const CCombination& c) const
{
    s.dSigma = Integrate(r.u, s.dTop, s.dBottom, [this, &r](const CLateralPileModel::CElement& el, double z, double t, double w) {
        return std::fabs(m_pModel->Reaction(el, z, t, w, r.bTension));
    });
    s.dEphk = EarthResistance(s.dTop, s.dBottom, r.bTension);
    s.dGammaRe = GammaRe(c);
    s.dUtil = Utilisation(s.dSigma * s.dGammaRe, s.dEphk);
}

// Each section keeps its governing ultimate combination; a section that no ultimate combination
// reaches is left out, and the remaining ones are numbered in order.
void CPelkQCalc::ProveSections()
{
    for (const CSection& range : SoilSections()) {
        CSection best = range;
        for (size_t k = 0; k < m_results.size(); ++k) {
            const CCombinationResult& r = m_results[k];
            if (!r.pComb->bUltimate)
                continue;
            CSection s = range;
            ProveSection(s, r, *r.pComb);
            s.nResult = static_cast<int>(k);
            if (best.nResult < 0 || Exceeds(s.dUtil, best.dUtil))
                best = s;
        }
        if (best.nResult >= 0)
            m_sections.push_back(best);
    }
}

// The largest head deflection of the non-ultimate combinations, in cm (m times 100), is found even
// when the proof is not asked for; bDone records whether it was asked for.
void CPelkQCalc::ProveServiceability()
{
    m_service.bDone = m_input.nServiceability == 1;
    m_service.dAllowed = m_input.dAllowedDisplacement;
    for (size_t k = 0; k < m_results.size(); ++k) {
        const CCombinationResult& r = m_results[k];
        if (r.pComb->bUltimate)
            continue;
        const double v = std::fabs(r.w[0]) * 100.0;
        if (m_service.nResult < 0 || Exceeds(v, m_service.dMaxV)) {
            m_service.nResult = static_cast<int>(k);
            m_service.dMaxV = v;
        }
    }
    // With no allowed displacement above zero, the utilisation stays 0 and ServiceMet does not
    // fail the proof.
    m_service.dUtil = m_service.dAllowed > 0.0 ? m_service.dMaxV / m_service.dAllowed : 0.0;
}

// Two cuts per node, in depth order: above the node (at the bottom end of element i-1, ends index
// 4(i-1)+2) and below it (at the top end of element i, index 4i). The head has no cut above and
// the foot none below, so 3 nodes give (0 below, end 0), (1 above, end 2), (1 below, end 4), (2
// above, end 6). nEnd indexes V, and nEnd+1 indexes M.
void CPelkQCalc::MakeCuts()
{
    const int nNode = m_pModel->NodeCount();
    const int nElem = m_pModel->ElementCount();
    for (int i = 0; i < nNode; ++i) {
        for (bool bAbove : { true, false }) {
            if ((bAbove && i == 0) || (!bAbove && i == nElem))
                continue;
            CCut c;
            c.nNode = i;
            c.bAbove = bAbove;
            c.nEnd = bAbove ? 4 * static_cast<size_t>(i - 1) + 2 : 4 * static_cast<size_t>(i);
            // bNode is set for the cuts below a node and for the foot's cut above it.
            c.bNode = !bAbove || i == nElem;
            m_cuts.push_back(c);
        }
    }
    // A point load acts at its node: the cut above the node is without it, the one below with it.
    for (int nLoadCase : m_loadCases) {
        std::vector<double>& axial = m_cutAxial[nLoadCase];
        axial.assign(m_cuts.size(), 0.0);
        for (const CPelkQInput::CLoad& l : m_input.loads) {
            if (l.lf != nLoadCase || l.art != 0 || l.p == 0.0)
                continue;
            const int n = m_pModel->NodeAt(l.abstand);
            for (size_t k = 0; k < m_cuts.size(); ++k) {
                // Cuts at deeper nodes, and the cut just below the load's own node, carry the
                // load, so N at a cut is the sum of the axial point loads above it (compression
                // positive).
                if (m_cuts[k].nNode > n || (m_cuts[k].nNode == n && !m_cuts[k].bAbove))
                    axial[k] += l.p;
            }
        }
    }
    // A cut just above a node whose axial force some load case changes there.
    m_aboveLoad.assign(m_cuts.size(), 0);
    // Cut k is above a node only when cut k+1 is below the same node, which the order built above
    // guarantees for every node except the foot.
    for (size_t k = 0; k + 1 < m_cuts.size(); ++k) {
        if (!m_cuts[k].bAbove || m_cuts[k + 1].nNode != m_cuts[k].nNode)
            continue;
        for (const auto& c : m_cutAxial) {
            if (c.second[k] != c.second[k + 1])
                m_aboveLoad[k] = 1;
        }
    }
}

// Load cases without cut forces give 0.
double CPelkQCalc::CaseAxialForce(int nLoadCase, size_t nCut) const
{
    const auto it = m_cutAxial.find(nLoadCase);
    return it != m_cutAxial.end() ? it->second[nCut] : 0.0;
}

// Linear combination of the load cases' cut axial forces; factors of unknown load cases add 0.
std::vector<double> CPelkQCalc::AxialForces(const CCombinationEnvelope::Factors& factors) const
{
    // Each load case looked up once, not once per cut; every cut adds the factors in their order.
    std::vector<double> N(m_cuts.size(), 0.0);
    for (const auto& f : factors) {
        const auto it = m_cutAxial.find(f.first);
        for (size_t k = 0; k < N.size(); ++k)
            N[k] += f.second * (it != m_cutAxial.end() ? it->second[k] : 0.0);
    }
    return N;
}

bool CPelkQCalc::AboveAxialLoad(size_t nCut) const
{
    return m_aboveLoad[nCut] != 0;
}

double CPelkQCalc::BarAxis()
{
    return kBarAxis;
}

CPelkQCalc::CShearConstants CPelkQCalc::ShearConstants(int nNorm)
{
    CShearConstants c;
    c.bGermanVmin = nNorm == kCodeDin1045 || nNorm == kCodeEcGermanAnnex;
    c.dCRdcNumerator = c.bGermanVmin ? 0.15 : 0.18;
    c.dCRdc = c.dCRdcNumerator / kGammaC;
    c.dK1 = c.bGermanVmin ? 0.12 : 0.15;
    c.pszSource = nNorm == kCodeDin1045        ? "DIN 1045-1, 10.3.3"
                  : nNorm == kCodeEcGermanAnnex ? "DIN EN 1992-1-1/NA, 6.2.2"
                  : nNorm == kCodeSia           ? "DIN EN 1992-1-1, 6.2.2, empfohlene Werte (nicht SIA 262)"
                                                : "DIN EN 1992-1-1, 6.2.2, empfohlene Werte";
    return c;
}

// For fck 30 N/mm², the German branch gives nu = 0.75 (because 1.1 - 0.06 is capped at 1) and f_cd
// = 0.85 · 30 / 1.5 = 17.0; the other branch gives nu = 0.6 · 0.88 = 0.528 and f_cd = 20.0. At fck
// 70 the German nu falls to 0.75 · 0.96 = 0.72.
CPelkQCalc::CStrutConstants CPelkQCalc::StrutConstants(int nNorm, double dFck)
{
    CStrutConstants c;
    if (nNorm == kCodeDin1045 || nNorm == kCodeEcGermanAnnex) {
        // nu_2 (DIN 1045-1: gamma_c' = 1 / nu_2) lowers high-strength concrete.
        c.dAlphaCc = 0.85;
        c.dNu = 0.75 * std::min(1.0, 1.1 - dFck / 500.0);
        c.pszNu = "0.75 min(1; 1.1 - f_ck/500)";
        c.pszSource = nNorm == kCodeDin1045 ? "DIN 1045-1, 10.3.4 (alpha_c = 0.75, f_cd mit gamma_c')"
                                            : "DIN EN 1992-1-1/NA, 6.2.3 (nu_1 = 0.75 nu_2)";
    } else {
        c.dAlphaCc = 1.0;
        c.dNu = 0.6 * (1.0 - dFck / 250.0);
        c.pszNu = "0.6 (1 - f_ck/250)";
        c.pszSource = nNorm == kCodeSia ? "DIN EN 1992-1-1, 6.2.3 und 3.1.6, empfohlene Werte (nicht SIA 262)"
                                        : "DIN EN 1992-1-1, 6.2.3 und 3.1.6, empfohlene Werte";
    }
    c.dFcd = c.dAlphaCc * dFck / kGammaC;
    return c;
}

// Minimum shear strength in N/mm² for an effective depth d in m. With the German annex, kappa goes
// linearly from 0.0525 to 0.0375 between d = 600 and 800 mm and is divided by 1.5. For d = 0.8 m
// this gives k = 1.5 and kappa = 0.025, so with fck 30 the result is 0.025 · 1.837 · 5.477 =
// 0.252.
double CPelkQCalc::MinShearStress(double d, double dFck, bool bGermanAnnex)
{
    const double dMm = d * 1000.0;
    const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / dMm));
    double dKappa = 0.035;
    if (bGermanAnnex) {
        const double dGammaC = 1.5;
        const double t = std::max(0.0, std::min(1.0, (dMm - 600.0) / 200.0));
        dKappa = (0.0525 + (0.0375 - 0.0525) * t) / dGammaC;
    }
    return dKappa * std::pow(k, 1.5) * std::sqrt(dFck);
}

// Walks the cuts from the head down. A cut whose axial force differs from that of the running
// stretch by more than 1e-9 closes the stretch, whose largest |M| is designed with the stretch's
// N. dMaxM is passed in and only ever raised, so across calls it collects the largest moment of
// every combination.
CPelkQCalc::CDesignCase CPelkQCalc::DesignCaseOf(const CCircularSection& section, const CCombinationResult& r,
                                                  const CCombinationEnvelope::Factors& factors, double& dMaxM) const
{
    // The axial force changes only at point loads: in each stretch of constant N the largest
    // moment governs, and each (M, N) pair is designed. Both sides of a node count: a moment
    // load makes the moment jump there, an axial load the axial force, so that the moment at
    // the node goes with the axial force above the load as well as with the one below it.
    const std::vector<double>& depths = m_pModel->Depths();
    CDesignCase best;
    bool bHave = false;
    int nPeak = -1;
    double dPeakM = 0.0;
    double dStretchN = 0.0;
    auto DesignPeak = [&]() {
        if (nPeak < 0)
            return;
        CDesignCase c;
        c.dDepth = depths[m_cuts[nPeak].nNode];
        c.bAboveLoad = AboveAxialLoad(nPeak);
        c.dMd = dPeakM;
        c.dNd = dStretchN;
        double dAs = 0.0;
        c.bOk = section.RequiredSteel(c.dMd, c.dNd, dAs);
        // RequiredSteel's area times 1e4 gives the cm² that MinimumSteel and kBarArea use.
        c.dAs = dAs * 1.0e4;
        if (!bHave || Governs(c, best))
            best = c;
        bHave = true;
        nPeak = -1;
    };
    const std::vector<double> axial = AxialForces(factors);
    for (size_t k = 0; k < m_cuts.size(); ++k) {
        const double dN = axial[k];
        // After DesignPeak, nPeak is -1, so the current cut opens the next stretch and sets its N.
        if (nPeak >= 0 && std::fabs(dN - dStretchN) > 1e-9)
            DesignPeak();
        const double dM = std::fabs(r.ends[m_cuts[k].nEnd + 1]);
        if (nPeak < 0 || Exceeds(dM, dPeakM)) {
            nPeak = static_cast<int>(k);
            dPeakM = dM;
            dStretchN = dN;
        }
        dMaxM = std::max(dMaxM, dM);
    }
    DesignPeak();
    return best;
}

// Area in cm²: 0.5 % of A_c up to 0.5 m², 25 cm² up to 1.0 m², 0.25 % above, so both steps meet at
// 25 cm². D = 0.6 m gives A_c = 0.283 m² and 14.1 cm²; D = 0.9 m gives 25 cm².
double CPelkQCalc::MinimumSteel() const
{
    // Minimum longitudinal reinforcement of bored piles by the cross-section area.
    const double D = m_input.dDiameter;
    const double dAc = kPi * D * D / 4.0;                       // m²
    if (dAc <= 0.5)
        return 0.005 * dAc * 1.0e4;
    if (dAc <= 1.0)
        return 25.0;
    return 0.0025 * dAc * 1.0e4;
}

// With no resistance, any action above 1e-9 gives kNoResistance and a zero action gives 0.
double CPelkQCalc::Utilisation(double dAction, double dResistance)
{
    if (dResistance > 0.0)
        return dAction / dResistance;
    return dAction > 1e-9 ? kNoResistance : 0.0;
}

// For a = 100 and b = 100.00000005, the margin is 1.01e-7, so a does not exceed b.
bool CPelkQCalc::Exceeds(double a, double b)
{
    return a > b + kRoundOff * (1.0 + std::max(std::fabs(a), std::fabs(b)));
}

// Ranking, with near-ties going on to the next rule: a failing design first, then more steel, then
// a larger moment, then the smaller axial force. When everything ties, the result is false and the
// earlier case stays.
bool CPelkQCalc::Governs(const CDesignCase& a, const CDesignCase& b)
{
    if (a.bOk != b.bOk)
        return !a.bOk;
    if (Exceeds(a.dAs, b.dAs) || Exceeds(b.dAs, a.dAs))
        return a.dAs > b.dAs;
    if (Exceeds(a.dMd, b.dMd) || Exceeds(b.dMd, a.dMd))
        return a.dMd > b.dMd;
    return Exceeds(b.dNd, a.dNd);
}

double CPelkQCalc::ProvidedSteel(double dAs) const
{
    return BarCount(dAs) * kBarArea;
}

// At least six bars, and enough for the larger of As and the minimum: 25 cm² / 3.1416 = 7.96 gives
// 8 bars. The 1e-9 keeps an exact multiple, such as 6π cm², from being rounded up to one bar more.
int CPelkQCalc::BarCount(double dAs) const
{
    const double dNeeded = std::max(dAs, MinimumSteel());
    return std::max(kMinBars, static_cast<int>(std::ceil(dNeeded / kBarArea - 1e-9)));
}

double CPelkQCalc::CShearCheck::Vrdct(double dN) const
{
    // N in kN divided by 1000 gives MN, and over A_c in m² that is N/mm². Compression is capped at
    // sigma_cp,max, while tension lowers the resistance without a cap.
    const double dSigmaCp = std::min(dN / 1000.0 / dAc, dSigmaCpMax);        // N/mm², compression positive
    // Stress times b_w·d in m² gives MN, and times 1000 gives kN; a large tension can bring the
    // result to zero but not below.
    return std::max(0.0, (dVrdc + dK1 * dSigmaCp) * dBwd * 1000.0);
}

double CPelkQCalc::CShearCheck::Asw(double dVed, double dN) const
{
    // Stirrups are needed only beyond V_Rd,ct; V_Ed in kN over z (m) times f_yd (kN/cm²) gives cm²
    // per metre.
    return dVed > Vrdct(dN) ? dVed / dZFyd : 0.0;
}

// Ranking of shear cases: more stirrups first, then the smaller reserve V - V_Rd,ct, then the
// larger V, then the smaller axial force.
bool CPelkQCalc::CShearCheck::Governs(double dV1, double dN1, double dV2, double dN2) const
{
    const double a1 = Asw(dV1, dN1);
    const double a2 = Asw(dV2, dN2);
    if (Exceeds(a1, a2) || Exceeds(a2, a1))
        return a1 > a2;
    // The reserves are differences of forces: round-off of the forces counts.
    const double r1 = Vrdct(dN1);
    const double r2 = Vrdct(dN2);
    if (std::fabs((dV1 - r1) - (dV2 - r2)) > kRoundOff * (1.0 + std::fabs(dV1) + std::fabs(dV2) + r1 + r2))
        return dV1 - r1 > dV2 - r2;
    if (Exceeds(dV1, dV2) || Exceeds(dV2, dV1))
        return dV1 > dV2;
    return Exceeds(dN2, dN1);
}

// Shear resistance of the section with the provided steel dAsGew in cm². For D = 1.0 m: b_w = 0.9,
// d = 0.8, z = 0.72 and k = 1 + sqrt(0.25) = 1.5.
CPelkQCalc::CShearCheck CPelkQCalc::ShearCheck(double dAsGew) const
{
    // Shear on the equivalent rectangle b_w = 0.9 D, d = 0.8 D, lever arm 0.9 d, strut angle 45°.
    const double D = m_input.dDiameter;
    // The input strengths are in kN/m²: f_yk of 500000 gives 43.48 kN/cm², and f_ck divided by
    // 1000 gives N/mm².
    const double dFyd = m_input.dFyk / 1.15 / 1.0e4;            // kN/cm²
    const double dFck = m_input.dFck / 1000.0;                  // N/mm²
    // The cap of the axial stress takes the code's own f_cd, as its strut does.
    const double dFcd = StrutConstants(m_input.nNorm, dFck).dFcd;   // N/mm²
    const double bw = 0.9 * D;
    const double d = 0.8 * D;
    const double z = 0.9 * d;
    const double k = std::min(2.0, 1.0 + std::sqrt(0.2 / d));
    // Half of the provided bars, in m², are counted as tension steel, and the ratio is capped at 2
    // %.
    const double rho = std::min(0.02, dAsGew / 2.0 * 1.0e-4 / (bw * d));
    const CShearConstants c = ShearConstants(m_input.nNorm);
    CShearCheck s;
    // v_Rd,c is never taken below the minimum shear strength of the same constants.
    s.dVrdc = std::max(c.dCRdc * k * std::cbrt(100.0 * rho * dFck), MinShearStress(d, dFck, c.bGermanVmin));
    s.dK1 = c.dK1;
    s.dAc = kPi * D * D / 4.0;
    s.dSigmaCpMax = 0.2 * dFcd;
    s.dBwd = bw * d;
    s.dZFyd = z * dFyd;
    return s;
}

// Designs the section against every ultimate combination, picks the governing one by Governs, and
// then checks shear over all cuts with the bar count that follows from it.
void CPelkQCalc::DesignSection()
{
    const double D = m_input.dDiameter;
    const CCircularSection section(D, kBarAxis, m_input.dFck, m_input.dFyk);
    const std::vector<double>& depths = m_pModel->Depths();
    m_design.dAxis = kBarAxis;
    for (size_t k = 0; k < m_results.size(); ++k) {
        const CCombinationResult& r = m_results[k];
        if (!r.pComb->bUltimate)
            continue;
        // m_design.dMaxM is raised by each call, so it ends as the largest |M| of all ultimate
        // combinations.
        CDesignCase best = DesignCaseOf(section, r, r.pComb->factors, m_design.dMaxM);
        best.nResult = static_cast<int>(k);
        m_design.cases.push_back(best);
    }
    const CDesignCase* pGoverning = nullptr;
    for (const CDesignCase& c : m_design.cases) {
        if (!pGoverning || Governs(c, *pGoverning))
            pGoverning = &c;
    }
    if (pGoverning) {
        m_design.nResultM = pGoverning->nResult;
        m_design.dDepthM = pGoverning->dDepth;
        m_design.bAboveLoad = pGoverning->bAboveLoad;
        m_design.dMd = pGoverning->dMd;
        m_design.dNd = pGoverning->dNd;
        m_design.dAs = pGoverning->dAs;
        m_design.bOk = pGoverning->bOk;
    }
    // Without any ultimate combination nothing is designed, and the shear fields keep their
    // defaults.
    if (m_design.nResultM < 0)
        return;

    const double dFck = m_input.dFck / 1000.0;                  // N/mm²
    m_design.dAsMin = MinimumSteel();
    m_design.nBars = BarCount(m_design.dAs);
    m_design.dAsGew = m_design.nBars * kBarArea;

    // Shear: every combination at both sides of every node, V_Ed against V_Rd,ct of its own
    // axial force; the most stirrups govern, without any the least reserve. V_Rd,max against
    // the largest V_Ed.
    const CShearCheck shear = ShearCheck(m_design.dAsGew);
    for (size_t k = 0; k < m_results.size(); ++k) {
        const CCombinationResult& r = m_results[k];
        if (!r.pComb->bUltimate)
            continue;
        const std::vector<double> axial = AxialForces(r.pComb->factors);
        // Each cut's shear is compared with V_Rd,ct of the same combination's axial force at that
        // cut.
        for (size_t i = 0; i < m_cuts.size(); ++i) {
            const double V = std::fabs(r.ends[m_cuts[i].nEnd]);
            const double N = axial[i];
            if (m_design.nResultV < 0 || shear.Governs(V, N, m_design.dVed, m_design.dNv)) {
                m_design.nResultV = static_cast<int>(k);
                m_design.dVed = V;
                m_design.dNv = N;
                m_design.dDepthV = depths[m_cuts[i].nNode];
                m_design.bAboveLoadV = AboveAxialLoad(i);
            }
            if (m_design.nResultVmax < 0 || Exceeds(V, m_design.dVedMax)) {
                m_design.nResultVmax = static_cast<int>(k);
                m_design.dVedMax = V;
            }
        }
    }
    m_design.shear = ShearConstants(m_input.nNorm);
    m_design.bGermanAnnex = m_design.shear.bGermanVmin;
    m_design.dVmin = MinShearStress(0.8 * D, dFck, m_design.bGermanAnnex);
    m_design.dVrdct = shear.Vrdct(m_design.dNv);
    const double bw = 0.9 * D;
    const double z = 0.9 * 0.8 * D;
    m_design.strut = StrutConstants(m_input.nNorm, dFck);
    // For a 45° strut, cot + tan = 2, hence the division by 2; times 1000 turns MN into kN. For D
    // = 1.0 m with the recommended constants at fck 30: 0.9 · 0.72 · 0.528 · 20 / 2 = 3.42 MN,
    // that is 3421 kN.
    m_design.dVrdmax = bw * z * m_design.strut.dNu * m_design.strut.dFcd / 2.0 * 1000.0;
    m_design.dAsw = shear.Asw(m_design.dVed, m_design.dNv);
}

// Resultant of the elastic spring forces k·w from the ground to the foot, in kN, with the
// stiffness linear between the element ends.
double CPelkQCalc::SoilReaction(const CLateralPileModel::CResponse& r) const
{
    return Integrate(r.u, m_input.dGround, m_input.dLength, [](const CLateralPileModel::CElement& el, double, double s, double w) {
        return (el.k1 + (el.k2 - el.k1) * s) * w;
    });
}

// Lists the proofs whose governing combination the own choice does not show. Shear counts as shown
// only when both the design and the stirrups are shown.
std::vector<std::string> CPelkQCalc::ProofsNotShown() const
{
    std::vector<std::string> names;
    if (m_earth.nResult >= 0 && !m_choice.EarthShown())
        names.push_back(kEarthSupport);
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (!m_choice.SectionShown(static_cast<int>(i)))
            names.push_back(kSection + std::to_string(i + 1));
    }
    if (m_service.bDone && m_service.nResult >= 0 && !m_choice.ServiceShown())
        names.push_back(kHeadDisplacement);
    if (m_design.nResultM >= 0 && !m_choice.DesignShown())
        names.push_back(kBending);
    if (m_design.nResultM >= 0 && !(m_choice.DesignShown() && m_choice.StirrupsShown()))
        names.push_back(kShearProof);
    return names;
}

// A proof that has no governing result is counted as met; the same holds for the other proofs
// below.
bool CPelkQCalc::EarthMet() const
{
    return m_earth.nResult < 0 || !Fails(m_earth.dUtil);
}

bool CPelkQCalc::SectionMet(size_t i) const
{
    return i >= m_sections.size() || !Fails(m_sections[i].dUtil);
}

bool CPelkQCalc::ServiceMet() const
{
    return !(m_service.bDone && m_service.nResult >= 0 && m_service.dAllowed > 0.0 && Fails(m_service.dUtil));
}

bool CPelkQCalc::BendingMet() const
{
    return m_design.nResultM < 0 || m_design.bOk;
}

bool CPelkQCalc::StrutMet() const
{
    // The strut check allows an absolute margin of 1e-9 kN.
    return m_design.nResultM < 0 || m_design.dVedMax <= m_design.dVrdmax + 1e-9;
}

std::vector<std::string> CPelkQCalc::ShearWarnings() const
{
    // V_Rd,ct relies on the provided bars, so a failed bending design adds this sentence to the
    // shear result.
    return BendingMet() ? std::vector<std::string>() : std::vector<std::string>{ kShearOnUndesigned };
}

std::vector<std::string> CPelkQCalc::ProofsNotMet() const
{
    std::vector<std::string> names;
    if (!EarthMet())
        names.push_back(kEarthSupport);
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (!SectionMet(i))
            names.push_back(kSection + std::to_string(i + 1));
    }
    if (!ServiceMet())
        names.push_back(kHeadDisplacement);
    if (!BendingMet())
        names.push_back(kBending);
    if (!StrutMet())
        names.push_back(kStrut);
    return names;
}

std::vector<std::string> CPelkQCalc::Warnings(CReportBlocks::EProofs proofs) const
{
    return CReportBlocks::NotCombinedSentences(m_combinations, m_input.nServiceability == 1, proofs);
}

// The sentence about proofs not shown comes first, then the sentences on load cases left out,
// joined into one text.
std::string CPelkQCalc::Warning() const
{
    const std::vector<std::string> names = ProofsNotShown();
    std::vector<std::string> sentences = Warnings();
    if (!names.empty())
        sentences.insert(sentences.begin(), kNotShown1 + CReportBlocks::NotShownList(names) + kNotShown2);
    return CReportBlocks::Joined(sentences);
}

std::vector<CCalcError::Source> CPelkQCalc::WarningSources() const
{
    // A proof not shown is the calculation's; the load cases left out are the combinations'.
    return Warnings().empty() ? std::vector<CCalcError::Source>() : std::vector<CCalcError::Source>{ CCalcError::sourceCombinations };
}

std::vector<WarningCauseRecord> CPelkQCalc::WarningCauses() const
{
    // In the order of Warning(): the proofs not shown, then the load cases left out.
    std::vector<WarningCauseRecord> causes;
    if (!ProofsNotShown().empty())
        causes.push_back(WarningCauseRecord{ WarningCause::NotShown, {}, CauseLimitState::Every });
    const std::vector<WarningCauseRecord> notCombined =
        CReportBlocks::NotCombinedCauses(m_combinations, m_input.nServiceability == 1);
    causes.insert(causes.end(), notCombined.begin(), notCombined.end());
    return causes;
}

void CPelkQCalc::WriteResults(int hResult) const
{
    // Each proof says what it is: a value whose governing combination is not shown is marked
    // (the true one may be larger), a proof not met too, and below every proof stand the load
    // cases that its combinations do not hold, and what else it rests on and is not met.
    const std::vector<std::string> warnings = Warnings();
    const std::vector<std::string> ultimate = Warnings(CReportBlocks::ultimateProofs);
    // Marks a proof node as not shown and/or not met, and attaches the warnings of its limit state
    // (the ultimate ones unless pWarnings is given) ahead of any extra ones.
    auto Mark = [&ultimate](int h, bool bShown, bool bMet, std::vector<std::string> more = {},
                            const std::vector<std::string>* pWarnings = nullptr) {
        if (!bShown)
            NORVIK_SetInt(h, "nicht_nachgewiesen", 1);
        if (!bMet)
            NORVIK_SetInt(h, "nicht_erfuellt", 1);
        const std::vector<std::string>& own = pWarnings ? *pWarnings : ultimate;
        more.insert(more.begin(), own.begin(), own.end());
        CResultTree::AddWarnings(h, more);
    };
    if (m_earth.nResult >= 0) {
        const int h = NORVIK_AddChildElement(hResult, "nachweis_eb");
        NORVIK_SetDouble(h, "summe_bhd", m_earth.dBhd);
        NORVIK_SetDouble(h, "summe_ephd", m_earth.dEphd);
        NORVIK_SetDouble(h, "ausnutzung", m_earth.dUtil);
        NORVIK_SetInt(h, "rel_lk", m_results[m_earth.nResult].pComb->nNr);
        Mark(h, m_choice.EarthShown(), EarthMet());
    }
    if (m_service.bDone && m_service.nResult >= 0) {
        const int h = NORVIK_AddChildElement(hResult, "gebrauch");
        NORVIK_SetDouble(h, "max_v", m_service.dMaxV);
        NORVIK_SetDouble(h, "v_zul", m_service.dAllowed);
        NORVIK_SetDouble(h, "ausnutzung", m_service.dUtil);
        NORVIK_SetInt(h, "rel_lk", m_results[m_service.nResult].pComb->nNr);
        const std::vector<std::string> service = Warnings(CReportBlocks::serviceabilityProofs);
        Mark(h, m_choice.ServiceShown(), ServiceMet(), {}, &service);
    }
    if (!m_sections.empty()) {
        const int hSe = NORVIK_AddChildElement(hResult, "nachweis_se");
        for (size_t i = 0; i < m_sections.size(); ++i) {
            const CSection& s = m_sections[i];
            const int h = NORVIK_AddChildElement(hSe, ("abschnitt" + std::to_string(i + 1)).c_str());
            NORVIK_SetDouble(h, "summe_sigma", s.dSigma);
            NORVIK_SetDouble(h, "summe_ephk", s.dEphk);
            // The design value, which the utilisation compares with.
            NORVIK_SetDouble(h, "summe_ephd", s.dGammaRe > 0.0 ? s.dEphk / s.dGammaRe : s.dEphk);
            NORVIK_SetDouble(h, "ausnutzung", s.dUtil);
            NORVIK_SetInt(h, "rel_lk", m_results[s.nResult].pComb->nNr);
            Mark(h, m_choice.SectionShown(static_cast<int>(i)), SectionMet(i));
        }
    }
    // The general warnings are attached to the result root, after the soil proofs and before the
    // design.
    CResultTree::AddWarnings(hResult, warnings);
    if (m_design.nResultM >= 0) {
        const int hDesign = NORVIK_AddChildElement(hResult, "bemessung");
        const int hBending = NORVIK_AddChildElement(hDesign, "biegung");
        NORVIK_SetDouble(hBending, "nd", m_design.dNd);
        NORVIK_SetDouble(hBending, "md", m_design.dMd);
        NORVIK_SetDouble(hBending, "as", m_design.dAs);
        NORVIK_SetDouble(hBending, "asgew", m_design.dAsGew);
        NORVIK_SetDouble(hBending, "as_min", m_design.dAsMin);
        Mark(hBending, m_choice.DesignShown(), BendingMet());
        const int hShear = NORVIK_AddChildElement(hDesign, "schub");
        NORVIK_SetDouble(hShear, "ved", m_design.dVed);
        NORVIK_SetDouble(hShear, "vrdct", m_design.dVrdct);
        NORVIK_SetDouble(hShear, "vrdmax", m_design.dVrdmax);
        NORVIK_SetDouble(hShear, "asw", m_design.dAsw);
        // Two cases govern the shear: the stirrups and the strut; each is named.
        if (m_design.nResultV >= 0)
            NORVIK_SetInt(hShear, "rel_lk", m_results[m_design.nResultV].pComb->nNr);
        if (m_design.nResultVmax >= 0) {
            NORVIK_SetDouble(hShear, "ved_max", m_design.dVedMax);
            NORVIK_SetInt(hShear, "rel_lk_max", m_results[m_design.nResultVmax].pComb->nNr);
        }
        Mark(hShear, m_choice.DesignShown() && m_choice.StirrupsShown(), StrutMet(), ShearWarnings());
    }

    // Curves per combination, node results over the depth.
    const std::vector<double>& z = m_pModel->Depths();
    const std::vector<int>& marks = m_pModel->Marks();
    const int hCurves = CResultTree::AddGroup(hResult, "verlaeufe", kCurves);
    CCurve eph;
    eph.strTitle = kEarthResistance;
    eph.strUnit = "kN/m²";
    eph.nResType = 0;
    eph.positions = z;
    // The e_ph curve shows the values without tension, m_eph[0], whatever the combinations are.
    eph.values = m_eph[0];
    eph.poi = marks;
    CResultTree::AddCurve(hCurves, "eph", eph);
    for (const CCombinationResult& r : m_results) {
        const int nNr = r.pComb->nNr;
        // A rule repeated in other proofs is solved once: its curves name them.
        std::string strTitle = kCombination + std::to_string(nNr) + ": " + r.pComb->strArt;
        // The curve group of a solved combination is titled with every combination that shares its
        // rule.
        for (const CCombination* p : m_combinations.SameAs(*r.pComb))
            strTitle += std::string(", ") + kCombination + std::to_string(p->nNr) + ": " + p->strArt;
        const int hGroup = CResultTree::AddGroup(hCurves, ("lk" + std::to_string(nNr)).c_str(), strTitle);
        struct Leaf { const char* pszName; const char* pszTitle; const char* pszUnit; int nDigits; const std::vector<double>* pValues; double dScale; };
        // Deflection is scaled from m to cm; the other values keep their units.
        const Leaf leaves[] = {
            { "w", kDeflection, "cm", 3, &r.w, 100.0 },
            { "M", kMoment, "kNm", 2, &r.M, 1.0 },
            { "V", kShear, "kN", 2, &r.V, 1.0 },
            { "sigma", kBedding, "kN/m²", 2, &r.sigma, 1.0 },
        };
        for (const Leaf& leaf : leaves) {
            CCurve c;
            c.strTitle = leaf.pszTitle;
            c.strUnit = leaf.pszUnit;
            c.nDigits = leaf.nDigits;
            c.nLkNr = nNr;
            c.positions = z;
            c.values.reserve(leaf.pValues->size());
            for (double v : *leaf.pValues)
                c.values.push_back(v * leaf.dScale);
            c.poi = marks;
            CResultTree::AddCurve(hGroup, leaf.pszName, c);
        }
    }
}

void CPelkQCalc::WriteExports(int hExports) const
{
    // The largest head deflection of the non-ultimate combinations, in cm, is exported even when
    // the serviceability proof was not asked for.
    double dHead = 0.0;
    for (const CCombinationResult& r : m_results) {
        if (!r.pComb->bUltimate)
            dHead = std::max(dHead, std::fabs(r.w[0]) * 100.0);
    }
    // A value whose governing combination is not shown, or that loads of no combination of its
    // limit state may change, may be too small: other positions get none rather than that. The
    // head displacement is exported with or without its proof.
    const bool bEveryLoad = Warnings(CReportBlocks::ultimateProofs).empty();
    const bool bEveryServiceLoad =
        CReportBlocks::NotCombinedSentences(m_combinations, true, CReportBlocks::serviceabilityProofs).empty();
    const int hPile = CExportTree::AddFolder(hExports, kPile);
    if (m_choice.ServiceShown() && bEveryServiceLoad)
        CExportTree::AddValue(hPile, kHeadDisplacement, "w_k", dHead, "cm");
    if (m_choice.DesignShown() && bEveryLoad)
        CExportTree::AddValue(hPile, kMaxMoment, "M_max", m_design.dMaxM, "kNm");
    if (m_choice.EarthShown() && bEveryLoad)
        CExportTree::AddValue(hPile, kEtaEB, "eta_EB", m_earth.dUtil, "-");

    // The soil's reactions: the resultant bedding force per load case, and its envelope.
    const int hSoil = CExportTree::AddFolder(hExports, kSoil);
    const int hDirection = CExportTree::AddFolder(hSoil, "x-x");
    double dMax = 0.0;
    double dMin = 0.0;
    std::vector<std::pair<int, double>> reactions;
    // The envelope adds up the positive and negative resultants separately: load cases with +40,
    // -15 and +10 kN give max 50 kN and min -15 kN.
    for (const auto& c : m_cases) {
        const double dR = SoilReaction(c.second);
        reactions.emplace_back(c.first, dR);
        dMax += std::max(0.0, dR);
        dMin += std::min(0.0, dR);
    }
    const int hExtremal = CExportTree::AddFolder(hDirection, kExtremal);
    CExportTree::AddValue(hExtremal, "max H", "", dMax, "kN");
    CExportTree::AddValue(hExtremal, "min H", "", dMin, "kN");
    for (const auto& r : reactions) {
        const int hCase = CExportTree::AddFolder(hDirection, std::to_string(r.first) + ": " + kLoadCase + std::to_string(r.first));
        // A single load case has one resultant, so its max and min are the same value.
        CExportTree::AddValue(hCase, "max H", "", r.second, "kN");
        CExportTree::AddValue(hCase, "min H", "", r.second, "kN");
    }
}

void CPelkQCalc::WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const
{
    CPelkQReport(*this).Write(doc, files);
}
