// The laterally loaded pile's own load combinations against every combination the codes form:
// the few it keeps give the same steel, stirrups, governing forces, displacements and soil
// proofs, named by the same rules, as all of them. The tables are built to defeat a choice by
// each effect alone: a moderate moment with little axial force, a shear force with more
// tension, bedding that reaches the earth resistance, and tables drawn with a fixed seed.
#include "CCalcRoutine.h"
#include "CCircularSection.h"
#include "CPelkQCalc.h"
#include "CPileModule.h"
#include "CRtfDocument.h"
#include "CTestFolder.h"
#include "PelkQTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// The cells of the result document's table row that starts with the text, "" without one.
std::string TableRow(const std::string& strRtf, const std::string& strFirstCell)
{
    const size_t nAt = strRtf.find("\\fs18 " + strFirstCell + "\\cell");
    if (nAt == std::string::npos)
        return std::string();
    return strRtf.substr(nAt, strRtf.find("\\row", nAt) - nAt);
}

std::string Rule(const CPelkQCalc& c, int nResult)
{
    return nResult >= 0 ? c.Results()[nResult].pComb->strRegel : std::string("-");
}

void ExpectNear(double dExpected, double dActual, const char* pszWhat)
{
    EXPECT_NEAR(dExpected, dActual, 1e-9 * (1.0 + std::fabs(dExpected))) << pszWhat;
}

// The own combinations give what all of them give (the earth support with bEarth).
void ExpectSame(const CPelkQCalc& full, const CPelkQCalc& own, bool bEarth = true)
{
    const CPelkQCalc::CDesign& f = full.Design();
    const CPelkQCalc::CDesign& o = own.Design();
    EXPECT_EQ(f.bOk, o.bOk);
    ExpectNear(f.dAs, o.dAs, "A_s,erf");
    ExpectNear(f.dMd, o.dMd, "M_Ed");
    ExpectNear(f.dNd, o.dNd, "N_Ed");
    ExpectNear(f.dDepthM, o.dDepthM, "depth of M_Ed");
    EXPECT_EQ(f.nBars, o.nBars);
    EXPECT_EQ(Rule(full, f.nResultM), Rule(own, o.nResultM)) << "bending";
    ExpectNear(f.dMaxM, o.dMaxM, "largest moment");
    ExpectNear(f.dVed, o.dVed, "V_Ed");
    ExpectNear(f.dNv, o.dNv, "N of V_Ed");
    ExpectNear(f.dVrdct, o.dVrdct, "V_Rd,ct");
    ExpectNear(f.dAsw, o.dAsw, "a_sw");
    ExpectNear(f.dDepthV, o.dDepthV, "depth of V_Ed");
    EXPECT_EQ(Rule(full, f.nResultV), Rule(own, o.nResultV)) << "shear";
    ExpectNear(f.dVedMax, o.dVedMax, "largest V_Ed");
    EXPECT_EQ(Rule(full, f.nResultVmax), Rule(own, o.nResultVmax)) << "largest shear force";
    if (bEarth) {
        ExpectNear(full.EarthSupport().dUtil, own.EarthSupport().dUtil, "earth support");
        ExpectNear(full.EarthSupport().dBhd, own.EarthSupport().dBhd, "B_h,d");
        EXPECT_EQ(Rule(full, full.EarthSupport().nResult), Rule(own, own.EarthSupport().nResult)) << "earth support";
    }
    ASSERT_EQ(full.Sections().size(), own.Sections().size());
    for (size_t i = 0; i < full.Sections().size(); ++i) {
        ExpectNear(full.Sections()[i].dUtil, own.Sections()[i].dUtil, "soil section");
        EXPECT_EQ(Rule(full, full.Sections()[i].nResult), Rule(own, own.Sections()[i].nResult)) << "soil section";
    }
    ExpectNear(full.Serviceability().dMaxV, own.Serviceability().dMaxV, "head displacement");
    EXPECT_EQ(Rule(full, full.Serviceability().nResult), Rule(own, own.Serviceability().nResult)) << "head displacement";
}

PelkQTestLoad Head(int lf, double h, double p, double m = 0.0)
{
    PelkQTestLoad l;
    l.lf = lf;
    l.h = h;
    l.p = p;
    l.m = m;
    return l;
}

// A 30 m pile of D 1.0 m in a cohesive layer (c 200 kN/m²) that stays elastic; load case 1
// permanent, the others variable (psi0 0.7).
PelkQTestSetup Elastic(const std::vector<PelkQTestLoad>& loads)
{
    PelkQTestSetup s = LongPile();
    s.layers[0].cohk = 200.0;
    s.loads = loads;
    s.nServiceability = 1;
    s.dAllowed = 2.0;
    s.psi0 = { 0.7 };
    for (const PelkQTestLoad& l : loads) {
        if (s.actions.empty() || s.actions.back().lf != l.lf)
            s.actions.push_back({ l.lf, l.lf == 1 ? 0 : 1, 0 });
    }
    return s;
}

// The six load cases of the moderate moment with little axial force.
PelkQTestSetup SixLoadCases()
{
    return Elastic({ Head(1, 0.0, 300.0), Head(2, 300.0, 0.0), Head(3, 30.0, 800.0), Head(4, -110.0, -20.0),
                     Head(5, 25.0, 700.0), Head(6, -100.0, -30.0) });
}

// The section of the shipped sample (D 1.2 m, C30/37, B500, "DIN EN 1992 / 1997" with its
// recommended shear constants): G N 500 kN, Q N -1500 kN with H 85 kN.
PelkQTestSetup MoreTension()
{
    PelkQTestSetup s = Elastic({ Head(1, 0.0, 500.0), Head(2, 85.0, -1500.0) });
    s.dDiameter = 1.2;
    return s;
}

