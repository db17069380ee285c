// The grid's model without painting: counts, fixed parts, cells and their states, structure
// changes, virtual mode and loading from a file.
#include "CGridCtrl.h"

#include <gtest/gtest.h>

#include <string>

#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"
#include "GridTestPrint.h"

namespace {

std::string Str(const CString& s)
{
    // Gives gtest a std::string to compare, so a mismatch prints readable text.
    return static_cast<const char*>(s);
}

// A grid of rows x cols with the texts "r,c".
void Fill(CGridCtrl& grid, int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    // The texts below go into every cell, fixed ones included, as "r,c".
    grid.SetRowCount(nRows);
    grid.SetColumnCount(nCols);
    grid.SetFixedRowCount(nFixedRows);
    grid.SetFixedColumnCount(nFixedCols);
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c)
            grid.SetItemText(r, c, (std::to_string(r) + "," + std::to_string(c)).c_str());
    }
}

}  // namespace

TEST(CGridCtrlTest, EmptyGridAnswersInvalidAddressesWithDefinedValues)
{
    CGridCtrl grid;
    // On an empty grid every query answers a fixed value (0, -1, empty, null), and every change
    // answers FALSE.
    EXPECT_EQ(0, grid.GetRowCount());
    EXPECT_EQ(0, grid.GetColumnCount());
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell());
    EXPECT_EQ(-1, grid.GetSortColumn());
    EXPECT_EQ(nullptr, grid.GetCell(0, 0));
    EXPECT_EQ("", Str(grid.GetItemText(0, 0)));
    EXPECT_EQ(-1, grid.GetItemImage(3, 3));
    EXPECT_EQ(0u, grid.GetItemState(-1, 0));
    EXPECT_EQ(-1, grid.GetRowHeight(0));
    EXPECT_EQ(-1, grid.GetColumnWidth(-1));
    EXPECT_FALSE(grid.SetItemText(0, 0, "x"));
    EXPECT_FALSE(grid.DeleteRow(0));
    EXPECT_FALSE(grid.DeleteColumn(0));
    EXPECT_EQ(CCellID(-1, -1), grid.CellFromPoint(CPoint(5, 5)));
}

