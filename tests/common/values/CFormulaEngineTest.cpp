// Formula language: grammar, values, messages with their codes, and the exception texts.
#include "CFormulaEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "NormalizeFormula.h"

namespace {

// The table values never include this number, so a value still equal to it after evaluation shows
// that ParseAll never returned.
const double kNoValue = -12345.0;   // sentinel: a failed evaluation gives no value

// Gathers what one evaluation produced: whether ParseAll returned, its value, the exception text,
// and the codes and texts the engine recorded.
struct Outcome
{
    bool ok = false;
    double value = kNoValue;
    std::string error;      // exception text
    std::string codes;      // "0x20 0x80"
    std::string messages;   // joined with " | "
};

// Evaluates a formula as typed, with u = 3, v = 2 and z = 0 defined.
Outcome EvaluateTyped(const std::string& typed)
{
    // The typed text is normalised first. The tests below show that this changes how "-2^2" is
    // read and that it breaks up "+=" and "-=".
    CFormulaEngine engine(NormalizeFormulaText(typed.c_str()));
    engine.SetSymbol("u", 3.0);
    engine.SetSymbol("v", 2.0);
    engine.SetSymbol("z", 0.0);
    Outcome outcome;
    // ParseAll throws std::runtime_error on failure, so value and ok are only set when it returns.
    try {
        outcome.value = engine.ParseAll();
        outcome.ok = true;
    } catch (const std::runtime_error& error) {
        outcome.error = error.what();
    }
    // Each code is written in hex, so codes 0x20 and 0x80 give "0x20 0x80". Message i belongs to
    // code i, which is why both vectors are read with the same index.
    char code[16];
    for (size_t i = 0; i < engine.m_codes.size(); ++i) {
        snprintf(code, sizeof(code), "0x%x", engine.m_codes[i]);
        outcome.codes += (i ? " " : "") + std::string(code);
        outcome.messages += (i ? " | " : "") + engine.m_messages[i];
    }
    return outcome;
}

// Infinite results are compared exactly in the table test, because a tolerance scaled by infinity
// would accept any value.
const double kInf = std::numeric_limits<double>::infinity();

struct ValueCase
{
    const char* text;
    double value;
    const char* codes;
    const char* messages;
    const char* why;
};

// Each row holds the typed text, the expected value, codes, messages and a reason. For example "3
// < 2 < 1" compares 3 < 2 to get 0, then 0 < 1 to get 1. In "x1e-3" the name "x1e" is undefined,
// counts as 0 and gives 0 - 3 = -3. "a = 3; a * 2" still reports code 0x20 even though the
// assignment works.
const ValueCase kValueCases[] = {
    { "2^3^2",                 64.0,   "", "", "power is left-associative" },
    { "-2^2",                  -4.0,   "", "", "sign applies to the power" },
    { "2*-3",                  -6.0,   "", "", "sign after an operator" },
    { "2^-1",                  0.5,    "", "", "negative exponent" },
    { "-u^2",                  -9.0,   "", "", "negated power of a variable" },
    { "!0",                    1.0,    "", "", "not of zero" },
    { "!5",                    0.0,    "", "", "not of non-zero" },
    { "!z^2",                  1.0,    "", "", "not binds tighter than power" },
    { "!z^0",                  1.0,    "", "", "(!0)^0, not !(0^0)" },
    { "!v^-1",                 kInf,   "", "", "(!2)^-1, not !(2^-1)" },
    { "1 < 2 < 3",             1.0,    "", "", "chain compares the previous result" },
    { "3 < 2 < 1",             1.0,    "", "", "0 < 1 after the first comparison" },
    { "1 || 0 && 0",           0.0,    "", "", "&& and || share one level, left to right" },
    { "3 == 3.0",              1.0,    "", "", "equality of values" },
    { "1 != 2",                1.0,    "", "", "inequality" },
    { "2 <= 2",                1.0,    "", "", "less or equal" },
    { "2 >= 3",                0.0,    "", "", "greater or equal" },
    { "1 + 2 * 3",             7.0,    "", "", "product before sum" },
    { "(1 + 2) * 3",           9.0,    "", "", "brackets" },
    { "10 - 4 - 3",            3.0,    "", "", "difference is left-associative" },
    { "a = 3; a * 2",          6.0,    "0x20", "'a' nicht definiert", "assignment to a new name" },
    { "x + 1",                 1.0,    "0x20", "'x' nicht definiert", "undefined variable counts 0" },
    { "1,5 * 2",               3.0,    "", "", "decimal comma" },
    { "min(1,5; 2)",           1.5,    "", "", "comma inside a call is a decimal comma" },
    { ".5 + 1",                1.5,    "", "", "leading point" },
    { "u.GT.v",                1.0,    "", "", "Fortran-style comparison" },
    { "u.lt.v",                0.0,    "", "", "lower-case word" },
    { ".TRUE. .AND. .FALSE.",  0.0,    "", "", "Fortran-style logic" },
    { ".true. .or. .false.",   1.0,    "", "", "lower-case logic" },
    { "(1; 2)",                2.0,    "", "", "a list has the value of its last part" },
    { "u *= 2",                6.0,    "", "", "compound multiplication" },
    { "u /= 2",                1.5,    "", "", "compound division" },
    { "u = u + 1; u",          4.0,    "", "", "assignment changes the value" },
    { "5/0.0000001",           5e7,    "", "", "small divisor is no division by zero" },
    { "pi",                    3.141592653589793, "", "", "constant pi" },
    { "e",                     2.718281828459045, "", "", "constant e" },
    { "0^-1",                  kInf,   "", "", "infinity is no error" },
    { "1e999",                 kInf,   "", "", "literal beyond the range" },
    { "2*1e3",                 2000.0, "", "", "unsigned exponent" },
    { "2*1e-3",                0.002,  "", "", "signed exponent inside a formula" },
    { "1,5E+2 + 1",            151.0,  "", "", "signed exponent with decimal comma" },
    { "1.e-3",                 0.001,  "", "", "exponent after a trailing point" },
    { "1. + 1",                2.0,    "", "", "number ending in a point" },
    { "x1e-3",                 -3.0,   "0x20", "'x1e' nicht definiert", "a name ending in e is no exponent" },
    { "e-1",                   1.718281828459045, "", "", "e followed by a sign is the constant" },
    { "if(z; 1; 2)",           2.0,    "", "", "if with false condition" },
    { "  7  ",                 7.0,    "", "", "blanks around" },
    { "1\t+\r\n2",             3.0,    "", "", "white space" },
};

struct FailureCase
{
    const char* text;
    const char* codes;
    const char* messages;
    const char* error;
    const char* why;
};

// Each row pairs the recorded German message with the English exception text. "w -= 1" shows that
// messages add up, first the undefined name and then the "=", while the exception carries only the
// last error. "if(z; 1/z; 0)" fails because both branches are evaluated.
const FailureCase kFailureCases[] = {
    { "",            "0x80", "Unerwartetes Symbol: <end of expression>",
                     "Unexpected token: <end of expression>", "empty text" },
    { "5 +",         "0x80", "Unerwartetes Symbol: <end of expression>",
                     "Unexpected token: <end of expression>", "operand missing" },
    { "+5",          "0x80", "Unerwartetes Symbol: +", "Unexpected token: +", "no unary plus" },
    { "2 3",         "0x100", "Unerwartete Zeichen: 3", "Unexpected text at end of expression: 3",
                     "two numbers" },
    { "2x",          "0x100", "Unerwartete Zeichen: x", "Unexpected text at end of expression: x",
                     "no implicit multiplication" },
    { "SIN(1)",      "0x10", "'SIN' nicht implementiert.", "Function 'SIN' not implemented.",
                     "names are case-sensitive" },
    { "foo(x)",      "0x10", "'foo' nicht implementiert.", "Function 'foo' not implemented.",
                     "unknown function, arguments not read" },
    { "sin(1; 2)",   "0x200", "')' erwartet.", "')' expected.", "too many arguments" },
    { "min(1)",      "0x200", "';' erwartet.", "';' expected.", "too few arguments" },
    { "(1 + 2",      "0x200", "')' erwartet.", "')' expected.", "bracket not closed" },
    { "u -= 1",      "0x80", "Unerwartetes Symbol: =", "Unexpected token: =", "-= is split by the blanks" },
    { "u += 1",      "0x80", "Unerwartetes Symbol: =", "Unexpected token: =", "+= is split by the blanks" },
    { "w -= 1",      "0x20 0x80", "'w' nicht definiert | Unerwartetes Symbol: =", "Unexpected token: =",
                     "earlier messages stay" },
    { "5/0",         "0x40", "Division durch Null.", "Divide by zero", "division by zero" },
    { "5/(1-1)",     "0x40", "Division durch Null.", "Divide by zero", "computed zero divisor" },
    { "u /= 0",      "0x40", "Division durch Null.", "Divide by zero", "compound division by zero" },
    { "if(z; 1/z; 0)", "0x40", "Division durch Null.", "Divide by zero", "if evaluates both branches" },
    { "1.2.3",       "0x4", "Fehlerhaftes Zahlenformat: '1.2.3'", "Bad numeric literal: 1.2.3",
                     "two points" },
    { "2e",          "0x4", "Fehlerhaftes Zahlenformat: '2e'", "Bad numeric literal: 2e", "exponent without digits" },
    { "3 $ 4",       "0x8", "Unerlaubtes Zeichen ('$')", "Unexpected character: $", "illegal character" },
    { "3#4",         "0x8", "Unerlaubtes Zeichen ('#')", "Unexpected character: #", "# is no decimal point" },
    { "1 & 0",       "0x8", "Unerlaubtes Zeichen ('&')", "Unexpected character: &", "single &" },
    { "1 | 0",       "0x8", "Unerlaubtes Zeichen ('|')", "Unexpected character: |", "single |" },
    { "2 * ä",       "0x8", "Unerlaubtes Zeichen ('ä')", "Unexpected character: ä", "umlaut is no letter" },
    { "1 +\x01",     "0x8", "Unerlaubtes Zeichen (ASCII 1)", "Unexpected character (decimal 1)",
                     "control character" },
    { "\x1f",        "0x8", "Unerlaubtes Zeichen (ASCII 31)", "Unexpected character (decimal 31)",
                     "last control character" },
    { "u.Lt.v",      "0x8", "Unerlaubtes Zeichen ('.')", "Unexpected character: .",
                     "mixed-case word is not replaced" },
    { ")",           "0x80", "Unerwartetes Symbol: )", "Unexpected token: )", "closing bracket first" },
    { "== 1",        "0x80", "Unerwartetes Symbol: ==", "Unexpected token: ==", "operator first" },
    { "* / ^",       "0x80", "Unerwartetes Symbol: *", "Unexpected token: *", "only operators" },
};

}  // namespace