// Load cases drawn with a fixed seed at the head and at depth; nPermanent permanent actions.
PelkQTestSetup Drawn(unsigned nSeed, int nVariable, int nPermanent, double dCohesion)
{
    CTestRandom random(nSeed);
    auto Next = [&]() { return random.Next(); };
    std::vector<PelkQTestLoad> loads;
    for (int lf = 1; lf <= nPermanent + nVariable; ++lf) {
        PelkQTestLoad l = Head(lf, 80.0 * Next(), 600.0 * Next(), 80.0 * Next());
        if (Next() > 0.5)
            l.abstand = 2.0;
        loads.push_back(l);
    }
    PelkQTestSetup s = Elastic(loads);
    s.layers[0].cohk = dCohesion;
    s.psi0 = { 0.7, 0.6, 1.0 };
    for (size_t i = 0; i < s.actions.size(); ++i) {
        CTestAction& a = s.actions[i];
        a.nGroup = static_cast<int>(i) < nPermanent ? 0 : 1;
        a.nCategory = static_cast<int>((Next() + 1.0) * 1.5);
        a.nAlternative = a.nGroup == 1 && Next() > 0.6 ? 1 : 0;
    }
    s.bGammaInf = nPermanent > 1;
    return s;
}

// A pile of dLength in two layers with wall friction (delta 20° above 4 m, -15° below),
// cohesion dCohesion: load case 1 permanent, the others variable (psi0 0.7).
PelkQTestSetup TwoLayers(const std::vector<PelkQTestLoad>& loads, double dCohesion, double dLength)
{
    PelkQTestSetup s = Elastic(loads);
    s.dLength = dLength;
    s.layers[0].d = 4.0;
    s.layers[0].deltap = 20.0;
    s.layers.push_back(s.layers[0]);
    s.layers[1].d = dLength - 4.0;
    s.layers[1].deltap = -15.0;
    s.layers[1].eso = s.layers[1].esu = 40.0;
    for (PelkQTestLayer& l : s.layers)
        l.cohk = dCohesion;
    return s;
}

// Load case 2 pulls the pile up (axial tension) with a horizontal force, the others push or
// pull less; a 30 m pile in TwoLayers, so that a combination that pulls the pile up has the
// lower earth resistance. All loads at the head.
PelkQTestSetup Pulled(double dCohesion, double dScale = 1.0)
{
    return TwoLayers({ Head(1, 20.0 * dScale, 400.0), Head(2, 70.0 * dScale, -900.0), Head(3, -50.0 * dScale, 300.0, 40.0 * dScale),
                       Head(4, 30.0 * dScale, -250.0), Head(5, 45.0 * dScale, 100.0, -30.0 * dScale) },
                     dCohesion, 30.0);
}

// Drawn as Drawn, every load at the head and wall friction in the layer: each soil section's
// proof is followed exactly beyond the limit.
PelkQTestSetup DrawnAtTheHead(unsigned nSeed, int nVariable)
{
    PelkQTestSetup s = Drawn(nSeed, nVariable, 1, 200.0);
    for (size_t i = 0; i < s.loads.size(); ++i) {
        s.loads[i].abstand = 0.0;
        s.loads[i].p *= i % 2 ? -1.5 : 1.0;
    }
    s.layers[0].deltap = nSeed % 2 ? 20.0 : -20.0;
    return s;
}

// Load case 2 pushes the pile sideways with more than load case 3 (dH3), which pulls it up
// when it leads, not when it accompanies: one layer with wall friction, delta 20°.
PelkQTestSetup Between(double dCohesion, double dScale, double dH3 = -20.0)
{
    PelkQTestSetup s = Elastic({ Head(1, 0.0, 400.0), Head(2, 70.0 * dScale, 0.0), Head(3, dH3 * dScale, -350.0) });
    s.layers[0].deltap = 20.0;
    s.layers[0].cohk = dCohesion;
    return s;
}

// Load cases 3 and 4 pull the pile up, 4 most and against the horizontal force of 2 and 3:
// of the combinations that pull it up, the one of the largest horizontal force pulls least.
PelkQTestSetup LessBedding()
{
    PelkQTestSetup s = Elastic({ Head(1, 0.0, 400.0), Head(2, 70.0, 0.0), Head(3, 7.0, -350.0), Head(4, -15.0, -300.0) });
    s.layers[0].deltap = 20.0;
    s.layers[0].cohk = 20.0;
    return s;
}

// The largest elastic line reaction of a combination against the cap of its class and of the
// other class.
struct CReactionMargin
{
    double dOwn = 0.0;
    double dOther = 0.0;
};

CReactionMargin Margin(const CPelkQCalc& calc, const CPelkQCalc::CCombinationResult& r)
{
    std::vector<double> u(r.u.size(), 0.0);
    for (const auto& f : r.pComb->factors) {
        const std::vector<double>& uCase = calc.LoadCaseResponses().at(f.first).u;
        for (size_t i = 0; i < u.size(); ++i)
            u[i] += f.second * uCase[i];
    }
    CReactionMargin m;
    const std::vector<double> p = calc.Model().GaussReactions(u);
    for (size_t g = 0; g < p.size(); ++g) {
        const double dOwn = calc.Model().GaussLimits(r.bTension)[g];
        const double dOther = calc.Model().GaussLimits(!r.bTension)[g];
        if (dOwn > 0.0)
            m.dOwn = std::max(m.dOwn, std::fabs(p[g]) / dOwn);
        if (dOther > 0.0)
            m.dOther = std::max(m.dOther, std::fabs(p[g]) / dOther);
    }
    return m;
}

// The largest margins of the combinations that pull the pile up (bPulled) or not.
CReactionMargin Largest(const CPelkQCalc& calc, bool bPulled)
{
    CReactionMargin largest;
    for (const CPelkQCalc::CCombinationResult& r : calc.Results()) {
        if (r.bTension != bPulled)
            continue;
        const CReactionMargin m = Margin(calc, r);
        largest.dOwn = std::max(largest.dOwn, m.dOwn);
        largest.dOther = std::max(largest.dOther, m.dOther);
    }
    return largest;
}