TEST(CGridCtrlTest, BadInputChangesNothing)
{
    CGridCtrl grid;
    Fill(grid, 4, 3, 1, 1);
    // Clears the flags so the last check sees only the effect of the refused calls.
    grid.SetModified(FALSE);
    const int nHeight = grid.GetRowHeight(1);
    EXPECT_FALSE(grid.SetRowCount(-1));
    EXPECT_FALSE(grid.SetColumnCount(-5));
    EXPECT_FALSE(grid.SetFixedRowCount(-1));
    EXPECT_FALSE(grid.SetFixedColumnCount(-1));
    EXPECT_FALSE(grid.SetRowHeight(1, -3));
    // Row 4 is one past the last row of a four-row grid.
    EXPECT_FALSE(grid.SetRowHeight(4, 10));
    EXPECT_FALSE(grid.SetColumnWidth(-1, 10));
    // 4 equals the row count; only -1 appends a row.
    EXPECT_EQ(-1, grid.InsertRow("x", 4)) << "rows are appended only with -1";
    EXPECT_EQ(-1, grid.InsertRow("x", 0)) << "not into the fixed rows";
    EXPECT_EQ(-1, grid.InsertColumn("x", 0, 0)) << "not into the fixed columns";
    EXPECT_EQ(-1, grid.InsertColumn("x", 0, 9));
    EXPECT_FALSE(grid.DeleteRow(4));
    // CGridCtrl is not a cell class, so it is refused as a cell class.
    EXPECT_FALSE(grid.SetCellClass(1, 1, RUNTIME_CLASS(CGridCtrl))) << "not a cell class";
    EXPECT_FALSE(grid.SetCellClass(9, 1, RUNTIME_CLASS(CGridCell)));
    EXPECT_FALSE(grid.SetDefaultCellClass(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(grid.SetDefaultCellClass(nullptr));
    EXPECT_FALSE(grid.SetItem(nullptr));
    EXPECT_FALSE(grid.GetItem(nullptr));
    EXPECT_EQ(4, grid.GetRowCount());
    EXPECT_EQ(3, grid.GetColumnCount());
    EXPECT_EQ(1, grid.GetFixedRowCount());
    EXPECT_EQ(nHeight, grid.GetRowHeight(1));
    EXPECT_EQ("1,1", Str(grid.GetItemText(1, 1)));
    EXPECT_FALSE(grid.IsModified()) << "refused calls mark nothing";
}

TEST(CGridCtrlTest, NewRowsAndColumnsTakeDefaultSizesAndFixedBits)
{
    CGridCtrl grid;
    grid.SetRowCount(3);
    grid.SetColumnCount(2);
    // GetDefaultCell takes whether the cell is in a fixed row and whether it is in a fixed column,
    // as the loop below uses it.
    const int nRowHeight = grid.GetDefaultCell(FALSE, FALSE)->GetHeight();
    const int nColWidth = grid.GetDefaultCell(FALSE, TRUE)->GetWidth();
    EXPECT_EQ(nRowHeight, grid.GetRowHeight(2));
    EXPECT_EQ(nColWidth, grid.GetColumnWidth(1));
    EXPECT_TRUE(grid.SetFixedRowCount(1));
    EXPECT_TRUE(grid.SetFixedColumnCount(1));
    grid.SetRowCount(5);
    grid.SetColumnCount(4);

    struct Case
    {
        int row;
        int col;
        UINT state;
    };
    // Each case is a cell in a different part of the grid: the corner, a fixed row, a fixed
    // column, a plain cell.
    const Case kCases[] = { { 0, 0, 0x70 }, { 0, 3, 0x30 }, { 4, 0, 0x50 }, { 4, 3, 0x00 }, { 1, 1, 0x00 } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(c.state, grid.GetItemState(c.row, c.col));
        // Each cell refers to the default cell of its part: for example 0,3 to the default cell of
        // a fixed row that is not in a fixed column.
        EXPECT_EQ(grid.GetCell(c.row, c.col)->GetDefaultCell(),
                  grid.GetDefaultCell(c.row < 1, c.col < 1));
    }
}

TEST(CGridCtrlTest, CountsKeepTheFixedPartsAndTheFocusConsistent)
{
    CGridCtrl grid;
    Fill(grid, 6, 4, 3, 1);
    grid.SetModified(FALSE);
    // Setting the count the grid already has answers TRUE and changes nothing.
    EXPECT_TRUE(grid.SetRowCount(6));
    EXPECT_FALSE(grid.IsModified()) << "the same count does nothing";

    grid.SetFocusCell(5, 2);
    EXPECT_EQ(CCellID(5, 2), grid.GetFocusCell());
    // Shrinking to 2 rows lowers the fixed count from 3 to 2 and drops the focus, since row 5 no
    // longer exists.
    EXPECT_TRUE(grid.SetRowCount(2));
    EXPECT_EQ(2, grid.GetFixedRowCount());
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "focus row went away";
    EXPECT_TRUE(grid.IsModified());

    CGridCtrl grow;
    grow.SetRowCount(1);
    grow.SetColumnCount(2);
    // A fixed count of 3 on a one-row grid grows the grid to 3 rows.
    EXPECT_TRUE(grow.SetFixedRowCount(3));
    EXPECT_EQ(3, grow.GetRowCount());
    EXPECT_EQ(0x30u, grow.GetItemState(2, 1));

    grow.SetItemBackColor(1, 1, RGB(1, 2, 3));
    grow.SetItemTextColor(1, 1, RGB(4, 5, 6));
    // Lowering the fixed count to 1 turns row 1 into a plain row: its state becomes 0 and its own
    // colours go back to DefaultColor.
    EXPECT_TRUE(grow.SetFixedRowCount(1));
    EXPECT_EQ(0u, grow.GetItemState(1, 1));
    EXPECT_EQ(CGridCellBase::DefaultColor, grow.GetItemBackColor(1, 1)) << "own colours go with the fixed bits";
    EXPECT_EQ(CGridCellBase::DefaultColor, grow.GetItemTextColor(1, 1));

    EXPECT_TRUE(grow.SetFixedColumnCount(1));
    EXPECT_EQ(0x70u, grow.GetItemState(0, 0));
    // With no fixed column left, the corner keeps the bits of its fixed row, and 2,0 becomes a
    // plain cell.
    EXPECT_TRUE(grow.SetFixedColumnCount(0));
    EXPECT_EQ(0x30u, grow.GetItemState(0, 0)) << "a fixed row keeps its row bits";
    EXPECT_EQ(0x00u, grow.GetItemState(2, 0));

    // Zero rows also bring the fixed row count down to 0.
    EXPECT_TRUE(grow.SetRowCount(0));
    EXPECT_EQ(0, grow.GetFixedRowCount());
    EXPECT_EQ(nullptr, grow.GetCell(0, 0));
}

TEST(CGridCtrlTest, InsertAndDeleteMoveCellsAndResetFocusAndSelection)
{
    CGridCtrl grid;
    Fill(grid, 5, 4, 1, 1);
    grid.SetFocusCell(3, 2);
    // The block 2,1 to 3,2 is 2x2, so 4 cells are selected.
    grid.SetSelectedRange(2, 1, 3, 2);
    EXPECT_EQ(4, grid.GetSelectedCount());

    // The new row takes index 2, and the old row 2 moves down to 3, so "2,3" is now at 3,3.
    EXPECT_EQ(2, grid.InsertRow("neu", 2));
    EXPECT_EQ(6, grid.GetRowCount());
    EXPECT_EQ("neu", Str(grid.GetItemText(2, 0)));
    EXPECT_EQ("2,3", Str(grid.GetItemText(3, 3)));
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "inserting resets the selection and the focus";
    EXPECT_EQ(0, grid.GetSelectedCount());
    EXPECT_EQ(0u, grid.GetItemState(4, 2) & CGridCellBase::StateSelected);

    // Without an index the row is appended; six rows give index 6.
    EXPECT_EQ(6, grid.InsertRow("ende"));
    EXPECT_EQ("ende", Str(grid.GetItemText(6, 0)));

    // The heading goes into row 0, and the format applies to the new column's cells, as 5,4 shows.
    EXPECT_EQ(4, grid.InsertColumn("Spalte", DT_RIGHT, -1));
    EXPECT_EQ("Spalte", Str(grid.GetItemText(0, 4)));
    EXPECT_EQ(static_cast<UINT>(DT_RIGHT), grid.GetItemFormat(5, 4));
    // Inserting at 2 moves the old column 2 to 3, so "1,2" is now at 1,3.
    EXPECT_EQ(2, grid.InsertColumn("Mitte", DT_LEFT, 2));
    EXPECT_EQ("1,2", Str(grid.GetItemText(1, 3)));

    grid.SetFocusCell(4, 3);
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(0, grid.GetFixedRowCount()) << "deleting a fixed row lowers the fixed count";
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell());
    EXPECT_TRUE(grid.DeleteColumn(2));
    // Row 0 is now the old row 1, and deleting column 2 moved "1,2" back from column 3 to column
    // 2.
    EXPECT_EQ("1,2", Str(grid.GetItemText(0, 2)));
    EXPECT_TRUE(grid.SetFixedRowCount(1));
    // Only the data rows go; the single fixed row stays.
    EXPECT_TRUE(grid.DeleteDataRows());
    EXPECT_EQ(1, grid.GetRowCount());
    EXPECT_TRUE(grid.DeleteAllCells());
    EXPECT_EQ(0, grid.GetRowCount());
    EXPECT_EQ(0, grid.GetColumnCount());
}

TEST(CGridCtrlTest, InsertColumnOnAnEmptyGridMakesTheHeaderRow)
{
    CGridCtrl grid;
    // A column on an empty grid also makes row 0, which holds the heading.
    EXPECT_EQ(0, grid.InsertColumn("Tiefe", DT_CENTER, -1));
    EXPECT_EQ(1, grid.GetRowCount());
    EXPECT_EQ("Tiefe", Str(grid.GetItemText(0, 0)));
    EXPECT_EQ(1, grid.InsertRow("1"));

    CGridCtrl rows;
    EXPECT_EQ(0, rows.InsertRow("erste"));
    EXPECT_EQ(1, rows.GetColumnCount()) << "inserting a row into a grid without columns makes one";
    EXPECT_EQ(1, rows.InsertRow(""));
    // The fixed-row default is taken from GetDefaultCell(TRUE, FALSE), a cell in a fixed row but
    // not in a fixed column.
    EXPECT_EQ(rows.GetDefaultCell(TRUE, FALSE)->GetHeight(), rows.GetRowHeight(1))
        << "an empty heading takes the fixed-row default height";
}

TEST(CGridCtrlTest, SelectionMapFollowsTheStateBits)
{
    CGridCtrl grid;
    Fill(grid, 4, 4, 1, 1);
    // Setting the selected bit also enters the cell in the selection map.
    grid.SetItemState(2, 2, CGridCellBase::StateSelected);
    EXPECT_EQ(1, grid.GetSelectedCount());
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    // Setting the selected bit again, with another bit added, leaves the count at one.
    grid.SetItemState(2, 2, CGridCellBase::StateSelected | CGridCellBase::StateReadOnly);
    EXPECT_EQ(1, grid.GetSelectedCount()) << "no second entry";
    grid.SetItemState(2, 2, 0);
    EXPECT_EQ(0, grid.GetSelectedCount());
    EXPECT_FALSE(grid.IsCellSelected(2, 2));

    grid.SetSelectedRange(1, 1, 2, 3);
    EXPECT_EQ(6, grid.GetSelectedCount());
    const CCellBlock range = grid.GetSelectedCellRange();
    EXPECT_EQ(CCellBlock(1, 1, 2, 3), range);
    // The block 0,0 to 1,1 is cut back to 1,1 to 1,1, the only non-fixed cell in it.
    grid.SetSelectedRange(0, 0, 1, 1);
    EXPECT_EQ(1, grid.GetSelectedCount()) << "limits raised to the first non-fixed cell";
    EXPECT_TRUE(grid.IsCellSelected(1, 1));
    // Cell 1,1 goes with row 1, and the selection range no longer answers as valid.
    grid.DeleteRow(1);
    EXPECT_EQ(0, grid.GetSelectedCount()) << "a deleted cell leaves the selection";
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());

    grid.EnableSelection(FALSE);
    // With selection off, setting a range selects nothing.
    grid.SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(0, grid.GetSelectedCount());
    EXPECT_FALSE(grid.IsCellSelected(1, 1));
}

