// The program's own combinations of the laterally loaded pile: of all that the design codes form,
// those that govern a proof.
//
// While the bedding stays elastic in every combination (checked at every Gauss point over all
// combinations), the responses add up and the combinations are chosen from the load cases'
// responses without forming them: per section, the vertices of the hull of its points (M, N),
// mirrored in M, hold the one that needs the most steel (for a given steel the pairs it carries
// form a convex region), which is kept; the shear case that needs the most stirrups is the best
// point (V, N) by a measure growing with V and falling with N; the displacements are extremes.
// The earth support and the soil sections are proven for every combination added up while
// there are at most kMaxScreened, else for those of the extreme deflections at every node.
// Where the bedding reaches the earth resistance, every combination is solved with reduced
// bedding while there are at most kMaxScreened; beyond, those chosen from the elastic responses
// and those of the extreme deflections, moments and shear forces at every node are.
#include "CPelkQCalc.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Text of the program's own combinations followed one by one.
const char* const kCombination = "LK ";

// Partial combinations the best shear case may follow at most.
const size_t kMaxShearStates = 20000;
// A section whose moment resistance with this part less steel carries its point needs less.
const double kLessSteel = 1e-6;

typedef CCombinationEnvelope::CChoice CChoice;

// The load cases' elastic values at every node: deflection, moment below and above the node
// (both sides of a moment load), shear force and axial force; [node][load case].
struct CNodeValues
{
    std::vector<std::vector<double>> w, below, above, V, N;
};

CNodeValues NodeValues(const CPelkQCalc& calc, const std::vector<int>& loadCases)
{
    const CLateralPileModel& model = calc.Model();
    const int nNode = model.NodeCount();
    const int nElem = model.ElementCount();
    const size_t nCases = loadCases.size();
    CNodeValues v;
    for (std::vector<std::vector<double>>* p : { &v.w, &v.below, &v.above, &v.V, &v.N })
        p->assign(nNode, std::vector<double>(nCases, 0.0));
    for (size_t j = 0; j < nCases; ++j) {
        const CLateralPileModel::CResponse& r = calc.LoadCaseResponses().at(loadCases[j]);
        for (int i = 0; i < nNode; ++i) {
            const bool bLast = i == nElem;
            const int e = bLast ? nElem - 1 : i;
            v.w[i][j] = r.u[2 * i];
            v.V[i][j] = r.ends[4 * e + (bLast ? 2 : 0)];
            v.below[i][j] = r.ends[4 * e + (bLast ? 3 : 1)];
            v.above[i][j] = i > 0 ? r.ends[4 * (i - 1) + 3] : 0.0;
            for (const CPelkQInput::CLoad& l : calc.Input().loads) {
                if (l.lf == loadCases[j] && l.art == 0 && l.abstand <= model.Depths()[i] + 1e-9)
                    v.N[i][j] += l.p;
            }
        }
    }
    return v;
}

std::vector<double> Negated(std::vector<double> values)
{
    for (double& d : values)
        d = -d;
    return values;
}

// The combinations of the largest |value| over the nodes (all of equal largest value), and
// with bEach those of the largest and smallest value at every node.
void Extremes(const CCombinationEnvelope& envelope, const std::vector<std::vector<double>>& values, bool bEach,
              std::vector<CChoice>& chosen)
{
    std::vector<std::pair<double, CChoice>> found;
    double dMax = 0.0;
    double dScale = 0.0;
    for (const std::vector<double>& node : values) {
        for (int nSign : { 1, -1 }) {
            const std::vector<double> v = nSign > 0 ? node : Negated(node);
            const CChoice c = envelope.ArgMax(v);
            const double d = envelope.Value(c, v);
            found.emplace_back(d, c);
            dMax = std::max(dMax, d);
            for (double e : v)
                dScale += std::fabs(e);
        }
    }
    for (const auto& f : found) {
        if (bEach || f.first >= dMax - 1e-10 * dScale)
            chosen.push_back(f.second);
    }
}

} // namespace

const size_t CPelkQCalc::kMaxScreened = 4096;

