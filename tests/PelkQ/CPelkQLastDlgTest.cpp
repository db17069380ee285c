// The loads page on real windows: the loads grid with point and line loads, growth by typing and
// by choosing a kind, its row menu and "Lastübernahme" on the value cells, the serviceability
// proof, the surcharge, the load cases, and the two buttons.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <utility>
#include <vector>

#include "AfxTestHooks.h"
#include "CInPlaceList.h"
#include "CInputDlgFixture.h"
#include "CLKDlg.h"
#include "CLKResultDlg.h"
#include "CDlgImportVal.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkQLastDlg.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "PelkQPageHost.h"
#include "PlugInTestSupport.h"
#include "ShowRtfTip.h"

namespace
{
// Tip file names collected by RecordTip while it replaces ShowRtfTipCallback; the test that uses
// it clears it first.
std::vector<std::string> g_tips;
void RecordTip(const char* pszTipFile)
{
    g_tips.push_back(pszTipFile);
}

// Builds a load linked to the data's parser, at node 2, named L followed by nLf, at distance 0.5;
// a, b and c go to p, m and h when nArt is 0 and to pl, pr and b otherwise.
PileLoad MakeLoad(CPelkQData& data, int nLf, int nArt, double a, double b, double c)
{
    PileLoad load;
    load.Link(&data.m_parser);
    load.lf = nLf;
    load.art = nArt;
    load.knoten = 2;
    load.bez.Format("L%d", nLf);
    load.abstand = Value(data, 0.5);
    // The three targets follow the kind: MakeLoad(data, 3, 1, 5, 7, 2) sets pl 5, pr 7 and b 2,
    // shown as 5.0 kN/m, 7.0 kN/m and 2.000 m; the fields not chosen keep their defaults, which
    // the save test reads as 0.
    CDouble* const values[] = { nArt == 0 ? &load.p : &load.pl, nArt == 0 ? &load.m : &load.pr,
                                nArt == 0 ? &load.h : &load.b };
    *values[0] = Value(data, a);
    *values[1] = Value(data, b);
    *values[2] = Value(data, c);
    return load;
}

// A shown loads page over module data with the given loads.
class CLastFixture
{
public:
    // The loads, the serviceability displacement 1.5 (shown as 1.50 cm once the proof is on) and
    // the surcharge 10 (shown as 10.0 kN/m²) are set before SetData and Show, so the first display
    // holds them.
    explicit CLastFixture(std::vector<PileLoad> loads = {})
    {
        m_data.m_last.loads = loads;
        m_data.m_last.gebrauch_verschiebung = Value(m_data, 1.5);
        m_data.m_last.auflast = Value(m_data, 10.0);
        m_page.SetData(&m_data);
        EXPECT_TRUE(m_host.Show(m_page, CPelkQLastDlg::IDD));
    }

    CPelkQLastGrid01& Loads() { return m_page.m_gridLoads; }
    std::string Text(int nRow, int nCol) { return Str(Loads().GetItemText(nRow, nCol)); }
    std::string Header(int nCol) { return Text(0, nCol); }
    // Like the geometry page's Enter but at any column; Return commits the typed text before
    // Escape is pressed.
    void Enter(int nRow, int nCol, const char* pszText)
    {
        Loads().GoToCell(nRow, nCol);
        CMessageDriver::TypeText(::GetFocus(), pszText);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
    }
    // Opens the kind cell's list, chooses the item and confirms it.
    void ChooseKind(int nRow, int nItem) { ChooseInComboCell(Loads(), nRow, CPelkQLastGrid01::ColKind, nItem); }
    // The entries of the loads grid's menu on the cell, by a right click.
    std::vector<std::string> MenuAt(int nRow, int nCol, UINT nAnswer = 0)
    {
        std::vector<std::string> entries;
        // The hook answers the popup: it copies each entry's text by position and returns nAnswer,
        // which the tests use as the command picked, e.g. MenuDeleteRow.
        AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
                char szText[128] = "";
                ::GetMenuStringA(hMenu, i, szText, sizeof szText, MF_BYPOSITION);
                entries.push_back(szText);
            }
            return nAnswer;
        });
        CRect rect;
        Loads().GetCellRect(nRow, nCol, rect);
        // The right click lands at the cell's center, so the menu is the one for that cell.
        CMessageDriver::RightClick(Loads().m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
        // Put back before returning, because the hook captures entries and nAnswer by reference
        // and both end with this call.
        AfxSetMenuHook(previous);
        return entries;
    }

    CMessageBoxRecorder m_boxes;
    CCountingPelkQData m_data;
    CPelkQPageHost m_host;
    CPelkQLastDlg m_page;
};

