/*
 * Tests CSBEbene, a plane from an origin and two axes u and v, with local-to-global and
 * global-to-local matrices built from them. Local coordinates are either in units of the axes or
 * in an orthonormal frame. A plane with a null axis or parallel axes is degenerate, and then each
 * query returns false and leaves its output unchanged. Outputs start at kSentinel or at far-off
 * lines, so an unwritten output shows.
 */
#include <gtest/gtest.h>

#include <afxtempl.h>

#include <cmath>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "GeoTestSupport.h"

namespace {
const double kPi = 3.14159265358979323846;
// No computation here yields this value; an output still holding it was not written.
const double kSentinel = -12345.0;

// The plane z=0 through three points, with unit axes along x and y.
const CSBEbene XY()
{
    return CSBEbene(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(0, 1, 0));
}
}

TEST(CSBEbeneTest, DefaultPlaneIsDegenerateWithIdentityFrame)
{
    const CSBEbene plane;
    EXPECT_EQ(6, plane.GetType());
    EXPECT_TRUE(plane.IsDegenerate());
    // A default plane has no axes but still carries identity matrices.
    EXPECT_EQ(1.0, plane.GetLocalToGlobal().m[0][0]);
    EXPECT_EQ(1.0, plane.GetGlobalToLocal().m[2][2]);
    EXPECT_EQ(0.0, plane.GetGlobalToLocal().m[0][1]);
}

TEST(CSBEbeneTest, LocalCoordinatesOfTheXYPlane)
{
    const CSBEbene plane = XY();
    CSBPunkt local;
    // Here local and global coordinates agree; the z of 4 becomes the component along the normal.
    EXPECT_TRUE(plane.GlobalToLocal(CSBPunkt(2, 3, 4), local));
    ExpectPoint(2, 3, 4, local);
    double d = kSentinel;
    EXPECT_TRUE(plane.GetSignedDistance(CSBPunkt(0, 0, -2), d));
    EXPECT_NEAR(-2.0, d, kExact);
    double a = kSentinel;
    double b = kSentinel;
    EXPECT_TRUE(plane.GetLocalCoordinates(CSBPunkt(2, 3, 0), a, b));
    EXPECT_NEAR(2.0, a, kExact);
    EXPECT_NEAR(3.0, b, kExact);
    double a2 = kSentinel;
    double b2 = kSentinel;
    // A point 1e-3 off the plane is not on it, so a and b keep their values.
    EXPECT_FALSE(plane.GetLocalCoordinates(CSBPunkt(2, 3, 1e-3), a2, b2));
    EXPECT_EQ(kSentinel, a2);
    EXPECT_EQ(kSentinel, b2);
}

TEST(CSBEbeneTest, ObliqueAxesFrame)
{
    // u=(2,0,0) and v=(1,1,0) are made orthonormal: the matrix keeps the identity rotation and the
    // origin (1,1,1) as its last column. PointAt(1,1) is (1,1,1)+u+v = (4,2,1). Its axis-unit
    // coordinates are (1,1), its orthonormal local ones (3,1,0).
    const CSBEbene plane(CSBVektor(1, 1, 1), CSBVektor(2, 0, 0), CSBVektor(1, 1, 0));
    const CSBMatrix& l2g = plane.GetLocalToGlobal();
    const double expected[3][4] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 } };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(expected[r][c], l2g.m[r][c], kExact) << r << "," << c;
    ExpectPoint(4, 2, 1, plane.PointAt(1, 1));
    double a = kSentinel;
    double b = kSentinel;
    EXPECT_TRUE(plane.GetLocalCoordinates(CSBPunkt(4, 2, 1), a, b));
    EXPECT_NEAR(1.0, a, kExact);
    EXPECT_NEAR(1.0, b, kExact);
    CSBPunkt local;
    EXPECT_TRUE(plane.GlobalToLocal(CSBPunkt(4, 2, 1), local));
    ExpectPoint(3, 1, 0, local);
    CSBPunkt back(local);
    EXPECT_TRUE(plane.LocalToGlobal(back));
    ExpectPoint(4, 2, 1, back);
}

