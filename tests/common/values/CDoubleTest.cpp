// Number-or-formula value: typed texts, lazy evaluation, last good value, operators, document form.
#include "CDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CTRXParser.h"
#include "norvik.h"

namespace {

// Returns the text of the parser's first warning, or an empty string when the list is empty, so a
// test can also compare against "" when no warning was raised.
std::string FirstWarning(const CTRXParser& parser)
{
    return parser.m_warnings.GetSize() > 0 ? std::string((LPCSTR)parser.m_warnings[0].m_strText) : "";
}

// A fresh document; closed at the end of the test.
class CTestDocument
{
public:
    // Creates an empty document and keeps its handle; the destructor closes it, so a test that
    // returns early on a failed ASSERT still leaves no document open.
    CTestDocument() : m_hDoc(NORVIK_CreateDoc("")) {}
    ~CTestDocument() { NORVIK_CloseDoc(m_hDoc); }
    int Root() const { return NORVIK_GetRootElement(m_hDoc); }

    // Walks the children named pszName with FindFirstChild and FindNextChild until the handle is
    // zero; the document tests use the count to check that a formula is written as exactly one
    // child and that writing a plain number removes it.
    int CountChildren(int hElement, const char* pszName) const
    {
        int count = 0;
        for (int h = NORVIK_FindFirstChild(hElement, pszName); h != 0; h = NORVIK_FindNextChild(h, pszName))
            ++count;
        return count;
    }

private:
    int m_hDoc;
};

}  // namespace

TEST(CDoubleTest, ConstructionAndInit)
{
    // A default CDouble is the number zero with no text, bound to the shared default parser.
    CDouble plain;
    EXPECT_TRUE(plain.m_bIsNumber);
    EXPECT_TRUE(plain.m_strText.IsEmpty());
    EXPECT_EQ(0.0, plain.m_dValue);
    EXPECT_EQ(&g_DefaultParser, plain.m_pParser);

    CTRXParser parser;
    CDouble linked(2.5, &parser);
    EXPECT_EQ(&parser, linked.m_pParser);
    EXPECT_EQ(2.5, linked.GetValue());

    // A formula built from text is not evaluated at construction: its value stays 0 until GetValue
    // evaluates "3*4" to 12.
    CDouble formula("3*4");
    EXPECT_FALSE(formula.m_bIsNumber);
    EXPECT_EQ(0.0, formula.m_dValue) << "not evaluated at construction";
    EXPECT_EQ(12.0, formula.GetValue());

    // Init resets the object to the empty plain number but keeps whatever parser was set, so a
    // reset value still evaluates against the same variables.
    formula.m_pParser = &parser;
    formula.Init();
    EXPECT_TRUE(formula.m_bIsNumber);
    EXPECT_TRUE(formula.m_strText.IsEmpty());
    EXPECT_EQ(&parser, formula.m_pParser) << "Init keeps the parser";

    // Copy construction and assignment of a plain number both keep the parser of the source
    // object.
    CDouble copy(linked);
    EXPECT_EQ(&parser, copy.m_pParser);
    copy = 7;
    EXPECT_EQ(7.0, copy.m_dValue);
    EXPECT_EQ(&parser, copy.m_pParser);
}