// Whole-entry comparison; no match, including on an empty list, gives false.
bool Contains(const std::vector<std::string>& entries, const char* pszEntry)
{
    for (const std::string& entry : entries) {
        if (entry == pszEntry)
            return true;
    }
    return false;
}
}

class CPelkQLastDlgTest : public CPlugInTest
{
};

TEST_F(CPelkQLastDlgTest, WithoutLoadsTheGridShowsTheHeaderAndOneEmptyRow)
{
    CLastFixture f;
    // A header row plus the one empty row for a new load; column 0 carries the row number, so
    // there are 9 columns while only 1 to 8 have checked headers.
    EXPECT_EQ(2, f.Loads().GetRowCount());
    EXPECT_EQ(9, f.Loads().GetColumnCount());
    const std::vector<std::string> headers = { "Lf", "Bezeichnung", "Art", "Knoten", "Abstand", "P", "M", "H" };
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(headers[c - 1], f.Header(c));
    EXPECT_EQ("", f.Text(1, 6));
    EXPECT_EQ("10.0 kN/m²", Str(f.m_page.m_gridSurcharge.GetItemText(1, 2)));
    EXPECT_EQ(1, f.m_data.m_lkData.lastfaelle.GetSize()) << "one load case at least";
}

TEST_F(CPelkQLastDlgTest, PointAndLineLoadsShowTheirOwnUnitsAndTheLastKindsHeaders)
{
    // A point load in Lf 1 and a line load in Lf 3, giving rows 1 and 2 and the empty row 3.
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 20, 30), MakeLoad(f.m_data, 3, 1, 5, 7, 2) });
    ASSERT_EQ(4, f.Loads().GetRowCount());
    EXPECT_EQ("1", f.Text(1, 0));
    EXPECT_EQ("L1", f.Text(1, 2));
    EXPECT_EQ("Punkt", f.Text(1, 3));
    EXPECT_EQ("Linie", f.Text(2, 3));
    EXPECT_EQ("0.500 m", f.Text(1, 5));
    EXPECT_EQ("10.0 kN", f.Text(1, 6));
    EXPECT_EQ("20.0 kNm", f.Text(1, 7));
    EXPECT_EQ("30.0 kN", f.Text(1, 8));
    EXPECT_EQ("5.0 kN/m", f.Text(2, 6));
    EXPECT_EQ("7.0 kN/m", f.Text(2, 7));
    EXPECT_EQ("2.000 m", f.Text(2, 8));
    // The value headers follow the last load, a line load: ho, hu and b in place of P, M and H.
    EXPECT_EQ("ho", f.Header(6));
    EXPECT_EQ("hu", f.Header(7));
    EXPECT_EQ("b", f.Header(8));

    // A save keeps every value in its field and sizes the load cases to the highest "Lf".
    f.m_page.UpdateData(TRUE);
    ASSERT_EQ(2u, f.m_data.m_last.loads.size());
    EXPECT_EQ(20.0, f.m_data.m_last.loads[0].m.GetValue());
    // A point load's pl and a line load's p stay 0: each value is saved to the field of its load's
    // kind.
    EXPECT_EQ(0.0, f.m_data.m_last.loads[0].pl.GetValue());
    EXPECT_EQ(7.0, f.m_data.m_last.loads[1].pr.GetValue());
    EXPECT_EQ(0.0, f.m_data.m_last.loads[1].p.GetValue());
    EXPECT_EQ(3, f.m_data.m_lkData.lastfaelle.GetSize());
}

