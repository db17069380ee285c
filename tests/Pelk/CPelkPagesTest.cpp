// The input pages of the axially loaded pile in the main dialog, typed into as a user does: new
// rows from the empty last row, the row menus, the load cases following the loads, the
// serviceability switches, the shaft form and the foot enlargement.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cmath>
#include <string>

#include "CGridCellCheck.h"
#include "CInputDlgFixture.h"
#include "CPelkDlg.h"
#include "CPelkEntry.h"
#include "CPlauCtrlV2.h"
#include "LoadCaseNumberChecks.h"
#include "PlugInTestSupport.h"

namespace
{
std::string Str(const CString& str)
{
    return static_cast<LPCSTR>(str);
}

class CMainFixture : public CInputDlgFixture<CPelkEntry, CPelkDlg>
{
public:
    CMainFixture() : CInputDlgFixture("Pelk-Beispiel.kvx", NULL, nullptr) {}
    CPelkData& Data() { return m_pDlg->m_data; }
    CPelkBomeGrid& Bome() { return m_pDlg->m_bome.m_grid; }
    CPelkLastGrid01& Loads() { return m_pDlg->m_last.m_gridLoads; }
    CPelkLastGrid02& Service() { return m_pDlg->m_last.m_gridService; }
    CPelkGeomGridNum01& Geom() { return m_pDlg->m_geom.m_grid01; }
    int LoadCaseCount() { return static_cast<int>(Data().m_lkData.lastfaelle.GetSize()); }
};
}

class CPelkPagesTest : public CPlugInTest
{
};

