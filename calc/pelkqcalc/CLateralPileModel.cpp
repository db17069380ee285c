/*
 * Models a laterally loaded pile as a chain of Hermite beam elements on linear Winkler springs
 * whose stiffness comes from the soil profile. The constructor meshes the pile and factorises the
 * elastic system once, so Solve can then be called for any number of load cases: it gathers a
 * case's point and line loads, solves for deflections and rotations, and derives element end
 * forces. SolveReduced solves a given set of loads again, step by step, removing springs whose
 * reaction exceeds the soil's limit and replacing them with the capped force. Node n owns the
 * degrees of freedom 2n (deflection) and 2n+1 (rotation); element e joins nodes e and e+1 and so
 * uses 2e..2e+3.
 */
#include "CLateralPileModel.h"

#include "CCalcError.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts of CLateralPileModel
const char* const kNotBedded = "Pfahl ist nicht gebettet.";
const char* const kUnsolvable = "Das Gleichungssystem des Pfahls ist numerisch nicht lösbar: die Steifigkeiten der "
                                "Biegung und der Bettung liegen um viele Größenordnungen auseinander.";
// LoadText joins these parts around the load's number counted from 1, so the load with index 1 is
// reported as the second.
const char* const kLoadOutside1 = "Die ";
const char* const kLoadOutside2 = ". Last liegt außerhalb des Pfahls.";
const char* const kAboveHead = ". Last beginnt über dem Pfahlkopf.";
const char* const kBelowFoot = ". Last reicht über den Pfahlfuß hinaus.";

const double kPi = 3.14159265358979323846;
// Sections between key depths that are longer than this are split into equal elements.
const double kMaxElement = 0.25;     // m
// Lets a load lie this far beyond the head or foot before it counts as outside the pile.
const double kSame = 1e-6;           // depths closer than this are one node
// Key depths closer than this become one node: a shorter element means nothing physically and
// its stiffness (growing with 1 / L³) would swamp its neighbours' in the equations.
const double kMerge = 0.001;         // m

// Four-point Gauss rule on 0..1.
const double kGaussS[4] = { 0.0694318442029737, 0.3300094782075719, 0.6699905217924281, 0.9305681557970263 };
// The weights sum to 1. The rule is exact up to degree 7, which covers the product of two cubic
// shape functions with a linearly varying spring stiffness.
const double kGaussW[4] = { 0.1739274225687269, 0.3260725774312731, 0.3260725774312731, 0.1739274225687269 };

// Hermite shape functions of a beam element of length L at s in 0..1.
void Shape(double s, double L, double N[4])
{
    const double s2 = s * s;
    const double s3 = s2 * s;
    N[0] = 1.0 - 3.0 * s2 + 2.0 * s3;
    N[1] = L * (s - 2.0 * s2 + s3);
    N[2] = 3.0 * s2 - 2.0 * s3;
    N[3] = L * (s3 - s2);
}

std::string LoadText(size_t nLoad, const char* pszTail)
{
    return kLoadOutside1 + std::to_string(nLoad + 1) + pszTail;
}

std::string OutsideText(size_t nLoad)
{
    return LoadText(nLoad, kLoadOutside2);
}

} // namespace

CLateralPileModel::CLateralPileModel(const CPelkQInput& input, const CSoilProfile& soil)
    : m_input(input)
    , m_soil(soil)
    , m_dEI(input.dEcm * kPi * std::pow(input.dDiameter, 4) / 64.0)
{
    BuildMesh();
    Assemble();
}

