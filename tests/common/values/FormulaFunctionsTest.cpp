// Functions a formula may call, the angle unit read at load, and the random numbers.
#include "FormulaFunctions.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "CTRXParser.h"

namespace {

// A failed Evaluate must leave the output untouched; the table test checks that the value still
// equals this sentinel.
const double kSentinel = -12345.0;
// NaN and infinity expectations are compared apart from EXPECT_NEAR: a NaN equals nothing, and the
// difference of two infinities is not a number.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// With ok false, Evaluate must return FALSE and give exactly one warning, with code 4 and this
// text.
struct Case
{
    const char* formula;
    bool ok;
    double value;        // when ok
    const char* warning; // when not ok
};

// None of these depends on the angle unit.
const Case kCases[] = {
    { "abs(-2.5)",            true,  2.5, "" },
    { "sqrt(16)",             true,  4.0, "" },
    { "sqrt(-1)",             false, 0.0, "Fehler in sqrt" },
    { "log(0)",               true,  -kInf, "" },
    { "log(exp(2))",          true,  2.0, "" },
    { "log(-1)",              false, 0.0, "Fehler in log" },
    { "log10(1000)",          true,  3.0, "" },
    { "log10(-0.5)",          false, 0.0, "Fehler in log10" },
    { "acos(1.0000001)",      false, 0.0, "Fehler in acos" },
    { "asin(-1.5)",           false, 0.0, "Fehler in asin" },
    { "mod(7; 3)",            true,  1.0, "" },
    { "mod(-7; 3)",           true,  -1.0, "" },
    { "mod(7; 0)",            false, 0.0, "Divide by zero in mod" },
    { "int(-2.7)",            true,  -2.0, "" },
    { "int(2.7)",             true,  2.0, "" },
    { "int(3e10)",            true,  -2147483648.0, "" },
    { "int(-3e10)",           true,  -2147483648.0, "" },
    { "int(2147483647.9)",    true,  2147483647.0, "" },
    { "int(-2147483648.9)",   true,  -2147483648.0, "" },
    { "int(0^-1)",            true,  -2147483648.0, "" },
    { "min(2; 2)",            true,  2.0, "" },
    { "min(3; 2)",            true,  2.0, "" },
    { "max(1; 3)",            true,  3.0, "" },
    { "pow(2; 10)",           true,  1024.0, "" },
    { "if(0; 1; 2)",          true,  2.0, "" },
    { "if(-1; 1; 2)",         true,  1.0, "" },
    { "ceil(1.2)",            true,  2.0, "" },
    { "floor(-1.2)",          true,  -2.0, "" },
    { "exp(0)",               true,  1.0, "" },
    { "cosh(0) + sinh(0) + tanh(0)", true, 1.0, "" },
    { "coth(1)",              true,  1.0 / std::tanh(1.0), "" },
    { "arsinh(sinh(0.5))",    true,  0.5, "" },
    { "arcosh(cosh(2))",      true,  2.0, "" },
    { "artanh(tanh(0.3))",    true,  0.3, "" },
    { "arcoth(coth(0.7))",    true,  0.7, "" },
    { "arcosh(0.5)",          true,  kNaN, "" },
    { "grad(pi)",             true,  180.0, "" },
    { "rad(180)",             true,  3.141592653589793, "" },
    { "ndate(1; 3; 2000) - ndate(28; 2; 2000)", true, 2.0, "" },
    { "ndate(1; 3; 1900) - ndate(28; 2; 1900)", true, 2.0, "" },  // every fourth year counts as a leap year
    { "ndate(1; 1; 2001) - ndate(1; 1; 2000)",  true, 366.0, "" },
    { "ndate(1; 1; 2000)",    true,  109514.0, "" },
    { "ndate(1,5; 1; 2000)",  true,  109514.5, "" },
    { "rand(0)",              true,  0.0, "" },
    { "rand(-3)",             true,  0.0, "" },
    { "rand(1)",              true,  0.0, "" },
    { "percent(0)",           true,  0.0, "" },
    { "percent(0.9)",         true,  0.0, "" },
    { "percent(100)",         true,  1.0, "" },
    { "roll(0; 6)",           true,  0.0, "" },
    { "roll(-2; 6)",          true,  0.0, "" },
    { "roll(4; 0)",           true,  4.0, "" },
    { "roll(5; 1)",           true,  5.0, "" },
    { "roll(2000000; 6)",     false, 0.0, "Fehler in roll" },
};

}  // namespace