TEST_F(CPelkPagesTest, SoilLayersGrowFromTheEmptyRowAndFollowTheRowMenu)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabBome);
    CPelkBomeGrid& grid = f.Bome();
    // A thickness in the empty row makes a fill layer and a new empty row.
    f.Enter(grid, 3, CPelkBomeGrid::ColThickness, "3");
    ASSERT_EQ(3u, f.Data().m_bome.size());
    EXPECT_EQ(5, grid.GetRowCount());
    EXPECT_EQ(0, f.Data().m_bome[2].art);
    EXPECT_EQ("Auffüllung", Str(grid.GetItemText(3, CPelkBomeGrid::ColKind)));
    EXPECT_FALSE(grid.IsCellEditable(3, CPelkBomeGrid::ColQc));
    EXPECT_FALSE(grid.IsCellEditable(3, CPelkBomeGrid::ColCu));
    EXPECT_EQ("16.000 m", Str(grid.GetItemText(3, CPelkBomeGrid::ColDepth)));
    // A formula thickness counts with its value.
    f.Enter(grid, 1, CPelkBomeGrid::ColThickness, "1+1,5");
    EXPECT_EQ("2.500 m", Str(grid.GetItemText(1, CPelkBomeGrid::ColDepth)));
    EXPECT_EQ("16.500 m", Str(grid.GetItemText(3, CPelkBomeGrid::ColDepth)));
    // Rock takes qc, its stored value shown.
    f.Choose(grid, 2, CPelkBomeGrid::ColKind, 3);
    EXPECT_EQ(3, f.Data().m_bome[1].art);
    EXPECT_TRUE(grid.IsCellEditable(2, CPelkBomeGrid::ColQc));
    EXPECT_EQ("12.000 MN/m²", Str(grid.GetItemText(2, CPelkBomeGrid::ColQc)));

    // "Zeile duplizieren" on row 2: rows 2 and 3 are the same layer.
    grid.OnMenuCommand(2, 0, CTRXGridCtrl::MenuDuplicateRow);
    ASSERT_EQ(4u, f.Data().m_bome.size());
    EXPECT_EQ(f.Data().m_bome[1].d.GetValue(), f.Data().m_bome[2].d.GetValue());
    EXPECT_EQ(f.Data().m_bome[1].bez, f.Data().m_bome[2].bez);
    EXPECT_EQ(6, grid.GetRowCount());
    // "Zeile löschen" on the empty row does nothing; on row 1 the first layer goes.
    grid.OnMenuCommand(5, 0, CTRXGridCtrl::MenuDeleteRow);
    EXPECT_EQ(4u, f.Data().m_bome.size());
    grid.OnMenuCommand(1, 0, CTRXGridCtrl::MenuDeleteRow);
    ASSERT_EQ(3u, f.Data().m_bome.size());
    EXPECT_EQ("S", Str(f.Data().m_bome[0].kurz));
    // "Leerzeile einfügen" before row 1.
    grid.OnMenuCommand(1, 0, CTRXGridCtrl::MenuInsertEmptyRow);
    ASSERT_EQ(4u, f.Data().m_bome.size());
    EXPECT_EQ(0.0, f.Data().m_bome[0].d.GetValue());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkPagesTest, EnterInANewLayerGoesOnAlongItsRow)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabBome);
    CPelkBomeGrid& grid = f.Bome();
    const int nNew = grid.GetRowCount() - 1;
    const auto editorAt = [&grid]() {
        const HWND hEditor = ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr);
        if (hEditor == nullptr)
            return std::string("none");
        char szText[64] = "";
        ::GetWindowTextA(hEditor, szText, sizeof szText);
        const CCellID cell = grid.GetFocusCell();
        return std::to_string(cell.row) + "," + std::to_string(cell.col) + " \"" + szText + "\"";
    };
    // 6 and Enter in the empty row's thickness: the new layer's kind is next (its depth is
    // read-only, a list opens at no key).
    CRect rcCell;
    grid.GetCellRect(nNew, CPelkBomeGrid::ColThickness, rcCell);
    CMessageDriver::Click(grid.m_hWnd, rcCell.CenterPoint().x, rcCell.CenterPoint().y);
    CMessageDriver::TypeText(::GetFocus(), "6");
    f.Press(VK_RETURN);
    ASSERT_EQ(3u, f.Data().m_bome.size());
    EXPECT_EQ(6.0, f.Data().m_bome[2].d.GetValue());
    EXPECT_EQ(CCellID(nNew, CPelkBomeGrid::ColKind), grid.GetFocusCell());
    EXPECT_EQ("none", editorAt()) << "no editor in the layer above";
    // Enter on the kind: a fill takes neither qc nor cu, so the empty row's thickness comes next
    // and opens as empty as it shows.
    f.Press(VK_RETURN);
    EXPECT_EQ(std::to_string(nNew + 1) + ",1 \"\"", editorAt());
    f.Press(VK_ESCAPE);
    EXPECT_EQ(3u, f.Data().m_bome.size());
    EXPECT_EQ(nNew + 2, grid.GetRowCount());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkPagesTest, LoadsGrowFromTheEmptyRowAndSizeTheLoadCases)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabLast);
    CPelkLastGrid01& grid = f.Loads();
    EXPECT_EQ(2, f.LoadCaseCount());
    // Defaults alone make no load.
    f.Enter(grid, 3, CPelkLastGrid01::ColLf, "0");
    EXPECT_EQ(2u, f.Data().m_last.loads.size());
    f.Enter(grid, 3, CPelkLastGrid01::ColLoad, "0");
    EXPECT_EQ(2u, f.Data().m_last.loads.size());
    EXPECT_EQ(4, grid.GetRowCount());
    // A load makes an entry numbered in the first column.
    f.Enter(grid, 3, CPelkLastGrid01::ColLoad, "250");
    ASSERT_EQ(3u, f.Data().m_last.loads.size());
    EXPECT_EQ(0, f.Data().m_last.loads[2].lf);
    EXPECT_TRUE(f.Data().m_last.loads[2].bez.IsEmpty());
    EXPECT_EQ(1, f.Data().m_last.loads[2].knoten);
    EXPECT_EQ("250.0 kN", Str(grid.GetItemText(3, CPelkLastGrid01::ColLoad)));
    EXPECT_EQ("3", Str(grid.GetItemText(3, 0)));
    EXPECT_EQ(5, grid.GetRowCount());
    // Load cases 1, 3, 2: three load cases; without the one of 3, two.
    f.Enter(grid, 2, CPelkLastGrid01::ColLf, "3");
    f.Enter(grid, 3, CPelkLastGrid01::ColLf, "2");
    EXPECT_EQ(3, f.LoadCaseCount());
    grid.OnMenuCommand(2, 1, CTRXGridCtrl::MenuDeleteRow);
    ASSERT_EQ(2u, f.Data().m_last.loads.size());
    f.Enter(grid, 1, CPelkLastGrid01::ColLf, "1");
    EXPECT_EQ(2, f.LoadCaseCount());
    // "Zeile duplizieren" keeps the load twice in a row.
    grid.OnMenuCommand(2, 1, CTRXGridCtrl::MenuDuplicateRow);
    ASSERT_EQ(3u, f.Data().m_last.loads.size());
    EXPECT_EQ(f.Data().m_last.loads[1].p.GetValue(), f.Data().m_last.loads[2].p.GetValue());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkPagesTest, AnyLoadCaseNumberIsTakenAndOneTheCalculationDoesNotTakeIsAnErrorOfTheCheck)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    ExpectLoadCaseNumbersTakenAndNamedByTheCheck(f, "pelk");
}

