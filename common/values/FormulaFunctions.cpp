#include "FormulaFunctions.h"

#include <afx.h>

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "CRegistry.h"

namespace {

// Errors of the functions (reach the user as parser warnings; not translated).
const char* const kErrorAcos = "Fehler in acos";
const char* const kErrorAsin = "Fehler in asin";
const char* const kErrorLog = "Fehler in log";
const char* const kErrorLog10 = "Fehler in log10";
const char* const kErrorSqrt = "Fehler in sqrt";
const char* const kErrorMod = "Divide by zero in mod";
const char* const kErrorRoll = "Fehler in roll";

const double kPi = 3.141592653589793;
const double kHalfPi = 1.5707963267948966;

// Registry value of the angle unit (HKEY_CURRENT_USER).
const char* const kAngleUnitKey = "Software\\TRX\\kalvon2005";
const char* const kAngleUnitValue = "angleUnit";
// A setting that names no unit, given its text (reaches the user as a parser warning).
const char* const kWarningAngleUnit =
    "Winkel im Bogenmaß gerechnet: die Einstellung angleUnit „%s“ ist keine Winkeleinheit (0 Bogenmaß, 1 Grad, 2 Gon)";
const int kMaxQuotedSetting = 40;
// The units by name, for messages; a number that names no unit is calculated in radians.
const char* const kAngleUnitNames[] = { "Bogenmaß", "Grad", "Gon" };
const char* const kAngleUnitOther = "Bogenmaß (angleUnit %d)";
// The functions that take (sin, cos, tan, cot) or give (the inverses) an angle in the unit.
const char* const kAngleFunctions[] = { "sin", "cos", "tan", "cot", "asin", "acos", "atan", "acot" };

// A larger number of throws would keep the user's thread busy for seconds.
const int kMaxDiceThrows = 1000000;

FormulaFunctions1 g_functions1;
FormulaFunctions2 g_functions2;
FormulaFunctions3 g_functions3;

int g_nAngleUnit = -1;   // -1 until read
unsigned long g_nRandomDraws = 0;
bool g_bAngleUnitRead = false;
std::string g_angleUnitWarning;     // GetAngleUnitWarning

// The angle unit as its registry text; "0" or empty when the key or value cannot be read.
CString ReadAngleUnitText()
{
    CString text("0");
    // Empties the text when the key opens but the value cannot be read.
    CRegistry::ReadStringValue(HKEY_CURRENT_USER, kAngleUnitKey, kAngleUnitValue, text);
    return text;
}

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The angle unit a registry text names: a whole number, blanks and tabs around it allowed; any
// other text ("1x", "2.5", "1 2", "", " ") counts as 0, radians. bWhole tells whether it is one.
int AngleUnitOf(const CString& text, bool& bWhole)
{
    bWhole = false;
    const char* psz = text;
    while (IsBlankOrTab(*psz))
        ++psz;
    const char* pDigits = psz[0] == '+' || psz[0] == '-' ? psz + 1 : psz;
    if (*pDigits < '0' || *pDigits > '9')
        return 0;
    char* pEnd = NULL;
    errno = 0;
    const long nUnit = strtol(psz, &pEnd, 10);
    while (IsBlankOrTab(*pEnd))
        ++pEnd;
    if (*pEnd != '\0' || errno == ERANGE || nUnit < INT_MIN || nUnit > INT_MAX)
        return 0;
    bWhole = true;
    return static_cast<int>(nUnit);
}

// The warning of a setting's text that names no unit; empty for one that names one, and for an
// empty text (the value missing reads as one).
std::string AngleUnitWarningOf(const CString& text, int nUnit, bool bWhole)
{
    if (text.IsEmpty() || (bWhole && nUnit >= 0 && nUnit <= 2))
        return std::string();
    // The text quoted as it is, but for control characters, which the warning shows as blanks,
    // and for what goes beyond a line.
    CString strShown = text.GetLength() > kMaxQuotedSetting ? text.Left(kMaxQuotedSetting) + "…" : text;
    for (int i = 0; i < strShown.GetLength(); ++i) {
        if (static_cast<unsigned char>(strShown[i]) < ' ')
            strShown.SetAt(i, ' ');
    }
    CString strWarning;
    strWarning.Format(kWarningAngleUnit, (LPCSTR)strShown);
    return std::string(strWarning);
}

double AngleIn(double x)
{
    switch (GetAngleUnit()) {
    case 1: return x * 0.017453292519943295;
    case 2: return x * 0.015707963267948967;
    default: return x;
    }
}

double AngleOut(double x)
{
    switch (GetAngleUnit()) {
    case 1: return x * 57.29577951308232;
    case 2: return x * 63.66197723675813;
    default: return x;
    }
}

double FnAbs(double x) { return std::fabs(x); }

double FnAcos(double x)
{
    if (std::fabs(x) > 1.0)
        throw std::runtime_error(kErrorAcos);
    return AngleOut(std::acos(x));
}

double FnAsin(double x)
{
    if (std::fabs(x) > 1.0)
        throw std::runtime_error(kErrorAsin);
    return AngleOut(std::asin(x));
}

double FnAtan(double x) { return AngleOut(std::atan(x)); }
double FnAcot(double x) { return AngleOut(kHalfPi - std::atan(x)); }
double FnArcosh(double x) { return std::log(x + std::sqrt(x * x - 1.0)); }
double FnArsinh(double x) { return std::log(x + std::sqrt(x * x + 1.0)); }
double FnArtanh(double x) { return 0.5 * std::log((x + 1.0) / (1.0 - x)); }
double FnArcoth(double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }
double FnCeil(double x) { return std::ceil(x); }
double FnCos(double x) { return std::cos(AngleIn(x)); }
double FnCosh(double x) { return std::cosh(x); }
double FnCot(double x) { return 1.0 / std::tan(AngleIn(x)); }
double FnCoth(double x) { return 1.0 / std::tanh(x); }
double FnExp(double x) { return std::exp(x); }
double FnFloor(double x) { return std::floor(x); }

double FnLog(double x)
{
    if (x < 0.0)
        throw std::runtime_error(kErrorLog);
    return std::log(x);
}

double FnLog10(double x)
{
    if (x < 0.0)
        throw std::runtime_error(kErrorLog10);
    return std::log10(x);
}

double FnSin(double x) { return std::sin(AngleIn(x)); }
double FnSinh(double x) { return std::sinh(x); }
double FnTan(double x) { return std::tan(AngleIn(x)); }
double FnTanh(double x) { return std::tanh(x); }

double FnSqrt(double x)
{
    if (x < 0.0)
        throw std::runtime_error(kErrorSqrt);
    return std::sqrt(x);
}

double FnInt(double x) { return TruncateToInt(x); }
double FnRand(double x) { return RandomBelow(TruncateToInt(x)); }
double FnPercent(double x) { return RandomPercent(TruncateToInt(x)) ? 1.0 : 0.0; }
double FnRad(double x) { return x * kPi / 180.0; }
double FnGrad(double x) { return x * 180.0 / kPi; }

double FnMin(double a, double b) { return a > b ? b : a; }
double FnMax(double a, double b) { return a < b ? b : a; }

double FnMod(double a, double b)
{
    if (b == 0.0)
        throw std::runtime_error(kErrorMod);
    return std::fmod(a, b);
}

double FnPow(double a, double b) { return std::pow(a, b); }

double FnRoll(double a, double b)
{
    const int count = TruncateToInt(a);
    if (count > kMaxDiceThrows)
        throw std::runtime_error(kErrorRoll);
    return RollDice(count, TruncateToInt(b));
}

double FnIf(double a, double b, double c) { return a == 0.0 ? c : b; }

// Day number counting every fourth year as a leap year; exact between 1 March 1900 and
// 28 February 2100.
double FnNdate(double d, double m, double y)
{
    double year = y;
    double k = 1.0;
    if (!(m > 2.0)) {
        year = y - 1.0;
        k = 13.0;
    }
    const long long days = static_cast<long long>(TruncateToInt(year * 365.25))
                         - static_cast<long long>(TruncateToInt((k + m) * -30.6));
    return static_cast<double>(days) + d - 621049.0;
}

}  // namespace

