// The 2D control's scene: extent and world window, what Clear keeps, skipped coordinates,
// object tags, recolouring and hit testing.
#include "CVt2DScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each corner is compared within 1e-12 times (1 + |expected|). A corner of 1e300 is thus checked
// relative to its size, and a corner of 0 to within 1e-12.
void ExpectBox(const VtBox& box, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(x1, box.x1, 1e-12 * (1.0 + std::fabs(x1)));
    EXPECT_NEAR(y1, box.y1, 1e-12 * (1.0 + std::fabs(y1)));
    EXPECT_NEAR(x2, box.x2, 1e-12 * (1.0 + std::fabs(x2)));
    EXPECT_NEAR(y2, box.y2, 1e-12 * (1.0 + std::fabs(y2)));
}

}  // namespace

// The world window tracks the extent while auto extent is on. Once it is off, new shapes still
// widen the extent, but the window moves only on ZoomExtent or ZoomWindow.
TEST(CVt2DSceneTest, WorldWindowFollowsTheExtentOnlyWithAutoExtent)
{
    CVt2DScene scene;
    // An empty scene reports a window of all zeros.
    ExpectBox(scene.WorldWindow(), 0, 0, 0, 0);
    scene.SetPen(RGB(255, 255, 255), 4, 3, false);
    scene.DrawLine(0, 0, 10, 5);   // invisible, but part of the extent
    ExpectBox(scene.WorldWindow(), 0, 0, 10, 5);
    scene.SetAutoExtent(false);
    // The marker at (20, -1) lies outside the current window, which must stay 0..10 by 0..5.
    scene.DrawMarker(20, -1, 0.0001);
    ExpectBox(scene.WorldWindow(), 0, 0, 10, 5);
    // ZoomExtent takes the extent that now includes the marker, (0, -1) to (20, 5).
    scene.ZoomExtent();
    {
        SCOPED_TRACE("no margin");
        ExpectBox(scene.WorldWindow(), 0, -1, 20, 5);
    }
    // Corners given in any order are sorted: (4, 3) and (1, 2) give (1, 2) to (4, 3).
    scene.ZoomWindow(4, 3, 1, 2);
    {
        SCOPED_TRACE("normalised");
        ExpectBox(scene.WorldWindow(), 1, 2, 4, 3);
    }
    // A window of zero size falls back to the whole extent.
    scene.ZoomWindow(0, 0, 0, 0);
    {
        SCOPED_TRACE("the whole drawing");
        ExpectBox(scene.WorldWindow(), 0, -1, 20, 5);
    }
}

TEST(CVt2DSceneTest, ArcsAndTextsCountWithTheirExtent)
{
    CVt2DScene scene;
    // The quarter from (1, 0) to (0, 1) about the origin spans 0..1 in both axes.
    scene.DrawArc(0, 0, 1, 0, 0, 1);   // a quarter
    ExpectBox(scene.Extent(), 0, 0, 1, 1);
    // Equal start and end points about (5, 5) give the full circle, 3..7 in both axes, so x2 and
    // y2 grow to 7.
    scene.DrawArc(5, 5, 7, 5, 7, 5);   // full circle of radius 2
    ExpectBox(scene.Extent(), 0, 0, 7, 7);
    // The text box runs from x 10 to 14 and from y 0 to 2, so it only raises x2 to 14.
    scene.DrawText(10, 0, 0, 2, "abcd");   // 0.5 x 2 x 4 = 4 wide
    ExpectBox(scene.Extent(), 0, 0, 14, 7);
    // Turned by 90, the text's length of 1 runs up from (20, 0) to y 1. So x2 becomes 20 and y2
    // stays 7.
    scene.DrawText(20, 0, 90, 1, "ab");   // turned: 1 wide, upwards
    ExpectBox(scene.Extent(), 0, 0, 20, 7);
}

// Clear drops shapes, extent, menu and title, but keeps the pen and the selection switch.
TEST(CVt2DSceneTest, ClearKeepsPenAutoExtentAndSelection)
{
    CVt2DScene scene;
    scene.SetPen(RGB(1, 2, 3), 1, 0, true);
    scene.EnableSelection(false);
    // A tag set before Clear must not carry over to shapes drawn after it.
    scene.SetObjectTag(5, 2);
    scene.DrawLine(0, 0, 1, 1);
    scene.SetTitle("Titel", 36, 25);
    scene.AddMenuItem("Eintrag", 1, true, false);
    scene.Clear();
    EXPECT_TRUE(scene.Shapes().empty());
    EXPECT_TRUE(scene.Extent().bEmpty);
    EXPECT_TRUE(scene.Menu().empty());
    EXPECT_EQ("", scene.GetTitle().text);
    EXPECT_EQ(RGB(1, 2, 3), scene.Pen().colour);
    EXPECT_FALSE(scene.SelectionEnabled());
    scene.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(0, scene.Shapes().back().nTag) << "tags end with Clear";
}

