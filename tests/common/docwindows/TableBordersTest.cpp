// The table dialog's arithmetic on table rows, without a window: borders moved, columns
// deleted and inserted, row and column counts, the total width in its three modes, templates
// applied and made, and the refusals that leave the rows as they were.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "CTableProp.h"
#include "TableBorders.h"
#include "TableTemplates.h"

namespace
{
// Short name for the row type the table functions work on.
typedef COleRichEditCtrl::CRtfTableRow Row;

// Rows with the given borders; cell texts "r<row>c<column>"; each row at its own place in a text.
void Rows(CRtfTableRowArray& rows, const std::vector<std::vector<int>>& borders)
{
    // Clears first, so a second call in the same test replaces the rows left by an earlier step.
    rows.RemoveAll();
    int r = 0;
    for (const std::vector<int>& b : borders) {
        Row row;
        // The cell count starts equal to the border count; Texts flags any row where the two later
        // differ.
        row.m_nCells = static_cast<int>(b.size());
        for (size_t c = 0; c < b.size(); ++c) {
            row.m_rightBorders.Add(b[c]);
            row.m_cellTexts.Add(("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
        }
        // A start of 100·r and an end of 100·r+90 give each row a distinct non-negative place, so
        // Marks can tell apart rows the code under test appends with a negative start.
        row.m_nStart = 100 * r;
        row.m_nEnd = 100 * r + 90;
        rows.Add(row);
        ++r;
    }
}

// "1000 3000 | 1000 3000": the borders of each row.
std::string Borders(const CRtfTableRowArray& rows)
{
    std::string out;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        if (r > 0)
            out += " | ";
        for (INT_PTR c = 0; c < rows[r].m_rightBorders.GetSize(); ++c)
            out += (c > 0 ? " " : "") + std::to_string(rows[r].m_rightBorders[c]);
    }
    return out;
}

// "r0c0,r0c1 | ...": the cell texts of each row with the cell count in front when it differs.
std::string Texts(const CRtfTableRowArray& rows)
{
    std::string out;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        if (r > 0)
            out += " | ";
        if (rows[r].m_nCells != rows[r].m_cellTexts.GetSize())
            out += "(" + std::to_string(rows[r].m_nCells) + ")";
        for (INT_PTR c = 0; c < rows[r].m_cellTexts.GetSize(); ++c)
            out += (c > 0 ? "," : "") + std::string("'") + static_cast<LPCSTR>(rows[r].m_cellTexts[c]) + "'";
    }
    return out;
}

std::string Marks(const CRtfTableRowArray& rows)
{
    std::string out;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r)
        out += rows[r].m_bRemoved ? "x" : (rows[r].m_nStart < 0 ? "+" : ".");
    return out;
}
}  // namespace

