// One sheet of the drawing library's figures, the profile sketch and a scene of 3D figures,
// drawn first on the recording doubles and then on the real controls under Xvfb: the controls
// get the same calls, none fails, and the pictures are saved for a person to look at.
#include "CDrawContext.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <vector>

#include "DrawingTest.h"
#include "DrawingTestSupport.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "vistrel.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(210, 210, 210);

// The caption of the cell (column, row from the top) of 20 x 20 units.
void Caption(CDrawContext& dc, CVistrel2D* g, int column, int row, const char* pszText)
{
    // Setting black and line style 0 here makes each caption independent of the line state at the
    // time of the call.
    dc.SetLine(g, kBlack, 0);
    // The text is centred in its cell, 0.6 above the cell's bottom edge. Column 3, row 1 gives
    // (70, 40.6), because row 1 spans y 40 to 60.
    dc.DrawAlignedText(g, column * 20.0 + 10.0, 60.0 - row * 20.0 + 0.6, 0x20, pszText, 0);
}

// Seven figures a row, four rows.
void DrawSheet(CVistrel2D* g)
{
    CDrawContext dc;
    // t is used as the text height on this 140 x 80 sheet of seven 20-wide columns and four
    // 20-high rows.
    const double t = dc.SetupView(g, 0, 0, 140, 80, 2.0, nullptr, true, true);
    // The drawing area reaches 2 * t above the sheet's top at 80, which leaves room above row 0.
    dc.StartDrawing(g, XY{ 0, 0 }, XY{ 140, 80 + 2 * t }, kWhite, 25);
    // Only the direct control call checks g; the context's methods receive g unchanged.
    if (g)
        g->SetAutoExtent(TRUE);
    // Resets the text height to t at size 16. It is called again after the value scale and after
    // the profile columns.
    auto text = [&](double height) { dc.SetTextSize(g, static_cast<float>(height), 16); };

    // Row 0 spans y 60 to 80. Each figure stays within the x range of its 20-wide column, for
    // example the pin support at x 10.
    dc.DrawPinSupport(g, 10, 74, 8);
    dc.DrawCircularSection(g, 23, 63.5, 37, 77.5, 1, 0x30, 8);
    dc.DrawRectangularSection(g, 43, 63.5, 57, 77.5, 0.4, 0.6, 0x30, 3);
    dc.DrawTSection(g, 62, 64, 78, 78, 0.8, 0.2, 0.3, 0.5, 2, 5, 2, 0.08, 0.016, 0.03);
    dc.DrawBarBundle(g, 84.5, 73, 4, 1.2);
    dc.DrawBarBundle(g, 95.5, 73, 6, 1.0);
    dc.DrawBarBundle(g, 90, 66, 8, 0.9);
    dc.DrawBrokenBand(g, 103, 66, 117, 76, 0, 2, 3);
    dc.DrawHatchedBlock(g, 123, 65, 137, 77, 8);
    const char* const row0[7] = { "Gelenk", "Kreisquerschnitt", "Rechteck", "Plattenbalken", "Stabbündel",
                                  "Bruchkanten", "Schraffur" };
    for (int i = 0; i < 7; ++i)
        Caption(dc, g, i, 0, row0[i]);

    // Row 1 spans y 40 to 60.
    dc.DrawBarRow(g, 0, RGB(230, 180, 40), 2, 46, DBLVector{ 3, 4, 4, 4 }, 8, 3, 1.2, 1.5, 1.5);
    dc.DrawBracketSymbol(g, 0, RGB(120, 180, 230), 23, 48, 3, 4, 5, 6, 10, XYVector{ { -1, 0 }, { 1, 0 }, { 0, 2 } });
    dc.SetLineAndFill(g, kBlack, 0, kGrey, 0);
    dc.DrawHeadedShaft(g, XY{ 50, 53 }, XY{ 50, 43 }, 2, 5);
    dc.DrawRotationArrow(g, 70, 50, 75, 50, 270, 25, -1);
    dc.DrawAngleDimension(g, 83, 45, 93, 45, DegToRad(35));
    dc.DrawRotatedRectangle(g, 109, 50, 0.35, 8, 4, true, 1.2, "8,00", 1, "4,00", 2, "20°", 3);
    dc.DrawTrapezoidSection(g, 122, 43, 138, 57, 0.5, 1.0, 4, 1.5, "0,50", "1,00", 0.8 * t);
    const char* const row1[7] = { "Bewehrungslage", "Konsole", "Kopfbolzen", "Moment", "Winkel", "Gedreht",
                                  "Trapezquerschnitt" };
    for (int i = 0; i < 7; ++i)
        Caption(dc, g, i, 1, row1[i]);

    // Row 2 spans y 20 to 40.
    dc.DrawPointLoad(g, 6, 25, 10, 10, 8, 0, 1, "8 kN", -1);
    dc.DrawPointLoad(g, 15, 28, 10, 8, 5, DegToRad(60), 0, "5 kN", -1);
    dc.DrawLineLoad(g, 22, 25, 38, 25, 10, 10, 4, 10, 0, 0, "4 kN/m", "10 kN/m", -1);
    dc.DrawLoadBand(g, 43, 26, 57, 26, 10, 8, 5, 10, -1, 0, "5", "10", -1);
    dc.DrawValueScale(g, 66, 24, 77, 37, 3, t, 6, std::vector<ScaleMark>{ { "Grenze", 4 } }, "M", "kNm");
    text(t);
    // Three columns with values 10, 20 and 40, all sharing the same three colours.
    std::vector<ChartColumn> columns;
    for (double v : { 10.0, 20.0, 40.0 })
        columns.push_back(ChartColumn{ RGB(64, 192, 64), RGB(240, 200, 60), RGB(192, 64, 64), "S", v,
                                       FormatDouble(v, 0) });
    dc.DrawColumnChart(g, 81, 24, 99, 35, -1, 30, 25, columns, "", "", 2.2, 0.6);
    // DrawMomentParabola, like DrawFaceSymbol below, is a free function that draws on g rather
    // than through the context.
    DrawMomentParabola(g, 103, 26, 117, 35, 10, 3, 20, true, RGB(200, 220, 255), "A", "B", 0.7 * t, true);
    dc.DrawBolt(g, 20, true, XY{ 125, 27 }, XY{ 133, 31 }, 1.0);
    const char* const row2[7] = { "Einzellasten", "Streckenlast", "Lastband", "Werteskala", "Säulen", "Parabel",
                                  "Schraube" };
    for (int i = 0; i < 7; ++i)
        Caption(dc, g, i, 2, row2[i]);

    // Row 3 spans y 0 to 20.
    DrawFaceSymbol(g, 10, 11, 11, false, false);
    dc.DrawTrapezoidDiagram(g, 22, 4, 38, 16, 12, 6, 1, 3, 0.8 * t);
    // The first record, of kind 0, carries the same levels 0, 4, 8 and 12 as the levels array.
    // Records A to C each hold four values, as many as there are levels.
    const std::vector<ProfileColumn> records = {
        { 0, "", { 0, 4, 8, 12 }, 0, 12, 0, 1 },
        { 1, "A", { 1, 2, 2, 1.5 }, 0, 0, 2, 1 },
        { 1, "B", { 2, 2, 1, 1 }, 0, 0, 2, 1 },
        { 1, "C", { 1.5, 1, 1, 2 }, 0, 0, 2, 1 },
    };
    const double levels[4] = { 0, 4, 8, 12 };
    dc.DrawProfileColumns(g, XY{ 42, 4 }, XY{ 58, 16 }, records, levels, 0.8 * t);
    text(t);
    dc.DrawTiledRectangle(g, XY{ 62, 4 }, XY{ 78, 16 }, RGB(200, 90, 60), RGB(230, 230, 230), kBlack, 1.5, 0);
    dc.DrawPanelPair(g, 84, 4, 96, 16, 2, 3, 7, 6, 2, 1, 10, 0.6, true, true);
    // The style's value is set directly on m_style just before the two direction arrows, and stays
    // 4 to the end of the sheet.
    dc.m_style.value = 4;
    dc.DrawLabelledDirectionArrow(g, XY{ 106, 8 }, 1, 90, "N");
    dc.DrawLabelledDirectionArrow(g, XY{ 114, 8 }, 2, 135, "");
    // The two dimensions mark two sides of the same extent: the bottom, 14 long from x 123 to 137,
    // and the right side, 8 high from y 8 to 16.
    dc.DrawDimensionAuto(g, 123, 8, 137, 8, "14,00", 0, 0, 0);
    dc.DrawDimensionAuto(g, 137, 8, 137, 16, "8,00", 0, 0, 0);
    const char* const row3[7] = { "Symbol", "Lastbild", "Profilsäulen", "Fliesen", "Wandtafeln", "Richtungen",
                                  "Bemaßung" };
    for (int i = 0; i < 7; ++i)
        Caption(dc, g, i, 3, row3[i]);

    dc.SetTitle(g, "Figuren der Zeichenbibliothek", 36, 20, false);
    dc.EndDrawing(g);
}