TEST(CFormulaEngineTest, EvaluatesTable)
{
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.text);
        const Outcome outcome = EvaluateTyped(c.text);
        EXPECT_TRUE(outcome.ok) << c.why << ": " << outcome.error;
        // The tolerance is relative for values above 1 and absolute below, so 5e7 allows a
        // difference of 5e-5 and 0.002 allows 1e-12.
        if (std::isinf(c.value))
            EXPECT_EQ(c.value, outcome.value) << c.why;
        else
            EXPECT_NEAR(c.value, outcome.value, 1e-12 * std::fmax(1.0, std::fabs(c.value))) << c.why;
        EXPECT_EQ(c.codes, outcome.codes) << c.why;
        EXPECT_EQ(c.messages, outcome.messages) << c.why;
    }
}

TEST(CFormulaEngineTest, FailsWithMessageCodeAndExceptionText)
{
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.text);
        const Outcome outcome = EvaluateTyped(c.text);
        EXPECT_FALSE(outcome.ok) << c.why;
        // The value must still be kNoValue, which shows that ParseAll threw before anything was
        // assigned.
        EXPECT_EQ(kNoValue, outcome.value) << c.why;
        EXPECT_EQ(c.codes, outcome.codes) << c.why;
        EXPECT_EQ(c.messages, outcome.messages) << c.why;
        EXPECT_EQ(c.error, outcome.error) << c.why;
    }
}

