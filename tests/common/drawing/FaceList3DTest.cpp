// The face list of round solids: its faces and how they are sent.
#include "FaceList3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

// Four sides give four side faces and two caps. Every corner lies at distance 1 from the axis
// through x=1, y=1, and at one of its ends, z=0 or z=3.
TEST(FaceList3DTest, PrismFacesLieOnTheCircleAboutTheAxis)
{
    Graph3D g;
    FaceList3D faces(&g.graph, RGB(255, 0, 0), 0);
    faces.AddCircularSolid(4, 0, MakePoint3D(1, 1, 0), MakePoint3D(1, 1, 3), 2);
    ASSERT_EQ(4u + 2u, faces.Polygons().size());
    for (const XYZVector& face : faces.Polygons()) {
        for (const XYZ& p : face) {
            EXPECT_NEAR(1.0, std::hypot(p.x - 1, p.y - 1), 1e-12);
            EXPECT_TRUE(p.z == 0 || p.z == 3);
        }
    }
    // A side joins both ends; the caps lie at the ends.
    EXPECT_EQ(4u, faces.Polygons()[0].size());
    EXPECT_EQ(0, faces.Polygons()[0][0].z);
    EXPECT_EQ(3, faces.Polygons()[0][2].z);
    EXPECT_EQ(0, faces.Polygons()[4][0].z);
    EXPECT_EQ(3, faces.Polygons()[5][0].z);

    faces.Draw();
    // The style call comes first, with the colour RGB(255, 0, 0) written as 0x000000FF. After it
    // each of the six faces goes out in its own DrawPolygonPtr call.
    EXPECT_EQ("SetStyle(0x000000FF, FALSE, \"\", 0, 0)", g.fake.Calls()[0]);
    EXPECT_EQ(6u, g.fake.Calls("DrawPolygonPtr").size());
}

TEST(FaceList3DTest, NothingForTooFewSidesAZeroAxisOrNoControl)
{
    Graph3D g;
    FaceList3D faces(&g.graph, 0, 1);
    // Two sides are too few, and an axis of zero length adds nothing. So Draw sends no call at
    // all, not even the style.
    faces.AddCircularSolid(2, 0, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 1), 1);
    faces.AddCircularSolid(8, 0, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 0), 1);
    EXPECT_TRUE(faces.Polygons().empty());
    faces.Draw();
    EXPECT_EQ("", g.fake.CallsText());

    // Without a control the faces are still built: eight sides plus two caps. Draw must then
    // return without sending anything.
    FaceList3D unbound(nullptr, 0, 1);
    unbound.AddCircularSolid(8, 0, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 1);
    EXPECT_EQ(10u, unbound.Polygons().size());
    unbound.Draw();
}
