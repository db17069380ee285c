/*
 * Checks the number conversions of CNvNumber. FormatDouble must write the shortest decimal text
 * that reads back as the same double, whatever the C locale is. ReadDouble and ReadInt must accept
 * only a whole, finite, in-range number and must leave their output untouched otherwise. The
 * round-trip test feeds FormatDouble's output straight into ReadDouble through the Read helper, so
 * the two functions are tested against each other as well as against fixed tables.
 */
#include "CNvNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

TEST(CNvNumberTest, FormatsDoublesShortestWithPoint)
{
    struct Case { double value; const char* text; };
    // Whole values get no point and no trailing zeros. 1/3 keeps the 16 digits it needs to read
    // back. Small magnitudes switch to exponent form with a two-digit exponent.
    const Case kCases[] = {
        { 0.0, "0" }, { 1.0, "1" }, { -3.0, "-3" }, { 0.1, "0.1" }, { 2.5, "2.5" },
        { 100.0, "100" }, { 1.0 / 3.0, "0.3333333333333333" }, { -99382822.0, "-99382822" },
        { 1e-7, "1e-07" }, { 0.30000000000000004, "0.30000000000000004" },
    };
    for (const Case& c : kCases) {
        // The loop gives failures no case name, so SCOPED_TRACE labels each one with the expected
        // text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, CNvNumber::FormatDouble(c.value));
    }
}

namespace
{
// The number a text written by the library reads as; NaN where it is none.
double Read(const char* psz)
{
    double d = 0.0;
    // NaN compares unequal to everything, itself included. A text ReadDouble refuses therefore
    // makes the caller's EXPECT_EQ fail instead of passing on a leftover value.
    return CNvNumber::ReadDouble(psz, d) ? d : std::nan("");
}
}  // namespace

TEST(CNvNumberTest, DoublesReadBackExactly)
{
    // The edge values are DBL_MAX and -DBL_MAX, DBL_MIN as the smallest normal double, and
    // 4.9e-324 as the smallest subnormal. 9007199254740993.0 is stored as 2^53, because 2^53 + 1
    // has no exact double.
    const double kValues[] = { 0.1, 1.0 / 3.0, 2.0 / 3.0, DBL_MAX, DBL_MIN, -DBL_MAX, 4.9e-324,
                               123456.789e12, -0.000123456789, 9007199254740993.0, 1e300 };
    for (double d : kValues) {
        SCOPED_TRACE(d);
        EXPECT_EQ(d, Read(CNvNumber::FormatDouble(d).c_str()));
    }
    // A fixed seed keeps the 2000 random values the same on every run, so a failure can be
    // reproduced.
    std::srand(7);
    for (int i = 0; i < 2000; ++i) {
        // Quotients of two rand values, scaled by 1e-3 * (i % 17), give mixed signs and
        // magnitudes. Every 17th value is zero, because i % 17 is 0 there.
        const double d = (std::rand() - 16000.0) / (std::rand() + 1.0) * 1e-3 * (i % 17);
        EXPECT_EQ(d, Read(CNvNumber::FormatDouble(d).c_str()));
    }
}

TEST(CNvNumberTest, IgnoresTheProcessLocale)
{
    // A plug-in may switch the C locale to German, where printf would write "2,5".
    const char* pszOld = std::setlocale(LC_ALL, nullptr);
    // The name is copied before the next setlocale call, which may overwrite the buffer pszOld
    // points into. A null result falls back to "C".
    const std::string strOld = pszOld ? pszOld : "C";
    std::setlocale(LC_ALL, "German");
    const std::string strText = CNvNumber::FormatDouble(2.5);
    // Both conversions run while the German locale is active. The old locale is restored before
    // the checks, so later tests run in it again.
    const double dRead = Read("2.5");
    std::setlocale(LC_ALL, strOld.c_str());
    EXPECT_EQ("2.5", strText);
    EXPECT_EQ(2.5, dRead);
}

