// The program's own combinations of the laterally loaded pile: of all that the design codes form,
// those that govern a proof.
//
// While the bedding stays elastic in every combination (checked at every Gauss point over all
// combinations, each against the earth resistance of its class: pulled up or not), the responses
// add up and the combinations are chosen from the load cases' responses without forming them:
// per section, the vertices of the hull of its points (M, N), mirrored in M, hold the one that
// needs the most steel (for a given steel the pairs it carries form a convex region), which is
// kept; the shear case that needs the most stirrups is the best point (V, N) by a measure
// growing with V and falling with N; the displacements are extremes. The earth support and the
// soil sections are proven for every combination, their responses added up one action at a time
// as the combinations are gone through, none of them kept, while that work stays within
// MaxWork(). Beyond, a soil section's action (the sum of |bedding| over the layer) is, where the
// load cases' reactions in it span a plane, the largest of linear pieces, and the best point
// (piece, axial resultant) by the utilisation of each piece holds its governing combination. The
// earth support's zone ends at the first zero of the deflection: where the load cases deflect
// the pile below the ground along one shape it is the same for all, and the proof that of a
// section. The others are proven for those of the extreme deflections at every node, and the
// document marks them as not shown. A search for a best point that gives up goes through every
// combination while the work stays within MaxWork(). Where the bedding reaches the earth
// resistance, every combination is solved with reduced bedding while there are at most
// MaxSolved(); beyond, those chosen from the elastic responses and those of the extreme
// deflections, moments and shear forces at every node are, and every proof is marked as not
// shown.
#include "CPelkQCalc.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// Text of the program's own combinations followed one by one.
const char* const kCombination = "LK ";

// A section whose moment resistance with this part less steel carries its point needs less.
const double kLessSteel = 1e-6;
// Reactions whose part outside a plane stays below this part of the largest lie in the plane.
const double kPlane = 1e-10;
const double kPi = 3.14159265358979323846;

typedef CCombinationEnvelope::CChoice CChoice;

// The load cases' elastic values: the deflection at every node, and moment, shear force and
// axial force in the cuts just above and below every node (CPelkQCalc::Cuts); [node or cut][load
// case].
struct CNodeValues
{
    std::vector<std::vector<double>> w, M, V, N;
};

