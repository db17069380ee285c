/*
 * Forms the load combinations of one design situation. Permanent sets switch between gammaSup and
 * gammaInf, one set of fixed load cases keeps factor 1, and variable actions are taken as leading
 * (gammaQ) or accompanying (gammaQ · psi0); variables sharing an exclusive set are never taken
 * together. The constructor turns load case ids into indices of the value vectors and groups the
 * variables. Sums reduces per-case values to one sum per set and per variable, on which ArgMax,
 * Hull and Best search the combinations without listing them. All and Stream list the combinations
 * in one fixed order, which Before, Canonical and NextPermanent share; Count estimates how many
 * they form, and Results turns chosen combinations into sorted factor lists without duplicates.
 */
#include "CCombinationEnvelope.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>

namespace {

// Values closer than this part of the largest that a combination can reach count as equal.
const double kRoundOff = 1e-10;
// The factor of the fixed load cases in every combination.
const double kFixedFactor = 1.0;

typedef CCombinationEnvelope::CChoice CChoice;
typedef CCombinationEnvelope::CVertex CVertex;

} // namespace

// Ids not found in loadCases are dropped from the index lists but kept in m_setCases and in each
// variable's loadCases, so FactorsOf still names them. Empty permanent sets are left out; the
// fixed set, when given, is the one set at index m_nSwitching, after every set that switches.
CCombinationEnvelope::CCombinationEnvelope(const std::vector<std::vector<int>>& permanent, const std::vector<CVariable>& variable,
                                           double dGammaSup, double dGammaInf, double dGammaQ, const std::vector<int>& loadCases,
                                           const std::vector<int>& fixed)
    : m_dGammaSup(dGammaSup)
    , m_dGammaInf(dGammaInf)
    , m_dGammaQ(dGammaQ)
{
    // The position of each load case id in loadCases is the index into the value vectors that Sums
    // and Stream read; an id given twice keeps its last position.
    std::map<int, int> index;
    for (size_t i = 0; i < loadCases.size(); ++i)
        index[loadCases[i]] = static_cast<int>(i);
    auto Indices = [&](const std::vector<int>& cases) {
        std::vector<int> result;
        for (int nCase : cases) {
            const auto it = index.find(nCase);
            if (it != index.end())
                result.push_back(it->second);
        }
        return result;
    };
    for (const std::vector<int>& s : permanent) {
        if (!s.empty()) {
            m_setCases.push_back(s);
            m_sets.push_back(Indices(s));
        }
    }
    // The fixed load cases: one set after those that switch.
    m_nSwitching = m_sets.size();
    if (!fixed.empty()) {
        m_setCases.push_back(fixed);
        m_sets.push_back(Indices(fixed));
    }
    m_variables = variable;
    std::map<int, int> groupOfSet;
    for (size_t v = 0; v < m_variables.size(); ++v) {
        const CVariable& var = m_variables[v];
        m_varCases.push_back(Indices(var.loadCases));
        // Only neighbouring variables with the same nAction form one action, so the variables of
        // an action must follow one another. For nAction 3, 3, 5, m_option becomes 1, 2, 1 and
        // m_actionStart 0, 0, 2.
        const bool bSameAction = v > 0 && m_variables[v - 1].nAction == var.nAction;
        m_option.push_back(bSameAction ? m_option.back() + 1 : 1);
        m_actionStart.push_back(bSameAction ? m_actionStart.back() : static_cast<int>(v));
        // Variables with the same nExclusive (>= 0) share one group, and every other variable gets
        // a group of its own. For nExclusive 7, -1, 7 the groups are {0, 2} and {1}, and m_groupOf
        // is 0, 1, 0; each search takes at most one member of a group.
        int nGroup = -1;
        if (var.nExclusive >= 0) {
            const auto it = groupOfSet.find(var.nExclusive);
            if (it != groupOfSet.end())
                nGroup = it->second;
            else
                groupOfSet[var.nExclusive] = static_cast<int>(m_groups.size());
        }
        // Reached both for a variable without an exclusive set and for the first variable of an
        // exclusive set, whose group index was recorded above as the next one.
        if (nGroup < 0) {
            nGroup = static_cast<int>(m_groups.size());
            m_groups.emplace_back();
        }
        m_groups[nGroup].push_back(static_cast<int>(v));
        m_groupOf.push_back(nGroup);
    }
}

// With equal factors a favourable flag changes nothing, so the searches and enumerations then
// treat the switching sets like fixed ones.
bool CCombinationEnvelope::Switches() const
{
    return m_dGammaSup != m_dGammaInf;
}

// Sets from m_nSwitching on hold the fixed load cases.
double CCombinationEnvelope::SetFactor(const CChoice& c, size_t s) const
{
    if (s >= m_nSwitching)
        return kFixedFactor;
    return Switches() && c.favourable[s] ? m_dGammaInf : m_dGammaSup;
}

// A variable that is both leading and flagged accompanying counts once, as leading.
double CCombinationEnvelope::VariableFactor(const CChoice& c, size_t v) const
{
    if (c.nLeading == static_cast<int>(v))
        return m_dGammaQ;
    return c.accompanying[v] ? m_dGammaQ * m_variables[v].dPsi0 : 0.0;
}

// Indices outside values add nothing, so a shorter vector reads as zeros for the missing load
// cases.
void CCombinationEnvelope::Sums(const std::vector<double>& values, std::vector<double>& sets, std::vector<double>& vars) const
{
    auto Sum = [&](const std::vector<int>& cases) {
        double d = 0.0;
        for (int i : cases)
            d += static_cast<size_t>(i) < values.size() ? values[i] : 0.0;
        return d;
    };
    sets.resize(m_sets.size());
    for (size_t s = 0; s < m_sets.size(); ++s)
        sets[s] = Sum(m_sets[s]);
    vars.resize(m_variables.size());
    for (size_t v = 0; v < m_variables.size(); ++v)
        vars[v] = Sum(m_varCases[v]);
}

double CCombinationEnvelope::ValueOf(const CChoice& c, const std::vector<double>& sets, const std::vector<double>& vars) const
{
    double d = 0.0;
    for (size_t s = 0; s < sets.size(); ++s)
        d += SetFactor(c, s) * sets[s];
    for (size_t v = 0; v < vars.size(); ++v)
        d += VariableFactor(c, v) * vars[v];
    return d;
}

