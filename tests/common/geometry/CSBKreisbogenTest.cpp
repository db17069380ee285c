// Circular arcs: angles, boundary and disc tests, intersections, sectors and file records.
#include "CSBKreisbogen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <windows.h>

#include "CSBEbene.h"
#include "GeoTestSupport.h"

namespace {

const double kPi = 3.14159265358979323846;
// For values that should match up to rounding.
const double kTol = 1e-9;
// Looser tolerance for results that pass through the class's geometric tests.
const double kGeoTol = 1e-6;

// The XY plane through the origin with unit u and v, so arc angles run from +x toward +y.
CSBEbene XYPlane()
{
    return CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
}

// Unit circle about the origin in the XY plane, arc from start over opening.
CSBKreisbogen UnitArc(double start, double opening)
{
    return CSBKreisbogen(XYPlane(), 1.0, start, opening);
}

CSBPunkt OnUnitCircle(double angle)
{
    return CSBPunkt(std::cos(angle), std::sin(angle), 0.0);
}

// Compares coordinates with a tolerance, expected point first. This overload takes two points and
// serves the whole file.
void ExpectPoint(const CSBPunkt& expected, const CSBPunkt& got, double tol = kGeoTol)
{
    EXPECT_NEAR(expected.x, got.x, tol);
    EXPECT_NEAR(expected.y, got.y, tol);
    EXPECT_NEAR(expected.z, got.z, tol);
}

}  // namespace

TEST(CSBKreisbogenTest, SetArcNormalisesTable)
{
    struct Case
    {
        double radius, start, opening;
        double wantRadius, wantStart, wantOpening;
        const char* why;
    };
    const Case cases[] = {
        {-2, 0, 0, 2, 0, 2 * kPi, "negative radius, zero opening is a full circle"},
        {1, -kPi / 2, -kPi / 2, 1, 3 * kPi / 2, 3 * kPi / 2, "negative angles become their complements"},
        {1, 5 * kPi / 2, kPi, 1, kPi / 2, kPi, "start beyond a full turn"},
        {1, 0, 2 * kPi, 1, 0, 2 * kPi, "a full turn stays a full turn"},
    };
    // SetArc takes the radius's absolute value and shifts angles by whole turns into one turn. An
    // opening of 0 or 2*pi means the full circle 2*pi. For example, start -pi/2 becomes 3*pi/2,
    // and start 5*pi/2 becomes pi/2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBKreisbogen arc;
        arc.SetArc(c.radius, c.start, c.opening);
        EXPECT_NEAR(c.wantRadius, arc.GetRadius(), kTol);
        EXPECT_NEAR(c.wantStart, arc.GetStart(), kGeoTol);
        EXPECT_NEAR(c.wantOpening, arc.GetOpening(), kGeoTol);
    }
}

TEST(CSBKreisbogenTest, EmptinessAndTypeCode)
{
    CSBKreisbogen none;
    EXPECT_EQ(CSBGeoObjekt::TYPE_KREISBOGEN, none.GetType());
    EXPECT_EQ(TRUE, none.IsEmpty());
    // A radius of 1e-7 counts as empty, as does a default arc.
    EXPECT_EQ(TRUE, CSBKreisbogen(XYPlane(), 1e-7, 0, 1).IsEmpty());
    EXPECT_EQ(FALSE, UnitArc(0, 1).IsEmpty());
    // An opening of 0 is stored as a full circle.
    EXPECT_EQ(TRUE, UnitArc(0, 0).IsFullCircle());
    EXPECT_EQ(FALSE, UnitArc(0, kPi).IsFullCircle());
    // The characteristic point is the centre, not a point on the arc.
    ExpectPoint(CSBPunkt(0, 0, 0), UnitArc(0, 1).GetCharacteristicPoint());
}