// Draws the profile sketch alone, with no SetupView or StartDrawing before it, and then ends the
// drawing.
void DrawProfile(CVistrel2D* g)
{
    CDrawContext dc;
    dc.DrawProfileSketch2D(g, 300, 250, 100, DegToRad(8), DegToRad(20), 5, 10, 40, 1, 2, 0, 3, 4, 5, true, true, 0.8);
    dc.EndDrawing(g);
}

// The 3D figures in a row along x on a floor grid.
void DrawSolids(CVistrel3D* v)
{
    CDrawContext dc;
    // Text size, axes and background are set before any figure. The grey floor grid spans x -1.5
    // to 24, under every figure placed along x.
    dc.SetTextSize3D(v, 0.3f, 16);
    dc.ShowAxes3D(v, FALSE, TRUE, TRUE);
    dc.SetBackground3D(v, static_cast<COLORREF>(-1));
    dc.SetLine3D(v, RGB(170, 170, 170), 0);
    DrawBoxGrid3D(v, MakePoint3D(-1.5, -1.5, -2), MakePoint3D(24, 0, 4), 6);

    dc.SetLine3D(v, kBlack, 0);
    // The figures are placed along x at about 0, 2.4, 5, 8, 10.5, 12.5, 15.5, 18.5 and 20 to 22.5,
    // each after its own SetLine3D.
    dc.DrawPinSupport3D(v, 0, 0, -0.75, 0.75, 2);
    dc.DrawLabel3D(v, MakePoint3D(-0.5, 0.6, 0), "Lager");
    dc.SetLine3D(v, RGB(120, 120, 200), 0);
    dc.DrawHatchedWall3D(v, MakePoint3D(2.2, -1.5, -0.75), MakePoint3D(2.6, 1.5, 0.75), 2, 6);
    dc.SetLine3D(v, RGB(200, 180, 120), 0);
    dc.DrawRotatedBox3D(v, MakePoint3D(0, -1.5, 0), MakePoint3D(5, 0.5, 0), DegToRad(30), 1.6, 1.2, 0.5, 1, "1,60", 1,
                        "2,00", 1, "1,20");
    // Four load points sit at the corners of a 1 by 0.8 rectangle at y 0.6, with 5 on the edge at
    // z -0.4 and 8 on the edge at z 0.4.
    std::vector<XYZValue> loads(4);
    MakeValuePoint3D(loads[0], MakePoint3D(4.5, 0.6, -0.4), 5);
    MakeValuePoint3D(loads[1], MakePoint3D(5.5, 0.6, -0.4), 5);
    MakeValuePoint3D(loads[2], MakePoint3D(5.5, 0.6, 0.4), 8);
    MakeValuePoint3D(loads[3], MakePoint3D(4.5, 0.6, 0.4), 8);
    dc.SetLine3D(v, RGB(64, 64, 192), 0);
    dc.DrawLoadArrows3D(v, loads, 8, 1.5, 0, 0, -1, 0, "q", -1);

    dc.SetLine3D(v, RGB(160, 160, 160), 0);
    dc.DrawFrustumBetweenCorners3D(v, MakePoint3D(7.5, -1.5, -0.5), MakePoint3D(8.5, 1.5, 0.5), 1.2f, 0.6f, 28);
    dc.DrawSquareBar3D(v, 10.5, 1.5, -0.6, 0.6, 0.8, true);
    dc.DrawCircularSolid3D(v, 16, 0, MakePoint3D(12.5, -1.5, 0), MakePoint3D(12.5, 1.5, 0), 1.4);
    dc.DrawFaceSymbol3D(v, MakePoint3D(15.5, 0, 0), 2.5, false, false);
    // As on the sheet, the style value is set on m_style before the direction pad.
    dc.m_style.value = 1.2;
    dc.DrawDirectionPad3D(v, MakePoint3D(18.5, 0.5, 0), 1, MakePoint3D(0, 1, 0));
    DrawLineLoad3D(v, MakePoint3D(20, 0, 0), MakePoint3D(22.5, 0, 0), 10, 1.5, 5, 10, 0, 0, -1, 0, "5", "10", -1);
    DrawAxes3D(v, MakePoint3D(-1.5, -1.5, -2), MakePoint3D(1, 1, 1), true);
    dc.UpdateScene3D(v);
}

