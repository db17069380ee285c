// What is done to RTF before the rich-edit control reads it, and to what it writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RtfRepair.h"

namespace
{
std::string Repair(const std::string& rtf)
{
    return std::string(RepairRtfForControl(rtf.c_str(), static_cast<int>(rtf.size())));
}

std::string Marks(const std::string& rtf)
{
    return std::string(AddTableRowMarks(rtf.c_str(), static_cast<int>(rtf.size())));
}
}

TEST(RtfRepairTest, ParagraphsAfterRowsGetPard)
{
    const struct
    {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        { "\\row\\par}", "\\row\\pard\\par}" },
        { "\\row\r\n\\par x}", "\\row\\pard\r\n\\par x}" },
        { "\\row x\\par}", "\\row\\pard x\\par}" },
        { "\\row\\trowd\\cellx1", "\\row\\trowd\\cellx1" },
        { "\\row\n\\trowd", "\\row\n\\trowd" },
        { "\\row\\pard\\par", "\\row\\pard\\par" },
        { "\\row}", "\\row\\pard}" },
        { "\\rowd \\row", "\\rowd \\row\\pard" },
        { "\\\\row\\par", "\\\\row\\par" },
        { "Text \\{\\row\\} ", "Text \\{\\row\\pard\\} " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszOut, Repair(c.pszIn)) << c.pszIn;
}

TEST(RtfRepairTest, DeepGroupsAreDissolved)
{
    std::string deep = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i)
        deep += "{\\b ";
    deep += "tief";
    for (int i = 0; i < 200; ++i)
        deep += "}";
    deep += " \\{x\\}}";
    const std::string repaired = Repair(deep);
    int nDepth = 0, nMax = 0;
    for (size_t i = 0; i < repaired.size(); ++i) {
        if (repaired[i] == '\\') {
            ++i;
            continue;
        }
        if (repaired[i] == '{')
            nMax = std::max(nMax, ++nDepth);
        else if (repaired[i] == '}')
            --nDepth;
    }
    EXPECT_EQ(kMaxRtfGroupDepth, nMax);
    EXPECT_EQ(0, nDepth);
    EXPECT_NE(std::string::npos, repaired.find("tief"));
    EXPECT_NE(std::string::npos, repaired.find(" \\{x\\}}"));
    // Shallow text stays as it is, unbalanced or truncated as it may be.
    for (const char* pszText : { "{\\rtf1 {\\b a}}", "{\\rtf1 {\\b a", "{\\rtf1 a}}}", "" })
        EXPECT_EQ(pszText, Repair(pszText));
}