void CLateralPileModel::BuildMesh()
{
    const double L = m_input.dLength;
    // Key depths with their rank: the head and the foot first, then what changes the pile's
    // bedding, then load points. Of keys closer than kMerge the one of the first rank stays, and
    // the loads go to its node.
    enum { kEnd = 0, kSoil = 1, kLoad = 2 };
    // The head and the foot are always keys. AddKey accepts only depths strictly inside the pile,
    // so neither end is ever added twice.
    std::vector<std::pair<double, int>> keys = { { 0.0, kEnd }, { L, kEnd } };
    auto AddKey = [&](double z, int nRank) {
        if (z > 0.0 && z < L)
            keys.emplace_back(z, nRank);
    };
    AddKey(m_input.dGround, kSoil);
    AddKey(m_input.dWater, kSoil);
    for (const CSoilProfile::CPlacedLayer& p : m_soil.Layers()) {
        AddKey(p.dTop, kSoil);
        AddKey(p.dBottom, kSoil);
    }
    for (size_t i = 0; i < m_input.loads.size(); ++i) {
        const CPelkQInput::CLoad& l = m_input.loads[i];
        if (l.art == 0) {
            if (l.abstand < -kSame || l.abstand > L + kSame)
                throw CCalcError(OutsideText(i), CCalcError::sourceLoads);
            AddKey(l.abstand, kLoad);
        } else if (l.b > 0.0) {
            // A line load must overlap the pile and must also lie whole within it. A partial
            // overlap is rejected by the next two checks rather than clipped.
            if (l.abstand >= L - kSame || l.abstand + l.b <= kSame)
                throw CCalcError(OutsideText(i), CCalcError::sourceLoads);
            // Taken whole or not at all: the part outside the pile would be lost unseen.
            if (l.abstand < -kSame)
                throw CCalcError(LoadText(i, kAboveHead), CCalcError::sourceLoads);
            if (l.abstand + l.b > L + kSame)
                throw CCalcError(LoadText(i, kBelowFoot), CCalcError::sourceLoads);
            AddKey(l.abstand, kLoad);
            AddKey(l.abstand + l.b, kLoad);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::pair<double, int>> merged;
    for (const std::pair<double, int>& k : keys) {
        // After sorting, a key less than kMerge below the last kept key is dropped unless its rank
        // is better. For example, a soil key at 2.0000 and a load key at 2.0004 leave a single
        // node at 2.0, and NodeAt later assigns the load to that node.
        if (merged.empty() || k.first - merged.back().first >= kMerge)
            merged.push_back(k);
        else if (k.second < merged.back().second)
            merged.back() = k;
    }
    // The head and the foot stay where they are.
    merged.front() = { 0.0, kEnd };
    // A key within kMerge of the foot is removed, so the last element keeps a sensible length and
    // the foot stays exactly at L.
    if (merged.size() > 1 && merged.back().first > L - kMerge)
        merged.pop_back();
    merged.push_back({ L, kEnd });
    std::vector<double> unique;
    for (const std::pair<double, int>& k : merged)
        unique.push_back(k.first);

    m_depths.clear();
    m_marks.clear();
    for (size_t k = 0; k + 1 < unique.size(); ++k) {
        const double dLen = unique[k + 1] - unique[k];
        // The 1e-9 keeps exact multiples from gaining an extra element. For example, 0.6 m gives
        // ceil(2.4) = 3 elements of 0.2 m, while 0.5 m gives 2 rather than 3.
        const int n = std::max(1, static_cast<int>(std::ceil(dLen / kMaxElement - 1e-9)));
        for (int j = 0; j < n; ++j) {
            m_depths.push_back(unique[k] + dLen * j / n);
            // A mark of 1 flags a node that sits on a key depth; nodes inserted by the subdivision
            // get 0.
            m_marks.push_back(j == 0 ? 1 : 0);
        }
    }
    m_depths.push_back(L);
    m_marks.push_back(1);

    m_elements.clear();
    m_limits[0].clear();
    m_limits[1].clear();
    bool bBedded = false;
    for (size_t e = 0; e + 1 < m_depths.size(); ++e) {
        CElement el;
        el.z1 = m_depths[e];
        el.z2 = m_depths[e + 1];
        // The layer is taken at the element's midpoint, because the end depths may sit exactly on
        // layer boundaries.
        el.nLayer = m_soil.LayerAt(0.5 * (el.z1 + el.z2));
        el.k1 = std::max(0.0, m_soil.LineStiffness(el.nLayer, el.z1));
        el.k2 = std::max(0.0, m_soil.LineStiffness(el.nLayer, el.z2));
        bBedded = bBedded || el.k1 > 0.0 || el.k2 > 0.0;
        m_elements.push_back(el);
        for (int g = 0; g < 4; ++g) {
            const double z = el.z1 + kGaussS[g] * (el.z2 - el.z1);
            m_limits[0].push_back(std::max(0.0, m_soil.ReactionLimit(el.nLayer, z)));
            // Four limits per element, one per Gauss point, in the same order as the plastic flags
            // that SolveReduced uses. The set in m_limits[1] is the one asked for with the tension
            // flag.
            m_limits[1].push_back(std::max(0.0, m_soil.ReactionLimit(el.nLayer, z, true)));
        }
    }
    if (!bBedded)
        throw CCalcError(kNotBedded, m_input.dGround >= L - kSame ? CCalcError::sourceGeometry : CCalcError::sourceSoil);
}

void CLateralPileModel::ElementStiffness(int e, double K[4][4], const signed char* plastic) const
{
    const CElement& el = m_elements[e];
    const double L = el.z2 - el.z1;
    // This is the standard Euler–Bernoulli stiffness EI/L³ times the matrix below, in the order
    // (w1, θ1, w2, θ2).
    const double c = m_dEI / (L * L * L);
    const double kb[4][4] = {
        { 12.0, 6.0 * L, -12.0, 6.0 * L },
        { 6.0 * L, 4.0 * L * L, -6.0 * L, 2.0 * L * L },
        { -12.0, -6.0 * L, 12.0, -6.0 * L },
        { 6.0 * L, 2.0 * L * L, -6.0 * L, 4.0 * L * L },
    };
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            K[i][j] = c * kb[i][j];
    }
    if (el.k1 <= 0.0 && el.k2 <= 0.0)
        return;
    for (int g = 0; g < 4; ++g) {
        // A plastic Gauss point contributes no spring stiffness. SolveReduced applies its capped
        // force as a load instead.
        if (plastic && plastic[g])
            continue;
        double N[4];
        Shape(kGaussS[g], L, N);
        const double k = el.k1 + (el.k2 - el.k1) * kGaussS[g];
        const double f = kGaussW[g] * L * k;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                K[i][j] += f * N[i] * N[j];
        }
    }
}