TEST(CDoubleTest, SetFromStringTable)
{
    // Each row holds the typed text, the expected number flag, the stored formula text, the stored
    // value and the reason printed on failure.
    const struct
    {
        const char* typed;
        BOOL isNumber;
        const char* text;
        double value;
        const char* why;
    } cases[] = {
        { "2,5",     TRUE,  "",       2.5,   "decimal comma" },
        { "3*4",     FALSE, "3*4",    12.0,  "formula with another value than its leading number" },
        { "3*1",     TRUE,  "",       3.0,   "formula with the value of its leading number" },
        { "5+0",     TRUE,  "",       5.0,   "same" },
        { "5 m",     TRUE,  "",       5.0,   "evaluation fails on the unit: the leading number" },
        { "1e-3",    TRUE,  "",       0.001, "signed exponent" },
        { " 42",     TRUE,  "",       42.0,  "leading blank" },
        { "2,5*a",   FALSE, "2,5*a",  5.0,   "formula kept as typed" },
        { "a*2,5",   FALSE, "a*2.5",  0.0,   "no leading number: comma replaced, not evaluated" },
        { "L/2",     FALSE, "L/2",    0.0,   "formula of a variable" },
        { "",        FALSE, "",       0.0,   "empty text" },
        { "-3",      TRUE,  "",       -3.0,  "negative number" },
        { "1/0",     TRUE,  "",       1.0,   "division by zero: the leading number" },
        { "+5",      TRUE,  "",       5.0,   "formulas have no plus sign: the leading number" },
        { "5 ",      TRUE,  "",       5.0,   "trailing blank" },
        { ".5",      TRUE,  "",       0.5,   "no digit before the point" },
        { "nan",     FALSE, "nan",    0.0,   "no number: a formula, not evaluated" },
        { "inf kN",  FALSE, "inf kN", 0.0,   "infinity with a unit is no number" },
        { "-inf",    FALSE, "-inf",   0.0,   "nor with a sign" },
        { "0x10",    TRUE,  "",       0.0,   "hexadecimal: the leading zero, the rest is no formula" },
        { "610.735163",    TRUE, "", 610.735163, "correctly rounded, so the formula gives the same number" },
        { "610.735163 kN", TRUE, "", 610.735163, "correctly rounded leading number" },
        { "2,675 m",       TRUE, "", 2.675,      "decimal comma and a unit" },
        // The definitions of a document's text, as engineers write them.
        { "1.20 m",  TRUE,  "",       1.2,   "a length with its unit" },
        { "0,30 m",  TRUE,  "",       0.3,   "with a decimal comma" },
        { "12 kN",   TRUE,  "",       12.0,  "a force" },
        // Where the evaluation fails, the number the text starts with: a stored text reads so;
        // typed input is checked whole before (ReadTypedNumber).
        { "0.9.5",   TRUE,  "",       0.9,   "two points" },
        { "1,2,3",   TRUE,  "",       1.2,   "two commas" },
        { "12abc",   TRUE,  "",       12.0,  "letters behind" },
        { "1e",      TRUE,  "",       1.0,   "an exponent without digits" },
        { "--1",     FALSE, "--1",    0.0,   "two signs: no leading number, not evaluated" },
        { " 3 ",     TRUE,  "",       3.0,   "blanks around" },
        { "1e400",   TRUE,  "",       HUGE_VAL, "beyond a double: infinity, as the reading gives it" },
        { "0,9",     TRUE,  "",       0.9,   "a decimal comma" },
    };
    // With a=2 and L=8, "2,5*a" evaluates to 5 and stays a formula, while "a*2,5" and "L/2" have
    // no leading number and are kept unevaluated with value 0.
    CTRXParser parser;
    parser.SetVariable("a", "", "", 2.0);
    parser.SetVariable("L", "", "", 8.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from 99, so a value the call did not set would show, and the parser
        // passed in must still be attached afterwards.
        CDouble value(99.0, &parser);
        // A text becomes a plain number when its evaluation gives the same value as its leading
        // number or fails: "3*1" gives 3, equal to its leading 3, while "3*4" gives 12 and stays a
        // formula.
        value.SetFromString(c.typed);
        EXPECT_EQ(c.isNumber, value.m_bIsNumber) << c.why;
        EXPECT_STREQ(c.text, (LPCSTR)value.m_strText) << c.why;
        EXPECT_EQ(c.value, value.m_dValue) << c.why;
        EXPECT_EQ(&parser, value.m_pParser) << c.why;
    }
}