TEST(CSBKreisbogenTest, BoundaryTestTable)
{
    struct Case
    {
        CSBPunkt point;
        BOOL limit;
        BOOL ok;
        double angle;  // -1: untouched
        const char* why;
    };
    // Angles are reported within one turn, so -1e-7 becomes 2*pi - 1e-7 and still passes as lying
    // within tolerance of the start. A point 2e-6 past the end fails with the limit, yet its angle
    // is written. Points off the circle fail before any angle is written, and a point 9e-7 off the
    // radius still counts as on it.
    const Case cases[] = {
        {OnUnitCircle(0.3), TRUE, TRUE, 0.3, "inside the quarter arc"},
        {OnUnitCircle(-1e-7), TRUE, TRUE, 2 * kPi - 1e-7, "just before the start"},
        {OnUnitCircle(kPi / 2 + 2e-6), TRUE, FALSE, kPi / 2 + 2e-6, "just past the end: angle still written"},
        {OnUnitCircle(kPi), FALSE, TRUE, kPi, "without limit any circle point passes"},
        {CSBPunkt(0.5, 0, 0), FALSE, FALSE, -1, "inside the disc"},
        {CSBPunkt(1, 0, 1e-3), FALSE, FALSE, -1, "off the plane"},
        {CSBPunkt(1.0000009, 0, 0), TRUE, TRUE, 0, "on the circle within the tolerance"},
    };
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double angle = -1.0;
        EXPECT_EQ(c.ok, arc.IsOnBoundary(c.point, &angle, c.limit));
        EXPECT_NEAR(c.angle, angle, kGeoTol);
    }
}

TEST(CSBKreisbogenTest, BoundaryTestAcceptsNoAnglePointer)
{
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);
    EXPECT_EQ(TRUE, arc.IsOnBoundary(OnUnitCircle(0.5), NULL, TRUE));
    // Angle 2.0 lies past the quarter arc's end at pi/2.
    EXPECT_EQ(FALSE, arc.IsOnBoundary(OnUnitCircle(2.0), NULL, TRUE));
    // Through the area interface, as a generic caller reaches it.
    const CSBFlaeche& area = arc;
    EXPECT_EQ(TRUE, area.IsOnBoundary(OnUnitCircle(1.0), NULL, FALSE));
}

TEST(CSBKreisbogenTest, DiscTestIgnoresAngles)
{
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);
    // IsInside tests the whole disc. (-0.5,-0.5) lies outside the quarter arc's angles but within
    // radius 1, and -1.0000005 passes within tolerance. Points outside the radius or 0.1 above the
    // plane fail.
    EXPECT_EQ(TRUE, arc.IsInside(CSBPunkt(-0.5, -0.5, 0)));
    EXPECT_EQ(TRUE, arc.IsInside(CSBPunkt(-1.0000005, 0, 0)));
    EXPECT_EQ(FALSE, arc.IsInside(CSBPunkt(1.1, 0, 0)));
    EXPECT_EQ(FALSE, arc.IsInside(CSBPunkt(0, 0, 0.1)));
}

TEST(CSBKreisbogenTest, LineCircleTable)
{
    struct Case
    {
        CSBPunkt from, to;
        int count;
        CSBPunkt first, second;
        const char* why;
    };
    const CSBPunkt none(9, 9, 9);
    const Case cases[] = {
        {CSBPunkt(-2, 0, 0), CSBPunkt(2, 0, 0), 2, CSBPunkt(-1, 0, 0), CSBPunkt(1, 0, 0), "through the centre"},
        {CSBPunkt(2, 0, 0), CSBPunkt(-2, 0, 0), 2, CSBPunkt(1, 0, 0), CSBPunkt(-1, 0, 0), "the other way"},
        {CSBPunkt(-1, 1, 0), CSBPunkt(1, 1, 0), 1, CSBPunkt(0, 1, 0), none, "tangent"},
        {CSBPunkt(-1, 2, 0), CSBPunkt(1, 2, 0), 0, none, none, "misses"},
        {CSBPunkt(0, -1, -1), CSBPunkt(0, -1, 1), 1, CSBPunkt(0, -1, 0), none, "crosses the plane on the circle"},
        {CSBPunkt(0.5, 0, -1), CSBPunkt(0.5, 0, 1), 0, none, none, "crosses the plane inside the disc"},
        {CSBPunkt(-2, 0, 1), CSBPunkt(2, 0, 1), 0, none, none, "parallel to the plane, off it"},
        {CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 0), 0, none, none, "no line"},
    };
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);  // the angular range is not applied
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The points come in order along the line from its start, so reversing the line swaps
        // them. A tangent fills only the first slot. A line crossing the plane counts only if it
        // hits the circle itself, not the disc inside it.
        CSBPunkt points[2] = {none, none};
        EXPECT_EQ(c.count, arc.IntersectLineCircle(CSBGerade(c.from, c.to), points));
        ExpectPoint(c.first, points[0]);
        ExpectPoint(c.second, points[1]);
        CArray<CSBPunkt> list;
        list.Add(none);
        // Unlike the base area, IntersectGerade here leaves the list with exactly the found
        // points, dropping the pre-added entry.
        EXPECT_EQ(c.count, arc.IntersectGerade(CSBGerade(c.from, c.to), list));
        EXPECT_EQ(c.count, static_cast<int>(list.GetSize()));
    }
}

