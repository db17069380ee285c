// Cutting polygon fields by planes, by other fields and by polygons, with caps closing the cut;
// the triangulation is the recording double's, which triangulates like the control's core.
#include "CPolyField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "PolyFieldChecks.h"

namespace {

XYZ P(double x, double y, double z)
{
    return MakePoint3D(x, y, z);
}

CutSide Keep(double x, double y, double z)
{
    return CutSide{ x, y, z, true };
}

// The plane a (x - x0) + b (y - y0) + c (z - z0) = 0 through three of its points.
CSBEbene PlaneThrough(XYZ p0, XYZ p1, XYZ p2)
{
    return MakeEbene(p0, p1, p2);
}

// The unit cube [0, 1]^3 as a box along z.
CPolyField UnitCube(CVistrel3D* pControl)
{
    CPolyField cube(pControl, RGB(200, 200, 200), true);
    cube.BuildBox(P(0.5, 0.5, 0), P(0.5, 0.5, 1), 1, 1);
    return cube;
}

void ExpectPoints(const XYZVector& expected, const XYZVector& got)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].x, got[i].x, 1e-9) << i;
        EXPECT_NEAR(expected[i].y, got[i].y, 1e-9) << i;
        EXPECT_NEAR(expected[i].z, got[i].z, 1e-9) << i;
    }
}

// The caps among a cut field's polygons: those of more than four points or not closed.
XYZVectorVector PolygonsInPlane(const XYZVectorVector& polygons, const CSBEbene& plane)
{
    XYZVectorVector inPlane;
    for (const XYZVector& polygon : polygons) {
        bool bAll = true;
        for (const XYZ& p : polygon) {
            double d = 0;
            plane.GetSignedDistance(MakePunkt(p), d);
            bAll = bAll && std::fabs(d) < 1e-6;
        }
        if (bAll)
            inPlane.push_back(polygon);
    }
    return inPlane;
}

}  // namespace

TEST(CPolyFieldCutTest, ClipTriangleTable)
{
    Graph3D g;
    CPolyField field(&g.graph, 0, true);
    const CSBEbene triangle = MakeEbene(P(0, 0, 0), P(1, 0, 0), P(0.2, 1, 0));
    const CSBEbene xHalf = MakeEbene(P(0.5, 0, 0), P(0.5, 1, 0), P(0.5, 0, 1));
    const CSBEbene xFar = MakeEbene(P(2, 0, 0), P(2, 1, 0), P(2, 0, 1));
    const CSBEbene xAtB = MakeEbene(P(1, 0, 0), P(1, 1, 0), P(1, 0, 1));
    struct Case
    {
        const char* what;
        CSBEbene cut;
        CutSide side;
        XYZVector expected;
    };
    const Case cases[] = {
        // Two corners kept: A, the cut point on AB, the one on BC, C.
        { "two kept", xHalf, Keep(0, 0, 0), { P(0, 0, 0), P(0.5, 0, 0), P(0.5, 0.625, 0), P(0.2, 1, 0) } },
        // One corner kept: it comes first, the triangle's turning sense stays.
        { "one kept", xHalf, CutSide{ 0, 0, 0, false }, { P(1, 0, 0), P(0.5, 0.625, 0), P(0.5, 0, 0) } },
        { "all kept", xFar, Keep(0, 0, 0), { P(0, 0, 0), P(1, 0, 0), P(0.2, 1, 0) } },
        { "none kept", xFar, Keep(3, 0, 0), {} },
        // A corner in the plane counts as kept; nothing else strictly on the kept side drops it.
        { "vertex in plane, rest kept", xAtB, Keep(0, 0, 0), { P(0, 0, 0), P(1, 0, 0), P(0.2, 1, 0) } },
        { "vertex in plane, rest gone", xAtB, Keep(2, 0, 0), {} },
        // The plane through A and the middle of BC: a triangle on each side, no repeated point.
        { "through a corner", MakeEbene(P(0, 0, 0), P(0.6, 0.5, 0), P(0, 0, 1)), Keep(1, 0, 0),
          { P(0, 0, 0), P(1, 0, 0), P(0.6, 0.5, 0) } },
        { "through a corner, other side", MakeEbene(P(0, 0, 0), P(0.6, 0.5, 0), P(0, 0, 1)), Keep(0, 1, 0),
          { P(0, 0, 0), P(0.6, 0.5, 0), P(0.2, 1, 0) } },
        // The triangle's own plane: everything lies in it, nothing is strictly kept.
        { "in the plane", triangle, Keep(0, 0, 1), {} },
        // A reference point in the plane is on neither side.
        { "reference in plane", xHalf, Keep(0.5, 7, 7), {} },
        { "reference in plane, other side", xHalf, CutSide{ 0.5, 7, 7, false },
          { P(0, 0, 0), P(1, 0, 0), P(0.2, 1, 0) } },
        { "degenerate plane", MakeEbene(P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)), Keep(0, 0, 0), {} },
        { "reference not finite", xHalf, Keep(std::numeric_limits<double>::quiet_NaN(), 0, 0), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(c.expected, field.ClipTriangle(triangle, c.cut, c.side));
    }
}

