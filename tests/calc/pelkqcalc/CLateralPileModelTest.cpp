// The beam on elastic foundation against its closed forms and against equilibrium.
#include "CPelkQCalc.h"
#include "PelkQTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

} // namespace

TEST(CLateralPileModelTest, LongPileUnderHeadForceMatchesClosedForm)
{
    PelkQTestSetup s = LongPile();
    PelkQTestLoad load;
    load.h = 100.0;
    s.loads = { load };
    PelkQComputed c(s);
    const double beta = Beta(s);
    const double k = s.layers[0].eso * 1000.0;
    ASSERT_GT(beta * s.dLength, 2.0 * kPi) << "the pile must be long for the closed form";

    const CLateralPileModel::CResponse& r = c.Case(1);
    const double w0 = 2.0 * 100.0 * beta / k;                       // 2 H beta / Es
    EXPECT_NEAR(w0, r.u[0], 0.02 * w0);

    // Largest moment 0.3224 H / beta at the depth pi / (4 beta).
    double dMax = 0.0;
    double dDepth = 0.0;
    const std::vector<double>& z = c.calc.Model().Depths();
    for (size_t e = 0; e + 1 < z.size(); ++e) {
        if (r.ends[4 * e + 1] > dMax) {
            dMax = r.ends[4 * e + 1];
            dDepth = z[e];
        }
    }
    const double dMaxExpected = 0.3224 * 100.0 / beta;
    EXPECT_NEAR(dMaxExpected, dMax, 0.02 * dMaxExpected);
    EXPECT_NEAR(kPi / (4.0 * beta), dDepth, 0.25);
    // Free head: the shear below the head is the head force, the moment there is zero.
    EXPECT_NEAR(100.0, r.ends[0], 1e-6);
    EXPECT_NEAR(0.0, r.ends[1], 1e-6);
}

TEST(CLateralPileModelTest, LongPileUnderHeadMomentMatchesClosedForm)
{
    PelkQTestSetup s = LongPile();
    PelkQTestLoad load;
    load.m = 200.0;
    s.loads = { load };
    PelkQComputed c(s);
    const double beta = Beta(s);
    const double k = s.layers[0].eso * 1000.0;
    const CLateralPileModel::CResponse& r = c.Case(1);
    // |w0| = 2 M beta² / Es; the moment just below the head is the applied one.
    const double w0 = 2.0 * 200.0 * beta * beta / k;
    EXPECT_NEAR(w0, std::fabs(r.u[0]), 0.02 * w0);
    EXPECT_NEAR(200.0, r.ends[1], 1e-6);
}

TEST(CLateralPileModelTest, MomentLoadActsLikeForceAboveItsPoint)
{
    // A force 2 m above the ground on a pile standing out of the ground by 2 m, against the
    // same pile cut at the ground with the force and its moment there.
    PelkQTestSetup free = LongPile();
    free.dLength = 32.0;
    free.dGround = 2.0;
    PelkQTestLoad h;
    h.h = 50.0;
    free.loads = { h };
    PelkQTestSetup cut = LongPile();
    PelkQTestLoad hm;
    hm.h = 50.0;
    hm.m = 100.0;
    cut.loads = { hm };
    PelkQComputed a(free);
    PelkQComputed b(cut);
    const int nGroundA = a.calc.Model().NodeAt(2.0);
    const double wA = a.Case(1).u[2 * nGroundA];
    const double wB = b.Case(1).u[0];
    EXPECT_NEAR(wA, wB, 1e-6 * std::fabs(wA));
    EXPECT_NEAR(100.0, a.Case(1).ends[4 * nGroundA + 1], 1e-6);
}