// The table shows these results: mod keeps the dividend's sign (-7 mod 3 is -1), int truncates
// toward zero, and int turns any value outside the int range, including 0^-1, into -2147483648.
// log(0) gives -inf and arcosh(0.5) gives NaN without a warning, while log(-1) fails. A comma in
// "1,5" is a decimal mark and arguments are split by semicolons.
TEST(FormulaFunctionsTest, EvaluatesTable)
{
    CTRXParser parser;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.formula);
        // Reset for every case, so a failing case is checked against its own untouched value.
        double value = kSentinel;
        const BOOL ok = parser.Evaluate(c.formula, &value);
        EXPECT_EQ(c.ok, ok != FALSE);
        if (!c.ok) {
            EXPECT_EQ(kSentinel, value);
            // Asserted because the next lines index warning 0.
            ASSERT_EQ(1, parser.m_warnings.GetSize());
            EXPECT_EQ(4, parser.m_warnings[0].m_nCode);
            EXPECT_STREQ(c.warning, (LPCSTR)parser.m_warnings[0].m_strText);
        } else if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else if (std::isinf(c.value)) {
            EXPECT_EQ(c.value, value);
        } else {
            EXPECT_NEAR(c.value, value, 1e-9);
            // Only finite results also require that no warning was given.
            EXPECT_EQ(0, parser.m_warnings.GetSize());
        }
    }
}

// Each name is found only in the table for its own argument count. The lookup is case-sensitive,
// so "Sin" is not found.
TEST(FormulaFunctionsTest, EveryNameIsInExactlyOneTable)
{
    const char* const one[] = { "abs", "acos", "asin", "atan", "acot", "arcosh", "arsinh", "artanh", "arcoth",
                                "ceil", "cos", "cosh", "cot", "coth", "exp", "floor", "log", "log10", "sin",
                                "sinh", "tan", "tanh", "sqrt", "int", "rand", "percent", "rad", "grad" };
    const char* const two[] = { "min", "max", "mod", "pow", "roll" };
    const char* const three[] = { "if", "ndate" };
    for (const char* name : one) {
        SCOPED_TRACE(name);
        EXPECT_NE(nullptr, FindFormulaFunction1(name));
        EXPECT_EQ(nullptr, FindFormulaFunction2(name));
        EXPECT_EQ(nullptr, FindFormulaFunction3(name));
    }
    for (const char* name : two) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, FindFormulaFunction1(name));
        EXPECT_NE(nullptr, FindFormulaFunction2(name));
    }
    for (const char* name : three) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, FindFormulaFunction1(name));
        EXPECT_NE(nullptr, FindFormulaFunction3(name));
    }
    EXPECT_EQ(nullptr, FindFormulaFunction1("Sin"));
}

TEST(FormulaFunctionsTest, TruncatesToInt)
{
    // Values inside the int range are truncated toward zero (-0.9 gives 0). 2147483648.0, one past
    // INT_MAX, gives INT_MIN, as do huge values, NaN and negative infinity.
    const struct { double x; int expected; } cases[] = {
        { 0.0, 0 }, { -0.9, 0 }, { 2147483647.0, INT_MAX }, { 2147483648.0, INT_MIN },
        { -2147483648.0, INT_MIN }, { -2147483649.0, INT_MIN }, { 1e300, INT_MIN }, { kNaN, INT_MIN },
        { -kInf, INT_MIN },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.expected, TruncateToInt(c.x));
    }
}

TEST(FormulaFunctionsTest, RandomBelowStaysInRange)
{
    // A fixed seed makes the draws the same on every run, so the range and frequency checks cannot
    // change between runs.
    srand(1);
    bool seenLow = false, seenHigh = false;
    // With 10000 draws from seven values, both ends 0 and 6 must appear, and no draw may leave
    // 0..6.
    for (int i = 0; i < 10000; ++i) {
        const int r = RandomBelow(7);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 6);
        seenLow = seenLow || r == 0;
        seenHigh = seenHigh || r == 6;
    }
    EXPECT_TRUE(seenLow && seenHigh);
    // A bound of zero or below gives 0 and no draw.
    EXPECT_EQ(0, RandomBelow(0));
    EXPECT_EQ(0, RandomBelow(INT_MIN));
}

