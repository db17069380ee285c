// Polygonal areas: canonical form, area, centroid, point-in-polygon, boundary and line tests.
#include "CSBVieleck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include "CSBEbene.h"
#include "GeoTestSupport.h"

namespace {

// Comparison tolerance for computed areas and coordinates, far tighter than the 1e-6 at which the
// area merges vertices.
const double kTol = 1e-9;

// Vertex coordinates in the plane's local frame, held as two parallel arrays.
struct Outline
{
    std::vector<double> xs;
    std::vector<double> ys;
};

// A plane through the origin spanned by x and y, so local and global coordinates coincide.
CSBEbene XYPlane()
{
    return CSBEbene(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
}

CSBVieleck MakeArea(const Outline& o, const CSBEbene& plane = XYPlane())
{
    // The vertex count comes from xs alone, so ys must be at least as long.
    return CSBVieleck(plane, o.xs.data(), o.ys.data(), static_cast<int>(o.xs.size()));
}

// The corners (0,0), (0,1), (1,1), (1,0) run clockwise in the local frame, so the area has to
// reverse them.
const Outline kUnitSquareClockwise = {{0, 0, 1, 1}, {0, 1, 1, 0}};
// An L: the notch is the upper right quarter of the 2 x 2 square.
const Outline kLShape = {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}};

}  // namespace

// A clockwise outline is accepted and turned around, so SignedArea comes out +1 rather than -1,
// and the characteristic point of the unit square is its centre (0.5, 0.5).
TEST(CSBVieleckTest, ClockwiseSquareIsTurnedAndValid)
{
    const CSBVieleck area = MakeArea(kUnitSquareClockwise);
    EXPECT_EQ(CSBGeoObjekt::TYPE_VIELECK, area.GetType());
    EXPECT_EQ(FALSE, area.IsEmpty());
    EXPECT_EQ(4, area.GetVertexCount());
    EXPECT_NEAR(1.0, area.SignedArea(), kTol);
    const CSBPunkt c = area.GetCharacteristicPoint();
    EXPECT_NEAR(0.5, c.x, kTol);
    EXPECT_NEAR(0.5, c.y, kTol);
    // Reversed in place: the last vertex comes first.
    EXPECT_NEAR(1.0, area.GetLocalPoint(0).x, kTol);
    EXPECT_NEAR(0.0, area.GetLocalPoint(0).y, kTol);
    // After the reversal, the second vertex is the former third one, (1,1).
    EXPECT_NEAR(1.0, area.GetLocalPoint(1).x, kTol);
    EXPECT_NEAR(1.0, area.GetLocalPoint(1).y, kTol);
}

