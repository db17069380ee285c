// The soil layers page on real windows: the grid, its running totals, growth by typing, the row
// menu and refused input.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "AfxTestHooks.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkQBomeDlg.h"
#include "PelkQPageHost.h"
#include "PlugInTestSupport.h"

namespace
{
// Sends the text to whatever window has the keyboard focus, so it only reaches a cell once
// GoToCell has put the focus into that cell's editor.
void Type(const char* pszText)
{
    CMessageDriver::TypeText(::GetFocus(), pszText);
}

// Like Type, this goes to the focused window, so the key acts on the cell being edited or on the
// grid itself.
void Press(UINT vk)
{
    CMessageDriver::KeyPress(::GetFocus(), vk);
}

// Layers of thickness 1.0, 2.0 and 0.5 m and of kinds 1, 2 and 3 on a shown soil page.
class CBomeFixture
{
public:
    // Layers are numbered from 1, so the short names run "S1", "S2", ... and each kind art equals
    // its 1-based position. The tests later check these values to see that columns the grid lacks
    // survive. An empty list gives a profile without layers.
    explicit CBomeFixture(std::initializer_list<double> thicknesses = { 1.0, 2.0, 0.5 })
    {
        int i = 0;
        for (double d : thicknesses) {
            PileSoilLayer layer;
            layer.kurz.Format("S%d", ++i);
            layer.bez = "Sand";
            layer.d = Value(m_data, d);
            layer.eso = Value(m_data, 20.0);
            layer.gamma = Value(m_data, 19.0);
            layer.art = i;
            layer.qs = Value(m_data, 0.4);
            layer.cu = Value(m_data, 0.08);
            m_data.m_bome.push_back(layer);
        }
        // The data is handed to the page before it is shown, so the grid built on showing holds
        // these layers. Show is checked with EXPECT, so a failed show still lets the test run on.
        m_page.SetData(&m_data);
        EXPECT_TRUE(m_host.Show(m_page, CPelkQBomeDlg::IDD));
    }

    CPelkQBomeGrid& Grid() { return m_page.m_grid; }
    std::string Text(int nRow, int nCol) { return Str(Grid().GetItemText(nRow, nCol)); }
    // Return commits the typed text into the cell and the layer, and Escape follows. The tests
    // then read the result back from both the grid and m_data.
    void Enter(int nRow, int nCol, const char* pszText)
    {
        Grid().GoToCell(nRow, nCol);
        Type(pszText);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
    }

    // Members are built in declaration order and destroyed in reverse. The recorder therefore
    // exists before the page is shown and outlives the page.
    CMessageBoxRecorder m_boxes;
    CCountingPelkQData m_data;
    CPelkQPageHost m_host;
    CPelkQBomeDlg m_page;
};
}

class CPelkQBomeDlgTest : public CPlugInTest
{
};

// With no layers the grid has the header row plus one empty row for typing a new layer. Column 3
// holds the thickness and column 4 its running total.
TEST_F(CPelkQBomeDlgTest, AnEmptyProfileShowsTheHeaderAndOneEmptyRow)
{
    CBomeFixture f({});
    EXPECT_EQ(2, f.Grid().GetRowCount());
    EXPECT_EQ(11, f.Grid().GetColumnCount());
    EXPECT_EQ("Dicke", f.Text(0, 3));
    EXPECT_EQ("Summe", f.Text(0, 4));
}