TEST(CDoubleTest, SetFromStringWithoutParserTakesTheLeadingNumber)
{
    CDouble value;
    value.m_pParser = nullptr;
    // Without a parser nothing is evaluated: "3*4" becomes its leading number 3, while "L*2" has
    // no leading number and stays a formula whose GetValue is 0.
    value.SetFromString("3*4");
    EXPECT_TRUE(value.m_bIsNumber);
    EXPECT_EQ(3.0, value.m_dValue);
    value.SetFromString("L*2");
    EXPECT_FALSE(value.m_bIsNumber);
    EXPECT_EQ(0.0, value.GetValue()) << "never evaluated without a parser";
    value.SetFromString(" 2,5 ");
    EXPECT_TRUE(value.m_bIsNumber);
    EXPECT_EQ(2.5, value.m_dValue);
}

TEST(CDoubleTest, SetFromStringWithoutParserReadsDecimalsOnly)
{
    const struct
    {
        const char* typed;
        BOOL isNumber;
        double value;
    } cases[] = {
        { "nan", FALSE, 0.0 },
        { "inf", FALSE, 0.0 },
        { "0x10", TRUE, 0.0 },
        { "1e-3", TRUE, 0.001 },
        { "1e-3 m", TRUE, 0.001 },
    };
    // Without a parser only decimals are read: "nan" and "inf" stay formulas, "0x10" gives its
    // leading zero, and a unit after "1e-3" is ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CDouble value(99.0, nullptr);
        value.SetFromString(c.typed);
        EXPECT_EQ(c.isNumber, value.m_bIsNumber);
        EXPECT_EQ(c.value, value.m_dValue);
    }
}

// A typed text is a number only as a whole: blanks around it and a decimal comma are allowed.
TEST(CDoubleTest, ReadTypedNumberTakesOnlyWholeNumbers)
{
    const struct
    {
        const char* typed;
        BOOL isNumber;
        double value;
    } cases[] = {
        { "0.9.5", FALSE, 0.0 }, { "1,2,3", FALSE, 0.0 }, { "12abc", FALSE, 0.0 }, { "1e", FALSE, 0.0 },
        { "--1", FALSE, 0.0 },   { "", FALSE, 0.0 },      { " 3 ", TRUE, 3.0 },    { "1e400", FALSE, 0.0 },
        { "-1e400", FALSE, 0.0 }, { "0,9", TRUE, 0.9 },   { "+5", TRUE, 5.0 },     { "1e-3", TRUE, 0.001 },
        { "5 m", FALSE, 0.0 },   { "nan", FALSE, 0.0 },   { "\t-2.5e2\r\n", TRUE, -250.0 },
        { "1e-400", FALSE, 0.0 }, { "-1e-400", FALSE, 0.0 }, { "0e-400", TRUE, 0.0 }, { "1.000,5", FALSE, 0.0 },
    };
    // ReadTypedNumber accepts a text only when all of it, blanks trimmed, is one number; d starts
    // at 0 and must stay 0 for each rejected text, so an overflow such as "1e400" or an underflow
    // such as "1e-400" changes nothing, while "0e-400" is an exact zero and is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        double d = 0.0;
        EXPECT_EQ(c.isNumber, ReadTypedNumber(c.typed, d));
        EXPECT_EQ(c.value, d) << "untouched when no number";
    }
}

// Every decimal typed as such is a plain number with the nearest double as its value.
TEST(CDoubleTest, TypedDecimalsArePlainNumbers)
{
    CTRXParser parser;
    // ASSERT rather than EXPECT stops at the first mismatch instead of reporting thousands of
    // failures.
    for (int i = 0; i < 20000; ++i) {
        char typed[32];
        // The texts vary from the integer and fractional parts of multiples of two fixed factors:
        // i=2 gives 15838 % 10000 and 209458 % 1000000, so "5838.209458"; each must equal what
        // strtod reads.
        snprintf(typed, sizeof typed, "%d.%06d", (i * 7919) % 10000, (i * 104729) % 1000000);
        SCOPED_TRACE(typed);
        CDouble value(0.0, &parser);
        value.SetFromString(typed);
        ASSERT_TRUE(value.m_bIsNumber);
        ASSERT_EQ(strtod(typed, nullptr), value.m_dValue);
        std::string withComma = typed;
        // Replaces the first point, the only one the format produces, so the comma form must read
        // as the same double.
        withComma[withComma.find('.')] = ',';
        value.SetFromString(withComma.c_str());
        ASSERT_TRUE(value.m_bIsNumber);
        ASSERT_EQ(strtod(typed, nullptr), value.m_dValue);
        std::string withUnit = std::string(typed) + " kN";
        value.SetFromString(withUnit.c_str());
        ASSERT_TRUE(value.m_bIsNumber);
        ASSERT_EQ(strtod(typed, nullptr), value.m_dValue);
    }
}