TEST(CPolyFieldCutTest, ABoxCutObliquelyIsClosedByItsCap)
{
    Graph3D g;
    // z = 0.2 + 0.3 x + 0.4 y, the part below kept: volume 0.2 + 0.15 + 0.2, cap area √1.25.
    const CSBEbene plane = PlaneThrough(P(0, 0, 0.2), P(1, 0, 0.5), P(0, 1, 0.6));
    CPolyField cube = UnitCube(&g.graph);
    ASSERT_EQ("", OpenEdges(cube.Polygons()));
    cube.CutByPlane(plane, Keep(0.5, 0.5, 0), true);
    EXPECT_FALSE(cube.IsTriangulated());
    EXPECT_EQ(RGB(200, 200, 200), cube.GetColor());
    EXPECT_EQ("", OpenEdges(cube.Polygons()));
    EXPECT_NEAR(0.55, ConvexVolume(cube.Polygons()), 1e-6);

    const XYZVectorVector caps = PolygonsInPlane(cube.Polygons(), plane);
    ASSERT_EQ(1u, caps.size());
    EXPECT_EQ(4u, caps[0].size());
    EXPECT_NEAR(std::sqrt(1.25), PolygonArea(caps[0]), 1e-6);
    // The cap faces away from the kept part: upwards here.
    EXPECT_GT(AreaVector(caps[0]).z, 0);
    EXPECT_TRUE(FacesTurnOutwards(caps, Centroid(cube.Polygons())));

    // The other side: the rest of the cube, its cap facing down.
    CPolyField top = UnitCube(&g.graph);
    top.CutByPlane(plane, CutSide{ 0.5, 0.5, 0, false }, true);
    EXPECT_EQ("", OpenEdges(top.Polygons()));
    EXPECT_NEAR(0.45, ConvexVolume(top.Polygons()), 1e-6);
    const XYZVectorVector topCaps = PolygonsInPlane(top.Polygons(), plane);
    ASSERT_EQ(1u, topCaps.size());
    EXPECT_LT(AreaVector(topCaps[0]).z, 0);

    // Without caps the cut stays open, along the cap's outline.
    CPolyField open = UnitCube(&g.graph);
    open.CutByPlane(plane, Keep(0.5, 0.5, 0), false);
    EXPECT_NE("", OpenEdges(open.Polygons()));
    EXPECT_TRUE(PolygonsInPlane(open.Polygons(), plane).empty());
    EXPECT_NEAR(TotalArea(cube.Polygons()) - std::sqrt(1.25), TotalArea(open.Polygons()), 1e-6);
}

TEST(CPolyFieldCutTest, ACornerCutGivesAHexagonalCap)
{
    Graph3D g;
    // x + y + z = 1.5 through the cube: a regular hexagon of side √0.5, half the cube on each side.
    const CSBEbene plane = PlaneThrough(P(1.5, 0, 0), P(0, 1.5, 0), P(0, 0, 1.5));
    CPolyField cube = UnitCube(&g.graph);
    cube.CutByPlane(plane, Keep(0, 0, 0), true);
    EXPECT_EQ("", OpenEdges(cube.Polygons()));
    EXPECT_NEAR(0.5, ConvexVolume(cube.Polygons()), 1e-6);
    const XYZVectorVector caps = PolygonsInPlane(cube.Polygons(), plane);
    ASSERT_EQ(1u, caps.size());
    EXPECT_EQ(6u, caps[0].size());
    EXPECT_NEAR(3 * std::sqrt(3.0) / 4, PolygonArea(caps[0]), 1e-6);
    EXPECT_TRUE(FacesTurnOutwards(caps, Vec3d{ 0.3, 0.3, 0.3 }));
}

