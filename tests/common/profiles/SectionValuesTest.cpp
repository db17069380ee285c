// Arc flattening and the torsion rule of rolled I sections.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionValues.h"

namespace {

const double kPi = 3.14159265358979323846;

}  // namespace

TEST(SectionValuesTest, ArcsAreFlattenedOverTheirOwnSweepInBothSenses)
{
    struct Case
    {
        double dStart, dEnd;  // degrees about the centre (1, 2), radius 2
        int nCode;
        double dSweep;        // degrees, signed
    };
    // Code 2 sweeps counter-clockwise and -2 clockwise from start to end, taking the long way when
    // needed. So {45, -45, 2} sweeps 270 degrees, {45, -45, -2} sweeps -90 degrees, and the sweep
    // stays signed.
    const Case cases[] = {
        { 0, 90, 2, 90 },     { 90, 180, 2, 90 },    { 180, 270, 2, 90 },   { 270, 360, 2, 90 },
        { -45, 45, 2, 90 },   { 0, 180, 2, 180 },    { 90, 270, 2, 180 },   { 0, 270, 2, 270 },
        { 45, -45, 2, 270 },  { 90, 0, -2, -90 },    { 0, -90, -2, -90 },   { 45, -45, -2, -90 },
        { 180, 0, -2, -180 }, { 270, 0, -2, -270 },  { -45, 45, -2, -270 },
    };
    for (const Case& c : cases) {
        const double a = c.dStart * kPi / 180, b = c.dEnd * kPi / 180;
        // The arc is given as start point, centre and end point, and the centre carries the arc
        // code.
        const double ys[] = { 1 + 2 * std::cos(a), 1, 1 + 2 * std::cos(b) };
        const double zs[] = { 2 + 2 * std::sin(a), 2, 2 + 2 * std::sin(b) };
        const int codes[] = { 0, c.nCode, 1 };
        CArray<double> y, z;
        // With 3 arc points the result is the start, 3 interior points and the end, 5 points in
        // all.
        FlattenArcs(ys, zs, codes, 3, 3, y, z);
        ASSERT_EQ(5, y.GetSize()) << c.dStart << " " << c.dEnd;
        EXPECT_EQ(ys[0], y[0]);
        EXPECT_EQ(ys[2], y[4]);
        for (int k = 1; k <= 3; ++k) {
            // Point k lies at the start angle plus k quarters of the sweep, so an arc from 0 to 90
            // gives 22.5, 45 and 67.5 degrees.
            const double angle = a + k * (c.dSweep / 4) * kPi / 180;
            EXPECT_NEAR(1 + 2 * std::cos(angle), y[k], 1e-12) << c.dStart << " " << c.dEnd << " k " << k;
            EXPECT_NEAR(2 + 2 * std::sin(angle), z[k], 1e-12) << c.dStart << " " << c.dEnd << " k " << k;
        }
    }
}

TEST(SectionValuesTest, NoArcPointsAndBrokenArcsAddOnlyTheirEnds)
{
    const double ys[] = { 1, 0, 0, 5 };
    const double zs[] = { 0, 0, 1, 5 };
    // Code 7 is not an arc code, and with 0 arc points only the start and end are kept.
    const int codes[] = { 0, 2, 1, 7 };
    CArray<double> y, z;
    FlattenArcs(ys, zs, codes, 4, 0, y, z);
    EXPECT_EQ(2, y.GetSize()) << "start and end only; a code the outline does not know adds nothing";
    // Arc codes on the first and last points add only the ends.
    const int arcAtEnds[] = { 2, 1, 1, -2 };
    y.RemoveAll();
    z.RemoveAll();
    FlattenArcs(ys, zs, arcAtEnds, 4, 3, y, z);
    EXPECT_EQ(2, y.GetSize());
}

TEST(SectionValuesTest, TorsionRuleOnlyForDoublySymmetricRolledI)
{
    // These are IPE 200's dimensions, and with radius 1.2 they give a torsion constant of 6.980.
    Sqs sqs = {};
    sqs.nPtyp = 0;
    sqs.hs = 18.3;
    sqs.ts = 0.56;
    sqs.bo = sqs.bu = 10;
    sqs.to = sqs.tu = 0.85;
    Tqs part = {};
    part.d[kTqsTorsion] = 1.0;
    TorsionConstantRolledI(sqs, part, 1.2);
    EXPECT_NEAR(6.980, part.d[kTqsTorsion], 0.001) << "IPE 200";
    // Each lambda breaks one condition of the rule: nRule 1, nPtyp 1, unequal flange widths or
    // unequal flange thicknesses. The value 1.0 must then stay untouched.
    void (*const spoil[])(Sqs&) = {
        [](Sqs& s) { s.nRule = 1; },   [](Sqs& s) { s.nPtyp = 1; },
        [](Sqs& s) { s.bu = 12; },     [](Sqs& s) { s.tu = 1.0; },
    };
    for (auto pfnSpoil : spoil) {
        Sqs other = sqs;
        pfnSpoil(other);
        part.d[kTqsTorsion] = 1.0;
        TorsionConstantRolledI(other, part, 1.2);
        EXPECT_EQ(1.0, part.d[kTqsTorsion]);
    }
}
