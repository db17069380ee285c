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

TEST(CNvNumberTest, DoublesReadBackExactly)
{
    const double kValues[] = { 0.1, 1.0 / 3.0, 2.0 / 3.0, DBL_MAX, DBL_MIN, -DBL_MAX, 4.9e-324,
                               123456.789e12, -0.000123456789, 9007199254740993.0, 1e300 };
    for (double d : kValues) {
        SCOPED_TRACE(d);
        EXPECT_EQ(d, CNvNumber::ParseDouble(CNvNumber::FormatDouble(d).c_str()));
    }
    std::srand(7);
    for (int i = 0; i < 2000; ++i) {
        const double d = (std::rand() - 16000.0) / (std::rand() + 1.0) * 1e-3 * (i % 17);
        EXPECT_EQ(d, CNvNumber::ParseDouble(CNvNumber::FormatDouble(d).c_str()));
    }
}

TEST(CNvNumberTest, IgnoresTheProcessLocale)
{
    // A plug-in may switch the C locale to German, where printf would write "2,5".
    const char* pszOld = std::setlocale(LC_ALL, nullptr);
    const std::string strOld = pszOld ? pszOld : "C";
    std::setlocale(LC_ALL, "German");
    const std::string strText = CNvNumber::FormatDouble(2.5);
    const double dRead = CNvNumber::ParseDouble("2.5");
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

TEST(CNvNumberTest, ParsesDoubleTable)
{
    struct Case { const char* text; double value; };
    const Case kCases[] = {
        { "1.5", 1.5 }, { " -2.25", -2.25 }, { "+4", 4.0 }, { "1e3", 1000.0 }, { "7", 7.0 },
        { "abc", 0.0 }, { "", 0.0 }, { "3.5xyz", 3.5 }, { "1e999", HUGE_VAL }, { "-1e999", -HUGE_VAL },
        // Too small for a double: zero, not infinity.
        { "1e-999", 0.0 }, { "-2.5e-400", 0.0 }, { "0.0001e-330", 0.0 }, { "12345e-340", 0.0 },
        { "0.001e312", HUGE_VAL }, { "123456e305", HUGE_VAL },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, CNvNumber::ParseDouble(c.text));
    }
}