int RegisterFormulaFunctions1()
{
    g_functions1 = {
        { "abs", FnAbs },       { "acos", FnAcos },     { "asin", FnAsin },     { "atan", FnAtan },
        { "acot", FnAcot },     { "arcosh", FnArcosh }, { "arsinh", FnArsinh }, { "artanh", FnArtanh },
        { "arcoth", FnArcoth }, { "ceil", FnCeil },     { "cos", FnCos },       { "cosh", FnCosh },
        { "cot", FnCot },       { "coth", FnCoth },     { "exp", FnExp },       { "floor", FnFloor },
        { "log", FnLog },       { "log10", FnLog10 },   { "sin", FnSin },       { "sinh", FnSinh },
        { "tan", FnTan },       { "tanh", FnTanh },     { "sqrt", FnSqrt },     { "int", FnInt },
        { "rand", FnRand },     { "percent", FnPercent }, { "rad", FnRad },     { "grad", FnGrad },
    };
    return 0;
}

int RegisterFormulaFunctions2()
{
    g_functions2 = {
        { "min", FnMin }, { "max", FnMax }, { "mod", FnMod }, { "pow", FnPow }, { "roll", FnRoll },
    };
    return 0;
}

int RegisterFormulaFunctions3()
{
    g_functions3 = {
        { "if", FnIf }, { "ndate", FnNdate },
    };
    return 0;
}