TEST(CGridCtrlTest, ModifiedFlagsAndSortColumn)
{
    CGridCtrl grid;
    Fill(grid, 3, 3, 1, 0);
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.IsModified());
    EXPECT_FALSE(grid.IsModified(1, 1));

    grid.SetSortColumn(1);
    // Colours mark nothing as modified and leave the sort column as it is.
    grid.SetItemBackColor(2, 1, RGB(255, 0, 0));
    EXPECT_EQ(1, grid.GetSortColumn()) << "colours do not touch the sort";
    EXPECT_FALSE(grid.IsModified(2, 1));
    grid.SetItemText(2, 2, "x");
    EXPECT_EQ(1, grid.GetSortColumn()) << "another column keeps the sort";
    EXPECT_TRUE(grid.IsModified(2, 2));
    EXPECT_TRUE(grid.IsModified());
    grid.SetItemText(2, 1, "y");
    EXPECT_EQ(-1, grid.GetSortColumn()) << "a text in the sort column clears it";

    // Clears the flag of cell 2,2 only.
    grid.SetModified(FALSE, 2, 2);
    EXPECT_FALSE(grid.IsModified(2, 2));
    EXPECT_TRUE(grid.IsModified(2, 1));
    EXPECT_TRUE(grid.IsModified()) << "clearing one cell leaves the grid flag";
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.IsModified(2, 1)) << "clearing the grid clears every cell";
}

