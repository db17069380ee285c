// The laterally loaded pile's own load combinations against every combination the codes form:
// the few it keeps give the same steel, stirrups, governing forces, displacements and soil
// proofs, named by the same rules, as all of them. The tables are built to defeat a choice by
// each effect alone: a moderate moment with little axial force, a shear force with more
// tension, bedding that reaches the earth resistance, and tables drawn with a fixed seed.
#include "CCircularSection.h"
#include "CPelkQCalc.h"
#include "CPileModule.h"
#include "CRtfDocument.h"
#include "PelkQTestDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Rule(const CPelkQCalc& c, int nResult)
{
    return nResult >= 0 ? c.Results()[nResult].pComb->strRegel : std::string("-");
}

void ExpectNear(double dExpected, double dActual, const char* pszWhat)
{
    EXPECT_NEAR(dExpected, dActual, 1e-9 * (1.0 + std::fabs(dExpected))) << pszWhat;
}

// The own combinations give what all of them give.
void ExpectSame(const CPelkQCalc& full, const CPelkQCalc& own)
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
    ExpectNear(full.EarthSupport().dUtil, own.EarthSupport().dUtil, "earth support");
    ExpectNear(full.EarthSupport().dBhd, own.EarthSupport().dBhd, "B_h,d");
    EXPECT_EQ(Rule(full, full.EarthSupport().nResult), Rule(own, own.EarthSupport().nResult)) << "earth support";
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
    // Ten variable actions: more than the combinations followed one by one. With elastic
    // bedding only the soil proofs rest on the extreme deflections; with reduced bedding every
    // proof rests on the choice from the elastic responses, and the result document says so.
    struct Case { int nVariable; double dCohesion; CPelkQCalc::EChoice choice; const char* pszText; };
    const Case kCases[] = {
        { 5, 200.0, CPelkQCalc::Proven, nullptr },
        { 5, 10.0, CPelkQCalc::Proven, nullptr },
        { 10, 200.0, CPelkQCalc::SoilByExtremes, "die mit den größten und kleinsten Verschiebungen an jeder Stelle" },
        { 10, 10.0, CPelkQCalc::ByElasticResponses, "dass keine andere maßgebend wäre, ist nicht gezeigt" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::to_string(k.nVariable) + " " + std::to_string(k.dCohesion));
        PelkQTestSetup s = Drawn(3, k.nVariable, 1, k.dCohesion);
        s.layers[0].phik = 0.0;
        for (PelkQTestLoad& l : s.loads) {
            l.h *= 3.0 / k.nVariable;
            l.m *= 3.0 / k.nVariable;
        }
        PelkQComputed c(s);
        EXPECT_EQ(k.choice, c.calc.OwnChoice());
        CRtfDocument doc;
        c.calc.WriteChapters(doc, CRtfFiles());
        const std::string strText = doc.Text();
        for (const char* psz : { "die mit den größten und kleinsten Verschiebungen an jeder Stelle",
                                 "dass keine andere maßgebend wäre, ist nicht gezeigt" })
            EXPECT_EQ(k.pszText && std::string(k.pszText) == psz, strText.find(CRtfDocument::Esc(psz)) != std::string::npos) << psz;
    }
}
