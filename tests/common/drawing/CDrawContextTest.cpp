// The drawing context's style: start and title of a drawing, the setters with and without a
// control, saving and restoring, tags and the 3D background.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDrawColors.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

namespace {

// RGB packs red into the lowest byte, so kRed shows up as 0x000000FF in the recorded call texts
// and kGreen as 0x0000FF00.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

// A setter and the one pen or style call it makes on a fresh context.
template <class Control>
struct SetterCase
{
    // Run once with a control and once with nullptr; both runs must leave the same style in the
    // context.
    std::function<void(CDrawContext&, Control*)> set;
    // Text of the one call expected on a fresh control, without a newline; the helper appends "\n"
    // because CallsText ends every recorded call with one.
    const char* call;
};

// Each setter stores the same with and without a control, sends the whole pen or style with
// one, and a later send without the setter gives the same call.
template <class Graph, class Control>
void ExpectSettersStoreAndSend(const std::vector<SetterCase<Control>>& cases, void (CDrawContext::*send)(Control*))
{
    for (size_t i = 0; i < cases.size(); ++i) {
        // The cases carry no description, so the failure trace shows the case index.
        SCOPED_TRACE(i);
        const SetterCase<Control>& c = cases[i];
        // Each case gets a fresh control and two fresh contexts, so the recorded calls and both
        // styles start from the defaults.
        Graph g;
        CDrawContext withControl;
        CDrawContext without;
        c.set(withControl, &g.graph);
        c.set(without, nullptr);
        // Only the run with the control reaches g.fake; the nullptr run adds no call.
        EXPECT_EQ(std::string(c.call) + "\n", g.fake.CallsText());
        ExpectSameStyle(withControl.m_style, without.m_style);
        // Cleared so the next check sees only what send records.
        g.fake.ClearCalls();
        (without.*send)(&g.graph);
        // The context that never had a control sends the same text the setter sent. So the setter
        // sent the whole stored pen or style, and the nullptr run stored all of it.
        EXPECT_EQ(std::string(c.call) + "\n", g.fake.CallsText());
    }
}

}  // namespace

