// Table rows of RTF text: read in the form the editor writes ("\pard\intbl" after the borders)
// and in the form the rich-edit control writes (no "\intbl"), written again and built anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CRtfTableRow.h"
#include "RtfRepair.h"
#include "ScalingRatio.h"

namespace
{
// Checks the RTF table-row parser, the row writer and the table builder against hand-written RTF.
// ParseTableRows fills a CRtfTableRowArray and returns the number of rows, or -1 for a nested
// table. Each row keeps its properties, right borders, cell texts and its start and end offsets in
// the source. ToRtf writes a row back in the editor's form, and BuildTableRtf produces whole
// documents that the parser reads back. Two timing checks compare runs on n and 4n rows.
struct SRowCase
{
    const char* pszName;
    const char* pszRtf;
    int nRows;
    const char* pszProperties;               // of the first row
    std::vector<int> borders;                // of the first row
    std::vector<std::string> cells;          // of the first row
};

// Copies the cell texts into a std::vector so EXPECT_EQ can compare whole rows and print both
// sides on a mismatch.
std::vector<std::string> Cells(const COleRichEditCtrl::CRtfTableRow& row)
{
    std::vector<std::string> cells;
    for (INT_PTR i = 0; i < row.m_cellTexts.GetSize(); ++i)
        cells.push_back(static_cast<LPCSTR>(row.m_cellTexts[i]));
    return cells;
}

std::vector<int> Borders(const COleRichEditCtrl::CRtfTableRow& row)
{
    std::vector<int> borders;
    for (INT_PTR i = 0; i < row.m_rightBorders.GetSize(); ++i)
        borders.push_back(row.m_rightBorders[i]);
    return borders;
}
}

TEST(CRtfTableRowTest, ParsesRowsOfBothForms)
{
    // Leading spaces are part of the expected text. In the editor form the space after \intbl
    // stays with the cell (" A"). In the control form the text starts right after the last \cellx
    // ("A"), and the space after \cell is kept (" B"). An nRows of -1 marks the nested table.
    const SRowCase cases[] = {
        { "editor form", "\\trowd\\trgaph28\\cellx1000\\cellx2500\\pard\\intbl A\\cell B\\cell\\row", 1, "\\trgaph28",
          { 1000, 2500 }, { " A", " B" } },
        { "control form",
          "{\\rtf1\\ansi\n\\trowd\\trgaph28\\cellx1000\\cellx2500A\\cell B\\cell \\row\n"
          "\\trowd\\trgaph28\\cellx1000\\cellx2500C\\cell D\\cell \\row\n\\pard Nach\\par\n}",
          2, "\\trgaph28", { 1000, 2500 }, { "A", " B" } },
        { "control form, first row empty",
          "\\trowd\\cellx500\\cellx900\\cell\\cell\\row\\trowd\\cellx500\\cellx900\\pard\\intbl x\\cell y\\cell\\row", 2, "",
          { 500, 900 }, { "", "" } },
        { "borders after the intbl are cell text",
          "\\trowd\\cellx100\\pard\\intbl a\\cellx7\\cell\\row", 0, "", {}, {} },
        { "no table", "{\\rtf1 Text\\par}", 0, "", {}, {} },
        { "nested table", "\\trowd\\cellx100\\pard\\intbl A\\nestcell\\cell\\row", -1, "", {}, {} },
        { "cells not terminated", "\\trowd\\cellx100\\cellx200\\pard\\intbl A\\cell B", 0, "", {}, {} },
        { "row without end", "\\trowd\\cellx100\\pard\\intbl A\\cell", 0, "", {}, {} },
        { "no borders", "\\trowd\\trgaph28 A\\cell\\row", 0, "", {}, {} },
    };
    for (const SRowCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CRtfTableRowArray rows;
        // The array is prefilled with three rows so the size check shows the parser replaces what
        // it held; after -1 it must be empty.
        rows.SetSize(3);
        EXPECT_EQ(c.nRows, ParseTableRows(c.pszRtf, rows));
        ASSERT_EQ(c.nRows < 0 ? 0 : c.nRows, rows.GetSize());
        // Cases without rows or without expected borders check only the count.
        if (c.nRows <= 0 || c.borders.empty())
            continue;
        EXPECT_STREQ(c.pszProperties, rows[0].m_strProperties);
        EXPECT_EQ(c.borders, Borders(rows[0]));
        EXPECT_EQ(static_cast<int>(c.borders.size()), rows[0].m_nCells);
        EXPECT_EQ(c.cells, Cells(rows[0]));
        EXPECT_FALSE(rows[0].m_bRemoved);
    }
}