// The depth of variable load lf: every third 2 m below the ground (below the first layer's
// top), every third 6 m (below the second's), the others at the head.
double Depth(int lf)
{
    return lf % 3 == 0 ? 2.0 : lf % 3 == 1 ? 6.0 : 0.0;
}

// Nine variable actions (4,610 ultimate combinations, more than the 4,096 once followed one by
// one) on a 15 m pile in TwoLayers, drawn with a fixed seed; with bPulled the even ones pull the
// pile up.
PelkQTestSetup Nine(unsigned nSeed, double dCohesion, bool bPulled, double dScale)
{
    CTestRandom random(nSeed);
    std::vector<PelkQTestLoad> loads = { Head(1, 10.0 * dScale, 300.0) };
    for (int lf = 2; lf <= 10; ++lf) {
        PelkQTestLoad l;
        l.lf = lf;
        l.h = 60.0 * dScale * random.Next();
        l.p = 200.0 * random.Next();
        l.m = 60.0 * dScale * random.Next();
        l.abstand = Depth(lf);
        if (bPulled && lf % 2 == 0)
            l.p = -250.0 - 150.0 * std::fabs(random.Next());
        loads.push_back(l);
    }
    return TwoLayers(loads, dCohesion, 15.0);
}

// On a 15 m pile in TwoLayers, nPushing variable actions push the pile down with the larger
// horizontal forces, the next nPulling pull it up with smaller ones, drawn with a fixed seed: a
// combination that pulls the pile up has the lower earth resistance (no wall friction) and
// governs the soil's proofs with less than the largest deflection.
PelkQTestSetup Pulling(unsigned nSeed, double dCohesion, double dScale, int nPushing = 4, int nPulling = 5)
{
    CTestRandom random(nSeed);
    std::vector<PelkQTestLoad> loads = { Head(1, 10.0 * dScale, 300.0) };
    for (int lf = 2; lf <= 1 + nPushing + nPulling; ++lf) {
        const bool bPull = lf > 1 + nPushing;
        PelkQTestLoad l;
        l.lf = lf;
        l.h = (bPull ? 60.0 : 80.0) * dScale * (1.0 + 0.2 * random.Next());
        l.p = (bPull ? -300.0 : 500.0) * (1.0 + 0.2 * random.Next());
        l.m = (bPull ? -20.0 : 40.0) * dScale * (1.0 + 0.5 * random.Next());
        l.abstand = Depth(lf);
        loads.push_back(l);
    }
    return TwoLayers(loads, dCohesion, 15.0);
}

} // namespace

TEST(CPelkQCombinationsTest, ModerateMomentWithLittleAxialForceGovernsAsInTheGeneratedSet)
{
    // Every combination the generator forms (243 with the characteristic ones) governs with
    // 1.00 x G + 1.50 x LF 2: M_Ed 601 kNm with N_Ed 300 kN needs 27.33 cm², 9 bars; the
    // extremes of each effect alone kept 1.00 x G + 1.50 x LF 2 + 1.05 x LF 6 (M_Ed 460.8 kNm,
    // N_Ed 268.5 kN, 19.21 cm², 8 bars).
    PelkQTestSetup generated = SixLoadCases();
    generated.combinations = GeneratedCombinations(generated.actions, { 6, 5 });
    ASSERT_EQ(243u, generated.combinations.size());
    PelkQComputed full(generated);
    PelkQComputed own(SixLoadCases());
    EXPECT_TRUE(own.calc.Combinations().HasDefaultCombinations());
    for (const PelkQComputed* p : { &full, &own }) {
        const CPelkQCalc::CDesign& d = p->calc.Design();
        EXPECT_EQ("1.00*(1) + 1.50*(2)", Rule(p->calc, d.nResultM));
        EXPECT_NEAR(601.0, d.dMd, 0.5);
        EXPECT_NEAR(300.0, d.dNd, 1e-9);
        EXPECT_NEAR(27.33, d.dAs, 0.005);
        EXPECT_EQ(9, d.nBars);
    }
    ExpectSame(full.calc, own.calc);
}