TEST(CSBKreisbogenTest, CircleCircleTable)
{
    struct Case
    {
        CSBPunkt centre;
        double radius;
        int count;
        const char* why;
    };
    const Case cases[] = {
        {CSBPunkt(1, 0, 0), 1.0, 2, "two unit circles one apart"},
        {CSBPunkt(0, 1, 0), 1.0, 2, "offset along y"},
        {CSBPunkt(2, 0, 0), 1.0, 1, "touching"},
        {CSBPunkt(3, 0, 0), 1.0, 0, "apart"},
        {CSBPunkt(0, 0, 0), 2.0, 0, "concentric"},
    };
    // A full circle, so that only the circle limits the results, not an angular range.
    const CSBKreisbogen arc = UnitArc(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The second and third points are taken relative to the centre, giving u = (1,0,0) and v =
        // (0,1,0). Then come the radius, start 0 and opening 0, which make a full circle.
        const CSBKreisbogen other(c.centre, c.centre + CSBPunkt(1, 0, 0), c.centre + CSBPunkt(0, 1, 0), c.radius, 0, 0);
        CSBPunkt points[2];
        const int count = arc.IntersectCircle(other, points);
        EXPECT_EQ(c.count, count);
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(1.0, points[i].DistanceFromOrigin(), kGeoTol);
            EXPECT_NEAR(c.radius, points[i].Distance(c.centre), kGeoTol);
        }
    }

    CSBPunkt points[2];
    const CSBKreisbogen other(CSBPunkt(1, 0, 0), CSBPunkt(2, 0, 0), CSBPunkt(1, 1, 0), 1.0, 0, 0);
    ASSERT_EQ(2, arc.IntersectCircle(other, points));
    // Unit circles with centres 1 apart meet at x = 0.5, y = ±sqrt(1 - 0.25), and the point below
    // comes first.
    ExpectPoint(CSBPunkt(0.5, -std::sqrt(0.75), 0), points[0]);
    ExpectPoint(CSBPunkt(0.5, std::sqrt(0.75), 0), points[1]);

    // A circle in another plane is refused.
    const CSBKreisbogen tilted(CSBPunkt(1, 0, 0), CSBPunkt(2, 0, 0), CSBPunkt(1, 0, 1), 1.0, 0, 0);
    EXPECT_EQ(0, arc.IntersectCircle(tilted, points));
}

