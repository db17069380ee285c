#include "CMkMacroFilter.h"

#include <cctype>
#include <vector>

namespace {

bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string Upper(std::string str)
{
    for (char& c : str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return str;
}

// Words and the rest: splits off leading identifiers one by one.
class CWords
{
public:
    explicit CWords(const std::string& str) : m_str(str), m_nPos(0) { SkipBlanks(); }

    std::string Peek() const
    {
        size_t n = m_nPos;
        while (n < m_str.size() && IsIdentChar(m_str[n]))
            ++n;
        return Upper(m_str.substr(m_nPos, n - m_nPos));
    }
    void Next()
    {
        while (m_nPos < m_str.size() && IsIdentChar(m_str[m_nPos]))
            ++m_nPos;
        SkipBlanks();
    }
    std::string Rest() const { return m_str.substr(m_nPos); }

private:
    void SkipBlanks()
    {
        while (m_nPos < m_str.size() && (m_str[m_nPos] == ' ' || m_str[m_nPos] == '\t'))
            ++m_nPos;
    }

    std::string m_str;
    size_t m_nPos;
};

std::string Trim(const std::string& str)
{
    size_t b = 0;
    size_t e = str.size();
    while (b < e && std::isspace(static_cast<unsigned char>(str[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(str[e - 1])))
        --e;
    return str.substr(b, e - b);
}

// Splits at commas outside string literals.
std::vector<std::string> SplitCommas(const std::string& str)
{
    std::vector<std::string> parts(1);
    bool bInString = false;
    for (char c : str) {
        if (c == '"')
            bInString = !bInString;
        if (c == ',' && !bInString)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// "a", "b(3)", "c(2, 4)": names with constant bounds, nothing that could call.
bool IsVariableList(const std::string& str)
{
    if (Trim(str).empty())
        return false;
    bool bInBounds = false;
    for (char c : str) {
        if (c == '(' && !bInBounds)
            bInBounds = true;
        else if (c == ')' && bInBounds)
            bInBounds = false;
        else if (bInBounds ? !(std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == ' ' || c == '\t')
                           : !(IsIdentChar(c) || c == ',' || c == ' ' || c == '\t'))
            return false;
    }
    return !bInBounds;
}

bool IsLiteral(const std::string& strValue)
{
    std::string str = Trim(strValue);
    if (str.size() >= 2 && str.front() == '"' && str.back() == '"') {
        // Only doubled quotation marks inside.
        for (size_t i = 1; i + 1 < str.size(); ++i) {
            if (str[i] == '"') {
                if (str[i + 1] != '"' || i + 2 == str.size())
                    return false;
                ++i;
            }
        }
        return true;
    }
    if (str.size() >= 2 && str.front() == '#' && str.back() == '#')
        return str.find_first_not_of("0123456789/.:- APMapm", 1) == str.size() - 1;
    while (!str.empty() && (str[0] == '-' || str[0] == '+' || str[0] == ' '))
        str.erase(0, 1);
    const std::string strUpper = Upper(str);
    if (strUpper == "TRUE" || strUpper == "FALSE" || strUpper == "EMPTY" || strUpper == "NULL" ||
        strUpper == "NOTHING")
        return true;
    if (strUpper.size() > 2 && strUpper[0] == '&' && (strUpper[1] == 'H' || strUpper[1] == 'O'))
        return strUpper.find_first_not_of("0123456789ABCDEF&", 2) == std::string::npos;
    if (str.empty() || !(std::isdigit(static_cast<unsigned char>(str[0])) || str[0] == '.'))
        return false;
    return strUpper.find_first_not_of("0123456789.E+-") == std::string::npos;
}

// "a = 1, b = \"x\"".
bool IsConstList(const std::string& str)
{
    for (const std::string& strPart : SplitCommas(str)) {
        const size_t nEqual = strPart.find('=');
        if (nEqual == std::string::npos)
            return false;
        const std::string strName = Trim(strPart.substr(0, nEqual));
        if (strName.empty())
            return false;
        for (char c : strName) {
            if (!IsIdentChar(c))
                return false;
        }
        if (!IsLiteral(strPart.substr(nEqual + 1)))
            return false;
    }
    return true;
}

} // namespace

CMkMacroFilter::CMkMacroFilter(const std::string& strText)
    : m_strText(strText), m_nDepth(0), m_nSkipped(0), m_nFirstLine(-1), m_nFirstColumn(-1)
{
    // Cuts the text into statements: at line ends (unless continued by " _") and at colons,
    // outside string literals; comments end a statement's text.
    size_t nBegin = 0;
    size_t nEnd = std::string::npos;    // end of the statement's text before a comment
    bool bInString = false;
    const size_t nSize = m_strText.size();
    for (size_t i = 0; i <= nSize; ++i) {
        const char c = i < nSize ? m_strText[i] : '\n';
        if (bInString) {
            // A literal ends at its closing mark (a doubled one opens it again) or at the line end.
            if (c == '"') {
                bInString = false;
                continue;
            }
            if (c != '\n')
                continue;
            bInString = false;
        }
        if (nEnd != std::string::npos && c != '\n')
            continue;   // inside a comment
        if (c == '"') {
            bInString = true;
        } else if (c == '\'') {
            nEnd = i;
        } else if ((c == 'r' || c == 'R') && nEnd == std::string::npos) {
            // "Rem" as the first word of a statement begins a comment.
            const std::string strHead = Trim(m_strText.substr(nBegin, i - nBegin));
            if (strHead.empty() && i + 3 <= nSize && Upper(m_strText.substr(i, 3)) == "REM" &&
                (i + 3 == nSize || !IsIdentChar(m_strText[i + 3])))
                nEnd = i;
        } else if (c == '_' && nEnd == std::string::npos && i > 0 &&
                   (m_strText[i - 1] == ' ' || m_strText[i - 1] == '\t')) {
            // A line continuation when only blanks follow up to the line end.
            size_t j = i + 1;
            while (j < nSize && (m_strText[j] == ' ' || m_strText[j] == '\t' || m_strText[j] == '\r'))
                ++j;
            if (j < nSize && m_strText[j] == '\n')
                i = j;
        } else if (c == ':' || c == '\n') {
            // A colon of a statement that is left out goes with it, so no empty statement stays.
            Statement(nBegin, nEnd != std::string::npos ? nEnd : i, c == ':' ? i + 1 : 0);
            nBegin = i + 1;
            nEnd = std::string::npos;
        }
    }
}

void CMkMacroFilter::Statement(size_t nBegin, size_t nEnd, size_t nBlankEnd)
{
    std::string str;
    for (size_t i = nBegin; i < nEnd; ++i) {
        const char c = m_strText[i];
        // A continuation becomes a blank.
        if (c == '_' && i > nBegin && (m_strText[i - 1] == ' ' || m_strText[i - 1] == '\t') &&
            Trim(m_strText.substr(i + 1, m_strText.find('\n', i) - i - 1)).empty() &&
            m_strText.find('\n', i) < nEnd)
            str += ' ';
        else
            str += (c == '\r' || c == '\n') ? ' ' : c;
    }
    str = Trim(str);
    if (str.empty())
        return;

    CWords words(str);
    if (words.Peek() == "END") {
        words.Next();
        const std::string strWhat = words.Peek();
        if (strWhat == "SUB" || strWhat == "FUNCTION" || strWhat == "PROPERTY" || strWhat == "CLASS") {
            if (m_nDepth > 0)
                --m_nDepth;
            return;
        }
    }
    CWords decl(str);
    bool bModifier = false;
    while (decl.Peek() == "PUBLIC" || decl.Peek() == "PRIVATE" || decl.Peek() == "DEFAULT") {
        bModifier = true;
        decl.Next();
    }
    const std::string strKind = decl.Peek();
    if (strKind == "SUB" || strKind == "FUNCTION" || strKind == "PROPERTY" || strKind == "CLASS") {
        ++m_nDepth;
        return;
    }
    if (m_nDepth > 0)
        return;

    bool bAllowed = false;
    if (strKind == "OPTION") {
        decl.Next();
        bAllowed = decl.Peek() == "EXPLICIT" && Trim(decl.Rest()).size() == 8;
    } else if (strKind == "CONST") {
        decl.Next();
        bAllowed = IsConstList(decl.Rest());
    } else if (strKind == "DIM") {
        decl.Next();
        bAllowed = IsVariableList(decl.Rest());
    } else if (bModifier) {
        bAllowed = IsVariableList(decl.Rest());
    }
    if (!bAllowed)
        Skip(nBegin, nBlankEnd > nEnd ? nBlankEnd : nEnd);
}

void CMkMacroFilter::Skip(size_t nBegin, size_t nEnd)
{
    if (m_nSkipped++ == 0) {
        size_t nFirst = nBegin;
        while (nFirst < nEnd && std::isspace(static_cast<unsigned char>(m_strText[nFirst])))
            ++nFirst;
        int nLine = 0;
        size_t nLineStart = 0;
        for (size_t i = 0; i < nFirst; ++i) {
            if (m_strText[i] == '\n') {
                ++nLine;
                nLineStart = i + 1;
            }
        }
        m_nFirstLine = nLine;
        m_nFirstColumn = static_cast<int>(nFirst - nLineStart);
    }
    for (size_t i = nBegin; i < nEnd; ++i) {
        if (m_strText[i] != '\n' && m_strText[i] != '\r')
            m_strText[i] = ' ';
    }
}