TEST(TableBordersTest, BorderMovesUpToItsNeighboursButNotPast)
{
    struct Case
    {
        int border;
        int twips;
        ETableEdit result;
        const char* borders;
    } const cases[] = {
        { 1, 500, TableEdited, "1500 3000 4000 | 1500 3000 4000" },
        { 1, -1000, TableEdited, "0 3000 4000 | 0 3000 4000" },            // onto the left edge
        { 1, -1001, TableNotEdited, "1000 3000 4000 | 1000 3000 4000" },   // beyond the left edge
        { 1, 2000, TableEdited, "3000 3000 4000 | 3000 3000 4000" },       // onto the next border
        { 1, 2001, TableNotEdited, "1000 3000 4000 | 1000 3000 4000" },    // past it
        { 2, -2000, TableEdited, "1000 1000 4000 | 1000 1000 4000" },
        { 2, -2001, TableNotEdited, "1000 3000 4000 | 1000 3000 4000" },
        { 2, 1000, TableEdited, "1000 4000 4000 | 1000 4000 4000" },       // onto the right edge
        { 2, 1001, TableNotEdited, "1000 3000 4000 | 1000 3000 4000" },    // beyond the table
        { 3, 10, TableEditRefused, "1000 3000 4000 | 1000 3000 4000" },    // the right edge has no handle
        { 0, 10, TableEditRefused, "1000 3000 4000 | 1000 3000 4000" },
    };
    // Borders count from 1. Border 3 is the right edge, which has no handle, and 0 names no
    // border. A move may reach the neighbouring border or the left edge at 0 but not pass them;
    // passing returns TableNotEdited and keeps every row.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, { { 1000, 3000, 4000 }, { 1000, 3000, 4000 } });
        EXPECT_EQ(c.result, MoveTableBorder(rows, c.border, c.twips)) << c.border << " by " << c.twips;
        EXPECT_EQ(c.borders, Borders(rows)) << c.border << " by " << c.twips;
    }
    // Row 0 decides; every row moves by the same amount.
    CRtfTableRowArray rows;
    Rows(rows, { { 1000, 3000 }, { 2000, 2500 } });
    // Row 0 allows 1000 + 1500 = 2500, still below its next border 3000; row 1 then moves by the
    // same 1500 to 3500, past its own next border 2500.
    EXPECT_EQ(TableEdited, MoveTableBorder(rows, 1, 1500));
    EXPECT_EQ("2500 3000 | 3500 2500", Borders(rows));
    // A row too short for the border refuses the move before any row changes.
    Rows(rows, { { 1000, 3000, 4000 }, { 1000 } });
    // Row 1 has no border 2, so the call is refused while row 0 still holds its original borders.
    EXPECT_EQ(TableEditRefused, MoveTableBorder(rows, 2, 100));
    EXPECT_EQ("1000 3000 4000 | 1000", Borders(rows));
    CRtfTableRowArray none;
    // No rows: nothing moves, and this is reported as not edited rather than refused.
    EXPECT_EQ(TableNotEdited, MoveTableBorder(none, 1, 10));
}

TEST(TableBordersTest, DeletedColumnLeavesItsWidthToTheRightNeighbour)
{
    struct Case
    {
        int column;
        ETableEdit result;
        const char* borders;
        const char* texts;
    } const cases[] = {
        { 1, TableEdited, "3000 4000", "'r0c1','r0c2'" },
        { 2, TableEdited, "1000 4000", "'r0c0','r0c2'" },
        { 3, TableEdited, "1000 3000", "'r0c0','r0c1'" },   // the table narrows
        { 0, TableEditRefused, "1000 3000 4000", "'r0c0','r0c1','r0c2'" },
        { 4, TableEditRefused, "1000 3000 4000", "'r0c0','r0c1','r0c2'" },
    };
    // Columns count from 1. Removing column k drops its border, so the next column reaches back to
    // the border before it; removing the last column drops the right edge and the table narrows. 0
    // and 4 lie outside the three columns.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, { { 1000, 3000, 4000 } });
        EXPECT_EQ(c.result, DeleteTableColumn(rows, c.column)) << c.column;
        EXPECT_EQ(c.borders, Borders(rows)) << c.column;
        EXPECT_EQ(c.texts, Texts(rows)) << c.column;
    }
    CRtfTableRowArray rows;
    Rows(rows, { { 2000 }, { 2000 } });
    EXPECT_EQ(TableEditRefused, DeleteTableColumn(rows, 1)) << "a table keeps one column";
    EXPECT_EQ("2000 | 2000", Borders(rows));
}

