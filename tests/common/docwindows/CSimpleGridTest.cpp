// The simple grid on a real window under Xvfb: every kind of line bound to a variable, the
// variables shown, values typed, clicked and chosen by the user, and read back; headings, the
// transposed layout and changing lines.
#include <gtest/gtest.h>

#include <string>

#include "CGridCellCheck.h"
#include "CMessageDriver.h"
#include "CSimpleGrid.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "FormulaDialogTestSupport.h"
#include "GridTestInput.h"

namespace
{
// Drives a CSimpleGrid inside a visible popup window. Each test adds lines bound to local
// variables, builds the cells with SetupGrid and shows the variables with ExchangeData(FALSE). It
// then simulates user input through the grid helpers and reads the variables back with
// ExchangeData(TRUE). Typed values reach the variables only through that last call, so the order
// is add, set up, show, input, save. The fixture creates and destroys the parent and grid around
// each test and supplies a three-entry item list for the combo and list lines.
class CSimpleGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The grid fills the parent's whole 420 by 320 area; 100 is its control ID.
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "Werte", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 320), nullptr, 0));
        ASSERT_TRUE(m_grid.Create(CRect(0, 0, 420, 320), &m_parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        m_items.Add("Beton");
        m_items.Add("Stahl");
        m_items.Add("Holz");
    }
    void TearDown() override
    {
        // The child is destroyed before its parent.
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CSimpleGrid m_grid;
    CStringArray m_items;
};
}  // namespace

TEST_F(CSimpleGridTest, EveryKindOfLineShowsTypesAndSavesItsVariable)
{
    CString strName = "Pfahl {1}";
    int nCount = 3;
    double dLength = 12.5;
    BOOL bChecked = FALSE;
    CString strMaterial = "Stahl";
    int nChoice = 2;
    CString strButton = "Öffnen…";
    CDouble formula(4.0);

    // Each Add call returns the index of the new line, counted from 0 with the heading included;
    // in the plain layout this is the grid row.
    EXPECT_EQ(0, m_grid.AddHeading("Abmessungen"));
    EXPECT_EQ(1, m_grid.AddText("Name", &strName));
    EXPECT_EQ(2, m_grid.AddInt("Anzahl", &nCount));
    // The factor 100 scales the value for display: 12.5 shows as 1250.0 [cm], and a typed 80 is
    // saved as 80 / 100 = 0.8.
    EXPECT_EQ(3, m_grid.AddDouble("Länge", &dLength, "%.1lf [cm]", 100.0));
    EXPECT_EQ(4, m_grid.AddCheck("Mit Kopfplatte", &bChecked));
    EXPECT_EQ(5, m_grid.AddCombo("Werkstoff", &strMaterial, m_items));
    // A list line binds an index into m_items, so 2 shows Holz; a combo line binds the text
    // itself.
    EXPECT_EQ(6, m_grid.AddList("Auswahl", &nChoice, m_items));
    EXPECT_EQ(7, m_grid.AddButton("Datei", &strButton));
    EXPECT_EQ(8, m_grid.AddFormula("Breite", &formula, "%.2lf m"));
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    ASSERT_EQ(9, m_grid.GetRowCount());
    ASSERT_EQ(2, m_grid.GetColumnCount());

    // What each line shows, and which cells the user may change.
    const struct
    {
        // shown is null for the check line, whose state is read with GetCheck. A heading shows no
        // value, and a button line shows its text but cannot be edited.
        const char* label;
        CTRXGridCtrl::preDefCellType type;
        const char* shown;
        bool editable;
    } lines[] = {
        { "Abmessungen", CTRXGridCtrl::CellText, "", false },
        { "Name", CTRXGridCtrl::CellText, "Pfahl {1}", true },
        { "Anzahl", CTRXGridCtrl::CellInt, "3", true },
        { "Länge", CTRXGridCtrl::CellDouble, "1250.0 [cm]", true },
        { "Mit Kopfplatte", CTRXGridCtrl::CellCheck, nullptr, true },
        { "Werkstoff", CTRXGridCtrl::CellCombo, "Stahl", true },
        { "Auswahl", CTRXGridCtrl::CellComboList, "Holz", true },
        { "Datei", CTRXGridCtrl::CellButton, "Öffnen…", false },
        { "Breite", CTRXGridCtrl::CellFormula, "4.00 m", true },
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(lines[i].label);
        EXPECT_EQ(lines[i].label, CellText(m_grid, i, 0));
        // Column 0 holds the labels and is never editable.
        EXPECT_FALSE(m_grid.IsCellEditable(i, 0));
        EXPECT_EQ(lines[i].type, m_grid.GetCellType(i, 1));
        if (lines[i].shown != nullptr) {
            EXPECT_EQ(lines[i].shown, CellText(m_grid, i, 1));
        }
        EXPECT_EQ(lines[i].editable, m_grid.IsCellEditable(i, 1) != FALSE);
    }
    // The heading in bold Arial.
    const LOGFONT* pFont = m_grid.GetItemFont(0, 0);
    ASSERT_NE(nullptr, pFont);
    EXPECT_STREQ("Arial", pFont->lfFaceName);
    EXPECT_EQ(700, pFont->lfWeight);
    EXPECT_EQ(0, m_grid.GetCheck(4, 1));
    EXPECT_TRUE(CWindowPicture::SavePng(m_parent.m_hWnd, "docwindows_simplegrid.png"));

    // The user's input.
    TypeInto(m_grid, 1, 1, "Bohrpfahl");
    TypeInto(m_grid, 2, 1, "12");
    TypeInto(m_grid, 3, 1, "80");
    ClickBox(m_grid, 4, 1);
    // The combo picks entry 2 (Holz) and the list picks entry 0; one is read back as text, the
    // other as an index.
    ChooseComboItem(m_grid, 5, 1, 2);
    ChooseComboItem(m_grid, 6, 1, 0);
    TypeInto(m_grid, 8, 1, "2*3");
    // Input changes only the cells until ExchangeData(TRUE).
    EXPECT_EQ("Pfahl {1}", std::string(strName)) << "nothing before the grid is saved";

    m_grid.ExchangeData(TRUE);
    EXPECT_EQ("Bohrpfahl", std::string(strName));
    EXPECT_EQ(12, nCount);
    EXPECT_DOUBLE_EQ(0.8, dLength) << "shown in cm, kept in m";
    EXPECT_TRUE(bChecked);
    EXPECT_EQ("Holz", std::string(strMaterial));
    EXPECT_EQ(0, nChoice);
    EXPECT_EQ("Öffnen…", std::string(strButton)) << "a button saves nothing";
    EXPECT_EQ("2*3", std::string(formula.GetText()));
}

