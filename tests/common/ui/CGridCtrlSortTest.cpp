// Sorting the rows of a grid by one column: the two compare functions the grid offers, a
// function of the caller's, equal texts, a column that does not exist, and a click on the
// header of a grid that sorts on it.
#include "CGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "CGridTestOwner.h"
#include "CMessageDriver.h"

namespace {

// Column 1 of rows 1.. as one text, "|" between the rows.
std::string Column(CGridCtrl& grid, int nCol = 1)
{
    std::string texts;
    // Starts at row 1, so the fixed header row is left out.
    for (int r = 1; r < grid.GetRowCount(); ++r)
        texts += (r > 1 ? "|" : "") + std::string(grid.GetItemText(r, nCol));
    return texts;
}

// A grid with a fixed header row "Nr" / "Wert" and one row per text (column 0: its old index).
void Fill(CGridCtrl& grid, const std::vector<const char*>& texts)
{
    // One extra row for the fixed header.
    grid.SetRowCount(static_cast<int>(texts.size()) + 1);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 0, "Nr");
    grid.SetItemText(0, 1, "Wert");
    for (size_t i = 0; i < texts.size(); ++i) {
        const int nRow = static_cast<int>(i) + 1;
        // Column 0 keeps each row's index from before the sort, so the tests can see where each
        // row went.
        grid.SetItemText(nRow, 0, std::to_string(i).c_str());
        grid.SetItemText(nRow, 1, texts[i]);
        // Row i+1 gets the height 21+i, which the first sort test uses to check that the heights
        // move with their rows.
        grid.SetRowHeight(nRow, 20 + nRow);
    }
}

// Longer texts first.
int CALLBACK ByLengthDescending(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    // The grid passes cell pointers as the two lParams; only the lengths of their texts are
    // compared.
    const int n1 = static_cast<int>(std::strlen(reinterpret_cast<CGridCellBase*>(lParam1)->GetText()));
    const int n2 = static_cast<int>(std::strlen(reinterpret_cast<CGridCellBase*>(lParam2)->GetText()));
    // Positive when the second text is longer, which puts the second first; "sehr lang" (9) comes
    // before "mittel" (6).
    return n2 - n1;
}

}  // namespace

TEST(CGridCtrlSortTest, SortsByTextOrByNumberUpAndDown)
{
    struct Case
    {
        CGridCtrl::SortCompareFunc compare;
        BOOL ascending;
        std::vector<const char*> texts;
        const char* expected;
        const char* why;
    };
    // Text compare goes byte by byte, so "100" sorts after "10" and before "9"; the number compare
    // reads "x" as 0, so it comes first when ascending.
    const Case cases[] = {
        { &CGridCtrl::CompareCellTexts, TRUE, { "10", "Ä", "9", "a", "100" }, "10|100|9|a|Ä", "byte order of the texts" },
        { &CGridCtrl::CompareCellTexts, FALSE, { "10", "Ä", "9", "a", "100" }, "Ä|a|9|100|10", "text order, descending" },
        { &CGridCtrl::CompareCellNumbers, TRUE, { "10", "9", "100", "x" }, "x|9|10|100", "numbers; no number is 0" },
        { &CGridCtrl::CompareCellNumbers, FALSE, { "10", "9", "100", "x" }, "100|10|9|x", "numbers, descending" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CGridCtrl grid;
        Fill(grid, c.texts);
        // The function, the column and the direction are given in one call; the sort column and
        // direction are kept afterwards.
        ASSERT_TRUE(grid.SortItemsWith(c.compare, 1, c.ascending));
        EXPECT_EQ(c.expected, Column(grid));
        EXPECT_EQ(1, grid.GetSortColumn());
        EXPECT_EQ(c.ascending, grid.GetSortAscending());
        EXPECT_EQ("Wert", std::string(grid.GetItemText(0, 1))) << "the header row stays";
        for (int r = 1; r < grid.GetRowCount(); ++r)
            EXPECT_EQ(21 + std::stoi(std::string(grid.GetItemText(r, 0))) , grid.GetRowHeight(r))
                << "a row's height moves with it";
    }
}

TEST(CGridCtrlSortTest, EqualTextsExchangeNoRowsAndAMissingColumnChangesNothing)
{
    CGridCtrl grid;
    Fill(grid, { "x", "x", "x", "x", "x" });
    grid.SetFocusCell(2, 1);
    ASSERT_TRUE(grid.SortByText(1, TRUE));
    // All texts are equal, so the order 0 to 4 stays, with no row exchanged.
    EXPECT_EQ("0|1|2|3|4", Column(grid, 0));
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "sorting clears the focus";

    // Refilling writes into column 1, the sort column, and this clears the sort column, as writing
    // a text there does in the model tests.
    Fill(grid, { "b", "a" });
    // The grid has columns 0 and 1 only, so 2 and -1 are both refused.
    EXPECT_FALSE(grid.SortByText(2, TRUE));
    EXPECT_FALSE(grid.SortByText(-1, TRUE));
    EXPECT_EQ("b|a", Column(grid));
    // The refused sorts set no sort column; it is still the -1 that the refill left.
    EXPECT_EQ(-1, grid.GetSortColumn());
}

TEST(CGridCtrlSortTest, SortItemsTakesTheCallersCompareFunctionWhenOneIsSet)
{
    CGridCtrl grid;
    Fill(grid, { "kurz", "sehr lang", "mittel" });
    // With no function of the caller's set, SortItems compares the texts.
    ASSERT_TRUE(grid.SortItems(1, TRUE));
    EXPECT_EQ("kurz|mittel|sehr lang", Column(grid));
    // Once this function is set, SortItems uses it in place of the text compare.
    grid.SetSortCompare(&ByLengthDescending);
    ASSERT_TRUE(grid.SortItems(1, TRUE));
    EXPECT_EQ("sehr lang|mittel|kurz", Column(grid));
}

TEST(CGridCtrlSortTest, AClickOnTheHeaderSortsUpThenDown)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    // Clicks need a real window.
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &owner, 100, WS_CHILD | WS_VISIBLE));
    Fill(grid, { "b", "c", "a" });
    grid.SetRowHeight(0, 20);
    grid.SetColumnWidth(0, 60);
    grid.SetColumnWidth(1, 100);
    CRect header;
    // The rectangle of header cell 0,1, the one that is clicked.
    ASSERT_TRUE(grid.GetCellRect(0, 1, header));
    CMessageDriver::Click(grid.m_hWnd, header.CenterPoint().x, header.CenterPoint().y);
    // Header sorting is off by default, so a click leaves the order as it was.
    EXPECT_EQ("b|c|a", Column(grid)) << "no sorting unless switched on";

    grid.SetHeaderSort(TRUE);
    CMessageDriver::Click(grid.m_hWnd, header.CenterPoint().x, header.CenterPoint().y);
    EXPECT_EQ("a|b|c", Column(grid));
    EXPECT_TRUE(grid.GetSortAscending());
    // A second click on the same header turns the direction around.
    CMessageDriver::Click(grid.m_hWnd, header.CenterPoint().x, header.CenterPoint().y);
    EXPECT_EQ("c|b|a", Column(grid));
    EXPECT_FALSE(grid.GetSortAscending());
}