bool CPelkQCalc::StaysElastic(const CCombinationEnvelope& envelope) const
{
    // A combination that pulls the pile up has the lower cap: where one may, that one counts.
    std::vector<double> axial;
    for (int nLoadCase : m_loadCases)
        axial.push_back(-m_caseLoads.at(nLoadCase).dAxial);
    const bool bTension = envelope.Value(envelope.ArgMax(axial), axial) > 0.0;
    std::vector<double> limits = m_pModel->GaussLimits(false);
    for (size_t g = 0; g < limits.size() && bTension; ++g)
        limits[g] = std::min(limits[g], m_pModel->GaussLimits(true)[g]);
    std::vector<std::vector<double>> reactions;
    for (int nLoadCase : m_loadCases)
        reactions.push_back(m_pModel->GaussReactions(m_cases.at(nLoadCase).u));
    std::vector<double> values(m_loadCases.size());
    for (size_t g = 0; g < limits.size(); ++g) {
        bool bAny = false;
        for (size_t j = 0; j < values.size(); ++j) {
            values[j] = reactions[j][g];
            bAny = bAny || values[j] != 0.0;
        }
        if (!bAny)
            continue;
        for (int nSign : { 1, -1 }) {
            const std::vector<double> v = nSign > 0 ? values : Negated(values);
            if (envelope.Value(envelope.ArgMax(v), v) > limits[g])
                return false;
        }
    }
    return true;
}

std::vector<CChoice> CPelkQCalc::ChooseDesign(const CCombinationEnvelope& envelope, bool bPerSection) const
{
    const CNodeValues v = NodeValues(*this, m_loadCases);
    const CCircularSection section(m_input.dDiameter, BarAxis(), m_input.dFck, m_input.dFyk);
    std::vector<CChoice> chosen;

    // Bending: the vertices of every section's hull, the sections of the largest moments first,
    // each designed unless it carries its point with the steel found so far.
    struct CSectionHull
    {
        std::vector<CCombinationEnvelope::CVertex> vertices;
        double dMaxM = 0.0;
        bool bNode = false;     // the moment at the node itself (not above a moment load)
    };
    std::vector<CSectionHull> hulls;
    for (size_t i = 0; i < v.w.size(); ++i) {
        for (bool bBelow : { true, false }) {
            if (!bBelow && i == 0)
                continue;
            CSectionHull h;
            h.vertices = envelope.Hull(bBelow ? v.below[i] : v.above[i], v.N[i], true);
            h.bNode = bBelow;
            for (const CCombinationEnvelope::CVertex& p : h.vertices)
                h.dMaxM = std::max(h.dMaxM, std::fabs(p.x));
            hulls.push_back(h);
        }
    }
    // The largest moments (at the nodes, and on either side) for the exports and the summary.
    for (bool bNodesOnly : { false, true }) {
        double dMax = -1.0;
        for (const CSectionHull& h : hulls) {
            if (!bNodesOnly || h.bNode)
                dMax = std::max(dMax, h.dMaxM);
        }
        for (const CSectionHull& h : hulls) {
            for (const CCombinationEnvelope::CVertex& p : h.vertices) {
                if ((!bNodesOnly || h.bNode) && std::fabs(p.x) >= dMax * (1.0 - 1e-10)) {
                    chosen.push_back(p.choice);
                    break;
                }
            }
        }
    }
    std::vector<size_t> order(hulls.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return hulls[a].dMaxM > hulls[b].dMaxM; });
    struct CCandidate
    {
        CDesignCase d;
        CChoice c;
    };
    std::vector<CCandidate> governing;
    for (size_t n : order) {
        CDesignCase sectionBest;
        bool bHave = false;
        for (const CCombinationEnvelope::CVertex& p : hulls[n].vertices) {
            CDesignCase d;
            d.dMd = std::fabs(p.x);
            d.dNd = p.y;
            const CDesignCase* pBound = bPerSection ? (bHave ? &sectionBest : nullptr) : (governing.empty() ? nullptr : &governing[0].d);
            double dM = 0.0;
            if (pBound && pBound->bOk && pBound->dAs > 0.0 &&
                section.MomentResistance(d.dNd, pBound->dAs * 1.0e-4 * (1.0 - kLessSteel), dM) && dM >= d.dMd)
                continue;
            double dAs = 0.0;
            d.bOk = section.RequiredSteel(d.dMd, d.dNd, dAs);
            d.dAs = dAs * 1.0e4;
            if (governing.empty() || Governs(d, governing[0].d))
                governing.assign(1, CCandidate{ d, p.choice });
            else if (!Governs(governing[0].d, d))
                governing.push_back(CCandidate{ d, p.choice });
            if (bPerSection && (!bHave || Governs(d, sectionBest))) {
                if (bHave)
                    chosen.pop_back();
                sectionBest = d;
                chosen.push_back(p.choice);
                bHave = true;
            }
        }
    }
    for (const CCandidate& c : governing)
        chosen.push_back(c.c);
    if (governing.empty())
        return chosen;

    // Shear: the best point (V, N) at every node, of either sign of V, by the stirrups and the
    // reserve with the bars the bending needs.
    const CShearCheck shear = ShearCheck(ProvidedSteel(governing[0].d.dAs));
    const CCombinationEnvelope::Better better = [&](double x1, double y1, double x2, double y2) {
        return shear.Governs(x1, y1, x2, y2);
    };
    std::vector<std::pair<std::pair<double, double>, CChoice>> cases;
    for (size_t i = 0; i < v.V.size(); ++i) {
        for (int nSign : { 1, -1 }) {
            const std::vector<double> x = nSign > 0 ? v.V[i] : Negated(v.V[i]);
            CChoice c;
            envelope.Best(x, v.N[i], better, kMaxShearStates, c);
            cases.push_back({ { envelope.Value(c, x), envelope.Value(c, v.N[i]) }, c });
        }
    }
    size_t nBest = 0;
    for (size_t k = 1; k < cases.size(); ++k) {
        if (better(cases[k].first.first, cases[k].first.second, cases[nBest].first.first, cases[nBest].first.second))
            nBest = k;
    }
    for (const auto& c : cases) {
        if (bPerSection || !better(cases[nBest].first.first, cases[nBest].first.second, c.first.first, c.first.second))
            chosen.push_back(c.second);
    }
    // The largest shear force, against V_Rd,max.
    Extremes(envelope, v.V, bPerSection, chosen);
    return chosen;
}