TEST(FormulaFunctionsTest, PercentHasPChancesInHundred)
{
    srand(2);
    const int draws = 200000;
    for (int p : { 1, 30, 99 }) {
        SCOPED_TRACE(p);
        int hits = 0;
        for (int i = 0; i < draws; ++i)
            hits += RandomPercent(p) ? 1 : 0;
        // Over 200000 draws the share of hits must lie within 0.004 of p/100; for p = 30 that is
        // between 0.296 and 0.304.
        EXPECT_NEAR(p / 100.0, static_cast<double>(hits) / draws, 0.004);
    }
    // A chance of zero or below never hits, and one of 100 or more always hits.
    EXPECT_FALSE(RandomPercent(0));
    EXPECT_FALSE(RandomPercent(INT_MIN));
    EXPECT_TRUE(RandomPercent(100));
    EXPECT_TRUE(RandomPercent(INT_MAX));
}

TEST(FormulaFunctionsTest, RollDiceSumsThrows)
{
    srand(3);
    bool seen3 = false, seen18 = false;
    // Three six-sided dice sum to between 3 and 18, and 20000 throws must reach both ends.
    for (int i = 0; i < 20000; ++i) {
        const int sum = RollDice(3, 6);
        ASSERT_GE(sum, 3);
        ASSERT_LE(sum, 18);
        seen3 = seen3 || sum == 3;
        seen18 = seen18 || sum == 18;
    }
    EXPECT_TRUE(seen3 && seen18);
    EXPECT_EQ(0, RollDice(0, 6));
    // Zero throws give 0. A die with -1 sides counts one per throw, so four throws give 4, just as
    // roll(5; 1) gives 5 in the table.
    EXPECT_EQ(4, RollDice(4, -1));
    // RollDice caps its sum at INT_MAX, while roll(2000000; 6) in the table is refused with a
    // warning.
    EXPECT_EQ(INT_MAX, RollDice(200000, INT_MAX)) << "a sum beyond the int range saturates";

    CTRXParser parser;
    double value = kSentinel;
    // The same sum reached through the parser must stay within 3..18.
    ASSERT_TRUE(parser.Evaluate("roll(3; 6)", &value));
    EXPECT_GE(value, 3.0);
    EXPECT_LE(value, 18.0);
}

// Angle unit: read from the registry once per load of a module; a text that names no unit is
// named in a warning of each formula whose function uses it. Each case loads a module of its
// own, since this program's unit may already have been read.
namespace {

// The angleUnit value under this HKEY_CURRENT_USER key is what the module reads when it loads.
const char* const kAngleKey = "Software\\TRX\\kalvon2005";

// These match the three exports fetched from formula_test_dll.dll. The first evaluates a formula
// into a value and fills a warning buffer of the given size; the second returns the unit that was
// read; the third returns a formula's value alone.
typedef BOOL (*PFNEVALUATE)(const char*, double*, char*, int);
typedef int (*PFNANGLEUNIT)();
typedef double (*PFNDEFINEDVALUE)(const char*);

// Null deletes the value. A text is written as REG_SZ with its terminating zero, which is why the
// length is strlen plus one. RegCreateKeyExA creates the key if it is missing.
void SetAngleUnitValue(const char* text)
{
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kAngleKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL,
                                             &hKey, NULL));
    if (text == nullptr)
        RegDeleteValueA(hKey, "angleUnit");
    else
        RegSetValueExA(hKey, "angleUnit", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       static_cast<DWORD>(strlen(text) + 1));
    RegCloseKey(hKey);
}

// Restores the missing value whatever the test did.
struct AngleUnitValueGuard
{
    ~AngleUnitValueGuard() { SetAngleUnitValue(nullptr); }
};

struct AngleCase
{
    const char* formula;
    double value;
};

