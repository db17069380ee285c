#include "CFormulaEngine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "FormulaFunctions.h"

namespace {

// Messages (German, recorded for the user; not translated) and exception texts (English).
const char* const kEndText = "<end of expression>";
const char* const kMsgEndOfText = "Unerwartetes Ende der Formel";
const char* const kExcEndOfText = "Unexpected end of expression.";
const char* const kMsgNumberFormat = "Fehlerhaftes Zahlenformat: '";     // + literal + "'"
const char* const kExcNumberFormat = "Bad numeric literal: ";
const char* const kMsgCharacter = "Unerlaubtes Zeichen ('";              // + character + "')"
const char* const kExcCharacter = "Unexpected character: ";
const char* const kMsgControlCharacter = "Unerlaubtes Zeichen (ASCII ";  // + code + ")"
const char* const kExcControlCharacter = "Unexpected character (decimal ";
const char* const kMsgFunction = "' nicht implementiert.";               // "'" + name + ...
const char* const kExcFunction = "' not implemented.";                   // "Function '" + name + ...
const char* const kMsgUndefined = "' nicht definiert";                   // "'" + name + ...
const char* const kMsgDivideByZero = "Division durch Null.";
const char* const kExcDivideByZero = "Divide by zero";
const char* const kMsgSymbol = "Unerwartetes Symbol: ";
const char* const kExcSymbol = "Unexpected token: ";
const char* const kMsgTrailingText = "Unerwartete Zeichen: ";
const char* const kExcTrailingText = "Unexpected text at end of expression: ";
const char* const kMsgExpected = "' erwartet.";                          // "'" + character + ...
const char* const kExcExpected = "' expected.";
const char* const kMsgNesting = "Formel zu tief verschachtelt.";
const char* const kExcNesting = "Expression nested too deeply.";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Value of a literal that is too large or too small for a double, as the standard
// conversion gives it: infinity or zero with the literal's sign.
double OutOfRangeValue(const std::string& literal)
{
    size_t i = 0;
    const bool negative = literal[0] == '-';
    if (literal[0] == '+' || literal[0] == '-')
        ++i;
    // Decimal exponent of the first non-zero digit.
    long long position = 0;
    bool seenPoint = false, seenDigit = false;
    long long digitsBeforePoint = 0, leadingZerosAfterPoint = 0;
    for (; i < literal.size() && (IsDigit(literal[i]) || literal[i] == '.'); ++i) {
        if (literal[i] == '.') {
            seenPoint = true;
        } else if (!seenDigit && literal[i] == '0') {
            if (seenPoint)
                ++leadingZerosAfterPoint;
        } else {
            seenDigit = true;
            if (!seenPoint)
                ++digitsBeforePoint;
        }
    }
    position = seenDigit && digitsBeforePoint == 0 ? -leadingZerosAfterPoint - 1 : digitsBeforePoint - 1;
    long long exponent = 0;
    if (i < literal.size()) {
        ++i;
        const bool negativeExponent = i < literal.size() && literal[i] == '-';
        if (i < literal.size() && (literal[i] == '+' || literal[i] == '-'))
            ++i;
        for (; i < literal.size(); ++i)
            exponent = exponent < 100000000 ? exponent * 10 + (literal[i] - '0') : exponent;
        if (negativeExponent)
            exponent = -exponent;
    }
    const double magnitude = position + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
}

// Converts a literal completely, "." as decimal point whatever the process locale.
bool ConvertLiteral(const std::string& literal, double& value)
{
    const char* first = literal.c_str();
    const char* last = first + literal.size();
    if (first != last && *first == '+')
        ++first;   // the conversion below takes no plus sign before the number
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ptr != last)
        return false;
    if (result.ec == std::errc::result_out_of_range)
        value = OutOfRangeValue(literal);
    else if (result.ec != std::errc())
        return false;
    return true;
}

}  // namespace

CFormulaEngine::CFormulaEngine(const std::string& formula)
    : m_formula(formula)
{
    m_symbols["pi"] = 3.141592653589793;
    m_symbols["e"] = 2.718281828459045;
}

