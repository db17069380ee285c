// The 2D graph-control wrapper: every method reaches the control as one dispatch call with its
// id and argument types (checked by the recording double against the control's method table).
#include "CVistrel2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeGraph2D.h"
#include "WrapperCallTable.h"

namespace {

// VariantInit runs first so the fields not set here are defined. The recording double lists such
// arguments quoted, so Reserved4(v1, v2) shows as Reserved4("1", "2").
VARIANT MakeLong(long n)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

}  // namespace

TEST(CVistrel2DTest, EveryMethodIsOneCallWithItsTypes)
{
    // Static so the capture-free lambdas can use them. DrawPolygon(3, xs, ys) is recorded with
    // three values from each array, while array parameters whose length the recording does not
    // take, such as xs in Reserved41, show as [?].
    static const double xs[] = { 0.0, 2.0, 2.0 };
    static const double ys[] = { 0.0, 0.0, 1.5 };
    // Output targets for out-parameters, static for the same reason as xs.
    static double dOut[1] = { 0.0 };
    static long nOut = 0;
    // Local VARIANTs can't be reached without a capture, so only the Reserved4 case captures by
    // reference.
    const VARIANT v1 = MakeLong(1);
    const VARIANT v2 = MakeLong(2);
    // Each case is a call plus the one line the double must record for it. Entries follow
    // method-table order (ReservedN at place N, DrawLine third), which is how FailCall(3) in a
    // later test reaches DrawLine. Results follow " = ", and colours are written in hex: RGB(64,
    // 64, 192) becomes 0x00C04040 because a COLORREF keeps red in its low byte.
    const WrapperCall<CVistrel2D> cases[] = {
        { [](CVistrel2D& g) { g.Clear(); }, "Clear()" },
        { [](CVistrel2D& g) { g.SetAutoExtent(TRUE); }, "SetAutoExtent(TRUE)" },
        { [](CVistrel2D& g) { g.DrawLine(1, 2, 3.5, -4); }, "DrawLine(1, 2, 3.5, -4)" },
        { [&](CVistrel2D& g) { g.Reserved4(v1, v2); }, "Reserved4(\"1\", \"2\")" },
        { [](CVistrel2D& g) { g.DrawPolygon(3, xs, ys); }, "DrawPolygon(3, [0 2 2], [0 0 1.5])" },
        { [](CVistrel2D& g) { g.DrawRectangle(0, 0, 1, 0); }, "DrawRectangle(0, 0, 1, 0)" },
        { [](CVistrel2D& g) { g.DrawText(1, 2, 90, 0.25, "Größe"); }, "DrawText(1, 2, 90, 0.25, \"Größe\")" },
        { [](CVistrel2D& g) { g.Reserved8(1, 2, 3, 4, "a"); }, "Reserved8(1, 2, 3, 4, \"a\")" },
        { [](CVistrel2D& g) { g.DrawTextLine(0, 0, 4, 0, 180, 0.5, "q"); },
          "DrawTextLine(0, 0, 4, 0, 180, 0.5, \"q\")" },
        { [](CVistrel2D& g) { g.Reserved10(1, 2, 3, 4, 5, 6, "b"); }, "Reserved10(1, 2, 3, 4, 5, 6, \"b\")" },
        { [](CVistrel2D& g) { g.DrawDimension(0, 0, 4, 0, 1, -1, 0.2, 0.1, "", 2, FALSE, 0); },
          "DrawDimension(0, 0, 4, 0, 1, -1, 0.2, 0.1, \"\", 2, FALSE, 0)" },
        { [](CVistrel2D& g) { g.Reserved12(1, 2, 3, 4, 5, 6, 7, 8, "c", 9, TRUE, 10); },
          "Reserved12(1, 2, 3, 4, 5, 6, 7, 8, \"c\", 9, TRUE, 10)" },
        { [](CVistrel2D& g) { g.Reserved13(1, 2, 3, 4, 5, 6, 7, 8, "d", 9, 10); },
          "Reserved13(1, 2, 3, 4, 5, 6, 7, 8, \"d\", 9, 10)" },
        { [](CVistrel2D& g) { g.Reserved14(1, 2, 3, 4, 5, 6, 7, 8, "e", 9, 10); },
          "Reserved14(1, 2, 3, 4, 5, 6, 7, 8, \"e\", 9, 10)" },
        { [](CVistrel2D& g) { g.Refresh(); }, "Refresh()" },
        { [](CVistrel2D& g) { g.SetWindowRect(0, 0, 640, 480); }, "SetWindowRect(0, 0, 640, 480)" },
        { [](CVistrel2D& g) { g.EnableSelection(FALSE); }, "EnableSelection(FALSE)" },
        { [](CVistrel2D& g) { g.Reserved18(1, 2, 3); }, "Reserved18(1, 2, 3)" },
        { [](CVistrel2D& g) { g.Reserved19(1, 2, 3, 4, 5, 6); }, "Reserved19(1, 2, 3, 4, 5, 6)" },
        { [](CVistrel2D& g) { g.Reserved20(1, 2, 3, 4, 5, 6); }, "Reserved20(1, 2, 3, 4, 5, 6)" },
        { [](CVistrel2D& g) { g.SetObjectTag(7, 3); }, "SetObjectTag(7, 3)" },
        { [](CVistrel2D& g) { g.DrawArrowText(1.5f, 2, 0, -0.25f, 3, "L"); },
          "DrawArrowText(1.5, 2, 0, -0.25, 3, \"L\")" },
        { [](CVistrel2D& g) { g.DrawLoadBand(0, 0, 4, 0, -0.5f, 0, 1, 2, "q1", "q2"); },
          "DrawLoadBand(0, 0, 4, 0, -0.5, 0, 1, 2, \"q1\", \"q2\")" },
        { [](CVistrel2D& g) { g.DrawArc(0, 0, 1, 0, 0, 1); }, "DrawArc(0, 0, 1, 0, 0, 1)" },
        { [](CVistrel2D& g) { g.Reserved25(1, 2, 3); }, "Reserved25(1, 2, 3)" },
        { [](CVistrel2D& g) { g.Reserved26(TRUE); }, "Reserved26(TRUE)" },
        { [](CVistrel2D& g) { g.Reserved27(5); }, "Reserved27(5)" },
        { [](CVistrel2D& g) { g.Reserved28(6); }, "Reserved28(6)" },
        { [](CVistrel2D& g) { g.DrawMarker(1, 1, 0.0001); }, "DrawMarker(1, 1, 0.0001)" },
        { [](CVistrel2D& g) { g.SetTitle("Biegemoment", 36, 25); }, "SetTitle(\"Biegemoment\", 36, 25)" },
        { [](CVistrel2D& g) { EXPECT_EQ(3.0, g.GetTextWidth(2, "abc")); }, "GetTextWidth(2, \"abc\") = 3" },
        { [](CVistrel2D& g) { EXPECT_EQ(0.0, g.Reserved32(1, "x")); }, "Reserved32(1, \"x\") = 0" },
        { [](CVistrel2D& g) { EXPECT_EQ(0.0, g.Reserved33(1, "x")); }, "Reserved33(1, \"x\") = 0" },
        { [](CVistrel2D& g) { g.ZoomWindow(0, 0, 0, 0); }, "ZoomWindow(0, 0, 0, 0)" },
        { [](CVistrel2D& g) { g.SetPen(RGB(64, 64, 192), 4, 3, TRUE); }, "SetPen(0x00C04040, 4, 3, TRUE)" },
        { [](CVistrel2D& g) { g.Reserved36(1, 2, 3, 4, 5, 6); }, "Reserved36(1, 2, 3, 4, 5, 6)" },
        { [](CVistrel2D& g) { g.SetObjectColor(7, 0x4040C0, 1, 1); }, "SetObjectColor(7, 0x004040C0, 1, 1)" },
        { [](CVistrel2D& g) { g.SaveAsEmf("2D.emf"); }, "SaveAsEmf(\"2D.emf\")" },
        { [](CVistrel2D& g) { g.Reserved39(1, 2, 3, 4, 5, 6); }, "Reserved39(1, 2, 3, 4, 5, 6)" },
        { [](CVistrel2D& g) { g.Reserved40(1, 2, 3, 4, 5, "f"); }, "Reserved40(1, 2, 3, 4, 5, \"f\")" },
        { [](CVistrel2D& g) { g.Reserved41(1, xs, 2, 3, 4, 5); }, "Reserved41(1, [?], 2, 3, 4, 5)" },
        { [](CVistrel2D& g) { g.Reserved42(1, xs, 2, 3, 4, 5, "g", 6, 7); },
          "Reserved42(1, [?], 2, 3, 4, 5, \"g\", 6, 7)" },
        { [](CVistrel2D& g) { g.Reserved43(TRUE, 2); }, "Reserved43(TRUE, 2)" },
        { [](CVistrel2D& g) { g.Reserved44("h"); }, "Reserved44(\"h\")" },
        { [](CVistrel2D& g) { g.DrawArrowLine(1, 2, 3, 4, -1, 0, 0, TRUE); },
          "DrawArrowLine(1, 2, 3, 4, -1, 0, 0, TRUE)" },
        { [](CVistrel2D& g) { g.Reserved46(1, xs, 2, 3, 4); }, "Reserved46(1, [?], 2, 3, 4)" },
        { [](CVistrel2D& g) { EXPECT_EQ(0, g.Reserved47(1)); }, "Reserved47(1) = 0" },
        { [](CVistrel2D& g) { g.Reserved48(1, &nOut); }, "Reserved48(1, [?])" },
        { [](CVistrel2D& g) { g.Reserved49(); }, "Reserved49()" },
        { [](CVistrel2D& g) { g.Reserved50(1, 2, dOut, dOut); }, "Reserved50(1, 2, [?], [?])" },
        { [](CVistrel2D& g) {
             // The outputs start at 9 but are recorded only as out, so the expected line does not
             // depend on what the double writes back.
             double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
             g.GetWorldWindow(&x1, &y1, &x2, &y2);
         },
          "GetWorldWindow(out, out, out, out)" },
        { [](CVistrel2D& g) { g.Reserved52(FALSE); }, "Reserved52(FALSE)" },
        { [](CVistrel2D& g) { g.AddMenuItem("-------", 2048, FALSE, FALSE); },
          "AddMenuItem(\"-------\", 2048, FALSE, FALSE)" },
        { [](CVistrel2D& g) { g.Reserved54(TRUE, FALSE, "i", TRUE, "j"); },
          "Reserved54(TRUE, FALSE, \"i\", TRUE, \"j\")" },
        { [](CVistrel2D& g) { g.ZoomExtent(); }, "ZoomExtent()" },
        { [](CVistrel2D& g) { g.Reserved56("k"); }, "Reserved56(\"k\")" },
        { [](CVistrel2D& g) { g.Reserved57(1, 2, 3, 4, 5, "l"); }, "Reserved57(1, 2, 3, 4, 5, \"l\")" },
        { [](CVistrel2D& g) { g.AboutBox(); }, "AboutBox()" },
    };
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    // Runs every case on the attached wrapper and checks that each one produced exactly its
    // expected call.
    ExpectOneCallEach(fake, graph, cases);
}