// Each formula gives its value; one that calls sin, cos, tan, cot or an inverse warns that the
// setting names no unit where it does (strNamed, the setting's text as the warning quotes it;
// null: it names one), once however many such functions it calls.
void ExpectAngleCases(PFNEVALUATE pfnEvaluate, const AngleCase* cases, size_t count, const char* pszNamed)
{
    // The warning quotes the setting's text in German quotation marks and lists the units 0, 1 and
    // 2. The expected text stays empty when the setting names a unit.
    const std::string strWarning =
        pszNamed == nullptr ? std::string()
                            : std::string("Winkel im Bogenmaß gerechnet: die Einstellung angleUnit „") + pszNamed +
                                  "“ ist keine Winkeleinheit (0 Bogenmaß, 1 Grad, 2 Gon)";
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].formula);
        double value = kSentinel;
        char warning[512] = "";
        EXPECT_TRUE(pfnEvaluate(cases[i].formula, &value, warning, sizeof(warning))) << warning;
        EXPECT_NEAR(cases[i].value, value, 1e-9);
        const std::string formula = cases[i].formula;
        // Only formulas that begin with an angle function expect the warning; grad, rad and the
        // hyperbolic functions never do.
        const bool bAngle = formula.find("sin(") == 0 || formula.find("cos(") == 0 || formula.find("tan(") == 0 ||
                            formula.find("cot(") == 0 || formula.find("asin(") == 0 || formula.find("acos(") == 0 ||
                            formula.find("atan(") == 0 || formula.find("acot(") == 0;
        EXPECT_EQ(bAngle ? strWarning : std::string(), std::string(warning));
    }
    // Named once a formula, and along with the formula's other warnings.
    char warning[512] = "";
    double value = kSentinel;
    // Four angle functions in one formula still give the warning only once.
    EXPECT_TRUE(pfnEvaluate("sin(1) + cos(1) + atan(tan(1)) + acot(1)", &value, warning, sizeof(warning)));
    EXPECT_EQ(strWarning, std::string(warning));
    EXPECT_TRUE(pfnEvaluate("sin(1) + nirgends", &value, warning, sizeof(warning)));
    // The undefined-name warning follows the angle warning after a line break, and it stands alone
    // when there is no angle warning.
    EXPECT_EQ(strWarning.empty() ? "'nirgends' nicht definiert" : strWarning + "\n'nirgends' nicht definiert",
              std::string(warning));
}

}  // namespace