TEST_F(CSimpleGridTest, TransposedLinesAreColumns)
{
    double a = 1.5, b = 2.25;
    // In the transposed layout each line is a column: row 0 holds the labels and row 1 the values,
    // so three lines give 2 rows and 3 columns.
    m_grid.SetTransposed(TRUE);
    m_grid.AddDouble("a", &a, "%.2lf", 1.0);
    m_grid.AddDouble("b", &b, "%.2lf", 1.0);
    m_grid.AddHeading("Ende");
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    ASSERT_EQ(2, m_grid.GetRowCount());
    ASSERT_EQ(3, m_grid.GetColumnCount());
    int lr, lc, vr, vc;
    m_grid.GetCellPositions(1, lr, lc, vr, vc);
    EXPECT_EQ((std::vector<int>{ 0, 1, 1, 1 }), (std::vector<int>{ lr, lc, vr, vc }));
    EXPECT_EQ("b", CellText(m_grid, 0, 1));
    EXPECT_EQ("2.25", CellText(m_grid, 1, 1));
    // The heading's value cell in column 2 is not editable.
    EXPECT_FALSE(m_grid.IsCellEditable(1, 2));
    TypeInto(m_grid, 1, 0, "7.5");
    m_grid.ExchangeData(TRUE);
    EXPECT_DOUBLE_EQ(7.5, a);
    EXPECT_DOUBLE_EQ(2.25, b);
}

TEST_F(CSimpleGridTest, ChangingLinesOutsideTheGridChangesNothing)
{
    CString s1 = "eins", s2 = "zwei";
    int nIndex = 0;
    m_grid.AddText("Text", &s1);
    m_grid.AddList("Liste", &nIndex, m_items);
    CStringArray other;
    other.Add("A");
    other.Add("B");
    // -1, the count 2 and a far index are all out of range; each setter must refuse them and leave
    // the lines unchanged.
    for (int nBad : { -1, 2, 100 }) {
        SCOPED_TRACE(nBad);
        EXPECT_FALSE(m_grid.SetItemList(nBad, "Neu", &nIndex, other));
        EXPECT_FALSE(m_grid.SetItem(nBad, "x", &s2));
        EXPECT_FALSE(m_grid.SetItemFormat(nBad, "x", &s2, "%lg"));
    }
    EXPECT_EQ(2, m_grid.GetItemCount());
    EXPECT_TRUE(m_grid.SetItemList(1, "Neu", &nIndex, other));
    // SetItem replaces the label and variable of a valid line, but the line keeps its kind.
    EXPECT_TRUE(m_grid.SetItem(0, "Zweiter Text", &s2));
    EXPECT_EQ(2, m_grid.GetItemCount());
    EXPECT_EQ(CTRXGridCtrl::CellText, m_grid.GetItemKind(0)) << "the kind stays";
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    EXPECT_EQ("Zweiter Text", CellText(m_grid, 0, 0));
    EXPECT_EQ("zwei", CellText(m_grid, 0, 1));
    EXPECT_EQ("Neu", CellText(m_grid, 1, 0));
    EXPECT_EQ("A", CellText(m_grid, 1, 1));
    // An empty item list keeps the line's choices.
    EXPECT_TRUE(m_grid.SetItemList(1, "Neu", &nIndex, CStringArray()));
    ChooseComboItem(m_grid, 1, 1, 1);
    m_grid.ExchangeData(TRUE);
    EXPECT_EQ(1, nIndex);

    // With all lines removed, SetupGrid leaves the grid without rows.
    m_grid.RemoveAllItems();
    EXPECT_EQ(0, m_grid.GetItemCount());
    m_grid.SetupGrid();
    EXPECT_EQ(0, m_grid.GetRowCount());
}