TEST_F(CPelkPagesTest, TheServiceabilityProofSwitchesItsRows)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabLast);
    CPelkLastGrid02& grid = f.Service();
    const int nCol = CPelkLastGrid02::ValueColumn;
    EXPECT_TRUE(grid.IsCellEditable(CPelkLastGrid02::RowSettlement, nCol));
    // Off: both rows disabled, their values kept.
    grid.SetCheck(CPelkLastGrid02::RowProof, nCol, 0);
    grid.OnCheckChanged(CPelkLastGrid02::RowProof, nCol);
    EXPECT_EQ(0, f.Data().m_last.gebrauch_nachweis_v);
    EXPECT_FALSE(grid.IsCellEditable(CPelkLastGrid02::RowSettlement, nCol));
    EXPECT_FALSE(grid.IsCellEditable(CPelkLastGrid02::RowPrint, nCol));
    EXPECT_EQ(2.0, f.Data().m_last.gebrauch_setzung.GetValue());
    f.Data().m_ausg.gebrauch = 0;
    // On again: the proof is printed too.
    grid.SetCheck(CPelkLastGrid02::RowProof, nCol, 1);
    grid.OnCheckChanged(CPelkLastGrid02::RowProof, nCol);
    EXPECT_EQ(1, f.Data().m_last.gebrauch_nachweis_v);
    EXPECT_EQ(1, f.Data().m_ausg.gebrauch);
    EXPECT_EQ(1, grid.GetCheck(CPelkLastGrid02::RowPrint, nCol));
    EXPECT_TRUE(grid.IsCellEditable(CPelkLastGrid02::RowSettlement, nCol));
}