TEST(FormulaFunctionsTest, AngleUnitIsReadWhenTheModuleLoads)
{
    // Declared first so that its destructor deletes the value even when an assertion ends the test
    // early.
    AngleUnitValueGuard guard;
    const double pi = 3.141592653589793;
    const AngleCase radians[] = {
        { "sin(pi/2)", 1.0 }, { "cos(pi)", -1.0 }, { "tan(pi/4)", 1.0 }, { "cot(pi/4)", 1.0 },
        { "asin(1)", pi / 2 }, { "acos(0)", pi / 2 }, { "atan(1)", pi / 4 }, { "acot(1)", pi / 4 },
        { "grad(pi)", 180.0 }, { "rad(180)", pi }, { "sinh(1)", std::sinh(1.0) },
    };
    const AngleCase degrees[] = {
        { "sin(30)", 0.5 }, { "asin(0.5)", 30.0 }, { "cos(60)", 0.5 }, { "acos(0.5)", 60.0 },
        { "tan(45)", 1.0 }, { "cot(45)", 1.0 }, { "atan(1)", 45.0 }, { "acot(0)", 90.0 },
        { "grad(pi)", 180.0 }, { "rad(180)", pi }, { "sinh(1)", std::sinh(1.0) },
    };
    // A right angle is 100 gon, so cos(100) is 0, sin(100) is 1 and atan(1) is 50.
    const AngleCase gon[] = {
        { "cos(100)", 0.0 }, { "sin(100)", 1.0 }, { "asin(1)", 100.0 }, { "atan(1)", 50.0 },
        { "tan(50)", 1.0 }, { "grad(pi)", 180.0 }, { "rad(180)", pi }, { "cosh(1)", std::cosh(1.0) },
    };
    const std::string strLong(60, '9');
    // A 60-character setting is quoted by its first 40 characters and an ellipsis.
    const std::string strLongShown = std::string(40, '9') + "…";
    // A whole number is the unit even when it names none: "7" reports 7 but computes in radians.
    // Any other text reports 0. "99999999999" is beyond the int range, so it counts as no whole
    // number, and a control character such as "\n1" makes the text no whole number and is quoted
    // as a blank.
    const struct
    {
        const char* registryText;   // null: no value
        int unit;
        const AngleCase* cases;
        size_t count;
        const char* named;          // as the warning quotes the text; null: it names a unit
    } units[] = {
        // Missing or empty: radians, the default, without a word.
        { nullptr, 0, radians, sizeof(radians) / sizeof(radians[0]), nullptr },
        { "", 0, radians, sizeof(radians) / sizeof(radians[0]), nullptr },
        { "0", 0, radians, sizeof(radians) / sizeof(radians[0]), nullptr },
        { "1", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
        { "2", 2, gon, sizeof(gon) / sizeof(gon[0]), nullptr },
        // A whole number that is no unit behaves like radians, named.
        { "7", 7, radians, sizeof(radians) / sizeof(radians[0]), "7" },
        { "-1", -1, radians, sizeof(radians) / sizeof(radians[0]), "-1" },
        // Read whole, blanks and tabs around the number allowed: a text that is no whole number
        // is radians, whatever it begins with, and named.
        { "1x", 0, radians, sizeof(radians) / sizeof(radians[0]), "1x" },
        { "2.5", 0, radians, sizeof(radians) / sizeof(radians[0]), "2.5" },
        { "1,0", 0, radians, sizeof(radians) / sizeof(radians[0]), "1,0" },
        { " 1", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
        { "1 ", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
        { " 1 ", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
        { "\t2\t", 2, gon, sizeof(gon) / sizeof(gon[0]), nullptr },
        { "  +1 \t ", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
        { "1 2", 0, radians, sizeof(radians) / sizeof(radians[0]), "1 2" },
        { "1 x", 0, radians, sizeof(radians) / sizeof(radians[0]), "1 x" },
        { "- 1", 0, radians, sizeof(radians) / sizeof(radians[0]), "- 1" },
        { " ", 0, radians, sizeof(radians) / sizeof(radians[0]), " " },
        // Control characters are quoted as blanks.
        { "\t", 0, radians, sizeof(radians) / sizeof(radians[0]), " " },
        { "\n1", 0, radians, sizeof(radians) / sizeof(radians[0]), " 1" },
        { "1\n", 0, radians, sizeof(radians) / sizeof(radians[0]), "1 " },
        { "99999999999", 0, radians, sizeof(radians) / sizeof(radians[0]), "99999999999" },
        { " 99999999999 ", 0, radians, sizeof(radians) / sizeof(radians[0]), " 99999999999 " },
        // A long text is quoted by its beginning.
        { strLong.c_str(), 0, radians, sizeof(radians) / sizeof(radians[0]), strLongShown.c_str() },
        { "+1", 1, degrees, sizeof(degrees) / sizeof(degrees[0]), nullptr },
    };

    for (const auto& u : units) {
        SCOPED_TRACE(u.registryText ? u.registryText : "(missing)");
        // Written before LoadLibraryA, because the module reads the value as it loads.
        SetAngleUnitValue(u.registryText);
        HMODULE hModule = LoadLibraryA("formula_test_dll.dll");
        ASSERT_NE(nullptr, hModule) << "error " << GetLastError();
        auto pfnEvaluate = reinterpret_cast<PFNEVALUATE>(
            reinterpret_cast<void*>(GetProcAddress(hModule, "FormulaTestEvaluate")));
        auto pfnAngleUnit = reinterpret_cast<PFNANGLEUNIT>(
            reinterpret_cast<void*>(GetProcAddress(hModule, "FormulaTestAngleUnit")));
        auto pfnDefinedValue = reinterpret_cast<PFNDEFINEDVALUE>(
            reinterpret_cast<void*>(GetProcAddress(hModule, "FormulaTestDefinedValue")));
        ASSERT_NE(nullptr, pfnEvaluate);
        ASSERT_NE(nullptr, pfnAngleUnit);
        ASSERT_NE(nullptr, pfnDefinedValue);
        // The warning leaves the value a value: a cell or a variable of the sheet keeps it.
        EXPECT_NEAR(u.cases[0].value, pfnDefinedValue(u.cases[0].formula), 1e-9);
        EXPECT_TRUE(std::isnan(pfnDefinedValue("sin(1) + nirgends"))) << "a name nothing defines is none all the same";

        ExpectAngleCases(pfnEvaluate, u.cases, u.count, u.named);
        EXPECT_EQ(u.unit, pfnAngleUnit());

        // A change while the module is loaded takes effect only at the next load.
        SetAngleUnitValue(u.unit == 1 ? "2" : "1");
        EXPECT_EQ(u.unit, pfnAngleUnit());
        ExpectAngleCases(pfnEvaluate, u.cases, u.count, u.named);
        // Releasing the module lets the next LoadLibraryA load it anew and read the next registry
        // value.
        ASSERT_TRUE(FreeLibrary(hModule));
    }
}
