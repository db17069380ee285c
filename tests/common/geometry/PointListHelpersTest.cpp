// Point-list and record helpers: extents, moves, rotations, scaling, conversions and bridges.
#include "PointListHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kTol = 1e-12;

// Builds an XY through SetPoint2D, which fills the given point and returns it.
XY P(double x, double y)
{
    XY p;
    return SetPoint2D(p, x, y);
}

void ExpectXY(double x, double y, const XY& p, double tol = kTol)
{
    EXPECT_NEAR(x, p.x, tol);
    EXPECT_NEAR(y, p.y, tol);
}

// Also requires eps to be 0.0001, so every point checked here must come from a builder that sets
// eps rather than from a copy.
void ExpectXYZ(double x, double y, double z, const XYZ& p, double tol = kTol)
{
    EXPECT_NEAR(x, p.x, tol);
    EXPECT_NEAR(y, p.y, tol);
    EXPECT_NEAR(z, p.z, tol);
    EXPECT_EQ(0.0001, p.eps);
}

// The output is replaced, not appended to; empty input leaves it empty.
TEST(PointListHelpersTest, CopyValuesReplacesTheOutput)
{
    std::vector<double> out = { 9, 9, 9, 9 };
    CopyValues({ 1.5, -2, 0 }, out);
    EXPECT_EQ((std::vector<double>{ 1.5, -2, 0 }), out);
    CopyValues({}, out);
    EXPECT_TRUE(out.empty());
}

TEST(PointListHelpersTest, PointsCoplanarTable)
{
    auto p = [](double x, double y, double z) { return MakePoint3D(x, y, z); };
    struct Case
    {
        XYZVector a, b;
        bool bCoplanar;
        const char* why;
    };
    // As the cases show, the first list holding at least three points gives the plane through its
    // first three, and other points are tested against it. With nothing left to test the result is
    // true, even for collinear points. Collinear points with anything to test give false, and so
    // do two lists of fewer than three points.
    const Case cases[] = {
        { { p(0, 0, 0), p(1, 0, 0), p(0, 1, 0) }, {}, true, "three points and nothing to test" },
        { { p(0, 0, 0), p(1, 1, 1), p(2, 2, 2) }, {}, true, "three collinear points alone: nothing tested" },
        { { p(0, 0, 0), p(1, 1, 1), p(2, 2, 2) }, { p(3, 3, 3) }, false, "collinear: every test fails" },
        { { p(0, 0, 0), p(4, 0, 0), p(0, 4, 0), p(3, 5, 0) }, { p(-2, 7, 0) }, true, "all in z = 0" },
        { { p(0, 0, 0), p(4, 0, 0), p(0, 4, 0) }, { p(1, 1, 0), p(1, 1, 0.001) }, false, "one point off the plane" },
        { { p(1, 1, 5) }, { p(0, 0, 5), p(4, 0, 5), p(0, 4, 5), p(2, 9, 5) }, true, "b defines the plane, a tested" },
        { { p(1, 1, 6) }, { p(0, 0, 5), p(4, 0, 5), p(0, 4, 5) }, false, "b defines the plane, a off it" },
        { { p(0, 0, 0), p(1, 0, 0) }, { p(0, 1, 0), p(1, 1, 0) }, false, "neither list holds three points" },
        { {}, {}, false, "empty" },
        { { p(0, 0, 0), p(0, 1, 1), p(0, 0, 1) }, { p(0, -3, 8) }, true, "a tilted plane x = 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.bCoplanar, PointsCoplanar(c.a, c.b));
    }
}

}  // namespace

