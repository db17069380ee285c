/*
 * Evaluates text formulas over doubles by recursive descent. NextToken scans one token ahead into
 * m_nToken, m_tokenText and m_dNumber; ParseList handles ';'-separated expressions, ParseOperators
 * climbs the binary precedence levels, and ParsePrimary dispatches to literals, brackets, unary
 * operators, function calls and variables. Variables live either in the engine's own map or in a
 * caller's map that is only read until the first write copies it. Errors record a German message
 * and a code, then throw std::runtime_error with English text; warnings are only recorded.
 */
#include "CFormulaEngine.h"

#include <AfxDecimal.h>

#include <cmath>
#include <stdexcept>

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
// Whitespace is the space plus the control codes 9 to 13, tab through carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// Only this constructor predefines pi and e; the shared-map constructor has exactly the names of
// the caller's map, or none when it is null.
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
    // Writing first detaches from a shared map, so the caller's map is never changed.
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
    // Copy on first write: the shared map is copied into m_symbols and the pointer dropped. A
    // later UseSharedSymbols makes GetSymbols read the shared map again and ignore these values.
    if (m_pShared) {
        m_symbols = *m_pShared;
        m_pShared = nullptr;
    }
    return m_symbols;
}

// Only the scan state is reset; messages, codes and variables assigned by earlier formulas are
// kept.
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
    m_bAngleUnitWarned = false;
    NextToken(false);
    const double value = ParseList();
    // Everything after the last complete expression is an error, e.g. "1 2" parses 1, stops at the
    // number token 2 and fails with the rest "2".
    if (m_nToken != TOKEN_END) {
        const std::string rest = m_formula.substr(m_nTokenStart);
        Fail(ERR_TRAILING_TEXT, kMsgTrailingText + rest, kExcTrailingText + rest);
    }
    return value;
}

void CFormulaEngine::Fail(int code, const std::string& message, const std::string& exceptionText)
{
    // Message and code are stored before throwing, so a caller that catches the exception can
    // still read them.
    m_messages.push_back(message);
    m_codes.push_back(code);
    throw std::runtime_error(exceptionText);
}

void CFormulaEngine::Expect(char ch)
{
    // Single-character tokens use the character's unsigned value as their token number.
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

    // The first request at the end yields the end token with a readable text for messages; asking
    // again after it fails with the end-of-text error.
    if (m_nPos >= length) {
        if (m_nToken == TOKEN_END)
            Fail(ERR_END_OF_TEXT, kMsgEndOfText, kExcEndOfText);
        m_nToken = TOKEN_END;
        m_tokenText = kEndText;
        return;
    }

    const char c = m_formula[m_nPos];
    const char next = m_nPos + 1 < length ? m_formula[m_nPos + 1] : '\0';

    // A sign joins a number only where an operand is expected: in "3 -2" the '-' follows an
    // operand and subtracts, in "2*-3" it starts the literal -3.
    if (IsDigit(c) || (!bOperatorExpected && (c == '+' || c == '-') && IsDigit(next))) {
        ScanNumber();
        return;
    }

    // Two-character operators are tried first, so "<=" is never read as '<' followed by '='.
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

    // Characters from code 32 up, bytes above 127 included, are quoted as themselves; control
    // characters are reported by their decimal code.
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
    // Sign, digits and dots are gathered without checking their pattern; the literal is accepted
    // only if AfxScanDecimal stops exactly at its end.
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
    if (AfxScanDecimal(literal.c_str(), &value) != literal.c_str() + literal.size())
        Fail(ERR_NUMBER_FORMAT, kMsgNumberFormat + literal + "'", kExcNumberFormat + literal);
    m_dNumber = value;
    m_nToken = TOKEN_NUMBER;
    m_tokenText = literal;
}

double CFormulaEngine::ParseList()
{
    double value = ParseOperators(LEVEL_LOGICAL);
    // Each ';'-separated part is evaluated in turn and the last one is the value: "x=2; x*3" gives
    // 6.
    while (m_nToken == ';') {
        NextToken(false);
        value = ParseOperators(LEVEL_LOGICAL);
    }
    return value;
}

// Level 0 ends the operator loop in ParseOperators, which needs the levels to rise from
// LEVEL_LOGICAL to LEVEL_POWER.
int CFormulaEngine::OperatorLevel(int token)
{
    switch (token) {
    case TOKEN_AND: case TOKEN_OR:
        return LEVEL_LOGICAL;
    case '<': case '>': case TOKEN_LE: case TOKEN_GE: case TOKEN_EQ: case TOKEN_NE:
        return LEVEL_COMPARISON;
    case '+': case '-':
        return LEVEL_SUM;
    case '*': case '/':
        return LEVEL_PRODUCT;
    case '^':
        return LEVEL_POWER;
    default:
        return 0;
    }
}

