/*
 * Unit tests for the three-component point class: construction and type code, equality within a
 * tolerance, component-wise arithmetic, whether a point lies on a segment, rotation in a plane,
 * dimetric projection, and the free helpers that reorder components and sort point arrays by axis.
 * Most cases are tables looped under SCOPED_TRACE, so a failing row names itself. BOOL results are
 * compared through != FALSE, so any non-zero value counts as true. Expected coordinates go through
 * ExpectPoint from the shared geometry test support, and the plane fixtures come from
 * CSBGeoKonstanten.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "CSBPunkt.h"
#include "GeoTestSupport.h"

namespace {
// Pi to full double precision, so angles such as kPi / 2.0 are the nearest doubles to the exact
// angles.
const double kPi = 3.14159265358979323846;
}

// A default point is the origin, a copy reports the type code 1, and the array constructor reads
// x, y, z in that order, which GetXYZ confirms through out[2] == 3.
TEST(CSBPunktTest, ConstructorsCarryTypeCode)
{
    const double xyz[3] = { 1, 2, 3 };
    const CSBPunkt a;
    const CSBPunkt b(1, 2, 3);
    const CSBPunkt c(b);
    const CSBPunkt d(xyz);
    EXPECT_EQ(1, a.GetType());
    EXPECT_EQ(1, c.GetType());
    ExpectPoint(0, 0, 0, a);
    ExpectPoint(1, 2, 3, c);
    ExpectPoint(1, 2, 3, d);
    double out[3] = {};
    d.GetXYZ(out);
    EXPECT_EQ(3.0, out[2]);
}

TEST(CSBPunktTest, EqualityWithinTolerance)
{
    // Each row moves b along x by dx from the origin, and all three comparison forms must agree on
    // the result.
    struct Case { double dx; bool equal; const char* why; };
    // The rows bracket the tolerance: a gap of exactly 1e-6 in either direction still counts as
    // equal, while 1.1e-6 does not, so the boundary is inclusive.
    const Case cases[] = {
        { 0.0, true, "identical" },
        { 1e-6, true, "difference at the tolerance" },
        { 1.1e-6, false, "difference just above" },
        { -1e-6, true, "negative difference at the tolerance" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBPunkt a(0, 0, 0);
        const CSBPunkt b(c.dx, 0, 0);
        // == and != must be exact opposites for every row, and IsEqual must match ==.
        EXPECT_EQ(c.equal, (a == b) != FALSE);
        EXPECT_EQ(!c.equal, (a != b) != FALSE);
        EXPECT_EQ(c.equal, a.IsEqual(b) != FALSE);
    }
}

// Multiplying two points works component by component: (1,2,3) * (4,5,6) is (4,10,18), not a dot
// product.
TEST(CSBPunktTest, ArithmeticIsComponentWise)
{
    const CSBPunkt p(1, 2, 3);
    const CSBPunkt q(4, 5, 6);
    ExpectPoint(5, 7, 9, p + q);
    ExpectPoint(-3, -3, -3, p - q);
    ExpectPoint(2, 4, 6, p * 2.0);
    ExpectPoint(2, 4, 6, 2.0 * p);
    ExpectPoint(4, 10, 18, p * q);
    // The compound operators chain: (1,2,3) + (4,5,6) = (5,7,9), minus (1,1,1) gives (4,6,8), and
    // halving gives (2,3,4).
    CSBPunkt r(p);
    r += q;
    r -= CSBPunkt(1, 1, 1);
    r *= 0.5;
    ExpectPoint(2, 3, 4, r);
    // p - q is (-3,-3,-3), so the distance is sqrt(27); the distance from the origin is sqrt(1 + 4
    // + 9) = sqrt(14).
    EXPECT_NEAR(std::sqrt(27.0), p.Distance(q), kExact);
    EXPECT_NEAR(std::sqrt(14.0), p.DistanceFromOrigin(), kExact);
}

TEST(CSBPunktTest, LiesOnSegmentTable)
{
    struct Case { CSBPunkt p; bool on; const char* why; };
    // The segment runs from (0,0,0) to (1,0,0). Both end points count as on it, and a sideways
    // offset of 1e-7 is tolerated while 1e-3 is not.
    const Case cases[] = {
        { CSBPunkt(0.5, 0, 0), true, "inside" },
        { CSBPunkt(2, 0, 0), false, "beyond the end" },
        { CSBPunkt(-0.5, 0, 0), false, "before the start" },
        { CSBPunkt(0.5, 1e-7, 0), true, "off the line within the tolerance" },
        { CSBPunkt(0.5, 1e-3, 0), false, "off the line" },
        { CSBPunkt(1, 0, 0), true, "end point" },
        { CSBPunkt(1e-7, 0, 0), true, "start point within the tolerance" },
    };
    const CSBPunkt a(0, 0, 0);
    const CSBPunkt b(1, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both overloads, one taking two points and one taking a CSBGerade built from them, must
        // give the same answer for each row.
        EXPECT_EQ(c.on, c.p.LiesOnSegment(a, b) != FALSE);
        EXPECT_EQ(c.on, c.p.LiesOnSegment(CSBGerade(a, b)) != FALSE);
    }
}

// Rotation keeps the component along the plane's normal: (1,0,5) turned by pi/2 in XY becomes
// (0,1,5), and a point on the normal through the origin stays where it is.
TEST(CSBPunktTest, RotateInPlaneTurnsAboutNormal)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    CSBPunkt p(1, 0, 5);
    p.RotateInPlane(kPi / 2.0, xy);
    ExpectPoint(0, 1, 5, p);

    CSBPunkt onNormal(0, 0, 3);
    onNormal.RotateInPlane(1.0, xy);
    ExpectPoint(0, 0, 3, onNormal);

    // The ZX plane's normal is +y: a positive turn takes z towards x.
    CSBPunkt q(0, 2, 1);
    q.RotateInPlane(kPi / 2.0, CSBGeoKonstanten::EbeneZX());
    // y = 2 lies along the normal and is kept, while z = 1 moves over to x = 1.
    ExpectPoint(1, 2, 0, q);

    CSBPunkt unchanged(1, 2, 3);
    // A default CSBEbene serves as a degenerate plane, and the rotation then leaves the point as
    // it was.
    unchanged.RotateInPlane(1.0, CSBEbene());
    ExpectPoint(1, 2, 3, unchanged);
}

TEST(CSBPunktTest, RotateAboutCentre)
{
    CSBPunkt p(2, 1, 0);
    // A half turn about (1,1,0) mirrors the offset through the centre: (1,0,0) becomes (-1,0,0),
    // which puts the point at (0,1,0).
    p.RotateAbout(CSBPunkt(1, 1, 0), kPi, CSBGeoKonstanten::EbeneXY());
    ExpectPoint(0, 1, 0, p);
}

// The projection draws x at full length 7 degrees below the horizontal, y shortened by 0.7 at 42
// degrees above it, and z straight up. Every result has z = 0.
TEST(CSBPunktTest, ProjectDimetricTable)
{
    const double a = 7.0 * kPi / 180.0;
    const double b = 42.0 * kPi / 180.0;
    struct Case { CSBPunkt in; double x, y; const char* why; };
    const Case cases[] = {
        { CSBPunkt(1, 0, 0), std::cos(a), -std::sin(a), "x axis 7 degrees below the horizontal" },
        { CSBPunkt(0, 1, 0), 0.7 * std::cos(b), 0.7 * std::sin(b), "depth axis shortened" },
        { CSBPunkt(0, 0, 1), 0, 1, "z vertical" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBPunkt p(c.in);
        p.ProjectDimetric();
        ExpectPoint(c.x, c.y, 0, p);
    }
    // Fixed decimals guard against an error shared by the expected formulas in the table: cos 7° ≈
    // 0.992546 and -sin 7° ≈ -0.121869.
    CSBPunkt x(1, 0, 0);
    x.ProjectDimetric();
    EXPECT_NEAR(0.992546, x.x, 1e-6);
    EXPECT_NEAR(-0.121869, x.y, 1e-6);
}

TEST(CSBPunktTest, MinMaxComponents)
{
    CSBPunkt a(3, 1, 5);
    CSBPunkt b(1, 2, 4);
    // The smaller value of each component pair goes to the first argument and the larger to the
    // second: (3,1,5) and (1,2,4) become (1,1,4) and (3,2,5).
    MinMaxComponents(a, b);
    ExpectPoint(1, 1, 4, a);
    ExpectPoint(3, 2, 5, b);
}

TEST(CSBPunktTest, SortPointsByAxis)
{
    CSBPunkt byY[3] = { CSBPunkt(0, 3, 9), CSBPunkt(5, 1, 7), CSBPunkt(2, 2, 8) };
    // Axis 1 sorts by y and moves whole points: the point with y = 1 comes first and keeps its x
    // of 5.
    SortPointsByAxis(byY, 3, 1);
    EXPECT_EQ(1.0, byY[0].y);
    EXPECT_EQ(2.0, byY[1].y);
    EXPECT_EQ(3.0, byY[2].y);
    EXPECT_EQ(5.0, byY[0].x);

    CSBPunkt byZ[5] = { CSBPunkt(0, 0, 3), CSBPunkt(0, 0, -1), CSBPunkt(0, 0, 2), CSBPunkt(0, 0, 0),
                        CSBPunkt(0, 0, 1) };
    // The test expects axis index 7 to order by z, so the values -1 to 3 come out ascending and
    // byZ[i].z == i - 1.
    SortPointsByAxis(byZ, 5, 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i - 1.0, byZ[i].z);

    CSBPunkt single[1] = { CSBPunkt(3, 2, 1) };
    // A single-element array is left unchanged.
    SortPointsByAxis(single, 1, 0);
    ExpectPoint(3, 2, 1, single[0]);
}
