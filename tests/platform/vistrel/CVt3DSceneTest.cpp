// The 3D control's scene: scenes swapped in by UpdateScene, profile ids, the menu rule, view
// states, solids from unknown profiles.
#include "CVt3DScene.h"

#include <gtest/gtest.h>

#include <cmath>

// Add fills a pending scene. UpdateScene makes that scene the shown one and starts an empty
// pending scene, so each update shows exactly what was added since the last one.
TEST(CVt3DSceneTest, UpdateSceneShowsWhatWasBuiltSinceTheLastOne)
{
    CVt3DScene scene;
    const float line[] = { 0, 0, 0, 1, 1, 1 };
    Vt3DItem item;
    item.pts.assign(line, line + 6);
    scene.Add(item);
    EXPECT_TRUE(scene.Items().empty()) << "pending until UpdateScene";
    scene.UpdateScene();
    EXPECT_EQ(1u, scene.Items().size());
    scene.Add(item);
    scene.Add(item);
    EXPECT_EQ(1u, scene.Items().size());
    scene.UpdateScene();
    EXPECT_EQ(2u, scene.Items().size()) << "a new scene, not added to the old one";
    // Index 4 is the second point's y.
    item.pts[4] = NAN;
    scene.Add(item);
    scene.UpdateScene();
    // The skipped item was the only one, so the shown scene is empty and the earlier two items are
    // gone.
    EXPECT_TRUE(scene.Items().empty()) << "a point that is not finite is skipped";
}

TEST(CVt3DSceneTest, ProfilesAndSolids)
{
    CVt3DScene scene;
    const float square[] = { 0, 0, 1, 0, 1, 1, 0, 1, 0, 0 };
    const float a[] = { 0, 0, 0 };
    const float b[] = { 0, 0, 5 };
    // Profile ids count from 1 within the pending scene, and even a profile of no points gets the
    // next id.
    EXPECT_EQ(1, scene.AddProfile(5, square));
    EXPECT_EQ(2, scene.AddProfile(0, nullptr));
    // Id -1 uses profile 1 and marks that end negative. Id 3 does not exist, so that solid is not
    // built.
    scene.Extrude(a, b, -1, 1);
    scene.Extrude(a, b, 3, 1);   // unknown id
    scene.UpdateScene();
    ASSERT_EQ(1u, scene.Items().size());
    // The square's 5 points repeat the first one at the end, so 4 points, or 8 floats, remain.
    EXPECT_EQ(8u, scene.Items()[0].profile1.size()) << "the closing point is dropped";
    EXPECT_TRUE(scene.Items()[0].bNegative1);
    EXPECT_FALSE(scene.Items()[0].bNegative2);
    // After UpdateScene, profile ids start again at 1.
    EXPECT_EQ(1, scene.AddProfile(4, square)) << "a new table with the new scene";
}

// The menu survives UpdateScene, but the first item added after it replaces the old menu instead
// of extending it.
TEST(CVt3DSceneTest, FirstMenuItemAfterUpdateSceneStartsANewMenu)
{
    CVt3DScene scene;
    scene.AddMenuItem("Perspektive merken", 10, true, false);
    scene.AddMenuItem("-------", 0x800, false, false);
    EXPECT_EQ(2u, scene.Menu().size());
    scene.UpdateScene();
    EXPECT_EQ(2u, scene.Menu().size()) << "kept while no item comes";
    scene.AddMenuItem("Perspektive wiederherstellen", 20, true, false);
    ASSERT_EQ(1u, scene.Menu().size());
    EXPECT_EQ(20, scene.Menu()[0].id);
}

TEST(CVt3DSceneTest, ViewStateRoundTripAndRefusals)
{
    CVt3DScene scene;
    float state[CVt3DScene::kViewStateSize];
    scene.GetViewState(state);
    state[0] = 45.0f;
    state[3] = 2.0f;
    // A state with finite values and a zoom at index 3 above 0 is taken as given.
    EXPECT_TRUE(scene.SetViewState(state));
    float back[CVt3DScene::kViewStateSize];
    scene.GetViewState(back);
    EXPECT_EQ(45.0f, back[0]);
    EXPECT_EQ(2.0f, back[3]);

    float bad[CVt3DScene::kViewStateSize];
    scene.GetViewState(bad);
    bad[1] = INFINITY;
    // A refused state returns false and leaves the view as it was.
    EXPECT_FALSE(scene.SetViewState(bad));
    scene.GetViewState(bad);
    bad[3] = 0.0f;
    EXPECT_FALSE(scene.SetViewState(bad)) << "zoom must be positive";
    scene.GetViewState(back);
    EXPECT_EQ(45.0f, back[0]) << "unchanged";
}