TEST(CPolyFieldCutTest, PlanesThroughFacesEdgesAndCorners)
{
    Graph3D g;
    struct Case
    {
        const char* what;
        CSBEbene plane;
        CutSide side;
        double volume;
        size_t caps;
    };
    const Case cases[] = {
        // The top face lies in the plane: it belongs to the cut and the cap takes its place.
        { "along the top face", MakeEbene(P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)), Keep(0, 0, 0), 1.0, 1 },
        // Only touching from outside: nothing kept.
        { "touching outside", MakeEbene(P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)), Keep(0, 0, 2), 0.0, 0 },
        // Through two opposite edges: a triangular prism with a rectangular cap of area √2.
        { "through two edges", MakeEbene(P(0, 0, 0), P(0, 1, 0), P(1, 0, 1)), Keep(1, 0, 0), 0.5, 1 },
        // Through three corners: a corner pyramid with a triangular cap.
        { "through three corners", MakeEbene(P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)), Keep(0, 0, 0), 1.0 / 6, 1 },
        // Through a face's diagonal and beyond, parallel to z.
        { "diagonal", MakeEbene(P(0, 0, 0), P(1, 1, 0), P(0, 0, 1)), Keep(1, 0, 0), 0.5, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField cube = UnitCube(&g.graph);
        cube.CutByPlane(c.plane, c.side, true);
        EXPECT_EQ(c.caps, PolygonsInPlane(cube.Polygons(), c.plane).size());
        if (c.volume == 0) {
            EXPECT_TRUE(cube.IsEmpty());
            continue;
        }
        EXPECT_EQ("", OpenEdges(cube.Polygons()));
        EXPECT_NEAR(c.volume, ConvexVolume(cube.Polygons()), 1e-6);
    }
}

TEST(CPolyFieldCutTest, BadInputLeavesTheFieldOrEmptiesIt)
{
    Graph3D g;
    CPolyField cube = UnitCube(&g.graph);
    const int faces = cube.GetPolygonCount();
    cube.CutByPlane(MakeEbene(P(0, 0, 0), P(1, 1, 1), P(2, 2, 2)), Keep(0, 0, 0), true);
    EXPECT_EQ(faces, cube.GetPolygonCount());
    cube.CutByPlane(MakeEbene(P(0, 0, 0.5), P(1, 0, 0.5), P(0, 1, 0.5)), Keep(0, 0, 0.5), true);
    EXPECT_TRUE(cube.IsEmpty());
    CPolyField empty(&g.graph, 0, true);
    empty.CutByPlane(MakeEbene(P(0, 0, 0.5), P(1, 0, 0.5), P(0, 1, 0.5)), Keep(0, 0, 0), true);
    EXPECT_TRUE(empty.IsEmpty());
    // A field whose control is its own, unattached one: emptied by the first cut.
    CPolyField unattached(nullptr, 0, true);
    unattached.BuildBox(P(0, 0, 0), P(0, 0, 1), 1, 1);
    unattached.CutByPlane(MakeEbene(P(0, 0, 0.5), P(1, 0, 0.5), P(0, 1, 0.5)), Keep(0, 0, 0), true);
    EXPECT_TRUE(unattached.IsEmpty());
}

TEST(CPolyFieldCutTest, CapEdgesJoinAtThreeDecimals)
{
    Graph3D g;
    const CSBEbene plane = MakeEbene(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0));
    // Three edges of triangles in the plane z = 0 whose ends differ a little.
    CPolyField field(&g.graph, 0, true);
    field.AddPolygon({ P(0, 0, 0), P(1.0002, 0, 0), P(0, 0, 5) });
    field.AddPolygon({ P(0.9998, 0, 0), P(1, 1, 0), P(0, 0, 5) });
    field.AddPolygon({ P(1, 1, 0), P(0, 0, 0), P(0, 0, 5) });
    XYZVectorVector caps = field.BuildCaps(plane);
    ASSERT_EQ(1u, caps.size());
    EXPECT_EQ(3u, caps[0].size());
    EXPECT_GT(AreaVector(caps[0]).z, 0);

    CPolyField apart(&g.graph, 0, true);
    apart.AddPolygon({ P(0, 0, 0), P(0.0004, 0, 0), P(0, 0, 5) });
    apart.AddPolygon({ P(0.0006, 0, 0), P(1, 1, 0), P(0, 0, 5) });
    apart.AddPolygon({ P(1, 1, 0), P(0, 0, 0), P(0, 0, 5) });
    // The chain does not close: no cap.
    EXPECT_TRUE(apart.BuildCaps(plane).empty());
}

