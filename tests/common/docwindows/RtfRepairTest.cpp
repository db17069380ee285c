// What is done to RTF before the rich-edit control reads it, and to what it writes.
#include <gtest/gtest.h>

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

TEST(RtfRepairTest, RowsAreCutToTheCellsTheControlTakes)
{
    std::string row = "\\trowd";
    for (int i = 1; i <= 70; ++i)
        row += "\\cellx" + std::to_string(i * 10);
    row += "\\pard\\intbl ";
    for (int i = 1; i <= 70; ++i)
        row += std::to_string(i) + "\\cell ";
    row += "\\row\\pard x";
    const std::string text = "{\\rtf1 " + row + row + "}";
    const std::string limited(LimitTableCells(text.c_str(), static_cast<int>(text.size())));
    std::string expected = "\\trowd";
    for (int i = 1; i <= kMaxTableCells; ++i)
        expected += "\\cellx" + std::to_string(i * 10);
    expected += "\\pard\\intbl ";
    for (int i = 1; i <= 70; ++i)
        expected += std::to_string(i) + (i < kMaxTableCells || i == 70 ? "\\cell " : "\\tab  ");
    expected += "\\row\\pard x";
    EXPECT_EQ("{\\rtf1 " + expected + expected + "}", limited);
    const std::string narrow = "{\\rtf1 \\trowd\\cellx10\\pard\\intbl a\\cell\\row}";
    EXPECT_EQ(narrow, std::string(LimitTableCells(narrow.c_str(), static_cast<int>(narrow.size()))));
}