void CLateralPileModel::Assemble()
{
    const int nDof = 2 * NodeCount();
    // One element couples four consecutive degrees of freedom, so no entry lies more than three
    // places right of the diagonal.
    m_pSolver.reset(new CBandSolver(nDof, 3));
    // The element matrices are kept so that EndForces can recover the member forces after each
    // solve.
    m_stiffness.assign(16 * static_cast<size_t>(ElementCount()), 0.0);
    for (int e = 0; e < ElementCount(); ++e) {
        double K[4][4];
        ElementStiffness(e, K);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                m_stiffness[16 * static_cast<size_t>(e) + 4 * i + j] = K[i][j];
            // Only the upper triangle is passed on, as CBandSolver expects.
            for (int j = i; j < 4; ++j)
                m_pSolver->Add(2 * e + i, 2 * e + j, K[i][j]);
        }
    }
    if (!m_pSolver->Factorize())
        throw CCalcError(kUnsolvable, CCalcError::sourceCalculation);
}

int CLateralPileModel::NodeAt(double z) const
{
    const auto it = std::lower_bound(m_depths.begin(), m_depths.end(), z);
    if (it == m_depths.end())
        return NodeCount() - 1;
    const int i = static_cast<int>(it - m_depths.begin());
    // The nearest node is returned, with ties going to the deeper node. A depth beyond the last
    // node maps to the foot.
    if (i > 0 && z - m_depths[i - 1] < m_depths[i] - z)
        return i - 1;
    return i;
}

std::vector<double> CLateralPileModel::GaussReactions(const std::vector<double>& u) const
{
    std::vector<double> p(4 * m_elements.size());
    for (size_t e = 0; e < m_elements.size(); ++e) {
        const CElement& el = m_elements[e];
        for (int g = 0; g < 4; ++g)
            p[4 * e + g] = (el.k1 + (el.k2 - el.k1) * kGaussS[g]) * Deflection(u, static_cast<int>(e), kGaussS[g]);
    }
    return p;
}

double CLateralPileModel::Deflection(const std::vector<double>& u, int e, double s) const
{
    double N[4];
    Shape(s, m_elements[e].z2 - m_elements[e].z1, N);
    // Hermite interpolation of the element's end deflections and rotations, as used for the
    // Gauss-point reactions.
    return N[0] * u[2 * e] + N[1] * u[2 * e + 1] + N[2] * u[2 * e + 2] + N[3] * u[2 * e + 3];
}