TEST(CPelkQCombinationsTest, ShearCaseWithMoreTensionGoverns)
{
    // V_Ed 127.5 kN in 1.35 x G + 1.50 x Q (N -1575 kN) and in 1.00 x G + 1.50 x Q (N -1750 kN):
    // the second needs stirrups, 127.5 kN / (z f_yd) = 3.39 cm²/m, also where the rules are the
    // position's and the first comes first.
    PelkQTestSetup rules = MoreTension();
    rules.combinations = { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(2)" },
                           { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    PelkQComputed given(rules);
    PelkQComputed own(MoreTension());
    PelkQComputed full(MoreTension(), true);
    const double dZFyd = 0.9 * 0.8 * 1.2 * 500.0 / 1.15 / 10.0;
    for (const PelkQComputed* p : { &given, &own, &full }) {
        const CPelkQCalc::CDesign& d = p->calc.Design();
        const CPelkQCalc::CShearCheck shear = p->calc.ShearCheck(d.dAsGew);
        ASSERT_LT(127.5, shear.Vrdct(-1575.0)) << "the first needs no stirrups";
        EXPECT_EQ("1.00*(1) + 1.50*(2)", Rule(p->calc, d.nResultV));
        EXPECT_NEAR(127.5, d.dVed, 1e-6);
        EXPECT_NEAR(-1750.0, d.dNv, 1e-6);
        EXPECT_NEAR(shear.Vrdct(-1750.0), d.dVrdct, 1e-9);
        EXPECT_GT(127.5, d.dVrdct);
        EXPECT_NEAR(127.5 / dZFyd, d.dAsw, 1e-6);
        EXPECT_NEAR(3.39, d.dAsw, 0.005);
        EXPECT_NEAR(127.5, d.dVedMax, 1e-6);
    }
    ExpectSame(full.calc, own.calc);
}

TEST(CPelkQCombinationsTest, OwnCombinationsGiveWhatEveryCombinationGives)
{
    struct Case { PelkQTestSetup s; const char* why; };
    std::vector<Case> cases = {
        { SixLoadCases(), "moderate moment with little axial force" },
        { MoreTension(), "shear force with more tension" },
    };
    // Bedding that reaches the earth resistance (c 30 or 20 kN/m², phi 0): the responses do not
    // add up.
    PelkQTestSetup soft = SixLoadCases();
    soft.layers[0].cohk = 30.0;
    soft.layers[0].phik = 0.0;
    cases.push_back({ soft, "moderate moment with little axial force, reduced bedding" });
    PelkQTestSetup reduced = Elastic({ Head(1, 20.0, 300.0), Head(2, 60.0, 0.0, 20.0), Head(3, -40.0, 500.0),
                                       Head(4, 30.0, -200.0, -50.0), Head(5, -25.0, 100.0, 40.0) });
    reduced.layers[0].cohk = 20.0;
    reduced.layers[0].phik = 0.0;
    cases.push_back({ reduced, "reduced bedding" });
    for (unsigned nSeed = 1; nSeed <= 10; ++nSeed)
        cases.push_back({ Drawn(nSeed, 3 + nSeed % 4, 1 + nSeed % 2, nSeed % 3 == 0 ? 15.0 : 200.0), "drawn" });
    cases.push_back({ Drawn(11, 8, 1, 200.0), "eight variable actions" });
    // Combinations that pull the pile up, with wall friction: elastic, and reduced bedding.
    cases.push_back({ Pulled(200.0), "pulled up, elastic" });
    cases.push_back({ Pulled(8.0), "pulled up, reduced bedding" });
    for (unsigned nSeed = 12; nSeed <= 14; ++nSeed) {
        PelkQTestSetup s = Drawn(nSeed, 4, 1, nSeed == 13 ? 15.0 : 200.0);
        for (size_t i = 1; i < s.loads.size(); i += 2)
            s.loads[i].p *= -3.0;
        s.layers[0].deltap = 20.0;
        cases.push_back({ s, "drawn, pulled up" });
    }
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(std::to_string(k) + ": " + cases[k].why);
        PelkQComputed full(cases[k].s, true);
        PelkQComputed own(cases[k].s);
        ASSERT_LT(own.calc.Results().size(), full.calc.Results().size());
        ExpectSame(full.calc, own.calc);
    }
}

TEST(CPelkQCombinationsTest, ChoiceNotShownToGovernIsSaid)
{
    // Beyond the combinations gone through (the limits lowered: the work with elastic bedding,
    // the combinations solved with reduced bedding) the result document names each proof whose
    // combination is not shown to govern: with elastic bedding the earth support, a soil section
    // with loads below its top, and the shear case where its search gave up; with reduced
    // bedding every proof.
    const char* const kEarth = "das Erdwiderlager (es reicht bis zum ersten Nullpunkt der Biegelinie";
    const char* const kSection = "den Abschnitt 1 (Lasten unterhalb ihrer Oberkante)";
    const char* const kSoil = "die mit den größten und kleinsten Verschiebungen an jeder Stelle nachgewiesen";
    const char* const kReduced = "Die Bettung erreicht den Erdwiderstand, und das Programm bildet mehr als";
    const char* const kShear = "und die Suche nach der für die Querkraft maßgebenden ist nach 1 Teilkombinationen abgebrochen";
    const char* const kNotShown = "dass keine andere maßgebend wäre, ist nicht gezeigt";
    auto Many = [](int nVariable, double dCohesion, bool bHead) {
        PelkQTestSetup s = Drawn(3, nVariable, 1, dCohesion);
        s.layers[0].phik = 0.0;
        for (PelkQTestLoad& l : s.loads) {
            l.h *= 3.0 / nVariable;
            l.m *= 3.0 / nVariable;
            if (bHead)
                l.abstand = 0.0;
        }
        return s;
    };
    struct Case
    {
        PelkQTestSetup s;
        size_t nMaxSolved;
        size_t nMaxStates;
        double dMaxWork;
        std::vector<const char*> texts;
        const char* why;
    };
    const size_t kSolved = CPelkQCalc::kMaxSolved;
    const size_t kStates = CPelkQCalc::kMaxStates;
    const double kWork = CPelkQCalc::kMaxWork;
    const std::vector<Case> cases = {
        { Many(5, 200.0, false), kSolved, kStates, kWork, {}, "five variable actions: every combination followed" },
        { Many(5, 10.0, false), kSolved, kStates, kWork, {}, "five variable actions, reduced bedding" },
        { Many(10, 200.0, false), kSolved, kStates, kWork, {}, "ten, loads at depth, every combination added up" },
        { Many(10, 200.0, false), kSolved, kStates, 0.0, { kEarth, kSection, kSoil, kNotShown }, "ten, loads at depth, no work" },
        { Many(10, 200.0, true), kSolved, kStates, 0.0, { kEarth, kSoil, kNotShown }, "ten, loads at the head: the section shown" },
        { Many(10, 10.0, false), 4096, kStates, kWork, { kReduced, kNotShown }, "ten, reduced bedding" },
        { SixLoadCases(), kSolved, 1, 1000.0, { kShear, kNotShown }, "the shear search gives up" },
        { SixLoadCases(), kSolved, 1, kWork, {}, "the shear search gives up, every combination gone through" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        PelkQComputed c(k.s, false, k.nMaxSolved, k.nMaxStates, k.dMaxWork);
        auto Has = [&](const char* psz) { return std::find(k.texts.begin(), k.texts.end(), psz) != k.texts.end(); };
        const CPelkQCalc::COwnChoice& choice = c.calc.OwnChoice();
        EXPECT_EQ(Has(kEarth), choice.bEarthByExtremes);
        EXPECT_EQ(Has(kSection) ? 1u : 0u, choice.sectionsByExtremes.size());
        EXPECT_EQ(Has(kReduced), choice.bByElasticResponses);
        EXPECT_EQ(Has(kShear), choice.bShearNotShown);
        EXPECT_EQ(k.texts.empty(), choice.Proven());
        CRtfDocument doc;
        c.calc.WriteChapters(doc, CRtfFiles());
        const std::string strText = doc.Text();
        for (const char* psz : { kEarth, kSection, kSoil, kReduced, kShear, kNotShown })
            EXPECT_EQ(Has(psz), strText.find(CRtfDocument::Esc(psz)) != std::string::npos) << psz;
        if (k.texts.empty() && k.nMaxStates < kStates) {
            PelkQComputed full(k.s, true);
            ExpectSame(full.calc, c.calc);
        }
    }
}

TEST(CPelkQCombinationsTest, BeddingStaysElasticAgainstTheCapOfEachCombination)
{
    // Combinations that pull the pile up have the lower cap, the others the higher one. Beyond
    // the limit (lowered to 2) the responses are added up only where every combination stays
    // below its own cap: not where one that pulls the pile up passes its cap alone, but where
    // one that does not passes only the lower cap.
    {
        SCOPED_TRACE("below each own cap, above the lower one");
        PelkQComputed full(Between(12.0, 1.0), true);
        ASSERT_LT(Largest(full.calc, false).dOwn, 1.0);
        ASSERT_GT(Largest(full.calc, false).dOther, 1.0);
        ASSERT_LT(Largest(full.calc, true).dOwn, 1.0);
        PelkQComputed own(Between(12.0, 1.0), false, 2);
        EXPECT_TRUE(own.calc.OwnChoice().Proven());
        ExpectSame(full.calc, own.calc);
    }
    {
        SCOPED_TRACE("a combination pulling the pile up past its cap only");
        PelkQComputed full(Pulled(12.0, 0.5), true);
        ASSERT_LT(Largest(full.calc, false).dOwn, 1.0);
        ASSERT_GT(Largest(full.calc, true).dOwn, 1.0);
        ASSERT_LT(Largest(full.calc, true).dOther, 1.0);
        PelkQComputed own(Pulled(12.0, 0.5), false, 2);
        EXPECT_TRUE(own.calc.OwnChoice().bByElasticResponses);
        EXPECT_FALSE(own.calc.OwnChoice().bElasticNotShown);
        PelkQComputed few(Pulled(12.0, 0.5));
        ExpectSame(full.calc, few.calc);
    }
}

TEST(CPelkQCombinationsTest, SoilSectionsBeyondTheLimitGiveWhatEveryCombinationGives)
{
    // No work left for going through every combination: with elastic bedding and every load at
    // the head each soil section's governing combination is found from the load cases'
    // reactions, against the resistance of its class, and equals the one of all combinations;
    // so does the earth support's where the load cases deflect the pile along one shape
    // (horizontal forces at the head, no moments), else it rests on the extreme deflections and
    // is not compared.
    struct Case { PelkQTestSetup s; bool bEarth; const char* why; };
    std::vector<Case> cases = {
        { SixLoadCases(), true, "moderate moment with little axial force" },
        { LessBedding(), true, "pulled up with less bedding than pushed" },
        { Pulled(200.0), false, "pulled up, two layers" },
    };
    for (unsigned nSeed = 1; nSeed <= 4; ++nSeed)
        cases.push_back({ DrawnAtTheHead(nSeed, 3 + nSeed), false, "drawn at the head" });
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(std::to_string(k) + ": " + cases[k].why);
        PelkQComputed full(cases[k].s, true);
        PelkQComputed own(cases[k].s, false, 8, CPelkQCalc::kMaxStates, 0.0);
        const CPelkQCalc::COwnChoice& choice = own.calc.OwnChoice();
        EXPECT_FALSE(choice.bByElasticResponses);
        EXPECT_EQ(!cases[k].bEarth, choice.bEarthByExtremes);
        EXPECT_TRUE(choice.sectionsByExtremes.empty());
        ExpectSame(full.calc, own.calc, cases[k].bEarth);
        if (k == 1) {
            // The combination that pulls the pile up governs both proofs with less bedding than
            // one that does not: the largest bedding alone would miss it.
            double dPushed = 0.0;
            for (const CPelkQCalc::CCombinationResult& o : full.calc.Results()) {
                if (!o.bTension && o.pComb->bUltimate)
                    dPushed = std::max(dPushed, std::fabs(o.V[0]));
            }
            for (int nResult : { full.calc.Sections()[0].nResult, full.calc.EarthSupport().nResult }) {
                const CPelkQCalc::CCombinationResult& r = full.calc.Results()[nResult];
                ASSERT_TRUE(r.bTension);
                EXPECT_GT(dPushed, std::fabs(r.V[0]) * 1.05);
            }
        }
    }
}

namespace {

// The shipped sample's pile and soil (D 1.2 m, L 15 m, C30/37, ground 0.5 m and water 3 m below
// the head, surcharge 10 kN/m²; fill, loam, gravel) with one permanent and six variable actions
// of category A: load case 1 P 2000 kN; 2 to 6 P 800 to 400 kN, each with a small H; 7 H 420 kN
// with M 400 kNm.
PelkQTestSetup SampleWithSixVariableActions()
{
    PelkQTestSetup s;
    s.dDiameter = 1.2;
    s.dLength = 15.0;
    s.dGround = 0.5;
    s.dWater = 3.0;
    s.dSurcharge = 10.0;
    s.dEcm = 33000.0;
    s.layers = { { 3.0, 25.0, 35.0, 19.0, 32.5, 0.0, 0.0, "A" }, { 5.0, 15.0, 25.0, 19.5, 27.5, 0.0, 10.0, "L" },
                 { 10.0, 80.0, 120.0, 20.0, 35.0, 0.0, 0.0, "K" } };
    s.loads = { Head(1, 0.0, 2000.0), Head(2, 5.0, 800.0), Head(3, -10.0, 700.0), Head(4, 8.0, 600.0),
                Head(5, -6.0, 500.0), Head(6, 10.0, 400.0), Head(7, 420.0, 0.0, 400.0) };
    s.nServiceability = 1;
    s.dAllowed = 2.0;
    s.psi0 = { 0.7 };
    for (int lf = 1; lf <= 7; ++lf)
        s.actions.push_back({ lf, lf == 1 ? 0 : 1, 0 });
    return s;
}

} // namespace

TEST(CPelkQCombinationsTest, GeneratedRulesBeyondThreeHundredGiveWhatTheOwnSetGives)
{
    // The generator writes 386 ultimate rules for these actions; a pile position holds them in
    // three proofs ("GZT ständig/vorübergehend", "GZT GEO BS-P", "GZT STR BS-P") beside the
    // characteristic ones: 1,351 rules. The governing 1.00 x G + 1.50 x LF 7 lies beyond the
    // 300th; every rule read gives what the own set gives, and a rule repeated in another proof
    // is solved once and named there too.
    const PelkQComputed own(SampleWithSixVariableActions());
    struct Case { std::vector<int> proofs; size_t nRules; size_t nSolved; const char* why; };
    const Case kCases[] = {
        { { 6, 5 }, 386u + 193u, 386u + 193u, "one ultimate proof and the characteristic one" },
        { { 0, 6, 9, 5 }, 1351u, 386u + 193u, "a pile position's proofs" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        PelkQTestSetup s = SampleWithSixVariableActions();
        s.combinations = GeneratedCombinations(s.actions, c.proofs);
        ASSERT_EQ(c.nRules, s.combinations.size());
        PelkQComputed given(s);
        EXPECT_EQ(c.nSolved, given.calc.Results().size()) << "each rule once";
        const CPelkQCalc::CDesign& d = given.calc.Design();
        EXPECT_EQ("1.00*(1) + 1.50*(7)", Rule(given.calc, d.nResultM));
        EXPECT_GT(given.calc.Results()[d.nResultM].pComb->nNr, 300);
        ExpectSame(given.calc, own.calc);
        std::printf("[ %s ] %zu rules, %zu solved: A_s,erf %.2f cm² (own set %.2f), M_Ed %.1f kNm of LK %d, earth support %.3f\n",
                    c.why, c.nRules, given.calc.Results().size(), d.dAs, own.calc.Design().dAs, d.dMd,
                    given.calc.Results()[d.nResultM].pComb->nNr, given.calc.EarthSupport().dUtil);
        if (c.nRules > c.nSolved) {
            // The governing rule in each of the three ultimate proofs, named in the document.
            const CCombination& first = *given.calc.Results()[d.nResultM].pComb;
            const std::vector<const CCombination*> same = given.calc.Combinations().SameAs(first);
            ASSERT_EQ(2u, same.size());
            CRtfDocument doc;
            given.calc.WriteChapters(doc, CRtfFiles());
            const std::string strText = doc.Text();
            for (const CCombination* p : { &first, same[0], same[1] }) {
                EXPECT_EQ(first.strRegel, p->strRegel);
                EXPECT_NE(std::string::npos, strText.find(CRtfDocument::Esc("LK " + std::to_string(p->nNr) + " (" + p->strArt + ")")))
                    << p->nNr;
            }
        }
    }
}

TEST(CPelkQCombinationsTest, ProofBeyondTheLimitsGivesWhatEveryCombinationGivesOrIsMarkedNotShown)
{
    // Beyond the 4,096 combinations once followed one by one, and beyond lowered limits: each
    // proof gives what every combination gives (value and rule), or its row in the summary
    // says "nicht nachgewiesen", the value is no more than the true one, the summary does not
    // say that every proof is met, the calculation ends with a warning and the export leaves
    // out a utilisation that is not shown.
    struct Case
    {
        PelkQTestSetup s;
        bool bReduced;      // the bedding reaches the earth resistance
        size_t nMaxSolved;
        double dMaxWork;
        bool bShown;        // every proof shown
        const char* why;
        bool bPulledGoverns = false;          // the earth support by a combination that pulls the pile up
        const char* pszPicture = nullptr;     // of the summary
    };
    const size_t kSolved = CPelkQCalc::kMaxSolved;
    const double kWork = CPelkQCalc::kMaxWork;
    const std::vector<Case> cases = {
        { Nine(1, 200.0, false, 3.0), false, kSolved, kWork, true, "nine actions, elastic, loads below the layers' tops" },
        { Pulling(2, 200.0, 2.0), false, kSolved, kWork, true, "nine, elastic, a combination pulling the pile up governs", true },
        { Pulling(3, 30.0, 1.0), true, kSolved, kWork, true, "nine, reduced bedding, a combination pulling the pile up governs", true },
        { Nine(2, 10.0, true, 2.0), true, kSolved, kWork, true, "nine, reduced bedding, pulled up" },
        { Pulling(1, 200.0, 2.0, 2, 3), false, 8, kWork, true, "five, elastic, limit lowered: every combination added up" },
        { Pulling(1, 200.0, 2.0, 2, 3), false, 8, 0.0, false, "five, elastic, no work left", false, "pelkq-summary-not-shown.png" },
        { Pulling(1, 10.0, 2.0, 2, 3), true, 8, kWork, false, "five, reduced bedding, more than solved", false,
          "pelkq-summary-reduced-not-shown.png" },
    };
    const std::string kAllMet = "Alle Nachweise sind erfüllt.";
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(std::to_string(k) + ": " + c.why);
        PelkQComputed full(c.s, true);
        bool bReduced = false;
        for (const CPelkQCalc::CCombinationResult& r : full.calc.Results())
            bReduced = bReduced || std::count(r.plastic.begin(), r.plastic.end(), 0) < static_cast<std::ptrdiff_t>(r.plastic.size());
        ASSERT_EQ(c.bReduced, bReduced);
        if (c.bPulledGoverns) {
            ASSERT_LE(0, full.calc.EarthSupport().nResult);
            ASSERT_TRUE(full.calc.Results()[full.calc.EarthSupport().nResult].bTension);
        }
        CTestFolder folder;
        const int hDoc = BuildPelkQDocument(c.s, folder.Path("pos.kvx").c_str());
        CPelkQCalc own;
        own.LimitChoice(c.nMaxSolved, CPelkQCalc::kMaxStates, c.dMaxWork);
        CCalcRoutine::Calculate(hDoc, 1, own);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("pos.rtf"));
        const std::string strText = RichEditText(strRtf, nullptr);
        bool bAnyMarked = false;
        // The row of a proof: marked, else the value and the rule of every combination. A largest
        // value over fewer combinations is no more than the true one (bBound); the stirrups are
        // no such value, they depend on the bars the bending needs.
        // A proof not met says so before it says that it is not shown: its value then is the
        // least it is, with "≥".
        const auto NotMetAtLeast = [&](const std::string& strRow) {
            const std::string strCells = TableRow(strRtf, "\\cf4 " + CRtfDocument::Esc(strRow + ": nicht erfüllt") + "\\cf0 ");
            return strCells.find(CRtfDocument::Greek("\\'b3")) != std::string::npos;
        };
        auto Check = [&](const std::string& strRow, double dOwn, double dFull, int nOwn, int nFull, bool bBound = true) {
            SCOPED_TRACE(strRow);
            const bool bMarked = strText.find(strRow + ": nicht nachgewiesen") != std::string::npos || NotMetAtLeast(strRow);
            bAnyMarked = bAnyMarked || bMarked;
            if (bMarked) {
                if (bBound)
                    EXPECT_LE(dOwn, dFull * (1.0 + 1e-9) + 1e-9) << "no more than the true value";
                return bMarked;
            }
            ExpectNear(dFull, dOwn, "the value of every combination");
            EXPECT_EQ(Rule(full.calc, nFull), Rule(own, nOwn));
            return bMarked;
        };
        const bool bEarthMarked = Check("Erdwiderlager", own.EarthSupport().dUtil, full.calc.EarthSupport().dUtil,
                                        own.EarthSupport().nResult, full.calc.EarthSupport().nResult);
        ASSERT_EQ(full.calc.Sections().size(), own.Sections().size());
        for (size_t i = 0; i < own.Sections().size(); ++i) {
            const CPelkQCalc::CSection& s = own.Sections()[i];
            Check("Abschnitt " + std::to_string(i + 1) + " (" + CRtfDocument::Num(s.dTop, 2) + " - " + CRtfDocument::Num(s.dBottom, 2) + " m)",
                  s.dUtil, full.calc.Sections()[i].dUtil, s.nResult, full.calc.Sections()[i].nResult);
        }
        Check("Biegung mit Längskraft", own.Design().dAs, full.calc.Design().dAs, own.Design().nResultM, full.calc.Design().nResultM);
        Check("Querkraft (Bewehrung)", own.Design().dAsw, full.calc.Design().dAsw, own.Design().nResultV, full.calc.Design().nResultV, false);
        Check("Querkraft (Druckstrebe)", own.Design().dVedMax, full.calc.Design().dVedMax, own.Design().nResultVmax, full.calc.Design().nResultVmax);
        Check("Kopfverschiebung", own.Serviceability().dMaxV, full.calc.Serviceability().dMaxV, own.Serviceability().nResult,
              full.calc.Serviceability().nResult);
        EXPECT_EQ(!c.bShown, bAnyMarked);

        const std::string strMessage = NORVIK_GetString(hResult, "message");
        const int hPile = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hRoot, "exports"), "desc", "Pfahl");
        const bool bEta = NORVIK_FindFirstChildWithAttr(hPile, "varName", "eta_EB") != 0;
        if (bAnyMarked) {
            EXPECT_EQ(std::string::npos, strText.find(kAllMet));
            EXPECT_EQ(0u, strMessage.find("Berechnung mit Warnung beendet. Nicht nachgewiesen: ")) << strMessage;
            EXPECT_EQ(1, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0));
        } else {
            EXPECT_EQ("Berechnung fehlerfrei beendet.", strMessage);
            EXPECT_EQ(0, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0));
        }
        EXPECT_EQ(!bEarthMarked, bEta) << "eta_EB exported";
        NORVIK_CloseDoc(hDoc);
        if (c.pszPicture) {
            // The summary as the user reads it.
            PelkQTestSetup summary = c.s;
            summary.bAllOutput = false;
            PelkQComputed shown(summary, false, c.nMaxSolved, CPelkQCalc::kMaxStates, c.dMaxWork);
            CRtfDocument doc;
            shown.calc.WriteChapters(doc, CRtfFiles());
            RichEditText(doc.Text(), c.pszPicture);
        }
    }
}

