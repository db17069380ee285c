// Text and array helpers: sorting, duplicates, padding, builders.
#include "StringHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Copies each CString into a std::string, in order, so a whole array can be compared with
// EXPECT_EQ and printed in full when the comparison fails.
std::vector<std::string> ToVector(const CStringArray& texts)
{
    std::vector<std::string> result;
    for (int i = 0; i < texts.GetSize(); ++i)
        result.push_back((LPCSTR)texts[i]);
    return result;
}

// Empties the array first, so a reused array holds only the given values, in the given order.
void Fill(CStringArray& texts, const std::vector<const char*>& values)
{
    texts.RemoveAll();
    for (const char* value : values)
        texts.Add(value);
}

}  // namespace

TEST(StringHelpersTest, SortStringArrayByBytes)
{
    CStringArray texts;
    Fill(texts, { "B", "a", "A", "Ä", "_", "ab", "a" });
    // Mode 1 sorts by raw bytes in ascending order: 'A' (65) < 'B' (66) < '_' (95) < 'a' (97).
    // "ab" follows "a" as its longer extension. "Ä" comes last because its leading byte is above
    // 127, so bytes are compared unsigned.
    SortStringArray(texts, 1);
    EXPECT_EQ(std::vector<std::string>({ "A", "B", "_", "a", "a", "ab", "Ä" }), ToVector(texts));
    // Mode 0 gives the exact reverse order, and both copies of "a" are kept; sorting never merges
    // equal texts.
    SortStringArray(texts, 0);
    EXPECT_EQ(std::vector<std::string>({ "Ä", "ab", "a", "a", "_", "B", "A" }), ToVector(texts));
    // An empty array must come through the sort unchanged and without failing.
    texts.RemoveAll();
    SortStringArray(texts, 1);
    EXPECT_EQ(0, texts.GetSize());
}

TEST(StringHelpersTest, SortNumbers)
{
    // NaN is included to pin where an unordered value lands, since it compares false with every
    // number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CArray<double, double> values;
    for (double v : { 2.5, -1.0, nan, 10.0, 0.0 })
        values.Add(v);
    // Ascending order: the four numbers come in order and NaN is placed after all of them, at
    // index 4.
    SortDoubleArray(values, 0);
    ASSERT_EQ(5, values.GetSize());
    EXPECT_EQ(-1.0, values[0]);
    EXPECT_EQ(0.0, values[1]);
    EXPECT_EQ(2.5, values[2]);
    EXPECT_EQ(10.0, values[3]);
    EXPECT_TRUE(std::isnan(values[4]));
    // Descending order puts NaN first, then 10.0 down to -1.0 at index 4.
    SortDoubleArray(values, 1);
    EXPECT_TRUE(std::isnan(values[0]));
    EXPECT_EQ(10.0, values[1]);
    EXPECT_EQ(-1.0, values[4]);

    CArray<int, int> ints;
    // INT_MIN and INT_MAX are included so the order has to hold across the whole int range.
    for (int v : { 3, INT_MIN, INT_MAX, 0, -7 })
        ints.Add(v);
    SortIntArray(ints, 0);
    EXPECT_EQ(INT_MIN, ints[0]);
    EXPECT_EQ(-7, ints[1]);
    EXPECT_EQ(INT_MAX, ints[4]);
    SortIntArray(ints, 1);
    EXPECT_EQ(INT_MAX, ints[0]);
    EXPECT_EQ(INT_MIN, ints[4]);
}

TEST(StringHelpersTest, SortStringsCaseSensitive)
{
    CStringArray texts;
    Fill(texts, { "b", "C", "a" });
    // true gives ascending byte order, so uppercase "C" (67) comes before "a" and "b".
    SortStrings(texts, true);
    EXPECT_EQ(std::vector<std::string>({ "C", "a", "b" }), ToVector(texts));
    // false gives the exact reverse, "b", "a", "C". A case-folded order would put "a" first, so
    // the flag chooses the direction, not case folding.
    SortStrings(texts, false);
    EXPECT_EQ(std::vector<std::string>({ "b", "a", "C" }), ToVector(texts));
}

TEST(StringHelpersTest, RemoveDuplicatesKeepsFirstOfEach)
{
    CStringArray texts;
    Fill(texts, { "x", "y", "x", "X", "y", "x" });
    // The return value is the number removed: 6 in, 3 out. "X" survives because the comparison is
    // case-sensitive, and each first occurrence keeps its original place.
    EXPECT_EQ(3, RemoveDuplicates(texts));
    EXPECT_EQ(std::vector<std::string>({ "x", "y", "X" }), ToVector(texts));
}

