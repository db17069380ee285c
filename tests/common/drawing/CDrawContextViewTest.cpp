// View set-up and fitting of the drawing context, status texts and text widths.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"

TEST(CDrawContextViewTest, SetupViewGivesPercentOfTheFittedHeight)
{
    // The control is 400 by 300 pixels, a 4:3 window that the fitted box is widened to match.
    Graph2D g(400, 300);
    CDrawContext dc;
    double size = -1.0;
    // The 10 by 5 box fitted to 4:3 keeps width 10 and grows to height 10 * 3 / 4 = 7.5, centred
    // from -1.25 to 6.25. 4 percent of 7.5 is 0.3, which is returned and also written through
    // size.
    EXPECT_NEAR(0.3, dc.SetupView(&g.graph, 0, 0, 10, 5, 4, &size, true, true), 1e-12);
    EXPECT_NEAR(0.3, size, 1e-12);
    // The record shows StartDrawing's clear, white pen and diagonal, then a zoom reset and
    // re-zoom, and auto extent turned off. Next the world window is read back and two tiny white
    // markers pin the fitted corners. Last the drawing is cleared and the white style-4 pen is
    // sent again.
    EXPECT_EQ("Clear()\n"
              "SetPen(0x00FFFFFF, 4, 3, TRUE)\n"
              "DrawLine(0, 0, 10, 5)\n"
              "ZoomExtent()\n"
              "ZoomWindow(0, 0, 0, 0)\n"
              "ZoomExtent()\n"
              "SetAutoExtent(FALSE)\n"
              "GetWorldWindow(out, out, out, out)\n"
              "SetPen(0x00FFFFFF, 4, 3, TRUE)\n"
              "DrawMarker(0, -1.25, 0.0001)\n"
              "DrawMarker(10, 6.25, 0.0001)\n"
              "SetPen(0x00FFFFFF, 4, 3, TRUE)\n"
              "Clear()\n"
              "SetPen(0x00FFFFFF, 4, 3, TRUE)\n",
              g.fake.CallsText());
    // The drawing is empty again; the line stays white and invisible for the caller to set.
    EXPECT_TRUE(g.fake.Scene().Shapes().empty());
    EXPECT_EQ(RGB(255, 255, 255), dc.m_style.lineColour);
    EXPECT_EQ(4, dc.m_style.lineStyle);
    // With these flags the computed 0.3 becomes the style's text height, and the font size stays
    // 16.
    EXPECT_FLOAT_EQ(0.3f, dc.m_style.textHeight);
    EXPECT_EQ(16, dc.m_style.fontSize);
}

TEST(CDrawContextViewTest, SetupViewWithoutClearKeepsThePinsAndTheTextHeight)
{
    Graph2D g(400, 300);
    CDrawContext dc;
    dc.m_style.textHeight = 2.0f;
    double size = -1.0;
    // 10 percent of the same fitted height 7.5 gives 0.75. A nullptr out pointer leaves size
    // alone. With both flags false, the pins stay and textHeight keeps 2.
    EXPECT_NEAR(0.75, dc.SetupView(&g.graph, 0, 0, 10, 5, 10, nullptr, false, false), 1e-12);
    EXPECT_EQ(-1.0, size);
    EXPECT_EQ(2.0f, dc.m_style.textHeight);
    // The diagonal and the two pins make the fitted box the extent of the drawing.
    EXPECT_EQ(3u, g.fake.Scene().Shapes().size());
    EXPECT_NEAR(-1.25, g.fake.Scene().Extent().y1, 1e-9);
    EXPECT_NEAR(6.25, g.fake.Scene().Extent().y2, 1e-9);
}

