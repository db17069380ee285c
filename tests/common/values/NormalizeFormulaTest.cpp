// Rewrite of a typed formula into the form the expression engine reads.
#include "NormalizeFormula.h"

#include <gtest/gtest.h>

namespace {

// One row: the text as typed, the text expected after the rewrite, and the reason printed on
// failure.
struct Case
{
    const char* typed;
    const char* normalised;
    const char* why;
};

// Dotted words count only in all upper or all lower case; a mixed-case word such as .Gt. stays,
// but a point with no digit before it gets a 0, so a.Gt.b gives a0.Gt0.b. Commas become points.
// Plus and minus get a blank on each side, except the first sign right after an e that follows a
// digit, or a digit and a point: 2*1e-3 stays, e-1 splits, and 1e--3 keeps only its first sign.
const Case kCases[] = {
    { "a.GT.b",                "a>b",              "greater" },
    { "a.gt.b",                "a>b",              "lower-case greater" },
    { "a.Gt.b",                "a0.Gt0.b",         "mixed case is not a word" },
    { "a.LE.b.or.c.NE.d",      "a<=b||c!=d",       "several words" },
    { ".TRUE. .AND. .FALSE.",  "1 && 0",           "logic words" },
    { "a.EQ.b",                "a==b",             "equal" },
    { "a.ge.b",                "a>=b",             "greater or equal" },
    { "1,5",                   "1.5",              "decimal comma" },
    { "min(1,5; 2)",           "min(1.5; 2)",      "comma is never a separator" },
    { "-2^2",                  " - 2^2",           "sign gets blanks" },
    { "a+b-c",                 "a + b - c",        "both signs" },
    { "a-=1",                  "a - =1",           "compound operator is split" },
    { "2*1e-3",                "2*1e-3",           "exponent sign after a digit stays" },
    { "1.E+3",                 "1.E+3",            "exponent sign after digit and point stays" },
    { "2,5e-1",                "2.5e-1",           "exponent after a decimal comma" },
    { "e-1",                   "e - 1",            "the constant e" },
    { "x.e-1",                 "x0.e - 1",         "point without a digit before the e" },
    { "1e--3",                 "1e- - 3",          "only the first sign belongs to the exponent" },
    { ".5",                    "0.5",              "leading point" },
    { "a+.5",                  "a + 0.5",          "point after a blank" },
    { "(.5)",                  "(0.5)",            "point after a bracket" },
    { "1..2",                  "1.0.2",            "second point" },
    { "3#4",                   "3#4",              "# stays an illegal character" },
    { "",                      "",                 "empty" },
};

}  // namespace

TEST(NormalizeFormulaTest, RewritesTable)
{
    for (const Case& c : kCases) {
        // SCOPED_TRACE names the typed text in any failure, so a failing row can be found at once.
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(c.normalised, NormalizeFormulaText(c.typed)) << c.why;
    }
}

TEST(NormalizeFormulaTest, RewritesStringInPlace)
{
    // Three rules at once: .GT. becomes >, the minus gets blanks, and ,5 becomes .5 and then 0.5.
    CString text("a.GT.-,5");
    NormalizeFormula(text);
    EXPECT_STREQ("a> - 0.5", (LPCSTR)text);
}

TEST(NormalizeFormulaTest, NullTextIsEmpty)
{
    // A null pointer is read as an empty text.
    EXPECT_EQ("", NormalizeFormulaText(nullptr));
}