CFormulaEngine::CFormulaEngine(const std::string& formula, const SymbolMap* pSymbols)
    : m_formula(formula), m_pShared(pSymbols)
{
}

void CFormulaEngine::SetSymbol(const std::string& name, double value)
{
    WritableSymbols()[name] = value;
}

void CFormulaEngine::UseSharedSymbols(const SymbolMap* pSymbols)
{
    m_pShared = pSymbols;
}

const CFormulaEngine::SymbolMap& CFormulaEngine::GetSymbols() const
{
    return m_pShared ? *m_pShared : m_symbols;
}

CFormulaEngine::SymbolMap& CFormulaEngine::WritableSymbols()
{
    if (m_pShared) {
        m_symbols = *m_pShared;
        m_pShared = nullptr;
    }
    return m_symbols;
}

double CFormulaEngine::Evaluate(const std::string& formula)
{
    m_formula = formula;
    m_nPos = 0;
    m_nTokenStart = 0;
    m_nToken = TOKEN_NONE;
    return ParseAll();
}

double CFormulaEngine::ParseAll()
{
    m_nDepth = 0;
    NextToken(false);
    const double value = ParseList();
    if (m_nToken != TOKEN_END) {
        const std::string rest = m_formula.substr(m_nTokenStart);
        Fail(ERR_TRAILING_TEXT, kMsgTrailingText + rest, kExcTrailingText + rest);
    }
    return value;
}

void CFormulaEngine::Fail(int code, const std::string& message, const std::string& exceptionText)
{
    m_messages.push_back(message);
    m_codes.push_back(code);
    throw std::runtime_error(exceptionText);
}

void CFormulaEngine::Expect(char ch)
{
    if (m_nToken != static_cast<unsigned char>(ch)) {
        const std::string text(1, ch);
        Fail(ERR_EXPECTED, "'" + text + kMsgExpected, "'" + text + kExcExpected);
    }
}

void CFormulaEngine::NextToken(bool bOperatorExpected)
{
    m_tokenText.clear();
    const size_t length = m_formula.size();
    while (m_nPos < length && IsSpace(m_formula[m_nPos]))
        ++m_nPos;
    m_nTokenStart = m_nPos;

    if (m_nPos >= length) {
        if (m_nToken == TOKEN_END)
            Fail(ERR_END_OF_TEXT, kMsgEndOfText, kExcEndOfText);
        m_nToken = TOKEN_END;
        m_tokenText = kEndText;
        return;
    }

    const char c = m_formula[m_nPos];
    const char next = m_nPos + 1 < length ? m_formula[m_nPos + 1] : '\0';

    if (IsDigit(c) || (!bOperatorExpected && (c == '+' || c == '-') && IsDigit(next))) {
        ScanNumber();
        return;
    }

    int twoCharToken = TOKEN_NONE;
    if (next == '=') {
        switch (c) {
        case '!': twoCharToken = TOKEN_NE; break;
        case '*': twoCharToken = TOKEN_MUL_ASSIGN; break;
        case '+': twoCharToken = TOKEN_ADD_ASSIGN; break;
        case '-': twoCharToken = TOKEN_SUB_ASSIGN; break;
        case '/': twoCharToken = TOKEN_DIV_ASSIGN; break;
        case '<': twoCharToken = TOKEN_LE; break;
        case '=': twoCharToken = TOKEN_EQ; break;
        case '>': twoCharToken = TOKEN_GE; break;
        default: break;
        }
    } else if (c == '&' && next == '&') {
        twoCharToken = TOKEN_AND;
    } else if (c == '|' && next == '|') {
        twoCharToken = TOKEN_OR;
    }
    if (twoCharToken != TOKEN_NONE) {
        m_nToken = twoCharToken;
        m_tokenText.assign(m_formula, m_nPos, 2);
        m_nPos += 2;
        return;
    }

    switch (c) {
    case '!': case '(': case ')': case '*': case '+': case '-':
    case '/': case ';': case '<': case '=': case '>': case '^':
        m_nToken = static_cast<unsigned char>(c);
        m_tokenText.assign(1, c);
        ++m_nPos;
        return;
    default:
        break;
    }

    if (IsLetter(c)) {
        size_t end = m_nPos + 1;
        while (end < length && (IsLetter(m_formula[end]) || IsDigit(m_formula[end]) || m_formula[end] == '_'))
            ++end;
        m_nToken = TOKEN_NAME;
        m_tokenText.assign(m_formula, m_nPos, end - m_nPos);
        m_nPos = end;
        return;
    }

    const int code = static_cast<unsigned char>(c);
    if (code >= 32) {
        const std::string text(1, c);
        Fail(ERR_CHARACTER, kMsgCharacter + text + "')", kExcCharacter + text);
    }
    const std::string number = std::to_string(code);
    Fail(ERR_CHARACTER, kMsgControlCharacter + number + ")", kExcControlCharacter + number + ")");
}