TEST(CFormulaEngineTest, RestOfTextIsQuotedFromTheOffendingToken)
{
    const Outcome outcome = EvaluateTyped("1 + 2) * 3");
    EXPECT_FALSE(outcome.ok);
    // The quoted rest starts at the token that could not be used: after "1 + 2" the ")" and
    // everything behind it appear.
    EXPECT_EQ("Unerwartete Zeichen: ) * 3", outcome.messages);
}

TEST(CFormulaEngineTest, LoadedValueHidesConstant)
{
    // Loaded symbols take precedence over the built-in constants, so "e * pi" gives 2 * 3 = 6.
    CFormulaEngine engine("e * pi");
    engine.SetSymbol("e", 2.0);
    engine.SetSymbol("pi", 3.0);
    EXPECT_EQ(6.0, engine.ParseAll());
}

TEST(CFormulaEngineTest, SharedTableIsSeenAndNeverChanged)
{
    // The engine reads from the shared table but keeps its own writes. L = 4 * 2 = 8, and q is
    // undefined and counts as 0, giving 8. The shared map keeps L = 4 and gains no q, and the
    // engine's table holds no "e".
    const CFormulaEngine::SymbolMap shared = { { "L", 4.0 }, { "pi", 3.141592653589793 } };
    CFormulaEngine engine("L = L * 2; L + q");
    engine.UseSharedSymbols(&shared);
    EXPECT_EQ(8.0, engine.ParseAll());
    EXPECT_EQ(4.0, shared.at("L")) << "assignments stay in the evaluation";
    EXPECT_EQ(0u, shared.count("q")) << "undefined names stay in the evaluation";
    EXPECT_EQ(8.0, engine.GetSymbols().at("L"));
    EXPECT_EQ(0u, engine.GetSymbols().count("e")) << "the shared table replaces the constants";
}