TEST(TableBordersTest, InsertedColumnSplitsItsColumnAtTheMiddle)
{
    struct Case
    {
        int column;
        BOOL right;
        const char* borders;
        const char* texts;
    } const cases[] = {
        { 2, FALSE, "1000 2000 3000", "'r0c0',' ','r0c1'" },
        { 2, TRUE, "1000 2000 3000", "'r0c0','r0c1',''" },
        { 1, FALSE, "500 1000 3000", "' ','r0c0','r0c1'" },
        { 1, TRUE, "500 1000 3000", "'r0c0','','r0c1'" },
    };
    // Columns count from 1. Column 2 spans 1000 to 3000 and splits at 2000; column 1 spans 0 to
    // 1000 and splits at 500. Inserting on the left puts a ' ' text before the column's text,
    // inserting on the right puts an empty text after it.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, { { 1000, 3000 } });
        EXPECT_EQ(TableEdited, InsertTableColumn(rows, c.column, c.right)) << c.column << c.right;
        EXPECT_EQ(c.borders, Borders(rows)) << c.column << c.right;
        EXPECT_EQ(c.texts, Texts(rows)) << c.column << c.right;
    }
    // An odd width gives the extra twip to the left part, in each row by its own width.
    CRtfTableRowArray rows;
    Rows(rows, { { 1001 }, { 2001 } });
    // 1001 splits at 501, leaving 501 on the left and 500 on the right; row 1 splits its own 2001
    // at 1001.
    EXPECT_EQ(TableEdited, InsertTableColumn(rows, 1, FALSE));
    EXPECT_EQ("501 1001 | 1001 2001", Borders(rows));
    Rows(rows, { { 1001 } });
    EXPECT_EQ(TableEdited, InsertTableColumn(rows, 1, TRUE));
    EXPECT_EQ("501 1001", Borders(rows));

    Rows(rows, { { 1000, 3000 } });
    // Column 3 is past the two columns, and 0 names none.
    EXPECT_EQ(TableEditRefused, InsertTableColumn(rows, 3, FALSE));
    EXPECT_EQ(TableEditRefused, InsertTableColumn(rows, 0, TRUE));
    std::vector<int> many;
    for (int i = 1; i <= CTableProp::MAX_COLUMNS; ++i)
        many.push_back(100 * i);
    Rows(rows, { many });
    // A row that already has CTableProp::MAX_COLUMNS borders takes no further column and keeps
    // that count.
    EXPECT_EQ(TableEditRefused, InsertTableColumn(rows, 1, TRUE)) << "63 columns at most";
    EXPECT_EQ(CTableProp::MAX_COLUMNS, rows[0].m_rightBorders.GetSize());
}

TEST(TableBordersTest, RowCountMarksSurplusRowsAndAppendsCopiesOfTheLast)
{
    CRtfTableRowArray rows;
    Rows(rows, { { 1000, 2000 }, { 1000, 2000 }, { 1500, 2000 } });
    // A column count of 0 keeps the columns. Shrinking to one row marks rows 1 and 2 removed but
    // leaves them in the array.
    EXPECT_EQ(TableEdited, ChangeTableRowsColumns(rows, 1, 0));
    EXPECT_EQ(".xx", Marks(rows)) << "surplus rows are marked, not deleted";
    EXPECT_EQ(1, CountShownRows(rows));

    // Growing to five first shows the two marked rows again, then appends two copies of the last
    // row's borders, with ' ' texts, an end of −1 and a negative start.
    EXPECT_EQ(TableEdited, ChangeTableRowsColumns(rows, 5, 0));
    EXPECT_EQ("...++", Marks(rows));
    EXPECT_EQ(5, CountShownRows(rows));
    EXPECT_EQ("1000 2000 | 1000 2000 | 1500 2000 | 1500 2000 | 1500 2000", Borders(rows));
    EXPECT_EQ("' ',' '", Texts(rows).substr(Texts(rows).rfind('|') + 2));
    EXPECT_EQ(-1, rows[4].m_nEnd);

    // 0 rows with 0 columns, or with the column count the table already has, changes nothing.
    EXPECT_EQ(TableNotEdited, ChangeTableRowsColumns(rows, 0, 0)) << "0 keeps both";
    EXPECT_EQ(TableNotEdited, ChangeTableRowsColumns(rows, 0, 2)) << "the columns there are";
}

