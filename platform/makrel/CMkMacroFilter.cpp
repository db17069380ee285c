/*
 * Checks a macro script before it reaches the script engine and holds back each top-level
 * statement that is not a block header or a declaration. Read splits the text into tokens and
 * statements, blanking comments, and hands each statement to Take. Take tracks open Sub, Function,
 * Property and Class blocks, lets procedure bodies and declarations through, and has Skip blank
 * anything else. Blanking with spaces instead of deleting keeps every character's line and column,
 * so Place can report positions in the original text. A lexical or block error goes to Refuse,
 * which builds the message and leads the constructor to clear the filtered text.
 */
#include "CMkMacroFilter.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

// Characters of names as the engine takes them: ASCII letters, digits, "_" and the letters of
// Windows-1252 above 127 (the engine's texts are Unicode, its names run over every letter).
class CNameChars
{
public:
    CNameChars()
    {
        for (int c = 0; c < 256; ++c) {
            bool bName = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            // Bytes above 127 are decoded as code page 1252 and count as name characters when the
            // system calls the decoded character a letter or digit; bytes the code page leaves
            // undefined fail the conversion and stay outside names.
            if (c >= 128) {
                const char ch = static_cast<char>(c);
                wchar_t wc = 0;
                if (MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &ch, 1, &wc, 1) == 1)
                    bName = IsCharAlphaNumericW(wc) != FALSE;
            }
            m_bName[c] = bName;
        }
    }
    bool IsName(char c) const { return m_bName[static_cast<unsigned char>(c)]; }
    bool IsLetter(char c) const
    {
        // Any name character except "_" and ASCII digits counts as a letter, so non-ASCII
        // characters accepted above may begin a word.
        return IsName(c) && c != '_' && !(c >= '0' && c <= '9');
    }

private:
    bool m_bName[256];
};