TEST_F(CPelkQLastDlgTest, TheEmptyRowBecomesALoadOnlyWithSomethingOtherThanItsDefault)
{
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30) });
    // Item 0, Punkt, is what the empty row already shows, so choosing it adds no load and no row.
    f.ChooseKind(2, 0);
    EXPECT_EQ(1u, f.m_data.m_last.loads.size()) << "\"Punkt\" is the default";
    EXPECT_EQ(3, f.Loads().GetRowCount());
    // Column 6 is the first value; a 0 there equals the empty default, so there is still no load.
    f.Enter(2, 6, "0");
    EXPECT_EQ(1u, f.m_data.m_last.loads.size()) << "a zero alone makes no load";

    // Choosing Linie differs from the default, so the empty row becomes a load with Lf 0, node 0,
    // zero values and its values linked to the data's parser.
    f.ChooseKind(2, 1);
    ASSERT_EQ(2u, f.m_data.m_last.loads.size());
    const PileLoad& line = f.m_data.m_last.loads[1];
    EXPECT_EQ(1, line.art);
    EXPECT_EQ(0, line.lf);
    EXPECT_EQ(0, line.knoten);
    EXPECT_EQ(0.0, line.pl.GetValue());
    EXPECT_EQ(&f.m_data.m_parser, line.b.m_pParser);
    EXPECT_EQ(4, f.Loads().GetRowCount()) << "a new empty row below";
    EXPECT_EQ("2", f.Text(2, 0));

    // Typing 4 into the Lf column of the new empty row makes a point load of Lf 4, and the load
    // cases grow to 4 without a save.
    f.Enter(3, 1, "4");
    ASSERT_EQ(3u, f.m_data.m_last.loads.size());
    EXPECT_EQ(4, f.m_data.m_last.loads[2].lf);
    EXPECT_EQ(0, f.m_data.m_last.loads[2].art) << "a typed value makes a point load";
    EXPECT_EQ(4, f.m_data.m_lkData.lastfaelle.GetSize());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQLastDlgTest, TextThatIsNoFormulaIsRefusedAndTheValueKept)
{
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30) });
    // 3+* is neither a number nor a formula: one message box, and the stored 30 and its text 30.0
    // kN stay.
    f.Enter(1, 8, "3+*");
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    EXPECT_EQ(30.0, f.m_data.m_last.loads[0].h.GetValue());
    EXPECT_EQ("30.0 kN", f.Text(1, 8));
}

TEST_F(CPelkQLastDlgTest, LastuebernahmeIsOfferedOnTheValueCellsOfLoadsOnly)
{
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 2, 0, 5, 0, 0) });
    // Column 6 (P) and column 5 (Abstand) of a load offer Lastübernahme; the kind column and the
    // empty row do not, while Zeile löschen is offered on the kind cell.
    EXPECT_TRUE(Contains(f.MenuAt(1, 6), "Lastübernahme"));
    EXPECT_TRUE(Contains(f.MenuAt(2, 5), "Lastübernahme"));
    EXPECT_FALSE(Contains(f.MenuAt(1, 3), "Lastübernahme")) << "never on the kind";
    EXPECT_FALSE(Contains(f.MenuAt(3, 6), "Lastübernahme")) << "not on the empty row";
    EXPECT_TRUE(Contains(f.MenuAt(1, 3), "Zeile löschen"));

    // Cancelled: the load stays as it was, a point load.
    AFX_MODAL_HOOK previous = AfxSetModalHook([](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); });
    f.MenuAt(1, 6, CPelkQLastGrid01::MenuImportValue);
    AfxSetModalHook(previous);
    EXPECT_EQ(0, f.m_data.m_last.loads[0].art);
    EXPECT_EQ(10.0, f.m_data.m_last.loads[0].p.GetValue());
    EXPECT_EQ("Punkt", f.Text(1, 3));
}

