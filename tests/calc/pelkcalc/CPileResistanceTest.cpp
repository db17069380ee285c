// The axially loaded pile against a calculation by hand.
#include "CPelkCalc.h"
#include "PelkTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

struct Computed
{
    explicit Computed(const PelkTestSetup& s)
        : hDoc(BuildPelkDocument(s))
    {
        calc.Compute(NORVIK_GetRootElement(hDoc));
    }
    ~Computed() { NORVIK_CloseDoc(hDoc); }

    int hDoc;
    CPelkCalc calc;
};

} // namespace

TEST(CPileResistanceTest, AxialPileByHand)
{
    Computed c(PelkHandCase());
    const CPileResistance& r = c.calc.Resistance();

    // Shaft: A = pi 0.9² / 4 = 0.636173 m², U = pi 0.9 = 2.827433 m.
    EXPECT_NEAR(0.636173, r.ShaftArea(), 1e-6);
    EXPECT_NEAR(2.827433, r.Perimeter(), 1e-6);
    // Skin friction: fill none; clay 0.03 + 0.02 (0.10 - 0.06) / 0.09 = 0.038889 MN/m² over 4 m;
    // sand 0.105 MN/m² over 6 m.
    ASSERT_EQ(3u, r.Parts().size());
    EXPECT_DOUBLE_EQ(0.0, r.Parts()[0].dQs);
    EXPECT_NEAR(0.038889, r.Parts()[1].dQs, 1e-6);
    EXPECT_NEAR(0.105, r.Parts()[2].dQs, 1e-12);
    // R_s,k = 0.038889 * 2.827433 * 4 + 0.105 * 2.827433 * 6 = 0.439823 + 1.781283.
    EXPECT_NEAR(2.221106, r.Rs(), 1e-6);
    // Base in sand: q_b,k 3.0 MN/m² at qc 15; R_b,k = 3.0 * 0.636173.
    EXPECT_NEAR(3.0, r.Qb(), 1e-12);
    EXPECT_NEAR(1.908518, r.Rb(), 1e-6);
    EXPECT_NEAR(4.129624, r.Rk(), 1e-6);

    // Compression: E_d = (1.35 * 1500 + 1.5 * 600) / 1000 = 2.925 MN against R_k / 1.40.
    const CPelkCalc::CProof& d = c.calc.Compression();
    ASSERT_TRUE(d.bApplies);
    EXPECT_EQ(1, d.pComb->nNr);
    EXPECT_NEAR(2.925, d.dEd, 1e-12);
    EXPECT_NEAR(2.949731, d.dRd, 1e-6);
    EXPECT_NEAR(0.991616, d.dUtil, 1e-6);
    EXPECT_DOUBLE_EQ(25.0, d.dMinAs);
    // Tension: E_d = 1.5 - 1.5 * 1.9 = -1.35 MN against R_s,k / 1.50; reinforcement for
    // 1350 kN at f_yd = 43.48 kN/cm².
    const CPelkCalc::CProof& t = c.calc.Tension();
    ASSERT_TRUE(t.bApplies);
    EXPECT_EQ(2, t.pComb->nNr);
    EXPECT_NEAR(-1.35, t.dEd, 1e-12);
    EXPECT_NEAR(1.480737, t.dRd, 1e-6);
    EXPECT_NEAR(0.911708, t.dUtil, 1e-6);
    EXPECT_NEAR(1350.0 / (500.0 / 1.15 / 10.0), t.dMinAs, 1e-9);

    // Resistance-settlement line: s_g = 0.1 D_b = 9 cm, s_sg = 0.5 R_s,k + 0.5 = 1.610553 cm,
    // R(s_sg) = R_s,k + R_b,k s_sg / s_g = 2.562636 MN.
    EXPECT_NEAR(9.0, r.Sg(), 1e-9);
    EXPECT_NEAR(1.610553, r.Ssg(), 1e-6);
    EXPECT_NEAR(2.562636, r.ResistanceAt(r.Ssg()), 1e-6);
    // Serviceability: E_k = 2.1 MN on the first branch: s = 1.610553 * 2.1 / 2.562636;
    // R(2 cm) = 2.562636 + (4.129624 - 2.562636) (2 - 1.610553) / (9 - 1.610553).
    const CPelkCalc::CServiceability& sv = c.calc.Serviceability();
    ASSERT_TRUE(sv.bDone);
    EXPECT_NEAR(2.1, sv.dEk, 1e-12);
    EXPECT_NEAR(1.319798, sv.dSettlement, 1e-6);
    EXPECT_NEAR(2.645221, sv.dResistance, 1e-6);
    EXPECT_NEAR(2.1 / 2.645221, sv.dUtil, 1e-6);
}