TEST(CLateralPileModelTest, SoilCarriesEveryLoad)
{
    // Equilibrium: the resultant bedding force equals the horizontal loads, line loads included.
    PelkQTestSetup s = LongPile();
    s.layers = { PelkQTestLayer(), PelkQTestLayer() };
    s.layers[0].d = 4.0;
    s.layers[0].eso = 5.0;
    s.layers[0].esu = 15.0;
    s.layers[1].eso = 40.0;
    s.layers[1].esu = 60.0;
    s.dGround = 1.5;
    PelkQTestLoad h;
    h.h = 80.0;
    PelkQTestLoad q;
    q.art = 1;
    q.abstand = 0.5;
    q.b = 3.0;
    q.pl = 10.0;
    q.pr = 30.0;                      // resultant 60 kN
    PelkQTestLoad other;
    other.lf = 2;
    other.h = -25.0;
    other.abstand = 3.3;
    s.loads = { h, q, other };
    PelkQComputed c(s);
    EXPECT_NEAR(140.0, c.calc.SoilReaction(c.Case(1)), 1e-6 * 140.0);
    EXPECT_NEAR(-25.0, c.calc.SoilReaction(c.Case(2)), 1e-6 * 25.0);
}

TEST(CLateralPileModelTest, MeshHasNodesAtBoundariesAndLoadPoints)
{
    PelkQTestSetup s = LongPile();
    s.dLength = 12.0;
    s.dGround = 1.1;
    s.dWater = 2.7;
    s.layers[0].d = 3.3;
    s.layers.push_back(PelkQTestLayer());
    PelkQTestLoad h;
    h.h = 10.0;
    h.abstand = 0.37;
    s.loads = { h };
    PelkQComputed c(s);
    const std::vector<double>& z = c.calc.Model().Depths();
    for (double dKey : { 0.0, 0.37, 1.1, 2.7, 4.4, 12.0 }) {
        SCOPED_TRACE(dKey);
        const int n = c.calc.Model().NodeAt(dKey);
        EXPECT_NEAR(dKey, z[n], 1e-9);
        EXPECT_EQ(1, c.calc.Model().Marks()[n]);
    }
    for (size_t i = 0; i + 1 < z.size(); ++i)
        EXPECT_LE(z[i + 1] - z[i], 0.25 + 1e-9);
}

TEST(CLateralPileModelTest, LoadJustBelowALayerBoundaryActsAsAtTheBoundary)
{
    // A load a fraction of a millimetre below a layer boundary once made an element that short
    // that its stiffness set the solver's tolerance above the soil's, and the sound pile was
    // refused. Now it solves, with original and with reduced bedding, to the head displacement
    // of the load at the boundary.
    auto Setup = [](double dOffset) {
        PelkQTestSetup s = LongPile();
        s.layers = { PelkQTestLayer(), PelkQTestLayer() };
        s.layers[0].d = 3.0;
        s.layers[0].eso = 10.0;
        s.layers[0].esu = 10.0;
        PelkQTestLoad h;
        h.h = 100.0;
        h.abstand = 3.0 + dOffset;
        s.loads = { h };
        return s;
    };
    PelkQComputed reference(Setup(0.0));
    const double w0 = reference.Case(1).u[0];
    const double w0Reduced = reference.calc.ReducedLoadCases().at(1).w[0];
    ASSERT_GT(std::fabs(w0), 0.0);
    for (double dOffset : { 1e-4, 1e-5, 5e-7, 9e-4, 1.5e-3 }) {
        SCOPED_TRACE(dOffset);
        PelkQComputed c(Setup(dOffset));
        EXPECT_NEAR(w0, c.Case(1).u[0], 1e-3 * std::fabs(w0));
        EXPECT_NEAR(w0Reduced, c.calc.ReducedLoadCases().at(1).w[0], 1e-3 * std::fabs(w0Reduced));
        // The boundary keeps its node; a load closer than 1 mm shares it.
        const std::vector<double>& z = c.calc.Model().Depths();
        EXPECT_NEAR(3.0, z[c.calc.Model().NodeAt(3.0)], 1e-12);
        for (size_t i = 0; i + 1 < z.size(); ++i)
            EXPECT_GE(z[i + 1] - z[i], 1e-3 - 1e-12);
    }
}