TEST(CVt2DSceneTest, NonFiniteCoordinatesAreSkipped)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double xs[] = { 0, nan, 1 };
    const double ys[] = { 0, 1, 1 };
    CVt2DScene scene;
    // Each shape below has one infinite or NaN value and must be dropped whole, leaving no shape
    // and an empty extent.
    scene.DrawLine(0, 0, inf, 1);
    scene.DrawPolygon(3, xs, ys);
    scene.DrawText(0, 0, nan, 1, "x");
    scene.DrawDimension(0, 0, 1, 0, nan, 0, 1, 1, "");
    scene.DrawArc(0, 0, 1, 0, 0, inf);
    EXPECT_TRUE(scene.Shapes().empty());
    EXPECT_TRUE(scene.Extent().bEmpty);
    // A count of 0 or below draws nothing, even with valid arrays.
    scene.DrawPolygon(0, xs, ys);
    scene.DrawPolygon(-5, xs, ys);
    EXPECT_TRUE(scene.Shapes().empty()) << "no points, nothing drawn";
    // Values of ±1e300 are finite and must be kept as they are.
    scene.DrawLine(-1e300, 0, 1e300, 1);
    {
        SCOPED_TRACE("huge but finite is kept");
        ExpectBox(scene.Extent(), -1e300, 0, 1e300, 1);
    }
}

TEST(CVt2DSceneTest, DimensionWritesTheMeasuredLengthUnlessGivenOrBlank)
{
    CVt2DScene scene;
    // From (0, 0) to (3, 4) the measured length is 5, written with a decimal comma and two places
    // as 5,00.
    scene.DrawDimension(0, 0, 3, 4, 0, -1, 0.2, 0.1, "");
    ASSERT_EQ(Vt2DShape::Text, scene.Shapes().back().kind);
    EXPECT_EQ("5,00", scene.Shapes().back().text);
    bool bLine = false;   // the dimension line lies at the offsets
    // The offsets (0, -1) move the measured points to (0, -1) and (3, 3), and one two-point shape
    // must lie exactly there.
    for (const Vt2DShape& shape : scene.Shapes())
        bLine = bLine || (shape.pts.size() == 2 && shape.pts[0].x == 0.0 && shape.pts[0].y == -1.0 &&
                          shape.pts[1].x == 3.0 && shape.pts[1].y == 3.0);
    EXPECT_TRUE(bLine);
    scene.Clear();
    // A blank label suppresses the text, while an empty label asks for the measured length.
    scene.DrawDimension(0, 0, 3, 0, 0, 0, 0.2, 0.1, " ");
    for (const Vt2DShape& shape : scene.Shapes())
        EXPECT_NE(Vt2DShape::Text, shape.kind);
    scene.DrawDimension(2, 2, 2, 2, 0, 0, 0.2, 0.1, "x");
    EXPECT_FALSE(scene.Shapes().empty()) << "zero length is accepted";
}

// Only shapes drawn with a non-zero tag and the pick flag can be hit. The result is the object id,
// and the kind given to SetObjectTag is written to nKind.
TEST(CVt2DSceneTest, HitTestFindsTaggedPickableShapesTopmostFirst)
{
    CVt2DScene scene;
    scene.SetPen(0, 0, 3, true);
    scene.SetObjectTag(1, 2);
    scene.DrawLine(0, 0, 10, 0);
    scene.SetObjectTag(2, 3);
    scene.SetPen(0, 4, 3, true);
    scene.DrawRectangle(2, -1, 4, 1);   // invisible pick area, not filled
    scene.SetObjectTag(3, 2);
    scene.SetPen(0, 0, 3, true);
    scene.DrawText(0, 5, 0, 1, "Text");
    scene.SetObjectTag(4, 2);
    scene.SetPen(0, 0, 3, false);
    scene.DrawLine(0, 8, 10, 8);   // tagged but drawn without the pick flag
    // Tag 0 ends tagging for the line below.
    scene.SetObjectTag(0, 0);
    scene.SetPen(0, 0, 3, true);
    scene.DrawLine(0, 10, 10, 10);   // not tagged

    struct Case
    {
        double x, y;
        long id;
        long kind;
        const char* why;
    };
    // With tolerance 0.1, (8, 0.05) lies 0.05 from the line at y 0 and hits, while (8, 0.5) lies
    // 0.5 away and misses. "Text" of height 1 is 0.5 x 1 x 4 = 2 wide, so its box is x 0..2 by y
    // 5..6.
    const Case cases[] = {
        { 8, 0.05, 1, 2, "near the line" },
        { 8, 0.5, 0, 0, "too far from the line" },
        { 3, 0.5, 2, 3, "inside the pick rectangle, drawn last" },
        { 1.5, 5.5, 3, 2, "inside the text's box" },
        { 2.5, 5.5, 0, 0, "right of the text" },
        { 5, 8, 0, 0, "no pick flag" },
        { 5, 10, 0, 0, "no tag" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Set to -1 so that an unwritten kind would show. It is only compared when a hit is
        // expected.
        long nKind = -1;
        EXPECT_EQ(c.id, scene.HitTest(c.x, c.y, 0.1, &nKind));
        if (c.id != 0) {
            EXPECT_EQ(c.kind, nKind);
        }
    }
}

TEST(CVt2DSceneTest, SetObjectColorRecoloursOneObject)
{
    CVt2DScene scene;
    scene.SetPen(RGB(0, 0, 0), 0, 3, true);
    scene.SetObjectTag(7, 2);
    scene.DrawRectangle(0, 0, 1, 1);
    scene.SetObjectTag(8, 2);
    scene.DrawLine(0, 0, 1, 1);
    // Recolouring object 7 sets its colour, line and fill values, while the line tagged 8 keeps
    // colour 0.
    scene.SetObjectColor(7, 0x4040C0, 1, 1);
    EXPECT_EQ(0x4040C0u, scene.Shapes()[0].pen.colour);
    EXPECT_EQ(1, scene.Shapes()[0].pen.nLine);
    EXPECT_EQ(1, scene.Shapes()[0].pen.nFill);
    EXPECT_EQ(0u, scene.Shapes()[1].pen.colour);
}