TEST(CPileResistanceTest, FootTemporarySituationAndReductions)
{
    PelkTestSetup s = PelkHandCase();
    s.nWithFoot = 1;
    s.dFoot = 1.5;
    s.dFootHeight = 1.0;
    s.nLastfall = 1;
    s.switches = { { "redfuss", 1 } };
    Computed c(s);
    const CPileResistance& r = c.calc.Resistance();
    // No skin friction over the foot: sand from 6 m to 11 m only.
    EXPECT_NEAR(11.0, r.SkinLength(), 1e-12);
    EXPECT_NEAR(0.439823 + 0.105 * 2.827433 * 5.0, r.Rs(), 1e-6);
    EXPECT_NEAR(kPi * 1.5 * 1.5 / 4.0, r.BaseArea(), 1e-12);
    EXPECT_NEAR(3.0 * 0.75 * kPi * 1.5 * 1.5 / 4.0, r.Rb(), 1e-9);
    EXPECT_NEAR(r.Rk() / 1.30, c.calc.Compression().dRd, 1e-12);
    EXPECT_NEAR(r.Rs() / 1.40, c.calc.Tension().dRd, 1e-12);
}

TEST(CPileResistanceTest, ExperienceTables)
{
    struct Case { const CPileResistance::CTable* pTable; double x; bool bCorners; double q; bool bOutside; const char* why; };
    const Case kCases[] = {
        { &CPileResistance::SkinNonCohesiveTable(), 15.0, false, 0.105, false, "table value" },
        { &CPileResistance::SkinNonCohesiveTable(), 20.0, false, 0.1175, false, "between two rows" },
        { &CPileResistance::SkinNonCohesiveTable(), 40.0, false, 0.13, false, "above the table: its last value" },
        { &CPileResistance::SkinNonCohesiveTable(), 3.75, false, 0.0275, true, "below: towards zero" },
        { &CPileResistance::SkinNonCohesiveTable(), 3.75, true, 0.0, true, "below, corner values kept: nothing" },
        { &CPileResistance::SkinCohesiveTable(), 0.25, false, 0.065, false, "cohesive, last row" },
        { &CPileResistance::BaseNonCohesiveTable(), 17.5, false, 3.25, false, "base" },
        { &CPileResistance::BaseNonCohesiveTable(), 0.0, false, 0.0, false, "no soil value" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        bool bOutside = !c.bOutside;
        EXPECT_NEAR(c.q, CPileResistance::Interpolate(*c.pTable, c.x, c.bCorners, bOutside), 1e-12);
        EXPECT_EQ(c.bOutside, bOutside);
    }
}

TEST(CPileResistanceTest, ShaftForms)
{
    struct Case { int nForm; double dArea; double dPerimeter; };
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
    const std::vector<CPileResistance::CCheck> checks = c.calc.Resistance().Checks();
    ASSERT_EQ(4u, checks.size());
    EXPECT_FALSE(checks[0].bOk) << checks[0].strText;
    EXPECT_TRUE(checks[1].bOk) << checks[1].strText;
    EXPECT_TRUE(checks[2].bOk) << checks[2].strText;
    EXPECT_TRUE(checks[3].bOk) << checks[3].strText;
}
