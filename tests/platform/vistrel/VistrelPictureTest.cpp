// Pictures of the graph controls for a person to look at: a 2D sketch with dimensions and a
// shaded 3D scene, saved into the test folder of the build.
#include "vistrel.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CMessageDriver.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "CWindowPicture.h"
#include "VistrelTest.h"

namespace {

class CPreviewDlg : public CDialog
{
public:
    CPreviewDlg() : CDialog(IDD_VTTEST_GRAPHS) {}
    CVistrel2D m_graph;
    CVistrel3D m_view;

protected:
    // MFC calls this from OnInitDialog during Create. It attaches the two template controls to
    // m_graph and m_view, so they have no windows before Create.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_VTTEST_2D, m_graph);
        DDX_Control(pDX, IDC_VTTEST_3D, m_view);
    }
};

// Side view of a bored pile in two soil layers, with a head load and its dimensions.
void DrawPileSketch(CVistrel2D& g)
{
    g.Clear();
    g.SetAutoExtent(TRUE);
    // Both soil layers share these x corners. The y arrays make the upper layer span 0 to -4 and
    // the lower one -4 to -12, so they meet at -4.
    const double soilX[] = { -5, 3, 3, -5 };
    const double soilTop[] = { 0, 0, -4, -4 };
    const double soilLow[] = { -4, -4, -12, -12 };
    g.SetPen(RGB(230, 210, 160), 0, 0, FALSE);
    g.DrawPolygon(4, soilX, soilTop);
    g.SetPen(RGB(190, 170, 120), 0, 0, FALSE);
    g.DrawPolygon(4, soilX, soilLow);
    // The pile rectangle is drawn twice with the same corners, once after each pen change. The arc
    // further down repeats this pattern.
    g.SetPen(RGB(120, 120, 120), 0, 1, FALSE);
    g.DrawRectangle(-0.6, 0.5, 0.6, -10);
    g.SetPen(RGB(0, 0, 0), 0, 3, FALSE);
    g.DrawRectangle(-0.6, 0.5, 0.6, -10);
    g.DrawText(-4.8, -2.2, 0, 0.5, "Sand, mitteldicht");
    g.DrawText(-4.8, -6.2, 0, 0.5, "Geschiebemergel");
    g.SetPen(RGB(64, 64, 192), 0, 0, TRUE);
    // The tag is set only around the arrow and goes back to 0, 0 right after, so the text and
    // dimensions drawn later do not carry it.
    g.SetObjectTag(1, 2);
    g.DrawArrowLine(-4.5, 0.5, 3.6, 0, 0.5, 0, 0, TRUE);
    g.SetObjectTag(0, 0);
    g.DrawText(-4.5, 0.7, 0, 0.5, "H = 120 kN");
    g.SetPen(RGB(200, 0, 0), 0, 3, FALSE);
    // A vertical dimension along the pile's right edge from 0.5 down to -10, with empty text. The
    // next one spans the foot from -0.6 to 0.6, which is 1.2 wide.
    g.DrawDimension(0.6, 0.5, 0.6, -10, 1.6, 0, 0.4, 0.35, "", 2, FALSE, 0);
    g.DrawDimension(-0.6, -10, 0.6, -10, 0, -0.8, 0.4, 0.35, "Ø 1,20", 2, FALSE, 0);
    g.SetPen(RGB(120, 120, 120), 0, 0, FALSE);
    g.DrawArc(6, -5, 6.6, -5, 6.6, -5);
    g.SetPen(RGB(0, 0, 0), 0, 3, FALSE);
    g.DrawArc(6, -5, 6.6, -5, 6.6, -5);
    g.DrawText(5.0, -4.0, 0, 0.5, "Schnitt A-A");
    g.SetPen(RGB(0, 128, 0), 0, 0, FALSE);
    g.DrawLoadBand(0.6f, -1.0f, 0.6f, -9.0f, -0.3f, 0, 0.6f, 1.4f, "12,0", "30,0");
    g.SetTitle("Bohrpfahl – Ansicht", 36, 12);
    // Zooming comes after every item is drawn, so the extent covers all of them.
    g.ZoomExtent();
    g.Refresh();
}

// Returns n points on a circle of radius r as interleaved x, y floats, 2n values in all. For n =
// 32, i = 8 gives the angle pi/2 and the point (0, r). An n of 0 gives an empty vector.
std::vector<float> Circle(float r, int n)
{
    std::vector<float> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / n;
        pts.push_back(static_cast<float>(r * std::cos(a)));
        pts.push_back(static_cast<float>(r * std::sin(a)));
    }
    return pts;
}

// The pile inside a translucent soil block, a load arrow, a label and a dimension.
void DrawPileScene(CVistrel3D& v)
{
    v.ShowAxes(TRUE, TRUE, TRUE);
    v.SetBackground(RGB(235, 240, 250));
    v.SetStyle(RGB(150, 150, 150), TRUE, "Arial", 9, 0.4f);
    const std::vector<float> circle = Circle(0.6f, 32);
    // The point count is half the float count: 64 floats give 32 points.
    const long nPile = v.AddProfile(static_cast<long>(circle.size() / 2), circle.data());
    const float head[] = { 0, 0.5f, 0 };
    const float foot[] = { 0, -10, 0 };
    // The pile passes its profile number negated at both ends, while the block passes its number
    // as returned.
    v.Extrude(head, foot, -nPile, -nPile, 0);
    const float block[] = { -3, -3, 3, -3, 3, 3, -3, 3 };
    const long nBlock = v.AddProfile(4, block);
    const float top[] = { 0, 0, 0 };
    const float bottom[] = { 0, -12, 0 };
    v.SetStyle(0x011E5584, TRUE, "Arial", 9, 0.4f);
    v.Extrude(top, bottom, nBlock, nBlock, 0);
    v.SetStyle(RGB(0, 0, 160), FALSE, "Arial", 9, 0.4f);
    const float tip[] = { -0.6f, 0.3f, 0 };
    const float dir[] = { 1, 0, 0 };
    const float lengths[] = { 2.5f };
    v.DrawLoadArrows(1, tip, dir, 0.4f, lengths, "H = 120 kN");
    const float d1[] = { 3.5f, 0, 0 };
    const float d2[] = { 3.5f, -12, 0 };
    const float d3[] = { 4, 0, 0 };
    v.DrawDimension(d1, d2, d3, d3, "12,00");
    v.SetAxisLabels(TRUE, "X", "-Z", "-Y");
    v.UpdateScene();
}

}  // namespace

TEST(VistrelPictureTest, SketchAndSceneForAPersonToLookAt)
{
    // This must succeed before Create builds the template's graph controls. The test stops here if
    // it fails.
    ASSERT_TRUE(VistrelRegisterClasses());
    CPreviewDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_VTTEST_GRAPHS));
    DrawPileSketch(dlg.m_graph);
    DrawPileScene(dlg.m_view);
    // Pumping lets the controls paint before their windows are saved as pictures.
    CMessageDriver::PumpFor(100);
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_graph.m_hWnd, "vistrel_2d_sketch.png"));
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_view.m_hWnd, "vistrel_3d_scene.png"));
    // The window is destroyed while dlg, which holds the attached controls, is still in scope.
    dlg.DestroyWindow();
}