TEST(RtfRepairTest, RowsOfTheControlGetTheirIntbl)
{
    const struct
    {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        { "\\trowd\\trgaph28\\cellx1000\\cellx2500A\\cell B\\cell \\row\n\\trowd\\cellx1000 C\\cell\\row",
          "\\trowd\\trgaph28\\cellx1000\\cellx2500\\pard\\intbl A\\cell B\\cell \\row\n\\trowd\\cellx1000 \\pard\\intbl C\\cell\\row" },
        { "\\trowd\\cellx100\\pard\\intbl A\\cell\\row", "\\trowd\\cellx100\\pard\\intbl A\\cell\\row" },
        { "\\trowd\\cellx100\\cell\\row", "\\trowd\\cellx100\\pard\\intbl \\cell\\row" },
        { "{\\rtf1 kein Tisch\\par}", "{\\rtf1 kein Tisch\\par}" },
        { "\\trowd\\cellx100 A", "\\trowd\\cellx100 A" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszOut, Marks(c.pszIn)) << c.pszIn;

    // First cells beginning with digits, written by the control right after the border.
    CArray<int, int> digits;
    digits.Add(0);
    digits.Add(1);
    digits.Add(2);
    digits.Add(1);
    const std::string rtf = "\\trowd\\cellx4500\\pard\\intbl 1\\cell\\row\n\\trowd\\cellx45003\\cell\\row\n"
                            "\\trowd\\cellx450012,5 kN\\cell\\row\n\\trowd\\cellx4500\\b 7\\cell\\row";
    EXPECT_EQ("\\trowd\\cellx4500\\pard\\intbl 1\\cell\\row\n\\trowd\\cellx4500\\pard\\intbl 3\\cell\\row\n"
              "\\trowd\\cellx4500\\pard\\intbl 12,5 kN\\cell\\row\n\\trowd\\cellx4500\\pard\\intbl \\b 7\\cell\\row",
              std::string(AddTableRowMarks(rtf.c_str(), static_cast<int>(rtf.size()), &digits)));
}

TEST(RtfRepairTest, RecognisesRtf)
{
    EXPECT_TRUE(IsRtfText("{\\rtf1}", 7));
    EXPECT_TRUE(IsRtfText("\r\n {\\rtf1}", 10));
    EXPECT_FALSE(IsRtfText("{\\rt", 4));
    EXPECT_FALSE(IsRtfText("Text {\\rtf1}", 12));
    EXPECT_FALSE(IsRtfText(NULL, 0));
}

namespace
{
std::string RepairRows(const std::string& rtf)
{
    return RepairTableRows(rtf.c_str(), static_cast<int>(rtf.size()));
}

// n cells "1\cell " ... of a row, the ends from the (kMaxTableCells)th to the last but
// nKeptEnds as tabs; text after them.
std::string Cells(int n, int nKeptEnds, const std::string& strAfter)
{
    std::string strCells;
    for (int i = 1; i <= n; ++i)
        strCells += std::to_string(i) + (i < kMaxTableCells || i > n - nKeptEnds ? "\\cell " : "\\tab ");
    return strCells + strAfter;
}
}

TEST(RtfRepairTest, RowsAreCutToTheCellsTheControlTakes)
{
    // The borders beyond kMaxTableCells mean nothing to the control.
    std::string strBorders = "\\trowd";
    for (int i = 1; i <= 70; ++i)
        strBorders += "\\cellx" + std::to_string(i * 10);
    strBorders += "\\pard\\intbl ";
    const std::string strRow = strBorders + Cells(70, 70, "\\row\\pard x");
    EXPECT_EQ("{\\rtf1 " + strBorders + Cells(70, 1, "\\row\\pard x") + strBorders + Cells(70, 1, "\\row\\pard x") + "}",
              RepairRows("{\\rtf1 " + strRow + strRow + "}"));
    // Text after the last cell joins it.
    std::string strAdded;
    for (int i = 1; i < kMaxTableCells; ++i)
        strAdded += "\\cellx" + std::to_string(1000 + i * 494);
    EXPECT_EQ("{\\rtf1 \\trowd\\cellx1000\\pard\\intbl " + Cells(70, 0, "x" + strAdded + "\\row\\pard x}"),
              RepairRows("{\\rtf1 \\trowd\\cellx1000\\pard\\intbl " + Cells(70, 70, "x\\row\\pard x}")));
    const std::string strNarrow = "{\\rtf1 \\trowd\\cellx10\\pard\\intbl a\\cell\\row\\pard x}";
    EXPECT_EQ(strNarrow, RepairRows(strNarrow));
}

TEST(RtfRepairTest, RowsGetWhatTheControlNeedsToEndThem)
{
    const struct
    {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        // Borders for the cells beyond them, and for text after the last cell.
        { "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell C\\cell D\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell C\\cell D\\cell\\cellx4000\\cellx6000\\row\\pard}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell B\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell B\\cellx3000\\row\\pard}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\pict\\wmetafile8 0100}\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\pict\\wmetafile8 0100}\\cellx3000\\row\\pard}" },
        // Closer together where the page would not hold them.
        { "{\\rtf1 \\trowd\\cellx31000\\intbl A\\cell B\\cell C\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx31000\\intbl A\\cell B\\cell C\\cell\\cellx31340\\cellx31680\\row\\pard}" },
        // The borders of the level the row belongs to, as they stand at its end.
        { "{\\rtf1 \\trowd\\cellx4000\\intbl\\itap2 X\\nestcell Y\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}"
          "\\itap1 B\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx4000\\intbl\\itap2 X\\nestcell Y\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx3000\\nestrow}"
          "\\itap1 B\\cell\\row\\pard}" },
        { "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell\\trowd\\cellx500 B\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell\\trowd\\cellx500 B\\cell\\cellx2500\\row\\pard}" },
        // A row after "\pard", or after text and cells, takes the borders of the row before.
        { "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\row\\pard\\intbl C\\cell D\\cell E\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\row\\pard\\intbl C\\cell D\\cell E\\cell\\cellx4000"
          "\\row\\pard}" },
        // Rows left open end where the document ends, outside the groups a text cut short leaves
        // open.
        { "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\pard x\\par}",
          "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\pard x\\par\\cellx4000\\row\\pard }" },
        { "{\\rtf1 \\trowd\\cellx4000\\intbl\\itap2 X\\nestcell}", "{\\rtf1 \\trowd\\cellx4000\\intbl\\itap2 X\\nestcell\\nestrow\\row}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\b B", "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\b B}\\cellx3000\\row\\pard }" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\*\\comment B", "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell{\\*\\comment B}\\row\\pard }" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\", "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\pard }\\" },
        // Text after a row goes into the next row where the table goes on, and the row then begins
        // right after the row before; where it does not go on, the table ends.
        { "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell\\row\\trowd\\cellx1000\\par B\\cell\\row\\pard x}",
          "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl A\\cell\\row\\intbl \\trowd\\cellx1000\\par B\\cell\\row\\pard x}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\itap0 B\\cell C\\cell\\row\\pard x}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\intbl \\itap0 B\\cell C\\cell\\cellx3000\\row\\pard x}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\trowd\\cellx1000 B}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\pard \\trowd\\cellx1000 B}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row}", "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\pard }" },
        // Text between rows of other tables stays where it is.
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\pard\\trowd\\cellx1000 B\\intbl C\\cell\\row\\pard x}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row\\pard\\trowd\\cellx1000 B\\intbl C\\cell\\row\\pard x}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row B\\itap1 C\\cell\\row x}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell\\row B\\itap1 C\\cell\\row x}" },
        // Cell and row ends outside rows, in groups the control skips and in text that is no RTF,
        // rows without borders and borders in any order mean nothing to the control.
        { "{\\rtf1 A\\cell B\\cell\\row C\\nestcell\\nestrow}", "{\\rtf1 A\\cell B\\cell\\row C\\nestcell\\nestrow}" },
        { "{\\rtf1 \\trowd\\cellx1000\\intbl A{\\*\\comment \\cell\\cell}\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx1000\\intbl A{\\*\\comment \\cell\\cell}\\cell\\row\\pard}" },
        { "\\trowd\\cellx10\\intbl A\\cell B\\cell\\row", "\\trowd\\cellx10\\intbl A\\cell B\\cell\\row" },
        { "{\\rtf1 \\trowd\\intbl A\\cell B\\cell C\\row\\pard}", "{\\rtf1 \\trowd\\intbl A\\cell B\\cell C\\row\\pard}" },
        { "{\\rtf1 \\trowd\\cellx2000\\cellx-500\\cellx1000\\intbl A\\cell B\\cell C\\cell\\row\\pard}",
          "{\\rtf1 \\trowd\\cellx2000\\cellx-500\\cellx1000\\intbl A\\cell B\\cell C\\cell\\row\\pard}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszOut, RepairRows(c.pszIn)) << c.pszIn;

    // No deeper levels than the control can afford; the rows of those left open end.
    const std::string strDeep = "{\\rtf1 \\intbl\\itap2000000 X\\nestcell\\nestrow\\nestrow\\row\\pard}";
    std::string strExpected = "{\\rtf1 \\intbl\\itap" + std::to_string(kMaxTableNesting) + " X\\nestcell\\nestrow\\nestrow\\row\\pard";
    for (int i = 4; i < kMaxTableNesting; ++i)
        strExpected += "\\nestrow";
    EXPECT_EQ(strExpected + "\\row}", RepairRows(strDeep));
}