CNodeValues NodeValues(const CPelkQCalc& calc, const std::vector<int>& loadCases)
{
    const CLateralPileModel& model = calc.Model();
    const std::vector<CPelkQCalc::CCut>& cuts = calc.Cuts();
    const size_t nCases = loadCases.size();
    CNodeValues v;
    v.w.assign(model.NodeCount(), std::vector<double>(nCases, 0.0));
    for (std::vector<std::vector<double>>* p : { &v.M, &v.V, &v.N })
        p->assign(cuts.size(), std::vector<double>(nCases, 0.0));
    for (size_t j = 0; j < nCases; ++j) {
        const CLateralPileModel::CResponse& r = calc.LoadCaseResponses().at(loadCases[j]);
        for (size_t i = 0; i < v.w.size(); ++i)
            v.w[i][j] = r.u[2 * i];
        for (size_t k = 0; k < cuts.size(); ++k) {
            v.V[k][j] = r.ends[cuts[k].nEnd];
            v.M[k][j] = r.ends[cuts[k].nEnd + 1];
            v.N[k][j] = calc.CaseAxialForce(loadCases[j], k);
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

// An orthonormal basis of at most nMax axes for the vectors (each of one length), and each
// vector's coordinates on it; false where they need more. Parts below kPlane of the largest
// vector count as round-off.
bool Span(const std::vector<std::vector<double>>& vectors, size_t nMax, std::vector<std::vector<double>>& axes,
          std::vector<std::vector<double>>& coords)
{
    auto Dot = [](const std::vector<double>& u, const std::vector<double>& v) {
        double d = 0.0;
        for (size_t q = 0; q < u.size(); ++q)
            d += u[q] * v[q];
        return d;
    };
    double dScale = 0.0;
    for (const std::vector<double>& v : vectors)
        dScale = std::max(dScale, std::sqrt(Dot(v, v)));
    std::vector<std::vector<double>> rest = vectors;
    axes.clear();
    coords.clear();
    for (;;) {
        size_t nLargest = 0;
        double dLargest = 0.0;
        for (size_t j = 0; j < rest.size(); ++j) {
            const double dNorm = std::sqrt(Dot(rest[j], rest[j]));
            if (dNorm > dLargest) {
                dLargest = dNorm;
                nLargest = j;
            }
        }
        if (dLargest <= kPlane * dScale)
            return true;
        if (axes.size() == nMax)
            return false;
        std::vector<double> axis = rest[nLargest];
        for (double& x : axis)
            x /= dLargest;
        std::vector<double> coord(rest.size());
        for (size_t j = 0; j < rest.size(); ++j) {
            coord[j] = Dot(axis, rest[j]);
            for (size_t q = 0; q < axis.size(); ++q)
                rest[j][q] -= coord[j] * axis[q];
        }
        axes.push_back(std::move(axis));
        coords.push_back(std::move(coord));
    }
}

} // namespace

const size_t CPelkQCalc::kMaxSolved = 16384;
const size_t CPelkQCalc::kMaxStates = 20000;
const double CPelkQCalc::kMaxWork = 2.0e9;

void CPelkQCalc::LimitChoice(size_t nMaxSolved, size_t nMaxStates, double dMaxWork)
{
    m_nMaxSolved = nMaxSolved;
    m_nMaxStates = nMaxStates;
    m_dMaxWork = dMaxWork;
}

bool CPelkQCalc::Afford(const CCombinationEnvelope& envelope, size_t nLength) const
{
    // A combination costs about as much as adding up so many values besides its own.
    const size_t kOwnCost = 16;
    const double dWork = envelope.Count() * static_cast<double>(nLength + kOwnCost);
    if (m_dWork + dWork > m_dMaxWork)
        return false;
    m_dWork += dWork;
    return true;
}

bool CPelkQCalc::BestOfAll(const CCombinationEnvelope& envelope, const std::vector<CBestPoint>& points, std::vector<CChoice>& best) const
{
    best.resize(points.size());
    if (points.empty())
        return true;
    if (!Afford(envelope, 2 * points.size()))
        return false;
    // In the generator's order: of equal points the first.
    std::vector<std::vector<double>> effects(m_loadCases.size());
    for (size_t j = 0; j < effects.size(); ++j) {
        for (const CBestPoint& p : points) {
            effects[j].push_back(p.x[j]);
            effects[j].push_back(p.y[j]);
        }
    }
    std::vector<std::pair<double, double>> found(points.size());
    bool bFirst = true;
    envelope.Stream(effects, [&](const CChoice& c, const std::vector<double>& sum) {
        for (size_t k = 0; k < points.size(); ++k) {
            const double dx = sum[2 * k];
            const double dy = sum[2 * k + 1];
            if (bFirst || points[k].better(dx, dy, found[k].first, found[k].second)) {
                best[k] = c;
                found[k] = { dx, dy };
            }
        }
        bFirst = false;
        return true;
    });
    return true;
}

CPelkQCalc::EBedding CPelkQCalc::Bedding(const CCombinationEnvelope& envelope) const
{
    // A combination that pulls the pile up has the cap of the earth resistance under tension.
    std::vector<double> axial;
    for (int nLoadCase : m_loadCases)
        axial.push_back(m_caseLoads.at(nLoadCase).dAxial);
    const bool bSomePulled = envelope.Value(envelope.ArgMax(Negated(axial)), Negated(axial)) > 0.0;
    const bool bSomePushed = envelope.Value(envelope.ArgMax(axial), axial) >= 0.0;
    const std::vector<double>& pushed = m_pModel->GaussLimits(false);
    const std::vector<double>& pulled = m_pModel->GaussLimits(true);
    std::vector<std::vector<double>> reactions;
    for (int nLoadCase : m_loadCases)
        reactions.push_back(m_pModel->GaussReactions(m_cases.at(nLoadCase).u));
    std::vector<double> values(m_loadCases.size());
    // The points between the caps whose search gave up, each with the cap of its class.
    std::vector<CBestPoint> open;
    std::vector<size_t> gauss;
    for (size_t g = 0; g < pushed.size(); ++g) {
        bool bAny = false;
        for (size_t j = 0; j < values.size(); ++j) {
            values[j] = reactions[j][g];
            bAny = bAny || values[j] != 0.0;
        }
        if (!bAny)
            continue;
        const double dLow = !bSomePushed ? pulled[g] : !bSomePulled ? pushed[g] : std::min(pushed[g], pulled[g]);
        const double dHigh = !bSomePushed ? pulled[g] : !bSomePulled ? pushed[g] : std::max(pushed[g], pulled[g]);
        for (int nSign : { 1, -1 }) {
            const std::vector<double> v = nSign > 0 ? values : Negated(values);
            const double dMax = envelope.Value(envelope.ArgMax(v), v);
            if (dMax <= dLow)
                continue;
            if (dMax > dHigh)
                return Plastic;
            // Between the caps: the combination that exceeds its own cap most, by the reaction
            // and the axial resultant, where smaller values of y give the lower cap.
            const bool bPulledLower = pulled[g] <= pushed[g];
            const double dPushed = pushed[g];
            const double dPulled = pulled[g];
            auto Cap = [=](double dy) { return (bPulledLower ? dy < 0.0 : dy > 0.0) ? dPulled : dPushed; };
            CBestPoint p{ v, bPulledLower ? axial : Negated(axial),
                          [=](double x1, double y1, double x2, double y2) { return x1 - Cap(y1) > x2 - Cap(y2); } };
            // Also where the search gives up, its combination is one of them.
            CChoice c;
            const bool bFound = envelope.Best(p.x, p.y, p.better, m_nMaxStates, c);
            if (envelope.Value(c, v) > (PullsUp(envelope.FactorsOf(c)) ? dPulled : dPushed))
                return Plastic;
            if (!bFound) {
                open.push_back(std::move(p));
                gauss.push_back(g);
            }
        }
    }
    std::vector<CChoice> best;
    if (!BestOfAll(envelope, open, best))
        return Undecided;
    for (size_t k = 0; k < open.size(); ++k) {
        if (envelope.Value(best[k], open[k].x) > (PullsUp(envelope.FactorsOf(best[k])) ? pulled[gauss[k]] : pushed[gauss[k]]))
            return Plastic;
    }
    return Elastic;
}

bool CPelkQCalc::ChooseEarthSupport(const CCombinationEnvelope& envelope, std::vector<CChoice>& chosen) const
{
    // The zone of the proof ends at the first zero of the deflection below the ground. Where the
    // load cases deflect the pile there along one shape, that zero is the same for every
    // combination and the proof that of a soil section over the zone.
    const int g = m_pModel->NodeAt(m_input.dGround);
    std::vector<std::vector<double>> below;
    for (int nLoadCase : m_loadCases) {
        const std::vector<double>& u = m_cases.at(nLoadCase).u;
        below.emplace_back(u.begin() + 2 * static_cast<size_t>(g), u.end());
    }
    std::vector<std::vector<double>> axes;
    std::vector<std::vector<double>> coords;
    if (!Span(below, 1, axes, coords))
        return false;
    std::vector<double> shape(2 * static_cast<size_t>(g), 0.0);
    if (!axes.empty())
        shape.insert(shape.end(), axes[0].begin(), axes[0].end());
    else
        shape.resize(2 * static_cast<size_t>(m_pModel->NodeCount()), 0.0);
    CSection zone;
    zone.dTop = m_input.dGround;
    zone.dBottom = FirstZero(shape);
    return ChooseSection(envelope, zone, chosen);
}

bool CPelkQCalc::ChooseSection(const CCombinationEnvelope& envelope, const CSection& range, std::vector<CChoice>& chosen) const
{
    // The action is the sum of W_q |p_q| over the points q of the range, p_q the elastic line
    // reaction, linear in the loads. Where the load cases' reactions lie in a plane (no load
    // below the layer's top: what lies below a node follows from its deflection and rotation),
    // p_q = alpha_q a + beta_q b with a and b linear in the loads.
    std::vector<double> weights;
    const std::vector<std::vector<double>> p = ElasticReactions(range.dTop, range.dBottom, weights);
    const size_t nPoints = weights.size();
    const size_t nCases = p.size();
    std::vector<std::vector<double>> axes;              // alpha, beta
    std::vector<std::vector<double>> coords;            // a, b per load case
    if (!Span(p, 2, axes, coords))
        return false;
    while (axes.size() < 2) {
        axes.emplace_back(nPoints, 0.0);
        coords.emplace_back(nCases, 0.0);
    }

    // The action is convex and piecewise linear in (a, b), the largest of its pieces: one per
    // sector between the directions where a point's reaction vanishes, with the signs there.
    std::vector<double> angles;
    for (size_t q = 0; q < nPoints; ++q) {
        if (axes[0][q] == 0.0 && axes[1][q] == 0.0)
            continue;
        const double t = std::atan2(-axes[0][q], axes[1][q]);
        angles.push_back(t);
        angles.push_back(t > 0.0 ? t - kPi : t + kPi);
    }
    std::sort(angles.begin(), angles.end());
    if (angles.empty())
        angles.push_back(0.0);
    std::vector<std::vector<double>> pieces;
    std::set<std::pair<double, double>> seen;
    for (size_t i = 0; i < angles.size(); ++i) {
        const double t1 = angles[i];
        const double t2 = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2.0 * kPi;
        if (t2 - t1 <= 1e-12 && angles.size() > 1)
            continue;
        const double m = 0.5 * (t1 + t2);
        double ga = 0.0;
        double gb = 0.0;
        for (size_t q = 0; q < nPoints; ++q) {
            const double dSign = axes[0][q] * std::cos(m) + axes[1][q] * std::sin(m) < 0.0 ? -1.0 : 1.0;
            ga += weights[q] * dSign * axes[0][q];
            gb += weights[q] * dSign * axes[1][q];
        }
        if (!seen.insert({ ga, gb }).second)
            continue;
        std::vector<double> x(nCases);
        for (size_t j = 0; j < nCases; ++j)
            x[j] = ga * coords[0][j] + gb * coords[1][j];
        pieces.push_back(std::move(x));
    }

    // The utilisation: the action against the earth resistance of the combination's class.
    CCombination comb;
    comb.bUltimate = true;
    const double dGamma = GammaRe(comb);
    const double dPushed = EarthResistance(range.dTop, range.dBottom, false);
    const double dPulled = EarthResistance(range.dTop, range.dBottom, true);
    std::vector<double> axial;
    for (int nLoadCase : m_loadCases)
        axial.push_back(m_caseLoads.at(nLoadCase).dAxial);
    const bool bMixed = dPushed != dPulled && envelope.Value(envelope.ArgMax(Negated(axial)), Negated(axial)) > 0.0 &&
                        envelope.Value(envelope.ArgMax(axial), axial) >= 0.0;
    std::vector<std::pair<double, size_t>> bounds;
    double dIncumbent = 0.0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const CChoice c = envelope.ArgMax(pieces[k]);
        chosen.push_back(c);
        if (!bMixed)
            continue;
        // Its utilisation, and what the piece can reach at most.
        const double a = envelope.Value(c, coords[0]);
        const double b = envelope.Value(c, coords[1]);
        double dAction = 0.0;
        for (size_t q = 0; q < nPoints; ++q)
            dAction += weights[q] * std::fabs(axes[0][q] * a + axes[1][q] * b);
        dIncumbent = std::max(dIncumbent, Utilisation(dAction * dGamma, PullsUp(envelope.FactorsOf(c)) ? dPulled : dPushed));
        const double dMax = std::max(0.0, envelope.Value(c, pieces[k]));
        bounds.emplace_back(Utilisation(dMax * dGamma, std::min(dPushed, dPulled)), k);
    }
    if (!bMixed)
        return true;
    // Both classes: per piece the best point (piece, axial resultant), where smaller values of
    // y give the lower resistance.
    const bool bPulledLower = dPulled <= dPushed;
    const std::vector<double> y = bPulledLower ? axial : Negated(axial);
    auto Util = [&](double x, double dy) {
        return Utilisation(std::max(0.0, x) * dGamma, (bPulledLower ? dy < 0.0 : dy > 0.0) ? dPulled : dPushed);
    };
    const CCombinationEnvelope::Better better = [&](double x1, double y1, double x2, double y2) {
        return Exceeds(Util(x1, y1), Util(x2, y2));
    };
    std::stable_sort(bounds.begin(), bounds.end(), [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) {
        return a.first > b.first;
    });
    bool bShown = true;
    for (const std::pair<double, size_t>& bound : bounds) {
        if (Exceeds(dIncumbent, bound.first))
            break;
        CChoice c;
        bShown = envelope.Best(pieces[bound.second], y, better, m_nMaxStates, c) && bShown;
        chosen.push_back(c);
        dIncumbent = std::max(dIncumbent, Util(envelope.Value(c, pieces[bound.second]), envelope.Value(c, y)));
    }
    return bShown;
}

std::vector<CChoice> CPelkQCalc::ChooseDesign(const CCombinationEnvelope& envelope, bool bPerSection)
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
        bool bNode = false;     // the moment of the node results (CCut::bNode)
    };
    std::vector<CSectionHull> hulls;
    for (size_t k = 0; k < v.M.size(); ++k) {
        CSectionHull h;
        h.vertices = envelope.Hull(v.M[k], v.N[k], true);
        h.bNode = Cuts()[k].bNode;
        for (const CCombinationEnvelope::CVertex& p : h.vertices)
            h.dMaxM = std::max(h.dMaxM, std::fabs(p.x));
        hulls.push_back(h);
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

    // Shear: the best point (V, N) at both sides of every node, of either sign of V, by the
    // stirrups and the reserve with the bars the bending needs.
    const CShearCheck shear = ShearCheck(ProvidedSteel(governing[0].d.dAs));
    const CCombinationEnvelope::Better better = [&](double x1, double y1, double x2, double y2) {
        return shear.Governs(x1, y1, x2, y2);
    };
    std::vector<CBestPoint> points;
    for (size_t i = 0; i < v.V.size(); ++i) {
        for (int nSign : { 1, -1 })
            points.push_back(CBestPoint{ nSign > 0 ? v.V[i] : Negated(v.V[i]), v.N[i], better });
    }
    // Where a search gives up, every combination while the work left reaches.
    std::vector<CChoice> best(points.size());
    std::vector<CBestPoint> open;
    std::vector<size_t> openAt;
    for (size_t k = 0; k < points.size(); ++k) {
        if (!envelope.Best(points[k].x, points[k].y, better, m_nMaxStates, best[k])) {
            open.push_back(points[k]);
            openAt.push_back(k);
        }
    }
    std::vector<CChoice> searched;
    if (BestOfAll(envelope, open, searched)) {
        for (size_t n = 0; n < open.size(); ++n)
            best[openAt[n]] = searched[n];
    } else {
        m_choice.bShearNotShown = true;
    }
    std::vector<std::pair<std::pair<double, double>, CChoice>> cases;
    for (size_t k = 0; k < points.size(); ++k)
        cases.push_back({ { envelope.Value(best[k], points[k].x), envelope.Value(best[k], points[k].y) }, best[k] });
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
    const EBedding bedding = Bedding(envelope);
    const bool bElastic = bedding == Elastic;
    // With reduced bedding the responses do not add up: every combination is solved.
    if (!bElastic) {
        const std::vector<CChoice> all = envelope.All(m_nMaxSolved);
        if (all.size() <= m_nMaxSolved)
            return Screen(envelope, all, bUltimate, true, true);
        (bUltimate ? m_choice.bByElasticResponses : m_choice.bServiceByElasticResponses) = true;
        m_choice.bElasticNotShown = m_choice.bElasticNotShown || bedding == Undecided;
    }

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
        if (StreamSoil(envelope, chosen))
            return chosen;
        m_choice.bEarthByExtremes = !ChooseEarthSupport(envelope, pool);
        const std::vector<CSection> ranges = SoilSections();
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (!ChooseSection(envelope, ranges[i], pool))
                m_choice.sectionsByExtremes.push_back(static_cast<int>(i));
        }
        const std::vector<CChoice> soil = Screen(envelope, pool, true, false, false);
        chosen.insert(chosen.end(), soil.begin(), soil.end());
        return chosen;
    }
    Extremes(envelope, v.M, true, pool);
    chosen.insert(chosen.end(), pool.begin(), pool.end());
    return Screen(envelope, chosen, true, true, true);
}

