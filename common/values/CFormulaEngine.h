#pragma once

#include <map>
#include <string>
#include <vector>

// Evaluates one normalised formula text against a table of named values; built for one evaluation.
class CFormulaEngine
{
public:
    typedef std::map<std::string, double> SymbolMap;

    // Token kinds; single characters use their own character code.
    enum
    {
        TOKEN_NONE = 0,
        TOKEN_NAME = 1,
        TOKEN_NUMBER = 2,
        TOKEN_END = 3,
        TOKEN_LE = 63,
        TOKEN_GE = 64,
        TOKEN_EQ = 65,
        TOKEN_NE = 66,
        TOKEN_AND = 67,
        TOKEN_OR = 68,
        TOKEN_ADD_ASSIGN = 69,
        TOKEN_SUB_ASSIGN = 70,
        TOKEN_MUL_ASSIGN = 71,
        TOKEN_DIV_ASSIGN = 72
    };

    // Message codes: single bits, so callers can collect them in a mask.
    enum
    {
        ERR_END_OF_TEXT = 0x2,
        ERR_NUMBER_FORMAT = 0x4,
        ERR_CHARACTER = 0x8,
        ERR_FUNCTION = 0x10,
        WARN_UNDEFINED = 0x20,
        ERR_DIVIDE_BY_ZERO = 0x40,
        ERR_SYMBOL = 0x80,
        ERR_TRAILING_TEXT = 0x100,
        ERR_EXPECTED = 0x200,
        ERR_NESTING = 0x400,
        // The value stands: a function used the angle unit, which its setting does not name.
        WARN_ANGLE_UNIT = 0x800
    };

    // Deepest nesting of brackets, calls, signs, "!" and assignments ("((1))" is two levels);
    // deeper texts fail instead of exhausting the stack of the host's thread. A level takes
    // at most a few hundred bytes of stack (bench/formula measures it).
    static const int MAX_NESTING = 1000;

    // The text must already be normalised (NormalizeFormula). Holds "pi" and "e".
    explicit CFormulaEngine(const std::string& formula);
    // Sees the prepared table instead of the own one (see UseSharedSymbols).
    CFormulaEngine(const std::string& formula, const SymbolMap* pSymbols);

    CFormulaEngine(const CFormulaEngine&) = delete;
    CFormulaEngine& operator=(const CFormulaEngine&) = delete;

    // Enters or replaces a value the formula sees.
    void SetSymbol(const std::string& name, double value);
    // Lets the formula see a prepared table instead of the own one, without copying it; the
    // table must outlive the evaluation and is copied only when the formula changes a value.
    // It replaces the constants, so it should hold "pi" and "e" itself.
    void UseSharedSymbols(const SymbolMap* pSymbols);
    // The values after the evaluation, including assignments made by the formula.
    const SymbolMap& GetSymbols() const;

    // Evaluates the whole formula. On failure the German message and its code have been
    // appended to the lists and std::runtime_error with an English text is thrown.
    double ParseAll();
    // Replaces the formula and evaluates it.
    double Evaluate(const std::string& formula);

    // German messages in the order they arose, and the code of each.
    std::vector<std::string> m_messages;
    std::vector<int> m_codes;

private:
    // Binary operator levels, lowest first.
    enum { LEVEL_LOGICAL = 1, LEVEL_COMPARISON, LEVEL_SUM, LEVEL_PRODUCT, LEVEL_POWER };
    static int OperatorLevel(int token);   // 0: not a binary operator

    double ParseList();
    double ParseOperators(int nMinLevel);  // operands joined by operators of this level or higher
    double ParsePrimary();
    double ParseName();
    double ParseFunctionCall(const std::string& name);
    double ParseVariable(const std::string& name);

    void NextToken(bool bOperatorExpected);
    void ScanNumber();
    void Expect(char ch);
    void EnterLevel();                     // one level deeper; fails past MAX_NESTING

    SymbolMap& WritableSymbols();
    [[noreturn]] void Fail(int code, const std::string& message, const std::string& exceptionText);

    std::string m_formula;
    size_t m_nPos = 0;          // next character to scan
    size_t m_nTokenStart = 0;   // first character of the current token
    int m_nToken = TOKEN_NONE;
    std::string m_tokenText;
    double m_dNumber = 0.0;
    int m_nDepth = 0;
    bool m_bAngleUnitWarned = false;    // this evaluation's WARN_ANGLE_UNIT is recorded
    SymbolMap m_symbols;
    const SymbolMap* m_pShared = nullptr;
};