TEST(CSBEbeneTest, TiltedFrameIsOrthonormal)
{
    const CSBEbene plane(CSBVektor(1, 2, 3), CSBVektor(1, 1, 0), CSBVektor(0, 1, 1));
    CSBPunkt local;
    const CSBPunkt p(2.5, -1, 4);
    ASSERT_TRUE(plane.GlobalToLocal(p, local));
    // The distance is kept, as an orthonormal frame must keep it: the local point lies as far from
    // the local origin as p from (1,2,3).
    EXPECT_NEAR(p.Distance(CSBPunkt(1, 2, 3)), local.DistanceFromOrigin(), kExact);
    CSBPunkt back;
    ASSERT_TRUE(plane.LocalToGlobal(local, back));
    ExpectPoint(p.x, p.y, p.z, back);
    double d = kSentinel;
    ASSERT_TRUE(plane.GetSignedDistance(plane.PointAt(0.3, -2), d));
    EXPECT_NEAR(0.0, d, kExact);
}

TEST(CSBEbeneTest, DegeneratePlaneFails)
{
    CSBEbene plane;
    // Three points on one line fail to make a plane.
    EXPECT_FALSE(plane.SetThroughPoints(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(2, 0, 0)));
    EXPECT_TRUE(plane.IsDegenerate());
    CSBPunkt p(7, 7, 7);
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    double value = kSentinel;
    EXPECT_FALSE(plane.GlobalToLocal(CSBPunkt(1, 1, 1), p));
    EXPECT_FALSE(plane.LocalToGlobal(CSBPunkt(1, 1, 1), p));
    EXPECT_FALSE(plane.IntersectLine(Line(0, 0, 1, 0, 0, 2), p));
    EXPECT_FALSE(plane.IntersectEbene(XY(), out));
    EXPECT_FALSE(XY().IntersectEbene(plane, out));
    EXPECT_FALSE(plane.GetSignedDistance(CSBPunkt(1, 1, 1), value));
    EXPECT_FALSE(plane.GetAngleToLine(Line(0, 0, 0, 1, 1, 1), value));
    EXPECT_FALSE(plane.GetAngleToEbene(XY(), value));
    EXPECT_FALSE(plane.GetNormalAt(0, 0, out));
    EXPECT_FALSE(plane.ProjectLine(Line(0, 0, 0, 1, 1, 1), out));
    // None of the failing calls touched p, out or value.
    ExpectPoint(7, 7, 7, p);
    ExpectLine(Line(9, 9, 9, 8, 8, 8), out);
    EXPECT_EQ(kSentinel, value);
    // A null axis and parallel axes are degenerate as well.
    EXPECT_TRUE(CSBEbene(CSBVektor(0, 0, 0), CSBVektor(0, 0, 0), CSBVektor(0, 1, 0)).IsDegenerate());
    // (1,1,0) and (-2,-2,0) are parallel.
    EXPECT_TRUE(CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 1, 0), CSBVektor(-2, -2, 0)).IsDegenerate());
}

TEST(CSBEbeneTest, DegenerateFrameHasZeroAxisColumns)
{
    // A null axis has no angle to the global axes: its matrix column is written as 0.
    CSBEbene plane;
    // The first two points coincide, so u is null. The rotation part is all 0 and the last column
    // holds the origin (1,2,3), and BuildFrame fails again.
    EXPECT_FALSE(plane.SetThroughPoints(CSBPunkt(1, 2, 3), CSBPunkt(1, 2, 3), CSBPunkt(1, 3, 3)));
    const CSBMatrix& l2g = plane.GetLocalToGlobal();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(0.0, l2g.m[r][c]) << r << "," << c;
        EXPECT_EQ(r + 1.0, l2g.m[r][3]);
    }
    EXPECT_FALSE(plane.BuildFrame());

    // Parallel axes: u keeps its column, the normal and the second axis are 0.
    EXPECT_FALSE(plane.SetThroughPoints(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(3, 0, 0)));
    EXPECT_NEAR(1.0, plane.GetLocalToGlobal().m[0][0], kExact);
    EXPECT_EQ(0.0, plane.GetLocalToGlobal().m[0][1]);
    EXPECT_EQ(0.0, plane.GetLocalToGlobal().m[2][2]);
}

