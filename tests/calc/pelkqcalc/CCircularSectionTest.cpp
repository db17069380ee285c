// The circular section's required steel against the resistance of a strain plane integrated
// strip by strip and bar by bar.
#include "CCircularSection.h"
#include "CFibreSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// C30/37 (fcd 17 MN/m²), B500 (fyd 434.8 MN/m², Es 200000), D 1.2 m, bars on the ring of radius
// 0.6 - 0.095 m, summed strip by strip and bar by bar.
const CFibreSection kByHand(1.2, 0.095, 30000.0, 500000.0);

} // namespace

TEST(CCircularSectionTest, RequiredSteelOfThreePairsFromTheirStrainPlanes)
{
    const CCircularSection section(1.2, 0.095, 30000.0, 500000.0);
    struct Case { double eTop; double eSteel; double dAs; const char* why; };
    const Case kCases[] = {
        { -0.0035, 0.010, 50.0e-4, "bending: concrete at its limit, steel yielding" },
        { -0.0035, 0.001, 120.0e-4, "large compression: steel elastic" },
        { -0.0015, 0.025, 30.0e-4, "bending with tension: steel at its limit strain" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        double dN = 0.0;
        double dM = 0.0;
        kByHand.Resultant(c.eTop, c.eSteel, c.dAs, dN, dM);
        double dAs = 0.0;
        ASSERT_TRUE(section.RequiredSteel(dM, dN, dAs)) << "M " << dM << " N " << dN;
        EXPECT_NEAR(c.dAs, dAs, 0.005 * c.dAs) << "M " << dM << " N " << dN;
        // The sign of the moment does not matter.
        double dNegative = 0.0;
        ASSERT_TRUE(section.RequiredSteel(-dM, dN, dNegative));
        EXPECT_NEAR(dAs, dNegative, 1e-9);
    }
}

TEST(CCircularSectionTest, AxialForceAloneByHand)
{
    const CCircularSection section(1.2, 0.095, 30000.0, 500000.0);
    const double dAc = kPi * 0.36;
    struct Case { double dN; double dAs; const char* why; };
    const Case kCases[] = {
        { -1000.0, 1000.0 / (500000.0 / 1.15), "tension: every bar at f_yd" },
        { 0.5 * dAc * 17000.0, 0.0, "compression the concrete carries" },
        // Uniform 2 per mille: concrete f_cd, steel 200000 * 0.002 = 400 MN/m².
        { dAc * 17000.0 + 40.0e-4 * 400000.0, 40.0e-4, "compression beyond the concrete" },
        { 0.0, 0.0, "nothing to carry" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        double dAs = -1.0;
        ASSERT_TRUE(section.RequiredSteel(0.0, c.dN, dAs));
        EXPECT_NEAR(c.dAs, dAs, 1e-6 * (1.0 + c.dAs * 1.0e4));
    }
}

TEST(CCircularSectionTest, TooLargeAMomentIsReported)
{
    const CCircularSection section(0.6, 0.095, 25000.0, 500000.0);
    double dAs = 0.0;
    EXPECT_FALSE(section.RequiredSteel(5000.0, 100.0, dAs));
    EXPECT_NEAR(CCircularSection::kMaxRatio * kPi * 0.09, dAs, 1e-12) << "the largest area looked at";
    EXPECT_FALSE(section.RequiredSteel(0.0, 1.0e6, dAs)) << "axial force beyond any reinforcement";
}