TEST(CDrawContextViewTest, FitViewWidensTheShorterSide)
{
    struct Case
    {
        int cx, cy;
        double x1, y1, x2, y2;       // the world window the control answers
        double ex1, ey1, ex2, ey2;   // fitted corners
        const char* why;
    };
    const Case cases[] = {
        { 400, 300, 0, 0, 10, 5, 0, -1.25, 10, 6.25, "wider box: width kept, height grows on both sides" },
        { 400, 300, 0, 0, 4, 6, -2, 0, 6, 6, "taller box: height kept, width grows on both sides" },
        { 400, 300, 0, 0, 4, 3, 0, 0, 4, 3, "same proportions: unchanged" },
        { 300, 300, -1, 0, 1, 0, -1, -1, 1, 1, "a flat line gets the window's proportions" },
        { 400, 300, 2, 3, 2, 3, 2, 3, 2, 3, "a single point has no proportions" },
        { 0, 0, 0, 0, 10, 5, 0, 0, 10, 5, "a window without area has none either" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g(c.cx, c.cy);
        g.fake.SetWorldWindow(c.x1, c.y1, c.x2, c.y2);
        CDrawContext dc;
        // A non-default pen, so any SetPen sent by FitView would be visible.
        dc.SetLine(nullptr, RGB(1, 2, 3), 3);
        XY min = { -99, -99 };
        XY max = { -99, -99 };
        // With the last argument false, FitView only computes: no markers and no pen.
        dc.FitView(&g.graph, min, max, false);
        EXPECT_NEAR(c.ex1, min.x, 1e-12);
        EXPECT_NEAR(c.ey1, min.y, 1e-12);
        EXPECT_NEAR(c.ex2, max.x, 1e-12);
        EXPECT_NEAR(c.ey2, max.y, 1e-12);
        EXPECT_TRUE(g.fake.Calls("DrawMarker").empty());
        EXPECT_TRUE(g.fake.Calls("SetPen").empty());
    }

    CDrawContext dc;
    XY min = { -99, -99 };
    XY max = { -99, -99 };
    // Without a control, min and max keep what the caller passed.
    dc.FitView(nullptr, min, max, true);
    EXPECT_EQ(-99, min.x);
    EXPECT_EQ(-99, max.y);
}

TEST(CDrawContextViewTest, PinnedFitKeepsTheStylesLine)
{
    Graph2D g(400, 300);
    g.fake.SetWorldWindow(0, 0, 4, 6);
    CDrawContext dc;
    dc.SetLine(nullptr, RGB(255, 0, 0), 3);
    // Each getter runs its own pinned fit of the 4x6 window to (-2, 0)-(6, 6) and returns a
    // corner, the width 8 or the height 6.
    EXPECT_NEAR(-2.0, dc.GetFittedMin(&g.graph).x, 1e-12);
    EXPECT_NEAR(6.0, dc.GetFittedMax(&g.graph).x, 1e-12);
    EXPECT_NEAR(8.0, dc.GetFittedWidth(&g.graph), 1e-12);
    EXPECT_NEAR(6.0, dc.GetFittedHeight(&g.graph), 1e-12);
    // Each call pins the corners again, in white, and sends the style's pen back.
    const std::vector<std::string> markers = g.fake.Calls("DrawMarker");
    // Four getter calls, each with two markers and two pens: white style 4 for the markers, then
    // the style's red style-3 pen back, so m_style is unchanged.
    ASSERT_EQ(8u, markers.size());
    EXPECT_EQ("DrawMarker(-2, 0, 0.0001)", markers[0]);
    EXPECT_EQ("DrawMarker(6, 6, 0.0001)", markers[1]);
    const std::vector<std::string> pens = g.fake.Calls("SetPen");
    ASSERT_EQ(8u, pens.size());
    EXPECT_EQ("SetPen(0x00FFFFFF, 4, 3, TRUE)", pens[0]);
    EXPECT_EQ("SetPen(0x000000FF, 3, 3, TRUE)", pens[1]);
    EXPECT_EQ(RGB(255, 0, 0), dc.m_style.lineColour);
    EXPECT_EQ(3, dc.m_style.lineStyle);

    // Without a control the getters return zero.
    EXPECT_EQ(0.0, dc.GetFittedWidth(nullptr));
    EXPECT_EQ(0.0, dc.GetFittedMin(nullptr).x);
}

TEST(CDrawContextViewTest, WorldCornersAndTextSize)
{
    Graph2D g(400, 300);
    g.fake.SetWorldWindow(1, 2, 3, 4);
    // Static helpers return the world window's corners as the control reports them, unfitted;
    // nullptr gives 0.
    EXPECT_EQ(1.0, CDrawContext::GetWorldMin(&g.graph).x);
    EXPECT_EQ(2.0, CDrawContext::GetWorldMin(&g.graph).y);
    EXPECT_EQ(3.0, CDrawContext::GetWorldMax(&g.graph).x);
    EXPECT_EQ(4.0, CDrawContext::GetWorldMax(&g.graph).y);
    EXPECT_EQ(0.0, CDrawContext::GetWorldMax(nullptr).x);
    EXPECT_EQ("GetWorldWindow(out, out, out, out)", g.fake.Calls().front());

    Graph2D h(400, 300);
    // CalcTextSize repeats SetupView's arithmetic, 4 percent of the fitted 7.5, without drawing
    // anything.
    EXPECT_NEAR(0.3, CDrawContext::CalcTextSize(&h.graph, 10, 5, 4), 1e-12);
    EXPECT_TRUE(h.fake.Scene().Shapes().empty());
    EXPECT_EQ(0.0, CDrawContext::CalcTextSize(nullptr, 10, 5, 4));
}

TEST(CDrawContextViewTest, EndAndStatusText)
{
    Graph2D g;
    CDrawContext dc;
    // EndDrawing refreshes and then resets the zoom window.
    dc.EndDrawing(&g.graph);
    EXPECT_EQ("Refresh()\nZoomWindow(0, 0, 0, 0)\n", g.fake.CallsText());

    g.fake.ClearCalls();
    // ShowStatusText clears the drawing, draws a white unit diagonal and zooms. It then writes the
    // text as a title at 4 with font size 16 and ends with EndDrawing's Refresh and zoom reset.
    // The nullptr call adds nothing.
    ShowStatusText(&g.graph, "Berechnung läuft ...");
    ShowStatusText(nullptr, "nichts");
    EXPECT_EQ("Clear()\n"
              "SetPen(0x00FFFFFF, 3, 3, TRUE)\n"
              "DrawLine(0, 0, 1, 1)\n"
              "ZoomExtent()\n"
              "SetPen(0x00FFFFFF, 4, 3, FALSE)\n"
              "DrawRectangle(0, 0, 1, 0)\n"
              "SetTitle(\"Berechnung läuft ...\", 4, 16)\n"
              "Refresh()\n"
              "ZoomWindow(0, 0, 0, 0)\n",
              g.fake.CallsText());
    EXPECT_EQ("Berechnung läuft ...", g.fake.Scene().GetTitle().text);
}

TEST(CDrawContextViewTest, TextWidthAtTheStylesOrAGivenHeight)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetTextSize(nullptr, 0.5f, 16);
    EXPECT_NEAR(1.0, dc.GetTextWidth(&g.graph, "abcd"), 1e-12);
    // A height of -1 means the style's textHeight, so both calls give the width at 0.5. Passing
    // 2.0 scales the same text to 4.
    EXPECT_NEAR(1.0, dc.GetTextWidth(&g.graph, "abcd", -1.0f), 1e-12);
    EXPECT_NEAR(4.0, dc.GetTextWidth(&g.graph, "abcd", 2.0f), 1e-12);
    EXPECT_EQ(0.0, dc.GetTextWidth(nullptr, "abcd"));
    // The control is asked with the style's height 0.5, and without a control the width is 0.
    EXPECT_EQ("GetTextWidth(0.5, \"abcd\") = 1", g.fake.Calls().front());
}