void CLateralPileModel::CLoads::Add(const CLoads& other, double dFactor)
{
    // The target grows to the other's size, so an empty CLoads can collect load cases.
    f.resize(other.f.size(), 0.0);
    fe.resize(other.fe.size(), 0.0);
    for (size_t k = 0; k < f.size(); ++k)
        f[k] += dFactor * other.f[k];
    for (size_t k = 0; k < fe.size(); ++k)
        fe[k] += dFactor * other.fe[k];
    dAxial += dFactor * other.dAxial;
}

CLateralPileModel::CLoads CLateralPileModel::LoadsOf(int nLoadCase) const
{
    const int nDof = 2 * NodeCount();
    const int nElem = ElementCount();
    CLoads loads;
    loads.f.assign(nDof, 0.0);
    loads.fe.assign(4 * static_cast<size_t>(nElem), 0.0);
    std::vector<double>& f = loads.f;
    std::vector<double>& fe = loads.fe;
    for (const CPelkQInput::CLoad& l : m_input.loads) {
        if (l.lf != nLoadCase)
            continue;
        if (l.art == 0) {
            const int n = NodeAt(l.abstand);
            f[2 * n] += l.h;
            // The moment enters the rotation degree of freedom with the opposite sign.
            f[2 * n + 1] -= l.m;
            loads.dAxial += l.p;
            continue;
        }
        if (!(l.b > 0.0))
            continue;
        const double a = l.abstand;
        const double b = a + l.b;
        for (int e = 0; e < nElem; ++e) {
            const CElement& el = m_elements[e];
            const double zm = 0.5 * (el.z1 + el.z2);
            // Line-load ends are mesh nodes unless merged away, so every element lies wholly
            // inside or wholly outside the load. The midpoint test decides which. The load applies
            // to the element if its midpoint lies strictly inside the load.
            if (zm <= a || zm >= b)
                continue;
            const double L = el.z2 - el.z1;
            for (int g = 0; g < 4; ++g) {
                double N[4];
                Shape(kGaussS[g], L, N);
                const double z = el.z1 + kGaussS[g] * L;
                // The intensity varies linearly from pl at the upper end to pr at the lower end.
                // For a uniform q on a 0.25 m element the consistent loads come out as qL/2,
                // qL²/12, qL/2 and −qL²/12.
                const double q = l.pl + (l.pr - l.pl) * (z - a) / l.b;
                for (int i = 0; i < 4; ++i)
                    fe[4 * e + i] += kGaussW[g] * L * q * N[i];
            }
        }
    }
    return loads;
}

void CLateralPileModel::EndForces(const std::vector<double>& K, const std::vector<double>& fe, CResponse& r) const
{
    const int nElem = ElementCount();
    r.ends.assign(4 * static_cast<size_t>(nElem), 0.0);
    for (int e = 0; e < nElem; ++e) {
        const double* Ke = &K[16 * static_cast<size_t>(e)];
        double F[4];
        for (int i = 0; i < 4; ++i) {
            // End forces are Ke·u minus the element's equivalent loads, so the span load is not
            // counted twice.
            F[i] = -fe[4 * e + i];
            for (int j = 0; j < 4; ++j)
                F[i] += Ke[4 * i + j] * r.u[2 * e + j];
        }
        r.ends[4 * e + 0] = F[0];       // V at the top
        r.ends[4 * e + 1] = -F[1];      // M at the top
        r.ends[4 * e + 2] = -F[2];      // V at the bottom
        r.ends[4 * e + 3] = F[3];       // M at the bottom
    }
}

CLateralPileModel::CResponse CLateralPileModel::Solve(int nLoadCase) const
{
    const CLoads loads = LoadsOf(nLoadCase);
    CResponse r;
    r.u = loads.f;
    for (int e = 0; e < ElementCount(); ++e) {
        for (int i = 0; i < 4; ++i)
            r.u[2 * e + i] += loads.fe[4 * e + i];
    }
    // Uses the factorisation made in Assemble, which is valid because the elastic stiffness is the
    // same for every load case.
    m_pSolver->Solve(r.u);
    EndForces(m_stiffness, loads.fe, r);
    return r;
}