TEST(StringHelpersTest, PadStringTable)
{
    const struct
    {
        const char* text;
        // The target length. Text already that long, like "abc" at 3, is returned unchanged.
        int width;
        // 1 pads on the left ("7" to "07"). 2 centres the text, with the odd fill character going
        // left ("abc" at 6 gives "**abc*"). 0 and 3 both pad on the right.
        int mode;
        char fill;
        // Only with cut is longer text shortened to the width; without it, "abcdef" stays whole
        // even when tilde is set.
        bool cut;
        // When the text was cut, the last kept character becomes '~': "abcdef" at 4 gives "abc~"
        // instead of "abcd".
        bool tilde;
        const char* expected;
    } cases[] = {
        { "7",      2, 1, '0', false, false, "07" },
        { "abc",    6, 2, '*', false, false, "**abc*" },
        { "abc",    5, 2, '*', false, false, "*abc*" },
        { "abc",    5, 0, ' ', false, false, "abc  " },
        { "abc",    5, 3, '-', false, false, "abc--" },
        { "abc",    3, 1, '0', true,  true,  "abc" },
        { "abcdef", 4, 0, ' ', true,  true,  "abc~" },
        { "abcdef", 4, 0, ' ', true,  false, "abcd" },
        { "abcdef", 4, 0, ' ', false, true,  "abcdef" },
        { "",       3, 1, '0', false, false, "000" },
    };
    for (const auto& c : cases) {
        // Several rows share the same text, so the trace names both the text and the width of a
        // failing row.
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width));
        EXPECT_STREQ(c.expected, (LPCSTR)PadString(c.text, c.width, c.mode, c.fill, c.cut, c.tilde));
    }
}

TEST(StringHelpersTest, ReplaceCopyLeavesTheOriginal)
{
    const CString text("a-b-c");
    // The inserted "+-" contains the searched "-" but is not searched again, so "a-b-c" becomes
    // "a+-b+-c" after one pass.
    EXPECT_STREQ("a+-b+-c", (LPCSTR)ReplaceCopy(text, "-", "+-"));
    EXPECT_STREQ("a-b-c", (LPCSTR)text);
}

TEST(StringHelpersTest, Builders)
{
    CStringArray texts;
    // Each AddStringsN appends its N arguments in argument order behind what the array already
    // holds, giving "a" to "j" in sequence.
    AddStrings1(texts, "a");
    AddStrings2(texts, "b", "c");
    AddStrings3(texts, "d", "e", "f");
    AddStrings4(texts, "g", "h", "i", "j");
    EXPECT_EQ(std::vector<std::string>({ "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" }), ToVector(texts));

    const std::vector<CString> four = MakeStringVector4("w", "x", "y", "z");
    ASSERT_EQ(4u, four.size());
    EXPECT_STREQ("z", (LPCSTR)four[3]);
    EXPECT_EQ(1u, MakeStringVector1("a").size());
    // The two-argument MakeStringVector keeps argument order: index 0 is the first text.
    const std::vector<CString> two = MakeStringVector("PELKQ", "G1");
    ASSERT_EQ(2u, two.size());
    EXPECT_STREQ("PELKQ", (LPCSTR)two[0]);
    EXPECT_STREQ("G1", (LPCSTR)two[1]);
    EXPECT_EQ(3u, MakeStringVector3("a", "b", "c").size());

    CArray<double, double> values;
    // The AddDoublesN helpers append the same way, so index i holds i + 1.0 after all four calls.
    AddDoubles1(values, 1.0);
    AddDoubles2(values, 2.0, 3.0);
    AddDoubles3(values, 4.0, 5.0, 6.0);
    AddDoubles4(values, 7.0, 8.0, 9.0, 10.0);
    ASSERT_EQ(10, values.GetSize());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(i + 1.0, values[i]);
}

TEST(StringHelpersTest, CopyVectorsReplaceTheTarget)
{
    std::vector<double> doubles = { 9.0 };
    // CopyXVector returns 1 and replaces the target rather than appending: {9.0} becomes exactly
    // {1.0, 2.0}.
    EXPECT_EQ(1, CopyDoubleVector({ 1.0, 2.0 }, &doubles));
    EXPECT_EQ(std::vector<double>({ 1.0, 2.0 }), doubles);
    std::vector<int> ints = { 9, 9, 9 };
    // An empty source empties the target; the three 9s are gone.
    EXPECT_EQ(1, CopyIntVector({}, &ints));
    EXPECT_TRUE(ints.empty());
    std::vector<CString> texts;
    EXPECT_EQ(1, CopyStringVector(MakeStringVector("a", "b"), &texts));
    ASSERT_EQ(2u, texts.size());
    EXPECT_STREQ("b", (LPCSTR)texts[1]);

    // ContainsInt checks for exact membership; an empty list never contains anything, not even 0.
    EXPECT_TRUE(ContainsInt(3, { 1, 2, 3 }));
    EXPECT_FALSE(ContainsInt(4, { 1, 2, 3 }));
    EXPECT_FALSE(ContainsInt(0, {}));
}