TEST(CSBKreisbogenTest, ThroughThreePoints)
{
    // The three points fix the circle. From (1,0) over (0,1) to (-1,0), the arc starts at 0 and
    // opens by pi.
    CSBKreisbogen upper(XYPlane(), CSBPunkt(1, 0, 0), CSBPunkt(0, 1, 0), CSBPunkt(-1, 0, 0));
    ExpectPoint(CSBPunkt(0, 0, 0), upper.GetOrigin());
    EXPECT_NEAR(1.0, upper.GetRadius(), kGeoTol);
    EXPECT_NEAR(0.0, upper.GetStart(), kGeoTol);
    EXPECT_NEAR(kPi, upper.GetOpening(), kGeoTol);
    ExpectPoint(CSBPunkt(0, 1, 0), upper.GetPointAtAngle(kPi / 2));

    CSBKreisbogen lower(XYPlane(), CSBPunkt(-1, 0, 0), CSBPunkt(0, 1, 0), CSBPunkt(1, 0, 0));
    // With the points in reverse order the arc starts at pi. GetPointAtAngle measures from the
    // start, so pi plus pi/2 lands on (0,-1).
    EXPECT_NEAR(kPi, lower.GetStart(), kGeoTol);
    EXPECT_NEAR(kPi, lower.GetOpening(), kGeoTol);
    ExpectPoint(CSBPunkt(0, -1, 0), lower.GetPointAtAngle(kPi / 2));

    // Without a plane the points give it; here the circle about (5, 5, 2) of radius 2.
    CSBKreisbogen own(CSBEbene(), CSBPunkt(7, 5, 2), CSBPunkt(5, 7, 2), CSBPunkt(3, 5, 2));
    EXPECT_EQ(FALSE, own.IsEmpty());
    ExpectPoint(CSBPunkt(5, 5, 2), own.GetOrigin());
    EXPECT_NEAR(2.0, own.GetRadius(), kGeoTol);
    ExpectPoint(CSBPunkt(7, 5, 2), own.GetStartPoint());

    // Collinear points give no circle: the arc stays as it was.
    CSBKreisbogen keep = UnitArc(0.5, 1.0);
    keep.SetThroughPoints(CSBEbene(), CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(2, 0, 0));
    EXPECT_NEAR(0.5, keep.GetStart(), kTol);
    EXPECT_NEAR(1.0, keep.GetOpening(), kTol);
}

TEST(CSBKreisbogenTest, PickEndIntersection)
{
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);
    const CSBPunkt nearStart = OnUnitCircle(0.1);
    const CSBPunkt nearEnd = OnUnitCircle(1.4);

    CSBPunkt points[2] = {nearEnd, nearStart};
    CSBPunkt chosen(9, 9, 9);
    // TRUE asks for the candidate nearer the arc's start and FALSE for the one nearer its end,
    // whatever their order in the array.
    EXPECT_EQ(TRUE, arc.PickEndIntersection(points, 2, TRUE, chosen));
    ExpectPoint(nearStart, chosen);
    EXPECT_EQ(TRUE, arc.PickEndIntersection(points, 2, FALSE, chosen));
    ExpectPoint(nearEnd, chosen);

    // One candidate near the start: none is nearer to the end.
    CSBPunkt single[2] = {nearStart, CSBPunkt(9, 9, 9)};
    chosen = CSBPunkt(9, 9, 9);
    // With only a near-start candidate, asking for the end fails and leaves chosen alone.
    EXPECT_EQ(FALSE, arc.PickEndIntersection(single, 1, FALSE, chosen));
    ExpectPoint(CSBPunkt(9, 9, 9), chosen);
    // The call still changed the array: its second slot now holds the near-start point too.
    ExpectPoint(nearStart, single[1]);

    // Angle 1.4 lies nearer the end at pi/2 than the start, and 0.1 the reverse.
    EXPECT_EQ(TRUE, arc.IsNearerEnd(nearEnd));
    EXPECT_EQ(FALSE, arc.IsNearerEnd(nearStart));

    // The vertical line x = cos(1.4) meets the circle at 1.4 and -1.4.
    const CSBGerade line(CSBPunkt(std::cos(1.4), -2, 0), CSBPunkt(std::cos(1.4), 2, 0));
    // Of the hits at 1.4 and -1.4, FALSE asks for the end side and gets the one at 1.4.
    EXPECT_EQ(TRUE, arc.NearestLineIntersection(line, FALSE, chosen));
    ExpectPoint(nearEnd, chosen);
    const CSBGerade away(CSBPunkt(5, -2, 0), CSBPunkt(5, 2, 0));
    // A line at x = 5 never meets the unit circle.
    EXPECT_EQ(FALSE, arc.NearestLineIntersection(away, TRUE, chosen));
}