// Each row tests one cleanup rule. Repeated closing or consecutive vertices are dropped, and
// vertices closer than 1e-6 merge. Outlines that are collinear, cross themselves or double back
// are marked empty but keep their vertex count.
TEST(CSBVieleckTest, CanonicalFormTable)
{
    struct Case
    {
        Outline outline;
        BOOL empty;
        int vertices;
        double area;
        const char* why;
    };
    const Case cases[] = {
        {{{0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}}, FALSE, 4, 1.0, "first vertex repeated at the end"},
        {{{0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}}, FALSE, 4, 1.0, "repeated vertex inside the outline"},
        {{{0, 1, 1.0000005}, {0, 0, 0}}, TRUE, 2, 0.0, "vertices within 1e-6 merge, too few are left"},
        {{{0, 1, 2}, {0, 0, 0}}, TRUE, 3, 0.0, "collinear: the closing edge runs back"},
        {{{0, 1, 1, 0}, {0, 1, 0, 1}}, TRUE, 4, 0.0, "bow-tie: two edges cross"},
        {{{0, 2, 1, 1}, {0, 0, 0, 1}}, TRUE, 4, 0.0, "runs along an edge and back"},
        {{{0, 1}, {0, 0}}, TRUE, 2, 0.0, "two vertices"},
        {{{}, {}}, TRUE, 0, 0.0, "no vertices"},
        {{{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}}, FALSE, 6, 3.0, "concave L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CSBVieleck area = MakeArea(c.outline);
        EXPECT_EQ(c.empty, area.IsEmpty());
        EXPECT_EQ(c.vertices, area.GetVertexCount());
        // SignedArea is only checked for valid areas; the concave L is the 2 x 2 square minus one
        // unit notch, so 4 - 1 = 3.
        if (!c.empty) {
            EXPECT_NEAR(c.area, area.SignedArea(), kTol);
        }
    }
}

TEST(CSBVieleckTest, DegeneratePlaneGivesInvalidArea)
{
    // With a degenerate plane the area is empty, every point is outside, and GetPoint gives x and
    // y of 0.
    const CSBVieleck area = MakeArea(kUnitSquareClockwise, CSBEbene());
    EXPECT_EQ(TRUE, area.IsEmpty());
    EXPECT_EQ(FALSE, area.IsInside2D(0.5, 0.5));
    const CSBPunkt p = area.GetPoint(1);
    EXPECT_EQ(0.0, p.x);
    EXPECT_EQ(0.0, p.y);
}

// The lower arm is 2 x 1 with its centre at (1, 0.5), and the upper arm is 1 x 1 with its centre
// at (0.5, 1.5). Weighting by areas 2 and 1 gives x = (2 + 0.5) / 3 and y = (1 + 1.5) / 3, both
// 2.5 / 3.
TEST(CSBVieleckTest, CentroidOfLShape)
{
    const CSBVieleck area = MakeArea(kLShape);
    const CSBPunkt c = area.Centroid();
    EXPECT_NEAR(2.5 / 3.0, c.x, kTol);
    EXPECT_NEAR(2.5 / 3.0, c.y, kTol);
}

TEST(CSBVieleckTest, PointInPolygonTable)
{
    struct Case
    {
        double x, y;
        BOOL inside;
        const char* why;
    };
    // Boundary points count as inside, including corners and both edges of the notch. The corner
    // (2,2) of the full square is outside because the notch removes it, and a point 1.1e-6 above
    // the top edge is outside.
    const Case cases[] = {
        {0.5, 0.5, TRUE, "inside"},
        {0.0, 0.0, TRUE, "on a corner"},
        {2.0, 2.0, FALSE, "corner of the notch's square is outside"},
        {1.0, 1.5, TRUE, "on the notch's vertical edge"},
        {1.5, 1.0, TRUE, "on the notch's horizontal edge"},
        {2.0, 0.5, TRUE, "on the right edge"},
        {1.5, 1.5, FALSE, "in the notch"},
        {-0.5, 0.5, FALSE, "left of the leftmost edge"},
        {3.0, 0.5, FALSE, "right of everything"},
        {0.5, 3.0, FALSE, "above"},
        {0.5, -1.0, FALSE, "below"},
        {1.5, 0.5, TRUE, "inside the lower arm"},
        {0.5, 1.9999999, TRUE, "just below the top edge"},
        {0.5, 2.0000011, FALSE, "just above the top edge, beyond the tolerance"},
    };
    const CSBVieleck area = MakeArea(kLShape);
    // ASSERT stops the test at once if the L failed to build, instead of failing every row.
    ASSERT_EQ(FALSE, area.IsEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.inside, area.IsInside2D(c.x, c.y));
    }
}