TEST(TableBordersTest, ColumnCountCutsOrAddsColumnsOneCentimetreWide)
{
    CRtfTableRowArray rows;
    Rows(rows, { { 1000, 2000, 3000 }, { 1000, 2000, 3000 } });
    // Each added column is 567 twips wide, about one centimetre (1440 / 2.54 ≈ 566.9): 3000 + 567
    // = 3567, then + 567 = 4134; the new cells get ' '.
    EXPECT_EQ(TableEdited, ChangeTableRowsColumns(rows, 0, 5));
    EXPECT_EQ("1000 2000 3000 3567 4134 | 1000 2000 3000 3567 4134", Borders(rows));
    EXPECT_EQ("'r0c0','r0c1','r0c2',' ',' '", Texts(rows).substr(0, Texts(rows).find(" |")));
    EXPECT_EQ(5, GetTableColumnCount(rows));

    // Cutting to two columns drops the third to fifth borders and their texts in every row.
    EXPECT_EQ(TableEdited, ChangeTableRowsColumns(rows, 0, 2));
    EXPECT_EQ("1000 2000 | 1000 2000", Borders(rows));
    EXPECT_EQ("'r0c0','r0c1' | 'r1c0','r1c1'", Texts(rows));
    EXPECT_EQ(2, GetTableColumnCount(rows));
}

TEST(TableBordersTest, CountsNoTableCanHaveAreRefusedBeforeAnyRowChanges)
{
    struct Case
    {
        int rowCount;
        int columnCount;
    } const cases[] = { { -1, 0 }, { 0, -1 }, { 2, 64 }, { 0, 500 }, { 1000, 2 }, { 2, -3 } };
    // Negative counts, 64 or 500 columns and 1000 rows are each refused before any row changes, so
    // borders and marks stay as built.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, { { 1000, 2000 }, { 1000, 2000 } });
        EXPECT_EQ(TableEditRefused, ChangeTableRowsColumns(rows, c.rowCount, c.columnCount))
            << c.rowCount << "/" << c.columnCount;
        EXPECT_EQ("1000 2000 | 1000 2000", Borders(rows));
        EXPECT_EQ("..", Marks(rows));
    }
    CRtfTableRowArray none;
    // With no rows, any nonzero count is refused, while 0 and 0 is merely not edited.
    EXPECT_EQ(TableEditRefused, ChangeTableRowsColumns(none, 2, 0));
    EXPECT_EQ(TableEditRefused, ChangeTableRowsColumns(none, 0, 3));
    EXPECT_EQ(TableNotEdited, ChangeTableRowsColumns(none, 0, 0));
    EXPECT_EQ(0, none.GetSize());
    // New columns start at each row's last border: a row without any refuses them.
    CRtfTableRowArray rows;
    Rows(rows, { { 1000 }, {} });
    // Row 1 has no last border to start new columns from, so the whole change, rows included, is
    // refused.
    EXPECT_EQ(TableEditRefused, ChangeTableRowsColumns(rows, 3, 3));
    EXPECT_EQ("..", Marks(rows));
}

TEST(TableBordersTest, TotalWidthInItsThreeModes)
{
    struct Case
    {
        const char* name;
        double cm;
        int mode;
        ETableEdit result;
        const char* borders;
    } const cases[] = {
        // 8 cm = 4535 twips, 16 cm = 9071: every border times 9071 / 4535, truncated.
        { "even, twice", 16.0, TableWidthEven, TableEdited, "2000 3000 9070 | 1000 9070" },
        { "even, half", 4.0, TableWidthEven, TableEdited, "500 750 2268 | 250 2268" },
        { "first", 9.0, TableWidthFirstColumn, TableEdited, "1567 2067 5102 | 1067 5102" },
        // Row 0 keeps its change, row 1 (500 − 566 < 50) stops the command.
        { "first, row 1 too narrow", 7.0, TableWidthFirstColumn, TableFirstColumnTooNarrow, "434 934 3969 | 500 4535" },
        { "first too narrow", 6.0, TableWidthFirstColumn, TableFirstColumnTooNarrow, "1000 1500 4535 | 500 4535" },
        { "last", 9.0, TableWidthLastColumn, TableEdited, "1000 1500 5102 | 500 5102" },
        { "last too narrow", 2.6, TableWidthLastColumn, TableLastColumnTooNarrow, "1000 1500 4535 | 500 4535" },
        { "0.1 cm only redraws", 0.1, TableWidthEven, TableNotEdited, "1000 1500 4535 | 500 4535" },
        { "negative only redraws", -5.0, TableWidthLastColumn, TableNotEdited, "1000 1500 4535 | 500 4535" },
        { "beyond 1000 cm", 1000.5, TableWidthEven, TableEditRefused, "1000 1500 4535 | 500 4535" },
        { "unknown mode", 9.0, 3, TableEditRefused, "1000 1500 4535 | 500 4535" },
    };
    // Twips are centimetres × 1440 / 2.54, rounded: 9 cm = 5102, 7 cm = 3969, 6 cm = 3402.
    // First-column mode shifts every border by the change in total width, 5102 − 4535 = 567, so
    // row 0 becomes 1567 2067 5102. Last-column mode moves only the last border. At 7 cm the shift
    // is −566: row 0's first column, 1000 − 566 = 434, passes and row 1's does not; at 6 cm row
    // 0's 1000 − 1133 fails at once and nothing changes.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, { { 1000, 1500, 4535 }, { 500, 4535 } });
        // 0.1 cm and negative widths give TableNotEdited, more than 1000 cm and mode 3 are
        // refused; in all four cases the rows keep their borders.
        EXPECT_EQ(c.result, ChangeTableWidth(rows, c.cm, c.mode)) << c.name;
        EXPECT_EQ(c.borders, Borders(rows)) << c.name;
    }
}

