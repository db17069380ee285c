// Sizes and outlines of catalogue profiles, outlines from dimensions and the 3D point helpers.
#include "CatalogueFixture.h"

#include <cmath>

#include "CStdProfile.h"
#include "PolygonHelpers.h"
#include "ProfileDimensions.h"
#include "SectionOutline.h"

namespace {

class ProfileDimensionsTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The sizes are written in cm and read back in mm, per the expectations below: 20 gives
        // height 200, 10 gives width 100, 0.56 gives web 5.6, 0.85 gives flange 8.5 and 1.2 gives
        // radius 12.
        WriteDatabase("inst\\profil.vfx", Folder("IPE", RolledI("IPE 200", 20, 10, 0.56, 0.85, 1.2)));
        WriteDatabase("user\\userProfil.vfx", Folder("Eigene Profile", WeldedI("Schweißträger 440")));
    }
};

void ExpectPoints(const std::vector<XY>& expected, const XYVector& points, const char* pszWhat)
{
    // ASSERT stops the check on a length mismatch before any index could run past the shorter
    // vector.
    ASSERT_EQ(expected.size(), points.size()) << pszWhat;
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(expected[i].x, points[i].x, 1e-12) << pszWhat << " " << i;
        EXPECT_NEAR(expected[i].y, points[i].y, 1e-12) << pszWhat << " " << i;
    }
}

// Every point gets the same leading value 0.0001; the checks below read only x, y and z.
XYZ P(double x, double y, double z)
{
    return XYZ{ 0.0001, x, y, z };
}

}  // namespace

TEST_F(ProfileDimensionsTest, DimensionsOfCatalogueProfiles)
{
    // nKind is 0 for the rolled I, 1 for the welded one and -1 for a missing profile or folder,
    // which also leaves the sizes at zero.
    struct Case
    {
        const char* pszFolder;
        const char* pszProfile;
        int nKind;
        double dWidth, dHeight;
    };
    const Case cases[] = {
        { "IPE", "IPE 200", 0, 100, 200 },
        { "Eigene Profile", "Schweißträger 440", 1, 300, 440 },
        { "IPE", "IPE 999", -1, 0, 0 },
        { "HEA", "HEA 100", -1, 0, 0 },
    };
    for (const Case& c : cases) {
        // The outputs are preset to 7 so that the checks prove they are overwritten, and set to 0
        // when nothing is found.
        double dWidth = 7, dHeight = 7, dOffset = 7;
        EXPECT_EQ(c.nKind, GetProfileDimensions(c.pszFolder, c.pszProfile, &dWidth, &dHeight, &dOffset)) << c.pszProfile;
        EXPECT_NEAR(c.dWidth, dWidth, 1e-9) << c.pszProfile;
        EXPECT_NEAR(c.dHeight, dHeight, 1e-9) << c.pszProfile;
        double extents[2];
        GetProfileExtents(c.pszFolder, c.pszProfile, extents);
        // The extents are ten times the dimensions, so width 100 gives 1000.
        EXPECT_NEAR(10 * c.dWidth, extents[0], 1e-9) << c.pszProfile;
        EXPECT_NEAR(10 * c.dHeight, extents[1], 1e-9) << c.pszProfile;
    }
    // The centroid of the symmetric I lies half its height below the top fibre.
    EXPECT_NEAR(100.0, GetProfileCentroidOffset("IPE", "IPE 200"), 1e-9);
    // An index of -1 gives an offset of 0.
    EXPECT_EQ(0.0, GetProfileCentroidOffsetAt(-1, 0));

    XYVector points;
    // The outline comes out in cm at twice the size: IPE 200 is 20 cm high, so 40 high, centred on
    // y = 2.0, which spans -18 to 22.
    GetProfileOutlinePoints("IPE", "IPE 200", 1.0, 2.0, points, 200);
    ASSERT_FALSE(points.empty());
    double yMin = 1e9, yMax = -1e9;
    for (const XY& p : points) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    EXPECT_NEAR(2.0 - 20.0, yMin, 1e-9) << "twice the size, moved";
    EXPECT_NEAR(2.0 + 20.0, yMax, 1e-9);
    // The points still hold the previous outline, so the check shows that an empty profile name
    // clears them rather than leaving them alone.
    GetProfileOutlinePoints("IPE", "", 0, 0, points, 100);
    EXPECT_TRUE(points.empty());
}

TEST_F(ProfileDimensionsTest, MainDimensionsOfRolledIAndOthers)
{
    double bo, bu, hs, to, tu, ts, r;
    GetIProfileDimensions("IPE", "IPE 200", &bo, &bu, &hs, &to, &tu, &ts, &r);
    const double expected[] = { 100, 100, 183, 8.5, 8.5, 5.6, 12 };
    const double actual[] = { bo, bu, hs, to, tu, ts, r };
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-9) << i;
    // The welded I: width and height of the outline only.
    bo = to = r = 7;
    GetIProfileDimensions("Eigene Profile", "Schweißträger 440", &bo, &bu, &hs, &to, &tu, &ts, &r);
    EXPECT_EQ(0.0, bo);
    EXPECT_NEAR(300, bu, 1e-9);
    EXPECT_NEAR(440, hs, 1e-9);
    EXPECT_EQ(0.0, r);
    double first = 7, second = 7, third = 7;
    // The first value is the height (200) and the second the width (100); the third is 0 for this
    // profile.
    GetType5Dimensions("IPE", "IPE 200", &first, &second, &third);
    EXPECT_NEAR(200, first, 1e-9);
    EXPECT_NEAR(100, second, 1e-9);
    EXPECT_EQ(0.0, third);
}

