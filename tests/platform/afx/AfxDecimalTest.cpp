/*
 * Checks AfxScanDecimal. It reads one plain decimal number after leading blanks, stores it through
 * the value pointer, sets the out-of-range flag and answers the character after the number. When
 * no number starts there it answers null. A table of texts fixes which forms are read, where
 * reading stops and which texts are refused. Further tests check the sign of zero, correct
 * rounding against strtod over random texts, and null arguments. On refusal every output must stay
 * as it was, which the sentinel values detect.
 */
#include "AfxDecimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

// Differs from every value the cases read, so an output written on refusal shows.
const double kSentinel = -12345.5;

TEST(AfxDecimalTest, ReadsPlainDecimalNumbersOnly)
{
    struct Case
    {
        const char* text;
        int nConsumed;      // -1: no number
        double value;
        bool bOutOfRange;
        const char* why;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Leading blanks count as consumed, so "  -2.5 kN" answers text+6, just before the blank.
    // Out-of-range texts are still consumed whole: overflow gives plus or minus infinity, and
    // underflow gives zero.
    const Case kCases[] = {
        { "12.5", 4, 12.5, false, "point" },
        { "  -2.5 kN", 6, -2.5, false, "blanks before, unit after" },
        { "\t+7", 3, 7.0, false, "plus sign" },
        { ".5", 2, 0.5, false, "no digits before the point" },
        { "5.", 2, 5.0, false, "no digits after the point" },
        { "-.25e1", 6, -2.5, false, "sign, bare point and exponent" },
        { "1e-3", 4, 0.001, false, "negative exponent" },
        { "2E+2x", 4, 200.0, false, "capital exponent with sign" },
        { "5e", 1, 5.0, false, "an e without digits is not read" },
        { "5e+", 1, 5.0, false, "an e and a sign without digits" },
        { "1.2.3", 3, 1.2, false, "second point ends the number" },
        { "0x10", 1, 0.0, false, "hexadecimal: only the zero" },
        { "1e999", 5, inf, true, "too large" },
        { "-1e999", 6, -inf, true, "too large, negative" },
        { "1e-999", 6, 0.0, true, "too small" },
        { "0.000000000000000000000000000000001e-300", 40, 0.0, true, "too small by its leading zeros" },
        { "nan", -1, 0.0, false, "not a number" },
        { "inf", -1, 0.0, false, "infinity" },
        { "-infinity", -1, 0.0, false, "infinity with a sign" },
        { "", -1, 0.0, false, "empty" },
        { ".", -1, 0.0, false, "a point alone" },
        { "- 5", -1, 0.0, false, "blank after the sign" },
        { "--5", -1, 0.0, false, "two signs" },
        { "e5", -1, 0.0, false, "exponent alone" },
        { "1,5", 1, 1.0, false, "a comma is no decimal point" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        double value = kSentinel;
        // 77 is neither TRUE nor FALSE, so any write to the flag shows.
        BOOL bOutOfRange = 77;
        const char* pEnd = AfxScanDecimal(c.text, &value, &bOutOfRange);
        if (c.nConsumed < 0) {
            EXPECT_EQ(nullptr, pEnd) << c.why;
            EXPECT_EQ(kSentinel, value) << c.why;
            EXPECT_EQ(77, bOutOfRange) << c.why;
            continue;
        }
        ASSERT_NE(nullptr, pEnd) << c.why;
        EXPECT_EQ(c.nConsumed, pEnd - c.text) << c.why;
        EXPECT_EQ(c.value, value) << c.why;
        // Compared as bool, since the flag need only be nonzero when set.
        EXPECT_EQ(c.bOutOfRange, bOutOfRange != FALSE) << c.why;
    }
}

TEST(AfxDecimalTest, KeepsTheSignOfZero)
{
    double value = kSentinel;
    // -0.0 equals 0.0, so only signbit shows that the minus was kept.
    ASSERT_NE(nullptr, AfxScanDecimal("-0", &value));
    EXPECT_EQ(0.0, value);
    EXPECT_TRUE(std::signbit(value));
}

// The run time's sscanf("%lf") is one unit off in the last place for some decimals, such as
// "610.735163"; strtod (correctly rounded, but it also reads "nan" and "0x10") is the reference.
TEST(AfxDecimalTest, RoundsCorrectly)
{
    double value = 0.0;
    ASSERT_NE(nullptr, AfxScanDecimal("610.735163", &value));
    // The hexadecimal literal is the correctly rounded double for 610.735163.
    EXPECT_EQ(0x1.315e19d2391d5p+9, value);

    // A fixed seed, so every run checks the same texts.
    std::mt19937_64 random(14);
    for (int i = 0; i < 100000; ++i) {
        char text[40];
        // Each text has up to four digits, a point, six zero-padded digits and an exponent in
        // -20..19, such as "1234.000567e-5". The longest needs 16 bytes with its terminator.
        std::snprintf(text, sizeof text, "%d.%06de%d", static_cast<int>(random() % 10000),
                      static_cast<int>(random() % 1000000), static_cast<int>(random() % 40) - 20);
        double scanned = 0.0;
        ASSERT_NE(nullptr, AfxScanDecimal(text, &scanned)) << text;
        // strtod serves as the reference here because these texts never use its extra forms.
        ASSERT_EQ(std::strtod(text, nullptr), scanned) << text;
    }
}

TEST(AfxDecimalTest, RefusesNullArguments)
{
    double value = kSentinel;
    // A null text answers null and leaves the value untouched; a null value pointer is refused as
    // well.
    EXPECT_EQ(nullptr, AfxScanDecimal(nullptr, &value));
    EXPECT_EQ(kSentinel, value);
    EXPECT_EQ(nullptr, AfxScanDecimal("1", nullptr));
}

} // namespace
