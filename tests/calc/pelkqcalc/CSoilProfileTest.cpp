#include "CSoilProfile.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CSoilProfileTest, EarthResistanceCoefficients)
{
    struct Case { double phi; double delta; double kph; const char* why; };
    const Case kCases[] = {
        { 30.0, 0.0, 3.0, "Rankine: tan²(45 + phi/2)" },
        { 0.0, 0.0, 1.0, "no friction" },
        { 30.0, -20.0, 5.7372, "Coulomb, |delta| 20 (Kp 6.105 times cos delta)" },
        { 30.0, 20.0, 5.7372, "the sign of delta does not matter" },
        { 30.0, -30.0, 5.7372, "|delta| limited to 2/3 phi" },
        { 35.0, 0.0, 3.6902, "Rankine" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.kph, CSoilProfile::Kph(c.phi, c.delta), 1e-3);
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