TEST(CSBEbeneTest, StandardPlanes)
{
    struct Case { int kind; CSBVektor normal; };
    // Kinds 0, 1 and 2 give the normals z, y and x; kinds 7 and -1 also give x.
    const Case cases[] = {
        { 0, CSBVektor(0, 0, 1) },
        { 1, CSBVektor(0, 1, 0) },
        { 2, CSBVektor(1, 0, 0) },
        { 7, CSBVektor(1, 0, 0) },
        { -1, CSBVektor(1, 0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const CSBEbene plane(c.kind, CSBPunkt(0, 5, 0));
        ExpectPoint(c.normal.x, c.normal.y, c.normal.z, plane.GetU().Cross(plane.GetV()));
        ExpectPoint(0, 5, 0, plane.GetOrigin());
    }
    double d = kSentinel;
    // Kind 1 through (0,5,0) has normal +y, so (3,7,1) lies 2 above it.
    EXPECT_TRUE(CSBEbene(1, CSBPunkt(0, 5, 0)).GetSignedDistance(CSBPunkt(3, 7, 1), d));
    EXPECT_NEAR(2.0, d, kExact);
}

TEST(CSBEbeneTest, IntersectLine)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    CSBPunkt p(7, 7, 7);
    // The infinite line through the two points is used, not the segment, so (0,0,1)-(0,0,2) meets
    // z=0 at the origin.
    EXPECT_TRUE(xy.IntersectLine(Line(0, 0, 1, 0, 0, 2), p));
    ExpectPoint(0, 0, 0, p);
    CSBPunkt q(7, 7, 7);
    // A parallel line and a line of zero length both fail, and q keeps its value.
    EXPECT_FALSE(xy.IntersectLine(Line(0, 0, 1, 1, 0, 1), q));
    EXPECT_FALSE(xy.IntersectLine(Line(1, 1, 1, 1, 1, 1), q));
    ExpectPoint(7, 7, 7, q);
    // The direction is (1,1,-2), which reaches z=0 at 1.5 steps: (2.5,3.5,0).
    EXPECT_TRUE(xy.IntersectLine(Line(1, 2, 3, 2, 3, 1), p));
    ExpectPoint(2.5, 3.5, 0, p);
}

TEST(CSBEbeneTest, SegmentDoesNotCross)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    // Points on both sides cross; a point lying on the plane counts as crossing too.
    EXPECT_FALSE(xy.SegmentDoesNotCross(CSBPunkt(0, 0, 1), CSBPunkt(0, 0, -1)));
    EXPECT_TRUE(xy.SegmentDoesNotCross(CSBPunkt(0, 0, 1), CSBPunkt(0, 0, 2)));
    EXPECT_TRUE(xy.SegmentDoesNotCross(CSBPunkt(0, 0, 1), CSBPunkt(1, 0, 1)));
    EXPECT_FALSE(xy.SegmentDoesNotCross(CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 1)));
}

TEST(CSBEbeneTest, IntersectEbene)
{
    const CSBEbene xy = XY();
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    // The cut is clipped to the unit square spanned by the axes: x=0.5 from y=0 to y=1. Parallel
    // planes fail.
    EXPECT_TRUE(xy.IntersectEbene(CSBEbene(2, CSBPunkt(0.5, 0, 0)), out));
    ExpectLine(Line(0.5, 0, 0, 0.5, 1, 0), out);
    CSBGerade untouched = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(xy.IntersectEbene(CSBEbene(0, CSBPunkt(0, 0, 3)), untouched));
    ExpectLine(Line(9, 9, 9, 8, 8, 8), untouched);
    // A diagonal cut meets all four edge lines; the two on their own edges are kept.
    const CSBEbene diagonal(CSBVektor(0.25, 0, 0), CSBVektor(0.5, 1, 0), CSBVektor(0, 0, 1));
    // The cut x = 0.25 + 0.5y meets y=0 at 0.25 and y=1 at 0.75; x=0 and x=1 are reached at y=-0.5
    // and 1.5, outside.
    EXPECT_TRUE(xy.IntersectEbene(diagonal, out));
    ExpectLine(Line(0.25, 0, 0, 0.75, 1, 0), out);
}