const CNameChars& NameChars()
{
    // Built once on the first call and shared afterwards.
    static const CNameChars chars;
    return chars;
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char Upper(char c)
{
    // Only ASCII letters are raised, so keyword comparisons ignore case while other bytes pass
    // through unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Blanks [nBegin, nEnd) but keeps line ends.
void Blank(std::string& str, size_t nBegin, size_t nEnd)
{
    // Line ends stay so that blanking never shifts later lines; the range is clipped to the text.
    for (size_t i = nBegin; i < nEnd && i < str.size(); ++i) {
        if (!IsLineEnd(str[i]))
            str[i] = ' ';
    }
}

} // namespace

// strUpper is filled only for words and marks; numbers, strings, dates and bracketed names are
// told apart by nKind alone.
struct MkToken
{
    enum EKind { kWord, kNumber, kString, kDate, kBracket, kMark };
    EKind nKind;
    std::string strUpper;   // words in capitals, marks as themselves
    size_t nBegin;
};

struct MkStatement
{
    size_t nBegin;          // first character
    size_t nEnd;            // behind its text (before a comment or the separator)
    size_t nBlankEnd;       // a statement left out is blanked up to here (with its colon)
    std::vector<MkToken> tokens;

    // Each accessor checks n against the token count, so the parsers below can probe past the end
    // and simply get false.
    bool Is(size_t n, const char* pszWord) const
    {
        return n < tokens.size() && tokens[n].nKind == MkToken::kWord && tokens[n].strUpper == pszWord;
    }
    bool IsMark(size_t n, char c) const
    {
        return n < tokens.size() && tokens[n].nKind == MkToken::kMark && tokens[n].strUpper.size() == 1 &&
               tokens[n].strUpper[0] == c;
    }
    bool IsName(size_t n) const { return n < tokens.size() && tokens[n].nKind == MkToken::kWord; }
};

namespace {

// "(a, ByVal b, c())" from n on; true when it runs to the statement's end.
bool IsParameterList(const MkStatement& s, size_t n)
{
    // No tokens left means a procedure without parentheses. Each parameter may carry ByVal or
    // ByRef and an empty "()", and the closing parenthesis must be the last token: the tokens (
    // BYVAL a , b ( ) ) pass, while ( a ) x fails.
    if (n == s.tokens.size())
        return true;
    if (!s.IsMark(n++, '('))
        return false;
    if (s.IsMark(n, ')'))
        return n + 1 == s.tokens.size();
    for (;;) {
        if (s.Is(n, "BYVAL") || s.Is(n, "BYREF"))
            ++n;
        if (!s.IsName(n++))
            return false;
        if (s.IsMark(n, '(')) {
            if (!s.IsMark(n + 1, ')'))
                return false;
            n += 2;
        }
        if (s.IsMark(n, ')'))
            return n + 1 == s.tokens.size();
        if (!s.IsMark(n++, ','))
            return false;
    }
}

// "a, b(3), c(2, 4), d()" from n on.
bool IsVariableList(const MkStatement& s, size_t n)
{
    for (;;) {
        // At least one name is required, so a bare "Dim" is not a list.
        if (!s.IsName(n++))
            return false;
        if (s.IsMark(n, '(')) {
            ++n;
            // Bounds may hold only numbers and commas; a missing ")" runs this loop to the end and
            // fails at the check after it.
            while (n < s.tokens.size() && !s.IsMark(n, ')')) {
                if (s.tokens[n].nKind != MkToken::kNumber && !s.IsMark(n, ','))
                    return false;
                ++n;
            }
            if (!s.IsMark(n++, ')'))
                return false;
        }
        if (n == s.tokens.size())
            return true;
        if (!s.IsMark(n++, ','))
            return false;
    }
}

// "a = 1, b = \"x\", c = -2.5, d = True" from n on.
bool IsConstList(const MkStatement& s, size_t n)
{
    for (;;) {
        if (!s.IsName(n++) || !s.IsMark(n++, '='))
            return false;
        // Any run of signs may come before the value, and each value must be a single literal
        // token, so "a = 1 + 2" fails at the "+", where a comma is expected.
        while (s.IsMark(n, '-') || s.IsMark(n, '+'))
            ++n;
        if (n >= s.tokens.size())
            return false;
        const MkToken& value = s.tokens[n++];
        const bool bLiteral = value.nKind == MkToken::kNumber || value.nKind == MkToken::kString ||
                              value.nKind == MkToken::kDate ||
                              s.Is(n - 1, "TRUE") || s.Is(n - 1, "FALSE") || s.Is(n - 1, "EMPTY") ||
                              s.Is(n - 1, "NULL") || s.Is(n - 1, "NOTHING");
        if (!bLiteral)
            return false;
        if (n == s.tokens.size())
            return true;
        if (!s.IsMark(n++, ','))
            return false;
    }
}

} // namespace

CMkMacroFilter::CMkMacroFilter(const std::string& strText)
    : m_nBlock(kNone), m_bInClass(false), m_nBlockStart(0), m_nSkipped(0), m_nFirstLine(-1), m_nFirstColumn(-1),
      m_nRefusedLine(-1), m_nRefusedColumn(-1)
{
    // The engine reads a text up to its first NUL.
    m_strOriginal = strText.substr(0, strText.find('\0'));
    // The filtered copy starts equal to the original and Read blanks it in place, while
    // m_strOriginal stays untouched for positions and messages.
    m_strText = m_strOriginal;
    Read(m_strOriginal);
    // A block still open at the end is reported at the line where it began, unless an earlier
    // error has already been recorded.
    if (m_strRefused.empty() && (m_nBlock != kNone || m_bInClass))
        Refuse("der Block wird nicht abgeschlossen", m_nBlockStart);
    // On any refusal the whole script is withheld, not only the offending part.
    if (!m_strRefused.empty())
        m_strText.clear();
}

void CMkMacroFilter::Read(const std::string& strText)
{
    const CNameChars& chars = NameChars();
    const size_t nSize = strText.size();
    MkStatement statement;
    statement.nBegin = 0;
    statement.nEnd = std::string::npos;
    size_t i = 0;
    // Closes the current statement: nEnd keeps a comment's start if one was seen, and nBlankEnd
    // sets how far Skip may blank. A statement without tokens, such as a comment-only line, never
    // reaches Take.
    auto finish = [&](size_t nEnd, size_t nBlankEnd) {
        if (statement.nEnd == std::string::npos)
            statement.nEnd = nEnd;
        statement.nBlankEnd = nBlankEnd;
        if (!statement.tokens.empty())
            Take(statement);
        statement.tokens.clear();
        statement.nEnd = std::string::npos;
    };
    // Blanks a comment from nAt to its line end, which ends the statement; the index after it.
    const auto blankComment = [&](size_t nAt) {
        statement.nEnd = nAt;
        size_t j = nAt;
        while (j < nSize && !IsLineEnd(strText[j]))
            ++j;
        Blank(m_strText, nAt, j);
        return j;
    };
    // Take may refuse, so the loop also stops after a statement has been rejected.
    while (i < nSize && m_strRefused.empty()) {
        const char c = strText[i];
        const bool bSeparator = IsBlank(c) || IsLineEnd(c) || c == ':';
        // Separators before a statement's first token only move its start; a comment sets nEnd, so
        // the line end after it still closes the empty statement.
        if (statement.tokens.empty() && statement.nEnd == std::string::npos && bSeparator) {
            // Between statements.
            ++i;
            statement.nBegin = i;
            continue;
        }
        if (IsLineEnd(c)) {
            finish(i, i);
            ++i;
            statement.nBegin = i;
            continue;
        }
        // A colon ends a statement on the same line; its blank end includes the colon, so a
        // left-out statement takes its separator with it.
        if (c == ':') {
            finish(i, i + 1);
            ++i;
            statement.nBegin = i;
            continue;
        }
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        MkToken token;
        token.nBegin = i;
        if (c == '\'') {
            // A comment runs to the line end; the engine never sees it.
            i = blankComment(i);
            continue;
        }
        if (c == '_') {
            // A continuation: blanks and a line end follow (CR LF counts as one).
            size_t j = i + 1;
            while (j < nSize && IsBlank(strText[j]))
                ++j;
            if (j < nSize && IsLineEnd(strText[j])) {
                j += (strText[j] == '\r' && j + 1 < nSize && strText[j + 1] == '\n') ? 2 : 1;
                i = j;
                continue;
            }
            // A "_" that is not followed by blanks and a line end is refused; a "_" inside a word
            // never gets here, because the word scan below consumes it.
            Refuse("unzulässiges Zeichen außerhalb von Text und Kommentar", i);
            return;
        }
        if (c == '"' || c == '#' || c == '[') {
            // Strings (a doubled mark stays inside), dates and bracketed names end on their line.
            const char cClose = c == '[' ? ']' : c;
            size_t j = i + 1;
            for (;;) {
                if (j >= nSize || IsLineEnd(strText[j])) {
                    Refuse("nicht abgeschlossene Zeichenkette", i);
                    return;
                }
                // Only strings double their mark: "a""b" stays one token, while a date or a
                // bracketed name ends at its first closing mark.
                if (strText[j] == cClose) {
                    if (c == '"' && j + 1 < nSize && strText[j + 1] == '"') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            token.nKind = c == '"' ? MkToken::kString : c == '#' ? MkToken::kDate : MkToken::kBracket;
            statement.tokens.push_back(token);
            i = j + 1;
            continue;
        }
        if (chars.IsLetter(c)) {
            size_t j = i;
            while (j < nSize && chars.IsName(strText[j]))
                ++j;
            for (size_t k = i; k < j; ++k)
                token.strUpper += Upper(strText[k]);
            // Compared as a whole word, so "Remark" is a name while "rem" or "REM" starts a
            // comment.
            if (token.strUpper == "REM") {
                // "Rem" begins a comment wherever a word may stand.
                i = blankComment(i);
                continue;
            }
            token.nKind = MkToken::kWord;
            statement.tokens.push_back(token);
            i = j;
            continue;
        }
        if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < nSize && strText[i + 1] >= '0' && strText[i + 1] <= '9') ||
            (c == '&' && i + 1 < nSize && (Upper(strText[i + 1]) == 'H' || Upper(strText[i + 1]) == 'O'))) {
            // Digits, a point, an exponent, hexadecimal digits: what a number may hold.
            size_t j = i + 1;
            // A sign belongs to the number only right after an E, and never in an & number, where
            // E is a hex digit: "1E+5" is one token, while "&H1E+5" stops before the "+".
            while (j < nSize && (chars.IsName(strText[j]) || strText[j] == '.' ||
                                 ((strText[j] == '+' || strText[j] == '-') && Upper(strText[j - 1]) == 'E' &&
                                  strText[i] != '&')))
                ++j;
            token.nKind = MkToken::kNumber;
            statement.tokens.push_back(token);
            i = j;
            continue;
        }
        // Letters above 127 were already taken as words, so only control characters and other high
        // bytes reach this refusal; tab, CR and LF were handled earlier.
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) {
            Refuse("unzulässiges Zeichen außerhalb von Text und Kommentar", i);
            return;
        }
        token.nKind = MkToken::kMark;
        token.strUpper = std::string(1, c);
        statement.tokens.push_back(token);
        ++i;
    }
    // The last statement may end without a line end; it is closed here unless a refusal has
    // already ended the reading.
    if (m_strRefused.empty())
        finish(nSize, nSize);
}

