/*
 * Unit tests for the vector class built on the point type. They cover its type code across
 * conversions, the null test, dot and cross products, collinearity and the ratio it reports,
 * setting a length, angles between vectors and within a plane, turn direction and perpendiculars.
 * Out parameters start at kSentinel or another marker value, so each test can check that a refused
 * call leaves them untouched. Table rows run under SCOPED_TRACE, and BOOL results are compared
 * through != FALSE.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "CSBVektor.h"
#include "GeoTestSupport.h"

namespace {
const double kPi = 3.14159265358979323846;
// A value that none of the tested computations produces; finding it after a call shows that the
// out parameter was not written.
const double kSentinel = -12345.0;
}

// The type code follows the class being constructed, not the source. A vector built from a point
// reports 4, a point built from a vector reports 1, and assigning a point to a vector keeps 4
// while copying the coordinates.
TEST(CSBVektorTest, TypeCodeOfCopiesIsTheConstructedClass)
{
    const CSBPunkt p(1, 2, 3);
    const CSBVektor v(p);
    EXPECT_EQ(4, v.GetType());
    const CSBPunkt back(v);
    EXPECT_EQ(1, back.GetType());
    CSBVektor w;
    w = p;
    EXPECT_EQ(4, w.GetType());
    ExpectPoint(1, 2, 3, w);
}

TEST(CSBVektorTest, IsNullAtTolerance)
{
    // As with point equality, the boundary is inclusive: a length of 1e-6 is null, while 2e-6 is
    // not.
    EXPECT_TRUE(CSBVektor(1e-6, 0, 0).IsNull());
    EXPECT_FALSE(CSBVektor(2e-6, 0, 0).IsNull());
    // The (3,4,0) vector has plain length 5; called with -2.0, the test expects 10.
    EXPECT_NEAR(10.0, CSBVektor(3, 4, 0).Length(-2.0), kExact);
}

TEST(CSBVektorTest, DotCrossDeterminant)
{
    const CSBVektor a(1, 2, 3);
    const CSBVektor b(4, 5, 6);
    const CSBVektor c(7, 8, 10);
    // 4 + 10 + 18 = 32. The cross product is (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
    EXPECT_EQ(32.0, a.Dot(b));
    ExpectPoint(-3, 6, -3, a.Cross(b));
    // Determinant3 must equal the scalar triple product a · (b × c), and the identity basis gives
    // 1.
    EXPECT_NEAR(a.Dot(b.Cross(c)), Determinant3(a, b, c), kExact);
    EXPECT_NEAR(1.0, Determinant3(CSBVektor(1, 0, 0), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1)), kExact);
}

TEST(CSBVektorTest, IsAxisParallel)
{
    // The test accepts the null vector, and also a y of 1e-7 next to x = 1; a 45-degree vector is
    // rejected.
    EXPECT_TRUE(CSBVektor(0, 0, 5).IsAxisParallel());
    EXPECT_TRUE(CSBVektor(0, 0, 0).IsAxisParallel());
    EXPECT_TRUE(CSBVektor(1, 1e-7, 0).IsAxisParallel());
    EXPECT_FALSE(CSBVektor(1, 1, 0).IsAxisParallel());
}

TEST(CSBVektorTest, IsCollinearTable)
{
    // ratio is b over a: (0,0,-4) over (0,0,2) gives -2, and (0,1.5,0) over (0,3,0) gives 0.5. A
    // non-collinear pair still writes the ratio (2, taken from x), so callers must check the
    // result first. A null first vector leaves the ratio at kSentinel.
    struct Case { CSBVektor a, b; bool result; double ratio; const char* why; };
    const Case cases[] = {
        { CSBVektor(0, 0, 2), CSBVektor(0, 0, -4), true, -2.0, "opposite along z" },
        { CSBVektor(1, 0, 0), CSBVektor(2, 1e-7, 0), true, 2.0, "deviation within the tolerance" },
        { CSBVektor(1, 0, 0), CSBVektor(2, 1, 0), false, 2.0, "ratio written although not collinear" },
        { CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), false, kSentinel, "null vector keeps the ratio" },
        { CSBVektor(0, 3, 0), CSBVektor(0, 1.5, 0), true, 0.5, "ratio from y" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double ratio = kSentinel;
        EXPECT_EQ(c.result, c.a.IsCollinear(c.b, ratio) != FALSE);
        EXPECT_NEAR(c.ratio, ratio, kExact);
    }
}

TEST(CSBVektorTest, IsCollinearWithToleranceCountsBothDirections)
{
    double ratio = 0.0;
    // With a tolerance of 0.01 next to x = 2, a y deviation of 0.005 passes, but 0.01 fails. ±0.5
    // is rejected on either side of the line alike.
    EXPECT_FALSE(CSBVektor(1, 0, 0).IsCollinear(CSBVektor(2, 0.5, 0), ratio, 0.01));
    EXPECT_FALSE(CSBVektor(1, 0, 0).IsCollinear(CSBVektor(2, -0.5, 0), ratio, 0.01));
    EXPECT_TRUE(CSBVektor(1, 0, 0).IsCollinear(CSBVektor(2, 0.005, 0), ratio, 0.01));
    EXPECT_FALSE(CSBVektor(1, 0, 0).IsCollinear(CSBVektor(2, 0.01, 0), ratio, 0.01));
}

TEST(CSBVektorTest, SetLength)
{
    // SetLength rescales along the same direction: (3,4,0) of length 5 set to 2 becomes
    // (1.2,1.6,0). A target of 0, and any call on a null vector, return FALSE and leave the vector
    // unchanged.
    CSBVektor v(3, 4, 0);
    EXPECT_FALSE(v.SetLength(0.0));
    ExpectPoint(3, 4, 0, v);
    EXPECT_TRUE(v.SetLength(2.0));
    ExpectPoint(1.2, 1.6, 0, v);
    CSBVektor null;
    EXPECT_FALSE(null.SetLength(1.0));
    ExpectPoint(0, 0, 0, null);
}

TEST(CSBVektorTest, GetAngleTo)
{
    struct Case { CSBVektor b; bool ok; double angle; const char* why; };
    // Angles ignore length and lie in [0, pi]: (-2,0,0) is pi from (1,0,0), and (1,1,0) is pi/4. A
    // null second vector fails and leaves the angle at kSentinel.
    const Case cases[] = {
        { CSBVektor(0, 1, 0), true, kPi / 2.0, "right angle" },
        { CSBVektor(-2, 0, 0), true, kPi, "opposite" },
        { CSBVektor(3, 0, 0), true, 0.0, "parallel" },
        { CSBVektor(1, 1, 0), true, kPi / 4.0, "45 degrees" },
        { CSBVektor(0, 0, 0), false, kSentinel, "null vector" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double angle = kSentinel;
        EXPECT_EQ(c.ok, CSBVektor(1, 0, 0).GetAngleTo(c.b, angle) != FALSE);
        EXPECT_NEAR(c.angle, angle, kExact);
    }
    double angle = kSentinel;
    // Parallel vectors whose cosine rounds past 1 still have the angle 0.
    const CSBVektor a(1.5, 5.56, 1.0 / 15.0);
    EXPECT_TRUE(a.GetAngleTo(CSBVektor(a.x * 3.0, a.y * 3.0, a.z * 3.0), angle));
    // This uses EXPECT_EQ, not EXPECT_NEAR, so not even a tiny rounding residue is allowed.
    EXPECT_EQ(0.0, angle);
}

TEST(CSBVektorTest, GetAngleInPlaneTable)
{
    struct Case { CSBVektor v; bool ok; double angle; };
    // The angle runs counter-clockwise from the plane's x direction and spans [0, 2pi), so
    // (0,-1,0) gives 3pi/2 rather than -pi/2. The z part is ignored, so (1,1,7) gives pi/4. A
    // vector along the normal has no direction in the plane, so that call fails.
    const Case cases[] = {
        { CSBVektor(1, 0, 0), true, 0.0 },
        { CSBVektor(0, 1, 0), true, kPi / 2.0 },
        { CSBVektor(-1, 0, 0), true, kPi },
        { CSBVektor(0, -1, 0), true, 3.0 * kPi / 2.0 },
        { CSBVektor(1, -1, 0), true, 7.0 * kPi / 4.0 },
        { CSBVektor(-1, 1, 0), true, 3.0 * kPi / 4.0 },
        { CSBVektor(-1, -1, 0), true, 5.0 * kPi / 4.0 },
        { CSBVektor(1, 1, 7), true, kPi / 4.0 },
        { CSBVektor(0, 0, 5), false, kSentinel },
    };
    // The rows assume that this plane's in-plane axes are x and y and its normal is z.
    const CSBEbene xy(0, CSBPunkt(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y << "," << c.v.z);
        double angle = kSentinel;
        EXPECT_EQ(c.ok, c.v.GetAngleInPlane(angle, xy) != FALSE);
        EXPECT_NEAR(c.angle, angle, kExact);
    }
    double angle = kSentinel;
    // A default, degenerate plane refuses even (1,0,0) and leaves the angle untouched.
    EXPECT_FALSE(CSBVektor(1, 0, 0).GetAngleInPlane(angle, CSBEbene()));
    EXPECT_EQ(kSentinel, angle);
}

TEST(CSBVektorTest, GetTurnDirection)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    struct Case { CSBVektor other; int side; };
    // (0,-1,0) and (-1,-0.1,0), both below the x axis, give 2. The rest, including the parallel
    // and opposite vectors, give 0.
    const Case cases[] = {
        { CSBVektor(0, 1, 0), 0 },
        { CSBVektor(0, -1, 0), 2 },
        { CSBVektor(-1, 0, 0), 0 },
        { CSBVektor(1, 0, 0), 0 },
        { CSBVektor(-1, -0.1, 0), 2 },
    };
    for (const Case& c : cases) {
        int side = -1;
        EXPECT_TRUE(CSBVektor(1, 0, 0).GetTurnDirection(c.other, side, xy));
        EXPECT_EQ(c.side, side);
    }
    int side = -1;
    // A vector along the normal gets no side: the call fails and side keeps -1.
    EXPECT_FALSE(CSBVektor(1, 0, 0).GetTurnDirection(CSBVektor(0, 0, 1), side, xy));
    EXPECT_EQ(-1, side);
}

TEST(CSBVektorTest, GetPerpendicular)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    CSBVektor out(9, 9, 9);
    // The result has the requested signed length: 3 gives (0,3,0), a counter-clockwise quarter
    // turn from (2,0,0) in XY, and -1 gives (0,-1,0). Length 0 fails and leaves the output at
    // (9,9,9).
    EXPECT_TRUE(CSBVektor(2, 0, 0).GetPerpendicular(out, 3.0, xy));
    ExpectPoint(0, 3, 0, out);
    EXPECT_TRUE(CSBVektor(2, 0, 0).GetPerpendicular(out, -1.0, xy));
    ExpectPoint(0, -1, 0, out);
    CSBVektor untouched(9, 9, 9);
    EXPECT_FALSE(CSBVektor(2, 0, 0).GetPerpendicular(untouched, 0.0, xy));
    ExpectPoint(9, 9, 9, untouched);
}