// Three layers give five rows: the header, one row per layer and the empty row. The totals add up
// the thicknesses: 1.0, then 1.0 + 2.0 = 3.0, then 3.0 + 0.5 = 3.5.
TEST_F(CPelkQBomeDlgTest, RunningTotalsFollowAnEditedThickness)
{
    CBomeFixture f;
    ASSERT_EQ(5, f.Grid().GetRowCount());
    EXPECT_EQ("S1", f.Text(1, 1));
    EXPECT_EQ("1.000 m", f.Text(1, 4));
    EXPECT_EQ("3.000 m", f.Text(2, 4));
    EXPECT_EQ("3.500 m", f.Text(3, 4));
    EXPECT_EQ("20.000 MN/m²", f.Text(1, 5));
    EXPECT_EQ("19.00 kN/m³", f.Text(1, 7));
    EXPECT_FALSE(f.Grid().IsCellEditable(2, 4)) << "the total is read-only";

    // The refresh count is taken before the edit, so the later check only sees redraws caused by
    // the edit.
    const int nRefreshes = f.m_data.m_nRefreshes;
    // Row 2 is the second layer, whose thickness goes from 2.0 to 4.0. The totals become 1.0, 1.0
    // + 4.0 = 5.0 and 5.0 + 0.5 = 5.5.
    f.Enter(2, 3, "4");
    EXPECT_EQ(4.0, f.m_data.m_bome[1].d.GetValue());
    EXPECT_EQ("1.000 m", f.Text(1, 4));
    EXPECT_EQ("5.000 m", f.Text(2, 4));
    EXPECT_EQ("5.500 m", f.Text(3, 4));
    EXPECT_GT(f.m_data.m_nRefreshes, nRefreshes) << "a changed layer redraws the preview";
    for (size_t i = 0; i < f.m_data.m_bome.size(); ++i) {
        const PileSoilLayer& layer = f.m_data.m_bome[i];
        EXPECT_EQ(static_cast<int>(i) + 1, layer.art) << "values without a column are kept";
        EXPECT_EQ(0.4, layer.qs.GetValue());
        EXPECT_EQ(0.08, layer.cu.GetValue());
    }
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQBomeDlgTest, TypingIntoTheEmptyRowMakesALayerButAZeroAloneDoesNot)
{
    CBomeFixture f;
    // Row 4 is the empty row below the three layers. A thickness of 0 alone is dropped, and the
    // cell is left blank again.
    f.Enter(4, 3, "0");
    EXPECT_EQ(3u, f.m_data.m_bome.size());
    EXPECT_EQ(5, f.Grid().GetRowCount());
    EXPECT_EQ("", f.Text(4, 3));

    // A comma is taken as the decimal sign, giving 2.5 m. The new fourth layer's total is 3.5 +
    // 2.5 = 6.0, and a fresh empty row appears as row 5.
    f.Enter(4, 3, "2,5");
    ASSERT_EQ(4u, f.m_data.m_bome.size());
    const PileSoilLayer& layer = f.m_data.m_bome[3];
    EXPECT_EQ(2.5, layer.d.GetValue());
    EXPECT_EQ(" ", Str(layer.kurz)) << "the texts InitRow put into the row";
    EXPECT_EQ(" ", Str(layer.bez));
    EXPECT_EQ(0.0, layer.eso.GetValue());
    EXPECT_EQ(0, layer.art) << "a new layer starts with kind 0";
    EXPECT_EQ(0.0, layer.qs.GetValue());
    EXPECT_EQ(6, f.Grid().GetRowCount()) << "a new empty row below";
    EXPECT_EQ("6.000 m", f.Text(4, 4));

    f.Enter(5, 1, "Ton");
    ASSERT_EQ(5u, f.m_data.m_bome.size()) << "a short name alone makes a layer";
    EXPECT_EQ("Ton", Str(f.m_data.m_bome[4].kurz));
}

TEST_F(CPelkQBomeDlgTest, TextThatIsNoFormulaIsRefusedAndTheValueKept)
{
    CBomeFixture f;
    // The unbalanced parenthesis is reported in exactly one message box. The thickness keeps its
    // old 1.0 m, both in the data and in the cell.
    f.Enter(1, 3, "2*(3");
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    EXPECT_EQ("')' erwartet.", f.m_boxes.Texts()[0]);
    EXPECT_EQ(1.0, f.m_data.m_bome[0].d.GetValue());
    EXPECT_EQ("1.000 m", f.Text(1, 3));
}

