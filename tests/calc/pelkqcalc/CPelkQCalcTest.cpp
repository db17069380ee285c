// The proofs of the laterally loaded pile against hand calculations on the long pile of the
// closed-form checks (uniform sand, phi 30°, gamma 19 kN/m³, Es 20 MN/m², D 1 m, L 30 m).
#include "CPelkQCalc.h"
#include "PelkQTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

PelkQTestSetup HeadForce(double dH)
{
    PelkQTestSetup s = LongPile();
    PelkQTestLoad load;
    load.h = dH;
    s.loads = { load };
    return s;
}

} // namespace

TEST(CPelkQCalcTest, EarthSupportOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    const double beta = Beta(s);
    // Without combinations: LK 1 = 1.35 x LF 1 (ultimate), LK 2 = 1.0 x LF 1 (serviceability).
    const CPelkQCalc::CEarthSupport& eb = c.calc.EarthSupport();
    ASSERT_EQ(0, eb.nResult);
    // First zero of w = 2 H beta/k e^(-beta z) cos(beta z) at pi / (2 beta).
    const double z0 = kPi / (2.0 * beta);
    EXPECT_NEAR(z0, eb.dZeroDepth, 0.01 * z0);
    // Bedding above it: 1.35 * 2 H * integral of e^(-x) cos x from 0 to pi/2 = (1 + e^(-pi/2)) / 2.
    const double dBhd = 1.35 * 2.0 * 100.0 * 0.5 * (1.0 + std::exp(-kPi / 2.0));
    EXPECT_NEAR(dBhd, eb.dBhd, 0.02 * dBhd);
    // Earth resistance over the same zone: Kph 3, e = 3 * 19 * t, width 1 m.
    const double dEphk = 3.0 * 19.0 * eb.dZeroDepth * eb.dZeroDepth / 2.0;
    EXPECT_NEAR(dEphk, eb.dEphk, 1e-6 * dEphk);
    EXPECT_DOUBLE_EQ(1.40, eb.dGammaRe);
    EXPECT_NEAR(dEphk / 1.40, eb.dEphd, 1e-6 * dEphk);
    EXPECT_NEAR(eb.dBhd / eb.dEphd, eb.dUtil, 1e-12);
}

TEST(CPelkQCalcTest, SectionProofOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    ASSERT_EQ(1u, c.calc.Sections().size());
    const CPelkQCalc::CSection& sec = c.calc.Sections()[0];
    // Sum of |bedding| over the pile: 1.35 * 2 H * integral of e^(-x) |cos x| over 0..infinity.
    const double dHalf = 0.5 * (1.0 + std::exp(-kPi / 2.0));
    const double dTail = std::exp(-kPi / 2.0) * 0.5 * (1.0 + std::exp(-kPi)) / (1.0 - std::exp(-kPi));
    const double dSigma = 1.35 * 2.0 * 100.0 * (dHalf + dTail);
    EXPECT_NEAR(dSigma, sec.dSigma, 0.02 * dSigma);
    EXPECT_NEAR(3.0 * 19.0 * 30.0 * 30.0 / 2.0, sec.dEphk, 1e-6 * 25650.0);
    EXPECT_NEAR(sec.dSigma * 1.40 / sec.dEphk, sec.dUtil, 1e-12);
}