// A modeless dialog whose template holds the sheet, the profile and the 3D control. Create runs
// DoDataExchange, which binds the three wrappers.
class CFiguresDlg : public CDialog
{
public:
    CFiguresDlg() : CDialog(IDD_DRAWTEST_FIGURES) {}

    CVistrel2D m_sheet;
    CVistrel2D m_profile;
    CVistrel3D m_solids;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_DRAWTEST_SHEET, m_sheet);
        DDX_Control(pDX, IDC_DRAWTEST_PROFILE, m_profile);
        DDX_Control(pDX, IDC_DRAWTEST_SOLIDS, m_solids);
    }
};

}  // namespace

TEST(DrawingFiguresSheetTest, RealControlsGetTheCallsOfTheDoublesAndArePictured)
{
    ASSERT_TRUE(VistrelRegisterClasses());
    CFiguresDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DRAWTEST_FIGURES));
    // The two 2D views pass their control and draw2D with null 3D parts; the 3D view does the
    // reverse.
    ExpectViewsLikeDoubles({ { &dlg.m_sheet, nullptr, DrawSheet, nullptr, "drawing_figures_2d.png" },
                             { &dlg.m_profile, nullptr, DrawProfile, nullptr, "drawing_profile.png" },
                             { nullptr, &dlg.m_solids, nullptr, DrawSolids, "drawing_figures_3d.png" } });
    // The modeless dialog is destroyed directly, since Create gave it no modal loop to end.
    dlg.DestroyWindow();
}