// An integer attribute is an optionally signed run of digits within its type's range, blanks
// around it allowed; never the leading integer of another text.
TEST(CNvNumberTest, ReadsIntegerTable)
{
    struct Case { std::string text; bool bNumber; long long value; const char* why; };
    const Case kCases[] = {
        { "0", true, 0, "zero" }, { "12", true, 12, "plain" }, { "-3", true, -3, "negative" },
        { "+1", true, 1, "plus sign" }, { "-0", true, 0, "negative zero is zero" },
        { "  42\t", true, 42, "blanks around" }, { "007", true, 7, "leading zeros" },
        { "2147483647", true, INT_MAX, "largest int" }, { "-2147483648", true, INT_MIN, "smallest int" },
        { "2.9", false, 0, "a fraction is no integer" }, { "3.0", false, 0, "nor a decimal point" },
        { "1e3", false, 0, "nor an exponent" }, { "1E400", false, 0, "nor a huge exponent" },
        { "nan", false, 0, "not a number" }, { "inf", false, 0, "infinity" },
        { "12abc", false, 0, "text after the number" }, { "abc", false, 0, "no number" },
        { "", false, 0, "empty" }, { "  ", false, 0, "blank" }, { "-", false, 0, "sign only" },
        { "+-1", false, 0, "two signs" }, { "- 1", false, 0, "blank after the sign" },
        { "1 2", false, 0, "two numbers" }, { "0x10", false, 0, "hexadecimal" },
        { "99999999999", false, 0, "beyond int" }, { "2147483648", false, 0, "one past the largest int" },
        { "-2147483649", false, 0, "one past the smallest int" },
        { std::string(10000, '9'), false, 0, "10,000 digits" },
        { "\xEF\xBC\x91\xEF\xBC\x95", false, 0, "full-width digits" },
    };
    for (const Case& c : kCases) {
        // Long texts, such as the 10,000 nines, are cut to 40 characters so the trace stays
        // readable.
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        // -12345 is a sentinel: a case that ReadInt refuses must leave it as it is, and the second
        // check verifies that.
        long long n = -12345;
        EXPECT_EQ(c.bNumber, CNvNumber::ReadInt(c.text.c_str(), INT_MIN, INT_MAX, n)) << c.why;
        EXPECT_EQ(c.bNumber ? c.value : -12345, n) << "untouched when no number";
    }
    // The range is the caller's: a long long takes what an int does not.
    long long n = 0;
    // With the long long limits as the range, 99999999999 fits and LLONG_MIN is reachable with its
    // sign. One past LLONG_MAX is still refused, and so is a null text.
    EXPECT_TRUE(CNvNumber::ReadInt("99999999999", LLONG_MIN, LLONG_MAX, n));
    EXPECT_EQ(99999999999LL, n);
    EXPECT_TRUE(CNvNumber::ReadInt("-9223372036854775808", LLONG_MIN, LLONG_MAX, n));
    EXPECT_EQ(LLONG_MIN, n);
    EXPECT_FALSE(CNvNumber::ReadInt("9223372036854775808", LLONG_MIN, LLONG_MAX, n));
    EXPECT_FALSE(CNvNumber::ReadInt(nullptr, LLONG_MIN, LLONG_MAX, n));
}

// A decimal attribute is a finite double as a whole: a text past the doubles' range either way
// would become infinity or 0, neither of which it says.
TEST(CNvNumberTest, ReadsDoubleTable)
{
    struct Case { std::string text; bool bNumber; double value; };
    const Case kCases[] = {
        { "1.5", true, 1.5 }, { " -2.25", true, -2.25 }, { "+4", true, 4.0 }, { "1e3", true, 1000.0 }, { "7", true, 7.0 },
        { "-0", true, -0.0 }, { "4.9e-324", true, 4.9e-324 }, { "1.7976931348623157e308", true, DBL_MAX },
        { "0." + std::string(10000, '3'), true, 1.0 / 3.0 },
        { "abc", false, 0.0 }, { "", false, 0.0 }, { " \t", false, 0.0 }, { "3.5xyz", false, 0.0 },
        { "nan", false, 0.0 }, { "NaN", false, 0.0 }, { "inf", false, 0.0 }, { "-inf", false, 0.0 },
        { "infinity", false, 0.0 }, { "+inf", false, 0.0 }, { "0x10", false, 0.0 }, { "+-3", false, 0.0 },
        { "1e999", false, 0.0 }, { "1E400", false, 0.0 }, { "-1e999", false, 0.0 },
        { std::string(10000, '9'), false, 0.0 },
        // Too small for a double: no 0 either.
        { "1e-999", false, 0.0 }, { "1e-400", false, 0.0 }, { "-2.5e-400", false, 0.0 }, { "0.0001e-330", false, 0.0 },
        { "12345e-340", false, 0.0 }, { "0.001e312", false, 0.0 }, { "123456e305", false, 0.0 },
        { "\xEF\xBC\x91\xEF\xBC\x95", false, 0.0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        // -1.0 is a sentinel that no refused case may change.
        double d = -1.0;
        EXPECT_EQ(c.bNumber, CNvNumber::ReadDouble(c.text.c_str(), d));
        EXPECT_EQ(c.bNumber ? c.value : -1.0, d) << "untouched when no number";
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately to prove
        // that "-0" reads as negative zero.
        if (c.bNumber) {
            EXPECT_EQ(std::signbit(c.value), std::signbit(d));
        }
    }
}