TEST_F(CPelkQBomeDlgTest, AFormulaWithAVariableStaysAFormulaAndCountsByItsValue)
{
    CBomeFixture f;
    f.m_data.m_parser.SetVariable("t", "Dicke", "m", 1.5);
    // With t = 1.5 the formula 2*t keeps its text, and the grid shows its value 3.0. The second
    // total becomes 3.0 + 2.0 = 5.0.
    f.Enter(1, 3, "2*t");
    EXPECT_FALSE(f.m_data.m_bome[0].d.m_bIsNumber);
    EXPECT_EQ("2*t", Str(f.m_data.m_bome[0].d.m_strText));
    // Called with FALSE, the grid is filled again from the data; called with TRUE, the grid's
    // cells go back into the data.
    f.Grid().ExchangeData(FALSE);
    EXPECT_EQ("3.000 m", f.Text(1, 3));
    EXPECT_EQ("5.000 m", f.Text(2, 4));
    f.Grid().ExchangeData(TRUE);
    EXPECT_EQ("2*t", Str(f.m_data.m_bome[0].d.m_strText)) << "saved and reloaded";
}

TEST_F(CPelkQBomeDlgTest, RowMenuDuplicatesDeletesAndInsertsLayers)
{
    struct Step
    {
        int nRow;
        UINT nCommand;
        std::vector<std::string> expected;   // short names afterwards
        const char* pszWhy;
    };
    // Three layers sit in rows 1 to 3, and row 4 is the empty row. An insert does nothing until a
    // row has been copied or duplicated. The copied S3 is then appended when inserted on the empty
    // row.
    const Step steps[] = {
        { 2, CTRXGridCtrl::MenuInsertRow, { "S1", "S2", "S3" }, "nothing copied yet" },
        { 2, CTRXGridCtrl::MenuDuplicateRow, { "S1", "S2", "S2", "S3" }, "inserted once more in front of itself" },
        { 1, CTRXGridCtrl::MenuDeleteRow, { "S2", "S2", "S3" }, "deleted" },
        { 4, CTRXGridCtrl::MenuDeleteRow, { "S2", "S2", "S3" }, "the empty row is no layer" },
        { 3, CTRXGridCtrl::MenuCopyRow, { "S2", "S2", "S3" }, "copying changes nothing" },
        { 4, CTRXGridCtrl::MenuInsertRow, { "S2", "S2", "S3", "S3" }, "on the empty row: appended" },
        { 1, CTRXGridCtrl::MenuInsertEmptyRow, { "", "S2", "S2", "S3", "S3" }, "an empty layer" },
    };
    CBomeFixture f;
    UINT nAnswer = 0;
    // The hook answers the popup menu with the command of the current step instead of waiting for
    // a click. The previous hook is put back after the loop.
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU, UINT, int, int, HWND) { return nAnswer; });
    for (const Step& step : steps) {
        nAnswer = step.nCommand;
        CRect rect;
        f.Grid().GetCellRect(step.nRow, 0, rect);
        CMessageDriver::RightClick(f.Grid().m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
        std::vector<std::string> names;
        for (const PileSoilLayer& layer : f.m_data.m_bome)
            names.push_back(Str(layer.kurz));
        EXPECT_EQ(step.expected, names) << step.pszWhy;
        // Each state has the header and the empty row besides one row per layer.
        EXPECT_EQ(static_cast<int>(names.size()) + 2, f.Grid().GetRowCount()) << step.pszWhy;
    }
    // The empty layer inserted at the front has thickness 0 and evaluates in the data's own
    // parser.
    EXPECT_EQ(0.0, f.m_data.m_bome[0].d.GetValue());
    EXPECT_EQ(&f.m_data.m_parser, f.m_data.m_bome[0].d.m_pParser);
    AfxSetMenuHook(previous);

    // Saved as a tab change does: the kinds, which have no column, stay with their layers.
    f.Grid().ExchangeData(TRUE);
    std::vector<int> kinds;
    for (const PileSoilLayer& layer : f.m_data.m_bome)
        kinds.push_back(layer.art);
    // The new empty layer starts with kind 0. The two S2 rows keep S2's kind 2, and the two S3
    // rows keep kind 3.
    EXPECT_EQ((std::vector<int>{ 0, 2, 2, 3, 3 }), kinds);
}