TEST(CSBEbeneTest, IntersectionDirection)
{
    const CSBEbene xy = XY();
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    // The plane x = 0.5 cuts the XY plane along y.
    EXPECT_TRUE(xy.GetIntersectionDirection(CSBEbene(2, CSBPunkt(0.5, 0, 0)), out));
    // Only the direction is given, as a unit line from the origin and not at x=0.5.
    ExpectLine(Line(0, 0, 0, 0, 1, 0), out);
    CSBGerade untouched = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(xy.GetIntersectionDirection(CSBEbene(0, CSBPunkt(0, 0, 3)), untouched));
    ExpectLine(Line(9, 9, 9, 8, 8, 8), untouched);
}

TEST(CSBEbeneTest, ProjectLine)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    // Projection drops the height: (0,0,1)-(1,0,2) becomes (0,0,0)-(1,0,0). A vertical line would
    // shrink to a point, so it fails.
    EXPECT_TRUE(xy.ProjectLine(Line(0, 0, 1, 1, 0, 2), out));
    ExpectLine(Line(0, 0, 0, 1, 0, 0), out);
    CSBGerade untouched = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(xy.ProjectLine(Line(0, 0, 1, 0, 0, 2), untouched));
    ExpectLine(Line(9, 9, 9, 8, 8, 8), untouched);
}

TEST(CSBEbeneTest, ProjectAndMergeLines)
{
    // After projection, 0-1 and 0.5-2 on y=0 overlap and join into 0-2; the line at y=5 stays
    // apart.
    CArray<CSBGerade> lines;
    lines.Add(Line(0, 0, 0, 1, 0, 0));
    lines.Add(Line(0.5, 0, 3, 2, 0, 3));
    lines.Add(Line(5, 5, 0, 6, 5, 0));
    EXPECT_TRUE(CSBGeoKonstanten::EbeneXY().ProjectAndMergeLines(lines));
    ASSERT_EQ(2, static_cast<int>(lines.GetSize()));
    ExpectLine(Line(0, 0, 0, 2, 0, 0), lines[0]);
    ExpectLine(Line(5, 5, 0, 6, 5, 0), lines[1]);

    CArray<CSBGerade> apart;
    apart.Add(Line(0, 0, 0, 1, 0, 0));
    apart.Add(Line(3, 0, 0, 4, 0, 0));
    apart.Add(Line(1, 0, 0, 2, 0, 0));
    // Lines that only touch, 0-1 and 1-2, join even when another line lies between them in the
    // list; the joined line comes first.
    EXPECT_TRUE(CSBGeoKonstanten::EbeneXY().ProjectAndMergeLines(apart));
    ASSERT_EQ(2, static_cast<int>(apart.GetSize()));
    ExpectLine(Line(0, 0, 0, 2, 0, 0), apart[0]);
    ExpectLine(Line(3, 0, 0, 4, 0, 0), apart[1]);

    EXPECT_FALSE(CSBEbene().ProjectAndMergeLines(apart));
}