void CFormulaEngine::ScanNumber()
{
    const size_t length = m_formula.size();
    size_t end = m_nPos;
    if (m_formula[end] == '+' || m_formula[end] == '-')
        ++end;
    while (end < length && (IsDigit(m_formula[end]) || m_formula[end] == '.'))
        ++end;
    if (end < length && (m_formula[end] == 'e' || m_formula[end] == 'E')) {
        ++end;
        if (end < length && (m_formula[end] == '+' || m_formula[end] == '-'))
            ++end;
        while (end < length && IsDigit(m_formula[end]))
            ++end;
    }
    const std::string literal = m_formula.substr(m_nPos, end - m_nPos);
    m_nPos = end;
    double value = 0.0;
    if (!ConvertLiteral(literal, value))
        Fail(ERR_NUMBER_FORMAT, kMsgNumberFormat + literal + "'", kExcNumberFormat + literal);
    m_dNumber = value;
    m_nToken = TOKEN_NUMBER;
    m_tokenText = literal;
}

double CFormulaEngine::ParseList()
{
    double value = ParseLogical();
    while (m_nToken == ';') {
        NextToken(false);
        value = ParseLogical();
    }
    return value;
}

double CFormulaEngine::ParseLogical()
{
    double value = ParseComparison();
    while (m_nToken == TOKEN_AND || m_nToken == TOKEN_OR) {
        const int op = m_nToken;
        NextToken(false);
        const double right = ParseComparison();
        if (op == TOKEN_AND)
            value = (value != 0.0 && right != 0.0) ? 1.0 : 0.0;
        else
            value = (value != 0.0 || right != 0.0) ? 1.0 : 0.0;
    }
    return value;
}

double CFormulaEngine::ParseComparison()
{
    double value = ParseSum();
    for (;;) {
        const int op = m_nToken;
        if (op != '<' && op != '>' && op != TOKEN_LE && op != TOKEN_GE && op != TOKEN_EQ && op != TOKEN_NE)
            return value;
        NextToken(false);
        const double right = ParseSum();
        bool holds = false;
        switch (op) {
        case '<': holds = value < right; break;
        case '>': holds = value > right; break;
        case TOKEN_LE: holds = value <= right; break;
        case TOKEN_GE: holds = value >= right; break;
        case TOKEN_EQ: holds = value == right; break;
        default: holds = value != right; break;
        }
        value = holds ? 1.0 : 0.0;
    }
}

double CFormulaEngine::ParseSum()
{
    double value = ParseProduct();
    while (m_nToken == '+' || m_nToken == '-') {
        const int op = m_nToken;
        NextToken(false);
        const double right = ParseProduct();
        value = op == '+' ? value + right : value - right;
    }
    return value;
}

double CFormulaEngine::ParseProduct()
{
    double value = ParsePower();
    while (m_nToken == '*' || m_nToken == '/') {
        const int op = m_nToken;
        NextToken(false);
        const double right = ParsePower();
        if (op == '*') {
            value *= right;
        } else {
            if (right == 0.0)
                Fail(ERR_DIVIDE_BY_ZERO, kMsgDivideByZero, kExcDivideByZero);
            value /= right;
        }
    }
    return value;
}

