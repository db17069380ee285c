// One sketch, one result diagram and one 3D scene drawn through the drawing context, first on the
// recording doubles and then on the real controls under Xvfb: the controls get the same calls,
// none fails, and the pictures are saved for a person to look at.
#include "CDrawContext.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <vector>

#include "CDrawColors.h"
#include "DrawPointLists.h"
#include "DrawingTest.h"
#include "DrawingTestSupport.h"
#include "PointListHelpers.h"
#include "vistrel.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// Side view of a bored pile in two soil layers with its loads, dimensions and cross-section.
void DrawSideView(CVistrel2D* g)
{
    CDrawContext dc;
    const double t = dc.SetupView(g, -7, -13, 8, 2.5, 4, nullptr, true, true);
    dc.StartDrawing(g, XY{ -7, -13 }, XY{ 8, 2.5 + t }, kWhite, 25);
    if (g)
        g->SetAutoExtent(TRUE);

    dc.SetLineAndFill(g, kBlack, 0, RGB(230, 210, 160), 0);
    dc.DrawPolygon(g, XYVector{ { -6, 0 }, { 3, 0 }, { 3, -4 }, { -6, -4 } });
    dc.SetFillColour(g, RGB(190, 170, 120));
    dc.DrawPolygon(g, XYVector{ { -6, -4 }, { 3, -4 }, { 3, -12 }, { -6, -12 } });
    dc.DrawAlignedText(g, -5.8, -1.5, 1, "Sand, mitteldicht", 0);
    dc.DrawAlignedText(g, -5.8, -6.0, 1, "Geschiebemergel", 0);

    // The pile with its foot enlargement, pickable as object 1.
    dc.SetFill(g, PaletteLightGrey, 0);
    dc.TagObject(g, 1);
    dc.DrawPolygon(g, XYVector{ { -0.6, 0.5 }, { 0.6, 0.5 }, { 0.6, -9 }, { 1.0, -9.75 }, { 0.6, -10.5 },
                                { -0.6, -10.5 }, { -1.0, -9.75 }, { -0.6, -9 } });
    dc.TagObject(g, 0);
    dc.DrawDimension(g, 0.6, 0.5, 0.6, -10.5, 1.8, 0, "11,00 m", 2, 0.8 * t, 0);
    dc.DrawDimension(g, -1.0, -10.5, 1.0, -10.5, 0, -0.9, "Ø 2,00", 3, 0.8 * t, 0x20);

    dc.DrawHeadLoads(g, 0, 0.5, -1, -1, -1, true, true, true, true, false, false, false);
    dc.DrawLeaderLabel(g, 0, -10.5, 1.0, 1.5, 1.0, 180, 0, "Pfahlfuß", -1, false, 0x20);
    dc.DrawPointMark(g, XY{ 0, -9 }, 0.8, true, RGB(192, 64, 64), "A");

    // The bedding of the foot as a spring, and the cross-section.
    XYVector spring;
    MakeZigzagPoints(spring, XY{ 2, -10.5 }, XY{ 2, -12 }, 6, 0.3);
    for (size_t i = 1; i < spring.size(); ++i)
        dc.DrawLine(g, spring[i - 1].x, spring[i - 1].y, spring[i].x, spring[i].y);
    dc.SetFill(g, PaletteLightGrey, 0);
    dc.DrawCircle(g, 5.5, -5, 1.2);
    dc.DrawArrow(g, 4.2, -5, 4.9, -5, 0.3, 4);
    dc.DrawAlignedText(g, 5.5, -6.3, 0x20, "Schnitt A-A", 0);

    dc.DrawAxisCross(g, 9, false, "X", false, "Z", 10);
    dc.SetTitle(g, "Seitenansicht", 36, 25, false);
    dc.EndDrawing(g);
}