// "Alle gleichmäßig": one factor, the new width over row 0's last border, computed once before
// any row changes, multiplies every border of every row; each product is truncated.
TEST(TableBordersTest, AllEvenScalesEveryBorderByOneFactorAndTruncates)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<int>> rows;
        double cm;
        ETableEdit result;
        const char* borders;
    } const cases[] = {
        // 16 cm = 9071 twips; 4535 × 9071 / 4535 is 9070.99… in floating point.
        { "unequal columns, twice", { { 1000, 1500, 4535 }, { 500, 4535 } }, 16.0, TableEdited, "2000 3000 9070 | 1000 9070" },
        { "10 cm = 5669 twips", { { 333, 1000, 3000 } }, 10.0, TableEdited, "629 1889 5669" },
        // Row 1 is wider than row 0 and has more columns: row 0's factor (6803 / 4535) for it
        // too, not one of its own, nor 1 after row 0 has changed.
        { "rows of other widths", { { 1000, 1500, 4535 }, { 500, 6000, 7000 } }, 12.0, TableEdited,
          "1500 2250 6802 | 750 9000 10500" },
        { "the same width", { { 1000, 1500, 4535 }, { 500, 4535 } }, 8.0, TableEdited, "1000 1500 4535 | 500 4535" },
        // 0.2 cm = 113 twips: narrow columns are the user's choice.
        { "very narrow", { { 1000, 1500, 4535 }, { 500, 4535 } }, 0.2, TableEdited, "24 37 113 | 12 113" },
        // A row that would grow beyond what a border holds: nothing changes.
        { "beyond a border's range", { { 1 }, { 1000000 } }, 16.0, TableEditRefused, "1 | 1000000" },
    };
    // 10 cm = 5669 twips over row 0's last border 3000: 333 × 5669 / 3000 = 629.2 gives 629, and
    // 1000 × 5669 / 3000 = 1889.7 gives 1889, so products are truncated, not rounded. In the range
    // case the factor is 9071 / 1, and 1000000 × 9071 is beyond what an int border holds, so no
    // row changes.
    for (const Case& c : cases) {
        CRtfTableRowArray rows;
        Rows(rows, c.rows);
        EXPECT_EQ(c.result, ChangeTableWidth(rows, c.cm, TableWidthEven)) << c.name;
        EXPECT_EQ(c.borders, Borders(rows)) << c.name;
    }
}