TEST(CRtfTableRowTest, RowPositionsAndRewriting)
{
    const std::string rtf = "\\trowd\\trgaph28\\cellx1000\\cellx2500\\pard\\intbl A\\cell B\\cell\\row";
    CRtfTableRowArray rows;
    ASSERT_EQ(1, ParseTableRows(rtf.c_str(), rows));
    // m_nStart and m_nEnd are offsets into the source with the end exclusive, so a row spanning
    // the whole string ends at its length.
    EXPECT_EQ(0, rows[0].m_nStart);
    EXPECT_EQ(static_cast<int>(rtf.size()), rows[0].m_nEnd);
    CString out;
    EXPECT_TRUE(rows[0].ToRtf(out));
    EXPECT_STREQ(rtf.c_str(), out);

    // A row written by the control comes back in the editor's form, at its place in the text.
    const std::string control = "{\\rtf1 X\\par\n\\trowd\\trgaph28\\cellx1000\\cellx2500A\\cell B\\cell \\row\n\\pard}";
    ASSERT_EQ(1, ParseTableRows(control.c_str(), rows));
    EXPECT_EQ(static_cast<int>(control.find("\\trowd")), rows[0].m_nStart);
    // find("\\row\n") + 4 is the offset just past the four characters of \row, so the newline
    // after it stays outside the row.
    EXPECT_EQ(static_cast<int>(control.find("\\row\n") + 4), rows[0].m_nEnd);
    rows[0].ToRtf(out);
    // The space between the last \cell and \row is dropped, and \pard\intbl is put before the
    // first cell.
    EXPECT_STREQ("\\trowd\\trgaph28\\cellx1000\\cellx2500\\pard\\intbl A\\cell B\\cell\\row", out);

    // Copies are deep: changing the copy leaves the row.
    COleRichEditCtrl::CRtfTableRow copy(rows[0]);
    // Changing the copy's arrays must not reach the source row, which still holds A and 2500.
    copy.m_cellTexts[0] = "Z";
    copy.m_rightBorders[1] = 9;
    EXPECT_STREQ("A", rows[0].m_cellTexts[0]);
    EXPECT_EQ(2500, rows[0].m_rightBorders[1]);

    // A default row has no cells and no position; ToRtf still writes the row frame.
    COleRichEditCtrl::CRtfTableRow added;
    EXPECT_EQ(0, added.m_nCells);
    EXPECT_EQ(0, added.m_nStart);
    added.ToRtf(out);
    EXPECT_STREQ("\\trowd\\pard\\intbl\\row", out);
}

