#include "NormalizeFormula.h"

#include <cstring>

namespace {

// Replaced in this order, every occurrence, case-sensitively.
const char* const kOperatorWords[][2] = {
    { ".LT.", "<" },      { ".lt.", "<" },
    { ".LE.", "<=" },     { ".le.", "<=" },
    { ".EQ.", "==" },     { ".eq.", "==" },
    { ".NE.", "!=" },     { ".ne.", "!=" },
    { ".GT.", ">" },      { ".gt.", ">" },
    { ".GE.", ">=" },     { ".ge.", ">=" },
    { ".AND.", "&&" },    { ".and.", "&&" },
    { ".OR.", "||" },     { ".or.", "||" },
    { ".FALSE.", "0" },   { ".false.", "0" },
    { ".TRUE.", "1" },    { ".true.", "1" },
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void ReplaceAll(std::string& text, const char* oldText, const char* newText)
{
    const size_t oldLength = strlen(oldText);
    size_t pos = text.find(oldText);
    if (pos == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    while (pos != std::string::npos) {
        result.append(text, start, pos - start);
        result.append(newText);
        start = pos + oldLength;
        pos = text.find(oldText, start);
    }
    result.append(text, start, std::string::npos);
    text.swap(result);
}

// A sign right after the "e" of a number's exponent ("1e-3", "2.E+5") belongs to the number.
bool IsExponentSign(const std::string& text, size_t i)
{
    if (i < 2 || (text[i - 1] != 'e' && text[i - 1] != 'E'))
        return false;
    const char before = text[i - 2];
    return IsDigit(before) || (before == '.' && i >= 3 && IsDigit(text[i - 3]));
}

}  // namespace

std::string NormalizeFormulaText(const char* text)
{
    std::string source(text ? text : "");

    // Every operator word contains a point followed by a letter.
    bool hasWord = false;
    for (size_t i = 0; i + 1 < source.size() && !hasWord; ++i)
        hasWord = source[i] == '.' && ((source[i + 1] >= 'A' && source[i + 1] <= 'Z')
                                       || (source[i + 1] >= 'a' && source[i + 1] <= 'z'));
    if (hasWord) {
        for (const auto& word : kOperatorWords)
            ReplaceAll(source, word[0], word[1]);
    }

    // Decimal comma, blanks around signs, and a leading zero for a bare point, in one pass:
    // the blanks go only around signs, so they never change which points need a zero.
    std::string result;
    result.reserve(source.size() + 8);
    for (size_t i = 0; i < source.size(); ++i) {
        char c = source[i];
        if (c == ',')
            c = source[i] = '.';
        if ((c == '-' || c == '+') && !IsExponentSign(source, i)) {
            result += ' ';
            result += c;
            result += ' ';
        } else if (c == '.') {
            if (i == 0 || !IsDigit(source[i - 1]))
                result += '0';
            result += '.';
        } else {
            result += c;
        }
    }
    return result;
}

void NormalizeFormula(CString& text)
{
    text = NormalizeFormulaText(text).c_str();
}
