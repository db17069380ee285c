/*
 * Tests CSBGerade, a segment stored as origin plus direction whose points are origin +
 * t*direction, so t = 0 is the start and t = 1 the end. Most queries return FALSE for a degenerate
 * line and leave their outputs untouched, which the tests check by pre-filling outputs with
 * sentinel values. The cases cover parameters and feet of perpendiculars, intersections and unions
 * of lines, extension toward another line, and parallels, perpendiculars, angles and rotation
 * within a plane.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "CSBGerade.h"
#include "GeoTestSupport.h"

namespace {
const double kPi = 3.14159265358979323846;
// Pre-filled into outputs so that a test can tell a failing call did not write them.
const double kSentinel = -12345.0;
}

TEST(CSBGeradeTest, ConstructionAndAccess)
{
    const CSBGerade a = Line(1, 2, 3, 4, 6, 3);
    EXPECT_EQ(5, a.GetType());
    ExpectPoint(3, 4, 0, a.GetDirection());
    ExpectPoint(4, 6, 3, a.GetEndPoint());
    ExpectPoint(2.5, 4, 3, a.PointAt(0.5));
    EXPECT_NEAR(5.0, a.Length(1.0), kExact);
    ExpectLine(Line(4, 6, 3, 1, 2, 3), a.GetReversed());
    CSBGerade b(a);
    b.Reverse();
    ExpectLine(a.GetReversed(), b);
    // The vector constructor takes origin and direction, unlike Line's two points, so the end is
    // (1,1,1)+(0,0,2).
    const CSBGerade c(CSBVektor(1, 1, 1), CSBVektor(0, 0, 2));
    ExpectPoint(1, 1, 3, c.GetEndPoint());
    EXPECT_TRUE(Line(1, 1, 1, 1, 1, 1).IsDegenerate());
    EXPECT_FALSE(a.IsDegenerate());
}

TEST(CSBGeradeTest, GetParameterTable)
{
    struct Case { CSBPunkt p; BOOL window; bool ok; double t; const char* why; };
    // On the segment (0,0,0)-(2,0,0), t is x/2. With the window, t = -1e-6 and t = 1.0000005 still
    // pass but -2e-6 fails. t is written even when the call fails, including for a point off the
    // line.
    const Case cases[] = {
        { CSBPunkt(1, 0, 0), FALSE, true, 0.5, "middle" },
        { CSBPunkt(3, 0, 0), FALSE, true, 1.5, "beyond the end without window" },
        { CSBPunkt(3, 0, 0), TRUE, false, 1.5, "beyond the end with window, t still written" },
        { CSBPunkt(2.000001, 0, 0), TRUE, true, 1.0000005, "inside the window's slack" },
        { CSBPunkt(-2e-6, 0, 0), TRUE, true, -1e-6, "start of the window" },
        { CSBPunkt(-4e-6, 0, 0), TRUE, false, -2e-6, "before the window" },
        { CSBPunkt(1, 1, 0), FALSE, false, 0.5, "off the line" },
    };
    const CSBGerade line = Line(0, 0, 0, 2, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double t = kSentinel;
        EXPECT_EQ(c.ok, line.GetParameter(c.p, t, c.window) != FALSE);
        EXPECT_NEAR(c.t, t, kExact);
    }
}

TEST(CSBGeradeTest, DegenerateLineFails)
{
    const CSBGerade d = Line(1, 1, 1, 1, 1, 1);
    const CSBGerade x = Line(0, 0, 0, 1, 0, 0);
    double t = kSentinel;
    CSBPunkt p(7, 7, 7);
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(d.GetParameter(CSBPunkt(1, 1, 1), t, FALSE));
    EXPECT_FALSE(d.Intersect(x, p));
    EXPECT_FALSE(x.Intersect(d, p));
    EXPECT_FALSE(d.Unite(x, &out));
    EXPECT_FALSE(x.Unite(d, &out));
    EXPECT_FALSE(d.GetPerpendicularFrom(CSBPunkt(0, 0, 0), out));
    EXPECT_EQ(kSentinel, t);
    ExpectPoint(7, 7, 7, p);
    ExpectLine(Line(9, 9, 9, 8, 8, 8), out);
    // With a NULL output, Unite returns FALSE here.
    EXPECT_FALSE(x.Unite(x, NULL));
}

TEST(CSBGeradeTest, FootOfPerpendicular)
{
    const CSBGerade line = Line(0, 0, 0, 4, 0, 0);
    double t = kSentinel;
    double distance = kSentinel;
    // The foot (3,0,0) over a direction of length 4 gives t = 0.75, and the distance is the offset
    // 2 from the line.
    EXPECT_TRUE(line.GetFootParameter(CSBPunkt(3, 2, 0), t, &distance));
    EXPECT_NEAR(0.75, t, kExact);
    EXPECT_NEAR(2.0, distance, kExact);
    EXPECT_TRUE(line.GetFootParameter(CSBPunkt(1, 0, 0), t, &distance));
    EXPECT_NEAR(0.25, t, kExact);
    EXPECT_EQ(0.0, distance);

    CSBPunkt foot;
    // The foot may lie beyond the segment: (-1,0,5) projects to t = -0.25.
    EXPECT_TRUE(line.ProjectPoint(CSBPunkt(-1, 0, 5), foot, NULL));
    ExpectPoint(-1, 0, 0, foot);

    int end = -1;
    // End 1 is the end point. At the midpoint x = 2 both ends are sqrt(5) away and the end wins,
    // while at x = 1.9 the start, 0, is nearer.
    EXPECT_TRUE(line.GetNearerEnd(CSBPunkt(2, 1, 0), end));
    EXPECT_EQ(1, end);
    EXPECT_TRUE(line.GetNearerEnd(CSBPunkt(1.9, 1, 0), end));
    EXPECT_EQ(0, end);

    CSBGerade perpendicular;
    EXPECT_TRUE(line.GetPerpendicularFrom(CSBPunkt(1, 3, 0), perpendicular));
    // The perpendicular runs from the given point to its foot on the line.
    ExpectLine(Line(1, 3, 0, 1, 0, 0), perpendicular);
    // A point on the line gives a null perpendicular, written all the same.
    EXPECT_FALSE(line.GetPerpendicularFrom(CSBPunkt(2, 0, 0), perpendicular));
    ExpectLine(Line(2, 0, 0, 2, 0, 0), perpendicular);

    // The distance is to the infinite line, so (7,0,0) beyond the end gives 0, and (1,3,4) gives
    // sqrt(9+16) = 5.
    EXPECT_TRUE(line.GetDistanceToPoint(CSBPunkt(7, 0, 0), distance));
    EXPECT_EQ(0.0, distance);
    EXPECT_TRUE(line.GetDistanceToPoint(CSBPunkt(1, 3, 4), distance));
    EXPECT_NEAR(5.0, distance, kExact);
}

TEST(CSBGeradeTest, IntersectTable)
{
    struct Case { CSBGerade a, b; bool ok; CSBPunkt p; const char* why; };
    const Case cases[] = {
        { Line(0, 0, 0, 1, 0, 0), Line(0.5, -1, 0, 0.5, 1, 0), true, CSBPunkt(0.5, 0, 0), "crossing" },
        { Line(0, 0, 0, 1, 0, 0), Line(0, 1, 1, 1, 1, 1), false, CSBPunkt(), "parallel" },
        { Line(0, 0, 0, 1, 0, 0), Line(0.5, -1, 1, 0.5, 1, 1), false, CSBPunkt(), "skew" },
        { Line(0, 0, 0, 1, 1, 1), Line(2, 0, 2, 2, 1, 2), true, CSBPunkt(2, 2, 2), "beyond both segments" },
        { Line(0, 0, 5, 0, 0, 6), Line(0, 1, 0, 0, 2, 0), true, CSBPunkt(0, 0, 0), "z and y axes, paired in y and z" },
        { Line(0, 0, 0, 0, 0, 1), Line(0, -1, 3, 0, 1, 3), true, CSBPunkt(0, 0, 3), "along z" },
    };
    // Intersect works on the infinite lines, so (2,2,2) is found though it lies on neither
    // segment. On failure the point keeps 7,7,7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBPunkt p(7, 7, 7);
        EXPECT_EQ(c.ok, c.a.Intersect(c.b, p) != FALSE);
        if (c.ok)
            ExpectPoint(c.p.x, c.p.y, c.p.z, p);
        else
            ExpectPoint(7, 7, 7, p);
    }
    CSBPunkt p;
    // A tolerance of 0.01 accepts the lines passing 0.001 apart, which the default rejects.
    EXPECT_TRUE(Line(0, 0, 0, 1, 0, 0).Intersect(Line(0.5, -1, 0.001, 0.5, 1, 0.001), p, 0.01));
    EXPECT_FALSE(Line(0, 0, 0, 1, 0, 0).Intersect(Line(0.5, -1, 0.001, 0.5, 1, 0.001), p));
}

TEST(CSBGeradeTest, IntersectionParameterAndSegmentTest)
{
    double t = kSentinel;
    // t is measured along this line: the crossing at x = 1 on the segment to x = 2 gives 0.5.
    EXPECT_TRUE(Line(0, 0, 0, 2, 0, 0).GetIntersectionParameter(Line(1, -1, 0, 1, 1, 0), t));
    EXPECT_NEAR(0.5, t, kExact);
    // The crossing (3,0,0) lies beyond this segment but on the other one (y from -1 to 1), and
    // that passes. In the second case the crossing falls outside the other segment's y range of 1
    // to 2.
    EXPECT_TRUE(Line(0, 0, 0, 1, 0, 0).IntersectionLiesOnSegment(Line(3, -1, 0, 3, 1, 0)));
    EXPECT_FALSE(Line(0, 0, 0, 1, 0, 0).IntersectionLiesOnSegment(Line(3, 1, 0, 3, 2, 0)));
}

TEST(CSBGeradeTest, IntersectCoordinatePlane)
{
    CSBPunkt p(7, 7, 7);
    // Index 0 is the plane z = 0, which the line from z = 2 to z = -2 meets halfway. For indices 1
    // and 2, this line meets both x = 0 and y = 0 at t = -1, that is at (0,0,3).
    EXPECT_TRUE(Line(0, 0, 2, 0, 0, -2).IntersectCoordinatePlane(p, 0));
    ExpectPoint(0, 0, 0, p);
    EXPECT_TRUE(Line(1, 2, 3, 2, 4, 3).IntersectCoordinatePlane(p, 1));
    ExpectPoint(0, 0, 3, p);
    EXPECT_TRUE(Line(1, 2, 3, 2, 4, 3).IntersectCoordinatePlane(p, 2));
    ExpectPoint(0, 0, 3, p);
    CSBPunkt q(7, 7, 7);
    // Parallel to z = 0 at height 1, the line has no meeting point and q is kept.
    EXPECT_FALSE(Line(0, 0, 1, 1, 0, 1).IntersectCoordinatePlane(q, 0));
    ExpectPoint(7, 7, 7, q);
}

TEST(CSBGeradeTest, GetDistanceTo)
{
    double d = kSentinel;
    EXPECT_TRUE(Line(0, 0, 0, 1, 0, 0).GetDistanceTo(Line(0, 0, 1, 0, 1, 1), d));
    // Only the size is checked for these skew lines one apart. Parallel lines one apart give 1 and
    // collinear ones give 0.
    EXPECT_NEAR(1.0, std::fabs(d), kExact);
    EXPECT_TRUE(Line(0, 0, 0, 1, 0, 0).GetDistanceTo(Line(0, 1, 0, 1, 1, 0), d));
    EXPECT_NEAR(1.0, d, kExact);
    EXPECT_TRUE(Line(0, 0, 0, 1, 0, 0).GetDistanceTo(Line(3, 0, 0, 5, 0, 0), d));
    EXPECT_NEAR(0.0, d, kExact);
}

TEST(CSBGeradeTest, UniteTable)
{
    struct Case { CSBGerade other; bool ok; CSBGerade result; const char* why; };
    const Case cases[] = {
        { Line(0.5, 0, 0, 2, 0, 0), true, Line(0, 0, 0, 2, 0, 0), "overlapping" },
        { Line(3, 0, 0, 4, 0, 0), true, Line(0, 0, 0, 4, 0, 0), "gap bridged" },
        { Line(2, 0, 0, -1, 0, 0), true, Line(-1, 0, 0, 2, 0, 0), "covering, reversed" },
        { Line(0, 1, 0, 1, 1, 0), false, Line(9, 9, 9, 8, 8, 8), "parallel, not collinear" },
    };
    const CSBGerade base = Line(0, 0, 0, 1, 0, 0);
    // The union spans the extreme points along the base line and keeps the base's direction, even
    // when the other line runs backwards. A parallel but not collinear line fails and leaves out
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade out = Line(9, 9, 9, 8, 8, 8);
        EXPECT_EQ(c.ok, base.Unite(c.other, &out) != FALSE);
        ExpectLine(c.result, out);
    }
}

TEST(CSBGeradeTest, GetExtensionTo)
{
    const CSBGerade wall = Line(5, -1, 0, 5, 1, 0);
    const CSBGerade other = Line(0, 0, 0, 1, 0, 0);
    CSBGerade out = Line(9, 9, 9, 8, 8, 8);
    // The second argument picks the other line's end (TRUE) or start (FALSE) to lengthen from. The
    // result runs from there to the meeting point, here (1,0,0) to (5,0,0). From the start the
    // meeting point lies the wrong way, so that call fails.
    EXPECT_TRUE(wall.GetExtensionTo(other, TRUE, out, FALSE));
    ExpectLine(Line(1, 0, 0, 5, 0, 0), out);
    CSBGerade untouched = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(wall.GetExtensionTo(other, FALSE, untouched, FALSE));
    ExpectLine(Line(9, 9, 9, 8, 8, 8), untouched);
    // Meeting point outside this segment.
    EXPECT_FALSE(Line(5, 1, 0, 5, 2, 0).GetExtensionTo(other, TRUE, untouched, TRUE));
    // Without the last flag, the meeting point may lie outside this segment.
    EXPECT_TRUE(Line(5, 1, 0, 5, 2, 0).GetExtensionTo(other, TRUE, out, FALSE));
    // Nothing to lengthen when the meeting point lies on the other segment.
    EXPECT_FALSE(Line(0.5, -1, 0, 0.5, 1, 0).GetExtensionTo(other, TRUE, untouched, FALSE));
    // Lengthening backwards from the start.
    EXPECT_TRUE(Line(-2, -1, 0, -2, 1, 0).GetExtensionTo(other, FALSE, out, TRUE));
    ExpectLine(Line(0, 0, 0, -2, 0, 0), out);
}

TEST(CSBGeradeTest, ParallelAndPerpendicularInPlane)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    const CSBGerade line = Line(0, 0, 0, 1, 0, 0);
    CSBGerade out;
    // A positive offset moves the parallel toward +y for a line along +x in the XY plane, and a
    // negative offset moves it toward -y.
    EXPECT_TRUE(line.GetParallel(out, 1.0, xy));
    ExpectLine(Line(0, 1, 0, 1, 1, 0), out);
    EXPECT_TRUE(line.GetParallel(out, -1.0, xy));
    ExpectLine(Line(0, -1, 0, 1, -1, 0), out);
    // The perpendicular stands at t = 0.5 with length 2 toward +y. Length 0 fails, as does a
    // parallel to a line standing out of the plane.
    EXPECT_TRUE(line.GetPerpendicularAt(out, 0.5, 2.0, xy));
    ExpectLine(Line(0.5, 0, 0, 0.5, 2, 0), out);
    CSBGerade untouched = Line(9, 9, 9, 8, 8, 8);
    EXPECT_FALSE(line.GetPerpendicularAt(untouched, 0.5, 0.0, xy));
    EXPECT_FALSE(Line(0, 0, 0, 0, 0, 1).GetParallel(untouched, 1.0, xy));
    ExpectLine(Line(9, 9, 9, 8, 8, 8), untouched);
}

TEST(CSBGeradeTest, AnglesInPlane)
{
    const CSBEbene& xy = CSBGeoKonstanten::EbeneXY();
    const CSBGerade x = Line(0, 0, 0, 1, 0, 0);
    double angle = kSentinel;
    EXPECT_TRUE(Line(0, 0, 0, 0, -2, 0).GetDirectionAngle(angle, xy));
    // Angles are measured counterclockwise from +x, so straight down -y gives 3*pi/2 rather than
    // -pi/2.
    EXPECT_NEAR(3.0 * kPi / 2.0, angle, kExact);
    EXPECT_TRUE(x.GetAngleTo(Line(0, 0, 0, 1, 1, 0), angle));
    EXPECT_NEAR(kPi / 4.0, angle, kExact);
    // Opposite directions count as parallel, and a line standing out of the plane is neither
    // parallel nor perpendicular.
    EXPECT_TRUE(x.IsParallel(Line(5, 5, 0, 3, 5, 0), xy));
    EXPECT_FALSE(x.IsParallel(Line(0, 0, 0, 1, 1, 0), xy));
    EXPECT_TRUE(x.IsPerpendicular(Line(2, 0, 0, 2, -3, 0), xy));
    EXPECT_FALSE(x.IsPerpendicular(Line(0, 0, 0, 1, 1, 0), xy));
    EXPECT_FALSE(x.IsParallel(Line(0, 0, 0, 0, 0, 1), xy));
}

TEST(CSBGeradeTest, RotateAboutPoint)
{
    CSBGerade line = Line(0, 0, 0, 2, 0, 0);
    // Rotates by pi/2 about the point at t = 0.5, which is (1,0,0). The ends (0,0,0) and (2,0,0)
    // go to (1,-1,0) and (1,1,0).
    line.RotateAbout(0.5, kPi / 2.0, CSBGeoKonstanten::EbeneXY());
    ExpectLine(Line(1, -1, 0, 1, 1, 0), line);
}
