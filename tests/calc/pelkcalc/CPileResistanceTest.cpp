// The axially loaded pile against a calculation by hand.
#include "CPelkCalc.h"
#include "CCalcRoutine.h"
#include "CLoadCombinations.h"
#include "CTestFolder.h"
#include "CalcTestSupport.h"
#include "PelkTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Pi to double precision, used to work out the expected areas, the base diameter and the base
// resistances independently of the calculation.
const double kPi = 3.14159265358979323846;

// Holds one position document for one test case. The constructor builds the document from the
// setup and calculates it at once, so every accessor of calc can be read right afterwards. The
// destructor closes the document at the end of the scope, so each loop iteration below works on a
// fresh document.
struct Computed
{
    explicit Computed(const PelkTestSetup& s)
        : hDoc(BuildPelkDocument(s))
    {
        // hDoc is declared before calc, so it is already built when the constructor body hands its
        // root element to Compute.
        calc.Compute(NORVIK_GetRootElement(hDoc));
    }
    ~Computed() { NORVIK_CloseDoc(hDoc); }

    int hDoc;
    CPelkCalc calc;
};

} // namespace

TEST(CPileResistanceTest, AxialPileByHand)
{
    // The hand case has a pile of D 0.9 m with its foot in sand, three layers (fill, clay and
    // sand), and permanent and variable load cases. The other tests start from it and change one
    // input at a time.
    Computed c(PelkHandCase());
    // A reference into calc, valid only while c lives.
    const CPileResistance& r = c.calc.Resistance();

    // Shaft: A = pi 0.9² / 4 = 0.636173 m², U = pi 0.9 = 2.827433 m.
    EXPECT_NEAR(0.636173, r.ShaftArea(), 1e-6);
    // U = pi * 0.9 = 2.827433 m.
    EXPECT_NEAR(2.827433, r.Perimeter(), 1e-6);
    // Skin friction: fill none; clay 0.03 + 0.02 (0.10 - 0.06) / 0.09 = 0.038889 MN/m² over 4 m;
    // sand 0.105 MN/m² over 6 m.
    ASSERT_EQ(3u, r.Parts().size());
    // Fill gets no skin friction at all, so it is compared exactly.
    EXPECT_DOUBLE_EQ(0.0, r.Parts()[0].dQs);
    EXPECT_NEAR(0.038889, r.Parts()[1].dQs, 1e-6);
    // 0.105 is the table row at q_c 15 itself, as ExperienceTables also checks, so the tolerance
    // is tight.
    EXPECT_NEAR(0.105, r.Parts()[2].dQs, 1e-12);
    // R_s,k = 0.038889 * 2.827433 * 4 + 0.105 * 2.827433 * 6 = 0.439823 + 1.781283.
    EXPECT_NEAR(2.221106, r.Rs(), 1e-6);
    // Base in sand: q_b,k 3.0 MN/m² at qc 15; R_b,k = 3.0 * 0.636173.
    EXPECT_NEAR(3.0, r.Qb(), 1e-12);
    // R_b,k = 3.0 * 0.636173 = 1.908518 MN.
    EXPECT_NEAR(1.908518, r.Rb(), 1e-6);
    // R_k = R_s,k + R_b,k = 2.221106 + 1.908518.
    EXPECT_NEAR(4.129624, r.Rk(), 1e-6);

    // Compression: E_d = (1.35 * 1500 + 1.5 * 600) / 1000 = 2.925 MN against R_k / 1.40.
    const CPelkCalc::CProof& d = c.calc.Compression();
    // This is an ASSERT because d.pComb is dereferenced on the next line.
    ASSERT_TRUE(d.bApplies);
    EXPECT_EQ(1, d.pComb->nNr);
    EXPECT_NEAR(2.925, d.dEd, 1e-12);
    // R_d = 4.129624 / 1.40 = 2.949731 MN.
    EXPECT_NEAR(2.949731, d.dRd, 1e-6);
    // Utilisation = 2.925 / 2.949731 = 0.991616.
    EXPECT_NEAR(0.991616, d.dUtil, 1e-6);
    EXPECT_DOUBLE_EQ(25.0, d.dMinAs);
    // Tension: E_d = 1.5 - 1.5 * 1.9 = -1.35 MN against R_s,k / 1.50; reinforcement for
    // 1350 kN at f_yd = 43.48 kN/cm².
    const CPelkCalc::CProof& t = c.calc.Tension();
    ASSERT_TRUE(t.bApplies);
    // The second rule of the hand case governs tension, and the first governs compression.
    EXPECT_EQ(2, t.pComb->nNr);
    EXPECT_NEAR(-1.35, t.dEd, 1e-12);
    // In tension only the skin friction resists: 2.221106 / 1.50 = 1.480737 MN.
    EXPECT_NEAR(1.480737, t.dRd, 1e-6);
    // Utilisation = 1.35 / 1.480737 = 0.911708.
    EXPECT_NEAR(0.911708, t.dUtil, 1e-6);
    // 500 / 1.15 / 10 converts f_yk 500 N/mm² with gamma_s 1.15 into 43.48 kN/cm², which gives
    // 31.05 cm² for 1350 kN.
    EXPECT_NEAR(1350.0 / (500.0 / 1.15 / 10.0), t.dMinAs, 1e-9);

    // Resistance-settlement line: s_g = 0.1 D_b = 9 cm, s_sg = 0.5 R_s,k + 0.5 = 1.610553 cm; the
    // base through 1.05 MN/m² at 0.02 D_b = 1.8 cm, 1.35 at 0.03 D_b = 2.7 cm and 3.0 at s_g:
    // R(s_sg) = R_s,k + 1.05 * 1.610553 / 1.8 * A_b = 2.221106 + 0.597677.
    EXPECT_NEAR(9.0, r.Sg(), 1e-9);
    // s_sg = 0.5 * 2.221106 + 0.5 = 1.610553 cm.
    EXPECT_NEAR(1.610553, r.Ssg(), 1e-6);
    EXPECT_NEAR(2.818783, r.ResistanceAt(r.Ssg()), 1e-6);
    // At s_g the line reaches R_k itself, not merely close to it.
    EXPECT_NEAR(r.Rk(), r.ResistanceAt(r.Sg()), 1e-9);
    // Serviceability: E_k = 2.1 MN on the first branch, where R = (2.221106 / 1.610553 +
    // 1.05 / 1.8 * 0.636173) s = 1.750196 s; R(2 cm) = 2.221106 + (1.05 + 0.3 * 0.2 / 0.9) * 0.636173.
    const CPelkCalc::CServiceability& sv = c.calc.Serviceability();
    // The values below mean nothing unless the serviceability proof ran.
    ASSERT_TRUE(sv.bDone);
    EXPECT_NEAR(2.1, sv.dEk, 1e-12);
    // s = 2.1 / 1.750196 = 1.199866 cm. This is less than s_sg, which confirms that the first
    // branch applies.
    EXPECT_NEAR(1.199866, sv.dSettlement, 1e-6);
    // The base value at 2 cm lies between the 1.8 cm and 2.7 cm points: 1.05 + 0.30 * 0.2 / 0.9 =
    // 1.116667 MN/m². Times 0.636173 this gives 0.710393, plus R_s,k gives 2.931499 MN.
    EXPECT_NEAR(2.931499, sv.dResistance, 1e-6);
    // Utilisation = E_k / R at the allowed 2 cm.
    EXPECT_NEAR(2.1 / 2.931499, sv.dUtil, 1e-6);
}