TEST(CSBKreisbogenTest, ArcPointsAndChords)
{
    struct Case
    {
        double opening;
        int perCircle;
        int points;
        const char* why;
    };
    const Case cases[] = {
        {kPi / 2, 8, 3, "two segments of 45 degrees"},
        {kPi / 2 + 0.1, 8, 4, "a rest adds a segment"},
        {0, 4, 5, "full circle"},
        {kPi, -3, 4, "fixed count"},
        {kPi, 0, 0, "no segments"},
    };
    // A positive count means segments per full circle, rounded up over the opening. So pi/2 at 8
    // per circle gives 2 segments and 3 points, and pi/2 + 0.1 needs 3 segments and 4 points. A
    // negative count is the number of segments for the arc itself, so -3 gives 4 points; 0 gives
    // none. Chords number one fewer than points.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBKreisbogen arc = UnitArc(0, c.opening);
        CArray<CSBPunkt> points;
        EXPECT_EQ(c.points, arc.AppendArcPoints(points, c.perCircle));
        ASSERT_EQ(c.points, static_cast<int>(points.GetSize()));
        CArray<CSBGerade> chords;
        EXPECT_EQ(c.points > 0 ? c.points - 1 : 0, arc.GetChordSegments(chords, c.perCircle));
        if (c.points > 0) {
            ExpectPoint(arc.GetStartPoint(), points[0]);
            // The last point is the arc's end at start plus opening. For the full circle it
            // repeats the start.
            ExpectPoint(arc.GetPointAtAngle(arc.GetOpening()), points[c.points - 1]);
            ExpectPoint(points[1], chords[0].GetEndPoint());
        }
    }
    CArray<CSBPunkt> points;
    // An empty arc yields no points.
    EXPECT_EQ(0, CSBKreisbogen().AppendArcPoints(points, 8));
}

TEST(CSBKreisbogenTest, SectorMeasures)
{
    const CSBKreisbogen arc(XYPlane(), 2.0, 0, kPi);
    double angle = -1.0;
    // A chord's central angle is 2*asin(c / 2r). At r = 2, c = 4 gives pi and c = 2 gives pi/3. A
    // chord longer than the diameter fails and leaves the angle alone.
    EXPECT_EQ(TRUE, arc.GetChordAngle(4.0, &angle));
    EXPECT_NEAR(kPi, angle, kTol);
    EXPECT_EQ(TRUE, arc.GetChordAngle(2.0, &angle));
    EXPECT_NEAR(kPi / 3, angle, kTol);
    angle = -1.0;
    EXPECT_EQ(FALSE, arc.GetChordAngle(4.1, &angle));
    EXPECT_EQ(-1.0, angle);
    EXPECT_EQ(TRUE, arc.GetChordAngle(3.0, NULL));
    EXPECT_EQ(FALSE, arc.GetChordAngle(4.1, NULL));

    double distance = -1.0;
    int side = -1;
    // The centre lies 2 from the circle and gets side 0. The point (0,3,0) lies 1 outside and gets
    // side 2.
    EXPECT_EQ(TRUE, arc.GetCircleDistance(CSBPunkt(0, 0, 0), &distance, &side));
    EXPECT_NEAR(2.0, distance, kTol);
    EXPECT_EQ(0, side);
    EXPECT_EQ(TRUE, arc.GetCircleDistance(CSBPunkt(0, 3, 0), &distance, &side));
    EXPECT_NEAR(1.0, distance, kTol);
    EXPECT_EQ(2, side);
    // The point is 3 from the centre, so the distance is 3 - 2 = 1. The side pointer may be NULL.
    EXPECT_EQ(TRUE, arc.GetCircleDistance(CSBPunkt(0, 0, 3), &distance, NULL));
    EXPECT_NEAR(1.0, distance, kTol);  // measured in space

    CSBGerade tangent;
    // The segment is centred on the circle point at pi/2, (0,2,0), with half the length on each
    // side. It runs the way the angle grows, here toward -x.
    EXPECT_EQ(TRUE, arc.GetTangentSegment(kPi / 2, 1.0, tangent));
    ExpectPoint(CSBPunkt(0.5, 2, 0), tangent.GetStartPoint());
    ExpectPoint(CSBPunkt(-0.5, 2, 0), tangent.GetEndPoint());
    // Length 0 fails.
    EXPECT_EQ(FALSE, arc.GetTangentSegment(0, 0.0, tangent));
}