// The utilisations as bars, and the bending moment along the pile as an envelope below them.
void DrawResults(CVistrel2D* g)
{
    CDrawContext dc;
    const double t = dc.SetupView(g, 0, -50, 150, 70, 4, nullptr, false, true);
    dc.SetTextSize(g, static_cast<float>(t), 16);
    dc.StartDrawing(g, XY{ 0, -50 }, XY{ 150, 70 + t }, kWhite, 25);
    if (g)
        g->SetAutoExtent(TRUE);
    const COLORREF green = RGB(64, 192, 64);
    const std::vector<DiagramBar> bars = {
        MakeDiagramBar(green, green, "Biegung", 0.62, "", ""),
        MakeDiagramBar(green, green, "Schub", 0.35, "", ""),
        MakeDiagramBar(green, RGB(192, 64, 64), "Erdwiderstand", 1.18, "", ""),
    };
    dc.DrawBarDiagram(g, XY{ 0, 0 }, XY{ 150, 50 }, t, 1.0, bars, "", "", 25, 15, true, true);

    fXZZVector moments;
    for (int i = 0; i <= 20; ++i) {
        const float z = i * 0.5f;
        const float m = 180.0f * (1.0f - z / 10.0f) * (1.0f - z / 10.0f) - 40.0f * (z / 10.0f);
        moments.push_back(fXZZ{ z, -0.6f * m, m });
    }
    dc.DrawEnvelopeDiagram(g, XY{ 5, -48 }, XY{ 145, -22 }, 0, moments, 0, RGB(160, 190, 230));
    dc.SetTitle(g, "Ausnutzung", 36, 25, false);
    dc.EndDrawing(g);
}

// The pile with its foot in a translucent soil block, a masonry wall beside it, a dimension and
// a label.
void DrawScene(CVistrel3D* v)
{
    CDrawContext dc;
    dc.SetTextSize3D(v, 0.4f, 16);
    dc.ShowAxes3D(v, FALSE, TRUE, TRUE);
    dc.SetBackground3D(v, static_cast<COLORREF>(-1));
    dc.SetLine3D(v, PaletteMidGrey, 0);
    dc.DrawCylinder3D(v, MakePoint3D(0, 0.5, 0), MakePoint3D(0, -9, 0), 1.2f, 28);
    dc.DrawFrustum3D(v, MakePoint3D(0, -10.5, 0), MakePoint3D(0, -9, 0), 1.2f, 2.0f, 28, 10);
    dc.SetLine3D(v, DrawColorTable[12], 0);
    dc.DrawExtrusion3D(v, XYVector{ { -3, 0 }, { 3, 0 }, { 3, -12 }, { -3, -12 } }, 3, -3);
    dc.DrawMasonryWall3D(v, XY{ 4, -2 }, XY{ 7, 1 }, -0.4, 0.4, XY{ 5, -1 }, XY{ 6, 0 }, RGB(170, 80, 60),
                         RGB(210, 210, 210), 0.3, 0.001, 1, 1, 0, -1, -1, -1, false);
    dc.DrawDimension3D(v, MakePoint3D(3.5, 0.5, 0), MakePoint3D(3.5, -10.5, 0), "11,00 m");
    dc.SetLine3D(v, kBlack, 0);
    dc.DrawText3D(v, MakePoint3D(-2.5, 1.5, 0), 1.0, 1.5, 1.0, MakePoint3D(1, 0, 0), "Pfahlkopf", -1);
    dc.DrawPointMark3D(v, MakePoint3D(0, -10.5, 0), 0.6, true, true, 0, "");
    dc.DrawAxisMark3D(v, MakePoint3D(0, 0.5, 0), "Kopf");
    dc.SetAxisLabels3D(v, TRUE, "X", "-Z", "-Y");
    dc.UpdateScene3D(v);
}

class CViewsDlg : public CDialog
{
public:
    CViewsDlg() : CDialog(IDD_DRAWTEST_VIEWS) {}

    CVistrel2D m_sketch;
    CVistrel2D m_diagram;
    CVistrel3D m_scene;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_DRAWTEST_SKETCH, m_sketch);
        DDX_Control(pDX, IDC_DRAWTEST_DIAGRAM, m_diagram);
        DDX_Control(pDX, IDC_DRAWTEST_SCENE, m_scene);
    }
};

}  // namespace

TEST(DrawingScenarioTest, RealControlsGetTheCallsOfTheDoublesAndArePictured)
{
    ASSERT_TRUE(VistrelRegisterClasses());
    CViewsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DRAWTEST_VIEWS));
    ExpectViewsLikeDoubles({ { &dlg.m_sketch, nullptr, DrawSideView, nullptr, "drawing_side_view.png" },
                             { &dlg.m_diagram, nullptr, DrawResults, nullptr, "drawing_results.png" },
                             { nullptr, &dlg.m_scene, nullptr, DrawScene, "drawing_scene.png" } });
    dlg.DestroyWindow();
}
