// The program's own combinations against every combination formed one by one: the order and
// the rules against the combination generator's, the combination of the largest value, the
// vertices of the hull of two effects and the best point of two effects against the first
// combination in that order that gives them, on tables drawn with a fixed seed so that ties
// (load cases without effect, equal values, psi0 1) and exclusive actions occur.
#include "CCombinationEnvelope.h"
#include "CLoadCombinations.h"
#include "CalcTestSupport.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

typedef CCombinationEnvelope::CChoice CChoice;
typedef CCombinationEnvelope::Factors Factors;

// Keeps every combination.
class CEvery : public CCombinationChooser
{
public:
    std::vector<CChoice> Choose(const CCombinationEnvelope& envelope, bool) override { return envelope.All(100000); }
};

std::vector<std::string> OwnRules(const std::vector<CTestAction>& actions, bool bGammaInf, bool bUltimate)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    AddActions(hInput, actions, {});
    NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "nachweisMitGammaInf", bGammaInf ? 1 : 0);
    std::vector<int> cases;
    for (const CTestAction& a : actions)
        cases.push_back(a.lf);
    CEvery every;
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), CLoadCombinations::Distinct(cases), {}, &every);
    std::vector<std::string> rules;
    for (const CCombination* c : bUltimate ? lk.Ultimate() : lk.Serviceability())
        rules.push_back(c->strRegel);
    NORVIK_CloseDoc(hDoc);
    return rules;
}

// A drawn table: permanent sets and variables over load cases 1..n, and two effects per load
// case, some of them nothing or equal to another's.
struct CTable
{
    std::vector<std::vector<int>> permanent;
    std::vector<CCombinationEnvelope::CVariable> variables;
    std::vector<int> cases;
    std::vector<double> x;
    std::vector<double> y;
};

// A variable action of nOptions alternatives, each a load case numbered on from nCase with a psi0
// drawn from psi; exclusive with the alternative group nAlternative (> 0), else among its own.
void AddDrawnAction(CTable& t, int& nCase, int nAction, int nOptions, int nAlternative, CTestRandom& r, const std::vector<double>& psi)
{
    for (int o = 0; o < nOptions; ++o) {
        CCombinationEnvelope::CVariable v;
        v.loadCases = { ++nCase };
        v.dPsi0 = psi[r.Below(static_cast<int>(psi.size()))];
        v.nAction = nAction;
        v.nExclusive = nAlternative > 0 ? nAlternative : nOptions > 1 ? 9 + nAction : -1;
        t.variables.push_back(v);
    }
}

CTable Draw(unsigned nSeed)
{
    CTestRandom r(nSeed);
    CTable t;
    int nCase = 0;
    const int nSets = r.Below(3) + (nSeed % 5 == 0 ? 0 : 1);
    for (int s = 0; s < nSets; ++s) {
        t.permanent.push_back({ ++nCase });
        if (r.Below(3) == 0)
            t.permanent.back().push_back(++nCase);
    }
    const int nActions = 1 + r.Below(6);
    for (int a = 0; a < nActions; ++a) {
        const int nOptions = r.Below(5) == 0 ? 2 : 1;
        const int nAlternative = r.Below(4) == 0 ? 1 + r.Below(2) : 0;
        AddDrawnAction(t, nCase, a + 1, nOptions, nAlternative, r, { 0.7, 0.6, 1.0, 0.5, 0.0, 0.7 });
    }
    for (int c = 1; c <= nCase; ++c) {
        t.cases.push_back(c);
        const int nKind = r.Below(6);
        if (nKind == 0) {
            t.x.push_back(0.0);
            t.y.push_back(0.0);
        } else if (nKind == 1 && c > 1) {
            t.x.push_back(t.x[c - 2]);
            t.y.push_back(t.y[c - 2]);
        } else if (nKind == 2) {
            t.x.push_back(0.0);
            t.y.push_back(r.Next());
        } else {
            t.x.push_back(r.Next());
            t.y.push_back(r.Next());
        }
    }
    return t;
}

CCombinationEnvelope Envelope(const CTable& t, bool bUltimate)
{
    return bUltimate ? CCombinationEnvelope(t.permanent, t.variables, 1.35, 1.0, 1.5, t.cases)
                     : CCombinationEnvelope(t.permanent, t.variables, 1.0, 1.0, 1.0, t.cases);
}