TEST_F(CPelkPagesTest, TheFormAndTheFootShowTheirOwnRows)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabGeom);
    CPelkGeomGridNum01& grid = f.Geom();
    const int nCol = CPelkGeomGridNum01::ValueColumn;
    // The foot: checked, its cells take values; unchecked they are grey and blank, the values kept.
    grid.SetCheck(CPelkGeomGridNum01::RowWithFoot, nCol, 1);
    grid.OnCheckChanged(CPelkGeomGridNum01::RowWithFoot, nCol);
    EXPECT_TRUE(grid.IsCellEditable(CPelkGeomGridNum01::RowFoot, nCol));
    f.Enter(grid, CPelkGeomGridNum01::RowFoot, nCol, "0,5");
    f.Enter(grid, CPelkGeomGridNum01::RowFootHeight, nCol, "0,8");
    grid.SetCheck(CPelkGeomGridNum01::RowWithFoot, nCol, 0);
    grid.OnCheckChanged(CPelkGeomGridNum01::RowWithFoot, nCol);
    EXPECT_FALSE(grid.IsCellEditable(CPelkGeomGridNum01::RowFoot, nCol));
    EXPECT_EQ("", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, nCol)));
    EXPECT_EQ(0.5, f.Data().m_geom.fuss.GetValue());
    EXPECT_EQ(0.8, f.Data().m_geom.hoehefuss.GetValue());
    grid.SetCheck(CPelkGeomGridNum01::RowWithFoot, nCol, 1);
    grid.OnCheckChanged(CPelkGeomGridNum01::RowWithFoot, nCol);
    EXPECT_EQ("0.500 m", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, nCol)));
    // The free form: area and perimeter; the foot is an area.
    f.Choose(grid, CPelkGeomGridNum01::RowForm, nCol, 2);
    EXPECT_EQ(2, f.Data().m_geom.form);
    EXPECT_FALSE(grid.IsRowShown(CPelkGeomGridNum01::RowDiameter));
    EXPECT_TRUE(grid.IsRowShown(CPelkGeomGridNum01::RowArea));
    EXPECT_TRUE(grid.IsRowShown(CPelkGeomGridNum01::RowPerimeter));
    EXPECT_EQ("Fuß-Fläche", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, 1)));
    EXPECT_EQ("fA", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, 2)));
    EXPECT_EQ("0.500 m²", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, nCol)));
    // Back to the circle: the diameter was kept.
    f.Choose(grid, CPelkGeomGridNum01::RowForm, nCol, 0);
    EXPECT_EQ("0.900 m", Str(grid.GetItemText(CPelkGeomGridNum01::RowDiameter, nCol)));
    EXPECT_EQ("Fuß-Durchmesser", Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, 1)));
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

