// Loading must not run code: which statements outside procedures pass, and that lines and
// columns of what passes stay where they were.
#include "CMkMacroFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case gives a script, the text expected after filtering and how many statements were left
// out. A blanked statement becomes spaces of the same length, so "MsgBox 1" (8 characters) becomes
// 8 spaces and counts once. Comments are blanked but not counted, and line ends are kept.
TEST(CMkMacroFilterTest, DeclarationsAndBlocksPassOtherTopLevelStatementsAreBlanked)
{
    struct Case
    {
        const char* pszText;
        // A std::string, so that a case can write a run of spaces as std::string(n, ' '), e.g. 28
        // spaces for the 28-character comment line.
        std::string strKept;
        // Counts statements left out, not lines: "Call Boese _\n  (1)" spans two lines and counts
        // 1, while "Property = 1: Boese" counts 2.
        int nSkipped;
    };
    // The space between ':' and a blanked statement goes with it ("Sub A : End Sub : Boese" keeps
    // 17 characters and blanks 6). Array bounds pass only as numbers or empty brackets ("Private
    // Feld()" passes, "Private Boese(x)" and "Dim a(Boese())" do not). "Property Get P" without
    // its end is blanked line by line, not refused.
    const Case kCases[] = {
        { "Option Explicit", "Option Explicit", 0 },
        { "Dim a, b(3), c(2, 4)", "Dim a, b(3), c(2, 4)", 0 },
        { "Private x", "Private x", 0 },
        { "Public Const Pi = 3.14, Name = \"a\"\"b\", Neg = -1, Ja = True",
          "Public Const Pi = 3.14, Name = \"a\"\"b\", Neg = -1, Ja = True", 0 },
        // Comments never reach the engine.
        { "' Kommentar: mit Doppelpunkt", std::string(28, ' '), 0 },
        { "Rem MsgBox 1", std::string(12, ' '), 0 },
        { "Sub A()\n  MsgBox 1 : B\nEnd Sub", "Sub A()\n  MsgBox 1 : B\nEnd Sub", 0 },
        { "Class K\n  Public v\n  Private Sub Class_Initialize()\n    v = 1\n  End Sub\nEnd Class",
          "Class K\n  Public v\n  Private Sub Class_Initialize()\n    v = 1\n  End Sub\nEnd Class", 0 },
        { "Sub A : End Sub : Boese", "Sub A : End Sub :      ", 1 },
        { "MsgBox 1", "        ", 1 },
        { "x = 5 ' setzen", std::string(14, ' '), 1 },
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
        // A lone CR ends a line and a comment, as for the engine.
        { "Sub A\rEnd Sub\rBoese", "Sub A\rEnd Sub\r     ", 1 },
        { "' x\rBoese", "   \r     ", 1 },
        { "Rem x\rBoese", "     \r     ", 1 },
        { "Dim x\rBoese", "Dim x\r     ", 1 },
        // A block's word as a plain name, or before a letter above 127, opens no block.
        { "Property = 1: Boese", std::string(19, ' '), 2 },
        { "Sub\xe4 = 1: Boese", std::string(15, ' '), 2 },
        { "Rem\xe4 = 1: Boese", std::string(15, ' '), 2 },
        { "Default x", std::string(9, ' '), 1 },
        { "Sub A\nProperty = 1\nEnd Sub\nBoese", "Sub A\n            \nEnd Sub\n     ", 2 },
        { "Property Get P\nBoese", "              \n     ", 2 },
        { "Sub A _\r\n(x)\nEnd Sub", "Sub A _\r\n(x)\nEnd Sub", 0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszText);
        // The filtering is done in the constructor; Text and SkippedCount only read its result.
        const CMkMacroFilter filter(c.pszText);
        EXPECT_EQ(c.strKept, filter.Text());
        EXPECT_EQ(c.nSkipped, filter.SkippedCount());
    }
}

// Lines and columns are counted from 0: "   Start 1" is the fifth line (0 to 4), and its statement
// starts after three spaces, at column 3. Both Start lines are blanked (10 and 7 spaces), and the
// CR LF ends stay.
TEST(CMkMacroFilterTest, TheFirstStatementLeftOutIsPlaced)
{
    const CMkMacroFilter filter("Function F()\r\n  F = 1\r\nEnd Function\r\n\r\n   Start 1\r\nStart 2\r\n");
    EXPECT_EQ(2, filter.SkippedCount());
    EXPECT_EQ(4, filter.FirstSkippedLine());
    EXPECT_EQ(3, filter.FirstSkippedColumn());
    EXPECT_EQ("Function F()\r\n  F = 1\r\nEnd Function\r\n\r\n          \r\n       \r\n", filter.Text());
}

TEST(CMkMacroFilterTest, BlocksThatDoNotPairUpRefuseTheWholeTextNamingTheLine)
{
    struct Case
    {
        const char* pszText;
        const char* pszRefused;
        int nLine;
    };
    const Case kCases[] = {
        { "Sub A()\nMsgBox \"End Sub\"\n' End Sub\nBoese\n",
          "Das Skript wird nicht geladen: der Block wird nicht abgeschlossen.\nZeile 1: Sub A()", 0 },
        { "Dim a\r\nEnd Sub\r\nBoese", "Das Skript wird nicht geladen: \"End Sub\" schließt keinen offenen Block.\n"
          "Zeile 2: End Sub", 1 },
        { "Sub A\rEnd Function\rBoese", "Das Skript wird nicht geladen: \"End Function\" schließt keinen offenen "
          "Block.\nZeile 2: End Function", 1 },
        { "Sub A\nSub B\nEnd Sub\nEnd Sub", "Das Skript wird nicht geladen: ein Block beginnt innerhalb eines "
          "anderen Blocks.\nZeile 2: Sub B", 1 },
        { "Sub\xe4 = 1\nBoese\nEnd Sub", "Das Skript wird nicht geladen: \"End Sub\" schließt keinen offenen "
          "Block.\nZeile 3: End Sub", 2 },
        { "Sub A\nEnd Sub Boese", "Das Skript wird nicht geladen: hinter \"End Sub\" steht weiterer Text.\n"
          "Zeile 2: End Sub Boese", 1 },
        { "Sub A\nEnd Sub\xa0\nBoese", "Das Skript wird nicht geladen: unzulässiges Zeichen außerhalb von Text "
          "und Kommentar.\nZeile 2: End Sub\xa0", 1 },
        { "Sub A\nx = \"End Sub\nEnd Sub", "Das Skript wird nicht geladen: nicht abgeschlossene Zeichenkette.\n"
          "Zeile 2: x = \"End Sub", 1 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszText);
        const CMkMacroFilter filter(c.pszText);
        EXPECT_EQ(c.pszRefused, filter.Refused());
        EXPECT_EQ(c.nLine, filter.RefusedLine());
        // On refusal nothing passes, not even the declarations.
        EXPECT_EQ("", filter.Text());
    }
}

} // namespace