double Scale(const std::vector<double>& v)
{
    double d = 1e-300;
    for (double e : v)
        d += std::fabs(e);
    return d;
}

// The hull of the points, counter-clockwise, points within dTol of a line through two others
// left out.
std::vector<std::pair<double, double>> HullOf(std::vector<std::pair<double, double>> p, double dTol)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return p;
    std::vector<std::pair<double, double>> h(2 * p.size());
    size_t k = 0;
    auto Cross = [](const std::pair<double, double>& o, const std::pair<double, double>& a, const std::pair<double, double>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    auto Length = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
        return std::fabs(b.first - a.first) + std::fabs(b.second - a.second);
    };
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= dTol * Length(h[k - 2], p[i]))
            --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= dTol * Length(h[k - 2], p[i]))
            --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// A drawn table whose values are few and add up exactly (halves and quarters): equal sums of
// different combinations, psi0 1 and 0.5, actions without effect and exclusive ones.
CTable DrawTies(unsigned nSeed)
{
    CTestRandom r(nSeed);
    CTable t;
    int nCase = 0;
    const int nSets = r.Below(3);
    for (int s = 0; s < nSets; ++s)
        t.permanent.push_back({ ++nCase });
    const int nActions = 5 + r.Below(4);
    for (int a = 0; a < nActions; ++a) {
        const int nOptions = r.Below(4) == 0 ? 2 : 1;
        const int nAlternative = r.Below(5) == 0 ? 1 : 0;
        AddDrawnAction(t, nCase, a + 1, nOptions, nAlternative, r, { 1.0, 1.0, 0.5, 0.0 });
    }
    const double values[] = { 0.0, 0.5, 1.0, -1.0, 0.25, 0.5 };
    for (int c = 1; c <= nCase; ++c) {
        t.cases.push_back(c);
        t.x.push_back(values[r.Below(6)]);
        t.y.push_back(values[r.Below(6)]);
    }
    return t;
}

// As the shear check measures: x above g(y) = min(max(0, 0.4 + 0.5 y), 0.9) needs what x asks;
// else the margin x - g(y) counts, then x, then y.
CCombinationEnvelope::Better ShearLikeBetter()
{
    auto G = [](double y) { return std::min(std::max(0.0, 0.4 + 0.5 * y), 0.9); };
    auto Key = [=](double x, double y) {
        return std::vector<double>{ x > G(y) ? x : 0.0, x - G(y), x, -y };
    };
    return [=](double x1, double y1, double x2, double y2) {
        const std::vector<double> a = Key(x1, y1);
        const std::vector<double> b = Key(x2, y2);
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::fabs(a[i] - b[i]) > 1e-12)
                return a[i] > b[i];
        }
        return false;
    };
}

// The best point of the table's ultimate combinations, x of either sign, against the first of
// the best of every combination; a search that does not give up with some number of states
// does not with more.
void ExpectBestOfEvery(const CTable& t, const CCombinationEnvelope::Better& better)
{
    for (double dSign : { 1.0, -1.0 }) {
        SCOPED_TRACE(dSign);
        std::vector<double> x = t.x;
        for (double& d : x)
            d *= dSign;
        const CCombinationEnvelope e = Envelope(t, true);
        const std::vector<CChoice> all = e.All(100000);
        size_t k = 0;
        for (size_t i = 1; i < all.size(); ++i) {
            if (better(e.Value(all[i], x), e.Value(all[i], t.y), e.Value(all[k], x), e.Value(all[k], t.y)))
                k = i;
        }
        CChoice best;
        ASSERT_TRUE(e.Best(x, t.y, better, 100000, best));
        EXPECT_NEAR(e.Value(all[k], x), e.Value(best, x), 1e-9);
        EXPECT_NEAR(e.Value(all[k], t.y), e.Value(best, t.y), 1e-9);
        EXPECT_EQ(e.FactorsOf(all[k]), e.FactorsOf(best));
        bool bFound = false;
        for (size_t nMaxStates : { 1, 2, 3, 5, 8, 13, 21 }) {
            CChoice c;
            const bool bDone = e.Best(x, t.y, better, nMaxStates, c);
            EXPECT_TRUE(bDone || !bFound) << nMaxStates << " states";
            bFound = bFound || bDone;
            if (bDone)
                EXPECT_EQ(e.FactorsOf(all[k]), e.FactorsOf(c)) << nMaxStates << " states";
        }
    }
}

} // namespace