TEST(CSBKreisbogenTest, ProjectionTable)
{
    struct Case
    {
        CSBPunkt point;
        BOOL ok;
        double angle, distance;
        int secondHalf;
        const char* why;
    };
    // ProjectOntoCircle gives the angle about the centre and the unsigned distance to the circle.
    // (0,0.5,0) lies 1.5 inside, and (-1,-1,0) lies 2 - sqrt(2) inside at 5*pi/4. IsInSecondHalf
    // gives 1 at pi/2 and 5*pi/4 and 0 at angle 0. The centre and points off the plane fail every
    // call and leave each output as it was.
    const Case cases[] = {
        {CSBPunkt(3, 0, 0), TRUE, 0.0, 1.0, 0, "outside on the start ray"},
        {CSBPunkt(0, 0.5, 0), TRUE, kPi / 2, 1.5, 1, "inside, half way"},
        {CSBPunkt(-1, -1, 0), TRUE, 5 * kPi / 4, 2.0 - std::sqrt(2.0), 1, "behind the arc"},
        {CSBPunkt(0, 0, 0), FALSE, -1, -1, -1, "the centre has no direction"},
        {CSBPunkt(1, 1, 1), FALSE, -1, -1, -1, "off the plane"},
    };
    const CSBKreisbogen arc(XYPlane(), 2.0, 0, kPi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double angle = -1.0;
        double distance = -1.0;
        EXPECT_EQ(c.ok, arc.ProjectOntoCircle(c.point, &angle, &distance));
        EXPECT_NEAR(c.angle, angle, kGeoTol);
        EXPECT_NEAR(c.distance, distance, kGeoTol);
        int half = -1;
        EXPECT_EQ(c.ok, arc.IsInSecondHalf(c.point, &half));
        EXPECT_EQ(c.secondHalf, half);
        CSBPunkt nearest(9, 9, 9);
        EXPECT_EQ(c.ok, arc.GetNearestCirclePoint(c.point, nearest, NULL));
        if (c.ok) {
            // Only the nearest point's distance from the centre is checked: it lies on the circle
            // of radius 2.
            EXPECT_NEAR(2.0, nearest.DistanceFromOrigin(), kGeoTol);
        } else {
            ExpectPoint(CSBPunkt(9, 9, 9), nearest);
        }
    }
}

TEST(CSBKreisbogenTest, ExtendSegmentToArc)
{
    struct Case
    {
        double opening;
        CSBPunkt from, to;
        BOOL forward;
        BOOL ok;
        CSBPunkt start, end;
        const char* why;
    };
    const CSBPunkt none(9, 9, 9);
    const Case cases[] = {
        {0, CSBPunkt(0, 0, 0), CSBPunkt(0.5, 0, 0), TRUE, TRUE, CSBPunkt(0.5, 0, 0), CSBPunkt(1, 0, 0), "full circle, forward"},
        {0, CSBPunkt(0, 0, 0), CSBPunkt(0.5, 0, 0), FALSE, TRUE, CSBPunkt(0, 0, 0), CSBPunkt(-1, 0, 0), "full circle, backward"},
        {kPi, CSBPunkt(0, -0.2, 0), CSBPunkt(0, -0.1, 0), TRUE, TRUE, CSBPunkt(0, -0.1, 0), CSBPunkt(0, 1, 0), "upper half reached"},
        {kPi, CSBPunkt(0, -0.2, 0), CSBPunkt(0, -0.1, 0), FALSE, FALSE, none, none, "lower half is not part of the arc"},
        {0, CSBPunkt(-2, 0, 0), CSBPunkt(2, 0, 0), TRUE, FALSE, none, none, "both points on the segment"},
        {0, CSBPunkt(0, 2, 0), CSBPunkt(1, 2, 0), TRUE, FALSE, none, none, "line misses"},
    };
    // Forward extends from the segment's end along its direction, and backward from its start the
    // other way, up to where the line meets the arc. The call fails when that point is outside the
    // arc's angles, when the line misses, or when both meeting points already lie on the segment.
    // On failure the extension keeps its old value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBKreisbogen arc = UnitArc(0, c.opening);
        CSBGerade extension(none, none);
        EXPECT_EQ(c.ok, arc.ExtendLineToBoundary(CSBGerade(c.from, c.to), c.forward, extension));
        ExpectPoint(c.start, extension.GetStartPoint());
        ExpectPoint(c.end, extension.GetEndPoint());
    }
}