TEST(CPolyFieldCutTest, RemoveCollinearPointsTable)
{
    Graph3D g;
    CPolyField field(&g.graph, 0, true);
    struct Case
    {
        const char* what;
        XYZVector points;
        XYZVector expected;
    };
    const Case cases[] = {
        { "square with middles", { P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(2, 1, 0), P(2, 2, 0), P(0, 2, 0) },
          { P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0) } },
        { "two in a row", { P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0), P(3, 3, 0) },
          { P(0, 0, 0), P(3, 0, 0), P(3, 3, 0) } },
        { "first point on an edge", { P(1, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0), P(0, 0, 0) },
          { P(2, 0, 0), P(2, 2, 0), P(0, 2, 0), P(0, 0, 0) } },
        { "nothing to remove", { P(0, 0, 0), P(1, 0, 0), P(0, 1, 0) }, { P(0, 0, 0), P(1, 0, 0), P(0, 1, 0) } },
        { "two points", { P(0, 0, 0), P(1, 0, 0) }, { P(0, 0, 0), P(1, 0, 0) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYZVector points = c.points;
        field.RemoveCollinearPoints(points);
        ExpectPoints(c.expected, points);
    }
}

TEST(CPolyFieldCutTest, CutByAnotherFieldAndByAPolygon)
{
    Graph3D g;
    // The unit cube inside the faces of a box [0.25, 2] x [-1, 0.5] x [-1, 2]: kept by every
    // face plane in turn, [0.25, 1] x [0, 0.5] x [0, 1] stays.
    CPolyField cutter(&g.graph, 0, true);
    cutter.BuildBox(P(1.125, -0.25, -1), P(1.125, -0.25, 2), 1.75, 1.5);
    CPolyField cube = UnitCube(&g.graph);
    const CPolyField cutterBefore(cutter);
    cube.CutByField(cutter, Keep(1, 0, 0.5), true, false);
    EXPECT_FALSE(cutter.IsTriangulated());
    EXPECT_EQ(cutterBefore.GetPolygonCount(), cutter.GetPolygonCount());
    EXPECT_EQ("", OpenEdges(cube.Polygons()));
    EXPECT_NEAR(0.75 * 0.5 * 1, ConvexVolume(cube.Polygons()), 1e-6);
    EXPECT_EQ(RGB(200, 200, 200), cube.GetColor());
    EXPECT_FALSE(cube.IsTriangulated());

    // Each face alone: the parts kept by single planes are gathered.
    CPolyField slab(&g.graph, 0, true);
    slab.AddPolygon({ P(-1, -1, 0.5), P(2, -1, 0.5), P(2, 2, 0.5), P(-1, 2, 0.5) });
    CPolyField gathered = UnitCube(&g.graph);
    gathered.CutByField(slab, Keep(0.5, 0.5, 0), true, true);
    CPolyField half = UnitCube(&g.graph);
    half.CutByPlane(MakeEbene(P(0, 0, 0.5), P(1, 0, 0.5), P(0, 1, 0.5)), Keep(0.5, 0.5, 0), true);
    // Both triangles of the square lie in one plane, so the half comes twice.
    EXPECT_EQ(2 * half.GetPolygonCount(), gathered.GetPolygonCount());
    gathered.RemoveDuplicatePolygons();
    EXPECT_EQ(half.GetPolygonCount(), gathered.GetPolygonCount());
    EXPECT_EQ("", OpenEdges(gathered.Polygons()));
    EXPECT_NEAR(0.5, ConvexVolume(gathered.Polygons()), 1e-6);

    // By one polygon: the same as by the plane it lies in.
    CPolyField byPolygon = UnitCube(&g.graph);
    byPolygon.CutByPolygon({ P(-1, -1, 0.5), P(2, -1, 0.5), P(2, 2, 0.5) }, Keep(0.5, 0.5, 0), true);
    EXPECT_EQ("", OpenEdges(byPolygon.Polygons()));
    EXPECT_NEAR(0.5, ConvexVolume(byPolygon.Polygons()), 1e-6);
    // A polygon of two points has no plane: nothing is kept.
    CPolyField byLine = UnitCube(&g.graph);
    byLine.CutByPolygon({ P(-1, -1, 0.5), P(2, -1, 0.5) }, Keep(0.5, 0.5, 0), true);
    EXPECT_TRUE(byLine.IsEmpty());
}