TEST(CSBEbeneTest, EdgesNormalAndPerpendicular)
{
    // The edges replace the stale line present before. They run from the origin along u, from the
    // origin along v, from the end of u along v, and from the end of v along u.
    const CSBEbene plane(CSBVektor(1, 0, 0), CSBVektor(2, 0, 0), CSBVektor(0, 3, 0));
    CArray<CSBGerade> edges;
    edges.Add(Line(7, 7, 7, 8, 8, 8));
    EXPECT_TRUE(plane.GetEdgeLines(edges));
    ASSERT_EQ(4, static_cast<int>(edges.GetSize()));
    ExpectLine(Line(1, 0, 0, 3, 0, 0), edges[0]);
    ExpectLine(Line(1, 0, 0, 1, 3, 0), edges[1]);
    ExpectLine(Line(3, 0, 0, 3, 3, 0), edges[2]);
    ExpectLine(Line(1, 3, 0, 3, 3, 0), edges[3]);

    CSBGerade normal;
    // PointAt(1,1) is (1,0,0)+u+v = (3,3,0). The normal there is as long as |u×v| = 2·3 = 6.
    EXPECT_TRUE(plane.GetNormalAt(1, 1, normal));
    ExpectLine(Line(3, 3, 0, 3, 3, 6), normal);

    CSBGerade perpendicular;
    EXPECT_TRUE(plane.GetPerpendicularFrom(CSBPunkt(2, 2, 5), perpendicular));
    ExpectLine(Line(2, 2, 5, 2, 2, 0), perpendicular);
    EXPECT_TRUE(plane.GetPerpendicularFrom(CSBPunkt(2, 2, 0), perpendicular));
    // From a point on the plane the perpendicular still succeeds, as a line of zero length.
    EXPECT_TRUE(perpendicular.IsDegenerate());

    double d = kSentinel;
    // A line crossing the plane is at distance 0; a parallel line at z=-2 gives -2.
    EXPECT_TRUE(plane.GetDistanceToLine(Line(0, 0, 2, 1, 0, 3), d));
    EXPECT_EQ(0.0, d);
    EXPECT_TRUE(plane.GetDistanceToLine(Line(0, 0, -2, 1, 0, -2), d));
    EXPECT_NEAR(-2.0, d, kExact);
}

TEST(CSBEbeneTest, Angles)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    double angle = kSentinel;
    // A line rising at 45 degrees gives pi/4, and a line parallel to the plane gives 0.
    EXPECT_TRUE(xy.GetAngleToLine(Line(0, 0, 0, 1, 0, 1), angle));
    EXPECT_NEAR(kPi / 4.0, angle, kExact);
    EXPECT_TRUE(xy.GetAngleToLine(Line(0, 0, 1, 1, 0, 1), angle));
    EXPECT_EQ(0.0, angle);

    struct Case { CSBEbene other; double angle; const char* why; };
    const Case cases[] = {
        { CSBEbene(0, CSBPunkt(0, 0, 4)), -kPi / 2.0, "parallel, same normal" },
        { CSBEbene(CSBVektor(0, 0, 0), CSBVektor(0, 1, 0), CSBVektor(1, 0, 0)), kPi / 2.0,
          "parallel, opposite normal: pi - pi/2" },
        { CSBEbene(2, CSBPunkt(0, 0, 0)), kPi, "perpendicular: pi/2 + pi/2" },
        { CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, -1)), kPi / 4.0 + kPi / 2.0,
          "45 degrees" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double a = kSentinel;
        EXPECT_TRUE(xy.GetAngleToEbene(c.other, a));
        EXPECT_NEAR(c.angle, a, kExact);
    }
}

TEST(CSBEbeneTest, Transformations)
{
    CSBEbene plane = XY();
    // Translation moves only the origin. Rotate(pi/2,0,0) turns v from (0,1,0) to (0,0,1), and
    // Scale(2,3,4) scales each axis component, giving u=(2,0,0) and v=(0,0,4).
    plane.Translate(1, 2, 3);
    ExpectPoint(1, 2, 3, plane.GetOrigin());
    ExpectPoint(1, 0, 0, plane.GetU());
    plane.Translate(CSBVektor(-1, -2, -3));
    plane.Rotate(kPi / 2.0, 0, 0);
    ExpectPoint(0, 0, 1, plane.GetV());
    plane.Scale(2, 3, 4);
    ExpectPoint(2, 0, 0, plane.GetU());
    ExpectPoint(0, 0, 4, plane.GetV());
    CSBMatrix m;
    m.Translate(0, 5, 0);
    plane.Transform(m);
    ExpectPoint(0, 5, 0, plane.GetOrigin());
    double d = kSentinel;
    EXPECT_TRUE(plane.GetSignedDistance(CSBPunkt(0, 3, 0), d));
    // u×v = (0,-8,0) points along -y, so (0,3,0), lying 2 below the origin (0,5,0) in y, is at +2.
    EXPECT_NEAR(2.0, d, kExact);
}