TEST(CCombinationEnvelopeTest, EveryCombinationAsTheGeneratorFormsItInItsOrder)
{
    // Actions (load case, group, category, alternative group, action number); categories of EC:
    // 0 psi0 0.7, 6 psi0 1.0 (a variable then acts as a leading one), 11 wind 0.6.
    struct Case { std::vector<CTestAction> actions; bool bGammaInf; const char* why; };
    const Case kCases[] = {
        { { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 11 }, { 4, 1, 0 } }, false, "one permanent, three variable actions" },
        { { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 1, 0 }, { 4, 1, 11 } }, true, "each permanent action on its own" },
        { { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 4, 0 }, { 4, 1, 0 } }, false, "earth pressure on its own, the other two together" },
        { { { 1, 0, 0 }, { 2, 1, 6 }, { 3, 1, 0 }, { 4, 1, 6 } }, false, "psi0 1: the first of them leads" },
        { { { 1, 0, 0 }, { 2, 1, 11, 1 }, { 3, 1, 0 }, { 4, 1, 11, 1 } }, false, "an alternative group around another action" },
        { { { 1, 0, 0 }, { 2, 2, 0, 0, 5 }, { 3, 2, 0, 0, 5 }, { 4, 1, 11 } }, false, "group 2: one load case at a time" },
        { { { 1, 1, 0 }, { 2, 1, 11 } }, false, "no permanent action" },
        { { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 }, { 4, 0, 0 }, { 5, 0, 0 }, { 6, 1, 0 } }, true,
          "five permanent actions on their own" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        for (bool bUltimate : { true, false }) {
            std::vector<std::string> generated;
            for (const auto& g : GeneratedCombinations(c.actions, { bUltimate ? 6 : 5 }, c.bGammaInf))
                generated.push_back(g.second);
            ASSERT_FALSE(generated.empty());
            EXPECT_EQ(generated, OwnRules(c.actions, c.bGammaInf, bUltimate)) << (bUltimate ? "ultimate" : "characteristic");
        }
    }
}

TEST(CCombinationEnvelopeTest, LargestValueIsTheFirstCombinationOfTheLargest)
{
    for (unsigned nSeed = 1; nSeed <= 60; ++nSeed) {
        SCOPED_TRACE(nSeed);
        const CTable t = Draw(nSeed);
        for (bool bUltimate : { true, false }) {
            const CCombinationEnvelope e = Envelope(t, bUltimate);
            const std::vector<CChoice> all = e.All(100000);
            for (const std::vector<double>* pValues : { &t.x, &t.y }) {
                for (double dSign : { 1.0, -1.0 }) {
                    std::vector<double> values = *pValues;
                    for (double& d : values)
                        d *= dSign;
                    double dMax = -1e300;
                    for (const CChoice& c : all)
                        dMax = std::max(dMax, e.Value(c, values));
                    size_t k = 0;
                    while (e.Value(all[k], values) < dMax - 1e-9 * Scale(values))
                        ++k;
                    const CChoice best = e.ArgMax(values);
                    EXPECT_NEAR(dMax, e.Value(best, values), 1e-12 * Scale(values));
                    EXPECT_EQ(e.FactorsOf(all[k]), e.FactorsOf(best));
                }
            }
        }
    }
}

