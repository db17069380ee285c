// The axially loaded pile's own load combinations against every combination the codes form:
// the few it keeps give the same actions in compression, tension and serviceability, named by
// the same rules, also with many permanent actions proven each on its own at gamma_G,inf.
#include "CPelkCalc.h"
#include "PelkTestDoc.h"
#include "norvik.h"
#include "tolvex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Computed
{
    Computed(const PelkTestSetup& s, bool bEvery)
        : hDoc(BuildPelkDocument(s))
    {
        if (bEvery)
            calc.KeepEveryCombination();
        calc.Compute(NORVIK_GetRootElement(hDoc));
    }
    ~Computed() { NORVIK_CloseDoc(hDoc); }

    int hDoc;
    CPelkCalc calc;
};

// The combinations read from the position (the others are the program's own of a kind it lacks).
size_t Read(const CPelkCalc& calc)
{
    const std::vector<CCombination>& all = calc.Combinations().All();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const CCombination& c) { return !c.bDefault; }));
}

std::string Rule(const CPelkCalc::CProof& p)
{
    return p.pComb ? p.pComb->strRegel : std::string("-");
}

void ExpectSame(const CPelkCalc& full, const CPelkCalc& own)
{
    const CPelkCalc::CProof* pairs[2][2] = { { &full.Compression(), &own.Compression() }, { &full.Tension(), &own.Tension() } };
    for (const auto& pair : pairs) {
        EXPECT_EQ(pair[0]->bApplies, pair[1]->bApplies);
        EXPECT_DOUBLE_EQ(pair[0]->dEd, pair[1]->dEd);
        EXPECT_DOUBLE_EQ(pair[0]->dUtil, pair[1]->dUtil);
        EXPECT_DOUBLE_EQ(pair[0]->dMinAs, pair[1]->dMinAs);
        EXPECT_EQ(Rule(*pair[0]), Rule(*pair[1]));
    }
    EXPECT_DOUBLE_EQ(full.Serviceability().dEk, own.Serviceability().dEk);
    EXPECT_EQ(full.Serviceability().pComb ? full.Serviceability().pComb->strRegel : "-",
              own.Serviceability().pComb ? own.Serviceability().pComb->strRegel : "-");
}

} // namespace

TEST(CPelkCombinationsTest, EachPermanentActionOnItsOwnWhateverTheirCount)
{
    // With gamma_G,inf each permanent action is proven favourable on its own: n - 1 of 400 kN
    // at 1.00, one of -(400 (n - 1) + 200) kN at 1.35 and the variable -300 kN at 1.50 give the
    // largest tension; switched together they would not.
    for (int nPermanent : { 3, 4, 5, 6 }) {
        SCOPED_TRACE(nPermanent);
        PelkTestSetup s;
        s.dDiameter = 0.4;
        s.loads.clear();
        s.actions.clear();
        for (int lf = 1; lf <= nPermanent; ++lf) {
            s.loads.push_back({ lf, lf == nPermanent ? -(400.0 * (nPermanent - 1) + 200.0) : 400.0 });
            s.actions.push_back({ lf, 0, 0 });
        }
        s.loads.push_back({ nPermanent + 1, -300.0 });
        s.actions.push_back({ nPermanent + 1, 1, 0 });
        s.psi0 = { 0.7 };
        s.bGammaInf = true;
        s.nServiceability = 1;
        s.dAllowed = 2.0;
        const double dTension = (400.0 * (nPermanent - 1) - 1.35 * (400.0 * (nPermanent - 1) + 200.0) - 1.5 * 300.0) / 1000.0;
        const double dCompression = (1.35 * 400.0 * (nPermanent - 1) - (400.0 * (nPermanent - 1) + 200.0)) / 1000.0;
        Computed own(s, false);
        Computed full(s, true);
        for (const Computed* p : { &own, &full }) {
            EXPECT_TRUE(p->calc.Tension().bApplies);
            EXPECT_NEAR(dTension, p->calc.Tension().dEd, 1e-12);
            EXPECT_NEAR(dCompression, p->calc.Compression().dEd, 1e-12);
        }
        ExpectSame(full.calc, own.calc);
    }
}

TEST(CPelkCombinationsTest, OwnCombinationsGiveWhatEveryCombinationGives)
{
    // Tables drawn with a fixed seed: permanent and variable actions of loads of either sign
    // (some without load), psi0 0.7, 0.6 or 1.0, alternative groups, and the permanent actions
    // each on its own or together.
    for (unsigned nSeed = 1; nSeed <= 40; ++nSeed) {
        SCOPED_TRACE(nSeed);
        CTestRandom random(nSeed);
        auto Next = [&]() { return random.Next(); };
        PelkTestSetup s;
        s.dDiameter = 0.4;
        s.loads.clear();
        const int nPermanent = 1 + static_cast<int>((Next() + 1.0) * 2.0);
        const int nVariable = 1 + static_cast<int>((Next() + 1.0) * 3.0);
        for (int lf = 1; lf <= nPermanent + nVariable; ++lf) {
            const double d = Next();
            s.loads.push_back({ lf, d > 0.8 ? 0.0 : 1000.0 * d });
            CTestAction a;
            a.lf = lf;
            a.nGroup = lf <= nPermanent ? 0 : 1;
            a.nCategory = static_cast<int>((Next() + 1.0) * 1.5);
            a.nAlternative = a.nGroup == 1 && Next() > 0.5 ? 1 : 0;
            s.actions.push_back(a);
        }
        s.psi0 = { 0.7, 0.6, 1.0 };
        s.bGammaInf = Next() > 0.0;
        s.nServiceability = 1;
        s.dAllowed = 2.0;
        Computed own(s, false);
        Computed full(s, true);
        EXPECT_LE(own.calc.Combinations().All().size(), 6u) << "the extremes of the axial force";
        ExpectSame(full.calc, own.calc);
    }
}