TEST(TableBordersTest, WidthChecksStopAtTheFailingRowAndRefuseRowsTooShort)
{
    // Mode 1: row 0 passes, row 1 is too narrow: row 0 keeps its change, row 1 stays.
    CRtfTableRowArray rows;
    Rows(rows, { { 2000, 4535 }, { 100, 4535 } });
    // 7 cm = 3969 twips, a shift of −566: row 0 becomes 1434 3969; row 1's first column of 100
    // would go below zero, so row 1 stays while row 0 keeps its change.
    EXPECT_EQ(TableFirstColumnTooNarrow, ChangeTableWidth(rows, 7.0, TableWidthFirstColumn));
    EXPECT_EQ("1434 3969 | 100 4535", Borders(rows));

    Rows(rows, { { 1000, 4535 }, { 4500, 4535 } });
    // Row 0's last column of 3535 shrinks to 2969 and passes; row 1's last column is only 35 twips
    // wide.
    EXPECT_EQ(TableLastColumnTooNarrow, ChangeTableWidth(rows, 7.0, TableWidthLastColumn));
    EXPECT_EQ("1000 3969 | 4500 4535", Borders(rows));

    // Rows without the borders a mode needs, a table of width 0: refused, nothing changes.
    Rows(rows, { { 1000, 4535 }, { 4535 } });
    // Row 1 has a single border, which last-column mode refuses before touching row 0.
    EXPECT_EQ(TableEditRefused, ChangeTableWidth(rows, 9.0, TableWidthLastColumn));
    EXPECT_EQ("1000 4535 | 4535", Borders(rows));
    Rows(rows, { { 1000, 4535 }, {} });
    EXPECT_EQ(TableEditRefused, ChangeTableWidth(rows, 9.0, TableWidthFirstColumn));
    Rows(rows, { {} });
    EXPECT_EQ(TableEditRefused, ChangeTableWidth(rows, 9.0, TableWidthEven));
    // A last border of 0 gives no width to scale from.
    Rows(rows, { { 0, 0 } });
    EXPECT_EQ(TableEditRefused, ChangeTableWidth(rows, 9.0, TableWidthEven));
    EXPECT_EQ("0 0", Borders(rows));
    CRtfTableRowArray none;
    // No rows: not edited rather than refused.
    EXPECT_EQ(TableNotEdited, ChangeTableWidth(none, 9.0, TableWidthEven));
}

TEST(TableBordersTest, TemplateGivesEveryRowItsWidthsAndIsMadeFromRowZero)
{
    CTableProp prop;
    prop.m_nCol = 3;
    prop.m_nRow = 4;
    prop.m_colWidths.SetSize(3);
    prop.m_colWidths[0] = 1512;
    prop.m_colWidths[1] = 0;
    prop.m_colWidths[2] = 1000;
    CRtfTableRowArray rows;
    Rows(rows, { { 1000, 2000 }, { 3000, 5000 } });
    rows[0].m_cellTexts[1] = "";
    // The template's widths add up to borders: 1512, 1512 + 0, then 1512 + 0 + 1000 = 2512, so the
    // zero-width column is kept. Row 0's emptied text and every new cell get ' '.
    EXPECT_EQ(TableEdited, ApplyTableTemplate(rows, prop));
    EXPECT_EQ("1512 1512 2512 | 1512 1512 2512", Borders(rows));
    EXPECT_EQ("'r0c0',' ',' ' | 'r1c0','r1c1',' '", Texts(rows));
    EXPECT_EQ(2, rows.GetSize()) << "the row count waits for its command";

    CTableProp made;
    // Made from row 0: the column widths are the differences between its borders and m_nWidth is
    // its last border, while the row count is taken as passed, not from the table.
    EXPECT_EQ(TableEdited, MakeTableTemplate(rows, 3, 7, made));
    EXPECT_EQ(3, made.m_nCol);
    EXPECT_EQ(7, made.m_nRow);
    EXPECT_EQ(2512, made.m_nWidth);
    ASSERT_EQ(3, made.m_colWidths.GetSize());
    EXPECT_EQ(1512, made.m_colWidths[0]);
    EXPECT_EQ(0, made.m_colWidths[1]);
    EXPECT_EQ(1000, made.m_colWidths[2]);
    EXPECT_EQ(0, made.m_defaultTexts.GetSize());

    // Column counts that do not fit row 0, an empty table: refused, the template untouched.
    CTableProp untouched;
    // 0 columns, more columns than row 0's three borders, and an empty table are each refused
    // without writing to the template, so its m_nCol keeps the value it was constructed with.
    EXPECT_EQ(TableEditRefused, MakeTableTemplate(rows, 0, 2, untouched));
    EXPECT_EQ(TableEditRefused, MakeTableTemplate(rows, 4, 2, untouched));
    EXPECT_EQ(TableEditRefused, MakeTableTemplate(CRtfTableRowArray(), 1, 2, untouched));
    EXPECT_EQ(7, untouched.m_nCol);

    // A template no table can have changes no row.
    prop.m_colWidths[1] = -5;
    EXPECT_EQ(TableEditRefused, ApplyTableTemplate(rows, prop));
    prop.m_colWidths[1] = 5;
    prop.m_nCol = 0;
    EXPECT_EQ(TableEditRefused, ApplyTableTemplate(rows, prop));
    EXPECT_EQ("1512 1512 2512 | 1512 1512 2512", Borders(rows));
}