TEST(PointListHelpersTest, ExtentsTable)
{
    struct Case
    {
        XYVector points;
        double maxX, minX, maxY, minY;
        const char* why;
    };
    // An empty list gives 0 everywhere, but all-negative points give -2 and -1 as maxima, so the
    // extremes start from the first point rather than from 0.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, "empty"},
        {{P(-3, -1), P(-2, -5), P(-7, -4)}, -2, -7, -1, -5, "all negative: not 0"},
        {{P(1, 2)}, 1, 1, 2, 2, "one point"},
        {{P(1, 9), P(4, -2), P(0, 3)}, 4, 0, 9, -2, "mixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.maxX, PointsMaxX(c.points));
        EXPECT_EQ(c.minX, PointsMinX(c.points));
        EXPECT_EQ(c.maxY, PointsMaxY(c.points));
        EXPECT_EQ(c.minY, PointsMinY(c.points));
        // The float copies hold small integers, which are exact as floats, so EXPECT_EQ can
        // compare them.
        XYFloatVector floats;
        for (const XY& p : c.points)
            floats.push_back(XYFloat{static_cast<float>(p.x), static_cast<float>(p.y)});
        EXPECT_EQ(static_cast<float>(c.maxX), FloatPointsMaxX(floats));
        EXPECT_EQ(static_cast<float>(c.minX), FloatPointsMinX(floats));
        EXPECT_EQ(static_cast<float>(c.maxY), FloatPointsMaxY(floats));
        EXPECT_EQ(static_cast<float>(c.minY), FloatPointsMinY(floats));
    }
    // Empty int and double lists also give 0.
    EXPECT_EQ(0, IntsMax({}));
    EXPECT_EQ(-2, IntsMax({-5, -2, -9}));
    EXPECT_EQ(-9, IntsMin({-5, -2, -9}));
    EXPECT_EQ(0.0, DoublesMin({}));
    EXPECT_EQ(2.5, DoublesMax({-1, 2.5, 0}));
    EXPECT_EQ(-1.0, DoublesMin({-1, 2.5, 0}));
}

TEST(PointListHelpersTest, PointListsInOrder)
{
    const XYVector one = MakePointList1(P(1, 1));
    ASSERT_EQ(1u, one.size());
    // Points keep argument order: the i-th argument has x = i.
    const XYVector ten = MakePointList10(P(0, 0), P(1, 0), P(2, 0), P(3, 0), P(4, 0), P(5, 0), P(6, 0), P(7, 0),
                                         P(8, 0), P(9, 0));
    ASSERT_EQ(10u, ten.size());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(static_cast<double>(i), ten[i].x);
    EXPECT_EQ(3u, MakePointList3(P(0, 0), P(1, 0), P(2, 0)).size());
    EXPECT_EQ(7u, MakePointList7(P(0, 0), P(1, 0), P(2, 0), P(3, 0), P(4, 0), P(5, 0), P(6, 0)).size());
    const XYZVector six = MakePoint3DList6(MakePoint3D(1, 0, 0), MakePoint3D(2, 0, 0), MakePoint3D(3, 0, 0),
                                           MakePoint3D(4, 0, 0), MakePoint3D(5, 0, 0), MakePoint3D(6, 0, 0));
    ASSERT_EQ(6u, six.size());
    EXPECT_EQ(6.0, six[5].x);
    EXPECT_EQ(2u, MakePoint3DList2(MakePoint3D(1, 0, 0), MakePoint3D(2, 0, 0)).size());
}

TEST(PointListHelpersTest, CirclePoints)
{
    // Radius 2, four points starting at angle 0 and going counterclockwise in steps of 2π/4;
    // ExpectXY's 1e-12 absorbs cos(π/2) not being exactly 0.
    const XYVector points = CirclePoints(2, 4);
    ASSERT_EQ(4u, points.size());
    ExpectXY(2, 0, points[0]);
    ExpectXY(0, 2, points[1]);
    ExpectXY(-2, 0, points[2]);
    ExpectXY(0, -2, points[3]);
    // Zero or negative counts give an empty list.
    EXPECT_TRUE(CirclePoints(1, 0).empty());
    EXPECT_TRUE(CirclePoints(1, -3).empty());
}