// Each row gives the governing design and characteristic forces that a hand choice of factors
// yields. The texts name the wrong value a careless choice would give.
TEST(CPileResistanceTest, CombinationsFindTheGoverningActionsByHand)
{
    // D 0.4 m (minimum reinforcement 0.5 % of 0.1257 m² = 6.3 cm²); load case 1 permanent, the
    // others variable (psi0 per category; none given: the code's). Each row with the library's
    // own combinations and with the generator's (EC, GEO BS-P and the characteristic one).
    struct Case
    {
        std::vector<std::pair<int, double>> loads;
        std::vector<CTestAction> actions;
        std::vector<double> psi0;
        // A dTension of 0.0 means that no combination pulls the pile.
        double dCompression, dTension, dService;   // MN
        const char* why;
    };
    // Row 1: 1.35 * 300 = 405 kN, since the variable load lifts the pile. Row 3: category 11 with
    // no psi0 given, and 1.35 * 1200 = 1620 kN in compression.
    const Case kCases[] = {
        { { { 1, 300.0 }, { 2, -500.0 } }, { { 1, 0, 0 }, { 2, 1, 0 } }, { 0.7 }, 0.405, -0.450, 0.300,
          "uplift: 1.00 x 300 - 1.50 x 500 = -450 kN, tension steel 10.4 cm² (not -345 kN, 7.9 cm²)" },
        { { { 1, 1000.0 }, { 2, 500.0 }, { 3, -400.0 } }, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 1 } }, { 0.7, 0.6 },
          2.100, 0.0, 1.500, "1.35 x 1000 + 1.50 x 500, the favourable 400 left out: 2100 kN (not 1740)" },
        { { { 1, 1200.0 }, { 2, -2000.0 } }, { { 1, 0, 0 }, { 2, 1, 11 } }, {}, 1.620, -1.800, 1.200,
          "wind suction: 1.00 x 1200 - 3000 = -1800 kN (not -1380); E_k 1200 kN without it (not 0)" },
    };
    for (const Case& k : kCases) {
        // Each row runs once with the library's own combinations and once with rules written by
        // the generator. Both runs must find the same forces.
        for (bool bGenerated : { false, true }) {
            SCOPED_TRACE(std::string(k.why) + (bGenerated ? ", generated" : ", own"));
            PelkTestSetup s;
            s.dDiameter = 0.4;
            s.loads = k.loads;
            s.actions = k.actions;
            s.psi0 = k.psi0;
            s.nServiceability = 1;
            s.dAllowed = 2.0;
            // These are the two proofs that the test's opening comment names (GEO BS-P and the
            // characteristic one).
            if (bGenerated)
                s.combinations = GeneratedCombinations(k.actions, { 6, 5 });
            Computed c(s);
            // Default combinations appear only when the position brings none of its own.
            EXPECT_EQ(!bGenerated, c.calc.Combinations().HasDefaultCombinations());
            ASSERT_TRUE(c.calc.Compression().bApplies);
            EXPECT_NEAR(k.dCompression, c.calc.Compression().dEd, 1e-12);
            // The tension proof applies exactly when the expected design force is negative.
            EXPECT_EQ(k.dTension < 0.0, c.calc.Tension().bApplies);
            if (k.dTension < 0.0) {
                EXPECT_NEAR(k.dTension, c.calc.Tension().dEd, 1e-12);
                // As in the hand case, 450 kN / 43.48 kN/cm² = 10.35 cm², the 10.4 cm² in the text
                // of row 1.
                EXPECT_NEAR(-k.dTension * 1000.0 / (500.0 / 1.15 / 10.0), c.calc.Tension().dMinAs, 1e-9);
            }
            EXPECT_NEAR(k.dService, c.calc.Serviceability().dEk, 1e-12);
        }
    }
}