TEST(CPelkQCalcTest, DesignOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    const double beta = Beta(s);
    const CPelkQCalc::CDesign& d = c.calc.Design();
    const double dMd = 1.35 * 0.3224 * 100.0 / beta;
    EXPECT_NEAR(dMd, d.dMd, 0.02 * dMd);
    EXPECT_DOUBLE_EQ(0.0, d.dNd);
    // f_yd = 500 / 1.15 = 43.48 kN/cm²; lever arm 0.6 D.
    EXPECT_NEAR(2.0 * d.dMd / 0.6 / (500.0 / 1.15 / 10.0), d.dAs, 1e-9);
    EXPECT_DOUBLE_EQ(25.0, d.dAsMin) << "0.5 m² < A_c <= 1 m²";
    EXPECT_EQ(8, d.nBars);
    EXPECT_NEAR(8 * kPi, d.dAsGew, 1e-9);
    EXPECT_NEAR(135.0, d.dVed, 1e-6);
    // k = 1.5, rho = 12.57 cm² / (0.9 m * 0.8 m); the minimum 0.035 k^1.5 sqrt(fck) governs.
    EXPECT_NEAR(0.035 * std::pow(1.5, 1.5) * std::sqrt(30.0) * 0.72 * 1000.0, d.dVrdct, 1e-6);
    EXPECT_NEAR(0.9 * 0.72 * 0.75 * 17.0 / 2.0 * 1000.0, d.dVrdmax, 1e-6);
    EXPECT_DOUBLE_EQ(0.0, d.dAsw);
}

TEST(CPelkQCalcTest, CombinationsSuperposeLoadCases)
{
    PelkQTestSetup s = HeadForce(100.0);
    PelkQTestLoad wind;
    wind.lf = 2;
    wind.h = 20.0;
    wind.p = 0.0;
    PelkQTestLoad axial;
    axial.lf = 1;
    axial.p = 400.0;
    s.loads.push_back(wind);
    s.loads.push_back(axial);
    s.nServiceability = 1;
    s.dAllowed = 0.5;
    s.combinations = { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT außergewöhnlich", "1.00*(1) + 1.00*(2)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    PelkQComputed c(s);
    const double beta = Beta(s);
    ASSERT_EQ(3u, c.calc.Results().size());
    const double k = 20000.0;
    const double w0 = 2.0 * 120.0 * beta / k;
    EXPECT_NEAR(w0 * 100.0, c.calc.Serviceability().dMaxV, 0.02 * w0 * 100.0);
    EXPECT_NEAR(c.calc.Serviceability().dMaxV / 0.5, c.calc.Serviceability().dUtil, 1e-12);
    EXPECT_EQ(2, c.calc.Serviceability().nResult);
    const double dMd = 0.3224 * (1.35 * 100.0 + 1.5 * 20.0) / beta;
    EXPECT_NEAR(dMd, c.calc.Design().dMd, 0.02 * dMd);
    EXPECT_NEAR(1.35 * 400.0, c.calc.Design().dNd, 1e-9) << "axial force of the governing combination";
    EXPECT_DOUBLE_EQ(1.20, c.calc.GammaRe(*c.calc.Results()[1].pComb)) << "accidental";
    EXPECT_DOUBLE_EQ(1.40, c.calc.GammaRe(*c.calc.Results()[0].pComb));
}

TEST(CPelkQCalcTest, WaterAndTemporarySituationLowerTheResistance)
{
    PelkQTestSetup dry = HeadForce(100.0);
    PelkQTestSetup wet = HeadForce(100.0);
    wet.dWater = 0.0;
    wet.nLastfall = 1;
    PelkQComputed a(dry);
    PelkQComputed b(wet);
    // Same stiffness, same zone; buoyant weight 9 instead of 19 kN/m³.
    EXPECT_NEAR(a.calc.EarthSupport().dZeroDepth, b.calc.EarthSupport().dZeroDepth, 1e-9);
    EXPECT_NEAR(a.calc.EarthSupport().dEphk * 9.0 / 19.0, b.calc.EarthSupport().dEphk, 1e-6);
    EXPECT_DOUBLE_EQ(1.30, b.calc.EarthSupport().dGammaRe);
}

TEST(CPelkQCalcTest, SpatialEarthResistanceWidensWithDepth)
{
    PelkQTestSetup s = HeadForce(100.0);
    s.nRaum = 1;
    PelkQComputed c(s);
    const CSoilProfile& soil = c.calc.Soil();
    EXPECT_NEAR(1.0 + 0.5 * std::tan(30.0 * kPi / 180.0), soil.Width(0, 0.5), 1e-12);
    EXPECT_DOUBLE_EQ(3.0, soil.Width(0, 10.0)) << "at most 3 D";
}
