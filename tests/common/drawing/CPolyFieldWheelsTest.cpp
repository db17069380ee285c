// Rollers and flanged wheels sized from a fixture profile catalogue, and a picture of a cut body,
// a bolt and a flanged wheel on the real 3D control.
#include "CPolyField.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CDrawContext.h"
#include "CatalogueFixture.h"
#include "DrawingTest.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "PolyFieldChecks.h"
#include "vistrel.h"

namespace {

// Flange profiles and wheel profiles ("… rolle") as I shapes: only their extents are read.
class CPolyFieldWheelsTest : public CatalogueTest
{
protected:
    // Writes the profile catalogue the builders look up before each test. The Rollen folder pairs
    // KR 400 with "KR 400 rolle" but gives KR 500 no such entry, and the Spurkranz folder pairs SK
    // 630 with "SK 630 rolle". The test comments read the first two numbers as centimetres, so 40,
    // 8 is a 400 x 80 mm profile.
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

// Sets lo and hi to the smallest and largest x over every point of every polygon; with no points
// lo stays 1e300 and hi -1e300, so lo > hi.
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

// Largest distance of any point from the line parallel to x through (y0, z0), or 0 for an empty
// list; because x is ignored, it gives the radius of a ring face wherever it sits along the axis.
double RadiusAboutX(const XYZVector& points, double y0, double z0)
{
    double r = 0;
    for (const XYZ& p : points)
        r = std::max(r, std::hypot(p.y - y0, p.z - z0));
    return r;
}

// Copies one part, taking faces in consecutive blocks of facesPerPart: part 1 with 18 faces per
// part is polygons 18 to 35. The field must hold at least (part + 1) * facesPerPart polygons,
// which the count assertions check first.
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
    // Divisor 1000 turns millimetres into metres, and the centre (2, 1, -1) puts the axis along x
    // through y = 1, z = -1, which is why the radii are measured about (1, -1).
    roller.BuildRoller(MakePoint3D(2, 1, -1), "KR 400", 16, 1000);
    // Three parts of 16 + 2 = 18 faces each; this guards the fixed-size slices taken below.
    ASSERT_EQ(3 * 18, roller.GetPolygonCount());
    EXPECT_FALSE(roller.IsTriangulated());
    EXPECT_EQ(RGB(120, 120, 160), roller.GetColor());
    // Part 0 is the roller: radius 320 / 2 / 1000 = 0.16, 60 mm wide about x = 2, so 1.97 to 2.03.
    // Parts 1 and 2 are flanges of radius 0.2, each (80 - 60) / 2 = 10 mm wide, one on each side
    // of the roller.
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
    // Divisor 10 gives centimetres: wheel radius 560 / 2 / 10 = 28 and width 7 about x = 0, so
    // -3.5 to 3.5. The only flange has radius 31.5 and is (90 - 70) / 2 / 10 = 1 cm wide, from
    // -4.5 to -3.5, so the extent reaches -4.5 on one side but only 3.5 on the other.
    wheel.BuildFlangedWheel(MakePoint3D(0, 0, 0), "SK 630", 24, 10);
    // 24 segments give 26 faces per part; part 0 is the wheel and part 1 the flange.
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
    // KR 500 exists but has no "KR 500 rolle" entry, and KR 400 is asked for as a wheel although
    // it sits only in the Rollen folder. Segment counts must be positive, and divisors must be
    // positive numbers, so NaN fails as well.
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
        // The box makes the field non-empty first, so the emptiness check passes only if a failed
        // build also clears what was there before.
        field.BuildBox(MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 1, 1);
        if (c.wheel)
            field.BuildFlangedWheel(MakePoint3D(0, 0, 0), c.name, c.segments, c.divisor);
        else
            field.BuildRoller(MakePoint3D(0, 0, 0), c.name, c.segments, c.divisor);
        EXPECT_TRUE(field.IsEmpty());
    }
}

namespace {

// A cylinder cut obliquely with its cap, a bolt with washers under head and nut, and a flanged
// wheel of the fixture catalogue, side by side.
void DrawBodies(CVistrel3D* v)
{
    // Three bodies sit along x at -2.5, 0 and 2.5 in one scene, and the scene is updated once,
    // after all of them are drawn.
    CDrawContext dc;
    dc.ShowAxes3D(v, FALSE, TRUE, TRUE);
    dc.SetBackground3D(v, static_cast<COLORREF>(-1));

    CPolyField cylinder(v, RGB(200, 170, 120), true);
    // A 32-point circle of radius 0.8 is extruded along y from -1 to 1 at x = -2.5; the first
    // point of the cut plane lies on that axis at y = 0.3.
    cylinder.Extrude(MakePoint3D(-2.5, -1, 0), MakePoint3D(-2.5, 1, 0), CirclePoints(0.8, 32));
    cylinder.CutByPlane(MakeEbene(MakePoint3D(-2.5, 0.3, 0), MakePoint3D(-1.5, 0.8, 0), MakePoint3D(-2.5, 0.9, 1)),
                        CutSide{ -2.5, -1, 0, true }, true);
    cylinder.Draw(nullptr, false, true);

    CPolyField bolt(v, RGB(140, 140, 150), true);
    bolt.BuildBoltBySize(20, true, MakePoint3D(0, 0.8, 0), MakePoint3D(0, -0.8, 0), 0.4);
    bolt.Draw(nullptr, false, true);

    CPolyField wheel(v, RGB(90, 110, 170), true);
    // Divisor 400 brings the SK 630 profile to scene size: flange radius 630 / 2 / 400 ≈ 0.79 and
    // wheel radius 560 / 2 / 400 = 0.7, close to the cylinder's 0.8.
    wheel.BuildFlangedWheel(MakePoint3D(2.5, 0, 0), "SK 630", 32, 400);
    wheel.Draw(nullptr, false, true);

    dc.UpdateScene3D(v);
}

class CBodiesDlg : public CDialog
{
public:
    // The dialog is built from its template, and the control item on it is bound to m_scene
    // through DoDataExchange.
    CBodiesDlg() : CDialog(IDD_DRAWTEST_BODIES) {}

    CVistrel3D m_scene;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Subclasses the template's control item as m_scene; CDialog runs this while the dialog is
        // being created, so m_scene is live once Create returns.
        DDX_Control(pDX, IDC_DRAWTEST_BODIES, m_scene);
    }
};

}  // namespace

TEST_F(CPolyFieldWheelsTest, BodiesOnTheRealControlAreDrawnLikeOnTheDoubleAndPictured)
{
    // If registration fails, the test stops here before any dialog is created.
    ASSERT_TRUE(VistrelRegisterClasses());
    CBodiesDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DRAWTEST_BODIES));
    // One entry with only the 3D control set: DrawBodies is given that control, and the picture is
    // named drawing_polyfield_bodies.png.
    ExpectViewsLikeDoubles({ { nullptr, &dlg.m_scene, nullptr, DrawBodies, "drawing_polyfield_bodies.png" } });
    // The window is destroyed while the dialog object and its control member still exist.
    dlg.DestroyWindow();
}
