#include "CSoilProfile.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CSoilProfileTest, EarthResistanceCoefficients)
{
    // Curved slip surfaces at a vertical wall under level ground (lower-bound stress field):
    //   m_t = (90° - phi) / 2,  m_w = (arccos(sin delta / sin phi) - phi - delta) / 2,
    //   nu = m_t - m_w,  K_ph = (1 + sin phi sin(2 m_w + phi)) / (1 - sin phi) e^(2 nu tan phi),
    //   K_pch = (K_ph - 1) cot phi.
    // phi 30°, delta 20°: m_t 30°, arccos(0.34202 / 0.5) = 46.840°, m_w = (46.840 - 50) / 2 = -1.580°,
    //   nu = 31.580° = 0.55118, 1 + 0.5 sin 26.840° = 1.22576, / 0.5 = 2.45152,
    //   e^(2 · 0.55118 · 0.57735) = 1.88975, K_ph = 4.6327 (Coulomb's planar value was 5.737);
    //   K_pch = 3.6327 · 1.73205 = 6.2920.
    // phi 35°, delta 2/3 phi = 23.333°: m_t 27.5°, arccos(0.39608 / 0.57358) = 46.327°,
    //   m_w = (46.327 - 58.333) / 2 = -6.003°, nu = 33.503° = 0.58474,
    //   (1 + 0.57358 sin 22.993°) / (1 - 0.57358) = 2.87074, e^(2 · 0.58474 · 0.70021) = 2.26777,
    //   K_ph = 6.5102 (Coulomb's planar value was 9.15); K_pch = 5.5102 · 1.42815 = 7.8694.
    // delta 0 is Rankine's tan²(45° + phi/2), with K_pch = 2 sqrt(K_ph).
    struct Case { double phi; double delta; double kph; double kpch; const char* why; };
    const Case kCases[] = {
        { 30.0, 0.0, 3.0, 3.4641, "Rankine: tan²(45 + phi/2)" },
        { 0.0, 0.0, 1.0, 2.0, "no friction: e = sigma + 2 c" },
        { 30.0, 20.0, 4.6327, 6.2920, "curved, delta 20 against the rising wedge" },
        { 30.0, 30.0, 4.6327, 6.2920, "delta limited to 2/3 phi" },
        // arccos(-0.68404) = 133.160°, m_w = (133.160 - 30 + 20) / 2 = 61.580°, nu = -31.580°,
        // (1 + 0.5 sin 153.160°) / 0.5 = 2.45148, e^(-0.63645) = 0.52917: K_ph 1.2973.
        { 30.0, -20.0, 1.2973, 0.5149, "negative delta: the wedge moves with the wall" },
        { 30.0, -30.0, 1.2973, 0.5149, "negative delta limited to 2/3 phi" },
        { 35.0, 0.0, 3.6902, 3.8420, "Rankine" },
        { 35.0, 35.0 * 2.0 / 3.0, 6.5102, 7.8694, "curved, 2/3 phi" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.kph, CSoilProfile::Kph(c.phi, c.delta), 1e-3);
        EXPECT_NEAR(c.kpch, CSoilProfile::Kpch(c.phi, c.delta), 1e-3);
    }
}

TEST(CSoilProfileTest, WallFrictionTakenByTheDirectionThePileMoves)
{
    // A pile that is not pulled upwards: |delta| up to 2/3 phi, whatever its sign; one under
    // axial tension moves up with the passive wedge: 0, or the entered negative value.
    struct Case { double phi; double delta; double dPushed; double dPulled; };
    const Case kCases[] = {
        { 30.0, 15.0, 15.0, 0.0 },
        { 30.0, 25.0, 20.0, 0.0 },
        { 30.0, -15.0, 15.0, -15.0 },
        { 30.0, -25.0, 20.0, -20.0 },
        { 30.0, 0.0, 0.0, 0.0 },
        { 60.0, -40.0, 30.0, -30.0 },   // phi taken up to 45°
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.delta);
        EXPECT_DOUBLE_EQ(c.dPushed, CSoilProfile::LimitDelta(c.phi, c.delta));
        EXPECT_DOUBLE_EQ(c.dPulled, CSoilProfile::TensionDelta(c.phi, c.delta));
    }
}

TEST(CSoilProfileTest, StressesAndStiffnessAlongThePile)
{
    CPelkQInput in;
    in.dLength = 20.0;
    in.dDiameter = 1.0;
    in.dGround = 2.0;
    in.dWater = 5.0;
    in.dSurcharge = 10.0;
    CPelkQInput::CLayer top;
    top.d = 4.0;
    top.eso = 10000.0;
    top.esu = 30000.0;
    top.gamma = 18.0;
    top.phik = 30.0;
    CPelkQInput::CLayer bottom;
    bottom.d = 3.0;
    bottom.eso = 50000.0;
    bottom.esu = 80000.0;
    bottom.gamma = 21.0;
    bottom.phik = 0.0;
    bottom.cohk = 20.0;
    in.layers = { top, bottom };
    const CSoilProfile soil(in);

    EXPECT_EQ(-1, soil.LayerAt(1.9));
    EXPECT_EQ(0, soil.LayerAt(2.0));
    EXPECT_EQ(1, soil.LayerAt(6.0));
    EXPECT_EQ(1, soil.LayerAt(15.0)) << "the last layer reaches the foot";
    EXPECT_DOUBLE_EQ(20.0, soil.LayerEnd(1));
    EXPECT_DOUBLE_EQ(20000.0, soil.Es(0, 4.0));
    EXPECT_DOUBLE_EQ(80000.0, soil.Es(1, 15.0)) << "Esu below the given thickness";

    // 10 + 18 * 3 above the water, 8 * 1 below it, then 11 * 2 in the second layer.
    EXPECT_NEAR(10.0 + 54.0 + 8.0 + 22.0, soil.VerticalStress(8.0), 1e-9);
    // Cohesive layer: K 1, e = sigma + 2 c.
    EXPECT_NEAR(94.0 + 40.0, soil.Eph(1, 8.0), 1e-9);
    EXPECT_NEAR((10.0 + 36.0) * 3.0, soil.Eph(0, 4.0), 1e-9);
}

TEST(CSoilProfileTest, SubgradeModulusTakesTheDiameterAtMostOneMetre)
{
    // k_s = Es / min(D, 1 m); the spring of the beam carries k_s over the width D.
    struct Case { double D; double dKs; double dLine; const char* why; };
    const Case kCases[] = {
        { 0.6, 20000.0 / 0.6, 20000.0, "small pile: Es / D" },
        { 1.0, 20000.0, 20000.0, "at the limit" },
        { 1.2, 20000.0, 24000.0, "1.2 m: k_s as for 1 m, springs 20 % stiffer than Es alone" },
        { 2.0, 20000.0, 40000.0, "large pile" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CPelkQInput in;
        in.dLength = 10.0;
        in.dDiameter = c.D;
        in.dWater = 100.0;
        CPelkQInput::CLayer l;
        l.d = 10.0;
        l.eso = 20000.0;
        l.esu = 20000.0;
        l.phik = 30.0;
        l.gamma = 19.0;
        in.layers = { l };
        const CSoilProfile soil(in);
        EXPECT_NEAR(c.dKs, soil.LineStiffness(0, 5.0) / c.D, 1e-9);
        EXPECT_NEAR(c.dLine, soil.LineStiffness(0, 5.0), 1e-9);
        // The reaction limit: e_ph,k = 3 * 19 * 5 over the width D.
        EXPECT_NEAR(3.0 * 19.0 * 5.0 * c.D, soil.ReactionLimit(0, 5.0), 1e-9);
    }
}