TEST(CGridCtrlTest, ItemRecordsReadAndWriteByMask)
{
    CGridCtrl grid;
    Fill(grid, 3, 3, 1, 1);
    GridItem item;
    item.row = 1;
    item.col = 2;
    // The mask chooses which fields SetItem writes; the format is set below but not written.
    item.mask = GridItem::MaskText | GridItem::MaskData | GridItem::MaskBackColor | GridItem::MaskMargin;
    item.text = "Ton";
    item.lParam = 42;
    item.backColor = RGB(10, 20, 30);
    item.margin = 7;
    item.format = DT_RIGHT;   // not in the mask
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ("Ton", Str(grid.GetItemText(1, 2)));
    EXPECT_EQ(42, grid.GetItemData(1, 2));
    EXPECT_EQ(RGB(10, 20, 30), grid.GetItemBackColor(1, 2));
    EXPECT_NE(static_cast<UINT>(DT_RIGHT), grid.GetItemFormat(1, 2));
    EXPECT_TRUE(grid.IsModified(1, 2));

    GridItem read;
    read.row = 1;
    read.col = 2;
    // Reading goes by mask in the same way: lParam is not in the mask, so its sentinel must come
    // back unchanged.
    read.mask = GridItem::MaskText | GridItem::MaskMargin | GridItem::MaskFont;
    read.lParam = -99;   // sentinel: not in the mask
    EXPECT_TRUE(grid.GetItem(&read));
    EXPECT_EQ("Ton", Str(read.text));
    EXPECT_EQ(7u, read.margin);
    EXPECT_EQ(-99, read.lParam);
    // The font read back has the face name of the non-fixed default cell.
    EXPECT_STREQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfFaceName, read.font.lfFaceName);

    // Formats the text printf-style before it is set: "%d kN" with 15 gives "15 kN".
    EXPECT_TRUE(grid.FormatItemText(2, 2, "%d kN", 15));
    EXPECT_EQ("15 kN", Str(grid.GetItemText(2, 2)));
}