TEST(CRtfTableRowTest, BuildsTables)
{
    // The fixed document head that BuildTableRtf writes before every table, even one with no rows.
    const char* const kHeader =
        "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
        "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
        "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
    const char* const kRow = "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";
    // The widths are column widths and the borders are their running sums, so 1000 and 1500 give
    // \cellx1000 and \cellx2500. Texts fill the cells row by row. Cells past the end of the texts
    // stay empty and get no leading space. Zero columns give a row without cells, and zero rows
    // give only the head and \par}.
    struct
    {
        int nRows, nCols;
        std::vector<int> widths;
        std::vector<const char*> texts;
        std::string body;
    } cases[] = {
        { 1, 2, { 1000, 1500 }, { "A", "" }, std::string(kRow) + "\\cellx1000\\cellx2500\\pard\\intbl A\\cell\\cell\\row" },
        { 2, 2, { 100, 200 }, { "a", "b", "c" },
          std::string(kRow) + "\\cellx100\\cellx300\\pard\\intbl a\\cell b\\cell\\row" + kRow
              + "\\cellx100\\cellx300\\pard\\intbl c\\cell\\cell\\row" },
        { 1, 0, {}, {}, std::string(kRow) + "\\pard\\intbl\\row" },
        { 0, 3, { 1, 2, 3 }, {}, "" },
    };
    for (const auto& c : cases) {
        CStringArray texts;
        for (const char* pszText : c.texts)
            texts.Add(pszText);
        CString out;
        BuildTableRtf(c.nRows, c.nCols, c.widths.data(), texts, out);
        EXPECT_EQ(std::string(kHeader) + c.body + "\\par}", std::string(out));
    }
}

TEST(CRtfTableRowTest, WideAndLongTables)
{
    // Hundreds of columns and rows: built, read back whole.
    const int nCols = 300, nRows = 200;
    std::vector<int> widths(nCols, 30);
    CStringArray texts;
    // There are 300 * 200 = 60000 texts numbered from 0, so the last cell of the last row holds
    // 59999 and the last border is 300 * 30 = 9000.
    for (int i = 0; i < nCols * nRows; ++i) {
        CString text;
        text.Format("%d", i);
        texts.Add(text);
    }
    CString out;
    BuildTableRtf(nRows, nCols, widths.data(), texts, out);
    CRtfTableRowArray rows;
    ASSERT_EQ(nRows, ParseTableRows(out, rows));
    EXPECT_EQ(nCols, rows[nRows - 1].m_nCells);
    EXPECT_EQ(nCols * 30, rows[0].m_rightBorders[nCols - 1]);
    // The space after the preceding \cell stays in the cell text, as in the editor-form cases
    // above.
    EXPECT_STREQ(" 59999", rows[nRows - 1].m_cellTexts[nCols - 1]);
}

TEST(CRtfTableRowTest, MarkingAndParsingRowsGrowLinearlyWithTheRows)
{
    // Rows as the control writes them (no "\intbl"), the case the marks are added for.
    const int nRows = 10000;
    // Both documents, with n and 4n rows, are built beforehand so that building them is not timed.
    std::vector<std::string> tables;
    for (int n : { nRows, 4 * nRows }) {
        std::string strRtf = "{\\rtf1\\ansi ";
        for (int i = 0; i < n; ++i)
            strRtf += "\\trowd\\trgaph28\\cellx1000\\cellx2500 A" + std::to_string(i) + "\\cell B\\cell\\row\n";
        tables.push_back(strRtf + "\\pard\\par}");
    }
    auto table = [&](int n) -> const std::string& { return tables[n == nRows ? 0 : 1]; };
    const double dMarks = ScalingRatio(
        [&](int n) {
            const CString strMarked = AddTableRowMarks(table(n).c_str(), static_cast<int>(table(n).size()));
            // Each row gains a 12-character mark, so 10000 rows make the text exactly 120000
            // characters longer.
            ASSERT_EQ(static_cast<int>(table(n).size()) + n * 12, strMarked.GetLength()) << "one mark per row";
        },
        nRows);
    // Linear time gives a ratio near 4 and quadratic time near 16. The limit of 12 allows for
    // timing noise and still catches quadratic growth.
    EXPECT_LT(dMarks, 12.0) << "4 times the rows took " << dMarks << " times as long to mark";
    const double dParse = ScalingRatio(
        [&](int n) {
            CRtfTableRowArray rows;
            ASSERT_EQ(n, ParseTableRows(table(n).c_str(), rows));
        },
        nRows);
    EXPECT_LT(dParse, 12.0) << "4 times the rows took " << dParse << " times as long to parse";
}