double CCombinationEnvelope::Value(const CChoice& c, const std::vector<double>& values) const
{
    std::vector<double> sets;
    std::vector<double> vars;
    Sums(values, sets, vars);
    return ValueOf(c, sets, vars);
}

// Scale of the values: every set at the largest absolute factor it can take and every variable at
// gammaQ, all in absolute value. Times kRoundOff it gives the round-off tolerance; for example, a
// magnitude of 1e4 gives 1e-6.
double CCombinationEnvelope::Magnitude(const std::vector<double>& sets, const std::vector<double>& vars) const
{
    double d = 0.0;
    for (double s : sets)
        d += std::max({ std::fabs(m_dGammaSup), std::fabs(m_dGammaInf), kFixedFactor }) * std::fabs(s);
    for (double v : vars)
        d += std::fabs(m_dGammaQ * v);
    return d;
}

// Decides between members of one group whose accompanying values tie: a variable of a larger
// nAction comes before one of a smaller nAction, and within one action the smaller option number
// comes first.
bool CCombinationEnvelope::MemberBefore(int a, int b) const
{
    // Taking the alternative of a later action leaves the earlier one out: that comes first.
    if (m_variables[a].nAction != m_variables[b].nAction)
        return m_variables[a].nAction > m_variables[b].nAction;
    return m_option[a] < m_option[b];
}

CChoice CCombinationEnvelope::ArgMaxOf(const std::vector<double>& sets, const std::vector<double>& vars, double dTol) const
{
    CArgMaxBuffers buffers;
    CChoice c;
    ArgMaxOf(sets, vars, dTol, buffers, c);
    return c;
}

// Maximises a linear objective greedily. Because sets and vars are the per-set and per-variable
// sums of the objective, each switching set, each group and the leading variable can be chosen on
// their own. Ties within dTol go to the unfavourable factor, to no leading variable, to the first
// leading variable and, within a group, to the member MemberBefore puts first; dTol 0 gives the
// exact maximum.
void CCombinationEnvelope::ArgMaxOf(const std::vector<double>& sets, const std::vector<double>& vars, double dTol,
                                    CArgMaxBuffers& buffers, CChoice& c) const
{
    c.favourable.assign(m_sets.size(), 0);
    c.nLeading = -1;
    c.accompanying.assign(m_variables.size(), 0);
    // A set takes gammaInf only when that is larger by more than dTol, so ties keep gammaSup.
    if (Switches()) {
        for (size_t s = 0; s < m_nSwitching; ++s)
            c.favourable[s] = m_dGammaInf * sets[s] > m_dGammaSup * sets[s] + dTol ? 1 : 0;
    }
    // The best accompanying variable of each group, none where none adds anything.
    std::vector<double>& accValue = buffers.accValue;
    std::vector<int>& accMember = buffers.accMember;
    accValue.assign(m_groups.size(), 0.0);
    accMember.assign(m_groups.size(), -1);
    double dTotal = 0.0;
    // Example: with gammaQ 1.5 and a group whose members have psi0 0.7 and 0.5 and sums 10 and 20,
    // the accompanying values are 10.5 and 15, so the second member is taken with accValue 15.
    for (size_t g = 0; g < m_groups.size(); ++g) {
        double dBest = 0.0;
        for (int m : m_groups[g]) {
            if (m_variables[m].dPsi0 > 0.0)
                dBest = std::max(dBest, m_dGammaQ * m_variables[m].dPsi0 * vars[m]);
        }
        // A group whose best value lies within round-off of zero accompanies nothing and keeps
        // accMember -1.
        if (dBest <= dTol)
            continue;
        for (int m : m_groups[g]) {
            if (m_variables[m].dPsi0 > 0.0 && m_dGammaQ * m_variables[m].dPsi0 * vars[m] >= dBest - dTol &&
                (accMember[g] < 0 || MemberBefore(m, accMember[g])))
                accMember[g] = m;
        }
        accValue[g] = m_dGammaQ * m_variables[accMember[g]].dPsi0 * vars[accMember[g]];
        dTotal += accValue[g];
    }
    // The leading variable: none (only the permanent sets) first.
    const bool bBase = !m_sets.empty();
    double dMax = bBase ? 0.0 : -std::numeric_limits<double>::infinity();
    std::vector<double>& lead = buffers.lead;
    lead.resize(m_variables.size());
    for (size_t v = 0; v < m_variables.size(); ++v) {
        lead[v] = m_dGammaQ * vars[v] + dTotal - accValue[m_groupOf[v]];
        dMax = std::max(dMax, lead[v]);
    }
    // The base combination wins ties within dTol, and then nothing accompanies, as accompanying
    // variables need a leading one.
    if (bBase && 0.0 >= dMax - dTol)
        return;
    // The first variable within dTol of the maximum leads.
    for (size_t v = 0; v < m_variables.size() && c.nLeading < 0; ++v) {
        if (lead[v] >= dMax - dTol)
            c.nLeading = static_cast<int>(v);
    }
    // Only reached when there are neither variables nor sets.
    if (c.nLeading < 0)
        return;
    // Every group other than the leading variable's adds its chosen member.
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (static_cast<int>(g) != m_groupOf[c.nLeading] && accMember[g] >= 0)
            c.accompanying[accMember[g]] = 1;
    }
}

CChoice CCombinationEnvelope::ArgMax(const std::vector<double>& values) const
{
    std::vector<double> sets;
    std::vector<double> vars;
    Sums(values, sets, vars);
    return ArgMaxOf(sets, vars, kRoundOff * Magnitude(sets, vars));
}

