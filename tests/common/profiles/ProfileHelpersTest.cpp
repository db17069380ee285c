/*
 * Tests small helpers that check numbers and digit strings, split text at a separator character
 * and count the parts, and load a resource string. SplitAtChar replaces what its output array held
 * and drops only the leading whitespace after each separator, and CountParts agrees with its part
 * counts. IsInfinite holds only for the two infinities, never for NaN or a large finite value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ProfileHelpers.h"

TEST(ProfileHelpersTest, Numbers)
{
    EXPECT_EQ(0.0, NonNegative(-0.5));
    EXPECT_EQ(2.5, NonNegative(2.5));
    EXPECT_TRUE(IsInfinite(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(IsInfinite(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsInfinite(1e308));
    EXPECT_FALSE(IsInfinite(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ProfileHelpersTest, IsAllDigits)
{
    // The empty string passes because it has no character that could fail.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123456789"));
    EXPECT_FALSE(IsAllDigits("12a"));
    EXPECT_FALSE(IsAllDigits("-1"));
    EXPECT_FALSE(IsAllDigits(" 1"));
}

TEST(ProfileHelpersTest, SplitAtCharTable)
{
    struct Case { const char* text; std::vector<std::string> parts; const char* why; };
    const Case cases[] = {
        { "a;b;c", { "a", "b", "c" }, "plain" },
        { "a; b ;c", { "a", "b ", "c" }, "rest trimmed, parts not" },
        { "a;;b", { "a", "", "b" }, "empty part kept" },
        { "a;b;", { "a", "b" }, "trailing separator adds nothing" },
        { "", {}, "empty text" },
        { " a", { " a" }, "first part untrimmed" },
        { ";", { "" }, "separator only" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CStringArray parts;
        // The stale "old" entry shows that SplitAtChar clears its output, since no expected list
        // contains it.
        parts.Add("old");
        SplitAtChar(c.text, ';', parts);
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            got.push_back(static_cast<const char*>(parts[i]));
        EXPECT_EQ(c.parts, got);
    }
}

TEST(ProfileHelpersTest, SplitAtBackslash)
{
    CStringArray parts;
    SplitAtChar("a\\b\\c", '\\', parts);
    ASSERT_EQ(3, static_cast<int>(parts.GetSize()));
    EXPECT_STREQ("c", parts[2]);
    // The array is reused without clearing and still has exactly 3 parts, and two adjacent
    // separators give an empty middle part.
    SplitAtChar("a\\\\b", '\\', parts);
    ASSERT_EQ(3, static_cast<int>(parts.GetSize()));
    EXPECT_STREQ("a", parts[0]);
    EXPECT_STREQ("", parts[1]);
    EXPECT_STREQ("b", parts[2]);
}

TEST(ProfileHelpersTest, CountPartsTable)
{
    struct Case { const char* text; int count; };
    // These counts match the split table: "a;b;" counts 2 because a trailing separator adds no
    // part, and "" counts 0.
    const Case cases[] = { { "a;b;c", 3 }, { "a;;b", 3 }, { "a;b;", 2 }, { "", 0 }, { "abc", 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.count, CountParts(c.text, ';'));
    }
}

TEST(ProfileHelpersTest, MissingResourceStringIsEmpty)
{
    // The id 64999 has no string, so the result is empty rather than a failure.
    EXPECT_STREQ("", LoadResString(64999));
}

TEST(ProfileHelpersTest, ConstantFortyTwo)
{
    EXPECT_EQ(42, ConstantFortyTwo());
}