TEST_F(CPelkQLastDlgTest, RowMenuDeletesInsertsAndMakesEmptyLoadsAtNodeOne)
{
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 3, 0, 5, 0, 0),
                     MakeLoad(f.m_data, 2, 1, 5, 5, 1) });
    // A save first, so the table starts at three load cases for the highest Lf 3.
    f.m_page.UpdateData(TRUE);
    EXPECT_EQ(3, f.m_data.m_lkData.lastfaelle.GetSize());

    // Row 2 is the load of Lf 3; after it is deleted, the Lf 2 line load moves up to index 1.
    f.MenuAt(2, 1, CTRXGridCtrl::MenuDeleteRow);
    ASSERT_EQ(2u, f.m_data.m_last.loads.size());
    EXPECT_EQ(2, f.m_data.m_last.loads[1].lf);
    // The load cases are read after a save, which sizes them to the new highest Lf 2.
    f.m_page.UpdateData(TRUE);
    EXPECT_EQ(2, f.m_data.m_lkData.lastfaelle.GetSize()) << "the next save leaves two load cases";

    // Inserting at row 1 puts an empty load at index 0, at node 1 and Lf 0, and pushes the Lf 1
    // load to index 1.
    f.MenuAt(1, 1, CTRXGridCtrl::MenuInsertEmptyRow);
    ASSERT_EQ(3u, f.m_data.m_last.loads.size());
    EXPECT_EQ(1, f.m_data.m_last.loads[0].knoten);
    EXPECT_EQ(0, f.m_data.m_last.loads[0].lf);
    EXPECT_EQ(1, f.m_data.m_last.loads[1].lf);

    // Row 3 now holds the line load; its copy is appended as index 3, and the focus stays at row
    // 3, column 1.
    f.MenuAt(3, 1, CTRXGridCtrl::MenuDuplicateRow);
    ASSERT_EQ(4u, f.m_data.m_last.loads.size());
    EXPECT_EQ(1, f.m_data.m_last.loads[3].art) << "the line load twice";
    EXPECT_EQ(3, f.Loads().GetFocusRow()) << "the focus stays on the row";
    EXPECT_EQ(1, f.Loads().GetFocusColumn());
}

TEST_F(CPelkQLastDlgTest, TheServiceabilityProofSwitchesItsOutputAndItsRows)
{
    CLastFixture f;
    CPelkQLastGrid02& grid = f.m_page.m_gridService;
    // RefreshState brings the grid in line with the data: the proof is off, so the displacement
    // cell cannot be edited and the output flag is 0.
    f.m_page.RefreshState();
    EXPECT_FALSE(grid.IsCellEditable(CPelkQLastGrid02::RowDisplacement, 2));
    EXPECT_EQ(0, f.m_data.m_ausg.gebrauch);

    grid.SetCheck(CPelkQLastGrid02::RowProof, 2, 1);
    // OnCheckChanged follows SetCheck each time; the expectations read the data only after both
    // calls.
    grid.OnCheckChanged(CPelkQLastGrid02::RowProof, 2);
    EXPECT_EQ(1, f.m_data.m_last.gebrauch_nachweis_v);
    EXPECT_EQ(1, f.m_data.m_ausg.gebrauch) << "switching the proof on puts it into the output";
    EXPECT_TRUE(grid.IsCellEditable(CPelkQLastGrid02::RowDisplacement, 2));
    EXPECT_EQ("1.50 cm", Str(grid.GetItemText(CPelkQLastGrid02::RowDisplacement, 2)));

    // Switching off clears the proof flag but leaves the output flag at 1; the displacement cell
    // is emptied while the stored 1.5 is kept.
    grid.SetCheck(CPelkQLastGrid02::RowProof, 2, 0);
    grid.OnCheckChanged(CPelkQLastGrid02::RowProof, 2);
    EXPECT_EQ(0, f.m_data.m_last.gebrauch_nachweis_v);
    EXPECT_EQ(1, f.m_data.m_ausg.gebrauch) << "switching it off leaves the output";
    EXPECT_FALSE(grid.IsCellEditable(CPelkQLastGrid02::RowOutput, 2));
    EXPECT_EQ("", Str(grid.GetItemText(CPelkQLastGrid02::RowDisplacement, 2)));
    EXPECT_EQ(1.5, f.m_data.m_last.gebrauch_verschiebung.GetValue());
}