TEST(CDrawContextTest, StartDrawingDrawsTheBoxDiagonal)
{
    // colour goes to StartDrawing, calls is the expected record, lineStyle is the style left in
    // m_style, and why labels the trace.
    struct Case
    {
        COLORREF colour;
        const char* calls;
        int lineStyle;
        const char* why;
    };
    // Both cases first send a pen in line style 4. Only a non-white colour adds a second pen in
    // style 3. The diagonal runs from the first corner to the second, then ZoomExtent follows.
    const Case cases[] = {
        { RGB(255, 255, 255),
          "Clear()\nSetPen(0x00FFFFFF, 4, 3, TRUE)\nDrawLine(0, -20, 150, 75.5)\nZoomExtent()\n", 4,
          "white: an invisible diagonal in line style 4" },
        { kRed,
          "Clear()\nSetPen(0x000000FF, 4, 3, TRUE)\nSetPen(0x000000FF, 3, 3, TRUE)\n"
          "DrawLine(0, -20, 150, 75.5)\nZoomExtent()\n",
          3, "any other colour: a dotted diagonal" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // The last argument, 25, leaves no trace in the recorded calls.
        dc.StartDrawing(&g.graph, XY{ 0, -20 }, XY{ 150, 75.5 }, c.colour, 25);
        EXPECT_EQ(c.calls, g.fake.CallsText());
        EXPECT_EQ(c.colour, dc.m_style.lineColour);
        // m_style keeps the colour and the last line style sent: 4 for white, 3 otherwise.
        EXPECT_EQ(c.lineStyle, dc.m_style.lineStyle);
    }
}

TEST(CDrawContextTest, TitleWithHelperRectangleAndFontSize)
{
    struct Case
    {
        int size;
        bool bRefresh;
        const char* calls;
    };
    // A size of -1 falls back to the style's font size 16, while 25 is passed through. bRefresh
    // adds a trailing Refresh(). Both cases first send a white pen with the flag FALSE and a
    // rectangle from (0, 0) to (1, 0).
    const Case cases[] = {
        { -1, false, "SetPen(0x00FFFFFF, 4, 3, FALSE)\nDrawRectangle(0, 0, 1, 0)\nSetTitle(\"Übersicht\", 36, 16)\n" },
        { 25, true,
          "SetPen(0x00FFFFFF, 4, 3, FALSE)\nDrawRectangle(0, 0, 1, 0)\nSetTitle(\"Übersicht\", 36, 25)\nRefresh()\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Graph2D g;
        CDrawContext dc;
        dc.SetTitle(&g.graph, "Übersicht", 36, c.size, c.bRefresh);
        EXPECT_EQ(c.calls, g.fake.CallsText());
        // The style keeps its own pen; only the control's pen is white now.
        ExpectSameStyle(DrawStyle(), dc.m_style);
    }
}

TEST(CDrawContextTest, SettersStoreWithoutAControlAndSendTheWholePen)
{
    // SetPen's arguments read as line colour, line style, fill style and flag, and the default pen
    // is black, 0, 3, TRUE. Fill colour and font settings never reach the pen. So SetFillColour
    // and the font setters send the default pen, and SetLineColour sends the same pen for true and
    // false.
    ExpectSettersStoreAndSend<Graph2D, CVistrel2D>({
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetLine(p, kRed, 3); }, "SetPen(0x000000FF, 3, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetLineColour(p, kRed, true); }, "SetPen(0x000000FF, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetLineColour(p, kRed, false); }, "SetPen(0x000000FF, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetLineStyle(p, 4); }, "SetPen(0x00000000, 4, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFill(p, kGreen, 0); }, "SetPen(0x00000000, 0, 0, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFillColour(p, kGreen); }, "SetPen(0x00000000, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFillStyle(p, 1); }, "SetPen(0x00000000, 0, 1, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetLineAndFill(p, kRed, 1, kGreen, 0); },
          "SetPen(0x000000FF, 1, 0, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFontName(p, "Courier New"); }, "SetPen(0x00000000, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFont(p, "Courier New", 2.5f); },
          "SetPen(0x00000000, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetTextSize(p, 0.5f, 10); }, "SetPen(0x00000000, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetFontSize(p, 0.5f, 10); }, "SetPen(0x00000000, 0, 3, TRUE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.SetPenFlag(p, 0); }, "SetPen(0x00000000, 0, 3, FALSE)" },
        { [](CDrawContext& dc, CVistrel2D* p) { dc.ApplyPen(p); }, "SetPen(0x00000000, 0, 3, TRUE)" },
    }, &CDrawContext::ApplyPen);

    // Without a control, even values the pen does not carry land in m_style. SetTextSize runs
    // after SetFont, so the height read back is 0.5, not 2.5.
    CDrawContext dc;
    dc.SetLineAndFill(nullptr, kRed, 1, kGreen, 0);
    dc.SetFont(nullptr, "Courier New", 2.5f);
    dc.SetTextSize(nullptr, 0.5f, 10);
    EXPECT_EQ(kRed, dc.m_style.lineColour);
    EXPECT_EQ(kGreen, dc.m_style.fillColour);
    EXPECT_EQ(std::string("Courier New"), dc.m_style.fontName);
    EXPECT_EQ(0.5f, dc.m_style.textHeight);
    EXPECT_EQ(10, dc.m_style.fontSize);
}

TEST(CDrawContextTest, Setters3DStoreWithoutAControlAndSendTheWholeStyle)
{
    // SetStyle's arguments read as line colour, flag, font name, font size and text height; the
    // defaults are black, TRUE, "Arial", 16, 1. Line style, fill and segments are not part of it,
    // so those setters send the default style. SetFont3D's number lands as the text height 2.5,
    // and the size stays 16.
    ExpectSettersStoreAndSend<Graph3D, CVistrel3D>({
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetLine3D(p, kRed, 3); }, "SetStyle(0x000000FF, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetLineColour3D(p, kRed, true); },
          "SetStyle(0x000000FF, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetLineStyle3D(p, 4); }, "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFill3D(p, kGreen, 0); }, "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFillColour3D(p, kGreen); },
          "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFillStyle3D(p, 0); }, "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetLineAndFill3D(p, kRed, 1, kGreen, 0); },
          "SetStyle(0x000000FF, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFontName3D(p, "Courier New"); },
          "SetStyle(0x00000000, TRUE, \"Courier New\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFont3D(p, "Courier New", 2.5f); },
          "SetStyle(0x00000000, TRUE, \"Courier New\", 16, 2.5)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetTextSize3D(p, 0.5f, 10); },
          "SetStyle(0x00000000, TRUE, \"Arial\", 10, 0.5)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFontSize3D(p, 0.5f, 10); },
          "SetStyle(0x00000000, TRUE, \"Arial\", 10, 0.5)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetStyleFlag3D(p, 0); }, "SetStyle(0x00000000, FALSE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.ApplyStyle3D(p); }, "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
        { [](CDrawContext& dc, CVistrel3D* p) { dc.SetFullSegments(p, 0); },
          "SetStyle(0x00000000, TRUE, \"Arial\", 16, 1)" },
    }, &CDrawContext::ApplyStyle3D);
}