std::vector<CChoice> CPelkQCalc::Choose(const CCombinationEnvelope& envelope, bool bUltimate)
{
    const bool bElastic = StaysElastic(envelope);
    const std::vector<CChoice> all = envelope.All(kMaxScreened);
    const bool bFew = all.size() <= kMaxScreened;
    if (!bFew)
        m_choice = std::max(m_choice, !bElastic ? ByElasticResponses : bUltimate ? SoilByExtremes : Proven);
    // With reduced bedding the responses do not add up: every combination is followed.
    if (!bElastic && bFew)
        return Screen(envelope, all, bUltimate, true, true);

    const CNodeValues v = NodeValues(*this, m_loadCases);
    std::vector<CChoice> chosen;
    std::vector<CChoice> pool;
    Extremes(envelope, v.w, true, pool);
    if (!bUltimate) {
        // The head displacement, and the largest displacement anywhere.
        Extremes(envelope, { v.w[0] }, false, chosen);
        Extremes(envelope, v.w, false, chosen);
        if (bElastic)
            return chosen;
        chosen.insert(chosen.end(), pool.begin(), pool.end());
        return Screen(envelope, chosen, false, true, true);
    }
    chosen = ChooseDesign(envelope, !bElastic);
    if (bElastic) {
        const std::vector<CChoice> soil = Screen(envelope, bFew ? all : pool, true, false, false);
        chosen.insert(chosen.end(), soil.begin(), soil.end());
        return chosen;
    }
    Extremes(envelope, v.below, true, pool);
    chosen.insert(chosen.end(), pool.begin(), pool.end());
    return Screen(envelope, chosen, true, true, true);
}