double CFormulaEngine::ParsePower()
{
    double value = ParsePrimary();
    while (m_nToken == '^') {
        NextToken(false);
        const double right = ParsePrimary();
        value = std::pow(value, right);
    }
    return value;
}

double CFormulaEngine::ParsePrimary()
{
    struct DepthGuard
    {
        explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
        ~DepthGuard() { --m_depth; }
        int& m_depth;
    } guard(m_nDepth);
    if (m_nDepth > MAX_NESTING)
        Fail(ERR_NESTING, kMsgNesting, kExcNesting);

    switch (m_nToken) {
    case TOKEN_NUMBER: {
        const double value = m_dNumber;
        NextToken(true);
        return value;
    }
    case TOKEN_NAME: {
        const std::string name = m_tokenText;
        NextToken(true);
        if (m_nToken == '(')
            return ParseFunctionCall(name);
        return ParseVariable(name);
    }
    case '!': {
        NextToken(false);
        return ParsePrimary() == 0.0 ? 1.0 : 0.0;
    }
    case '-': {
        NextToken(false);
        return -ParsePower();
    }
    case '(': {
        NextToken(false);
        const double value = ParseList();
        Expect(')');
        NextToken(true);
        return value;
    }
    default:
        Fail(ERR_SYMBOL, kMsgSymbol + m_tokenText, kExcSymbol + m_tokenText);
    }
}

double CFormulaEngine::ParseFunctionCall(const std::string& name)
{
    int count = 0;
    PFNFORMULAFUNCTION1 pfn1 = FindFormulaFunction1(name);
    PFNFORMULAFUNCTION2 pfn2 = nullptr;
    PFNFORMULAFUNCTION3 pfn3 = nullptr;
    if (pfn1)
        count = 1;
    else if ((pfn2 = FindFormulaFunction2(name)) != nullptr)
        count = 2;
    else if ((pfn3 = FindFormulaFunction3(name)) != nullptr)
        count = 3;
    else
        Fail(ERR_FUNCTION, "'" + name + kMsgFunction, "Function '" + name + kExcFunction);

    // Every argument is evaluated before the function is applied, so "if" evaluates both branches.
    double args[3] = {};
    for (int i = 0; i < count; ++i) {
        NextToken(false);
        args[i] = ParseLogical();
        Expect(i + 1 < count ? ';' : ')');
    }
    NextToken(true);
    switch (count) {
    case 1: return pfn1(args[0]);
    case 2: return pfn2(args[0], args[1]);
    default: return pfn3(args[0], args[1], args[2]);
    }
}

double CFormulaEngine::ParseVariable(const std::string& name)
{
    const SymbolMap& symbols = GetSymbols();
    if (symbols.find(name) == symbols.end()) {
        m_messages.push_back("'" + name + kMsgUndefined);
        m_codes.push_back(WARN_UNDEFINED);
        WritableSymbols()[name] = 0.0;
    }

    const int op = m_nToken;
    if (op == '=' || op == TOKEN_ADD_ASSIGN || op == TOKEN_SUB_ASSIGN || op == TOKEN_MUL_ASSIGN
            || op == TOKEN_DIV_ASSIGN) {
        NextToken(false);
        const double right = ParseLogical();
        double& value = WritableSymbols()[name];
        switch (op) {
        case '=': value = right; break;
        case TOKEN_ADD_ASSIGN: value = right + value; break;
        case TOKEN_SUB_ASSIGN: value = value - right; break;
        case TOKEN_MUL_ASSIGN: value = right * value; break;
        default:
            if (right == 0.0)
                Fail(ERR_DIVIDE_BY_ZERO, kMsgDivideByZero, kExcDivideByZero);
            value = value / right;
            break;
        }
        return value;
    }
    return GetSymbols().find(name)->second;
}
