// The 3D primitives of the drawing context: profiles, extrusions, texts and dimensions.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

namespace {

// Builds the axis segment from its start point to its end point.
XYZSegment Axis(double x1, double y1, double z1, double x2, double y2, double z2)
{
    XYZSegment axis;
    axis.Set(MakePoint3D(x1, y1, z1), MakePoint3D(x2, y2, z2));
    return axis;
}

// Count of points and the first x of every registered profile.
struct Profile
{
    double count;
    double firstX;
};

// The numbers of each AddProfile call start with the point count and then the x of the first
// point; for a circular profile that x is the radius.
std::vector<Profile> Profiles(const FakeGraph3D& fake)
{
    std::vector<Profile> profiles;
    for (const std::string& line : fake.Calls("AddProfile")) {
        const std::vector<double> n = CallNumbers(line);
        profiles.push_back(Profile{ n[0], n[1] });
    }
    return profiles;
}

}  // namespace

// Checks that the scene switches reach the control in the order of the calls and that a null
// control is skipped.
TEST(CDrawContext3DTest, SceneSwitchesAreForwarded)
{
    Graph3D g;
    CDrawContext dc;
    dc.ShowAxes3D(&g.graph, FALSE, TRUE, TRUE);
    dc.SetAxisLabels3D(&g.graph, TRUE, "X", "-Z", "-Y");
    dc.UpdateScene3D(&g.graph);
    // A null control, so no fourth call is recorded.
    dc.ShowAxes3D(nullptr, TRUE, TRUE, TRUE);
    EXPECT_EQ("ShowAxes(FALSE, TRUE, TRUE)\nSetAxisLabels(TRUE, \"X\", \"-Z\", \"-Y\")\nUpdateScene()\n",
              g.fake.CallsText());
}

// Checks the point count and id sign of a cylinder's profile for both segment modes and for a
// negative diameter, and that a zero diameter draws nothing.
TEST(CDrawContext3DTest, CylinderSegmentsAndProfileIds)
{
    struct Case
    {
        BYTE fullSegments;
        float diameter;
        double points;
        const char* extrude;
        const char* why;
    };
    const Case cases[] = {
        { 1, 2.0f, 28, "Extrude([0 0 0], [0 0 3], 1, 1, 0)", "full segments: 28 points, ids as they are" },
        { 0, 2.0f, 14, "Extrude([0 0 0], [0 0 3], -1, -1, 0)", "half segments: 14 points, ids negated" },
        { 1, -2.0f, 28, "Extrude([0 0 0], [0 0 3], 1, 1, 0)", "a negative diameter counts as its size" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        // The setting is kept in the style even though the control is null.
        dc.SetFullSegments(nullptr, c.fullSegments);
        dc.DrawCylinder3D(&g.graph, Axis(0, 0, 0, 0, 0, 3), c.diameter, 28);
        const std::vector<Profile> profiles = Profiles(g.fake);
        ASSERT_EQ(1u, profiles.size());
        EXPECT_EQ(c.points, profiles[0].count);
        // Diameter 2 gives radius 1 in every case, whatever its sign.
        EXPECT_NEAR(1.0, profiles[0].firstX, 1e-6);
        EXPECT_EQ((std::vector<std::string>{ c.extrude }), g.fake.Calls("Extrude"));
    }

    Graph3D g;
    CDrawContext dc;
    // With diameter 0 not even the profile is registered.
    dc.DrawCylinder3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 0.0f, 28);
    EXPECT_TRUE(g.fake.Calls().empty());
}

