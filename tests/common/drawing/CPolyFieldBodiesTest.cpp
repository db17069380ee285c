// The standard bodies of polygon fields: face counts, closedness and dimensions.
#include "CPolyField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "PolyFieldChecks.h"

namespace {

XYZ P(double x, double y, double z)
{
    return MakePoint3D(x, y, z);
}

double Length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

// Extent of the field along the unit axis, measured from p.
void ExtentAlong(const CPolyField& field, XYZ p, double ux, double uy, double uz, double& lo, double& hi)
{
    lo = 1e300;
    hi = -1e300;
    for (const XYZVector& polygon : field.Polygons()) {
        for (const XYZ& q : polygon) {
            const double s = (q.x - p.x) * ux + (q.y - p.y) * uy + (q.z - p.z) * uz;
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
    }
}

// Largest distance of a point from the axis through p along the unit vector.
double RadiusAbout(const XYZVector& points, XYZ p, double ux, double uy, double uz)
{
    double r = 0;
    for (const XYZ& q : points) {
        const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
        const double s = dx * ux + dy * uy + dz * uz;
        r = std::max(r, Length(dx - s * ux, dy - s * uy, dz - s * uz));
    }
    return r;
}

}  // namespace

TEST(CPolyFieldBodiesTest, LoftCountsAndShapes)
{
    Graph3D g;
    CPolyField field(&g.graph, 0, true);
    const XYZVector square = { P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0) };
    const XYZVector top = { P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1) };
    EXPECT_EQ(6, field.Loft(square, top));
    EXPECT_EQ(5u, field.Polygons()[4].size());
    EXPECT_EQ(5u, field.Polygons()[5].size());
    EXPECT_EQ("", OpenEdges(field.Polygons()));
    EXPECT_NEAR(1.0, ConvexVolume(field.Polygons()), 1e-12);

    // A square and a single point: a pyramid; the apex's end face holds it twice.
    EXPECT_EQ(6, field.Loft(square, { P(0.5, 0.5, 3) }));
    EXPECT_EQ(2u, field.Polygons()[5].size());
    EXPECT_NEAR(1.0, ConvexVolume(field.Polygons()), 1e-12);

    struct Bad
    {
        XYZVector a, b;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Bad& bad : { Bad{ { P(0, 0, 0), P(1, 0, 0), P(0, 1, 0) }, square }, Bad{ {}, square },
                            Bad{ { P(0, 0, 0) }, { P(1, 0, 0) } }, Bad{ square, { P(0, 0, nan) } } }) {
        field.Loft(square, top);
        EXPECT_EQ(0, field.Loft(bad.a, bad.b));
        EXPECT_TRUE(field.IsEmpty());
    }
}

TEST(CPolyFieldBodiesTest, ExtrusionsPlaceTheOutlinesAcrossTheAxisInEveryDirection)
{
    Graph3D g;
    const XYVector outline = { { 0.5, 0 }, { 0, 0.5 }, { -0.5, 0 }, { 0, -0.5 } };
    const XYZ p1 = P(1, 2, 3);
    int checked = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0)
                    continue;
                // Unequal lengths, so that no direction is symmetric by chance.
                const double vx = 2.0 * dx, vy = 1.5 * dy, vz = 0.7 * dz;
                const double L = Length(vx, vy, vz);
                const XYZ p2 = P(p1.x + vx, p1.y + vy, p1.z + vz);
                SCOPED_TRACE(testing::Message() << "direction " << dx << " " << dy << " " << dz);
                CPolyField field(&g.graph, 0, true);
                ASSERT_EQ(6, field.Extrude(p1, p2, outline));
                const XYZVector& a = field.Polygons()[4];
                const XYZVector& b = field.Polygons()[5];
                const Vec3d ca = Centroid({ a });
                const Vec3d cb = Centroid({ b });
                EXPECT_NEAR(p1.x, ca.x, 1e-6);
                EXPECT_NEAR(p1.y, ca.y, 1e-6);
                EXPECT_NEAR(p1.z, ca.z, 1e-6);
                EXPECT_NEAR(p2.x, cb.x, 1e-6);
                EXPECT_NEAR(p2.y, cb.y, 1e-6);
                EXPECT_NEAR(p2.z, cb.z, 1e-6);
                // Each end lies across the axis, keeps its size, and the body is closed.
                const Vec3d n = AreaVector(a);
                EXPECT_NEAR(0.5, PolygonArea(a), 1e-6);
                EXPECT_NEAR(0.5, std::fabs(n.x * vx + n.y * vy + n.z * vz) / L, 1e-6);
                EXPECT_NEAR(0.5, RadiusAbout(b, p1, vx / L, vy / L, vz / L), 1e-6);
                EXPECT_EQ("", OpenEdges(field.Polygons()));
                EXPECT_NEAR(0.5 * L, ConvexVolume(field.Polygons()), 1e-6);
                ++checked;
            }
        }
    }
    EXPECT_EQ(26, checked);

    // Two outlines: a frustum from the larger at p1 to the smaller at p2.
    CPolyField frustum(&g.graph, 0, true);
    frustum.Extrude(P(0, 0, 0), P(0, 0, -2), CirclePoints(2, 4), CirclePoints(1, 4));
    EXPECT_NEAR(2, RadiusAbout(frustum.Polygons()[4], P(0, 0, 0), 0, 0, 1), 1e-12);
    EXPECT_NEAR(-2, frustum.Polygons()[5][0].z, 1e-12);
    EXPECT_NEAR(1, RadiusAbout(frustum.Polygons()[5], P(0, 0, 0), 0, 0, 1), 1e-12);
    // An empty outline or a zero segment count builds nothing.
    EXPECT_EQ(0, frustum.Extrude(P(0, 0, 0), P(0, 0, 1), CirclePoints(1, 0)));
    EXPECT_TRUE(frustum.IsEmpty());
}