// A plain number leaves the parser as an evaluation of it would: without warnings.
TEST(CDoubleTest, PlainNumberLeavesNoWarnings)
{
    // "x" is undefined, so reading it leaves one warning; setting " 2,5 " must then clear the list
    // as a successful evaluation would.
    CTRXParser parser;
    CDouble value(0.0, &parser);
    value.SetFromString("x");
    value.GetValue();
    ASSERT_EQ(1, parser.m_warnings.GetSize());
    value.SetFromString(" 2,5 ");
    EXPECT_TRUE(value.m_bIsNumber);
    EXPECT_EQ(0, parser.m_warnings.GetSize());
    // "+2" still becomes the number 2, but through the failed evaluation, so the parser's warning
    // about the plus sign remains.
    value.SetFromString("+2");
    EXPECT_TRUE(value.m_bIsNumber);
    EXPECT_EQ("Unerwartetes Symbol: +", FirstWarning(parser));
}

TEST(CDoubleTest, SetFromStringTakesItsOwnText)
{
    CTRXParser parser;
    parser.SetVariable("a", "", "", 2.0);
    CDouble value(0.0, &parser);
    value.SetFromString("a*2,5");
    // The object's own text is passed back although SetFromString replaces it: "a*2.5" must come
    // out unchanged, and "3*4" must stay a formula with value 12.
    value.SetFromString(value.m_strText);
    EXPECT_FALSE(value.m_bIsNumber);
    EXPECT_STREQ("a*2.5", (LPCSTR)value.m_strText);
    value.SetFromString("3*4");
    value.SetFromString(value.m_strText);
    EXPECT_STREQ("3*4", (LPCSTR)value.m_strText);
    EXPECT_EQ(12.0, value.m_dValue);
}

TEST(CDoubleTest, EmptyFormulaGivesZeroAndWarning)
{
    // An empty text is a formula; evaluating it gives 0 and the parser's end-of-expression
    // warning.
    CTRXParser parser;
    CDouble value(0.0, &parser);
    value.SetFromString("");
    EXPECT_EQ(0.0, value.GetValue());
    EXPECT_EQ("Unerwartetes Symbol: <end of expression>", FirstWarning(parser));
}

TEST(CDoubleTest, FormulaFollowsTheVariablesAndKeepsLastGoodValue)
{
    // The formula follows L only when read: 1/L gives 0.25 for L=4, stays 0.25 after L becomes 2
    // until GetValue gives 0.5; for L=0 the division fails and 0.5 is returned and kept, and the
    // next good evaluation at L=8 gives 0.125 and clears the warnings.
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 4.0);
    CDouble value(0.0, &parser);
    value.SetFromString("1/L");
    EXPECT_EQ(0.25, value.GetValue());

    parser.SetVariable("Geometrie\\L", "Länge", "m", 2.0);
    EXPECT_EQ(0.25, value.m_dValue) << "evaluated only when read";
    EXPECT_EQ(0.5, value.GetValue());

    parser.SetVariable("Geometrie\\L", "Länge", "m", 0.0);
    EXPECT_EQ(0.5, value.GetValue()) << "last good value on failure";
    EXPECT_EQ("Division durch Null.", FirstWarning(parser));
    EXPECT_FALSE(value.m_bIsNumber) << "still a formula";

    parser.SetVariable("Geometrie\\L", "Länge", "m", 8.0);
    EXPECT_EQ(0.125, value.GetValue());
    EXPECT_EQ(0, parser.m_warnings.GetSize());
}