TEST(CCombinationEnvelopeTest, HullVerticesAreThoseOfEveryCombinationByTheFirstGivingThem)
{
    for (unsigned nSeed = 1; nSeed <= 60; ++nSeed) {
        SCOPED_TRACE(nSeed);
        CTable t = Draw(nSeed);
        // Effects of very different size (a moment near the pile foot beside the axial force).
        if (nSeed % 4 == 0) {
            for (double& d : t.x)
                d *= 1e-6;
        }
        const CCombinationEnvelope e = Envelope(t, true);
        const std::vector<CChoice> all = e.All(100000);
        // Each value on its own scale.
        const double dScaleX = Scale(t.x);
        const double dScaleY = Scale(t.y);
        const double dTol = 1e-9;
        for (bool bSymmetric : { false, true }) {
            SCOPED_TRACE(bSymmetric ? "symmetric" : "as they are");
            std::vector<std::pair<double, double>> points;
            for (const CChoice& c : all) {
                points.emplace_back(e.Value(c, t.x) / dScaleX, e.Value(c, t.y) / dScaleY);
                if (bSymmetric)
                    points.emplace_back(-points.back().first, points.back().second);
            }
            // Each vertex by the first combination giving it or, symmetric, its mirror image;
            // symmetric, a vertex and its mirror image may both be given.
            const std::vector<std::pair<double, double>> vertices = HullOf(points, dTol);
            std::vector<Factors> expected;
            for (const auto& v : vertices) {
                for (const CChoice& c : all) {
                    const double x = e.Value(c, t.x) / dScaleX;
                    const double y = e.Value(c, t.y) / dScaleY;
                    if ((std::fabs(x - v.first) <= dTol || (bSymmetric && std::fabs(x + v.first) <= dTol)) && std::fabs(y - v.second) <= dTol) {
                        if (std::find(expected.begin(), expected.end(), e.FactorsOf(c)) == expected.end())
                            expected.push_back(e.FactorsOf(c));
                        break;
                    }
                }
            }
            std::vector<Factors> found;
            for (const CCombinationEnvelope::CVertex& v : e.Hull(t.x, t.y, bSymmetric)) {
                EXPECT_NEAR(e.Value(v.choice, t.x) / dScaleX, v.x / dScaleX, dTol);
                EXPECT_NEAR(e.Value(v.choice, t.y) / dScaleY, v.y / dScaleY, dTol);
                const bool bVertex = std::any_of(vertices.begin(), vertices.end(), [&](const std::pair<double, double>& w) {
                    return std::fabs(std::fabs(w.first) - std::fabs(v.x / dScaleX)) <= dTol && std::fabs(w.second - v.y / dScaleY) <= dTol;
                });
                EXPECT_TRUE(bVertex) << v.x << " " << v.y;
                if (std::find(found.begin(), found.end(), e.FactorsOf(v.choice)) == found.end())
                    found.push_back(e.FactorsOf(v.choice));
            }
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            if (bSymmetric) {
                for (const Factors& f : expected)
                    EXPECT_NE(found.end(), std::find(found.begin(), found.end(), f));
            } else {
                EXPECT_EQ(expected, found);
            }
        }
    }
}

TEST(CCombinationEnvelopeTest, BestPointIsThatOfEveryCombination)
{
    for (unsigned nSeed = 1; nSeed <= 60; ++nSeed) {
        SCOPED_TRACE(nSeed);
        ExpectBestOfEvery(Draw(nSeed), ShearLikeBetter());
    }
}

TEST(CCombinationEnvelopeTest, BestPointAmongManyEqualPartialCombinations)
{
    // Values that add up exactly, psi0 1 (an accompanying action as large as a leading one) and
    // actions without effect: the search's layers hold many equal points formed in different
    // ways, which it must keep in the order they were formed; it gives up only below some
    // number of states.
    // The larger of min(x, 1 - y), then of x, then the smaller y: often no vertex of the hull.
    const CCombinationEnvelope::Better inside = [](double x1, double y1, double x2, double y2) {
        const double a[] = { std::min(x1, 1.0 - y1), x1, -y1 };
        const double b[] = { std::min(x2, 1.0 - y2), x2, -y2 };
        for (size_t i = 0; i < 3; ++i) {
            if (std::fabs(a[i] - b[i]) > 1e-12)
                return a[i] > b[i];
        }
        return false;
    };
    for (unsigned nSeed = 1; nSeed <= 40; ++nSeed) {
        SCOPED_TRACE(nSeed);
        const CTable t = DrawTies(nSeed);
        ExpectBestOfEvery(t, ShearLikeBetter());
        ExpectBestOfEvery(t, inside);
    }
}