TEST(CPolyFieldBodiesTest, BoxAndPyramid)
{
    Graph3D g;
    CPolyField box(&g.graph, 0, true);
    EXPECT_EQ(6, box.BuildBox(P(0, 0, 0), P(3, 4, 0), 2, 1));
    EXPECT_EQ("", OpenEdges(box.Polygons()));
    EXPECT_NEAR(5 * 2 * 1, ConvexVolume(box.Polygons()), 1e-6);
    EXPECT_EQ(0, box.BuildBox(P(0, 0, 0), P(3, 4, 0), 0, 1));

    CPolyField pyramid(&g.graph, RGB(1, 1, 1), true);
    EXPECT_EQ(6, pyramid.BuildPyramid(P(0, 0, 0), P(0, 0, 1), 2, 2));
    EXPECT_EQ(RGB(192, 64, 64), pyramid.GetColor());
    // Base of side 2 at p, apex at p - 2 e.
    EXPECT_NEAR(4.0 * 2 / 3, ConvexVolume(pyramid.Polygons()), 1e-6);
    double lo, hi;
    ExtentAlong(pyramid, P(0, 0, 0), 0, 0, 1, lo, hi);
    EXPECT_NEAR(-2, lo, 1e-12);
    EXPECT_NEAR(0, hi, 1e-12);
    EXPECT_EQ(12, pyramid.BuildPyramid(P(0, 0, 0), P(0, 0, 1), 1, 2));
    ExtentAlong(pyramid, P(0, 0, 0), 0, 0, 1, lo, hi);
    EXPECT_NEAR(-2.4, lo, 1e-12);
    EXPECT_EQ(0, pyramid.BuildPyramid(P(0, 0, 0), P(0, 0, 1), 0, 2));
    EXPECT_TRUE(pyramid.IsEmpty());
}