TEST(PointListHelpersTest, MovesRotationsAndScalingTable)
{
    // Arguments per operation: Move shifts by (a, b); Rotate turns about (a, b) by angle c;
    // RotateMove turns about the origin by a, then moves by (b, c); Scale scales about (a, b) by
    // c; ScaleXY scales about (a, b) by c in x and d in y.
    enum Op { Move, Rotate, RotateMove, Scale, ScaleXY };
    struct Case
    {
        Op op;
        double a, b, c, d, e;
        XY from;
        XY to;
        const char* why;
    };
    // Worked: RotateMove turns (1, 0) by π/2 to (0, 1), then moves it by (10, 0) to (10, 1); Scale
    // takes (2, 2) about (1, 1) by 3 to (1 + 3, 1 + 3); ScaleXY gives (1 + 2·1, 1 - 1·1) = (3, 0).
    const Case cases[] = {
        {Move, 1, -2, 0, 0, 0, P(1, 1), P(2, -1), "move"},
        {Move, 0, 0, 0, 0, 0, P(1, 1), P(1, 1), "move by nothing"},
        {Rotate, 0, 0, kPi / 2, 0, 0, P(1, 0), P(0, 1), "quarter turn about the origin"},
        {Rotate, 1, 1, kPi / 2, 0, 0, P(2, 1), P(1, 2), "quarter turn about (1, 1)"},
        {Rotate, 5, 5, kPi, 0, 0, P(6, 5), P(4, 5), "half turn about (5, 5)"},
        {Rotate, 5, 5, 0, 0, 0, P(1, 1), P(1, 1), "no angle, centre elsewhere"},
        {RotateMove, kPi / 2, 10, 0, 0, 0, P(1, 0), P(10, 1), "turn about the origin, then move"},
        {Scale, 1, 1, 3, 0, 0, P(2, 2), P(4, 4), "scale about (1, 1)"},
        {ScaleXY, 1, 1, 2, -1, 0, P(2, 2), P(3, 0), "separate factors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Two equal points, so the vector forms must transform every element, not just the first.
        XYVector v{c.from, P(c.from.x, c.from.y)};
        XY array[1] = {c.from};
        switch (c.op) {
        case Move:
            MovePoints(v, c.a, c.b);
            MovePointArray(array, 1, c.a, c.b);
            break;
        case Rotate:
            RotatePoints(v, c.a, c.b, c.c);
            RotatePointArray(array, 1, c.a, c.b, c.c);
            break;
        case RotateMove:
            RotateMovePoints(v, c.a, c.b, c.c);
            RotateMovePointArray(array, 1, c.a, c.b, c.c);
            break;
        case Scale:
            ScalePoints(v, c.a, c.b, c.c);
            // Scaling has no array form checked here; the copy only lets the array check below
            // pass.
            array[0] = v[0];
            break;
        case ScaleXY:
            ScalePointsXY(v, c.a, c.b, c.c, c.d);
            array[0] = v[0];
            break;
        }
        ExpectXY(c.to.x, c.to.y, v[0]);
        ExpectXY(c.to.x, c.to.y, v[1]);
        ExpectXY(c.to.x, c.to.y, array[0]);
    }
}

TEST(PointListHelpersTest, ArrayFormsIgnoreNonPositiveCounts)
{
    XY array[1] = {P(1, 1)};
    MovePointArray(array, 0, 5, 5);
    RotatePointArray(array, -1, 0, 0, 1.0);
    RotateMovePointArray(array, 0, 1.0, 5, 5);
    // Tolerance 0: counts 0 and -1 must leave the point exactly untouched.
    ExpectXY(1, 1, array[0], 0);
    XYZ array3[1] = {MakePoint3D(1, 2, 3)};
    MovePointArray3D(array3, 0, MakePoint3D(5, 5, 5));
    ExpectXYZ(1, 2, 3, array3[0], 0);
}

TEST(PointListHelpersTest, DistinctValuesTable)
{
    struct Case
    {
        std::vector<double> in;
        std::vector<double> out;
        const char* why;
    };
    // Values are rounded to four decimals, half up, and the first of equal ones is kept in input
    // order. Worked: 1.00006 and 1.00014 both round to 1.0001, -2.00004 and -1.99996 both round to
    // -2.0000, and 300000.00004 rounds to 300000.0000.
    const Case cases[] = {
        {{1.00001, 1.00004, 2}, {1.00001, 2}, "equal at four decimals: the first is kept"},
        {{0, 5, 0, 5.00006}, {0, 5, 5.00006}, "5.00006 rounds to 5.0001"},
        {{1.00006, 1.00014}, {1.00006}, "both round to 1.0001"},
        {{-2.00004, -1.99996}, {-2.00004}, "negative values round half up, too"},
        {{300000, 400000, 300000.00004}, {300000, 400000}, "large coordinates stay apart"},
        {{-250000.5, 250000.5}, {-250000.5, 250000.5}, "large of either sign"},
        {{}, {}, "no points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XYVector byX;
        XYVector byY;
        for (double v : c.in) {
            byX.push_back(P(v, 7));
            byY.push_back(P(7, v));
        }
        // Preset to 42 to show that the output is replaced, not appended to.
        std::vector<double> values{42.0};
        // The X and Y forms must agree, since byY holds the same values in y.
        DistinctXValues(byX, values);
        EXPECT_EQ(c.out, values);
        values.assign(1, 42.0);
        DistinctYValues(byY, values);
        EXPECT_EQ(c.out, values);
    }
}

TEST(PointListHelpersTest, FloatConversions)
{
    CArray<float> floats;
    floats.Add(99.0f);
    // Returns the point count, 2, and the old 99 gives way to four floats, x then y for each
    // point.
    EXPECT_EQ(2, Points2DToFloats(XYVector{P(1, 2), P(3, 4)}, floats));
    ASSERT_EQ(4, static_cast<int>(floats.GetSize()));
    EXPECT_EQ(1.0f, floats[0]);
    EXPECT_EQ(4.0f, floats[3]);

    floats.RemoveAll();
    for (int i = 0; i < 7; ++i)
        floats.Add(static_cast<float>(i));
    XYZVector points(5);
    // Seven floats make two whole points; the seventh is dropped, and the five-point output
    // shrinks to 2.
    EXPECT_EQ(2, FloatsToPoints3D(floats, points));
    ASSERT_EQ(2u, points.size());
    ExpectXYZ(3, 4, 5, points[1]);

    // Three floats per point make 6, and the last one is z = 5.
    EXPECT_EQ(2, Points3DToFloats(points, floats));
    ASSERT_EQ(6, static_cast<int>(floats.GetSize()));
    EXPECT_EQ(5.0f, floats[5]);

    XYFloatVector list{XYFloat{1, 2}, XYFloat{3, 4}, XYFloat{5, 6}};
    ReverseFloatPoints(list);
    EXPECT_EQ(5.0f, list[0].x);
    EXPECT_EQ(1.0f, list[2].x);
}

TEST(PointListHelpersTest, Point3DBuilders)
{
    ExpectXYZ(1, 2, 3, MakePoint3D(1, 2, 3));
    ExpectXYZ(1, 2, 7, SetPoint3D(P(1, 2), 7));
    // XYZ's brace order puts eps first: eps 0.5, x 1, y 2, z 3.
    XYZ odd = {0.5, 1, 2, 3};
    // Point3DFrom and Point3DWithX reset eps to 0.0001, which ExpectXYZ checks; CopyPoint3D and
    // MakeValuePoint3D keep the 0.5.
    ExpectXYZ(1, 2, 3, Point3DFrom(odd));
    ExpectXYZ(9, 2, 3, Point3DWithX(9, odd));
    const XYZ copy = CopyPoint3D(odd);
    EXPECT_EQ(0.5, copy.eps);
    EXPECT_EQ(3.0, copy.z);
    ExpectXY(1, 2, Point3DTo2D(odd));
    const XYZVector lifted = Points2DTo3D(XYVector{P(1, 2), P(3, 4)}, -1);
    ASSERT_EQ(2u, lifted.size());
    ExpectXYZ(3, 4, -1, lifted[1]);
    XYZValue record;
    MakeValuePoint3D(record, odd, 2.5f);
    EXPECT_EQ(2.5f, record.value);
    EXPECT_EQ(0.5, record.point.eps);
}

TEST(PointListHelpersTest, MovesAndScalingIn3D)
{
    XYZVector points{MakePoint3D(1, 1, 1), MakePoint3D(2, 3, 4)};
    XYZ delta = {7, 1, -1, 2};  // eps is not a coordinate
    // A move by (1, -1, 2) takes (1, 1, 1) to (2, 0, 3); the next delta's only nonzero field is
    // eps, so it moves nothing.
    MovePoints3D(points, delta);
    ExpectXYZ(2, 0, 3, points[0]);
    MovePoints3D(points, XYZ{7, 0, 0, 0});
    ExpectXYZ(2, 0, 3, points[0]);
    XYZ array[1] = {MakePoint3D(0, 0, 0)};
    MovePointArray3D(array, 1, delta);
    ExpectXYZ(1, -1, 2, array[0]);

    // Scales about (2, 0, 3) with factors 2, 3 and 4: the centre itself stays put, and (3, 2, 6)
    // from the move becomes (2 + 2·1, 0 + 3·2, 3 + 4·3) = (4, 6, 15).
    ScalePoints3D(points, MakePoint3D(2, 0, 3), MakePoint3D(2, 3, 4));
    ExpectXYZ(2, 0, 3, points[0]);
    ExpectXYZ(4, 6, 15, points[1]);
}

TEST(PointListHelpersTest, RotationIn3DTable)
{
    struct Case
    {
        double ax, ay, az;
        XYZ from;
        double x, y, z;
        const char* why;
    };
    // Turns apply about x first, then y, then z: a turn about x takes (0, 1, 0) to (0, 0, 1),
    // which a z turn leaves alone and a y turn carries to (1, 0, 0). A 1e-7 turn would move z by
    // about 1e-7, past the 1e-12 tolerance, so the last case shows that tiny angles are skipped.
    const Case cases[] = {
        {0, 0, kPi / 2, MakePoint3D(1, 0, 0), 0, 1, 0, "about z"},
        {kPi / 2, 0, 0, MakePoint3D(0, 1, 0), 0, 0, 1, "about x"},
        {0, kPi / 2, 0, MakePoint3D(0, 0, 1), 1, 0, 0, "about y"},
        {kPi / 2, 0, kPi / 2, MakePoint3D(0, 1, 0), 0, 0, 1, "x first: then on the z axis, z leaves it"},
        {kPi / 2, kPi / 2, 0, MakePoint3D(0, 1, 0), 1, 0, 0, "x, then y"},
        {1e-7, 0, 0, MakePoint3D(0, 1, 0), 0, 1, 0, "tiny angles are skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XYZ array[1] = {c.from};
        // eps is set to 3 so that ExpectXYZ proves the rotation resets it to 0.0001.
        array[0].eps = 3;
        RotatePointArray3D(array, 1, c.ax, c.ay, c.az);
        ExpectXYZ(c.x, c.y, c.z, array[0], 1e-12);
    }
}

TEST(PointListHelpersTest, BridgesToGeometry)
{
    const CSBPunkt p = MakePunkt(MakePoint3D(1, 2, 3));
    EXPECT_EQ(3.0, p.z);
    const CSBGerade line = MakeGerade(MakePoint3D(1, 1, 1), MakePoint3D(2, 3, 4));
    // The direction is end minus start, so its y is 3 - 1 = 2.
    EXPECT_EQ(2.0, line.GetDirection().y);
    const XYZVector ends = GeradePoints3D(line);
    ASSERT_EQ(2u, ends.size());
    ExpectXYZ(2, 3, 4, ends[1]);

    const CSBEbene plane = MakeEbene(MakePoint3D(1, 0, 0), MakePoint3D(2, 0, 0), MakePoint3D(1, 1, 0));
    EXPECT_EQ(FALSE, plane.IsDegenerate());
    const XYZVector corners = EbeneCorners3D(plane);
    ASSERT_EQ(3u, corners.size());
    // The third corner comes back as the third point given.
    ExpectXYZ(1, 1, 0, corners[2]);

    const CSBVieleck square = MakeVieleck(XYZVector{MakePoint3D(0, 0, 2), MakePoint3D(1, 0, 2), MakePoint3D(1, 1, 2),
                                                    MakePoint3D(0, 1, 2)});
    EXPECT_EQ(FALSE, square.IsEmpty());
    // Counterclockwise corners in z = 2 give an area of +1.
    EXPECT_NEAR(1.0, square.SignedArea(), kTol);
    EXPECT_EQ(TRUE, square.IsInside(CSBPunkt(0.5, 0.5, 2)));

    // Two points make no polygon, so the result is empty.
    EXPECT_EQ(TRUE, MakeVieleck(XYZVector{MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0)}).IsEmpty());
}

TEST(PointListHelpersTest, PolygonOutline)
{
    CSBPolygon polygon(0, CSBPunkt(0, 0, 1));  // the XY plane at z = 1
    polygon.GetVertices().Add(CSBDPunkt(0, 0, 0, 0));
    polygon.GetVertices().Add(CSBDPunkt(2, 0, 0, 1));
    polygon.GetVertices().Add(CSBDPunkt(2, 2, 0, 0));
    // The vertices are plane coordinates; with the plane at z = 1 they map to 3D points at z = 1,
    // within 1e-9.
    const XYZVector outline = PolygonPoints3D(polygon);
    ASSERT_EQ(3u, outline.size());
    ExpectXYZ(0, 0, 1, outline[0], 1e-9);
    ExpectXYZ(2, 0, 1, outline[1], 1e-9);
    ExpectXYZ(2, 2, 1, outline[2], 1e-9);
    // Building the outline does not change the vertex count.
    EXPECT_EQ(3, static_cast<int>(polygon.GetVertices().GetSize()));

    CSBPolygon onNoPlane;
    onNoPlane.GetVertices().Add(CSBDPunkt(0, 0, 0, 0));
    onNoPlane.GetVertices().Add(CSBDPunkt(2, 0, 0, 0));
    // A default-built polygon yields an empty outline even when it has vertices.
    EXPECT_TRUE(PolygonPoints3D(onNoPlane).empty());
}