bool CPelkQCalc::StreamSoil(const CCombinationEnvelope& envelope, std::vector<CChoice>& chosen) const
{
    // Per load case the node values and the elastic line reactions at the Gauss points (4 per
    // element, as Integrate takes a whole element), then the axial resultant.
    const std::vector<CLateralPileModel::CElement>& elements = m_pModel->Elements();
    const size_t nElem = elements.size();
    const size_t nU = 2 * static_cast<size_t>(m_pModel->NodeCount());
    const size_t nAxial = nU + 4 * nElem;
    if (!Afford(envelope, nAxial + 1))
        return false;
    std::vector<std::vector<double>> effects;
    for (int nLoadCase : m_loadCases) {
        std::vector<double> e = m_cases.at(nLoadCase).u;
        std::vector<double> p = m_pModel->GaussReactions(e);
        e.insert(e.end(), p.begin(), p.end());
        e.push_back(m_caseLoads.at(nLoadCase).dAxial);
        effects.push_back(std::move(e));
    }
    // A whole element's points: their weights, and per class the caps of the reactions and the
    // earth resistance e_ph,k b they integrate.
    std::vector<double> weights(4 * nElem, 0.0);
    std::vector<double> caps[2] = { std::vector<double>(4 * nElem, 0.0), std::vector<double>(4 * nElem, 0.0) };
    std::vector<double> resistance[2] = { std::vector<double>(4 * nElem, 0.0), std::vector<double>(4 * nElem, 0.0) };
    for (size_t e = 0; e < nElem; ++e) {
        CPoint points[4];
        const int nPoints = ElementPoints(e, elements[e].z1, elements[e].z2, points);
        for (int g = 0; g < nPoints; ++g) {
            const size_t q = 4 * e + g;
            weights[q] = points[g].dWeight;
            for (int t = 0; t < 2; ++t) {
                const double dLimit = m_pSoil->ReactionLimit(elements[e].nLayer, points[g].z, t == 1);
                caps[t][q] = std::max(0.0, dLimit);
                resistance[t][q] = points[g].dWeight * dLimit;
            }
        }
    }
    // Over [zA, zB], at the points Integrate takes: the sum of f(reaction, weight), and of the
    // earth resistance of the class into pResistance. Whole elements from the values added up,
    // parts of elements anew.
    auto Over = [&](const std::vector<double>& sum, double zA, double zB, bool bTension, double* pResistance, auto f) {
        double dSum = 0.0;
        const int t = bTension ? 1 : 0;
        for (size_t e = 0; e < nElem; ++e) {
            const CLateralPileModel::CElement& el = elements[e];
            if (el.z2 <= zA || el.z1 >= zB)
                continue;
            if (zA <= el.z1 && el.z2 <= zB) {
                for (size_t q = 4 * e; q < 4 * e + 4; ++q) {
                    dSum += f(std::max(-caps[t][q], std::min(caps[t][q], sum[nU + q])), weights[q]);
                    if (pResistance)
                        *pResistance += resistance[t][q];
                }
                continue;
            }
            CPoint points[4];
            const int nPoints = ElementPoints(e, zA, zB, points);
            for (int g = 0; g < nPoints; ++g) {
                const double w = m_pModel->Deflection(sum, static_cast<int>(e), points[g].s);
                dSum += f(m_pModel->Reaction(el, points[g].z, points[g].s, w, bTension), points[g].dWeight);
                if (pResistance)
                    *pResistance += points[g].dWeight * m_pSoil->ReactionLimit(el.nLayer, points[g].z, bTension);
            }
        }
        return dSum;
    };
    CCombination comb;
    comb.bUltimate = true;
    const double dGamma = GammaRe(comb);
    const std::vector<CSection> ranges = SoilSections();
    std::vector<double> sectionResistance[2];
    for (int t = 0; t < 2; ++t) {
        for (const CSection& s : ranges)
            sectionResistance[t].push_back(EarthResistance(s.dTop, s.dBottom, t == 1));
    }
    // Winners: the earth support, then the sections.
    std::vector<double> largest(ranges.size() + 1, 0.0);
    std::vector<CChoice> winners(ranges.size() + 1);
    bool bFirst = true;
    auto Take = [&](size_t n, double dUtil, const CChoice& c) {
        if (bFirst || Exceeds(dUtil, largest[n])) {
            largest[n] = dUtil;
            winners[n] = c;
        }
    };
    // An axial resultant within round-off of none: its class as the proofs take it.
    double dAxialScale = 0.0;
    for (const std::vector<double>& e : effects)
        dAxialScale += 1.5 * std::fabs(e[nAxial]);
    envelope.Stream(effects, [&](const CChoice& c, const std::vector<double>& sum) {
        const bool bTension = std::fabs(sum[nAxial]) > 1e-9 * dAxialScale ? sum[nAxial] < 0.0 : PullsUp(envelope.FactorsOf(c));
        const double dZero = FirstZero(sum);
        double dEphk = 0.0;
        const double dBedding = Over(sum, m_input.dGround, dZero, bTension, &dEphk, [](double p, double w) { return w * p; });
        Take(0, Utilisation(std::fabs(dBedding), dEphk / dGamma), c);
        for (size_t i = 0; i < ranges.size(); ++i) {
            const double dSigma = Over(sum, ranges[i].dTop, ranges[i].dBottom, bTension, nullptr,
                                       [](double p, double w) { return w * std::fabs(p); });
            Take(i + 1, Utilisation(dSigma * dGamma, sectionResistance[bTension ? 1 : 0][i]), c);
        }
        bFirst = false;
        return true;
    });
    chosen.insert(chosen.end(), winners.begin(), winners.end());
    return true;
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
        for (size_t i = 0; i < r.M.size(); ++i)
            Largest(nMaxNodeMoment, std::fabs(r.M[i]), k);
        const std::vector<double> axial = AxialForces(factors[k]);
        for (size_t i = 0; i < Cuts().size(); ++i) {
            const double V = std::fabs(r.ends[Cuts()[i].nEnd]);
            const double N = axial[i];
            Largest(nMaxShear, V, k);
            bool bBeaten = false;
            for (size_t n = 0; n < shearPoints[k].size() && !bBeaten; ++n)
                bBeaten = shearPoints[k][n].first >= V && shearPoints[k][n].second <= N;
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
