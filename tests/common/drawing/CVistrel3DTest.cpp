// The 3D graph-control wrapper: every method reaches the control as one dispatch call with its
// id and argument types; the double's scene answers like the control.
#include "CVistrel3D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeGraph3D.h"
#include "WrapperCallTable.h"

TEST(CVistrel3DTest, EveryMethodIsOneCallWithItsTypes)
{
    // Points are three floats each, and the counts passed to the wrapper are point counts, so
    // DrawLineStrip(2, square) records the first 2 × 3 = 6 values. The outline for AddProfile
    // holds 3 points of two values each.
    static const float p0[] = { 0, 0, 0 };
    static const float p1[] = { 1, 0, 0 };
    static const float p2[] = { 1, 1, 0 };
    static const float p3[] = { 0, 1, 0.5f };
    static const float square[] = { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0 };
    static const float outline[] = { 0, 0, 1, 0, 1, 1 };
    static const float lengths[] = { 2, 3 };
    // Eight values, matching the size GetViewStateSize reports.
    static const float state[] = { -20, 15, 0, 1, 0, 0, 0, 0 };
    // Shared output buffer with room for the 18 floats of GetTriangles; it is static so the
    // capture-free lambdas can use it.
    static float out[64] = {};
    static long nOut = 0;
    static double dIn[] = { 1.0 };
    // Entries follow method-table order (ReservedN at place N, DrawPolygonPtr third). UpdateScene
    // comes first, so AddProfile gets a fresh scene's first id, 1. Triangulate(4, square) = 18
    // counts floats: the square splits into 2 triangles of 3 points with 3 coordinates each.
    const WrapperCall<CVistrel3D> cases[] = {
        { [](CVistrel3D& g) { g.UpdateScene(); }, "UpdateScene()" },
        { [](CVistrel3D& g) { g.DrawLineStrip(2, square); }, "DrawLineStrip(2, [0 0 0 1 0 0])" },
        { [](CVistrel3D& g) { g.DrawPolygonPtr(4, square, TRUE); },
          "DrawPolygonPtr(4, [0 0 0 1 0 0 1 1 0 0 1 0], TRUE)" },
        { [](CVistrel3D& g) { g.Reserved4(out, TRUE, FALSE); }, "Reserved4([?], TRUE, FALSE)" },
        { [](CVistrel3D& g) { EXPECT_EQ(1, g.AddProfile(3, outline)); }, "AddProfile(3, [0 0 1 0 1 1]) = 1" },
        { [](CVistrel3D& g) { g.Extrude(p0, p3, -1, -1, 0); }, "Extrude([0 0 0], [0 1 0.5], -1, -1, 0)" },
        { [](CVistrel3D& g) { g.SetWindowRect(0, 0, 300, 200); }, "SetWindowRect(0, 0, 300, 200)" },
        { [](CVistrel3D& g) { g.Reserved8(1); }, "Reserved8(1)" },
        { [](CVistrel3D& g) { g.Reserved9(out, "a"); }, "Reserved9([?], \"a\")" },
        { [](CVistrel3D& g) { g.Reserved10(1, out, 2, 3); }, "Reserved10(1, [?], 2, 3)" },
        { [](CVistrel3D& g) { g.DrawQuad(p0, p1, p2, p3, TRUE); },
          "DrawQuad([0 0 0], [1 0 0], [1 1 0], [0 1 0.5], TRUE)" },
        { [](CVistrel3D& g) { g.SetBackground(0x00C8C8C8); }, "SetBackground(0x00C8C8C8)" },
        { [](CVistrel3D& g) { g.DrawText(p0, p1, 0.25f, 1, "Pfahl"); },
          "DrawText([0 0 0], [1 0 0], 0.25, 1, \"Pfahl\")" },
        { [](CVistrel3D& g) { g.DrawLineLoad(p0, p1, p2, 0.1f, 1, 2, 3, "q1", "q2"); },
          "DrawLineLoad([0 0 0], [1 0 0], [1 1 0], 0.1, 1, 2, 3, \"q1\", \"q2\")" },
        { [](CVistrel3D& g) { g.DrawLoadArrows(2, square, p1, 0.5f, lengths, "H"); },
          "DrawLoadArrows(2, [0 0 0 1 0 0], [1 0 0], 0.5, [2 3], \"H\")" },
        { [](CVistrel3D& g) { g.SetStyle(0x011E5584, TRUE, "Arial", 16, 0.5f); },
          "SetStyle(0x011E5584, TRUE, \"Arial\", 16, 0.5)" },
        { [](CVistrel3D& g) { g.DrawLabel(p2, "x=1,00"); }, "DrawLabel([1 1 0], \"x=1,00\")" },
        { [](CVistrel3D& g) { g.DrawDimension(p0, p1, p2, p3, "1,00"); },
          "DrawDimension([0 0 0], [1 0 0], [1 1 0], [0 1 0.5], \"1,00\")" },
        { [](CVistrel3D& g) { g.Reserved19(1, TRUE, 2, 3); }, "Reserved19(1, TRUE, 2, 3)" },
        { [](CVistrel3D& g) { g.Reserved20(1, "b"); }, "Reserved20(1, \"b\")" },
        { [](CVistrel3D& g) { g.Reserved21(out, out, 1, "c", "d", "e"); },
          "Reserved21([?], [?], 1, \"c\", \"d\", \"e\")" },
        { [](CVistrel3D& g) { g.DrawDirectionMarker(p0, p1, p2, 0.2f, FALSE); },
          "DrawDirectionMarker([0 0 0], [1 0 0], [1 1 0], 0.2, FALSE)" },
        { [](CVistrel3D& g) { g.ShowAxes(TRUE, FALSE, TRUE); }, "ShowAxes(TRUE, FALSE, TRUE)" },
        { [](CVistrel3D& g) { g.Reserved24(1, out, &nOut, out); }, "Reserved24(1, [?], [?], [?])" },
        { [](CVistrel3D& g) { g.Reserved25(1, &nOut, out, TRUE); }, "Reserved25(1, [?], [?], TRUE)" },
        { [](CVistrel3D& g) { EXPECT_EQ(0, g.Reserved26(1, &nOut, out)); }, "Reserved26(1, [?], [?]) = 0" },
        { [](CVistrel3D& g) { g.Reserved27(1, out, 2, 3, 4, 5); }, "Reserved27(1, [?], 2, 3, 4, 5)" },
        { [](CVistrel3D& g) { g.Reserved28(1, dIn, 2, 3, 4, 5, "f", 6); },
          "Reserved28(1, [?], 2, 3, 4, 5, \"f\", 6)" },
        { [](CVistrel3D& g) { g.Reserved29(out, "g", TRUE); }, "Reserved29([?], \"g\", TRUE)" },
        { [](CVistrel3D& g) { EXPECT_EQ(8, g.GetViewStateSize()); }, "GetViewStateSize() = 8" },
        { [](CVistrel3D& g) { g.GetViewState(out); }, "GetViewState(out)" },
        { [](CVistrel3D& g) { g.SetViewState(state); }, "SetViewState([-20 15 0 1 0 0 0 0])" },
        { [](CVistrel3D& g) { g.SaveAsBitmap("3D.bmp"); }, "SaveAsBitmap(\"3D.bmp\")" },
        { [](CVistrel3D& g) { g.Reserved34(out, out, out, out, TRUE); },
          "Reserved34([?], [?], [?], [?], TRUE)" },
        { [](CVistrel3D& g) { g.Reserved35(1, TRUE, FALSE); }, "Reserved35(1, TRUE, FALSE)" },
        { [](CVistrel3D& g) { g.AddMenuItem("Perspektive merken", 10, TRUE, FALSE); },
          "AddMenuItem(\"Perspektive merken\", 10, TRUE, FALSE)" },
        { [](CVistrel3D& g) { g.Reserved37(out, out, 1, 2); }, "Reserved37([?], [?], 1, 2)" },
        { [](CVistrel3D& g) { g.SetAxisLabels(TRUE, "X", "-Z", "-Y"); },
          "SetAxisLabels(TRUE, \"X\", \"-Z\", \"-Y\")" },
        { [](CVistrel3D& g) { EXPECT_EQ(18, g.Triangulate(4, square)); },
          "Triangulate(4, [0 0 0 1 0 0 1 1 0 0 1 0]) = 18" },
        { [](CVistrel3D& g) { EXPECT_EQ(18, g.GetTriangles(out)); }, "GetTriangles(out) = 18" },
        { [](CVistrel3D& g) { g.Reserved41(out, out, 1, "h", TRUE); }, "Reserved41([?], [?], 1, \"h\", TRUE)" },
        { [](CVistrel3D& g) { g.Reserved42(1, 2); }, "Reserved42(1, 2)" },
        { [](CVistrel3D& g) { EXPECT_EQ(0, g.Reserved43(&nOut)); }, "Reserved43([?]) = 0" },
        { [](CVistrel3D& g) { g.Reserved44(1, &nOut); }, "Reserved44(1, [?])" },
        { [](CVistrel3D& g) { EXPECT_EQ(0, g.Reserved45(1)); }, "Reserved45(1) = 0" },
        { [](CVistrel3D& g) { g.AboutBox(); }, "AboutBox()" },
    };
    FakeGraph3D fake;
    CVistrel3D graph;
    fake.Attach(graph);
    ExpectOneCallEach(fake, graph, cases);
    // The fan's first triangle is points 0, 1 and 2 of square: (0 0 0), (1 0 0), (1 1 0).
    const float firstTriangle[] = { 0, 0, 0, 1, 0, 0, 1, 1, 0 };
    EXPECT_EQ(std::vector<float>(firstTriangle, firstTriangle + 9), std::vector<float>(out, out + 9))
        << "the fan from the first point";
}

