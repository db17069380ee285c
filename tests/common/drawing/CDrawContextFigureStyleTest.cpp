// The figures that save the style end with the caller's style in force again, in the current
// and the saved style and on the control, also when they drew circles, dimensions or angle
// marks that save it themselves.
#include "CDrawContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "PointListHelpers.h"

TEST(CDrawContextFigureStyleTest, CompositeFiguresPutTheCallersStyleBack)
{
    struct Case
    {
        // Each case wraps one figure call, so the same checks run on all of them.
        std::function<void(CDrawContext&, CVistrel2D*)> draw;
        const char* why;
    };
    const Case cases[] = {
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawPinSupport(g, 0, 0, 1); }, "hinge: a circle" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawCircularSection(g, 0, 0, 4, 4, 1, 0, 6); }, "round section" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRectangularSection(g, 0, 0, 4, 4, 1, 2, 0, 3); },
          "rectangular section" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawTSection(g, 0, 0, 20, 10, 20, 4, 8, 6, 4, 3, 2, 2, 0.5, 1); },
          "T-section: bundles that save inside a figure that saves" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBarBundle(g, 0, 0, 5, 1); }, "bundle" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawBrokenBand(g, 0, 0, 10, 4, 0, 2, 3); }, "broken band" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawHatchedBlock(g, 0, 0, 4, 2, 1); }, "hatched block" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawRotationArrow(g, 0, 0, 1, 0, 120, 30, 2); }, "moment arrow" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawAngleDimension(g, 0, 0, 1, 0, 0.5, "", 3); }, "angle mark" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawRotatedRectangle(g, 0, 0, 0.5, 4, 2, true, 1, "a", 1, "b", 2, "c", 3);
          },
          "turned rectangle: dimensions and an angle mark" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawTrapezoidSection(g, 0, 0, 100, 50, 1, 2, 5, 3, "a", "b", 0.5);
          },
          "trapezoidal section: four dimensions and a text height of its own" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawPointLoad(g, 0, 0, 10, 10, 5, 0.3, 1, "P", -1); },
          "point load" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawLineLoad(g, 0, 0, 10, 2, 10, 10, 5, 8, 0, 1, "a", "b", -1); },
          "line load" },
        { [](CDrawContext& dc, CVistrel2D* g) { dc.DrawLoadBand(g, 0, 0, 10, 0, 10, 5, 4, 8, -1, 2, "a", "b", -1); },
          "load band" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawColumnChart(g, 0, 0, 100, 50, -1, 30, 25,
                                 std::vector<ChartColumn>{ { 0, 0, 255, "a", 20, "20" } }, "", "", -1, 0);
          },
          "column chart" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawBolt(g, 20, true, XY{ 0, 0 }, XY{ 5, 5 }, 0);
          },
          "bolt" },
        { [](CDrawContext& dc, CVistrel2D* g) {
              dc.DrawTiledRectangle(g, XY{ 0, 0 }, XY{ 3, 2 }, 255, 0, 0, 0.5, 0);
          },
          "tiled rectangle" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph2D g;
        CDrawContext dc;
        // With a null control only the style changes, so the starting style is set without
        // recording any call on g.
        dc.SetLineAndFill(nullptr, RGB(10, 20, 30), 3, RGB(40, 50, 60), 0);
        dc.SetTextSize(nullptr, 2.5f, 12);
        // Clearing flag makes the restored pens end in FALSE, as the last two pens below expect.
        dc.m_style.flag = 0;
        // The snapshot is taken after all changes and compared field by field with
        // ExpectSameStyle.
        const DrawStyle start = dc.m_style;
        c.draw(dc, &g.graph);
        ExpectSameStyle(start, dc.m_style);
        // The saved style must match too, so the saves nested inside a figure may not leave that
        // figure's own style behind.
        ExpectSameStyle(start, dc.m_savedStyle);
        const std::vector<std::string> pens = g.fake.Calls("SetPen");
        ASSERT_GE(pens.size(), 2u);
        // The last two pens must restore the caller's colour RGB(10, 20, 30) and width 3 on the
        // control, not just in the context.
        EXPECT_EQ("SetPen(0x001E140A, 3, 0, FALSE)", pens[pens.size() - 1]);
        EXPECT_EQ("SetPen(0x001E140A, 3, 0, FALSE)", pens[pens.size() - 2]);
    }
}

TEST(CDrawContextFigureStyleTest, Composite3DFiguresPutTheCallersStyleBack)
{
    struct Case
    {
        std::function<void(CDrawContext&, CVistrel3D*)> draw;
        const char* why;
    };
    const Case cases[] = {
        { [](CDrawContext& dc, CVistrel3D* g) { dc.DrawPinSupport3D(g, 0, 0, 0, 1, 1); }, "hinge" },
        { [](CDrawContext& dc, CVistrel3D* g) {
              dc.DrawHatchedWall3D(g, MakePoint3D(0, 0, 0), MakePoint3D(1, 2, 1), 2, 3);
          },
          "hatched wall" },
        { [](CDrawContext& dc, CVistrel3D* g) {
              dc.DrawDirectionMarker3D(g, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 1);
          },
          "direction marker" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Graph3D g;
        CDrawContext dc;
        // For 3D only a line colour and a width are set before saving.
        dc.SetLine3D(nullptr, RGB(10, 20, 30), 3);
        dc.SaveStyle();
        // The saved line colour is spoiled after saving. A figure that restored without saving
        // first would end with colour 0 and fail the check on m_style.
        dc.m_savedStyle.lineColour = 0;
        const DrawStyle start = dc.m_style;
        c.draw(dc, &g.graph);
        ExpectSameStyle(start, dc.m_style);
        ExpectSameStyle(start, dc.m_savedStyle);
        // The last SetStyle call carries the caller's colour back to the control, together with
        // the font values "Arial", 16 and 1.
        EXPECT_EQ("SetStyle(0x001E140A, TRUE, \"Arial\", 16, 1)", g.fake.Calls("SetStyle").back());
    }
}