TEST(CDrawContextTest, RestoreBringsBackEverythingButTheFontName)
{
    Graph2D g;
    CDrawContext dc;
    // The saved state: red line in style 3, green fill in style 0, default text height and font
    // size.
    dc.SetLineAndFill(&g.graph, kRed, 3, kGreen, 0);
    dc.SaveStyle();
    dc.SetLine(&g.graph, RGB(1, 2, 3), 4);
    dc.SetTextSize(&g.graph, 0.25f, 8);
    dc.SetFontName(&g.graph, "Courier New");
    g.fake.ClearCalls();

    // Without a control nothing is restored.
    dc.RestoreStyle(nullptr);
    EXPECT_EQ(RGB(1, 2, 3), dc.m_style.lineColour);
    EXPECT_TRUE(g.fake.Calls().empty());

    // With a control, the saved pen is sent twice. Colours, text height 1 and size 16 come back,
    // but the font name set after the save stays "Courier New".
    dc.RestoreStyle(&g.graph);
    EXPECT_EQ("SetPen(0x000000FF, 3, 0, TRUE)\nSetPen(0x000000FF, 3, 0, TRUE)\n", g.fake.CallsText());
    EXPECT_EQ(kRed, dc.m_style.lineColour);
    EXPECT_EQ(kGreen, dc.m_style.fillColour);
    EXPECT_EQ(1.0f, dc.m_style.textHeight);
    EXPECT_EQ(16, dc.m_style.fontSize);
    EXPECT_EQ(std::string("Courier New"), dc.m_style.fontName);

    // This save takes the restored style, which now holds "Courier New", so the 3D restore sends
    // red with that name, again twice.
    Graph3D g3;
    dc.SaveStyle();
    // Changed and "restored" without a control, so RGB(9, 9, 9) stays.
    dc.SetLine3D(nullptr, RGB(9, 9, 9), 0);
    dc.RestoreStyle3D(nullptr);
    EXPECT_EQ(RGB(9, 9, 9), dc.m_style.lineColour);
    dc.RestoreStyle3D(&g3.graph);
    EXPECT_EQ("SetStyle(0x000000FF, TRUE, \"Courier New\", 16, 1)\nSetStyle(0x000000FF, TRUE, \"Courier New\", 16, 1)\n",
              g3.fake.CallsText());
}

TEST(CDrawContextTest, TaggedObjectsDrawInTheActiveColour)
{
    Graph2D g;
    CDrawContext dc;
    dc.SetLine(nullptr, kRed, 3);
    // A nonzero tag sends SetObjectTag(5, 2) and a pen of fixed colour 0x00C04040 in line style 0
    // in place of the stored red; m_style itself is not changed.
    dc.TagObject(&g.graph, 5);
    dc.DrawLine(&g.graph, 0, 0, 1, 1);
    // Tag 0 sends SetObjectTag(0, 0) and resends the style's own pen, red in style 3.
    dc.TagObject(&g.graph, 0);
    EXPECT_EQ("SetObjectTag(5, 2)\nSetPen(0x00C04040, 0, 3, TRUE)\nDrawLine(0, 0, 1, 1)\n"
              "SetObjectTag(0, 0)\nSetPen(0x000000FF, 3, 3, TRUE)\n",
              g.fake.CallsText());
    EXPECT_EQ(kRed, dc.m_style.lineColour);
    // The line drawn between the two tag calls is stored with tag 5.
    ASSERT_EQ(1u, g.fake.Scene().Shapes().size());
    EXPECT_EQ(5, g.fake.Scene().Shapes()[0].nTag);
}