TEST(CSBKreisbogenTest, FileRecordRoundTrip)
{
    const std::string path = TempFileName("arc");
    // Origin (1,2,3) with u = (1,0,0) and v = (0,1,0) taken from the two points, radius 1.5, start
    // 0.25 and opening 2.
    CSBKreisbogen arc(CSBPunkt(1, 2, 3), CSBPunkt(2, 2, 3), CSBPunkt(1, 3, 3), 1.5, 0.25, 2.0);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    arc.WriteToFile(f);
    std::fclose(f);

    f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(96L, std::ftell(f));  // plane 72 bytes, then radius, start, opening
    std::fseek(f, 0, SEEK_SET);
    CSBKreisbogen back;
    back.ReadFromFile(f);
    std::fclose(f);
    std::remove(path.c_str());

    // The origin and the arc values come back exactly, with tolerance 0.
    ExpectPoint(CSBPunkt(1, 2, 3), back.GetOrigin(), 0);
    EXPECT_EQ(arc.GetRadius(), back.GetRadius());
    EXPECT_EQ(arc.GetStart(), back.GetStart());
    EXPECT_EQ(arc.GetOpening(), back.GetOpening());
    EXPECT_NEAR(0.25, back.GetStart(), 1e-12);
    ExpectPoint(arc.GetPointAtAngle(1.0), back.GetPointAtAngle(1.0));
}

TEST(CSBKreisbogenTest, CopiesAndAssignment)
{
    const CSBKreisbogen arc(CSBPunkt(1, 2, 3), CSBPunkt(2, 2, 3), CSBPunkt(1, 3, 3), 1.5, 0.25, 2.0);
    const CSBKreisbogen copy(arc);
    EXPECT_EQ(CSBGeoObjekt::TYPE_KREISBOGEN, copy.GetType());
    ExpectPoint(arc.GetPointAtAngle(0.5), copy.GetPointAtAngle(0.5));
    CSBKreisbogen other;
    other = arc;
    EXPECT_EQ(1.5, other.GetRadius());
    // Assignment copies the centre too, which is the characteristic point.
    ExpectPoint(CSBPunkt(1, 2, 3), other.GetCharacteristicPoint());
}

TEST(CSBKreisbogenTest, ClassLibraryFileRecord)
{
    const std::string path = TempFileName("arc");
    CSBKreisbogen arc(CSBPunkt(1, 2, 3), CSBPunkt(2, 2, 3), CSBPunkt(1, 3, 3), 1.5, 0.25, 2.0);
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        arc.WriteToCFile(file);
        // The CFile record takes the same 96 bytes as the FILE record.
        EXPECT_EQ(96u, static_cast<unsigned>(file.GetPosition()));
        file.Close();
    }
    CSBKreisbogen back;
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    back.ReadFromCFile(file);
    file.Close();
    std::remove(path.c_str());
    EXPECT_EQ(arc.GetRadius(), back.GetRadius());
    EXPECT_EQ(arc.GetOpening(), back.GetOpening());
    ExpectPoint(arc.GetPointAtAngle(1.0), back.GetPointAtAngle(1.0));
}