void UnregisterFormulaFunctions()
{
    g_functions3.clear();
    g_functions2.clear();
    g_functions1.clear();
}

PFNFORMULAFUNCTION1 FindFormulaFunction1(const std::string& name)
{
    if (g_functions1.empty())
        RegisterFormulaFunctions1();
    const auto it = g_functions1.find(name);
    return it == g_functions1.end() ? nullptr : it->second;
}

PFNFORMULAFUNCTION2 FindFormulaFunction2(const std::string& name)
{
    if (g_functions2.empty())
        RegisterFormulaFunctions2();
    const auto it = g_functions2.find(name);
    return it == g_functions2.end() ? nullptr : it->second;
}

PFNFORMULAFUNCTION3 FindFormulaFunction3(const std::string& name)
{
    if (g_functions3.empty())
        RegisterFormulaFunctions3();
    const auto it = g_functions3.find(name);
    return it == g_functions3.end() ? nullptr : it->second;
}

int SeedRandom()
{
    srand(static_cast<unsigned int>(time(NULL)));
    return 0;
}

int GetAngleUnit()
{
    if (!g_bAngleUnitRead) {
        const CString text = ReadAngleUnitText();
        bool bWhole = false;
        g_nAngleUnit = AngleUnitOf(text, bWhole);
        g_angleUnitWarning = AngleUnitWarningOf(text, g_nAngleUnit, bWhole);
        g_bAngleUnitRead = true;
    }
    return g_nAngleUnit;
}

std::string AngleUnitName(int nUnit)
{
    if (nUnit >= 0 && nUnit <= 2)
        return kAngleUnitNames[nUnit];
    char szName[64];
    snprintf(szName, sizeof szName, kAngleUnitOther, nUnit);
    return szName;
}

const std::string& GetAngleUnitWarning()
{
    GetAngleUnit();
    return g_angleUnitWarning;
}

bool UsesAngleUnit(const std::string& name)
{
    for (const char* pszName : kAngleFunctions) {
        if (name == pszName)
            return true;
    }
    return false;
}

bool CallsAngleFunction(const std::string& formula)
{
    // Names as the engine reads them: a letter, then letters, digits and "_".
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isNameChar = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    size_t n = 0;
    while (n < formula.size()) {
        if (!isLetter(formula[n])) {
            ++n;
            continue;
        }
        const size_t nStart = n;
        while (n < formula.size() && isNameChar(formula[n]))
            ++n;
        const std::string name = formula.substr(nStart, n - nStart);
        size_t nNext = n;
        while (nNext < formula.size() && (formula[nNext] == ' ' || (formula[nNext] >= '\t' && formula[nNext] <= '\r')))
            ++nNext;
        if (nNext < formula.size() && formula[nNext] == '(' && UsesAngleUnit(name))
            return true;
    }
    return false;
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0;
    ++g_nRandomDraws;
    return rand() % n;
}

unsigned long GetRandomDrawCount()
{
    return g_nRandomDraws;
}

bool RandomPercent(int p)
{
    if (p < 1)
        return false;
    if (p >= 100)
        return true;
    return RandomBelow(100) < p;
}

int RollDice(int count, int faces)
{
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += RandomBelow(faces) + 1;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

int TruncateToInt(double x)
{
    // Comparisons with NaN are false, so NaN takes the out-of-range answer too.
    if (x > -2147483649.0 && x < 2147483648.0)
        return static_cast<int>(x);
    return INT_MIN;
}