TEST(CDoubleTest, ConstValueIsEvaluatedToo)
{
    CTRXParser parser;
    parser.SetVariable("n", "", "", 3.0);
    CDouble value(0.0, &parser);
    value.SetFromString("n*2");
    parser.SetVariable("n", "", "", 5.0);
    // GetValue evaluates even through a const reference, giving 10 for n=5, and stores that value;
    // the const product also evaluates, so 10*2 gives 20.
    const CDouble& constant = value;
    EXPECT_EQ(10.0, constant.GetValue());
    EXPECT_EQ(10.0, value.m_dValue) << "the last good value is kept";
    EXPECT_EQ(20.0, constant * CDouble(2.0));
}

TEST(CDoubleTest, TextOfNumberAndFormula)
{
    // A number's text is formatted with six significant digits, so 2.718281828 shows as "2.71828"
    // and 1234567 as "1.23457e+06", and the text is stored in m_strText; a formula's text is
    // returned as it stands.
    CDouble number(2.718281828);
    EXPECT_STREQ("2.71828", (LPCSTR)number.GetText());
    EXPECT_STREQ("2.71828", (LPCSTR)number.m_strText) << "kept as display text";
    CDouble large(1234567.0);
    EXPECT_STREQ("1.23457e+06", (LPCSTR)large.GetText());
    CDouble formula("a*2.5");
    EXPECT_STREQ("a*2.5", (LPCSTR)formula.GetText());
}

TEST(CDoubleTest, EqualityComparesFlagValueAndText)
{
    // Equality compares the number flag, the value and the text, so calling GetText on only one of
    // two equal numbers makes them unequal until the other holds its text as well.
    CDouble a(2.5), b(2.5);
    EXPECT_TRUE(a == b);
    a.GetText();
    EXPECT_FALSE(a == b) << "only one of them holds its display text";
    EXPECT_TRUE(a != b);
    b.GetText();
    EXPECT_TRUE(a == b);

    // Compared with a double, only the value counts: the evaluated formula 5*0,5 equals 2.5,
    // though it does not equal the plain number 2.5.
    CDouble formula("5*0,5");
    formula.GetValue();
    CDouble number(2.5);
    EXPECT_FALSE(formula == number) << "a formula is not the number of its value";
    EXPECT_TRUE(formula == 2.5);
    EXPECT_FALSE(formula != 2.5);
}

TEST(CDoubleTest, ComparisonsUseTheStoredValueOfTheRightSide)
{
    CTRXParser parser;
    parser.SetVariable("x", "", "", 10.0);
    CDouble left(5.0, &parser);
    CDouble right(0.0, &parser);
    right.SetFromString("x*1");    // formula of value 10
    // The right side's stored value is set to 1 while its formula would give 10; comparing two
    // CDoubles uses it unevaluated, so 5 > 1.
    right.m_dValue = 1.0;          // stored value differs from what it would evaluate to
    EXPECT_FALSE(left < right);
    EXPECT_TRUE(left > right);
    EXPECT_TRUE(left >= right);
    EXPECT_FALSE(left <= right);
    EXPECT_EQ(1.0, right.m_dValue) << "the right side is not evaluated";

    // Comparing the CDouble against a plain number evaluates it first, which is why the stored
    // value is 10 afterwards.
    EXPECT_TRUE(right < 11);
    EXPECT_TRUE(right <= 10.0);
    EXPECT_TRUE(right > 9.5);
    EXPECT_TRUE(right >= 10);
    EXPECT_EQ(10.0, right.m_dValue) << "the left side is evaluated";
}

