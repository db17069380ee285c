// Loading must not run code: which statements outside procedures pass, and that lines and
// columns of what passes stay where they were.
#include "CMkMacroFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CMkMacroFilterTest, DeclarationsAndBlocksPassOtherTopLevelStatementsAreBlanked)
{
    struct Case
    {
        const char* pszText;
        std::string strKept;
        int nSkipped;
    };
    const Case kCases[] = {
        { "Option Explicit", "Option Explicit", 0 },
        { "Dim a, b(3), c(2, 4)", "Dim a, b(3), c(2, 4)", 0 },
        { "Private x", "Private x", 0 },
        { "Public Const Pi = 3.14, Name = \"a\"\"b\", Neg = -1, Ja = True",
          "Public Const Pi = 3.14, Name = \"a\"\"b\", Neg = -1, Ja = True", 0 },
        { "' Kommentar: mit Doppelpunkt", "' Kommentar: mit Doppelpunkt", 0 },
        { "Rem MsgBox 1", "Rem MsgBox 1", 0 },
        { "Sub A()\n  MsgBox 1 : B\nEnd Sub", "Sub A()\n  MsgBox 1 : B\nEnd Sub", 0 },
        { "Class K\n  Public v\n  Private Sub Class_Initialize()\n    v = 1\n  End Sub\nEnd Class",
          "Class K\n  Public v\n  Private Sub Class_Initialize()\n    v = 1\n  End Sub\nEnd Class", 0 },
        { "Sub A : End Sub : Boese", "Sub A : End Sub :      ", 1 },
        { "MsgBox 1", "        ", 1 },
        { "x = 5 ' setzen", "      ' setzen", 1 },
        { "Dim x : x = CreateObject(\"WScript.Shell\")", "Dim x :                                  ", 1 },
        { "Boese : Dim y", "        Dim y", 1 },
        { "Dim a(Boese())", "              ", 1 },
        { "Const c = Boese", "               ", 1 },
        { "Const c = Boese()", "                 ", 1 },
        { "Call Boese _\n  (1)", "            \n     ", 1 },
        { "Set o = Nothing", "               ", 1 },
        { "Execute \"MsgBox 1 : End Sub\"", std::string(28, ' '), 1 },
        { "ReDim a(5)", "          ", 1 },
        { "Option Explicit x", "                 ", 1 },
        { "Private Feld()", "Private Feld()", 0 },
        { "Private Boese(x)", "                ", 1 },
        { "End Sub\nBoese", "End Sub\n     ", 1 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszText);
        const CMkMacroFilter filter(c.pszText);
        EXPECT_EQ(c.strKept, filter.Text());
        EXPECT_EQ(c.nSkipped, filter.SkippedCount());
    }
}

TEST(CMkMacroFilterTest, TheFirstStatementLeftOutIsPlaced)
{
    const CMkMacroFilter filter("Function F()\r\n  F = 1\r\nEnd Function\r\n\r\n   Start 1\r\nStart 2\r\n");
    EXPECT_EQ(2, filter.SkippedCount());
    EXPECT_EQ(4, filter.FirstSkippedLine());
    EXPECT_EQ(3, filter.FirstSkippedColumn());
    EXPECT_EQ("Function F()\r\n  F = 1\r\nEnd Function\r\n\r\n          \r\n       \r\n", filter.Text());
}

TEST(CMkMacroFilterTest, AnUnclosedBlockKeepsTheRestForTheEngineToRefuse)
{
    const CMkMacroFilter filter("Sub A()\nMsgBox \"End Sub\"\n' End Sub\nBoese\n");
    EXPECT_EQ(0, filter.SkippedCount());
    EXPECT_EQ("Sub A()\nMsgBox \"End Sub\"\n' End Sub\nBoese\n", filter.Text());
}

} // namespace