void CMkMacroFilter::Take(const MkStatement& s)
{
    if (!m_strRefused.empty())
        return;
    // "End Sub", "End Function", "End Property", "End Class".
    if (s.Is(0, "END") &&
        (s.Is(1, "SUB") || s.Is(1, "FUNCTION") || s.Is(1, "PROPERTY") || s.Is(1, "CLASS"))) {
        const EBlock nEnd = s.Is(1, "SUB")        ? kSub
                            : s.Is(1, "FUNCTION") ? kFunction
                            : s.Is(1, "PROPERTY") ? kProperty
                                                  : kClass;
        // Indexed by the EBlock value, so its order must follow the enumeration's.
        const char* const kNames[] = { "", "Sub", "Function", "Property", "Class" };
        const std::string strEnd = std::string("\"End ") + kNames[nEnd] + "\"";
        // "End Class" needs an open class with no procedure still open inside it; the other forms
        // must match the kind of the open procedure.
        if (nEnd == kClass ? (!m_bInClass || m_nBlock != kNone) : nEnd != m_nBlock) {
            Refuse(strEnd + " schließt keinen offenen Block", s.nBegin);
            return;
        }
        if (s.tokens.size() != 2) {
            Refuse("hinter " + strEnd + " steht weiterer Text", s.nBegin);
            return;
        }
        if (nEnd == kClass)
            m_bInClass = false;
        else
            m_nBlock = kNone;
        return;
    }

    // A statement whose first word (after "Public"/"Private" and "Default") is a block's.
    size_t n = 0;
    // n steps past an optional scope word, and past "Default" only when a procedure kind follows
    // it.
    const bool bScope = s.Is(0, "PUBLIC") || s.Is(0, "PRIVATE");
    if (bScope)
        ++n;
    const bool bDefault =
        s.Is(n, "DEFAULT") && (s.Is(n + 1, "SUB") || s.Is(n + 1, "FUNCTION") || s.Is(n + 1, "PROPERTY"));
    if (bDefault)
        ++n;
    if (s.Is(n, "SUB") || s.Is(n, "FUNCTION") || s.Is(n, "PROPERTY") || s.Is(n, "CLASS")) {
        EBlock nKind = kNone;
        bool bShape = false;
        if (s.Is(n, "CLASS")) {
            nKind = kClass;
            // A class header must be exactly "Class name", with no scope word in front.
            bShape = n == 0 && s.IsName(1) && s.tokens.size() == 2;
        } else if (s.Is(n, "PROPERTY")) {
            nKind = kProperty;
            bShape = (s.Is(n + 1, "GET") || s.Is(n + 1, "LET") || s.Is(n + 1, "SET")) && s.IsName(n + 2) &&
                     IsParameterList(s, n + 3);
        } else {
            nKind = s.Is(n, "SUB") ? kSub : kFunction;
            bShape = s.IsName(n + 1) && IsParameterList(s, n + 2);
        }
        // A header of the wrong shape is not refused; it is left out like any other statement that
        // is not allowed.
        if (!bShape) {
            Skip(s);
            return;
        }
        // Procedures stand at the top or in a class, properties only in a class, classes at the top.
        if (m_nBlock != kNone || (nKind == kClass && m_bInClass)) {
            Refuse("ein Block beginnt innerhalb eines anderen Blocks", s.nBegin);
            return;
        }
        // A Property outside a class is left out and not opened as a block.
        if (nKind == kProperty && !m_bInClass) {
            Skip(s);
            return;
        }
        m_nBlockStart = s.nBegin;
        if (nKind == kClass)
            m_bInClass = true;
        else
            m_nBlock = nKind;
        return;
    }
    if (m_nBlock != kNone)
        return;     // a statement of a procedure: it runs only when the procedure is called

    // Outside procedures only declarations pass: Option Explicit outside a class, Const lists with
    // literal values, Dim lists, and Public or Private variable lists; anything else, such as a
    // call, is left out.
    bool bAllowed = false;
    if (s.Is(0, "OPTION"))
        bAllowed = !m_bInClass && s.Is(1, "EXPLICIT") && s.tokens.size() == 2;
    else if (s.Is(n, "CONST"))
        bAllowed = !bDefault && IsConstList(s, n + 1);
    else if (s.Is(0, "DIM"))
        bAllowed = IsVariableList(s, 1);
    else if (bScope && !bDefault)
        bAllowed = IsVariableList(s, 1);
    if (!bAllowed)
        Skip(s);
}