// Returns the vertices, counter-clockwise, of the convex hull of the points (value of x, value of
// y) over all combinations. ArgMaxOf serves as support function, so no combination list is formed,
// and each vertex carries the combination that gives it. With bSymmetric the points mirrored at x
// = 0 join in, and only the vertices of that joint hull stay, matched on |x| and y.
std::vector<CVertex> CCombinationEnvelope::Hull(const std::vector<double>& x, const std::vector<double>& y, bool bSymmetric) const
{
    std::vector<double> sx, vx, sy, vy;
    Sums(x, sx, vx);
    Sums(y, sy, vy);
    // Round-off of each value on its own scale.
    const double dTolX = kRoundOff * Magnitude(sx, vx);
    const double dTolY = kRoundOff * Magnitude(sy, vy);
    std::vector<double> s(sx.size());
    std::vector<double> v(vx.size());
    // The combination of the largest value in the direction (a, b): the exact largest while the
    // hull is searched, the first of those within round-off when a vertex is named.
    // A hull has some vertices per variable, each found in a few directions: the oracle's
    // buffers and the vertices being tried serve them all.
    CArgMaxBuffers buffers;
    auto Oracle = [&](double a, double b, bool bFirst, CVertex& p) {
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = a * sx[i] + b * sy[i];
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = a * vx[i] + b * vy[i];
        // A direction's tolerance combines both scales, since a · x + b · y may be off by |a| ·
        // dTolX + |b| · dTolY.
        ArgMaxOf(s, v, bFirst ? std::fabs(a) * dTolX + std::fabs(b) * dTolY : 0.0, buffers, p.choice);
        p.x = ValueOf(p.choice, sx, vx);
        p.y = ValueOf(p.choice, sy, vy);
    };
    // Points within the tolerances of both coordinates count as one point.
    auto Same = [&](const CVertex& a, const CVertex& b) { return std::fabs(a.x - b.x) <= dTolX && std::fabs(a.y - b.y) <= dTolY; };
    // Tells whether c lies beyond the line through a with normal (nx, ny) by more than round-off.
    auto Beyond = [&](double nx, double ny, const CVertex& a, const CVertex& c) {
        return nx * (c.x - a.x) + ny * (c.y - a.y) > std::fabs(nx) * dTolX + std::fabs(ny) * dTolY;
    };

    // Quickhull with the combination of the largest value in a direction: each edge is split
    // at the point farthest beyond it until none lies beyond. The hull of the combinations has
    // at most two vertices per variable and leading variable: more steps mean round-off, and
    // the search stops.
    std::vector<CVertex> hull;
    CVertex right;
    CVertex left;
    // The largest and smallest x start the hull. When they coincide within round-off, all points
    // share one x, and the largest and smallest y span it instead.
    Oracle(1.0, 0.0, false, right);
    Oracle(-1.0, 0.0, false, left);
    if (std::fabs(right.x - left.x) <= dTolX) {
        Oracle(0.0, 1.0, false, right);
        Oracle(0.0, -1.0, false, left);
    }
    // For example, 2 sets and 3 variables give 4 · 6 · 4 = 96 steps.
    size_t nSteps = 4 * (m_sets.size() + m_variables.size() + 1) * (m_variables.size() + 1);
    // One vertex tried per depth of the search (a deque keeps them in place as it grows).
    std::deque<CVertex> tried;
    // (nx, ny) is the edge a → b turned clockwise, the outward normal of a hull built
    // counter-clockwise. From the rightmost to the leftmost point it points up, so the first
    // Expand builds the upper chain and the second the lower one.
    std::function<void(const CVertex&, const CVertex&, size_t)> Expand = [&](const CVertex& a, const CVertex& b, size_t nDepth) {
        const double nx = b.y - a.y;
        const double ny = a.x - b.x;
        if (nSteps == 0)
            return;
        --nSteps;
        // tried[nDepth] is overwritten by each call at that depth. This is allowed because c is
        // copied into hull before Expand(c, b) goes deeper, and deeper calls use other slots; a
        // deque never moves its elements on emplace_back, so the reference c stays valid.
        if (tried.size() <= nDepth)
            tried.emplace_back();
        CVertex& c = tried[nDepth];
        Oracle(nx, ny, false, c);
        // When no point lies beyond the edge, or the farthest point is one of its ends, the edge
        // belongs to the hull.
        if (!Beyond(nx, ny, a, c) || Same(c, a) || Same(c, b))
            return;
        // Built in order: the points of a → c, then c, then those of c → b, so hull stays
        // counter-clockwise.
        Expand(a, c, nDepth + 1);
        hull.push_back(c);
        Expand(c, b, nDepth + 1);
    };
    hull.push_back(right);
    // When both ends are one point, the hull is that point alone.
    if (!Same(right, left)) {
        Expand(right, left, 0);
        hull.push_back(left);
        Expand(left, right, 0);
    }
    // The points of the largest x or y may lie inside an edge: they are no vertices.
    for (bool bRemoved = true; bRemoved && hull.size() > 2;) {
        bRemoved = false;
        for (size_t i = 0; i < hull.size() && hull.size() > 2; ++i) {
            const CVertex& prev = hull[(i + hull.size() - 1) % hull.size()];
            const CVertex& next = hull[(i + 1) % hull.size()];
            if (!Beyond(next.y - prev.y, prev.x - next.x, prev, hull[i])) {
                hull.erase(hull.begin() + i);
                bRemoved = true;
                break;
            }
        }
    }

    // Each vertex by the first combination that gives it: the largest value in a direction
    // inside its normal cone leaves only the variables without effect to the order.
    const size_t n = hull.size();
    CVertex first;
    for (size_t i = 0; i < n && n > 1; ++i) {
        const CVertex& prev = hull[(i + n - 1) % n];
        const CVertex& next = hull[(i + 1) % n];
        double dx = 0.0;
        double dy = 0.0;
        // With two vertices the direction runs from the other vertex to this one. Otherwise it
        // bisects the unit outward normals of the two edges at the vertex, the middle of its
        // normal cone, where no other vertex ties with it.
        if (n == 2) {
            dx = hull[i].x - next.x;
            dy = hull[i].y - next.y;
        } else {
            const double ax = hull[i].y - prev.y;
            const double ay = prev.x - hull[i].x;
            const double bx = next.y - hull[i].y;
            const double by = hull[i].x - next.x;
            const double la = std::hypot(ax, ay);
            const double lb = std::hypot(bx, by);
            // A zero-length edge gives no normal, so the vertex keeps the combination found during
            // the search.
            if (la <= 0.0 || lb <= 0.0)
                continue;
            dx = ax / la + bx / lb;
            dy = ay / la + by / lb;
        }
        Oracle(dx, dy, true, first);
        // The first combination is taken only when the tolerant search lands on this very vertex.
        if (Same(first, hull[i]))
            hull[i].choice = first.choice;
    }
    // For a single point every combination gives it, so the choice of the zero objective is the
    // first: without a leading variable when there are sets, otherwise with variable 0 leading.
    if (n == 1)
        hull[0].choice = ArgMaxOf(std::vector<double>(sx.size(), 0.0), std::vector<double>(vx.size(), 0.0), 0.0);
    if (!bSymmetric)
        return hull;

    // Of the points and their mirror images: the vertices of the hull of both.
    std::vector<CVertex> all;
    // Each hull vertex and its mirror image at x = 0, both keeping their combination.
    for (const CVertex& p : hull) {
        all.push_back(p);
        CVertex m = p;
        m.x = -p.x;
        all.push_back(m);
    }
    // Monotone chain: the points are sorted by x then y. The lower chain runs left to right, then
    // the upper chain right to left, and a middle point is dropped unless o → a → b turns
    // counter-clockwise by more than round-off.
    std::sort(all.begin(), all.end(), [](const CVertex& a, const CVertex& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<CVertex> chain(2 * all.size());
    size_t k = 0;
    auto Turns = [&](const CVertex& o, const CVertex& a, const CVertex& b) { return Beyond(b.y - o.y, o.x - b.x, o, a); };
    for (size_t i = 0; i < all.size(); ++i) {
        while (k >= 2 && !Turns(chain[k - 2], chain[k - 1], all[i]))
            --k;
        chain[k++] = all[i];
    }
    // With t = k + 1 the upper chain cannot pop points of the lower one.
    for (size_t i = all.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && !Turns(chain[k - 2], chain[k - 1], all[i]))
            --k;
        chain[k++] = all[i];
    }
    // The last point of the chain repeats the first.
    chain.resize(k > 1 ? k - 1 : k);
    std::vector<CVertex> kept;
    // Kept are the original vertices whose point or mirror image is a vertex of the joint hull, in
    // hull order; comparing |x| matches both.
    for (const CVertex& p : hull) {
        for (const CVertex& q : chain) {
            if (std::fabs(std::fabs(q.x) - std::fabs(p.x)) <= dTolX && std::fabs(q.y - p.y) <= dTolY) {
                kept.push_back(p);
                break;
            }
        }
    }
    return kept;
}

// Finds the combination whose point (value of x, value of y) is best by better, starting from the
// best hull vertex and refining it by a layered search. It returns false when a layer keeps more
// than nMaxStates partial combinations, and best then holds that vertex's combination. Both the
// pruning bound and the per-state filter keep larger x and smaller y, so both rely on better
// favouring those.
bool CCombinationEnvelope::Best(const std::vector<double>& x, const std::vector<double>& y, const Better& better,
                                size_t nMaxStates, CChoice& best) const
{
    std::vector<double> sx, vx, sy, vy;
    Sums(x, sx, vx);
    Sums(y, sy, vy);
    const double dTolX = kRoundOff * Magnitude(sx, vx);
    const double dTolY = kRoundOff * Magnitude(sy, vy);

    // The best vertex of the hull bounds what a partial combination must still be able to reach.
    CVertex incumbent;
    bool bHave = false;
    for (const CVertex& p : Hull(x, y, false)) {
        // Ties of value go to the combination that Before puts first.
        if (!bHave || better(p.x, p.y, incumbent.x, incumbent.y) ||
            (!better(incumbent.x, incumbent.y, p.x, p.y) && Before(p.choice, incumbent.choice)))
            incumbent = p;
        bHave = true;
    }
    best = incumbent.choice;

    // The combinations are built set by set and group by group, keeping of the partial ones only
    // those that no other beats in both values (per state: without leading variable and without
    // an accompanying one, without leading variable but with one, with one) and that can still
    // beat the best vertex.
    enum { kOut, kUnfavourable, kFavourable, kAccompanying, kLeading };
    struct COption
    {
        double dx, dy;
        int nKind;
        int nIndex;     // set or variable
    };
    std::vector<std::vector<COption>> items;
    double dBaseX = 0.0;
    double dBaseY = 0.0;
    // Layers of the switching sets run from the last set to the first. When factors don't switch,
    // and for the fixed set, the value goes straight into the base of every state.
    for (size_t s = m_sets.size(); s-- > 0;) {
        if (!Switches() || s >= m_nSwitching) {
            const double dFactor = s >= m_nSwitching ? kFixedFactor : m_dGammaSup;
            dBaseX += dFactor * sx[s];
            dBaseY += dFactor * sy[s];
            continue;
        }
        items.push_back({ { m_dGammaSup * sx[s], m_dGammaSup * sy[s], kUnfavourable, static_cast<int>(s) },
                          { m_dGammaInf * sx[s], m_dGammaInf * sy[s], kFavourable, static_cast<int>(s) } });
    }
    // The set layers stay in front; only the group layers are sorted below.
    const size_t nPermanent = items.size();
    int nFreeLeading = -1;     // first variable of a group without effect
    // A group with no effect on x or y beyond round-off gets no layer, since its members can
    // change neither value.
    for (const std::vector<int>& group : m_groups) {
        bool bEffect = false;
        for (int m : group)
            bEffect = bEffect || std::fabs(m_dGammaQ * vx[m]) > dTolX || std::fabs(m_dGammaQ * vy[m]) > dTolY;
        if (!bEffect) {
            // Of such groups only the smallest first member is kept, as the one free leading
            // variable offered at the end.
            nFreeLeading = nFreeLeading < 0 ? group.front() : std::min(nFreeLeading, group.front());
            continue;
        }
        // A group layer offers three kinds of option: leave the group out, take one member
        // accompanying (where psi0 > 0), or take one member leading. One option per layer means at
        // most one member of an exclusive set.
        std::vector<COption> options = { { 0.0, 0.0, kOut, -1 } };
        for (int m : group) {
            const double dPsi0 = m_variables[m].dPsi0;
            if (dPsi0 > 0.0)
                options.push_back({ m_dGammaQ * dPsi0 * vx[m], m_dGammaQ * dPsi0 * vy[m], kAccompanying, m });
            options.push_back({ m_dGammaQ * vx[m], m_dGammaQ * vy[m], kLeading, m });
        }
        items.push_back(options);
    }
    // The large ones first, so that what is left to add soon bounds the partial combinations.
    auto Size = [](const std::vector<COption>& options) {
        double d = 0.0;
        for (const COption& o : options)
            d = std::max(d, std::max(std::fabs(o.dx), std::fabs(o.dy)));
        return d;
    };
    std::stable_sort(items.begin() + nPermanent, items.end(),
                     [&](const std::vector<COption>& a, const std::vector<COption>& b) { return Size(a) > Size(b); });
    // A last layer lets a variable without effect lead, so combinations whose accompanying
    // variables need a leading one are reached without changing the values.
    if (nFreeLeading >= 0)
        items.push_back({ { 0.0, 0.0, kOut, -1 }, { 0.0, 0.0, kLeading, nFreeLeading } });
    // restX[k] and restY[k] are the largest x and the smallest y that the layers from k on can
    // still add, and the entries at items.size() are 0. For example, layers with dx in {0, 3} and
    // {-1, 2} give restX[0] = 5.
    std::vector<double> restX(items.size() + 1, 0.0);
    std::vector<double> restY(items.size() + 1, 0.0);
    for (size_t k = items.size(); k-- > 0;) {
        double dMaxX = -std::numeric_limits<double>::infinity();
        double dMinY = std::numeric_limits<double>::infinity();
        for (const COption& o : items[k]) {
            dMaxX = std::max(dMaxX, o.dx);
            dMinY = std::min(dMinY, o.dy);
        }
        restX[k] = restX[k + 1] + dMaxX;
        restY[k] = restY[k + 1] + dMinY;
    }

    // Of every layer but the one being built only the step of each state is kept: its parent
    // in the layer before and its option. The buffers are the envelope's, so that the searches
    // of a calculation (hundreds, each of some hundred layers) neither take memory anew nor
    // make the heap give it back and take it again.
    CSearchBuffers& w = m_search;
    // Layer 0 holds the one base state: fixed and non-switching sets, no leading and no
    // accompanying variable. Its step is a dummy, since ChoiceOf never reads layer 0's steps.
    w.history.assign(1, CStep{ -1, -1 });
    w.start.assign(1, 0);
    w.from.assign(1, CState{ dBaseX, dBaseY, -1, -1, 0 });
    // The combination of a state of layer nLayer that took option nOption after its parent.
    auto ChoiceOf = [&](int nParent, int nOption, size_t nLayer) {
        CChoice c;
        c.favourable.assign(m_sets.size(), 0);
        c.accompanying.assign(m_variables.size(), 0);
        // Walks back layer by layer: the option of layer k is items[k - 1][nOption], and the
        // parent's step is read from layer k - 1's block of history. Options of kind kOut and
        // kUnfavourable leave their flags at 0.
        for (size_t k = nLayer; k > 0; --k) {
            const COption& opt = items[k - 1][nOption];
            if (opt.nKind == kFavourable)
                c.favourable[opt.nIndex] = 1;
            else if (opt.nKind == kAccompanying)
                c.accompanying[opt.nIndex] = 1;
            else if (opt.nKind == kLeading)
                c.nLeading = opt.nIndex;
            if (k > 1) {
                const CStep& step = w.history[w.start[k - 1] + nParent];
                nParent = step.nParent;
                nOption = step.nOption;
            }
        }
        return c;
    };
    auto ChoiceOfState = [&](const CState& st, size_t nLayer) { return ChoiceOf(st.nParent, st.nOption, nLayer); };
    // A layer's states are in the order of their state and, within it, of the larger x (of
    // equal ones the first formed: by parent, then option). One option added to the states of
    // one state keeps that order, so that a layer is merged from such runs instead of sorted.
    auto First = [](const CState& a, const CState& b) {
        if (a.x > b.x || b.x > a.x)
            return a.x > b.x;
        if (a.nParent != b.nParent)
            return a.nParent < b.nParent;
        return a.nOption < b.nOption;
    };
    // The states are 0 (no leading and no accompanying variable), 1 (an accompanying but no
    // leading one) and 2 (a leading one). Because from is ordered by state, stateEnd becomes the
    // end of each state's block.
    for (size_t k = 0; k < items.size(); ++k) {
        const std::vector<CState>& from = w.from;
        size_t stateEnd[3] = { 0, 0, 0 };
        for (const CState& st : from)
            stateEnd[static_cast<int>(st.nState)]++;
        // Prefix sums: stateEnd[s] is where state s's block ends in from.
        stateEnd[1] += stateEnd[0];
        stateEnd[2] += stateEnd[1];
        w.to.clear();
        w.runs.clear();
        for (size_t o = 0; o < items[k].size(); ++o) {
            const COption& opt = items[k][o];
            for (int nFrom = 0; nFrom < 3; ++nFrom) {
                char nState = static_cast<char>(nFrom);
                // A second leading variable is refused. A leading one moves any state to 2, and an
                // accompanying one moves state 0 to 1.
                if (opt.nKind == kLeading) {
                    if (nState == 2)
                        continue;
                    nState = 2;
                } else if (opt.nKind == kAccompanying && nState == 0) {
                    nState = 1;
                }
                const size_t nBegin = w.to.size();
                for (size_t i = nFrom > 0 ? stateEnd[nFrom - 1] : 0; i < stateEnd[nFrom]; ++i) {
                    const double dx = from[i].x + opt.dx;
                    const double dy = from[i].y + opt.dy;
                    // A state is pruned when even the largest x and smallest y still to come
                    // cannot beat the incumbent.
                    if (better(incumbent.x, incumbent.y, dx + restX[k + 1], dy + restY[k + 1]))
                        continue;
                    w.to.push_back({ dx, dy, static_cast<int>(i), static_cast<short>(o), nState });
                }
                // Each option and parent state gives one run, already in First's order because
                // from is.
                if (w.to.size() > nBegin)
                    w.runs.push_back({ nBegin, w.to.size(), nState });
            }
        }
        // Per state its runs merged, the short ones first.
        std::stable_sort(w.runs.begin(), w.runs.end(), [](const CRun& a, const CRun& b) {
            return a.nState != b.nState ? a.nState < b.nState : a.nEnd - a.nBegin < b.nEnd - b.nBegin;
        });
        std::vector<CState>& kept = w.kept;
        kept.clear();
        // The runs of one state are merged, then filtered.
        for (size_t nRun = 0; nRun < w.runs.size();) {
            const CState* pBegin = w.to.data() + w.runs[nRun].nBegin;
            const CState* pEnd = w.to.data() + w.runs[nRun].nEnd;
            size_t nRunEnd = nRun + 1;
            // A state with a single run needs no copy and is read in place.
            if (nRunEnd < w.runs.size() && w.runs[nRunEnd].nState == w.runs[nRun].nState) {
                w.merged.assign(pBegin, pEnd);
                for (; nRunEnd < w.runs.size() && w.runs[nRunEnd].nState == w.runs[nRun].nState; ++nRunEnd) {
                    const CRun& r = w.runs[nRunEnd];
                    w.merging.resize(w.merged.size() + (r.nEnd - r.nBegin));
                    std::merge(w.merged.begin(), w.merged.end(), w.to.begin() + r.nBegin, w.to.begin() + r.nEnd, w.merging.begin(),
                               First);
                    w.merged.swap(w.merging);
                }
                pBegin = w.merged.data();
                pEnd = pBegin + w.merged.size();
            }
            // Pareto filter in order of falling x: a state is kept only when its y lies below
            // every kept one's by more than dTolY. A state equal to the last kept one within
            // round-off replaces it when Before puts its combination first.
            double dMinY = std::numeric_limits<double>::infinity();
            size_t nHolder = 0;
            for (const CState* p = pBegin; p < pEnd; ++p) {
                const CState& st = *p;
                if (st.y < dMinY - dTolY) {
                    nHolder = kept.size();
                    kept.push_back(st);
                    dMinY = st.y;
                } else if (std::fabs(st.x - kept[nHolder].x) <= dTolX && std::fabs(st.y - kept[nHolder].y) <= dTolY &&
                           Before(ChoiceOfState(st, k + 1), ChoiceOfState(kept[nHolder], k + 1))) {
                    // Of equal points the first combination.
                    kept[nHolder] = st;
                }
            }
            nRun = nRunEnd;
        }
        // With too many non-dominated states the search is given up, and best keeps the hull
        // vertex's combination.
        if (kept.size() > nMaxStates)
            return false;
        // start[k + 1] is where layer k + 1's steps begin in history, in the order of w.from.
        w.start.push_back(w.history.size());
        for (const CState& st : kept)
            w.history.push_back(CStep{ st.nParent, st.nOption });
        w.from.swap(kept);
    }

    // Of the final states, one with an accompanying but no leading variable is no combination, and
    // neither is the empty one when there are no sets.
    int nBest = -1;
    const size_t nLast = items.size();
    const std::vector<CState>& last = w.from;
    for (size_t i = 0; i < last.size(); ++i) {
        const CState& st = last[i];
        if (st.nState == 1 || (st.nState == 0 && m_sets.empty()))
            continue;
        const CState* pBest = nBest < 0 ? nullptr : &last[nBest];
        if (!pBest || better(st.x, st.y, pBest->x, pBest->y) ||
            (!better(pBest->x, pBest->y, st.x, st.y) && Before(ChoiceOfState(st, nLast), ChoiceOfState(*pBest, nLast))))
            nBest = static_cast<int>(i);
    }
    // When no final state survived the pruning, the hull vertex stands.
    if (nBest < 0)
        return true;
    // The winner's exact values decide against the incumbent, not the sums accumulated during the
    // search.
    const CChoice c = ChoiceOfState(last[nBest], nLast);
    const double dx = ValueOf(c, sx, vx);
    const double dy = ValueOf(c, sy, vy);
    if (better(dx, dy, incumbent.x, incumbent.y) || (!better(incumbent.x, incumbent.y, dx, dy) && Before(c, incumbent.choice)))
        best = c;
    return true;
}

// Returns pairs (load case id, factor), sorted by id then factor, without factor 0. A load case in
// several sets or variables appears once per membership, and ids outside the envelope's load cases
// stay, as they come from m_setCases and the variables' loadCases.
CCombinationEnvelope::Factors CCombinationEnvelope::FactorsOf(const CChoice& c) const
{
    Factors factors;
    for (size_t s = 0; s < m_setCases.size(); ++s) {
        for (int nCase : m_setCases[s])
            factors.emplace_back(nCase, SetFactor(c, s));
    }
    for (size_t v = 0; v < m_variables.size(); ++v) {
        const double dFactor = VariableFactor(c, v);
        if (dFactor != 0.0) {
            for (int nCase : m_variables[v].loadCases)
                factors.emplace_back(nCase, dFactor);
        }
    }
    // Dropping zeros lets a set at factor 0 compare equal to a combination without it in the
    // duplicate checks of Results and All.
    factors.erase(std::remove_if(factors.begin(), factors.end(), [](const std::pair<int, double>& f) { return f.second == 0.0; }),
                  factors.end());
    std::sort(factors.begin(), factors.end());
    return factors;
}

// For the action that begins at variable nStart, returns the option number of its accompanying
// member, or 0 when none accompanies.
int CCombinationEnvelope::ActionValue(const CChoice& c, size_t nStart) const
{
    for (size_t v = nStart; v < m_variables.size() && m_actionStart[v] == static_cast<int>(nStart); ++v) {
        if (c.accompanying[v])
            return m_option[v];
    }
    return 0;
}

// Orders combinations the way All and Stream form them. First come the favourable flags, with the
// last set deciding first because NextPermanent counts with the first set fastest, and
// unfavourable before favourable. Then the leading variable, none first; then action by action the
// member taken, none first, as Accompany tries leaving an action out before its members.
bool CCombinationEnvelope::Before(const CChoice& a, const CChoice& b) const
{
    for (size_t s = m_sets.size(); s-- > 0;) {
        if (a.favourable[s] != b.favourable[s])
            return a.favourable[s] < b.favourable[s];
    }
    if (a.nLeading != b.nLeading)
        return a.nLeading < b.nLeading;
    for (size_t v = 0; v < m_variables.size(); ++v) {
        if (m_actionStart[v] != static_cast<int>(v))
            continue;
        const int na = ActionValue(a, v);
        const int nb = ActionValue(b, v);
        if (na != nb)
            return na < nb;
    }
    return false;
}

// Example: variables 0 and 2 both have psi0 1, with 2 leading and 0 accompanying; they become 0
// leading and 2 accompanying, and both factors stay gammaQ. Only the first such earlier variable
// is swapped.
CChoice CCombinationEnvelope::Canonical(CChoice c) const
{
    // With psi0 1 an accompanying variable acts as a leading one: the generator forms the
    // combination first with the first of them leading.
    if (c.nLeading < 0 || m_variables[c.nLeading].dPsi0 != 1.0)
        return c;
    for (int v = 0; v < c.nLeading; ++v) {
        if (c.accompanying[v] && m_variables[v].dPsi0 == 1.0) {
            c.accompanying[v] = 0;
            c.accompanying[c.nLeading] = 1;
            c.nLeading = v;
            break;
        }
    }
    return c;
}

// Returns the factor lists of the choices in Before's order after Canonical. A choice whose
// factors are empty or equal an earlier one's is left out, so the first of equal combinations
// stays.
std::vector<CCombinationEnvelope::CResult> CCombinationEnvelope::Results(const std::vector<CChoice>& choices) const
{
    std::vector<CChoice> sorted;
    for (const CChoice& c : choices)
        sorted.push_back(Canonical(c));
    std::stable_sort(sorted.begin(), sorted.end(), [this](const CChoice& a, const CChoice& b) { return Before(a, b); });
    std::vector<CResult> results;
    std::set<Factors> seen;
    for (const CChoice& c : sorted) {
        CResult r;
        r.nLeading = c.nLeading;
        r.factors = FactorsOf(c);
        if (!r.factors.empty() && seen.insert(r.factors).second)
            results.push_back(r);
    }
    return results;
}

// Returns every combination in Before's order, one per distinct factor list and none with empty
// factors. It stops as soon as more than nMax are held, so a result of nMax + 1 choices marks a
// list cut short.
std::vector<CChoice> CCombinationEnvelope::All(size_t nMax) const
{
    std::vector<CChoice> result;
    std::set<Factors> seen;
    CChoice c;
    c.favourable.assign(m_sets.size(), 0);
    c.accompanying.assign(m_variables.size(), 0);
    auto Emit = [&]() {
        const Factors factors = FactorsOf(c);
        if (!factors.empty() && seen.insert(factors).second)
            result.push_back(c);
        return result.size() <= nMax;
    };
    // Holds the exclusive sets already taken by the leading and accompanying variables.
    std::set<int> used;
    // Every way of taking or leaving out the actions from the variable v on.
    std::function<bool(size_t)> Accompany = [&](size_t v) {
        if (v >= m_variables.size())
            return Emit();
        size_t nEnd = v;
        while (nEnd < m_variables.size() && m_actionStart[nEnd] == static_cast<int>(v))
            ++nEnd;
        // Leaving the action out comes first, matching Before.
        if (!Accompany(nEnd))
            return false;
        // The action of the leading variable takes no accompanying member.
        if (c.nLeading >= static_cast<int>(v) && c.nLeading < static_cast<int>(nEnd))
            return true;
        for (size_t w = v; w < nEnd; ++w) {
            const int nSet = m_variables[w].nExclusive;
            if (m_variables[w].dPsi0 <= 0.0 || (nSet >= 0 && used.count(nSet)))
                continue;
            c.accompanying[w] = 1;
            if (nSet >= 0)
                used.insert(nSet);
            const bool bGo = Accompany(nEnd);
            c.accompanying[w] = 0;
            if (nSet >= 0)
                used.erase(nSet);
            if (!bGo)
                return false;
        }
        return true;
    };
    // For each pattern of favourable flags: the base combination, then each leading variable, its
    // own exclusive set marked used, with every way of accompanying it.
    for (;;) {
        c.nLeading = -1;
        if (!Emit())
            return result;
        for (size_t v = 0; v < m_variables.size(); ++v) {
            c.nLeading = static_cast<int>(v);
            used.clear();
            if (m_variables[v].nExclusive >= 0)
                used.insert(m_variables[v].nExclusive);
            if (!Accompany(0))
                return result;
        }
        if (!NextPermanent(c))
            return result;
    }
}

// Counts the flags of the switching sets as a binary number with set 0 lowest: 00 → 10 → 01 → 11.
// Returns false after the last pattern, with every flag back at 0, or when factors don't switch.
bool CCombinationEnvelope::NextPermanent(CChoice& c) const
{
    // The first set switching fastest.
    size_t s = 0;
    while (Switches() && s < m_nSwitching && c.favourable[s]) {
        c.favourable[s] = 0;
        ++s;
    }
    if (!Switches() || s == m_nSwitching)
        return false;
    c.favourable[s] = 1;
    return true;
}

// Visits the combinations in All's order, each with its factored sum of effects. effects[i] holds
// one value per quantity for load case index i, and each must be at least as long as the first.
// Combinations with equal factor lists are each visited, those without any acting load case are
// skipped, and a false from visit stops the walk with false.
bool CCombinationEnvelope::Stream(const std::vector<std::vector<double>>& effects, const Visit& visit) const
{
    const size_t nLength = effects.empty() ? 0 : effects.front().size();
    auto SumOf = [&](const std::vector<int>& cases) {
        std::vector<double> sum(nLength, 0.0);
        for (int i : cases) {
            if (static_cast<size_t>(i) < effects.size()) {
                for (size_t q = 0; q < nLength; ++q)
                    sum[q] += effects[i][q];
            }
        }
        return sum;
    };
    std::vector<std::vector<double>> sets;
    for (const std::vector<int>& s : m_sets)
        sets.push_back(SumOf(s));
    std::vector<std::vector<double>> vars;
    for (const std::vector<int>& v : m_varCases)
        vars.push_back(SumOf(v));
    // Gives the exclusive sets dense numbers, so used can be a flat vector.
    std::map<int, int> exclusive;
    for (const CVariable& v : m_variables) {
        if (v.nExclusive >= 0)
            exclusive.emplace(v.nExclusive, static_cast<int>(exclusive.size()));
    }
    std::vector<char> used(exclusive.size(), 0);
    auto Exclusive = [&](size_t v) { return m_variables[v].nExclusive >= 0 ? exclusive[m_variables[v].nExclusive] : -1; };

    CChoice c;
    c.favourable.assign(m_sets.size(), 0);
    c.accompanying.assign(m_variables.size(), 0);
    // One sum per action taken, in the order of the walk.
    std::vector<std::vector<double>> taken(m_variables.size() + 1, std::vector<double>(nLength));
    std::vector<double> base(nLength);
    // Every way of taking or leaving out the actions from the variable v on, as All forms them;
    // bAny: a load case acts.
    std::function<bool(size_t, size_t, const std::vector<double>&, bool)> Accompany =
        [&](size_t v, size_t nDepth, const std::vector<double>& sum, bool bAny) {
            if (v >= m_variables.size())
                return !bAny || visit(c, sum);
            size_t nEnd = v;
            while (nEnd < m_variables.size() && m_actionStart[nEnd] == static_cast<int>(v))
                ++nEnd;
            if (!Accompany(nEnd, nDepth, sum, bAny))
                return false;
            if (c.nLeading >= static_cast<int>(v) && c.nLeading < static_cast<int>(nEnd))
                return true;
            for (size_t w = v; w < nEnd; ++w) {
                const int nSet = Exclusive(w);
                if (m_variables[w].dPsi0 <= 0.0 || (nSet >= 0 && used[nSet]))
                    continue;
                // taken[d] holds the sum after d actions taken. A deeper call writes only taken[d
                // + 1] and beyond, so the sum a call was given stays intact.
                std::vector<double>& to = taken[nDepth];
                const double dFactor = m_dGammaQ * m_variables[w].dPsi0;
                const std::vector<double>& e = vars[w];
                for (size_t q = 0; q < nLength; ++q)
                    to[q] = sum[q] + dFactor * e[q];
                c.accompanying[w] = 1;
                if (nSet >= 0)
                    used[nSet] = 1;
                const bool bGo = Accompany(nEnd, nDepth + 1, to, bAny || !m_variables[w].loadCases.empty());
                c.accompanying[w] = 0;
                if (nSet >= 0)
                    used[nSet] = 0;
                if (!bGo)
                    return false;
            }
            return true;
        };
    std::vector<double> lead(nLength);
    for (;;) {
        // The permanent part for the current pattern of favourable flags.
        std::fill(base.begin(), base.end(), 0.0);
        for (size_t s = 0; s < m_sets.size(); ++s) {
            const double dFactor = SetFactor(c, s);
            for (size_t q = 0; q < nLength; ++q)
                base[q] += dFactor * sets[s][q];
        }
        // With any set, even one of ids unknown to the envelope, the base combination counts as
        // acting.
        const bool bAny = !m_setCases.empty();
        c.nLeading = -1;
        if (bAny && !visit(c, base))
            return false;
        for (size_t v = 0; v < m_variables.size(); ++v) {
            c.nLeading = static_cast<int>(v);
            std::fill(used.begin(), used.end(), 0);
            if (Exclusive(v) >= 0)
                used[Exclusive(v)] = 1;
            for (size_t q = 0; q < nLength; ++q)
                lead[q] = base[q] + m_dGammaQ * vars[v][q];
            if (!Accompany(0, 0, lead, bAny || !m_variables[v].loadCases.empty()))
                return false;
        }
        if (!NextPermanent(c))
            return true;
    }
}

// Estimates how many combinations All and Stream form before duplicates and empty ones are
// dropped. Example: one switching set and two variables, each in an action of its own with psi0 >
// 0, give the base 1 plus 2 ways per leading variable (the other action out or in). That is 5 in
// all, times 2 patterns, so 10.
double CCombinationEnvelope::Count() const
{
    // Per leading variable the ways of taking the actions, action by action, by the exclusive
    // sets already used. Only sets that reach over more than one action restrict them; of
    // those, the first eight are counted, the others left out (the count grows).
    const int kMaxBits = 8;
    std::map<int, std::set<int>> actionsOf;
    for (const CVariable& v : m_variables) {
        if (v.nExclusive >= 0)
            actionsOf[v.nExclusive].insert(v.nAction);
    }
    // One bit per restricting set; ways[u] counts the ways that reach the set of used bits u.
    std::map<int, int> bit;
    for (const auto& a : actionsOf) {
        if (a.second.size() > 1 && static_cast<int>(bit.size()) < kMaxBits)
            bit.emplace(a.first, static_cast<int>(bit.size()));
    }
    auto Bit = [&](size_t v) {
        const auto it = bit.find(m_variables[v].nExclusive);
        return it != bit.end() ? 1u << it->second : 0u;
    };
    const size_t nStates = size_t(1) << bit.size();
    double dCount = m_setCases.empty() ? 0.0 : 1.0;
    std::vector<double> ways(nStates);
    std::vector<double> next(nStates);
    for (size_t nLead = 0; nLead < m_variables.size(); ++nLead) {
        std::fill(ways.begin(), ways.end(), 0.0);
        // The leading variable's set starts as used.
        ways[Bit(nLead)] = 1.0;
        for (size_t v = 0; v < m_variables.size();) {
            size_t nEnd = v;
            while (nEnd < m_variables.size() && m_actionStart[nEnd] == static_cast<int>(v))
                ++nEnd;
            // The action of the leading variable adds no accompanying member.
            if (nLead < v || nLead >= nEnd) {
                // next starts as ways, which stands for leaving the action out. Each member with
                // psi0 > 0 whose set is still free then adds its ways to the state with its bit
                // set.
                next = ways;
                for (size_t u = 0; u < nStates; ++u) {
                    for (size_t w = v; w < nEnd && ways[u] != 0.0; ++w) {
                        if (m_variables[w].dPsi0 > 0.0 && !(u & Bit(w)))
                            next[u | Bit(w)] += ways[u];
                    }
                }
                ways.swap(next);
            }
            v = nEnd;
        }
        for (double d : ways)
            dCount += d;
    }
    // Every pattern of favourable flags repeats the count.
    const double dPatterns = Switches() ? std::pow(2.0, static_cast<double>(m_nSwitching)) : 1.0;
    return dPatterns * dCount;
}
