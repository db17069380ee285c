// Number texts of the program grid: reading as a value field does, and the editor's exact text.
#include "GridNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GridNumbersTest, ReadsTheLeadingNumber)
{
    struct Case
    {
        const char* pszText;
        BOOL bOk;
        double dValue;
        const char* pszWhy;
    };
    const Case cases[] = {
        { "2.500 m", TRUE, 2.5, "a unit behind the number" },
        { "1,5", TRUE, 1.5, "decimal comma" },
        { "  -3", TRUE, -3.0, "leading blanks and a sign" },
        { "1e-3", TRUE, 0.001, "signed exponent" },
        { "m 2", FALSE, 0.0, "no leading number" },
        { "", FALSE, 0.0, "empty" },
        { "L/2", FALSE, 0.0, "a formula is no number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        double dValue = -12345.0;
        EXPECT_EQ(c.bOk, GridReadNumber(c.pszText, dValue)) << c.pszWhy;
        EXPECT_EQ(c.bOk ? c.dValue : -12345.0, dValue) << c.pszWhy;
    }
}

// Whole numbers come out plain ("120", not "1.2e+02"), so BackSpace and retyping edit the
// digits the user sees.
TEST(GridNumbersTest, EditorTextIsShortestExactText)
{
    struct Case
    {
        double dValue;
        const char* pszText;
    };
    const Case cases[] = {
        { 2.5, "2.5" },
        { 1234.567, "1234.567" },
        { 0.1, "0.1" },
        { 1.0 / 3.0, "0.3333333333333333" },
        { 2.5004, "2.5004" },
        { -12.75, "-12.75" },
        { 0.0, "0" },
        { 1e20, "1e+20" },
        { 123456789.125, "123456789.125" },
        { 120.0, "120" },
        { 1150.0, "1150" },
        { -300.0, "-300" },
        { 1e14, "100000000000000" },
        { 0.00001, "0.00001" },
        { 0.000025, "0.000025" },
        { 1e15, "1e+15" },
        { 1.5e-7, "1.5e-07" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        const CString strText = GridRoundTripText(c.dValue);
        EXPECT_STREQ(c.pszText, strText);
        double dBack = 0.0;
        ASSERT_TRUE(GridReadNumber(strText, dBack));
        EXPECT_EQ(c.dValue, dBack) << "reads back exactly";
    }
}