void CMkMacroFilter::Skip(const MkStatement& s)
{
    // Only the place of the first left-out statement is kept; m_nSkipped counts all of them.
    if (m_nSkipped++ == 0)
        Place(s.nBegin, m_nFirstLine, m_nFirstColumn);
    // The range can span several lines of a continued statement; Blank keeps their line ends.
    Blank(m_strText, s.nBegin, s.nBlankEnd > s.nEnd ? s.nBlankEnd : s.nEnd);
}

void CMkMacroFilter::Refuse(const std::string& strReason, size_t nAt)
{
    Place(nAt, m_nRefusedLine, m_nRefusedColumn);
    char szLine[40];
    // Place gives a 0-based line, which is shown counting from 1: an error on the third line reads
    // "Zeile 3: " followed by that line from the original, trimmed of leading and trailing blanks.
    std::snprintf(szLine, sizeof(szLine), ".\nZeile %d: ", m_nRefusedLine + 1);
    std::string strLine = LineOf(m_strOriginal, m_nRefusedLine);
    const size_t nFirst = strLine.find_first_not_of(" \t");
    strLine = nFirst == std::string::npos ? std::string() : strLine.substr(nFirst);
    while (!strLine.empty() && IsBlank(strLine.back()))
        strLine.pop_back();
    // Each caller either stops reading afterwards or checks m_strRefused first, so this runs at
    // most once per filter.
    m_strRefused = "Das Skript wird nicht geladen: " + strReason + szLine + strLine;
}

void CMkMacroFilter::Place(size_t nAt, int& nLine, int& nColumn) const
{
    nLine = 0;
    size_t nLineStart = 0;
    for (size_t i = 0; i < nAt && i < m_strOriginal.size(); ++i) {
        const char c = m_strOriginal[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= m_strOriginal.size() || m_strOriginal[i + 1] != '\n'))) {
            ++nLine;
            nLineStart = i + 1;
        }
    }
    // The column counts bytes from the start of the line, beginning at 0.
    nColumn = static_cast<int>(nAt - nLineStart);
}

std::string CMkMacroFilter::LineOf(const std::string& strText, int nLine)
{
    size_t nStart = 0;
    for (int n = 0; n < nLine; ++n) {
        while (nStart < strText.size() && !IsLineEnd(strText[nStart]))
            ++nStart;
        // A line number past the end of the text gives "".
        if (nStart >= strText.size())
            return std::string();
        nStart += (strText[nStart] == '\r' && nStart + 1 < strText.size() && strText[nStart + 1] == '\n') ? 2 : 1;
    }
    size_t nEnd = nStart;
    while (nEnd < strText.size() && !IsLineEnd(strText[nEnd]))
        ++nEnd;
    return strText.substr(nStart, nEnd - nStart);
}