// With D_b = 1 m, the levels 0.02, 0.03 and 0.10 D_b fall on 2, 3 and 10 cm. The table values can
// therefore be read off the line directly.
TEST(CPileResistanceTest, SettlementLineThroughTheTableValues)
{
    // D 1 m: U = pi, A_b = pi / 4; R_s,k = (0.038889 * 4 + 0.105 * 6) pi = 2.467896 MN,
    // s_sg = 0.5 * 2.467896 + 0.5 = 1.733948 cm; base in sand (q_c 15) 1.05 / 1.35 / 3.0 MN/m² at
    // 2 / 3 / 10 cm.
    PelkTestSetup s = PelkHandCase();
    s.dDiameter = 1.0;
    Computed c(s);
    const CPileResistance& r = c.calc.Resistance();
    EXPECT_NEAR(1.733948, r.Ssg(), 1e-6);
    struct Case { double s; double R; const char* why; };
    // At 1 cm both parts are still rising: skin friction at 1 / 1.733948 of R_s,k and the base at
    // half of 1.05. At 2.5 cm the base lies halfway between 1.05 and 1.35, which is 1.20.
    const Case kCases[] = {
        { 1.0, 2.467896 / 1.733948 + 0.525 * kPi / 4.0, "skin friction and base both rising" },
        { 2.0, 2.467896 + 1.05 * kPi / 4.0, "at 2 cm = 0.02 D_b: the table value" },
        { 2.5, 2.467896 + 1.20 * kPi / 4.0, "between 0.02 and 0.03 D_b" },
        { 10.0, 2.467896 + 3.0 * kPi / 4.0, "s_g: R_k" },
        { 15.0, 2.467896 + 3.0 * kPi / 4.0, "beyond s_g" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        EXPECT_NEAR(k.R, r.ResistanceAt(k.s), 1e-5);
        double dSettlement = 0.0;
        // The inverse is checked only up to s_g, because beyond it the resistance stays at R_k and
        // no single settlement belongs to it. std::min keeps the rounded expected R from exceeding
        // R_k, which SettlementAt refuses, as shown below.
        if (k.s <= 10.0) {
            ASSERT_TRUE(r.SettlementAt(std::min(k.R, r.Rk()), dSettlement));
            EXPECT_NEAR(k.s, dSettlement, 1e-5);
        }
    }
    double dSettlement = 0.0;
    EXPECT_FALSE(r.SettlementAt(r.Rk() + 0.01, dSettlement)) << "beyond R_k";
    // The line's break points are 0, s_sg and then the three base levels in centimetres.
    EXPECT_EQ((std::vector<double>{ 0.0, r.Ssg(), 2.0, 3.0, 10.0 }), r.LinePoints());
}

TEST(CPileResistanceTest, BaseResistanceInClayFromExperienceValues)
{
    // Not 9 c_u: the table over c_u, bounded by its last row.
    struct Case { double cu; double q[3]; const char* why; };
    const Case kCases[] = {
        { 0.10, { 0.35, 0.45, 0.80 }, "first row (9 c_u = 0.90)" },
        { 0.20, { 0.625, 0.825, 1.40 }, "halfway between 0.15 and 0.25" },
        { 0.25, { 0.80, 1.05, 1.60 }, "last row (9 c_u = 2.25)" },
        { 0.40, { 0.80, 1.05, 1.60 }, "stiffer clay: bounded (9 c_u = 3.60)" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        PelkTestSetup s = PelkHandCase();
        // Layer index 2 is the layer the foot stands in, and art 1 makes it clay, so the base
        // values come from the cohesive table over c_u.
        s.layers[2].art = 1;
        s.layers[2].cu = k.cu;
        Computed c(s);
        const CPileResistance& r = c.calc.Resistance();
        for (int nLevel = 0; nLevel < 3; ++nLevel)
            EXPECT_NEAR(k.q[nLevel], r.QbAt(nLevel), 1e-12) << nLevel;
        // R_b uses the value at the last level, s_g, on the base area.
        EXPECT_NEAR(k.q[2] * r.BaseArea(), r.Rb(), 1e-12);
    }
}

TEST(CPileResistanceTest, PartialFactorsByCodeAndSituation)
{
    // Experience values under DIN 1054:2010: 1.40 in compression and 1.50 in tension in every
    // situation; under "DIN 1045-1 / DIN 1054" (2005) by load case.
    struct Case { int nNorm; int nLastfall; const char* pszArt; double dCompression; double dTension; const char* why; };
    // For the cases with nNorm 0 and 30 the factors stay 1.40 and 1.50 for every kind. For nNorm 1
    // they follow the load case that the kind names.
    const Case kCases[] = {
        { 0, 0, "GZT GEO BS-P", 1.40, 1.50, "BS-P" },
        { 0, 1, "GZT GEO BS-T", 1.40, 1.50, "BS-T" },
        { 30, 0, "GZT GEO BS-A außergewöhnlich", 1.40, 1.50, "BS-A" },
        { 1, 0, "GZT GEO LF1", 1.40, 1.50, "LF 1" },
        { 1, 1, "GZT GEO LF2", 1.30, 1.40, "LF 2" },
        { 1, 0, "GZT GEO außergewöhnlich", 1.20, 1.30, "LF 3" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        PelkTestSetup s = PelkHandCase();
        s.nNorm = k.nNorm;
        s.nLastfall = k.nLastfall;
        // Both rules carry the case's kind, so the factor is taken from that kind whichever rule
        // governs.
        s.combinations = { { k.pszArt, "1.35*(1) + 1.50*(2)" }, { k.pszArt, "1.00*(1) + 1.50*(3)" } };
        // An accidental situation beside a persistent one that holds every load case and governs
        // nothing.
        if (CLoadCombinations::IsExceptional(k.pszArt))
            s.combinations.push_back({ "GZT GEO BS-P", "0.01*(1) + 0.01*(2) + 0.01*(3)" });
        Computed c(s);
        EXPECT_DOUBLE_EQ(k.dCompression, c.calc.Compression().dGamma);
        EXPECT_DOUBLE_EQ(k.dTension, c.calc.Tension().dGamma);
        // Compression is set against all of R_k and tension against the skin friction only, each
        // divided by the chosen factor.
        EXPECT_NEAR(c.calc.Resistance().Rk() / k.dCompression, c.calc.Compression().dRd, 1e-12);
        EXPECT_NEAR(c.calc.Resistance().Rs() / k.dTension, c.calc.Tension().dRd, 1e-12);
    }
}

TEST(CPileResistanceTest, AnEnlargedFootTakesTheBaseValuesAt75Percent)
{
    // The experience values of bored piles with an enlarged base are taken at 75 %, whatever the
    // switch "redfuss" says; piles of a pile wall only when chosen.
    struct Case { int nWithFoot; int nRedFuss; int nRedPfahl; double dReduction; };
    // Only the first two rows keep the full base values: neither a foot nor "redpfahl" is present.
    // "redfuss" alone changes nothing.
    const Case kCases[] = {
        { 0, 0, 0, 1.0 }, { 0, 1, 0, 1.0 }, { 1, 0, 0, 0.75 }, { 1, 1, 0, 0.75 }, { 0, 0, 1, 0.75 }, { 1, 0, 1, 0.75 },
    };
    for (const Case& k : kCases) {
        // The trace shows the three switches as digits, for example "101".
        SCOPED_TRACE(std::to_string(k.nWithFoot) + std::to_string(k.nRedFuss) + std::to_string(k.nRedPfahl));
        PelkTestSetup s = PelkHandCase();
        s.nWithFoot = k.nWithFoot;
        s.dFoot = 1.5;
        s.dFootHeight = 1.0;
        s.switches = { { "redfuss", k.nRedFuss }, { "redpfahl", k.nRedPfahl } };
        Computed c(s);
        const CPileResistance& r = c.calc.Resistance();
        EXPECT_DOUBLE_EQ(k.dReduction, r.BaseReduction());
        // q_b,k 3.0 MN/m² at q_c 15 on the foot's or the shaft's area.
        const double dArea = kPi * (k.nWithFoot ? 1.5 * 1.5 : 0.9 * 0.9) / 4.0;
        EXPECT_NEAR(3.0 * k.dReduction * dArea, r.Rb(), 1e-9);
        // At the first level the skin friction already counts fully, so what remains above R_s is
        // the base's 1.05 MN/m², reduced, on that area.
        EXPECT_NEAR(1.05 * k.dReduction * dArea, r.ResistanceAt(r.LevelSettlement(0)) - r.Rs(), 1e-9);
    }
}

// Where the foot stands: at least 2.5 m into bearing ground, and bearing ground of 3 D_b, at
// least 1.5 m, below it down to the bottom the input gives the last layer.
TEST(CPileResistanceTest, TheFootStandsInBearingGroundDeepAndThickEnough)
{
    struct Case
    {
        const char* why;
        std::function<void(PelkTestSetup&)> change;
        double dEmbedment;
        double dBelow;
        std::vector<std::string> warnings;
    };
    // HUGE_VAL stands for a last layer without thickness that reaches to any depth.
    const double kInf = HUGE_VAL;
    const std::vector<Case> kCases = {
        { "hand case: 10 m in clay and sand, 4 m of sand below", [](PelkTestSetup&) {}, 10.0, 4.0, {} },
        { "1 m into the sand below fill", [](PelkTestSetup& s) { s.dLength = 7.0; s.layers[1].art = 0; }, 1.0, 9.0,
          { "Schicht 3 am Pfahlfuß: Einbindung in den tragfähigen Boden 1.00 m; die Erfahrungswerte setzen mindestens 2.50 m voraus." } },
        { "clay and sand count together", [](PelkTestSetup& s) { s.dLength = 7.0; }, 5.0, 9.0, {} },
        { "2 m of sand below the foot as entered", [](PelkTestSetup& s) { s.dLength = 14.0; }, 12.0, 2.0,
          { "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 2.00 m nach der Eingabe; die Erfahrungswerte setzen "
            "mindestens 3 D_b = 2.70 m, mindestens aber 1.50 m voraus." } },
        { "the last layer without thickness reaches to any depth", [](PelkTestSetup& s) { s.dLength = 14.0; s.layers[2].d = 0.0; },
          12.0, kInf, {} },
        { "an enlarged foot asks for 3 D_b = 4.5 m",
          [](PelkTestSetup& s) { s.nWithFoot = 1; s.dFoot = 1.5; s.dFootHeight = 1.0; }, 10.0, 4.0,
          { "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 4.00 m nach der Eingabe; die Erfahrungswerte setzen "
            "mindestens 3 D_b = 4.50 m, mindestens aber 1.50 m voraus." } },
        { "a thin pile asks for 1.5 m", [](PelkTestSetup& s) { s.dDiameter = 0.3; s.dLength = 14.6; }, 12.6, 1.4,
          { "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 1.40 m nach der Eingabe; die Erfahrungswerte setzen "
            "mindestens 3 D_b = 0.90 m, mindestens aber 1.50 m voraus." } },
        { "the foot below the last layer", [](PelkTestSetup& s) { s.dLength = 18.0; }, 16.0, 0.0,
          { "Der Pfahlfuß (18.00 m) liegt unter der Unterkante der letzten Schicht (Schicht 3, 16.00 m nach der Eingabe); "
            "die Berechnung setzt diese Schicht bis zum Pfahlfuß fort.",
            "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 0.00 m nach der Eingabe; die Erfahrungswerte setzen "
            "mindestens 3 D_b = 2.70 m, mindestens aber 1.50 m voraus." } },
        { "the foot in fill below sand",
          [](PelkTestSetup& s) { s.layers[0] = { 3.0, 2, 15.0, 0.0 }; s.layers[1].art = 0; s.dLength = 5.0; }, 0.0, 0.0,
          { "Schicht 2 am Pfahlfuß: nicht tragfähig; die Erfahrungswerte setzen eine Einbindung von mindestens 2.50 m in "
            "tragfähigen Boden voraus." } },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        PelkTestSetup s = PelkHandCase();
        // Each case changes the hand case only as its lambda does, and keeps everything else.
        k.change(s);
        Computed c(s);
        const CPileResistance& r = c.calc.Resistance();
        EXPECT_NEAR(k.dEmbedment, r.Embedment(), 1e-9);
        // An infinite value cannot go through EXPECT_NEAR, because inf - inf gives NaN, so it is
        // checked with std::isinf.
        if (std::isinf(k.dBelow))
            EXPECT_TRUE(std::isinf(r.BearingBelowFoot()));
        else
            EXPECT_NEAR(k.dBelow, r.BearingBelowFoot(), 1e-9);
        // The warnings are compared in full and in order, word for word.
        EXPECT_EQ(k.warnings, r.FootWarnings());
    }
}

TEST(CPileResistanceTest, FootTemporarySituationAndReductions)
{
    PelkTestSetup s = PelkHandCase();
    s.nWithFoot = 1;
    s.dFoot = 1.5;
    s.dFootHeight = 1.0;
    // Load case 1 together with kinds renamed to LF2 puts the position in the temporary situation.
    // This gives 1.30 in compression and 1.40 in tension, as in the factor table above.
    s.nLastfall = 1;
    // The proofs of the temporary situation the position is set to.
    for (auto& comb : s.combinations) {
        if (comb.first == "GZT GEO BS-P")
            comb.first = "GZT GEO LF2";
    }
    // "redfuss" is set, but a foot takes 75 % in any case.
    s.switches = { { "redfuss", 1 } };
    Computed c(s);
    const CPileResistance& r = c.calc.Resistance();
    // No skin friction over the foot: sand from 6 m to 11 m only.
    EXPECT_NEAR(11.0, r.SkinLength(), 1e-12);
    // The clay part 0.439823 stays as in the hand case, and the sand part is taken over 5 m
    // instead of 6 m.
    EXPECT_NEAR(0.439823 + 0.105 * 2.827433 * 5.0, r.Rs(), 1e-6);
    EXPECT_NEAR(kPi * 1.5 * 1.5 / 4.0, r.BaseArea(), 1e-12);
    EXPECT_NEAR(3.0 * 0.75 * kPi * 1.5 * 1.5 / 4.0, r.Rb(), 1e-9);
    EXPECT_NEAR(r.Rk() / 1.30, c.calc.Compression().dRd, 1e-12);
    EXPECT_NEAR(r.Rs() / 1.40, c.calc.Tension().dRd, 1e-12);
}

TEST(CPileResistanceTest, ExperienceTables)
{
    // bCorners keeps the first row's value as a corner below the table, so nothing is given below
    // it. Without it the value falls linearly towards zero.
    struct Case { const CPileResistance::CTable* pTable; double x; bool bCorners; double q; bool bOutside; const char* why; };
    const Case kCases[] = {
        { &CPileResistance::SkinNonCohesiveTable(), 15.0, false, 0.105, false, "table value" },
        { &CPileResistance::SkinNonCohesiveTable(), 20.0, false, 0.1175, false, "between two rows" },
        { &CPileResistance::SkinNonCohesiveTable(), 40.0, false, 0.13, false, "above the table: its last value" },
        { &CPileResistance::SkinNonCohesiveTable(), 3.75, false, 0.0275, true, "below: towards zero" },
        { &CPileResistance::SkinNonCohesiveTable(), 3.75, true, 0.0, true, "below, corner values kept: nothing" },
        { &CPileResistance::SkinCohesiveTable(), 0.25, false, 0.065, false, "cohesive, last row" },
        { &CPileResistance::BaseTable(false, 2), 17.5, false, 3.25, false, "base" },
        { &CPileResistance::BaseTable(false, 2), 0.0, false, 0.0, false, "no soil value" },
        { &CPileResistance::BaseTable(true, 0), 0.05, false, 0.175, true, "clay below the table: towards zero" },
        // The published range for sand starts at q_c 7.5 MN/m².
        { &CPileResistance::BaseTable(false, 0), 7.5, true, 0.55, false, "sand, first row at 0.02 D_b" },
        { &CPileResistance::BaseTable(false, 1), 7.5, true, 0.70, false, "sand, first row at 0.03 D_b" },
        { &CPileResistance::BaseTable(false, 2), 7.5, true, 1.60, false, "sand, first row at s_g" },
        // Only the published rows 7.5, 15 and 25: q_c 10 lies on their straight line.
        { &CPileResistance::BaseTable(false, 0), 10.0, false, 0.55 + 0.50 / 3.0, false, "q_c 10 at 0.02 D_b" },
        { &CPileResistance::BaseTable(false, 1), 10.0, false, 0.70 + 0.65 / 3.0, false, "q_c 10 at 0.03 D_b" },
        { &CPileResistance::BaseTable(false, 2), 10.0, false, 1.60 + 1.40 / 3.0, false, "q_c 10 at s_g" },
        { &CPileResistance::BaseTable(false, 2), 8.75, true, 1.60 + 1.40 / 6.0, false, "between 7.5 and 15" },
        { &CPileResistance::BaseTable(false, 0), 20.0, false, 1.40, false, "halfway between 15 and 25" },
        { &CPileResistance::BaseTable(false, 2), 25.0, false, 4.00, false, "the row of 25 kept" },
        { &CPileResistance::BaseTable(false, 2), 6.0, false, 1.28, true, "below 7.5: towards zero" },
        { &CPileResistance::BaseTable(false, 2), 6.0, true, 0.0, true, "below 7.5, corner values kept: nothing" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The flag starts as the opposite of the expected value, so the check below proves that
        // Interpolate writes it rather than leaving it unchanged.
        bool bOutside = !c.bOutside;
        EXPECT_NEAR(c.q, CPileResistance::Interpolate(*c.pTable, c.x, c.bCorners, bOutside), 1e-12);
        EXPECT_EQ(c.bOutside, bOutside);
    }
}

TEST(CPileResistanceTest, ShaftForms)
{
    struct Case { int nForm; double dArea; double dPerimeter; };
    // Form 1 is a rectangle of width by thickness: area 0.24 and perimeter 2 (0.4 + 0.6) = 2.0.
    // Form 2 takes the area and perimeter as entered.
    const Case kCases[] = { { 1, 0.4 * 0.6, 2.0 }, { 2, 0.3, 2.2 } };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.nForm);
        PelkTestSetup s = PelkHandCase();
        s.nForm = k.nForm;
        s.dWidth = 0.4;
        s.dThickness = 0.6;
        s.dArea = 0.3;
        s.dPerimeter = 2.2;
        Computed c(s);
        EXPECT_NEAR(k.dArea, c.calc.Resistance().ShaftArea(), 1e-12);
        EXPECT_NEAR(k.dPerimeter, c.calc.Resistance().Perimeter(), 1e-12);
        // The base diameter is that of a circle of the same area.
        EXPECT_NEAR(std::sqrt(4.0 * k.dArea / kPi), c.calc.Resistance().BaseDiameter(), 1e-12);
    }
}

TEST(CPileResistanceTest, ChecksOfTheControlSwitches)
{
    PelkTestSetup s = PelkHandCase();
    s.dLength = 7.0;                      // 1 m into the sand below 6 m of fill
    s.layers[1].art = 0;
    s.switches = { { "pfahllaenge", 1 }, { "pfahldurch", 1 }, { "traeger", 1 }, { "neigung", 1 } };
    Computed c(s);
    // With the pile 1 m into bearing ground, only the first of the four checks is expected to
    // fail. Each message is printed so that a failure shows why.
    const std::vector<CPileResistance::CCheck> checks = c.calc.Resistance().Checks();
    ASSERT_EQ(4u, checks.size());
    EXPECT_FALSE(checks[0].bOk) << checks[0].strText;
    EXPECT_TRUE(checks[1].bOk) << checks[1].strText;
    EXPECT_TRUE(checks[2].bOk) << checks[2].strText;
    EXPECT_TRUE(checks[3].bOk) << checks[3].strText;
}

TEST(CPileResistanceTest, APreconditionNotMetIsCarriedIntoTheSummaryAndTheResults)
{
    // 2 m of sand below the foot where 3 D_b = 2.70 m are asked: every proof rests on experience
    // values whose precondition is not met. The summary does not say that all are met, the
    // calculation ends with the warning, each proof of the result names it, and the resistance
    // goes to no other position.
    const std::string kBelow = "Schicht 3 am Pfahlfuß: tragfähiger Boden unter dem Pfahlfuß 2.00 m nach der Eingabe; die "
                               "Erfahrungswerte setzen mindestens 3 D_b = 2.70 m, mindestens aber 1.50 m voraus.";
    // 12 m leaves 4 m of sand below the foot and meets the precondition. 14 m leaves 2 m and
    // breaks it.
    for (double dLength : { 12.0, 14.0 }) {
        SCOPED_TRACE(dLength);
        const bool bWarned = dLength == 14.0;
        PelkTestSetup s = PelkHandCase();
        s.dLength = dLength;
        // The document is saved in a temporary folder so that the routine can write pos.rtf beside
        // it, and the test reads that file back below.
        CTestFolder folder;
        const int hDoc = BuildPelkDocument(s, folder.Path("pos.kvx").c_str());
        CPelkCalc calc;
        // The calculation runs through the routine with flag 1. After that, the result and the
        // exports in the document and the output file can be checked.
        CCalcRoutine::Calculate(hDoc, 1, calc);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        // The calculation must not stop. If it does, the message is printed.
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        EXPECT_EQ(bWarned ? "Berechnung mit Warnung beendet. " + kBelow : std::string("Berechnung fehlerfrei beendet."),
                  NORVIK_GetString(hResult, "message"));
        // A missing "warnung" is read as 0.
        EXPECT_EQ(bWarned ? 1 : 0, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0));
        for (const char* pszProof : { "druck", "zug", "gebrauch" }) {
            const int hProof = NORVIK_FindFirstChild(hResult, pszProof);
            // A proof that the result does not contain is skipped.
            if (hProof == 0)
                continue;
            const int hWarning = NORVIK_FindFirstChild(hProof, "warnung");
            EXPECT_EQ(bWarned ? kBelow : std::string(), NORVIK_GetString(hWarning, "text")) << pszProof;
        }
        const int hPile = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hRoot, "exports"), "desc", "Pfahl");
        // R_d is exported to other positions only when no precondition is broken.
        EXPECT_EQ(!bWarned, NORVIK_FindFirstChildWithAttr(hPile, "varName", "R_d") != 0);
        NORVIK_CloseDoc(hDoc);
        // A picture of the control is saved only for the warned case.
        const std::string strText = RichEditText(CTestFolder::ReadFile(folder.Path("pos.rtf")), bWarned ? "pelk-summary-precondition.png" : nullptr);
        // The two summary sentences exclude each other: without a warning the summary says that
        // all proofs are met, and with one it says that not all are given.
        EXPECT_EQ(!bWarned, strText.find("Alle Nachweise sind erfüllt.") != std::string::npos);
        EXPECT_EQ(bWarned, strText.find("Nicht alle Nachweise sind erbracht.") != std::string::npos);
    }
}