TEST(CPelkQCombinationsTest, ProofsNotShownAreTheFirstCauseOfTheWarning)
{
    // Beyond the combinations solved one by one the proofs are not shown: the warning says so
    // first, and so do its causes.
    for (const size_t nMaxSolved : { CPelkQCalc::kMaxSolved, size_t{ 8 } }) {
        SCOPED_TRACE(nMaxSolved);
        PelkQTestSetup s = Pulling(1, 10.0, 2.0, 2, 3);
        s.bAllOutput = false;
        PelkQComputed own(s, false, nMaxSolved);
        const bool bShown = own.calc.OwnChoice().DesignShown();
        ASSERT_EQ(nMaxSolved == CPelkQCalc::kMaxSolved, bShown);
        const std::vector<WarningCauseRecord> causes = own.calc.WarningCauses();
        EXPECT_EQ(bShown, own.calc.Warning().empty()) << own.calc.Warning();
        ASSERT_EQ(bShown ? 0u : 1u, causes.size());
        if (!bShown) {
            EXPECT_EQ(WarningCause::NotShown, causes[0].cause);
            EXPECT_TRUE(causes[0].loadCases.empty());
        }
    }
}

TEST(CPelkQCombinationsTest, LinesOfTheSummaryOverCombinationsNotShownAreMarkedAsLowerBounds)
{
    // Beyond the combinations solved one by one with reduced bedding, the largest displacement,
    // moment and shear force are the largest of those followed, and so is the bending's ratio:
    // each with "≥". Where the minimum reinforcement governs, the summary says so beside the
    // ratio it gives.
    const std::string kAtLeast = CRtfDocument::Greek("\\'b3") + " ";
    struct Case
    {
        size_t nMaxSolved;
        bool bShown;
    };
    for (const Case& c : { Case{ CPelkQCalc::kMaxSolved, true }, Case{ 8, false } }) {
        SCOPED_TRACE(c.bShown ? "shown" : "not shown");
        PelkQTestSetup s = Pulling(1, 10.0, 2.0, 2, 3);
        s.bAllOutput = false;
        PelkQComputed own(s, false, c.nMaxSolved);
        ASSERT_EQ(c.bShown, own.calc.OwnChoice().DesignShown());
        ASSERT_EQ(c.bShown, own.calc.OwnChoice().ServiceShown());
        CRtfDocument doc;
        own.calc.WriteChapters(doc, CRtfFiles());
        const std::string strRtf = doc.Text();
        for (const char* psz : { "Größte Verschiebung (GZG): ", " cm; größtes Moment (GZT): ", " kNm; größte Querkraft (GZT): " }) {
            const size_t n = strRtf.find(CRtfDocument::Esc(psz));
            ASSERT_NE(std::string::npos, n) << psz;
            EXPECT_EQ(!c.bShown, strRtf.compare(n + CRtfDocument::Esc(psz).size(), kAtLeast.size(), kAtLeast) == 0) << psz;
        }
        const CPelkQCalc::CDesign& d = own.calc.Design();
        const std::string strRatio = CRtfDocument::Num(std::max(d.dAs, d.dAsMin) / d.dAsGew, 2);
        EXPECT_EQ(!c.bShown, strRtf.find(kAtLeast + strRatio) != std::string::npos) << "the bending's ratio";
        const bool bMinimum = d.bOk && d.dAs < d.dAsMin;
        EXPECT_EQ(bMinimum, strRtf.find(CRtfDocument::Esc("maßgebend ist die Mindestbewehrung A")) != std::string::npos);
        // The summary's actions and the stirrups: "≥" instead of "=" (never "= ≥").
        const std::string kIs = c.bShown ? " = " : " " + kAtLeast;
        ASSERT_GT(d.dAsw, 0.0) << "stirrups needed";
        const auto Sub = [](const char* psz) { return CRtfDocument::Sub(psz); };
        for (const std::string& strQuantity : { "B" + Sub("h,d"), "M" + Sub("Ed"), "V" + Sub("Ed"), "V" + Sub("Ed,max"), "a" + Sub("sw,erf") })
            EXPECT_NE(std::string::npos, strRtf.find(strQuantity + kIs)) << strQuantity << kIs;
        EXPECT_EQ(std::string::npos, strRtf.find("= " + kAtLeast));
        // So do the design's table and the chapters of the proofs.
        PelkQTestSetup every = s;
        every.bAllOutput = true;
        PelkQComputed all(every, false, c.nMaxSolved);
        CRtfDocument full;
        all.calc.WriteChapters(full, CRtfFiles());
        const std::string strFull = full.Text();
        struct Row
        {
            std::string strQuantity;
            double dValue;
            int nDigits;
        };
        const CPelkQCalc::CDesign& da = all.calc.Design();
        const Row rows[] = {
            { "M" + Sub("Ed"), da.dMd, 2 },
            { "V" + Sub("Ed"), da.dVed, 2 },
            { "a" + Sub("sw,erf"), da.dAsw, 2 },
            { "A" + Sub("s,erf"), da.dAs, 2 },
            { CRtfDocument::Esc("mobilisierte Bettungskraft B") + Sub("h,d"), all.calc.EarthSupport().dBhd, 2 },
        };
        for (const Row& row : rows) {
            const std::string strRow = TableRow(strFull, row.strQuantity);
            ASSERT_FALSE(strRow.empty()) << row.strQuantity;
            EXPECT_NE(std::string::npos, strRow.find("\\fs18 " + (c.bShown ? std::string() : kAtLeast) + CRtfDocument::Num(row.dValue, row.nDigits)))
                << strRow;
        }
        const size_t nVmax = strFull.find("V" + Sub("Ed,max") + " (");
        ASSERT_NE(std::string::npos, nVmax);
        EXPECT_NE(std::string::npos, strFull.substr(nVmax, strFull.find("\\row", nVmax) - nVmax)
                                         .find("\\fs18 " + (c.bShown ? std::string() : kAtLeast) + CRtfDocument::Num(da.dVedMax, 2)));
        if (!c.bShown)
            RichEditText(strRtf, "pelkq-summary-lower-bounds.png");
    }
    // The minimum reinforcement governs a light load.
    PelkQTestSetup light = Pulling(1, 10.0, 0.2, 2, 3);
    light.bAllOutput = false;
    PelkQComputed c(light);
    ASSERT_LT(c.calc.Design().dAs, c.calc.Design().dAsMin);
    CRtfDocument doc;
    c.calc.WriteChapters(doc, CRtfFiles());
    EXPECT_NE(std::string::npos, doc.Text().find(CRtfDocument::Esc("maßgebend ist die Mindestbewehrung A")));
}