TEST(CGridCtrlTest, CellClassChangesKeepTheContents)
{
    CGridCtrl grid;
    Fill(grid, 3, 3, 1, 1);
    CGridCellBase* pOld = grid.GetCell(1, 1);
    // The cell already has this class, so it is not replaced; the same pointer proves it.
    EXPECT_TRUE(grid.SetCellClass(1, 1, RUNTIME_CLASS(CGridCell)));
    EXPECT_EQ(pOld, grid.GetCell(1, 1)) << "same class: nothing happens";
    EXPECT_TRUE(grid.IsCellOfClass(1, 1, "CGridCell"));
    // The check matches the exact class name, not a base class.
    EXPECT_FALSE(grid.IsCellOfClass(1, 1, "CGridCellBase"));

    grid.SetItemData(1, 1, 7);
    grid.SetItemTextColor(1, 1, RGB(1, 1, 1));
    // The new class keeps the text and the text colour but not the item data.
    EXPECT_TRUE(grid.SetCellClass(1, 1, RUNTIME_CLASS(CGridDefaultCell)));
    EXPECT_TRUE(grid.IsCellOfClass(1, 1, "CGridDefaultCell"));
    EXPECT_EQ("1,1", Str(grid.GetItemText(1, 1)));
    EXPECT_EQ(RGB(1, 1, 1), grid.GetItemTextColor(1, 1));
    EXPECT_EQ(0, grid.GetItemData(1, 1)) << "a default cell takes no data";
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE), grid.GetCell(1, 1)->GetDefaultCell()) << "grid kept";
}

TEST(CGridCtrlTest, VirtualModeAsksTheCallbackForEveryCell)
{
    CGridCtrl grid;
    // Virtual mode switches editing off and sets the auto-size style to 1.
    grid.SetVirtualMode(TRUE);
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_EQ(1, grid.GetAutoSizeStyle());
    grid.SetRowCount(100);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetCallbackFunc(
        [](GridDispInfo* pInfo, LPARAM lParam) -> BOOL {
            // Adds lParam to the column: row 42, column 3 and 1000 give "42/1003".
            pInfo->item.text.Format("%d/%d", pInfo->item.row, pInfo->item.col + static_cast<int>(lParam));
            return TRUE;
        },
        1000);
    EXPECT_EQ("42/1003", Str(grid.GetItemText(42, 3)));
    // In virtual mode texts cannot be set and cell classes cannot be changed.
    EXPECT_FALSE(grid.SetItemText(42, 3, "x"));
    EXPECT_FALSE(grid.SetCellClass(1, 1, RUNTIME_CLASS(CGridCell)));
    EXPECT_EQ(0x70u, grid.GetCell(0, 0)->GetState()) << "corner: fixed, fixed row and fixed column";
    EXPECT_EQ(0x30u, grid.GetCell(0, 2)->GetState());
    EXPECT_EQ(0x50u, grid.GetCell(7, 0)->GetState());
    grid.SetItemState(5, 2, CGridCellBase::StateSelected);
    // Of the given bits only the selected bit comes back, taken from the selection map.
    EXPECT_EQ(0x02u, grid.GetCell(5, 2)->GetState()) << "the selection lives in the map";
    // Row 100 is past the last row, 99, so there is no cell.
    EXPECT_EQ(nullptr, grid.GetCell(100, 1));
}