TEST(CDrawContextTest, Background3DMinusOneIsThePalettesBackground)
{
    Graph3D g;
    CDrawContext dc;
    // PaletteBackground3D is a global that other tests read, so its value is kept and put back
    // right after the calls.
    const COLORREF kept = PaletteBackground3D;
    PaletteBackground3D = RGB(200, 210, 220);
    // -1 cast to COLORREF selects the palette background, and RGB(200, 210, 220) is sent as
    // 0x00DCD2C8. A real colour is sent as given, and nullptr sends nothing, so only two calls are
    // expected.
    dc.SetBackground3D(&g.graph, static_cast<COLORREF>(-1));
    dc.SetBackground3D(&g.graph, RGB(1, 2, 3));
    dc.SetBackground3D(nullptr, RGB(1, 2, 3));
    PaletteBackground3D = kept;
    EXPECT_EQ("SetBackground(0x00DCD2C8)\nSetBackground(0x00030201)\n", g.fake.CallsText());
}

TEST(CDrawContextTest, ARoutineWithoutAControlLeavesTheStyleAtTheDefaults)
{
    CDrawContext dc;
    // Without a control SetupView returns 0 and writes nothing through its null out pointer.
    EXPECT_EQ(0.0, dc.SetupView(nullptr, 0, 0, 10, 10, 4, nullptr, true, true));
    dc.StartDrawing(nullptr, 0, 0, 10, 10, RGB(255, 255, 255), 25);
    dc.SetTitle(nullptr, "x", 36, 25, false);
    dc.DrawPolygon(nullptr, XYVector{ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    dc.DrawCircle(nullptr, 0, 0, 1);
    dc.DrawArrow(nullptr, 0, 0, 1, 0, 0.2, 7);
    dc.DrawDimension(nullptr, 0, 0, 1, 0, -2, 0, "", 3, 0, 0);
    dc.DrawText(nullptr, 0, 0, "t", 4);
    dc.DrawAlignedText(nullptr, 0, 0, 0x20, "t", 0);
    dc.DrawBarDiagram(nullptr, XY{ 0, 0 }, XY{ 150, 50 }, 2, 0.5, { MakeDiagramBar(0, 0, "a", 1, "", "") }, "", "",
                      15, 5, true, true);
    dc.DrawHeadLoads(nullptr, 0, 0, -1, -1, -1, true, true, true, true, true, true, true);
    dc.DrawLeaderLabel(nullptr, 0, 0, 1, 1, 1, 0, 0, "L", -1, true, 0);
    dc.DrawAxisCross(nullptr, 9, false, "X", false, "Z", 10);
    dc.DrawPointMark(nullptr, XY{ 0, 0 }, 1, true, RGB(255, 0, 0), "A");
    dc.DrawEnvelopeDiagram(nullptr, XY{ 0, 0 }, XY{ 10, 2 }, 0, fXZZVector{ { 0, -1, 1 }, { 1, -2, 2 } }, 0, 0);
    dc.DrawCylinder3D(nullptr, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 1), 1, 28);
    dc.DrawDimension3D(nullptr, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), "1");
    dc.DrawPointMark3D(nullptr, MakePoint3D(0, 0, 0), 1, true, true, 0, "P");
    // Preset to one element, so the size check shows that the call returning 0 left the output
    // untouched.
    XYZVectorVector triangles(1);
    EXPECT_EQ(0, dc.TriangulatePolygon3D(nullptr, XYZVector(3, MakePoint3D(0, 0, 0)), triangles));
    EXPECT_EQ(1u, triangles.size());
    // Neither the active style nor the saved style moves when every routine gets nullptr.
    ExpectSameStyle(DrawStyle(), dc.m_style);
    ExpectSameStyle(DrawStyle(), dc.m_savedStyle);
}