double CLateralPileModel::Reaction(const CElement& el, double z, double s, double w, bool bTension) const
{
    // The linear spring pressure is clipped to ± the soil's limit at that depth, with tension
    // selecting the limit set.
    const double p = (el.k1 + (el.k2 - el.k1) * s) * w;
    const double dLimit = std::max(0.0, m_soil.ReactionLimit(el.nLayer, z, bTension));
    return std::max(-dLimit, std::min(dLimit, p));
}

CLateralPileModel::EReduced CLateralPileModel::SolveReduced(const CLoads& loads, int nMaxSteps, CResponse& r) const
{
    const int nDof = 2 * NodeCount();
    const int nElem = ElementCount();
    // Every call starts from the fully elastic state.
    r.plastic.assign(4 * static_cast<size_t>(nElem), 0);
    r.nSteps = 0;
    std::vector<double> K(16 * static_cast<size_t>(nElem), 0.0);
    // Loads of the capped springs on the beam, per element: the part of the equilibrium that
    // the end forces must leave out like the line loads.
    std::vector<double> fp(4 * static_cast<size_t>(nElem), 0.0);
    const bool bTension = loads.IsTension();
    while (r.nSteps < nMaxSteps) {
        ++r.nSteps;
        // Springs at two depths hold the beam; with fewer the soil's resistance is used up.
        int nHolding = 0;
        // Counting stops at two, since that is all the check needs.
        for (int e = 0; e < nElem && nHolding < 2; ++e) {
            const CElement& el = m_elements[e];
            for (int g = 0; g < 4; ++g) {
                if (!r.plastic[4 * static_cast<size_t>(e) + g] && el.k1 + (el.k2 - el.k1) * kGaussS[g] > 0.0)
                    ++nHolding;
            }
        }
        if (nHolding < 2)
            return NoEquilibrium;
        // A new system is built in each step, because every change of plastic state changes the
        // stiffness. The elastic m_pSolver stays untouched.
        CBandSolver solver(nDof, 3);
        r.u = loads.f;
        for (int e = 0; e < nElem; ++e) {
            const CElement& el = m_elements[e];
            const double L = el.z2 - el.z1;
            const signed char* plastic = &r.plastic[4 * static_cast<size_t>(e)];
            double Ke[4][4];
            ElementStiffness(e, Ke, plastic);
            double fpe[4] = { 0.0, 0.0, 0.0, 0.0 };
            for (int g = 0; g < 4; ++g) {
                if (!plastic[g])
                    continue;
                double N[4];
                Shape(kGaussS[g], L, N);
                for (int i = 0; i < 4; ++i)
                    fpe[i] -= kGaussW[g] * L * plastic[g] * GaussLimit(e, g, bTension) * N[i];
            }
            for (int i = 0; i < 4; ++i) {
                fp[4 * e + i] = loads.fe[4 * e + i] + fpe[i];
                r.u[2 * e + i] += fp[4 * e + i];
                for (int j = 0; j < 4; ++j)
                    K[16 * static_cast<size_t>(e) + 4 * i + j] = Ke[i][j];
                for (int j = i; j < 4; ++j)
                    solver.Add(2 * e + i, 2 * e + j, Ke[i][j]);
            }
        }
        if (!solver.Factorize())
            return Unsolvable;
        solver.Solve(r.u);
        bool bChanged = false;
        for (int e = 0; e < nElem; ++e) {
            const CElement& el = m_elements[e];
            for (int g = 0; g < 4; ++g) {
                const double w = Deflection(r.u, e, kGaussS[g]);
                const double p = (el.k1 + (el.k2 - el.k1) * kGaussS[g]) * w;
                // The state is judged from the linear spring pressure of the new deflection, so a
                // point may also return to elastic. The small tolerance keeps a point sitting
                // exactly at its limit from flipping between steps.
                const signed char state = std::fabs(p) > GaussLimit(e, g, bTension) * (1.0 + 1e-9) ? (p > 0.0 ? 1 : -1) : 0;
                signed char& old = r.plastic[4 * static_cast<size_t>(e) + g];
                bChanged = bChanged || state != old;
                old = state;
            }
        }
        if (!bChanged) {
            EndForces(K, fp, r);
            return Settled;
        }
    }
    // When the step limit is reached, the last step's displacements and end forces are still
    // returned, flagged as not settled.
    EndForces(K, fp, r);
    return NotSettled;
}
