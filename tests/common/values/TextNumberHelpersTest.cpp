// The small text, number and list functions.
#include "TextNumberHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextNumberHelpersTest, LettersDigitsAndNumberLists)
{
    // Only spaces count as blanks: the leading spaces go, but a leading tab stops the trimming,
    // and a trailing tab is kept.
    EXPECT_EQ("Pos 1\t", std::string(TrimLeadingBlanks("   Pos 1\t")));
    EXPECT_EQ("\t Pos", std::string(TrimLeadingBlanks("\t Pos"))) << "only blanks";

    struct Case
    {
        const char* pszText;
        const char* pszLetters;
        int nNumber;
    };
    const Case cases[] = {
        { "Pos12a3", "Posa", 123 },
        { "abc", "abc", 0 },
        { "", "", 0 },
        { "007", "", 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CString strLetters = "vorher";
        int nNumber = -1;
        // The letters and digits are each joined across gaps: "Pos12a3" gives "Posa" and 123, and
        // "007" gives 7. Without digits the number is 0, and both outputs overwrite their presets
        // "vorher" and -1.
        SplitLettersDigits(c.pszText, &strLetters, &nNumber);
        EXPECT_EQ(c.pszLetters, std::string(strLetters));
        EXPECT_EQ(c.nNumber, nNumber);
        nNumber = -1;
        DigitsToInt(c.pszText, &nNumber);
        EXPECT_EQ(c.nNumber, nNumber);
    }

    std::vector<double> values = { 99.0 };
    // A comma is read as a decimal point ("1,5" is 1.5), and any other character separates
    // numbers. The earlier content, 99.0, is replaced.
    ParseNumberList("1,5; 2.25 x3", &values);
    EXPECT_EQ((std::vector<double>{ 1.5, 2.25, 3.0 }), values);
    // The minus sign is not read, so "-4" gives 4.0. "5," gives 5.0, and text without a number
    // leaves the list empty.
    ParseNumberList("-4 und 5,", &values);
    EXPECT_EQ((std::vector<double>{ 4.0, 5.0 }), values) << "no sign; a trailing comma is a point";
    ParseNumberList("keine", &values);
    EXPECT_TRUE(values.empty());
}

TEST(TextNumberHelpersTest, PowersAndRoundedComparisons)
{
    EXPECT_EQ(1024.0, PowInt(2.0, 10));
    EXPECT_EQ(1.0, PowInt(2.0, 0));
    // A negative exponent gives 1.0, just as 0 does, instead of a reciprocal.
    EXPECT_EQ(1.0, PowInt(2.0, -3));
    EXPECT_EQ(-0.125, PowInt(-0.5, 3));

    // A value matches within the tolerance these cases show: 1.00004 finds 1.0 and 1.00005 does
    // not. With two matching 2.0s the first index, 1, is returned. An empty list gives -1.
    EXPECT_EQ(0, FindRoundedValue({ 1.0 }, 1.00004));
    EXPECT_EQ(-1, FindRoundedValue({ 1.0 }, 1.00005));
    EXPECT_EQ(1, FindRoundedValue({ 0.5, 2.0, 2.0 }, 1.99996));
    EXPECT_EQ(-1, FindRoundedValue({}, 0.0));
    std::vector<double> values = { 1.0, 2.0, 1.00001, 3.0, 0.99996 };
    // Every entry within that tolerance is removed, not just the first: 1.0, 1.00001 and 0.99996
    // all go.
    RemoveRoundedValue(values, 1.0);
    EXPECT_EQ((std::vector<double>{ 2.0, 3.0 }), values);
}

TEST(TextNumberHelpersTest, SearchesAnswerTheFirstIndex)
{
    CStringArray texts;
    texts.Add("Beton");
    texts.Add("Stahl");
    texts.Add("stahl");
    // "Stahl" and "stahl" both match "STAHL"; the first index, 1, is returned. A null array gives
    // -1 instead of being read.
    EXPECT_EQ(1, FindStringNoCase(&texts, "STAHL"));
    EXPECT_EQ(-1, FindStringNoCase(&texts, "Holz"));
    EXPECT_EQ(-1, FindStringNoCase(nullptr, "Holz"));

    std::vector<int> numbers = { 4, 7, 7 };
    EXPECT_EQ(1, FindInt(&numbers, 7));
    EXPECT_EQ(-1, FindInt(&numbers, 5));

    std::vector<CString> names = { "Beton", "stahl", "Stahl" };
    // With true the match is case-sensitive and finds "Stahl" at 2. With false, "stahl" at 1
    // already matches and is returned first.
    EXPECT_EQ(2, FindString(&names, "Stahl", true));
    EXPECT_EQ(1, FindString(&names, "Stahl", false));
    EXPECT_EQ(-1, FindString(&names, "Holz", false));
}

TEST(TextNumberHelpersTest, DeltasRampsAndMirrors)
{
    // The result is the second point minus the first: (4 - 1, -1 - 2) = (3, -3).
    const XY delta = Delta2D(1.0, 2.0, 4.0, -1.0);
    EXPECT_EQ(3.0, delta.x);
    EXPECT_EQ(-3.0, delta.y);
    // The high byte is 250 - 2n and the low byte is 50 + 2n. At n = 0 that is 0xFA and 0x32. At n
    // = 200 both wrap modulo 256.
    EXPECT_EQ(0xFA32, MakeRampBytes(0));
    EXPECT_EQ((250 - 200) << 8 | (50 + 200), MakeRampBytes(100));
    EXPECT_EQ(((250 - 400) & 0xFF) << 8 | ((50 + 400) & 0xFF), MakeRampBytes(200)) << "modulo 256";

    XYVector points = { { 1.0, 2.0 }, { -3.0, 0.5 } };
    // Each flagged coordinate becomes the given value minus itself: x 1.0 with 10.0 gives 9.0. The
    // first flag switches y and the second switches x, so y stays 2.0 here.
    MirrorPoints(points, 10.0, 4.0, false, true);
    EXPECT_EQ(9.0, points[0].x);
    EXPECT_EQ(2.0, points[0].y);
    MirrorPoints(points, 10.0, 4.0, true, false);
    EXPECT_EQ(2.0, points[0].y);
    // With y switched against 4.0, 0.5 becomes 3.5. For the first point, 4 - 2 leaves 2.0, which
    // is why that check alone could not tell.
    EXPECT_EQ(3.5, points[1].y);
    XY array[2] = { { 1.0, 2.0 }, { 3.0, 4.0 } };
    MirrorPointArray(array, 2, 0.0, 0.0, true, true);
    EXPECT_EQ(-1.0, array[0].x);
    EXPECT_EQ(-4.0, array[1].y);
    // A null array with a nonzero count must be ignored without touching memory.
    MirrorPointArray(nullptr, 2, 0.0, 0.0, true, true);
}

}  // namespace