TEST_F(CPelkQLastDlgTest, TheButtonsOpenTheActionsAndTheImportAndCancelChangesNothing)
{
    CLastFixture f({ MakeLoad(f.m_data, 2, 0, 10, 0, 30) });
    // Cleared first, since the vector is shared by the whole file.
    g_tips.clear();
    TYPE_SHOWRTFTIP previousTip = ShowRtfTipCallback;
    ShowRtfTipCallback = RecordTip;
    std::vector<std::string> opened;
    // Each modal dialog records its runtime class name and is cancelled, so the two buttons'
    // dialogs return at once and in the order pressed.
    AFX_MODAL_HOOK previous = AfxSetModalHook([&](CDialog* pDlg) {
        opened.push_back(pDlg->GetRuntimeClass()->m_lpszClassName);
        pDlg->EndDialog(IDCANCEL);
    });
    f.m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST_ACTIONS, BN_CLICKED),
                         reinterpret_cast<LPARAM>(f.m_page.GetDlgItem(IDC_LAST_ACTIONS)->m_hWnd));
    // Taken after the actions dialog and before the import, so only the import's effect is
    // compared.
    const PileLoadBlock before = f.m_data.m_last;
    const int nRefreshes = f.m_data.m_nRefreshes;
    f.m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST_IMPORT, BN_CLICKED),
                         reinterpret_cast<LPARAM>(f.m_page.GetDlgItem(IDC_LAST_IMPORT)->m_hWnd));
    // Both hooks are put back before the first ASSERT, which would end the test early and leave
    // them set.
    AfxSetModalHook(previous);
    ShowRtfTipCallback = previousTip;
    EXPECT_EQ((std::vector<std::string>{ "CLKDlg", "CDlgImportVal" }), opened);
    EXPECT_EQ((std::vector<std::string>{ "PelkQLKData.rtf" }), g_tips);
    // Two load cases for the single Lf 2 load, though both dialogs were cancelled.
    EXPECT_EQ(2, f.m_data.m_lkData.lastfaelle.GetSize()) << "load cases up to the highest Lf";
    ASSERT_EQ(1u, f.m_data.m_last.loads.size());
    EXPECT_EQ(before.loads[0].h.GetValue(), f.m_data.m_last.loads[0].h.GetValue());
    EXPECT_EQ(nRefreshes, f.m_data.m_nRefreshes) << "a cancelled import redraws nothing";
}

// A new load is typed along its row as the user goes: its "Lf", then Enter or Tab, its
// description, never into the row above.
TEST_F(CPelkQLastDlgTest, EnterAndTabAfterANewLoadsNumberGoOnAlongItsRow)
{
    // Each key runs on a fresh fixture; SCOPED_TRACE names the key in any failure.
    for (const UINT nKey : { static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_TAB) }) {
        SCOPED_TRACE(nKey == VK_RETURN ? "Enter" : "Tab");
        CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30) });
        CPelkQLastGrid01& grid = f.Loads();
        CRect rect;
        grid.GetCellRect(2, CPelkQLastGrid01::ColLf, rect);
        // A click, not GoToCell, selects the Lf cell of the empty row 2.
        CMessageDriver::Click(grid.m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
        CMessageDriver::TypeText(::GetFocus(), "4");
        // The key commits Lf 4, making load index 1, and moves the focus to the name cell of the
        // same row with its editor already open.
        Press(nKey);
        ASSERT_EQ(2u, f.m_data.m_last.loads.size());
        EXPECT_EQ(4, f.m_data.m_last.loads[1].lf);
        EXPECT_EQ(CCellID(2, CPelkQLastGrid01::ColName), grid.GetFocusCell());
        EXPECT_NE(nullptr, ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr)) << "its editor is open";
        CMessageDriver::TypeText(::GetFocus(), "Nutzlast");
        Press(nKey);
        Press(VK_ESCAPE);
        EXPECT_EQ("L1", Str(f.m_data.m_last.loads[0].bez)) << "the row above keeps its description";
        EXPECT_EQ("Nutzlast", Str(f.m_data.m_last.loads[1].bez));
        EXPECT_EQ("Nutzlast", f.Text(2, CPelkQLastGrid01::ColName));
        EXPECT_TRUE(f.m_boxes.Boxes().empty());
    }
}