TEST(CFormulaEngineTest, EvaluateReplacesTheFormula)
{
    // Evaluate parses a new text in place of the constructor's formula and throws on failure just
    // as ParseAll does.
    CFormulaEngine engine("1 + 1");
    EXPECT_EQ(2.0, engine.ParseAll());
    EXPECT_EQ(12.0, engine.Evaluate("3 * 4"));
    EXPECT_THROW(engine.Evaluate("3 *"), std::runtime_error);
}

TEST(CFormulaEngineTest, SignedNumberOnlyWhereAnOperandStarts)
{
    // Without normalisation the scanner reads a sign glued to a digit as part of the number.
    CFormulaEngine engine("-2^2");
    EXPECT_EQ(4.0, engine.ParseAll());
    EXPECT_EQ(1.0, engine.Evaluate("3-2")) << "after an operand the sign is an operator";
}

TEST(CFormulaEngineTest, CompoundAssignmentsOfAnUnnormalisedText)
{
    // Only "*=" and "/=" survive normalisation; the engine itself knows all four.
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        { "u += 2", 5.0 }, { "u -= 2", 1.0 }, { "u *= 2", 6.0 }, { "u /= 2", 1.5 },
        { "u = 2; u", 2.0 }, { "u -= 1; u -= 1; u", 1.0 }, { "(u += 1) * 2", 8.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CFormulaEngine engine(c.text);
        engine.SetSymbol("u", 3.0);
        EXPECT_EQ(c.value, engine.ParseAll());
        EXPECT_TRUE(engine.m_messages.empty());
    }
}