// One loop for every level (precedence climbing) instead of one function per level, so a
// bracket costs few stack frames. Each level is left-associative and evaluates both operands
// before combining them.
double CFormulaEngine::ParseOperators(int nMinLevel)
{
    double value = ParsePrimary();
    for (;;) {
        const int op = m_nToken;
        const int level = OperatorLevel(op);
        // The right operand is parsed one level higher, so it stops at an operator of the same
        // level: "8-3-2" gives (8-3)-2 = 3.
        if (level == 0 || level < nMinLevel)
            return value;
        NextToken(false);
        // The right side of '^' is one primary, so "2^3^2" is (2^3)^2 = 64 and "2^-1" reads -1 as
        // a literal.
        const double right = level == LEVEL_POWER ? ParsePrimary() : ParseOperators(level + 1);
        switch (op) {
        // Any nonzero value counts as true; logical and comparison results are exactly 1.0 or 0.0.
        case TOKEN_AND: value = (value != 0.0 && right != 0.0) ? 1.0 : 0.0; break;
        case TOKEN_OR: value = (value != 0.0 || right != 0.0) ? 1.0 : 0.0; break;
        case '<': value = value < right ? 1.0 : 0.0; break;
        case '>': value = value > right ? 1.0 : 0.0; break;
        case TOKEN_LE: value = value <= right ? 1.0 : 0.0; break;
        case TOKEN_GE: value = value >= right ? 1.0 : 0.0; break;
        case TOKEN_EQ: value = value == right ? 1.0 : 0.0; break;
        case TOKEN_NE: value = value != right ? 1.0 : 0.0; break;
        case '+': value += right; break;
        case '-': value -= right; break;
        case '*': value *= right; break;
        case '/':
            // Only division by zero is checked; std::pow of a negative base with a fractional
            // exponent gives NaN without an error.
            if (right == 0.0)
                Fail(ERR_DIVIDE_BY_ZERO, kMsgDivideByZero, kExcDivideByZero);
            value /= right;
            break;
        // The default is '^', the only operator OperatorLevel admits beyond the cases above.
        default: value = std::pow(value, right); break;
        }
    }
}

void CFormulaEngine::EnterLevel()
{
    // Depth counts open '!', unary minus, brackets, calls and assignments; a thrown error leaves
    // it raised, and ParseAll resets it.
    if (++m_nDepth > MAX_NESTING)
        Fail(ERR_NESTING, kMsgNesting, kExcNesting);
}

double CFormulaEngine::ParsePrimary()
{
    switch (m_nToken) {
    case TOKEN_NUMBER: {
        const double value = m_dNumber;
        NextToken(true);
        return value;
    }
    case TOKEN_NAME:
        return ParseName();
    case '!': {
        EnterLevel();
        NextToken(false);
        // '!' applies to a single primary: "!1+1" is (!1)+1 = 1.
        const double value = ParsePrimary() == 0.0 ? 1.0 : 0.0;
        --m_nDepth;
        return value;
    }
    case '-': {
        EnterLevel();
        NextToken(false);
        // Unary minus negates a whole power expression, so "-x^2" is -(x^2), whereas "-2^2" reads
        // -2 as a literal and gives 4.
        const double value = -ParseOperators(LEVEL_POWER);
        --m_nDepth;
        return value;
    }
    case '(': {
        EnterLevel();
        NextToken(false);
        const double value = ParseList();
        // After ')' an operator is expected, so "(1)-2" subtracts.
        Expect(')');
        NextToken(true);
        --m_nDepth;
        return value;
    }
    default:
        // Fail always throws, so no value is needed after this case.
        Fail(ERR_SYMBOL, kMsgSymbol + m_tokenText, kExcSymbol + m_tokenText);
    }
}

double CFormulaEngine::ParseName()
{
    const std::string name = m_tokenText;
    // The token after the name decides: '(' makes a call, anything else a variable.
    NextToken(true);
    if (m_nToken == '(')
        return ParseFunctionCall(name);
    return ParseVariable(name);
}

double CFormulaEngine::ParseFunctionCall(const std::string& name)
{
    int count = 0;
    // Tables are searched by one, two and three arguments, so a name found in several is called
    // with the fewest.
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
    EnterLevel();
    double args[3] = {};
    for (int i = 0; i < count; ++i) {
        // Arguments are parsed at the logical level, not as lists, so ';' separates them; a
        // two-argument function given "f(1)" fails with "';' expected".
        NextToken(false);
        args[i] = ParseOperators(LEVEL_LOGICAL);
        Expect(i + 1 < count ? ';' : ')');
    }
    NextToken(true);
    --m_nDepth;
    // A setting that names no angle unit is named once an evaluation, where a function uses it.
    if (count == 1 && !m_bAngleUnitWarned && UsesAngleUnit(name) && !GetAngleUnitWarning().empty()) {
        m_messages.push_back(GetAngleUnitWarning());
        m_codes.push_back(WARN_ANGLE_UNIT);
        m_bAngleUnitWarned = true;
    }
    switch (count) {
    case 1: return pfn1(args[0]);
    case 2: return pfn2(args[0], args[1]);
    default: return pfn3(args[0], args[1], args[2]);
    }
}

double CFormulaEngine::ParseVariable(const std::string& name)
{
    const SymbolMap& symbols = GetSymbols();
    // An unknown name records a warning and becomes 0, so even "x=2" on a new x records it.
    if (symbols.find(name) == symbols.end()) {
        m_messages.push_back("'" + name + kMsgUndefined);
        m_codes.push_back(WARN_UNDEFINED);
        WritableSymbols()[name] = 0.0;
    }

    const int op = m_nToken;
    if (op == '=' || op == TOKEN_ADD_ASSIGN || op == TOKEN_SUB_ASSIGN || op == TOKEN_MUL_ASSIGN
            || op == TOKEN_DIV_ASSIGN) {
        EnterLevel();
        NextToken(false);
        const double right = ParseOperators(LEVEL_LOGICAL);
        --m_nDepth;
        // The reference is taken only after the right side is parsed, since that parsing may add
        // symbols or copy a shared map into m_symbols.
        double& value = WritableSymbols()[name];
        switch (op) {
        case '=': value = right; break;
        // With x = 5, "x+=2" stores 7; "x/=0" throws before storing, so x stays 5. The new value
        // is returned, so "y=x=3" sets both.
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
    // Looked up again because the undefined-name branch may have switched reading from the shared
    // map to m_symbols.
    return GetSymbols().find(name)->second;
}