namespace
{
// The position's load combinations under the Eurocode: action 1 permanent, 2 variable, and the
// load-case table (load case, action) as a file holds it.
void SetLoadCases(CPelkQData& data, const std::vector<std::pair<int, int>>& rows)
{
    // m_nLkNorm is set before ConfigureLoadCombinations; both tables are then cleared and
    // refilled, so only the rows given here remain, whatever the configuration put there.
    data.m_nLkNorm = 3;
    data.ConfigureLoadCombinations();
    CLKData& lk = data.m_lkData;
    lk.einwirkungen.RemoveAll();
    for (int nEinw : { 1, 2 }) {
        // Value-initialized, so fields not set here start at their defaults; indexGruppe and
        // indexGruppeHHHH are 0 for action 1 and 1 for action 2, the group the tests read as
        // variable.
        CLKData::LK_EinwType action = CLKData::LK_EinwType();
        action.einw = nEinw;
        action.indexGruppe = action.indexGruppeHHHH = nEinw - 1;
        lk.einwirkungen.Add(action);
    }
    lk.lastfaelle.RemoveAll();
    for (const auto& row : rows)
        lk.lastfaelle.Add(CLKData::LK_LastfallType{ row.first, row.second });
}

// Lists (load case, action) only for load cases that have an action: rows {1,1}, {2,0}, {3,2} give
// {1,1}, {3,2}, so a load case without an action does not appear.
std::vector<std::pair<int, int>> RowsWithAction(const CLKData& lk)
{
    std::vector<std::pair<int, int>> rows;
    for (INT_PTR i = 0; i < lk.lastfaelle.GetSize(); ++i) {
        if (lk.lastfaelle[i].einw > 0)
            rows.emplace_back(lk.lastfaelle[i].lf, lk.lastfaelle[i].einw);
    }
    return rows;
}

void PressActions(CLastFixture& f)
{
    // Ends the dialog the button opens with OK, then puts the previous hook back.
    AFX_MODAL_HOOK previous = AfxSetModalHook([](CDialog* pDlg) { pDlg->EndDialog(IDOK); });
    f.m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST_ACTIONS, BN_CLICKED),
                         reinterpret_cast<LPARAM>(f.m_page.GetDlgItem(IDC_LAST_ACTIONS)->m_hWnd));
    AfxSetModalHook(previous);
}
}

TEST_F(CPelkQLastDlgTest, TheActionsButtonKeepsTheLoadCasesAsTheUserSetThem)
{
    // Loads of load cases 1 and 3; load case 3 in the variable action 2, load case 2 without
    // loads and without an action, as a saved position holds them.
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 3, 0, 5, 0, 0) });
    // Load cases 1 and 3 get actions 1 and 2; Lf 2 has no loads and no row in the table.
    SetLoadCases(f.m_data, { { 1, 1 }, { 3, 2 } });
    f.m_page.UpdateData(FALSE);
    // Loaded and then saved before the press, so the button acts on the page's own saved state.
    f.m_page.UpdateData(TRUE);
    PressActions(f);
    // Load case 2 gets no action: RowsWithAction skips it, and row 2 of the load-case grid shows
    // 0.
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 3, 2 } }), RowsWithAction(f.m_data.m_lkData));
    EXPECT_EQ(2, f.m_page.m_gridLoadCases.GetInt(3, CLKDlg::CLKLastfallGrid::ColEinw));
    EXPECT_EQ(0, f.m_page.m_gridLoadCases.GetInt(2, CLKDlg::CLKLastfallGrid::ColEinw)) << "load case 2 has no action";
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_page.m_hWnd, "pelkq_loads_loadcases.png"));
}