// Builds nLevels openings, then the inner text, then nLevels closings, so Nested("(", "1", ")", 2)
// gives "((1))".
std::string Nested(const char* pszOpen, const char* pszInner, const char* pszClose, int nLevels)
{
    std::string text;
    for (int i = 0; i < nLevels; ++i)
        text += pszOpen;
    text += pszInner;
    for (int i = 0; i < nLevels; ++i)
        text += pszClose;
    return text;
}

TEST(CFormulaEngineTest, DeepNestingIsEvaluated)
{
    struct Case { std::string text; double value; const char* why; };
    const int limit = CFormulaEngine::MAX_NESTING;
    // The limit row shows that exactly MAX_NESTING brackets are still accepted. "(1+" nested 1,000
    // times adds 1,000 ones to the inner 1, giving 1001, and the 999 chained assignments all store
    // 7 in u.
    const Case kCases[] = {
        { Nested("(", "1", ")", 100), 1.0, "100 brackets around a number" },
        { Nested("(", "1", ")", 1000), 1.0, "1,000 brackets" },
        { Nested("(", "2", ")", limit), 2.0, "as many brackets as allowed; the number is no level" },
        { Nested("abs(", "3", ")", 1000), 3.0, "1,000 calls" },
        { Nested("max(0;", "4", ")", 1000), 4.0, "1,000 calls with two arguments" },
        { Nested("-", "5", "", 1000), 5.0, "1,000 signs" },
        { Nested("!", "0", "", 1000), 0.0, "1,000 times not" },
        { Nested("(1+", "1", ")", 1000), 1001.0, "1,000 brackets, each with a sum" },
        { Nested("u=", "7", "", 999) + ";u", 7.0, "999 assignments" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const Outcome outcome = EvaluateTyped(c.text);
        EXPECT_TRUE(outcome.ok) << outcome.messages;
        EXPECT_EQ(c.value, outcome.value);
    }
}

TEST(CFormulaEngineTest, NestingDepthIsLimited)
{
    const int limit = CFormulaEngine::MAX_NESTING;
    // One level past the limit fails, and so do texts far beyond it, all with code 0x400 as the
    // only message. In the unbalanced texts, such as 100,000 "(" or "sin(" followed by 5,000 "(",
    // the depth error comes before any missing ")" is reported.
    for (const std::string& text : { Nested("(", "1", ")", limit + 1),
                                     Nested("sin(", "1", ")", limit + 1),
                                     std::string(100000, '('),
                                     Nested("(", "1", ")", 100000),
                                     Nested("sin(", "1", ")", 100000),
                                     std::string(100000, '-') + "1",
                                     std::string(100000, '!') + "1",
                                     Nested("u=", "1", "", 100000),
                                     std::string("sin(") + std::string(5000, '(') }) {
        // The trace shows only the first ten characters and the length, because the full text is
        // too long to print.
        SCOPED_TRACE(text.substr(0, 10) + " (" + std::to_string(text.size()) + " characters)");
        const Outcome outcome = EvaluateTyped(text);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ("0x400", outcome.codes);
        EXPECT_EQ("Formel zu tief verschachtelt.", outcome.messages);
        EXPECT_EQ("Expression nested too deeply.", outcome.error);
    }
}

TEST(CFormulaEngineTest, LongFlatTextIsEvaluated)
{
    // 50,000 additions sit at one level and involve no nesting, so length alone does not reach the
    // depth limit; 0 plus 50,000 ones gives 50000.
    std::string text = "0";
    for (int i = 0; i < 50000; ++i)
        text += "+1";
    const Outcome outcome = EvaluateTyped(text);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(50000.0, outcome.value);
}
