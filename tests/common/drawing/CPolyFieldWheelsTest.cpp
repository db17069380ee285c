// Rollers and flanged wheels sized from a fixture profile catalogue.
#include "CPolyField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CatalogueFixture.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "PolyFieldChecks.h"

namespace {

// Flange profiles and wheel profiles ("… rolle") as I shapes: only their extents are read.
class CPolyFieldWheelsTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        WriteDatabase("inst\\profil.vfx",
                      Folder("Rollen", RolledI("KR 400", 40, 8, 1, 1, 0) + RolledI("KR 400 rolle", 32, 6, 1, 1, 0) +
                                           RolledI("KR 500", 50, 10, 1, 1, 0)) +
                          Folder("Spurkranz", RolledI("SK 630", 63, 9, 1, 1, 0) +
                                                  RolledI("SK 630 rolle", 56, 7, 1, 1, 0)));
    }

    Graph3D g;
};

void ExtentX(const XYZVectorVector& polygons, double& lo, double& hi)
{
    lo = 1e300;
    hi = -1e300;
    for (const XYZVector& polygon : polygons) {
        for (const XYZ& p : polygon) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
    }
}

double RadiusAboutX(const XYZVector& points, double y0, double z0)
{
    double r = 0;
    for (const XYZ& p : points)
        r = std::max(r, std::hypot(p.y - y0, p.z - z0));
    return r;
}

XYZVectorVector Part(const CPolyField& field, int part, int facesPerPart)
{
    const XYZVectorVector& all = field.Polygons();
    return XYZVectorVector(all.begin() + part * facesPerPart, all.begin() + (part + 1) * facesPerPart);
}

}  // namespace

TEST_F(CPolyFieldWheelsTest, RollerHasABodyAndAFlangeOnEachSide)
{
    // Flange 80 x 400 mm, roller 60 x 320 mm, in metres.
    CPolyField roller(&g.graph, RGB(120, 120, 160), true);
    roller.BuildRoller(MakePoint3D(2, 1, -1), "KR 400", 16, 1000);
    ASSERT_EQ(3 * 18, roller.GetPolygonCount());
    EXPECT_FALSE(roller.IsTriangulated());
    EXPECT_EQ(RGB(120, 120, 160), roller.GetColor());
    const double radii[3] = { 0.16, 0.2, 0.2 };
    const double from[3] = { 1.97, 1.96, 2.03 };
    const double to[3] = { 2.03, 1.97, 2.04 };
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        const XYZVectorVector faces = Part(roller, part, 18);
        EXPECT_EQ("", OpenEdges(faces));
        EXPECT_NEAR(radii[part], RadiusAboutX(faces[0], 1, -1), 1e-9);
        double lo, hi;
        ExtentX(faces, lo, hi);
        EXPECT_NEAR(from[part], lo, 1e-9);
        EXPECT_NEAR(to[part], hi, 1e-9);
    }
}

TEST_F(CPolyFieldWheelsTest, FlangedWheelHasOneFlangeOnTheSideOfSmallerX)
{
    // Flange 90 x 630 mm, wheel 70 x 560 mm, in centimetres.
    CPolyField wheel(&g.graph, 0, true);
    wheel.BuildFlangedWheel(MakePoint3D(0, 0, 0), "SK 630", 24, 10);
    ASSERT_EQ(2 * 26, wheel.GetPolygonCount());
    double lo, hi;
    ExtentX(wheel.Polygons(), lo, hi);
    EXPECT_NEAR(-4.5, lo, 1e-9);
    EXPECT_NEAR(3.5, hi, 1e-9);
    EXPECT_NEAR(28, RadiusAboutX(Part(wheel, 0, 26)[0], 0, 0), 1e-9);
    EXPECT_NEAR(31.5, RadiusAboutX(Part(wheel, 1, 26)[0], 0, 0), 1e-9);
    EXPECT_EQ("", OpenEdges(Part(wheel, 0, 26)));
    EXPECT_EQ("", OpenEdges(Part(wheel, 1, 26)));
}

TEST_F(CPolyFieldWheelsTest, MissingProfilesAndBadCountsBuildNothing)
{
    struct Case
    {
        const char* what;
        const char* name;
        bool wheel;
        int segments;
        double divisor;
    };
    const Case cases[] = {
        { "unknown roller", "KR 999", false, 16, 1 },
        { "flange without roller profile", "KR 500", false, 16, 1 },
        { "roller in the wheel folder", "KR 400", true, 16, 1 },
        { "no segments", "KR 400", false, 0, 1 },
        { "negative segments", "SK 630", true, -4, 1 },
        { "zero divisor", "KR 400", false, 16, 0 },
        { "negative divisor", "SK 630", true, 16, -10 },
        { "divisor not a number", "SK 630", true, 16, std::nan("") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(&g.graph, 0, true);
        field.BuildBox(MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 1, 1);
        if (c.wheel)
            field.BuildFlangedWheel(MakePoint3D(0, 0, 0), c.name, c.segments, c.divisor);
        else
            field.BuildRoller(MakePoint3D(0, 0, 0), c.name, c.segments, c.divisor);
        EXPECT_TRUE(field.IsEmpty());
    }
}