// Ticking "mit Fußverbreiterung" with a click on its box: a foot of nothing starts from a usual
// foot, 1.5 times the shaft (an area 2.25 times the shaft's for the free form) with the height of
// the slope 3 : 1, shown in the cells; values already given stay.
TEST_F(CPelkPagesTest, TickingTheFootEnlargementStartsFromAUsualFoot)
{
    struct Case
    {
        const char* pszWhat;
        int nForm;
        double a, b;            // diameter; width and thickness; area
        double dFoot, dHeight;  // before
        double dFootAfter, dHeightAfter;
        const char* pszFoot;
        const char* pszHeight;
    };
    const double kPi = 3.14159265358979323846;
    const double dRect = std::sqrt(4.0 * 0.24 / kPi);     // the rectangle's circle of equal area
    const double dFree = std::sqrt(4.0 * 0.5 / kPi);
    const Case cases[] = {
        { "circle", 0, 0.9, 0.0, 0.0, 0.0, 1.35, 3.0 * 0.225, "1.350 m", "0.675 m" },
        { "rectangle 0.4 x 0.6", 1, 0.4, 0.6, 0.0, 0.0, 1.5 * dRect, 3.0 * 0.25 * dRect, "0.829 m", "0.415 m" },
        { "free form of 0.5 m²", 2, 0.5, 0.0, 0.0, 0.0, 1.125, 3.0 * 0.25 * dFree, "1.125 m²", "0.598 m" },
        { "a foot given, no height", 0, 0.9, 0.0, 2.0, 0.0, 2.0, 3.0 * 0.55, "2.000 m", "1.650 m" },
        { "both given", 0, 0.9, 0.0, 1.2, 0.4, 1.2, 0.4, "1.200 m", "0.400 m" },
        { "a shaft of nothing", 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "0.000 m", "0.000 m" },
    };
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabGeom);
    CPelkGeomGridNum01& grid = f.Geom();
    const int nCol = CPelkGeomGridNum01::ValueColumn;
    PileGeometry& geom = f.Data().m_geom;
    const auto clickBox = [&]() {
        grid.RedrawWindow();
        CGridCellCheck* pCheck = dynamic_cast<CGridCellCheck*>(grid.GetCell(CPelkGeomGridNum01::RowWithFoot, nCol));
        ASSERT_NE(nullptr, pCheck);
        const CRect box = pCheck->GetCheckPlacement();
        CMessageDriver::Click(grid.m_hWnd, box.CenterPoint().x, box.CenterPoint().y);
        CMessageDriver::PumpUntilIdle();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        geom.mitfuss = 0;
        geom.form = c.nForm;
        geom.durchmesser = c.nForm == 0 ? c.a : 0.9;
        geom.breite = c.nForm == 1 ? c.a : 0.0;
        geom.dicke = c.b;
        geom.flaeche = c.nForm == 2 ? c.a : 0.0;
        geom.umfang = c.nForm == 2 ? 2.5 : 0.0;
        geom.fuss = c.dFoot;
        geom.hoehefuss = c.dHeight;
        grid.ExchangeData(FALSE);
        clickBox();
        EXPECT_EQ(1, geom.mitfuss);
        EXPECT_NEAR(c.dFootAfter, geom.fuss.GetValue(), 1e-12);
        EXPECT_NEAR(c.dHeightAfter, geom.hoehefuss.GetValue(), 1e-12);
        EXPECT_EQ(c.pszFoot, Str(grid.GetItemText(CPelkGeomGridNum01::RowFoot, nCol)));
        EXPECT_EQ(c.pszHeight, Str(grid.GetItemText(CPelkGeomGridNum01::RowFootHeight, nCol)));
        if (c.nForm == 0 && c.dFoot == 0.0 && c.a > 0.0) {
            // The page as the user sees it right after the click.
            EXPECT_TRUE(CWindowPicture::SavePng(f.m_pDlg->m_hWnd, "pelk-main-foot-ticked.png"));
        }
        // Off and on again: the values the user has are kept.
        clickBox();
        EXPECT_EQ(0, geom.mitfuss);
        geom.hoehefuss = 0.3;
        clickBox();
        EXPECT_NEAR(c.dFootAfter, geom.fuss.GetValue(), 1e-12);
        EXPECT_EQ(0.3, geom.hoehefuss.GetValue());
        clickBox();
    }
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkPagesTest, AMessageOfTheInputCheckJumpsToItsCell)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkDlg::TabLast);
    CPelkData& data = f.Data();
    data.m_geom.laenge = CDouble(0.0, &data.m_parser);
    data.m_bome[1].d = CDouble(0.0, &data.m_parser);
    CPlauCtrlV2 messages;
    EXPECT_FALSE(data.CheckPlausibilityV2(&messages, 0));
    ASSERT_EQ(3, messages.GetErrorCount()) << "with \"BOME Keine tragfähige Schicht\"";
    const CPlauCtrlV2::CPlauEntry length = messages.GetMessage(0);
    EXPECT_EQ("GEOM Länge des Pfahls <= 0", Str(length.text));
    EXPECT_EQ(&f.m_pDlg->m_geom.m_grid02, length.grid);
    const CPlauCtrlV2::CPlauEntry layer = messages.GetMessage(1);
    EXPECT_EQ(&f.m_pDlg->m_bome.m_grid, layer.grid);
    EXPECT_EQ(2, layer.row);

    messages.JumpToInputField(length);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(CPelkDlg::TabGeom, f.m_pDlg->GetCurrentTab());
    EXPECT_EQ(1, f.m_pDlg->m_geom.m_grid02.GetFocusRow());
    EXPECT_EQ(3, f.m_pDlg->m_geom.m_grid02.GetFocusColumn());
    messages.JumpToInputField(layer);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(CPelkDlg::TabBome, f.m_pDlg->GetCurrentTab());
    EXPECT_EQ(2, f.m_pDlg->m_bome.m_grid.GetFocusRow());
    EXPECT_EQ(1, f.m_pDlg->m_bome.m_grid.GetFocusColumn());
}