TEST(CVistrel3DTest, UnattachedWrapperAnswersZero)
{
    const float pts[] = { 0, 0, 0, 1, 0, 0, 1, 1, 0 };
    CVistrel3D graph;
    // With no control attached, every answer checked is 0, even for a null profile pointer, and
    // UpdateScene can still be called.
    EXPECT_EQ(0, graph.GetViewStateSize());
    EXPECT_EQ(0, graph.Triangulate(3, pts));
    EXPECT_EQ(0, graph.AddProfile(0, nullptr));
    graph.UpdateScene();
}

TEST(CVistrel3DTest, DoubleFailsPolygonsOnRequestAndTakesSetTriangles)
{
    const float pts[] = { 0, 0, 0, 1, 0, 0, 1, 1, 0 };
    FakeGraph3D fake;
    CVistrel3D graph;
    fake.Attach(graph);
    // Id 3 is DrawPolygonPtr, the third entry of the method table.
    fake.FailCall(3);
    bool bThrown = false;
    try {
        graph.DrawPolygonPtr(3, pts, TRUE);
    } catch (COleDispatchException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    // Only the failing id throws, so this call goes through; a throw here would end the test.
    graph.DrawLineStrip(2, pts);   // others still work

    // The set result replaces the double's own triangulation: Triangulate returns its 9 values and
    // GetTriangles copies them, so out[8] is 9.
    fake.SetTriangulation({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    EXPECT_EQ(9, graph.Triangulate(3, pts));
    float out[9] = {};
    graph.GetTriangles(out);
    EXPECT_EQ(9.0f, out[8]);
    // After the reset, the fan of the three points comes back, and its last value, the z of (1, 1,
    // 0), is 0.
    fake.ResetTriangulation();
    graph.Triangulate(3, pts);
    graph.GetTriangles(out);
    EXPECT_EQ(0.0f, out[8]) << "the control's own result again";

    // Profile ids restart with each scene.
    EXPECT_EQ(1, graph.AddProfile(3, pts));
    EXPECT_EQ(2, graph.AddProfile(3, pts));
    // UpdateScene starts a new scene, so the next profile id is 1 again.
    graph.UpdateScene();
    EXPECT_EQ(1, graph.AddProfile(3, pts));
}