TEST(SectionOutlineTest, OutlinesFromDimensions)
{
    // Width 10 and height 20 about (0, 0), with flange 1, web 2 and chamfer 1. The sixteen points
    // run up the left side from (-5, -10), across the top and down the right side. The chamfer
    // takes the inner corner from (-2, -9) to (-1, -8).
    ExpectPoints({ { -5, -10 }, { -5, -9 }, { -2, -9 }, { -1, -8 }, { -1, 8 }, { -2, 9 }, { -5, 9 }, { -5, 10 },
                   { 5, 10 }, { 5, 9 }, { 2, 9 }, { 1, 8 }, { 1, -8 }, { 2, -9 }, { 5, -9 }, { 5, -10 } },
                 MakeIOutline(0, 0, 10, 20, 1, 2, 1), "I");
    // With chamfer 0 each chamfer pair collapses onto one point, and the centre (10, 20) moves the
    // first point to x = 10 - 5 = 5.
    const XYVector sharp = MakeIOutline(10, 20, 10, 20, 1, 2, 0);
    EXPECT_EQ(sharp[2].x, sharp[3].x) << "no chamfer: coincident corner pairs";
    EXPECT_EQ(sharp[2].y, sharp[3].y);
    EXPECT_NEAR(5, sharp[0].x, 1e-12);
    ExpectPoints({ { -2, 1.5 }, { 2, 1.5 }, { 2, -1.5 }, { -2, -1.5 } }, MakeRectangleOutline(0, 0, 4, 3), "rectangle");

    // 22 points: an outer loop of 17 whose last point returns to its first, then an inner loop of
    // 5 from index 17 whose last point returns to its start. The inner loop's x is -10 + 1 + 3 =
    // -6.
    const XYVector box = MakeBoxOutline(0, 0, 20, 10, 1, 1, 0.5, 3);
    ASSERT_EQ(22u, box.size());
    EXPECT_NEAR(box[0].x, box[16].x, 1e-12) << "outer loop closed";
    EXPECT_NEAR(-10 + 4, box[17].x, 1e-12) << "inner loop at e + s";
    EXPECT_NEAR(box[17].y, box[21].y, 1e-12);
    XYVector held = { { 1, 1 } };
    // The vector's one earlier point stays at the front, and it is moved along with the outline by
    // (-10, -5), half the width and half the height: (1, 1) becomes (-9, -4).
    FillBoxOutline(held, 0, 0, 20, 10, 1, 1, 0.5, 3);
    ASSERT_EQ(23u, held.size());
    EXPECT_NEAR(-9, held[0].x, 1e-12) << "points held before move too";
    EXPECT_NEAR(-4, held[0].y, 1e-12);

    XYVector mono = { { 9, 9 } };
    // The web is 8 high and centred at 0, running from -4 to 4. The bottom flange, 2 thick and 10
    // wide, reaches y = -6 at x = -5, and the top flange, 1 thick and 6 wide, reaches y = 5 at x =
    // -3.
    FillMonoIOutline(mono, 0, 0, 6, 10, 8, 1, 2, 1, 0);
    ASSERT_EQ(16u, mono.size());
    EXPECT_NEAR(-5, mono[0].x, 1e-12);
    EXPECT_NEAR(-6, mono[0].y, 1e-12) << "centred on the web's middle height";
    EXPECT_NEAR(-3, mono[6].x, 1e-12) << "the narrower top flange";
    EXPECT_NEAR(5, mono[7].y, 1e-12);
}

TEST(PolygonHelpersTest, PointsAlongSegmentsPolygonsAndPlanes)
{
    // 25 percent of the way from the origin to (10, -20, 4) gives (2.5, -5, 1).
    const XYZ p = Point3DAtPercent(P(0, 0, 0), P(10, -20, 4), 25);
    EXPECT_NEAR(2.5, p.x, 1e-12);
    EXPECT_NEAR(-5, p.y, 1e-12);
    EXPECT_NEAR(1, p.z, 1e-12);

    const XYZVector triangle = { P(0, 0, 0), P(1, 0, 0), P(0, 1, 0) };
    // Equality ignores direction and starting corner, and allows a z offset of 0.00005 but not a y
    // offset of 0.001. Polygons of different sizes never match, and two points are not taken as a
    // polygon.
    EXPECT_TRUE(SamePolygon3D(triangle, { P(1, 0, 0), P(0, 0, 0), P(0, 1, 0) })) << "backwards from another corner";
    EXPECT_TRUE(SamePolygon3D(triangle, { P(0, 1, 0.00005), P(1, 0, 0), P(0, 0, 0) }));
    const XYZVector square = { P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0) };
    EXPECT_FALSE(SamePolygon3D(square, { P(0, 0, 0), P(1, 0, 0), P(1, 1.001, 0), P(0, 1, 0) }));
    EXPECT_FALSE(SamePolygon3D(square, triangle));
    EXPECT_FALSE(SamePolygon3D({ P(0, 0, 0), P(1, 0, 0) }, { P(0, 0, 0), P(1, 0, 0) }));

    // The plane tilts, with z rising with x; lowering one corner to z = 0.5 bends it out of the
    // plane. Three points are always planar, and two are rejected.
    const XYZVector rectangle = { P(0, 0, 0), P(2, 0, 1), P(2, 3, 1), P(0, 3, 0) };
    EXPECT_TRUE(PointsInPlane(rectangle));
    XYZVector bent = rectangle;
    bent[3].z = 0.5;
    EXPECT_FALSE(PointsInPlane(bent));
    EXPECT_TRUE(PointsInPlane(triangle));
    EXPECT_FALSE(PointsInPlane({ P(0, 0, 0), P(1, 0, 0) }));
}