TEST(CSBVieleckTest, IsInsideOnAShiftedPlane)
{
    // The plane z = 5 with the unit square.
    const CSBEbene plane(CSBVektor(0, 0, 5), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
    const CSBVieleck area = MakeArea(kUnitSquareClockwise, plane);
    // IsInside also requires the point to lie in the plane: (0.5,0.5,6) is one unit off z = 5 and
    // fails. GetPoint maps the local vertex back into space, so its z is 5.
    EXPECT_EQ(TRUE, area.IsInside(CSBPunkt(0.5, 0.5, 5)));
    EXPECT_EQ(FALSE, area.IsInside(CSBPunkt(0.5, 0.5, 6)));
    EXPECT_EQ(FALSE, area.IsInside(CSBPunkt(1.5, 0.5, 5)));
    const CSBPunkt p = area.GetPoint(4);  // wraps to vertex 0
    EXPECT_NEAR(5.0, p.z, kTol);
    EXPECT_EQ(TRUE, area.GetPoint(0) == p);
}

TEST(CSBVieleckTest, BoundaryTest)
{
    const CSBVieleck area = MakeArea(kUnitSquareClockwise);
    double position = -7.0;
    // A position of 0.25 is reported for the point a quarter of the way along the bottom edge. The
    // position pointer may be NULL.
    EXPECT_EQ(TRUE, area.IsOnBoundary(CSBPunkt(0.25, 0, 0), &position, FALSE));
    EXPECT_NEAR(0.25, position, kTol);
    EXPECT_EQ(TRUE, area.IsOnBoundary(CSBPunkt(1, 0.5, 0), NULL, TRUE));

    position = -7.0;
    // A failing boundary test leaves position at its marker value -7.
    EXPECT_EQ(FALSE, area.IsOnBoundary(CSBPunkt(0.5, 0.5, 0), &position, FALSE));
    EXPECT_EQ(-7.0, position);
    // Off the plane, even though its projection lies on an edge.
    EXPECT_EQ(FALSE, area.IsOnBoundary(CSBPunkt(0.25, 0, 1e-3), &position, FALSE));
    EXPECT_EQ(-7.0, position);
}

TEST(CSBVieleckTest, LineIntersectionTable)
{
    struct Case
    {
        CSBPunkt from, to;
        int count;
        const char* why;
    };
    // The CSBGerade is treated as an infinite line: (-1,0.5)-(0,0.5) lies left of the square, yet
    // it hits both sides. A line through two corners reports each corner once. On success the list
    // is replaced, so it holds exactly count points afterwards, and 0 for a miss, even though it
    // started with a marker point.
    const Case cases[] = {
        {CSBPunkt(-1, 0.5, 0), CSBPunkt(0, 0.5, 0), 2, "horizontal line through the middle"},
        {CSBPunkt(0, 0, 0), CSBPunkt(0.1, 0.1, 0), 2, "diagonal: each corner once"},
        {CSBPunkt(5, 0, 0), CSBPunkt(5, 1, 0), 0, "misses"},
        {CSBPunkt(2, -1, 0), CSBPunkt(1, 0, 0), 2, "through the other two corners"},
    };
    const CSBVieleck area = MakeArea(kUnitSquareClockwise);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CArray<CSBPunkt> points;
        points.Add(CSBPunkt(9, 9, 9));
        EXPECT_EQ(c.count, area.IntersectGerade(CSBGerade(c.from, c.to), points));
        EXPECT_EQ(c.count, static_cast<int>(points.GetSize()));
    }

    // Refused: the list stays as it was.
    CArray<CSBPunkt> points;
    points.Add(CSBPunkt(9, 9, 9));
    // A line whose two points coincide has no direction, so the call refuses it.
    EXPECT_EQ(0, area.IntersectGerade(CSBGerade(CSBPunkt(0, 0, 0), CSBPunkt(0, 0, 0)), points));
    EXPECT_EQ(1, static_cast<int>(points.GetSize()));
    // A default-constructed area is empty and also refuses, again leaving the list as it was.
    EXPECT_EQ(0, CSBVieleck().IntersectGerade(CSBGerade(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0)), points));
    EXPECT_EQ(1, static_cast<int>(points.GetSize()));
}

TEST(CSBVieleckTest, CopiesAreIndependent)
{
    // Copy construction and assignment must not share vertex storage: reassigning copy to the
    // square leaves other with the six vertices of the L.
    CSBVieleck copy(MakeArea(kLShape));
    EXPECT_EQ(CSBGeoObjekt::TYPE_VIELECK, copy.GetType());
    EXPECT_EQ(6, copy.GetVertexCount());
    CSBVieleck other;
    other = copy;
    EXPECT_NEAR(3.0, other.SignedArea(), kTol);
    copy = MakeArea(kUnitSquareClockwise);
    EXPECT_EQ(6, other.GetVertexCount());
}

TEST(CSBVieleckTest, ConstructionFromGlobalPoints)
{
    // The plane x = 1 seen from +x; the vertices are given in space.
    const CSBEbene plane(CSBVektor(1, 0, 0), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1));
    CArray<CSBDPunkt> vertices;
    vertices.Add(CSBDPunkt(1, 0, 0, 0.7));
    vertices.Add(CSBDPunkt(1, 2, 0, 0.0));
    vertices.Add(CSBDPunkt(1, 2, 3, 0.0));
    const CSBVieleck area(plane, vertices);
    EXPECT_EQ(FALSE, area.IsEmpty());
    EXPECT_NEAR(3.0, area.SignedArea(), kTol);
    EXPECT_EQ(TRUE, area.IsInside(CSBPunkt(1, 1, 1)));
    EXPECT_EQ(TRUE, area.GetPoint(2) == CSBPunkt(1, 2, 3));
}