// Checks the stepped frustum from (0,0,0) to (0,0,8), where each piece covers half of what is left
// towards the start and registers two profiles of its own.
TEST(CDrawContext3DTest, FrustumStepsHalveTowardsTheAxisStart)
{
    struct Piece
    {
        double zFrom, zTo;      // along the axis from (0,0,0) to (0,0,8)
        double rFrom, rTo;      // profile radii at the two ends
    };
    // By these values the radius at a piece's lower end z is (1 + sqrt(z / 4)) / 2: z 4 gives 1, z
    // 2 gives (1 + sqrt(0.5)) / 2 and z 1 gives 0.75.
    const double r2 = (1.0 + std::sqrt(0.5)) / 2.0;
    const double r3 = 1.5 / 2.0;
    const double r4 = (1.0 + std::sqrt(0.125)) / 2.0;
    const std::vector<Piece> all = {
        { 4, 8, 1.0, 0.5 }, { 2, 4, r2, 1.0 }, { 1, 2, r3, r2 }, { 0.5, 1, r4, r3 },
        { 0.25, 0.5, (1.0 + std::sqrt(0.0625)) / 2.0, r4 },
        { 0.125, 0.25, (1.0 + std::sqrt(0.03125)) / 2.0, (1.0 + std::sqrt(0.0625)) / 2.0 },
    };
    struct Case
    {
        int steps;
        size_t pieces;
    };
    // More than 6 steps still give six pieces, and 0 steps give none.
    const Case cases[] = { { 10, 6 }, { 6, 6 }, { 3, 3 }, { 1, 1 }, { 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Graph3D g;
        CDrawContext dc;
        // Diameter 1 at the end and -2, taken as 2, at the start, with 4 points for each profile.
        dc.DrawFrustum3D(&g.graph, Axis(0, 0, 0, 0, 0, 8), 1.0f, -2.0f, 4, c.steps);
        const std::vector<std::string> extrusions = g.fake.Calls("Extrude");
        const std::vector<Profile> profiles = Profiles(g.fake);
        ASSERT_EQ(c.pieces, extrusions.size());
        ASSERT_EQ(2 * c.pieces, profiles.size());
        for (size_t i = 0; i < c.pieces; ++i) {
            SCOPED_TRACE(i);
            const std::vector<double> n = CallNumbers(extrusions[i]);
            EXPECT_NEAR(all[i].zFrom, n[2], 1e-6);
            EXPECT_NEAR(all[i].zTo, n[5], 1e-6);
            // The piece starts with the profile registered second and ends with the first.
            EXPECT_EQ(2.0 * i + 2, n[6]);
            EXPECT_EQ(2.0 * i + 1, n[7]);
            // The profile registered first holds the radius at the end and the second the radius
            // at the start.
            EXPECT_NEAR(all[i].rTo, profiles[2 * i].firstX, 1e-6);
            EXPECT_NEAR(all[i].rFrom, profiles[2 * i + 1].firstX, 1e-6);
            EXPECT_EQ(4.0, profiles[2 * i].count);
        }
    }
}

// Checks that the tapered box is two closed rectangles, each repeating its first corner as a fifth
// point, extruded with negated ids when full segments are off.
TEST(CDrawContext3DTest, TaperedBoxOfClosedRectangles)
{
    Graph3D g;
    CDrawContext dc;
    dc.SetFullSegments(nullptr, 0);
    // The profiles differ only in their x half width, 0.5 and then 1; the extrusion runs a length
    // of 2, from (0,2,0) to (0,0,0), and starts with the second profile.
    dc.DrawTaperedBox3D(&g.graph, MakePoint3D(0, 4, 0), MakePoint3D(0, 0, 0), 0.5f, 1.0f, 2.0f, 1);
    EXPECT_EQ("AddProfile(5, [0.5 0.25 0.5 -0.25 -0.5 -0.25 -0.5 0.25 0.5 0.25]) = 1\n"
              "AddProfile(5, [1 0.25 1 -0.25 -1 -0.25 -1 0.25 1 0.25]) = 2\n"
              "Extrude([0 2 0], [0 0 0], -2, -1, 0)\n",
              g.fake.CallsText());
}

// Checks that outlines are mirrored in x, that a closing repeat of the first point is dropped, and
// that fewer than two points draw nothing.
TEST(CDrawContext3DTest, ExtrusionMirrorsXAndRunsDownZ)
{
    struct Case
    {
        XYVector outline;
        const char* calls;
        const char* why;
    };
    const Case cases[] = {
        { { { 1, 0 }, { 3, 0 }, { 3, 2 }, { 1, 0 } },
          "AddProfile(3, [-1 0 -3 0 -3 2]) = 1\nExtrude([0 0 5], [0 0 -1], 1, 1, 0)\n",
          "a repeated first point is dropped, x mirrored" },
        { { { 1, 0 }, { 3, 0 }, { 3, 2 } }, "AddProfile(3, [-1 0 -3 0 -3 2]) = 1\nExtrude([0 0 5], [0 0 -1], 1, 1, 0)\n",
          "an open outline as it is" },
        { { { 1, 1 } }, "", "a single point is nothing" },
        { {}, "", "no points" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        // The arguments -1 and 5 become the extrusion from z 5 to z -1.
        dc.DrawExtrusion3D(&g.graph, c.outline, -1, 5);
        EXPECT_EQ(c.calls, g.fake.CallsText());
    }
}

// Checks the text height as a share of the reference 1.5 and that a 0 fourth argument draws
// nothing.
TEST(CDrawContext3DTest, TextHeightFromReferenceAndPercent)
{
    struct Case
    {
        double guard, percent;
        const char* calls;
    };
    // Without a percentage the height is 20 per cent, 0.2 × 1.5 = 0.3; with 50 it is 0.75.
    const Case cases[] = {
        { 1, -1, "DrawText([1 2 0], [0 -1 0], 0.3, 1.5, \"q\")\n" },
        { 1, 50, "DrawText([1 2 0], [0 -1 0], 0.75, 1.5, \"q\")\n" },
        { 0, 50, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        Graph3D g;
        CDrawContext dc;
        dc.DrawText3D(&g.graph, MakePoint3D(1, 2, 0), 1.0, 1.5, c.guard, MakePoint3D(0, -1, 0), "q", c.percent);
        EXPECT_EQ(c.calls, g.fake.CallsText());
    }
}

// Checks where the 0.001 offset of a dimension goes: into y for a dimension along x, and into x
// for every other direction, coincident points included.
TEST(CDrawContext3DTest, DimensionOffsetAcrossItsDirection)
{
    struct Case
    {
        double x, y, z;
        const char* dimension;
        const char* why;
    };
    const Case cases[] = {
        { 2, 0, 0, "DrawDimension([0 0 0], [2 0 0], [0 0.001 0], [2 0 0], \"d\")", "along x: offset in y" },
        { 0, -2, 0, "DrawDimension([0 0 0], [0 -2 0], [0.001 0 0], [0 -2 0], \"d\")", "along y: offset in x" },
        { 0, 0, 3, "DrawDimension([0 0 0], [0 0 3], [0.001 0 0], [0 0 3], \"d\")", "along z: offset in x" },
        { 1, 1, 0, "DrawDimension([0 0 0], [1 1 0], [0.001 0 0], [1 1 0], \"d\")", "oblique: x comes first" },
        { 0, 0, 0, "DrawDimension([0 0 0], [0 0 0], [0.001 0 0], [0 0 0], \"d\")", "equal points: x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        // The red line set here does not last: the dimension sets its own colour 0x00C04040, that
        // is RGB(64,64,192), and line style 0.
        dc.SetLine3D(nullptr, RGB(255, 0, 0), 3);
        dc.DrawDimension3D(&g.graph, MakePoint3D(0, 0, 0), MakePoint3D(c.x, c.y, c.z), "d");
        EXPECT_EQ(std::string("SetStyle(0x00C04040, TRUE, \"Arial\", 16, 1)\n") + c.dimension + "\n",
                  g.fake.CallsText());
        // The active colour stays for what follows.
        EXPECT_EQ(RGB(64, 64, 192), dc.m_style.lineColour);
        EXPECT_EQ(0, dc.m_style.lineStyle);
    }
}