std::vector<CChoice> CPelkQCalc::Screen(const CCombinationEnvelope& envelope, std::vector<CChoice> candidates, bool bUltimate,
                                        bool bSolve, bool bAll) const
{
    // In the generator's order, each once: of equal results the first counts, as in the proofs.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const CChoice& a, const CChoice& b) { return envelope.Before(a, b); });
    std::vector<CChoice> list;
    std::vector<Factors> factors;
    std::set<Factors> seen;
    for (const CChoice& c : candidates) {
        Factors f = envelope.FactorsOf(c);
        if (!f.empty() && seen.insert(f).second) {
            list.push_back(c);
            factors.push_back(std::move(f));
        }
    }
    CCombination comb;
    comb.bUltimate = bUltimate;
    const CCircularSection section(m_input.dDiameter, BarAxis(), m_input.dFck, m_input.dFyk);
    const std::vector<double>& depths = m_pModel->Depths();
    const std::vector<CSection> ranges = SoilSections();
    std::vector<CSection> sections = ranges;
    CEarthSupport earth;
    CDesignCase design;
    int nDesign = -1;
    // Winners by what they win: earth support, sections, design, largest moments, largest shear
    // force, head and largest displacement.
    std::vector<int> winners(ranges.size() + 7, -1);
    const size_t nEarth = ranges.size();
    const size_t nMaxMoment = nEarth + 1;
    const size_t nMaxNodeMoment = nEarth + 2;
    const size_t nMaxShear = nEarth + 3;
    const size_t nHead = nEarth + 4;
    const size_t nMaxDisplacement = nEarth + 5;
    const size_t nShear = nEarth + 6;
    std::vector<double> largest(winners.size(), 0.0);
    auto Largest = [&](size_t nWhat, double d, size_t k) {
        if (winners[nWhat] < 0 || Exceeds(d, largest[nWhat])) {
            winners[nWhat] = static_cast<int>(k);
            largest[nWhat] = d;
        }
    };
    // Per combination the node points (V, N) that no other of its nodes beats in both.
    std::vector<std::vector<std::pair<double, double>>> shearPoints(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        const CCombinationResult r = bSolve ? Solved(factors[k], kCombination + CLoadCombinations::RuleText(factors[k])) : Superposed(factors[k]);
        if (!bUltimate) {
            Largest(nHead, std::fabs(r.w[0]), k);
            for (double w : r.w)
                Largest(nMaxDisplacement, std::fabs(w), k);
            continue;
        }
        const CEarthSupport e = EarthSupportOf(r, comb);
        if (winners[nEarth] < 0 || Exceeds(e.dUtil, earth.dUtil)) {
            earth = e;
            winners[nEarth] = static_cast<int>(k);
        }
        for (size_t i = 0; i < ranges.size(); ++i) {
            CSection s = ranges[i];
            ProveSection(s, r, comb);
            if (winners[i] < 0 || Exceeds(s.dUtil, sections[i].dUtil)) {
                sections[i] = s;
                winners[i] = static_cast<int>(k);
            }
        }
        if (!bAll)
            continue;
        double dMaxM = 0.0;
        const CDesignCase d = DesignCaseOf(section, r, factors[k], dMaxM);
        if (nDesign < 0 || Governs(d, design)) {
            design = d;
            nDesign = static_cast<int>(k);
        }
        Largest(nMaxMoment, dMaxM, k);
        for (size_t i = 0; i < r.M.size(); ++i) {
            Largest(nMaxNodeMoment, std::fabs(r.M[i]), k);
            Largest(nMaxShear, std::fabs(r.V[i]), k);
            const double V = std::fabs(r.V[i]);
            const double N = AxialForce(factors[k], depths[i]);
            bool bBeaten = false;
            for (const auto& p : shearPoints[k])
                bBeaten = bBeaten || (p.first >= V && p.second <= N);
            if (!bBeaten)
                shearPoints[k].emplace_back(V, N);
        }
    }
    if (nDesign >= 0) {
        const CShearCheck shear = ShearCheck(ProvidedSteel(design.dAs));
        double dV = 0.0;
        double dN = 0.0;
        for (size_t k = 0; k < list.size(); ++k) {
            for (const auto& p : shearPoints[k]) {
                if (winners[nShear] < 0 || shear.Governs(p.first, p.second, dV, dN)) {
                    winners[nShear] = static_cast<int>(k);
                    dV = p.first;
                    dN = p.second;
                }
            }
        }
        winners.push_back(nDesign);
    }
    std::vector<CChoice> chosen;
    for (int k : winners) {
        if (k >= 0)
            chosen.push_back(list[k]);
    }
    return chosen;
}