TEST(CSBVieleckTest, PointAsksTheArea)
{
    const CSBVieleck area = MakeArea(kLShape);
    // IsInsideVieleck defers to the area: (0.5,1.5) lies in the upper arm of the L, (1.5,1.5) in
    // the notch, and an empty area contains nothing.
    EXPECT_EQ(TRUE, CSBPunkt(0.5, 1.5, 0).IsInsideVieleck(area));
    EXPECT_EQ(FALSE, CSBPunkt(1.5, 1.5, 0).IsInsideVieleck(area));
    EXPECT_EQ(FALSE, CSBPunkt(0.5, 0.5, 0).IsInsideVieleck(CSBVieleck()));
}

// The call goes through the CSBFlaeche base reference. The segment from x = 0.2 to 0.4 is extended
// forward from its end, or backward from its start, as far as the boundary. At y = 0.5 it runs to
// the right edge x = 2, and at y = 1.5 it stops at the notch x = 1. A line that misses fails and
// leaves the (9,9,9) extension untouched.
TEST(CSBVieleckTest, ExtendSegmentToBoundaryTable)
{
    struct Case
    {
        double y;
        BOOL forward;
        BOOL ok;
        double fromX, toX;
        const char* why;
    };
    const Case cases[] = {
        {0.5, TRUE, TRUE, 0.4, 2.0, "through the lower arm"},
        {0.5, FALSE, TRUE, 0.2, 0.0, "back to the left edge"},
        {1.5, TRUE, TRUE, 0.4, 1.0, "stops at the notch"},
        {3.0, TRUE, FALSE, 9.0, 9.0, "line misses the area"},
    };
    const CSBVieleck area = MakeArea(kLShape);
    const CSBFlaeche& generic = area;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSBGerade extension(CSBPunkt(9, 9, 9), CSBPunkt(9, 9, 9));
        const CSBGerade segment(CSBPunkt(0.2, c.y, 0), CSBPunkt(0.4, c.y, 0));
        EXPECT_EQ(c.ok, generic.ExtendLineToBoundary(segment, c.forward, extension));
        EXPECT_NEAR(c.fromX, extension.GetStartPoint().x, kTol);
        EXPECT_NEAR(c.toX, extension.GetEndPoint().x, kTol);
    }
}

TEST(CSBVieleckTest, ConstructionFormsAgree)
{
    // The same clockwise square on the plane z = 2, given in space in each form.
    const CSBEbene plane(CSBVektor(0, 0, 2), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
    const CSBPunkt corners[] = {CSBPunkt(0, 0, 2), CSBPunkt(0, 2, 2), CSBPunkt(2, 2, 2), CSBPunkt(2, 0, 2)};
    CArray<CSBPunkt> points;
    CArray<CSBDPunkt> vertices;
    for (const CSBPunkt& p : corners) {
        CSBPunkt copy(p);
        points.Add(copy);
        CSBDPunkt vertex(p, 0.5);
        vertices.Add(vertex);
    }
    const CSBVieleck areas[] = {CSBVieleck(plane, points), CSBVieleck(plane, corners, 4), CSBVieleck(plane, vertices)};
    for (const CSBVieleck& area : areas) {
        EXPECT_EQ(FALSE, area.IsEmpty());
        EXPECT_NEAR(4.0, area.SignedArea(), kTol);
        EXPECT_EQ(TRUE, area.GetPoint(0) == CSBPunkt(2, 0, 2));
        const CSBPunkt c = area.GetCharacteristicPoint();
        EXPECT_NEAR(1.0, c.x, kTol);
        EXPECT_NEAR(1.0, c.y, kTol);
        EXPECT_NEAR(2.0, c.z, kTol);
    }
    // A count of 0 gives an empty area.
    EXPECT_EQ(TRUE, CSBVieleck(plane, corners, 0).IsEmpty());
}

TEST(CSBVieleckTest, FileRecordHoldsThePlaneOnly)
{
    const CSBVieleck area = MakeArea(kLShape, CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0)));
    // The record is checked only by its length, read with ftell before closing, and the temporary
    // file is removed afterwards.
    const std::string path = TempFileName("vieleck");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    CSBVieleck(area).WriteToFile(f);
    EXPECT_EQ(72L, std::ftell(f));
    std::fclose(f);
    std::remove(path.c_str());
}