TEST(TableBordersTest, NewTableFromPropertiesClampsItsCounts)
{
    struct Case
    {
        const char* name;
        int cols;
        int rows;
        std::vector<int> widths;
        int wantCols;
        int wantRows;
        const char* row0;
    } const cases[] = {
        { "as stored", 3, 2, { 1000, 500, 1500 }, 3, 2, "1000 1500 3000" },
        { "no columns", 0, 2, {}, 1, 2, "567" },
        { "500 columns", 500, 1, { 100 }, 63, 1, nullptr },
        { "negative rows", 2, -4, { 100, 100 }, 2, 1, "100 200" },
        { "widths missing", 3, 1, { 100 }, 3, 1, "100 667 1234" },
        { "negative width", 2, 1, { -100, 300 }, 2, 1, "0 300" },
    };
    // BuildTableRows clamps the counts: no columns gives one column of 567 twips, 500 gives 63,
    // and negative rows give 1. Missing widths are filled with 567 (100, then 667 and 1234), and a
    // negative width counts as 0.
    for (const Case& c : cases) {
        CTableProp prop;
        prop.m_nCol = c.cols;
        prop.m_nRow = c.rows;
        prop.m_colWidths.SetSize(static_cast<INT_PTR>(c.widths.size()));
        for (size_t i = 0; i < c.widths.size(); ++i)
            prop.m_colWidths[static_cast<INT_PTR>(i)] = c.widths[i];
        CRtfTableRowArray rows;
        int nCols = -1;
        int nRows = -1;
        BuildTableRows(prop, rows, nCols, nRows);
        EXPECT_EQ(c.wantCols, nCols) << c.name;
        EXPECT_EQ(c.wantRows, nRows) << c.name;
        ASSERT_EQ(c.wantRows, rows.GetSize()) << c.name;
        EXPECT_EQ(c.wantCols, GetTableColumnCount(rows)) << c.name;
        if (c.row0 != nullptr) {
            EXPECT_EQ(c.row0, Borders(rows).substr(0, Borders(rows).find(" |"))) << c.name;
        }
    }

    // What the sub-document keeps: the counts and as many widths as columns.
    CRtfTableRowArray rows;
    Rows(rows, { { 1000, 2500, 4000 } });
    CTableProp kept;
    kept.m_defaultTexts.Add("Nr.");
    // Widths come from the differences between row 0's borders (1000, then 2500 − 1000 = 1500), as
    // many as the column count asks for; the default texts are left as they were.
    TakeTableProp(rows, 2, 6, kept);
    EXPECT_EQ(2, kept.m_nCol);
    EXPECT_EQ(6, kept.m_nRow);
    ASSERT_EQ(2, kept.m_colWidths.GetSize());
    EXPECT_EQ(1000, kept.m_colWidths[0]);
    EXPECT_EQ(1500, kept.m_colWidths[1]);
    EXPECT_EQ(1, kept.m_defaultTexts.GetSize()) << "the default texts stay";
    // 5 columns are cut to the row's three borders, and −3 rows become 1.
    TakeTableProp(rows, 5, -3, kept);
    EXPECT_EQ(3, kept.m_nCol) << "no more columns than borders";
    EXPECT_EQ(1, kept.m_nRow);
    EXPECT_EQ(3, kept.m_colWidths.GetSize());
}