TEST(CVistrel2DTest, UnattachedWrapperDoesNothingAndAnswersZero)
{
    CVistrel2D graph;
    graph.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(0.0, graph.GetTextWidth(2, "abc"));
    // Preset to 9 so an untouched out-parameter can be told apart from one set to 0.
    double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
    graph.GetWorldWindow(&x1, &y1, &x2, &y2);
    EXPECT_EQ(9.0, x1) << "nothing written";
    // The rectangle starts non-empty, so the check shows that the wrapper empties it rather than
    // leaving it alone.
    CRect rc(1, 1, 2, 2);
    graph.GetClientRect(&rc);
    EXPECT_TRUE(rc.IsRectEmpty());
}

TEST(CVistrel2DTest, DoubleAnswersWorldWindowClientSizeAndFailures)
{
    FakeGraph2D fake;
    CVistrel2D graph;
    // 640 x 480 becomes the client size the wrapper reports.
    fake.Attach(graph, 640, 480);
    CRect rc;
    graph.GetClientRect(&rc);
    EXPECT_EQ(CRect(0, 0, 640, 480), rc);

    graph.Clear();
    graph.SetPen(RGB(255, 255, 255), 4, 3, FALSE);
    graph.DrawLine(-1, 2, 5, 10);
    graph.DrawMarker(7, -3, 0.0001);
    // ZoomExtent makes the world window the extent of what was drawn: x from -1 (line start) to 7
    // (marker), y from -3 (marker) to 10 (line end). The exact values show that neither the pen
    // width nor the marker size widens it.
    graph.ZoomExtent();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    graph.GetWorldWindow(&x1, &y1, &x2, &y2);
    EXPECT_EQ(-1.0, x1);
    EXPECT_EQ(-3.0, y1);
    EXPECT_EQ(7.0, x2);
    EXPECT_EQ(10.0, y2);

    // A set world window takes the place of the scene's extent until ResetWorldWindow.
    fake.SetWorldWindow(0, 0, 20, 10);
    graph.GetWorldWindow(&x1, &y1, &x2, &y2);
    EXPECT_EQ(20.0, x2);
    fake.ResetWorldWindow();
    graph.GetWorldWindow(&x1, &y1, &x2, &y2);
    EXPECT_EQ(7.0, x2) << "the scene's again";

    // Makes calls to id 3, DrawLine's place in the method table, fail; the wrapper then throws a
    // COleDispatchException carrying the double's description.
    fake.FailCall(3);
    bool bThrown = false;
    try {
        graph.DrawLine(0, 0, 1, 1);
    } catch (COleDispatchException* e) {
        bThrown = true;
        EXPECT_STREQ("Testfehler des Grafik-Steuerelements.", e->m_strDescription);
        // MFC exceptions caught by pointer are freed by the catcher through Delete.
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    // The failed call is still recorded, followed by " ! " and the error text.
    EXPECT_EQ("DrawLine(0, 0, 1, 1) ! Testfehler des Grafik-Steuerelements.", fake.Calls().back());
    // Two DrawLine calls: the (-1, 2, 5, 10) one above and the failed one.
    EXPECT_EQ(2u, fake.Calls("DrawLine").size()) << "the failed call is listed as well";

    // After Detach the wrapper acts as unattached again, so the next DrawLine adds no record.
    fake.Detach();
    graph.DrawLine(0, 0, 2, 2);
    EXPECT_EQ(2u, fake.Calls("DrawLine").size()) << "detached: nothing arrives";
}