TEST(CDoubleTest, ArithmeticEvaluatesBothSidesInItsOrder)
{
    // The parser's warnings tell which side was evaluated last.
    CTRXParser parser;
    // l1 and r1 are undefined, so each evaluation warns about its own operand; with * and + the
    // left side is evaluated last, with - and / the right side.
    CDouble left(0.0, &parser), right(0.0, &parser);
    left.SetFromString("l1");
    right.SetFromString("r1");

    const struct
    {
        double (*apply)(CDouble&, CDouble&);
        const char* lastWarning;
    } cases[] = {
        { [](CDouble& a, CDouble& b) { return a * b; }, "'l1' nicht definiert" },
        { [](CDouble& a, CDouble& b) { return a + b; }, "'l1' nicht definiert" },
        { [](CDouble& a, CDouble& b) { return a - b; }, "'r1' nicht definiert" },
        { [](CDouble& a, CDouble& b) { return a / b; }, "'r1' nicht definiert" },
    };
    for (const auto& c : cases) {
        c.apply(left, right);
        EXPECT_EQ(c.lastWarning, FirstWarning(parser));
    }

    CDouble six(6.0), three(3.0);
    EXPECT_EQ(18.0, six * three);
    EXPECT_EQ(9.0, six + three);
    EXPECT_EQ(3.0, six - three);
    EXPECT_EQ(2.0, six / three);
    EXPECT_EQ(12.0, six * 2);
    EXPECT_EQ(7.5, six + 1.5);
    EXPECT_EQ(5.0, six - 1);
    EXPECT_EQ(1.5, six / 4.0);
    // Division does not check for zero: 6 / 0 gives infinity.
    CDouble zero(0.0);
    EXPECT_TRUE(std::isinf(six / zero)) << "no zero check";
}

TEST(CDoubleTest, CompoundAssignmentMakesAPlainNumber)
{
    CTRXParser parser;
    const struct
    {
        void (*apply)(CDouble&);
        double expected;
    } cases[] = {
        { [](CDouble& d) { d *= 2.0; }, 6.0 },
        { [](CDouble& d) { d += 2.0; }, 5.0 },
        { [](CDouble& d) { d -= 2.0; }, 1.0 },
        { [](CDouble& d) { d /= 2.0; }, 1.5 },
    };
    for (const auto& c : cases) {
        CDouble value(0.0, &parser);
        // "1+2" stays a formula because 3 differs from its leading 1; each compound operator
        // evaluates it to 3, applies its operand, e.g. 3/2 = 1.5, and leaves a plain number with
        // no text and the same parser.
        value.SetFromString("1+2");
        ASSERT_FALSE(value.m_bIsNumber);
        c.apply(value);
        EXPECT_TRUE(value.m_bIsNumber);
        EXPECT_TRUE(value.m_strText.IsEmpty());
        EXPECT_EQ(c.expected, value.m_dValue);
        EXPECT_EQ(&parser, value.m_pParser);
    }
}

TEST(CDoubleTest, AssignmentFromNumberDropsTheFormula)
{
    CTRXParser parser;
    // Assigning a double drops the formula text but keeps the parser; assigning another CDouble
    // copies that object's parser onto the target.
    CDouble value(0.0, &parser);
    value.SetFromString("2*3");
    value = 1.5;
    EXPECT_TRUE(value.m_bIsNumber);
    EXPECT_TRUE(value.m_strText.IsEmpty());
    EXPECT_EQ(1.5, value.GetValue());
    EXPECT_EQ(&parser, value.m_pParser);

    CDouble other;
    other = value;
    EXPECT_EQ(&parser, other.m_pParser) << "assignment from a CDouble copies the parser";
}

