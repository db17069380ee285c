// Number texts of the program grid: reading as a value field does, and the editor's exact text.
#include "GridNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CDouble.h"
#include "CTRXParser.h"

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

// What a user types into a cell of a value: a number as a whole or a formula the parser
// evaluates; a text that only starts with a number is refused, never cut to that number.
TEST(GridNumbersTest, TypedValuesAreTakenWholeOrRefused)
{
    struct Case
    {
        const char* pszText;
        BOOL bOk;
        BOOL bNumber;
        double dValue;
        const char* pszMessage;   // part of the message of a refused text
    };
    const Case cases[] = {
        { "0.9.5", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat" },
        { "1,2,3", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat" },
        { "12abc", FALSE, TRUE, 7.0, "abc" },
        { "1e", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat: '1e'" },
        { "5 m", FALSE, TRUE, 7.0, "" },
        { "2*", FALSE, TRUE, 7.0, "" },
        { "1/0", FALSE, TRUE, 7.0, "Division durch Null" },
        { "xyz*2", FALSE, TRUE, 7.0, "'xyz' nicht definiert" },
        { "1e400", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat: '1e400'" },
        { "1e-400", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat: '1e-400'" },
        { "1.000,5", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat: '1.000,5'" },
        { "10.9.2", FALSE, TRUE, 7.0, "Fehlerhaftes Zahlenformat: '10.9.2'" },
        { "1,20 m", FALSE, TRUE, 7.0, "" },
        { "1e300*1e300", FALSE, TRUE, 7.0, "keine endliche Zahl" },
        { " 3 ", TRUE, TRUE, 3.0, nullptr },
        { "0,9", TRUE, TRUE, 0.9, nullptr },
        { "1e-3", TRUE, TRUE, 0.001, nullptr },
        { "+5", TRUE, TRUE, 5.0, nullptr },
        { "2*a", TRUE, FALSE, 8.0, nullptr },
        { "3*1", TRUE, TRUE, 3.0, nullptr },
    };
    CTRXParser parser;
    parser.SetVariable("a", "", "", 4.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CDouble value(7.0, &parser);
        CString strMessage;
        EXPECT_EQ(c.bOk, GridReadTypedValue(c.pszText, value, strMessage));
        EXPECT_EQ(c.bNumber, value.m_bIsNumber);
        EXPECT_EQ(c.dValue, value.GetValue());
        if (c.pszMessage != nullptr)
            EXPECT_NE(-1, strMessage.Find(c.pszMessage)) << static_cast<LPCSTR>(strMessage);
        if (!c.bOk)
            EXPECT_FALSE(strMessage.IsEmpty());
    }
}

// A value copied from a cell goes back with the cell's unit; another unit, or a unit behind
// anything but a number, stays as typed (and is refused as no number).
TEST(GridNumbersTest, TheCellsOwnUnitBehindANumberGoes)
{
    struct Case
    {
        const char* pszText;
        const char* pszFormat;
        const char* pszResult;
    };
    const Case cases[] = {
        { "0.900 m", "%.3lf m", "0.900" },
        { " 0,9m ", "%.3lf m", "0,9" },
        { "45 kN/m²", "%.2lf kN/m²", "45" },
        { "3 %", "%.2lf %%", "3" },
        { "50 cm", "%.3lf m", "50 cm" },
        { "2*m", "%.3lf m", "2*m" },
        { "L m", "%.3lf m", "L m" },
        { "m", "%.3lf m", "m" },
        { " 3 ", "%d", "3" },
        { "5 m", "%lg", "5 m" },
        { "7 x", "%.2lf%s", "7 x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszText) + " in " + c.pszFormat);
        EXPECT_STREQ(c.pszResult, GridTextWithoutUnit(c.pszText, c.pszFormat));
    }
}