TEST(CSBKreisbogenTest, NearestArcIntersectionTable)
{
    struct Case
    {
        CSBPunkt centre;
        double radius;
        BOOL atStart;
        BOOL ok;
        CSBPunkt point;
        const char* why;
    };
    const CSBPunkt none(9, 9, 9);
    const Case cases[] = {
        {CSBPunkt(1, 1, 0), 1.0, TRUE, TRUE, CSBPunkt(1, 0, 0), "meets at the start and the end: start asked"},
        {CSBPunkt(1, 1, 0), 1.0, FALSE, TRUE, CSBPunkt(0, 1, 0), "meets at the start and the end: end asked"},
        {CSBPunkt(2, 0, 0), 1.0, TRUE, TRUE, CSBPunkt(1, 0, 0), "touching at the start"},
        {CSBPunkt(2, 0, 0), 1.0, FALSE, FALSE, none, "touching at the start: nothing nearer the end"},
        {CSBPunkt(3, 0, 0), 1.0, TRUE, FALSE, none, "circles apart"},
        {CSBPunkt(0, 0, 0), 0.5, TRUE, FALSE, none, "concentric"},
    };
    // atStart TRUE asks for the meeting point nearer the arc's start, and FALSE for the one nearer
    // its end. The circle about (1,1) meets the quarter arc at both its ends. A single touching
    // point at the start serves only the start. Without a meeting point the output is left alone.
    const CSBKreisbogen arc = UnitArc(0, kPi / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBKreisbogen other(c.centre, c.centre + CSBPunkt(1, 0, 0), c.centre + CSBPunkt(0, 1, 0), c.radius, 0, 0);
        CSBPunkt point(none);
        EXPECT_EQ(c.ok, arc.NearestArcIntersection(other, c.atStart, point));
        ExpectPoint(c.point, point);
    }
}

TEST(CSBKreisbogenTest, EmptyArcRefusesAndLeavesOutputs)
{
    // A default arc and an arc of radius 1e-7 are both empty. Every query below fails or returns 0
    // and writes nothing.
    const CSBKreisbogen empties[] = {CSBKreisbogen(), CSBKreisbogen(XYPlane(), 1e-7, 0, 1)};
    for (const CSBKreisbogen& arc : empties) {
        double value = -1.0;
        int side = -1;
        EXPECT_EQ(FALSE, arc.IsOnBoundary(CSBPunkt(0, 0, 0), &value, FALSE));
        EXPECT_EQ(FALSE, arc.IsInside(CSBPunkt(0, 0, 0)));
        EXPECT_EQ(FALSE, arc.GetCircleDistance(CSBPunkt(1, 0, 0), &value, &side));
        EXPECT_EQ(FALSE, arc.GetChordAngle(1e-8, &value));
        EXPECT_EQ(FALSE, arc.ProjectOntoCircle(CSBPunkt(1, 0, 0), &value, &value));
        // value went to three calls, so -1 shows that none of them wrote it.
        EXPECT_EQ(-1.0, value);
        EXPECT_EQ(-1, side);
        CSBGerade line(CSBPunkt(9, 9, 9), CSBPunkt(8, 8, 8));
        EXPECT_EQ(FALSE, arc.GetTangentSegment(0, 1.0, line));
        ExpectPoint(CSBPunkt(9, 9, 9), line.GetStartPoint());
        CSBPunkt points[2] = {CSBPunkt(9, 9, 9), CSBPunkt(9, 9, 9)};
        EXPECT_EQ(0, arc.IntersectLineCircle(CSBGerade(CSBPunkt(-2, 0, 0), CSBPunkt(2, 0, 0)), points));
        ExpectPoint(CSBPunkt(9, 9, 9), points[0]);
        CArray<CSBGerade> chords;
        EXPECT_EQ(0, arc.GetChordSegments(chords, 8));
        EXPECT_EQ(0, static_cast<int>(chords.GetSize()));
    }
}

TEST(CSBKreisbogenTest, RecordLayoutInBytes)
{
    const std::string path = TempFileName("arc");
    CSBKreisbogen arc(CSBPunkt(1, 2, 3), CSBPunkt(2, 2, 3), CSBPunkt(1, 3, 3), 1.5, 0.25, 2.0);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    arc.WriteToFile(f);
    std::fclose(f);

    // The plane's origin, u and v, then radius, start angle and opening.
    double numbers[12] = {};
    f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    // 12 doubles: 9 for the plane, then 3 for the arc.
    ASSERT_EQ(12u, std::fread(numbers, sizeof(double), 12, f));
    std::fclose(f);
    std::remove(path.c_str());
    // u and v are (2,2,3) and (1,3,3) minus the origin (1,2,3).
    const double expected[] = {1, 2, 3, 1, 0, 0, 0, 1, 0, 1.5, 0.25, 2.0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(expected[i], numbers[i], 1e-12) << i;  // the start went through normalising
}