TEST(CDoubleTest, DocumentRoundTripOfFormula)
{
    CTestDocument doc;
    const int hRoot = doc.Root();
    ASSERT_NE(0, hRoot);
    CTRXParser parser;
    parser.SetVariable("a", "", "", 2.0);

    CDouble value(0.0, &parser);
    value.SetFromString("2,5*a");
    // The text is replaced with a comma form so that WriteXml has to convert it: the element gets
    // the value 5, one child "laenge" whose exp holds "a*2.5", and the object's own text is
    // rewritten with the point.
    value.m_strText = "a*2,5";
    value.WriteXml(hRoot, "laenge");
    EXPECT_EQ(5.0, NORVIK_GetDouble(hRoot, "laenge"));
    EXPECT_EQ(1, doc.CountChildren(hRoot, "laenge"));
    const int hChild = NORVIK_FindFirstChild(hRoot, "laenge");
    EXPECT_STREQ("a*2.5", NORVIK_GetString(hChild, "exp"));
    EXPECT_STREQ("a*2.5", (LPCSTR)value.m_strText) << "the object keeps the point";

    value.WriteXml(hRoot, "laenge");
    EXPECT_EQ(1, doc.CountChildren(hRoot, "laenge")) << "rewriting leaves one formula child";

    // Reading back gives a formula with the stored value 5 and the default parser; only after the
    // test's parser is attached does GetValue follow a=4 to 10.
    CDouble read = ReadCDouble(hRoot, "laenge");
    EXPECT_FALSE(read.m_bIsNumber);
    EXPECT_STREQ("a*2.5", (LPCSTR)read.m_strText);
    EXPECT_EQ(5.0, read.m_dValue);
    EXPECT_EQ(&g_DefaultParser, read.m_pParser);

    read.m_pParser = &parser;
    parser.SetVariable("a", "", "", 4.0);
    EXPECT_EQ(10.0, read.GetValue());
}

TEST(CDoubleTest, DocumentRoundTripOfNumberRemovesOldFormula)
{
    CTestDocument doc;
    const int hRoot = doc.Root();
    CDouble formula("1+1");
    formula.WriteXml(hRoot, "d");
    ASSERT_EQ(1, doc.CountChildren(hRoot, "d"));

    // The formula left a child; writing a plain number through WriteCDouble must remove it, and
    // 0.1 must read back as exactly the same double.
    CDouble number(0.1);
    WriteCDouble(hRoot, "d", number);
    EXPECT_EQ(0, doc.CountChildren(hRoot, "d"));
    CDouble read = ReadCDouble(hRoot, "d");
    EXPECT_TRUE(read.m_bIsNumber);
    EXPECT_TRUE(read.m_strText.IsEmpty());
    EXPECT_EQ(0.1, read.m_dValue) << "the value survives exactly";
}

TEST(CDoubleTest, ReadXmlTurnsCommasIntoSeparators)
{
    CTestDocument doc;
    const int hRoot = doc.Root();
    NORVIK_SetDouble(hRoot, "m", 3.0);
    // The document's formula uses a comma between arguments; ReadXml turns it into a semicolon,
    // takes the stored 3 as its value without evaluating, and keeps the object's parser.
    NORVIK_SetString(NORVIK_AddChildElement(hRoot, "m"), "exp", "min(a,b)");
    CTRXParser parser;
    CDouble value(0.0, &parser);
    value.ReadXml(hRoot, "m");
    EXPECT_FALSE(value.m_bIsNumber);
    EXPECT_STREQ("min(a;b)", (LPCSTR)value.m_strText);
    EXPECT_EQ(3.0, value.m_dValue);
    EXPECT_EQ(&parser, value.m_pParser) << "reading keeps the parser";
}

TEST(CDoubleTest, ReadWithDefault)
{
    CTestDocument doc;
    const int hRoot = doc.Root();
    NORVIK_SetDouble(hRoot, "null", 0.0);
    NORVIK_SetDouble(hRoot, "zwei", 2.0);
    const CDouble fallback(7.0);

    // ReadCDoubleWithDefault returns the fallback when the entry is missing, or when it is zero
    // and zero is not allowed; otherwise it returns the stored value.
    EXPECT_EQ(7.0, ReadCDoubleWithDefault(hRoot, "fehlt", fallback, TRUE).m_dValue) << "missing";
    EXPECT_EQ(7.0, ReadCDoubleWithDefault(hRoot, "null", fallback, FALSE).m_dValue) << "zero not allowed";
    EXPECT_EQ(0.0, ReadCDoubleWithDefault(hRoot, "null", fallback, TRUE).m_dValue) << "zero allowed";
    EXPECT_EQ(2.0, ReadCDoubleWithDefault(hRoot, "zwei", fallback, FALSE).m_dValue);
}