TEST(CPelkCombinationsTest, EveryRuleOfThePositionIsCalculated)
{
    // 300 rules of 1.00 x G before 1.35 x G + 1.50 x Q: the 301st governs with E_d 2.22 MN (not
    // the 1.20 MN of the first 300).
    PelkTestSetup s;
    s.loads = { { 1, 1200.0 }, { 2, 400.0 } };
    s.actions = { { 1, 0, 0 }, { 2, 1, 0 } };
    s.psi0 = { 0.7 };
    s.combinations.assign(300, { "GZT GEO BS-P", "1.00*(1)" });
    s.combinations.push_back({ "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" });
    Computed given(s, false);
    ASSERT_EQ(301u, Read(given.calc));
    ASSERT_NE(nullptr, given.calc.Compression().pComb);
    EXPECT_EQ(301, given.calc.Compression().pComb->nNr);
    EXPECT_NEAR(2.22, given.calc.Compression().dEd, 1e-12);
}

TEST(CPelkCombinationsTest, GeneratedRulesBeyondThreeHundredGiveWhatTheOwnSetGives)
{
    // One permanent and six variable actions: the generator writes 386 ultimate rules per proof,
    // and an axially loaded pile's position holds them twice ("GZT GEO BS-P", "GZT STR BS-P")
    // beside the characteristic ones. The largest and smallest axial force lie among the last
    // rules (load case 7 leads and pulls the pile up), which every rule read finds as the own
    // set does.
    PelkTestSetup s;
    s.dDiameter = 0.6;
    s.loads = { { 1, 900.0 }, { 2, 300.0 }, { 3, 250.0 }, { 4, -150.0 }, { 5, 200.0 }, { 6, 100.0 }, { 7, -1400.0 } };
    s.actions = { { 1, 0, 0 } };
    for (int lf = 2; lf <= 7; ++lf)
        s.actions.push_back({ lf, 1, 0 });
    s.psi0 = { 0.7 };
    s.nServiceability = 1;
    s.dAllowed = 2.0;
    const Computed own(s, false);
    struct Case { std::vector<int> proofs; size_t nRules; const char* why; };
    const Case kCases[] = {
        { { 6 }, 386u, "one proof" },
        { { 6, 9, 5 }, 965u, "ultimate twice, characteristic" },
        { { 0, 6, 9, 5 }, 1351u, "ultimate three times, characteristic" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        PelkTestSetup generated = s;
        generated.combinations = GeneratedCombinations(s.actions, c.proofs);
        ASSERT_EQ(c.nRules, generated.combinations.size());
        const Computed given(generated, false);
        EXPECT_EQ(c.nRules, Read(given.calc)) << "every rule read";
        ASSERT_NE(nullptr, given.calc.Tension().pComb);
        EXPECT_GT(given.calc.Tension().pComb->nNr, 300);
        ExpectSame(given.calc, own.calc);
    }
}

TEST(CPelkCombinationsTest, PrestressUnderDin18800IsCalculatedAsAPermanentActionOfTheOwnServiceabilityCombinations)
{
    // DIN 18800 writes no serviceability rules: the program's own characteristic combination
    // takes the prestress of load case 2 (action group 5) with 1.0, as every permanent action.
    PelkTestSetup s = PelkHandCase();
    s.loads = { { 1, 1500.0 }, { 2, 300.0 } };
    s.actions = { { 1, 0, 0 }, { 2, 5, 0 } };
    const int h = TOLVEX_StartSession();
    TOLVEX_SetNorm(h, "DIN 18800");
    TOLVEX_SetLastfall(h, 1, 1);
    TOLVEX_SetLastfall(h, 2, 2);
    TOLVEX_DefEinw(h, 1, 0, 0, 0);
    TOLVEX_DefEinw(h, 2, 5, 0, 0);
    TOLVEX_EnableNachweis(h, 0, 1);
    ASSERT_NE(0, TOLVEX_Calc(h));
    s.combinations.clear();
    for (int j = 0; j < TOLVEX_GetNumOfKombi(h); ++j)
        s.combinations.emplace_back(TOLVEX_GetKombiTypStr(h, j), TOLVEX_GetKombiStr(h, j));
    TOLVEX_CloseSession(h);
    ASSERT_FALSE(s.combinations.empty());
    const int hDoc = BuildPelkDocument(s);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "lknorm", 1);
    CPelkCalc calc;
    calc.Compute(NORVIK_GetRootElement(hDoc));
    const CPelkCalc::CServiceability& sv = calc.Serviceability();
    ASSERT_NE(nullptr, sv.pComb);
    EXPECT_TRUE(sv.pComb->bDefault);
    EXPECT_EQ("1.00*(1) + 1.00*(2)", sv.pComb->strRegel);
    // E_k = (1500 + 300) / 1000 MN.
    EXPECT_DOUBLE_EQ(1.8, sv.dEk);
    EXPECT_TRUE(calc.Warning().empty()) << calc.Warning();
    NORVIK_CloseDoc(hDoc);
}