TEST(CPolyFieldBodiesTest, BoltsBySizeFollowTheTable)
{
    Graph3D g;
    // Size, set B, and the table's d, k, m, s, t, dw.
    struct Row
    {
        int size;
        bool setB;
        double d, k, m, s, t, dw;
    };
    const Row rows[] = {
        { 12, false, 12, 8, 12, 18, 8, 24 }, { 16, true, 16, 10, 13, 27, 4, 30 },
        { 20, false, 20, 13, 19, 30, 8, 37 }, { 22, true, 22, 14, 18, 36, 4, 39 },
        { 24, false, 24, 15, 22, 36, 8, 44 }, { 27, true, 27, 17, 22, 41, 5, 50 },
        { 30, false, 30, 19, 26, 46, 8, 56 }, { 36, true, 36, 23, 29, 55, 6, 60 },
        { 7, false, 36, 23, 31.5, 55, 8, 60 },
    };
    const double clamp = 40;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        CPolyField bolt(&g.graph, RGB(90, 90, 90), false);
        const int faces = bolt.BuildBoltBySize(r.size, r.setB, P(0, 0, 0), P(clamp, 0, 0), 0);
        // Head, shank, nut washer, nut and tip, and with set B the head washer.
        EXPECT_EQ(8 + 26 + 26 + 8 + 26 + (r.setB ? 26 : 0), faces);
        EXPECT_EQ(RGB(90, 90, 90), bolt.GetColor());
        double lo, hi;
        ExtentAlong(bolt, P(0, 0, 0), 1, 0, 0, lo, hi);
        const double tHead = r.setB ? r.t : 0;
        EXPECT_NEAR(-(r.k + tHead), lo, 1e-6);
        EXPECT_NEAR(clamp + r.t + r.m + 0.75 * r.t, hi, 1e-6);
        // The hexagon's corners on the circle of s, the washers' of dw.
        EXPECT_NEAR(r.s / 2, RadiusAbout(bolt.Polygons()[6], P(0, 0, 0), 1, 0, 0), 1e-6);
        EXPECT_NEAR(r.dw / 2, RadiusAbout(bolt.Polygons()[8 + (r.setB ? 26 : 0) + 26], P(0, 0, 0), 1, 0, 0), 1e-6);
        EXPECT_NEAR(r.d / 2, RadiusAbout(bolt.Polygons()[8 + (r.setB ? 26 : 0)], P(0, 0, 0), 1, 0, 0), 1e-6);
    }

    // A wanted shank diameter scales every length: M20 of 0.02 is the table in metres.
    CPolyField scaled(&g.graph, 0, true);
    scaled.BuildBoltBySize(20, false, P(0, 0, 0), P(0, 0.04, 0), 0.02);
    double lo, hi;
    ExtentAlong(scaled, P(0, 0, 0), 0, 1, 0, lo, hi);
    EXPECT_NEAR(-0.013, lo, 1e-12);
    EXPECT_NEAR(0.04 + 0.008 + 0.019 + 0.006, hi, 1e-12);

    // Sizes not in the table, and a zero clamping length, change nothing.
    for (int size : { 18, 37, -1, 8 }) {
        EXPECT_EQ(0, scaled.BuildBoltBySize(size, false, P(0, 0, 0), P(1, 0, 0), 0)) << size;
    }
    EXPECT_EQ(0, scaled.BuildBoltBySize(20, false, P(1, 1, 1), P(1, 1, 1), 0));
    EXPECT_EQ(94, scaled.GetPolygonCount());
}

TEST(CPolyFieldBodiesTest, SimpleBoltAndEveryPartClosed)
{
    Graph3D g;
    CPolyField bolt(&g.graph, 0, true);
    EXPECT_EQ(14 + 8 + 14, bolt.BuildBolt(P(0, 0, 0), P(0, 0, -5), 1, 2));
    double lo, hi;
    ExtentAlong(bolt, P(0, 0, 0), 0, 0, -1, lo, hi);
    EXPECT_NEAR(-2, lo, 1e-12);
    EXPECT_NEAR(5, hi, 1e-12);
    EXPECT_NEAR(0.7, RadiusAbout(bolt.Polygons()[14], P(0, 0, 0), 0, 0, 1), 1e-12);
    EXPECT_EQ("", OpenEdges(XYZVectorVector(bolt.Polygons().begin(), bolt.Polygons().begin() + 14)));
    EXPECT_EQ(0, bolt.BuildBolt(P(0, 0, 0), P(0, 0, -5), 0, 2));
    EXPECT_EQ(36, bolt.GetPolygonCount());

    // Each part of a bolt by size is a closed body: the whole bolt uses each edge twice per part.
    CPolyField m16(&g.graph, 0, true);
    m16.BuildBoltBySize(16, true, P(0, 0, 0), P(10, 10, 10), 0);
    const XYZVectorVector& all = m16.Polygons();
    size_t first = 0;
    for (size_t count : { 8u, 26u, 26u, 26u, 8u, 26u }) {
        EXPECT_EQ("", OpenEdges(XYZVectorVector(all.begin() + first, all.begin() + first + count))) << first;
        first += count;
    }
    EXPECT_EQ(all.size(), first);
}