TEST(CCombinationEnvelopeTest, ResultsInTheGeneratorsOrderEachOnce)
{
    // psi0 1: lead 2 with 3 accompanying is lead 3 with 2 accompanying, formed first with 2 leading.
    CCombinationEnvelope::CVariable a;
    a.loadCases = { 2 };
    a.nAction = 2;
    CCombinationEnvelope::CVariable b = a;
    b.loadCases = { 3 };
    b.nAction = 3;
    const CCombinationEnvelope e({ { 1 } }, { a, b }, 1.35, 1.0, 1.5, { 1, 2, 3 });
    CChoice late;
    late.favourable = { 0 };
    late.nLeading = 1;
    late.accompanying = { 1, 0 };
    CChoice base;
    base.favourable = { 1 };
    base.accompanying = { 0, 0 };
    const std::vector<CCombinationEnvelope::CResult> results = e.Results({ late, base, late });
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(0, results[0].nLeading);
    EXPECT_EQ((Factors{ { 1, 1.35 }, { 2, 1.5 }, { 3, 1.5 } }), results[0].factors);
    EXPECT_EQ(-1, results[1].nLeading);
    EXPECT_EQ((Factors{ { 1, 1.0 } }), results[1].factors);
}

TEST(CCombinationEnvelopeTest, StreamGoesThroughEveryCombinationInTheGeneratorsOrderWithItsSums)
{
    // The combinations streamed, a combination equal to an earlier one left out, are those
    // formed one by one in their order; each comes with the sums of its effects, and the count
    // is that of the combinations streamed.
    for (unsigned nSeed = 1; nSeed <= 60; ++nSeed) {
        SCOPED_TRACE(nSeed);
        const CTable t = Draw(nSeed);
        std::vector<std::vector<double>> effects;
        for (size_t j = 0; j < t.cases.size(); ++j)
            effects.push_back({ t.x[j], t.y[j], t.x[j] - 2.0 * t.y[j] });
        for (bool bUltimate : { true, false }) {
            const CCombinationEnvelope e = Envelope(t, bUltimate);
            std::vector<Factors> streamed;
            size_t nVisited = 0;
            EXPECT_TRUE(e.Stream(effects, [&](const CChoice& c, const std::vector<double>& sum) {
                ++nVisited;
                EXPECT_EQ(3u, sum.size());
                EXPECT_NEAR(e.Value(c, t.x), sum[0], 1e-12 * (Scale(t.x) + 1.0));
                EXPECT_NEAR(e.Value(c, t.y), sum[1], 1e-12 * (Scale(t.y) + 1.0));
                const Factors f = e.FactorsOf(c);
                EXPECT_FALSE(f.empty());
                if (std::find(streamed.begin(), streamed.end(), f) == streamed.end())
                    streamed.push_back(f);
                return true;
            }));
            std::vector<Factors> all;
            for (const CChoice& c : e.All(100000))
                all.push_back(e.FactorsOf(c));
            EXPECT_EQ(all, streamed);
            EXPECT_EQ(static_cast<double>(nVisited), e.Count());
            // Stopped by the visit: no further combination.
            size_t nStopped = 0;
            EXPECT_EQ(nVisited < 2, e.Stream(effects, [&](const CChoice&, const std::vector<double>&) { return ++nStopped < 2; }));
            EXPECT_EQ(std::min<size_t>(2, nVisited), nStopped);
        }
    }
    // Exclusive sets that reach over two actions each: counted exactly up to eight of them,
    // beyond that the count is more than the combinations.
    for (int nSets : { 8, 9 }) {
        SCOPED_TRACE(nSets);
        std::vector<CCombinationEnvelope::CVariable> variables;
        std::vector<int> cases = { 1 };
        for (int a = 0; a < 2 * nSets; ++a) {
            CCombinationEnvelope::CVariable v;
            v.loadCases = { a + 2 };
            v.dPsi0 = 0.7;
            v.nAction = a + 1;
            v.nExclusive = a / 2;
            variables.push_back(v);
            cases.push_back(a + 2);
        }
        const CCombinationEnvelope e({ { 1 } }, variables, 1.35, 1.0, 1.5, cases);
        size_t nVisited = 0;
        e.Stream({}, [&](const CChoice&, const std::vector<double>&) { return ++nVisited > 0; });
        // Per set none, either: 3^n ways; the leading one leaves its set 3^(n-1).
        const double dExact = 2.0 * (1.0 + 2.0 * nSets * std::pow(3.0, nSets - 1));
        EXPECT_EQ(dExact, static_cast<double>(nVisited));
        if (nSets <= 8)
            EXPECT_EQ(dExact, e.Count());
        else
            EXPECT_LT(dExact, e.Count());
    }
}