TEST_F(CPelkQLastDlgTest, TheActionsButtonGivesANewLoadCaseAnActionAndSaysSo)
{
    // A load of load case 3, which the table does not hold: it gets action 3 as the simplified
    // rules make it, variable, said before the actions are defined, and shown.
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 2, 0, 5, 0, 0),
                     MakeLoad(f.m_data, 3, 0, 5, 0, 0) });
    // Load case 3 has loads but no row in the table.
    SetLoadCases(f.m_data, { { 1, 1 }, { 2, 2 } });
    f.m_page.UpdateData(FALSE);
    f.m_page.UpdateData(TRUE);
    PressActions(f);
    // The press adds load case 3 with action 3, which did not exist before.
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 2, 2 }, { 3, 3 } }), RowsWithAction(f.m_data.m_lkData));
    ASSERT_TRUE(f.m_data.m_lkData.HasEinwirkung(3));
    // indexGruppeHHHH 1 is the group SetLoadCases gives the variable action 2.
    EXPECT_EQ(1, f.m_data.m_lkData.FindEinwirkung(3).indexGruppeHHHH) << "variable, as the simplified rules make it";
    EXPECT_EQ(3, f.m_page.m_gridLoadCases.GetInt(3, CLKDlg::CLKLastfallGrid::ColEinw));
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    // find returning 0 means the box text begins with this sentence; the full text is printed on a
    // mismatch.
    EXPECT_EQ(0u, f.m_boxes.Boxes()[0].text.find("Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 "
                                                 "(Veränderliche Einwirkungen"))
        << f.m_boxes.Boxes()[0].text;
}

// "Einwirkungen definieren" on a new load case 3: the action the program gives it stays the
// program's when the dialog is cancelled (its copy is taken after the action was given) and
// through the page's save after it; OK makes it the user's. A second press gives nothing anew.
TEST_F(CPelkQLastDlgTest, OnlyOKOfTheActionsMakesTheGivenActionTheUsers)
{
    // Cancel first, then OK, each on a fresh fixture and table.
    for (const UINT nButton : { static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK) }) {
        SCOPED_TRACE(nButton == IDOK ? "OK" : "Cancel");
        CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 2, 0, 5, 0, 0),
                         MakeLoad(f.m_data, 3, 0, 5, 0, 0) });
        SetLoadCases(f.m_data, { { 1, 1 }, { 2, 2 } });
        f.m_page.UpdateData(FALSE);
        f.m_page.UpdateData(TRUE);
        const auto press = [&]() {
            AFX_MODAL_HOOK previous = AfxSetModalHook([&](CDialog* pDlg) {
                // The button is pressed inside the dialog through WM_COMMAND rather than by
                // EndDialog, so the dialog's own OK or Cancel handling runs.
                pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
            f.m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST_ACTIONS, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(f.m_page.GetDlgItem(IDC_LAST_ACTIONS)->m_hWnd));
            AfxSetModalHook(previous);
        };
        press();
        const CLKData& lk = f.m_data.m_lkData;
        // With Cancel the given action stays marked as the program's; with OK, bByProgram is
        // cleared on both load case 3 and action 3.
        const bool bProgram = nButton == IDCANCEL;
        ASSERT_EQ(3, lk.lastfaelle.GetSize());
        EXPECT_EQ(bProgram, lk.lastfaelle[2].bByProgram != FALSE);
        EXPECT_EQ(bProgram, lk.FindEinwirkung(3).bByProgram != FALSE);
        f.m_page.UpdateData(TRUE);
        EXPECT_EQ(bProgram, lk.lastfaelle[2].bByProgram != FALSE) << "the page's save keeps it";
        EXPECT_EQ(3, f.m_page.m_gridLoadCases.GetInt(3, CLKDlg::CLKLastfallGrid::ColEinw));
        // A second press finds load case 3 with its action, so no second message box appears.
        press();
        EXPECT_EQ(1u, f.m_boxes.Boxes().size()) << "given once";
        CStringArray standing;
        std::vector<WarningCause> causes;
        // A program-given action leaves one standing note with one cause; after OK none is left.
        f.m_data.GetStandingNotes(standing, causes);
        EXPECT_EQ(bProgram ? 1 : 0, standing.GetSize());
        EXPECT_EQ(static_cast<size_t>(standing.GetSize()), causes.size()) << "a cause for each note";
    }
}