TEST(CGridCtrlTest, FindCellByStateSearchesTheNonFixedCells)
{
    CGridCtrl grid;
    Fill(grid, 5, 5, 1, 1);
    grid.SetModified(FALSE);
    // Marks two read-only cells, 1,3 and 3,1, and one modified cell, 4,4; clearing the flags first
    // leaves 4,4 as the only modified cell.
    grid.SetItemState(1, 3, CGridCellBase::StateReadOnly);
    grid.SetItemState(3, 1, CGridCellBase::StateReadOnly);
    grid.SetItemState(4, 4, CGridCellBase::StateModified);
    struct Case
    {
        CCellID start;
        UINT flags;
        CCellID expected;
        const char* why;
    };
    // The flags combine a search direction and the state bits to match, as each case's reason
    // says; the start cell itself is never a match.
    const Case kCases[] = {
        { CCellID(-1, -1), 0xE08, CCellID(1, 3), "reading order from the start" },
        { CCellID(1, 3), 0xE08, CCellID(3, 1), "after the start" },
        { CCellID(3, 1), 0xE08, CCellID(-1, -1), "nothing after the last" },
        { CCellID(4, 3), 0x108, CCellID(1, 3), "upwards in the column" },
        { CCellID(1, 1), 0x208, CCellID(3, 1), "downwards in the column" },
        { CCellID(3, 4), 0x408, CCellID(3, 1), "leftwards in the row" },
        { CCellID(1, 1), 0x808, CCellID(1, 3), "rightwards in the row" },
        { CCellID(1, 1), 0xA08, CCellID(1, 3), "down and right" },
        { CCellID(-1, -1), 0xE20, CCellID(4, 4), "0x20 stands for the modified bit" },
        { CCellID(-1, -1), 0xE10, CCellID(-1, -1), "fixed cells are not searched" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.expected, grid.FindCellByState(c.start, c.flags));
    }
}

TEST(CGridCtrlTest, LoadFromFileReadsWholeLines)
{
    CTestFolder folder;
    const std::string longField(3000, 'x');
    // Five lines: a header, a row, a 3000-character field, a line with four fields, and a last
    // line with an empty field and no line feed.
    folder.WriteFile("a.csv", "A;B;C\n1;2;3\n" + longField + ";5\n7;8;9;10\n4;;6");
    CGridCtrl grid;
    // The grid already has rows; loading sets the count from the file.
    grid.SetRowCount(2);
    ASSERT_TRUE(grid.LoadFromFile(folder.Path("a.csv").c_str(), ';'));
    ASSERT_EQ(5, grid.GetRowCount()) << "a line of 3000 characters is one row";
    // The column count comes from the first line, so the fourth field of line four is dropped.
    EXPECT_EQ(3, grid.GetColumnCount());
    EXPECT_EQ("A", Str(grid.GetItemText(0, 0)));
    EXPECT_EQ("C", Str(grid.GetItemText(0, 2)));
    EXPECT_EQ("3", Str(grid.GetItemText(1, 2)));
    EXPECT_EQ(longField, Str(grid.GetItemText(2, 0)));
    EXPECT_EQ("5", Str(grid.GetItemText(2, 1)));
    EXPECT_EQ("9", Str(grid.GetItemText(3, 2))) << "fields past the last column are dropped";
    EXPECT_EQ("", Str(grid.GetItemText(4, 1)));
    EXPECT_EQ("6", Str(grid.GetItemText(4, 2))) << "a last line without a line feed";

    CMessageBoxRecorder boxes;
    // A missing file is reported in one message box and leaves the loaded grid as it was.
    EXPECT_FALSE(grid.LoadFromFile(folder.Path("fehlt.csv").c_str(), ';'));
    EXPECT_EQ(1u, CMessageBoxRecorder::Boxes().size()) << "the file error is reported";
    EXPECT_EQ(5, grid.GetRowCount()) << "nothing lost";
}
