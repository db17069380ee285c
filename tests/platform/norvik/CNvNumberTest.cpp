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
    const Case kCases[] = {
        { 0.0, "0" }, { 1.0, "1" }, { -3.0, "-3" }, { 0.1, "0.1" }, { 2.5, "2.5" },
        { 100.0, "100" }, { 1.0 / 3.0, "0.3333333333333333" }, { -99382822.0, "-99382822" },
        { 1e-7, "1e-07" }, { 0.30000000000000004, "0.30000000000000004" },
    };
    for (const Case& c : kCases) {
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
    return CNvNumber::ReadDouble(psz, d) ? d : std::nan("");
}
}  // namespace

TEST(CNvNumberTest, DoublesReadBackExactly)
{
    const double kValues[] = { 0.1, 1.0 / 3.0, 2.0 / 3.0, DBL_MAX, DBL_MIN, -DBL_MAX, 4.9e-324,
                               123456.789e12, -0.000123456789, 9007199254740993.0, 1e300 };
    for (double d : kValues) {
        SCOPED_TRACE(d);
        EXPECT_EQ(d, Read(CNvNumber::FormatDouble(d).c_str()));
    }
    std::srand(7);
    for (int i = 0; i < 2000; ++i) {
        const double d = (std::rand() - 16000.0) / (std::rand() + 1.0) * 1e-3 * (i % 17);
        EXPECT_EQ(d, Read(CNvNumber::FormatDouble(d).c_str()));
    }
}

TEST(CNvNumberTest, IgnoresTheProcessLocale)
{
    // A plug-in may switch the C locale to German, where printf would write "2,5".
    const char* pszOld = std::setlocale(LC_ALL, nullptr);
    const std::string strOld = pszOld ? pszOld : "C";
    std::setlocale(LC_ALL, "German");
    const std::string strText = CNvNumber::FormatDouble(2.5);
    const double dRead = Read("2.5");
    std::setlocale(LC_ALL, strOld.c_str());
    EXPECT_EQ("2.5", strText);
    EXPECT_EQ(2.5, dRead);
}

TEST(CNvNumberTest, ParsesLeadingIntegerTable)
{
    struct Case { const char* text; long long value; const char* why; };
    const Case kCases[] = {
        { "0", 0, "zero" }, { "12", 12, "plain" }, { "-3", -3, "negative" }, { "+7", 7, "plus sign" },
        { "  42", 42, "leading blanks" }, { "12abc", 12, "text after the number" },
        { "3.9", 3, "fraction cut off" }, { "abc", 0, "no number" }, { "", 0, "empty" },
        { "-", 0, "sign only" }, { "99999999999999999999999", LLONG_MAX, "clamped high" },
        { "-99999999999999999999999", LLONG_MIN, "clamped low" },
        { "-9223372036854775808", LLONG_MIN, "smallest value" },
        { "140737488355327", 140737488355327LL, "a 47-bit address" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, CNvNumber::ParseLeadingInt(c.text)) << c.why;
    }
    EXPECT_EQ(0, CNvNumber::ParseLeadingInt(nullptr));
    EXPECT_EQ(INT_MAX, CNvNumber::ClampToInt(LLONG_MAX));
    EXPECT_EQ(INT_MIN, CNvNumber::ClampToInt(LLONG_MIN));
    EXPECT_EQ(-5, CNvNumber::ClampToInt(-5));
}

TEST(CNvNumberTest, ReadsDoubleTable)
{
    struct Case { const char* text; bool bNumber; double value; };
    const Case kCases[] = {
        { "1.5", true, 1.5 }, { " -2.25", true, -2.25 }, { "+4", true, 4.0 }, { "1e3", true, 1000.0 }, { "7", true, 7.0 },
        { "abc", false, 0.0 }, { "", true, 0.0 }, { "3.5xyz", false, 0.0 }, { "1e999", true, HUGE_VAL },
        { "-1e999", true, -HUGE_VAL },
        // Too small for a double: zero, not infinity.
        { "1e-999", true, 0.0 }, { "-2.5e-400", true, 0.0 }, { "0.0001e-330", true, 0.0 }, { "12345e-340", true, 0.0 },
        { "0.001e312", true, HUGE_VAL }, { "123456e305", true, HUGE_VAL },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        double d = -1.0;
        EXPECT_EQ(c.bNumber, CNvNumber::ReadDouble(c.text, d));
        EXPECT_EQ(c.bNumber ? c.value : -1.0, d) << "untouched when no number";
    }
}