// With the position's own combinations, "Einwirkungen definieren" and its combinations take the
// position's setting along: at "(BS-T) Zeitlich befristet" a proof typed that names the persistent
// setting ("GZT BS-P", "GZT ständig") is refused when it is typed, in the calculation's words,
// the text kept in the cell's editor to be mended; the combination keeps its proof.
TEST_F(CPelkQLastDlgTest, AProofTypedIntoTheCombinationsIsCheckedAtThePositionsSetting)
{
    CLastFixture f({ MakeLoad(f.m_data, 1, 0, 10, 0, 30), MakeLoad(f.m_data, 2, 0, 5, 0, 0) });
    SetLoadCases(f.m_data, { { 1, 1 }, { 2, 2 } });
    // The view's load case and lkmanuell are set before the page loads; the single result, GZT GEO
    // BS-T with its rule, is the combination the typed proofs try to replace.
    f.m_data.m_view.lastfall = 1;
    f.m_data.m_steu.lkmanuell = 1;
    CLKData::LK_ResultType result;
    result.art = "GZT GEO BS-T";
    result.regel = result.regelUser = "1.20*(1) + 1.30*(2)";
    f.m_data.m_lkData.results.RemoveAll();
    f.m_data.m_lkData.results.Add(result);
    f.m_page.UpdateData(FALSE);
    f.m_page.UpdateData(TRUE);
    std::vector<std::string> said;
    std::vector<std::string> editors;
    AFX_MODAL_HOOK previous = AfxSetModalHook([&](CDialog* pDlg) {
        CLKResultDlg* pResults = dynamic_cast<CLKResultDlg*>(pDlg);
        // A dialog that is not the results dialog is the actions dialog: its view-rules button
        // opens the results dialog, which comes back through this same hook before OK is pressed.
        if (pResults == nullptr) {
            pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LKDLG_VIEWRULES, BN_CLICKED), 0);
            pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        CLKResultDlg::CLKResultGrid& grid = pResults->m_grid;
        for (const char* pszText : { "GZT BS-P", "GZT ständig" }) {
            // Counted before the entry, so a new box marks a refusal and no new box is recorded as
            // (taken).
            const size_t nBoxes = f.m_boxes.Boxes().size();
            grid.GoToCell(1, CLKResultDlg::CLKResultGrid::ColArt);
            Press(VK_F2);
            ASSERT_NE(nullptr, Editor(grid));
            ::SetWindowTextA(Editor(grid), pszText);
            Press(VK_RETURN);
            // Pumped until idle so that any message box or closing of the editor has happened
            // before they are read.
            CMessageDriver::PumpUntilIdle();
            said.push_back(f.m_boxes.Boxes().size() > nBoxes ? f.m_boxes.Boxes().back().text : std::string("(taken)"));
            editors.push_back(Editor(grid) != nullptr ? EditorText(grid) : std::string("(closed)"));
            if (std::string(pszText) == "GZT BS-P")
                EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pelkq_lkresult_setting_refused.png"));
            // Escape only while the editor is still open, to drop the refused text before the next
            // entry.
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            CMessageDriver::PumpUntilIdle();
        }
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    f.m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST_ACTIONS, BN_CLICKED),
                         reinterpret_cast<LPARAM>(f.m_page.GetDlgItem(IDC_LAST_ACTIONS)->m_hWnd));
    AfxSetModalHook(previous);
    // The part after the named setting is shared by both messages.
    const std::string kTail = " die Bemessungssituation \"Ständig/vorübergehend\" (BS-P, LF1), die Position ist aber auf "
                              "\"Zeitlich befristet\" (BS-T, LF2) eingestellt (zu ändern ist der Nachweis oder die "
                              "Bemessungssituation der Steuerwerte).";
    EXPECT_EQ((std::vector<std::string>{
                  "Lastkombination \"GZT BS-P\" mit der Regel \"1.20*(1) + 1.30*(2)\": der Nachweis nennt mit \"BS-P\"" + kTail,
                  "Lastkombination \"GZT ständig\" mit der Regel \"1.20*(1) + 1.30*(2)\": der Nachweis nennt mit \"ständig\"" + kTail }),
              said);
    // The editor still holds each refused text, so the user can mend it.
    EXPECT_EQ((std::vector<std::string>{ "GZT BS-P", "GZT ständig" }), editors) << "the text typed, to be mended";
    ASSERT_EQ(1, f.m_data.m_lkData.results.GetSize());
    // The combination keeps GZT GEO BS-T, since both typed proofs were refused.
    EXPECT_EQ("GZT GEO BS-T", Str(f.m_data.m_lkData.results[0].art));
}
