/*
 * Finds formula text in the runs of one RTF colour and breaks each formula into name, expression,
 * result and unit. InitFormulaTables fills, on first use, the character-class and Symbol-letter
 * tables that every public function relies on. WalkFragment reads an RTF fragment as plain
 * characters and skipped ranges, and RtfToPlainText and BlankControlWords are built on it.
 * FindFormulas cuts the colour's runs into pieces at paragraph and row ends, gives each piece its
 * Symbol-font switches and sum-range flag, and appends the non-blank pieces to the list.
 * ParseFormula sorts a piece's plain source by its "=" signs, and LocateResult maps the result it
 * finds back to offsets in the fragment.
 */
#include "FormulaRecognition.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "CRtfStreamBuffer.h"
#include "RtfTables.h"

namespace
{
// Set once the tables are filled; after that they are never rebuilt.
bool g_bTablesBuilt = false;
// One row per FormulaCharClass, indexed by the unsigned byte; true means the byte belongs to the
// class.
bool g_classes[4][256];
// Name written for a byte typed in the Symbol font, or the empty string for bytes that have none,
// so callers test the first character.
const char* g_greekNames[256];

// Entry i is the name for the capital 'A'+i typed in the Symbol font.
const char* const kGreekUpper[26] = { "ALPHA", "BETA",   "CHI",     "DELTA", "EPSILON", "PHI",  "GAMMA",
                                      "ETA",   "IOTA",   "THETA",   "KAPPA", "LAMBDA",  "MU",   "NU",
                                      "OMICRON", "PI",   "THETA",   "RHO",   "SIGMA",   "TAU",  "UPSILON",
                                      "sigma", "OMEGA",  "XI",      "PSI",   "ZETA" };
// Entry i is the name for the small letter 'a'+i typed in the Symbol font.
const char* const kGreekLower[26] = { "alpha", "beta",  "chi",     "delta", "epsilon", "phi", "gamma",
                                      "eta",   "iota",  "phi",     "kappa", "lambda",  "mu",  "nu",
                                      "omicron", "pi",  "theta",   "rho",   "sigma",   "tau", "upsilon",
                                      "pi",    "omega", "xi",      "psi",   "zeta" };

// Only adds members and never clears any; bytes are read as unsigned, so values above 127 still
// index inside the 256 entries.
void SetClass(FormulaCharClass nClass, const char* pszChars)
{
    for (const char* p = pszChars; *p != '\0'; ++p)
        g_classes[nClass][static_cast<unsigned char>(*p)] = true;
}

// ASCII only, so the result does not depend on the locale or on the sign of char.
bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// Accepts hex digits in either case; any other character gives -1, which callers test with >= 0.
int HexValue(char ch)
{
    if (IsDigit(ch))
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Walks an RTF fragment as plain text. For each plain character the callback gets the
// character, its offset in the fragment and whether it is a letter as typed (not produced by a
// control word); control words, escapes and bracket groups are reported as skipped ranges.
template <typename OnChar, typename OnSkip>
void WalkFragment(const char* pszText, int nLength, OnChar onChar, OnSkip onSkip)
{
    int i = 0;
    while (i < nLength) {
        const char ch = pszText[i];
        if (ch == '\\') {
            // A lone backslash at the very end is skipped and gives no character.
            if (i + 1 >= nLength) {
                onSkip(i, i + 1);
                ++i;
                continue;
            }
            const char next = pszText[i + 1];
            // A control word is its letters, an optional '-' and digits for its parameter, and one
            // delimiting blank; for "\fs20 x" the range "\fs20 " is skipped and 'x' is reported.
            if (IsLetter(next)) {
                int j = i + 1;
                while (j < nLength && IsLetter(pszText[j]))
                    ++j;
                // Only the letters are compared, so "\cellx1440" has five letters and is not a
                // cell boundary.
                const bool bCell = j - i - 1 == 4 && strncmp(pszText + i + 1, "cell", 4) == 0;
                const bool bTab = j - i - 1 == 3 && strncmp(pszText + i + 1, "tab", 3) == 0;
                if (j < nLength && pszText[j] == '-')
                    ++j;
                while (j < nLength && IsDigit(pszText[j]))
                    ++j;
                if (j < nLength && pszText[j] == ' ')
                    ++j;
                onSkip(i, j);
                // A cell boundary leaves one blank between the cells' texts.
                if (bCell || bTab)
                    onChar(' ', i, false);
                i = j;
                continue;
            }
            // A hex escape such as "\'41" is skipped whole and reported as one character at the
            // backslash, marked not typed, so it is never turned into a Symbol letter name.
            if (next == '\'' && i + 3 < nLength && HexValue(pszText[i + 2]) >= 0 && HexValue(pszText[i + 3]) >= 0) {
                onSkip(i, i + 4);
                onChar(static_cast<char>(HexValue(pszText[i + 2]) * 16 + HexValue(pszText[i + 3])), i, false);
                i += 4;
                continue;
            }
            // Any other control symbol covers two bytes: escaped backslashes and braces come out
            // as the literal character, "\~" as a blank, and the rest give nothing.
            onSkip(i, i + 2);
            if (next == '\\' || next == '{' || next == '}')
                onChar(next, i + 1, false);
            else if (next == '~')
                onChar(' ', i + 1, false);
            i += 2;
            continue;
        }
        // Everything from '[' up to and including the next ']' is skipped, or up to the end when
        // no ']' follows.
        if (ch == '[') {
            const char* pClose = static_cast<const char*>(memchr(pszText + i, ']', static_cast<size_t>(nLength - i)));
            const int j = pClose != nullptr ? static_cast<int>(pClose - pszText) + 1 : nLength;
            onSkip(i, j);
            i = j;
            continue;
        }
        if (ch == '\r' || ch == '\n') {
            onSkip(i, i + 1);
            ++i;
            continue;
        }
        // The hidden-text marks of sum ranges are no part of a formula.
        if ((ch == '/' && i + 1 < nLength && pszText[i + 1] == '*') ||
            (ch == '*' && i + 1 < nLength && pszText[i + 1] == '/')) {
            onSkip(i, i + 2);
            i += 2;
            continue;
        }
        // Every remaining byte, including an unescaped brace, is reported as typed.
        onChar(ch, i, true);
        ++i;
    }
}

// Whether the document position lies in a Symbol run; the cursor moves on with rising positions.
bool InSymbolRun(const CArray<int, int>& switches, int& nCursor, int nPosition)
{
    // Switches are signed document positions: negative where the Symbol font starts, positive
    // where it ends. With switches {0,-10,25}, position 12 stops the cursor at 2, and entry 1 is
    // -10, so the result is true; position 30 stops it at 3, where entry 25 gives false. Positions
    // must not fall between calls.
    const int nCount = static_cast<int>(switches.GetSize());
    while (nCursor < nCount && abs(switches[nCursor]) < nPosition)
        ++nCursor;
    // Without a switch before it the piece starts outside the Symbol font.
    return nCursor > 0 && switches[nCursor - 1] < 0;
}

// All positions of the text in the RTF.
std::vector<int> FindAll(const char* pszText, int nLength, const char* pszWhat)
{
    // The search restarts one byte after each hit, so overlapping hits are found; the positions
    // come out ascending.
    std::vector<int> found;
    const std::string text(pszText, static_cast<size_t>(nLength));
    for (size_t p = text.find(pszWhat); p != std::string::npos; p = text.find(pszWhat, p + 1))
        found.push_back(static_cast<int>(p));
    return found;
}
}

void InitFormulaTables()
{
    if (g_bTablesBuilt)
        return;
    // The class rows are zeroed before the sets are added.
    memset(g_classes, 0, sizeof(g_classes));
    const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Name characters are letters, digits and underscore.
    SetClass(CHARS_NAME, "0123456789_");
    SetClass(CHARS_NAME, kLetters);
    // Expression characters add the blank, operators, parentheses, '@', ';' and both decimal
    // separators.
    SetClass(CHARS_EXPRESSION, " !&()*+,-./0123456789;<>@^_|");
    SetClass(CHARS_EXPRESSION, kLetters);
    // A result may also hold '#' placeholders as in "#.##"; a number is the same set without '#'.
    SetClass(CHARS_RESULT, "#,-.0123456789");
    SetClass(CHARS_NUMBER, ",-.0123456789");
    // Bytes outside A-Z and a-z keep the empty name.
    for (int i = 0; i < 256; ++i)
        g_greekNames[i] = "";
    for (int i = 0; i < 26; ++i) {
        g_greekNames['A' + i] = kGreekUpper[i];
        g_greekNames['a' + i] = kGreekLower[i];
    }
    g_bTablesBuilt = true;
}

// nClass indexes the rows directly, so it must be one of the four classes.
BOOL IsFormulaChar(FormulaCharClass nClass, char ch)
{
    InitFormulaTables();
    return g_classes[nClass][static_cast<unsigned char>(ch)] ? TRUE : FALSE;
}

// Never returns null; bytes without a name give the empty string.
const char* GetSymbolGreekName(char ch)
{
    InitFormulaTables();
    return g_greekNames[static_cast<unsigned char>(ch)];
}

void RtfToPlainText(CString& strOut, const char* pszFragment, int nPos, const CArray<int, int>* pSwitches,
                    CArray<int, int>* pOffsets)
{
    InitFormulaTables();
    // A NULL fragment gives an empty text and no offsets.
    const int nLength = pszFragment != NULL ? static_cast<int>(strlen(pszFragment)) : 0;
    // Long texts are no formulas; their Greek letters are not worth the time.
    const bool bGreek = pSwitches != NULL && pSwitches->GetSize() > 0 && nLength < 10000;
    std::string out;
    out.reserve(static_cast<size_t>(nLength));
    // The offsets only where they are asked for.
    std::vector<int> offsets;
    if (pOffsets != NULL)
        offsets.reserve(static_cast<size_t>(nLength));
    // Shared by all callbacks of one walk; this works because WalkFragment reports characters at
    // rising offsets, as InSymbolRun needs.
    int nCursor = 0;
    WalkFragment(
        pszFragment, nLength,
        [&](char ch, int i, bool bTyped) {
            const unsigned char uch = static_cast<unsigned char>(ch);
            // Only typed ASCII letters that have a name and lie in a Symbol run are replaced; nPos
            // + i turns the fragment offset into the document position the switches use. A typed
            // 'a' becomes "alpha", and all five offsets point at the 'a'.
            if (bGreek && bTyped && uch < 128 && g_greekNames[uch][0] != '\0' &&
                InSymbolRun(*pSwitches, nCursor, nPos + i)) {
                for (const char* p = g_greekNames[uch]; *p != '\0'; ++p) {
                    out += *p;
                    if (pOffsets != NULL)
                        offsets.push_back(i);
                }
                return;
            }
            out += ch;
            if (pOffsets != NULL)
                offsets.push_back(i);
        },
        [](int, int) {});
    strOut = CString(out.data(), static_cast<int>(out.size()));
    // Entry k is the fragment offset of output character k, so the two always have the same
    // length.
    if (pOffsets != NULL) {
        pOffsets->SetSize(static_cast<INT_PTR>(offsets.size()));
        for (size_t k = 0; k < offsets.size(); ++k)
            (*pOffsets)[static_cast<INT_PTR>(k)] = offsets[k];
    }
}

void BlankControlWords(CString& strOut, const char* pszFragment)
{
    const int nLength = pszFragment != NULL ? static_cast<int>(strlen(pszFragment)) : 0;
    // The output keeps the fragment's length, so offsets in it match offsets in the fragment.
    std::string out(pszFragment != NULL ? pszFragment : "", static_cast<size_t>(nLength));
    WalkFragment(
        pszFragment, nLength, [](char, int, bool) {},
        [&](int a, int b) {
            for (int k = a; k < b; ++k)
                if (out[static_cast<size_t>(k)] != '\r' && out[static_cast<size_t>(k)] != '\n')
                    out[static_cast<size_t>(k)] = ' ';
        });
    // Escaped characters stay readable.
    WalkFragment(
        pszFragment, nLength,
        [&](char ch, int i, bool bTyped) {
            // Second pass: an escaped character is written back at its reported offset; "\'41b"
            // becomes "    b" and then "A   b". Bracket groups stay blank.
            if (!bTyped && ch != ' ')
                out[static_cast<size_t>(i)] = ch;
        },
        [](int, int) {});
    strOut = CString(out.data(), static_cast<int>(out.size()));
}

// Always returns TRUE. From the start it skips blanks and keeps the longest run of class
// characters; from the end it does the same backwards. With the number class, "  12.5 m" gives
// "12.5"; with the name class from the end, "a + b_1 " gives "b_1". The run may be empty.
BOOL TakeCharRun(CString& strText, FormulaCharClass nClass, BOOL bFromEnd)
{
    InitFormulaTables();
    // Read where it lies: the run is copied out before the text is replaced.
    const char* const text = strText;
    const bool* cls = g_classes[nClass];
    size_t a = 0;
    size_t b = static_cast<size_t>(strText.GetLength());
    if (!bFromEnd) {
        while (a < b && text[a] == ' ')
            ++a;
        size_t e = a;
        while (e < b && cls[static_cast<unsigned char>(text[e])])
            ++e;
        strText = CString(text + a, static_cast<int>(e - a));
    } else {
        while (b > a && text[b - 1] == ' ')
            --b;
        size_t s = b;
        while (s > a && cls[static_cast<unsigned char>(text[s - 1])])
            --s;
        strText = CString(text + s, static_cast<int>(b - s));
    }
    return TRUE;
}

BOOL IsNameText(CString& strText)
{
    // Trims the caller's text even when the answer is FALSE.
    strText.Trim();
    CString strUpper(strText);
    strUpper.MakeUpper();
    // Any text holding this word, in any case, is never a name.
    if (strUpper.Find("SUMME") >= 0)
        return FALSE;
    CString strLead(strText);
    TakeCharRun(strLead, CHARS_EXPRESSION, FALSE);
    CString strName(strText);
    TakeCharRun(strName, CHARS_NAME, TRUE);
    // The name is the trailing name-class run, and it must be at least as long as the leading
    // expression run. So "x + y" fails, because "y" is 1 long against 5, and "1a" fails because it
    // starts with a digit.
    if (strName.IsEmpty() || strName.GetLength() < strLead.GetLength() || IsDigit(strName[0]))
        return FALSE;
    strText = strName;
    return TRUE;
}

BOOL IsExpressionText(CString& strText)
{
    // Keeps the leading expression run and drops everything from the first other character, so
    // "2*a [m]" gives "2*a".
    strText.Trim();
    CString strRun(strText);
    TakeCharRun(strRun, CHARS_EXPRESSION, FALSE);
    strRun.Trim();
    if (strRun.IsEmpty())
        return FALSE;
    strText = strRun;
    return TRUE;
}

BOOL IsResultText(CString& strText)
{
    strText.Trim();
    CString strResult(strText);
    TakeCharRun(strResult, CHARS_RESULT, FALSE);
    CString strExpression(strText);
    TakeCharRun(strExpression, CHARS_EXPRESSION, FALSE);
    // The result run must be at least as long as the expression run, so "12 + 3" fails (2 against
    // 6) while "12,50" passes; "#.##" passes because '#' ends the expression run at once.
    if (strResult.IsEmpty() || strResult.GetLength() < strExpression.GetLength())
        return FALSE;
    strText = strResult;
    return TRUE;
}

BOOL IsNumberText(CString& strText)
{
    strText.Trim();
    CString strRun(strText);
    // Keeps only the leading number run.
    TakeCharRun(strRun, CHARS_NUMBER, FALSE);
    if (strRun.IsEmpty() || strRun.Find('=') >= 0)
        return FALSE;
    strText = strRun;
    return TRUE;
}

namespace
{
// Whether the text up to its first zero byte is a plain decimal number between blanks ("-12",
// "3.", " 0.50 "), which " %lf %c" reads whole.
bool IsPlainDecimal(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '-')
        ++p;
    // At least one digit must come before a point, so ".5" is left to sscanf.
    if (!IsDigit(*p))
        return false;
    while (IsDigit(*p))
        ++p;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p))
            ++p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}
}

int CountResultDigits(const CString& strText)
{
    CString str(strText);
    // A decimal comma counts as a point.
    str.Replace(',', '.');
    double d = 0.0;
    char chRest = '\0';
    // A return of exactly 1 means the number is followed by nothing but blanks, because %c fails
    // at the end. "12,50" gives 2 and "7" gives 0.
    if (IsPlainDecimal(str) || sscanf(str, " %lf %c", &d, &chRest) == 1) {
        const int nPoint = str.Find('.');
        if (nPoint < 0)
            return 0;
        int n = 0;
        while (nPoint + 1 + n < str.GetLength() && IsDigit(str[nPoint + 1 + n]))
            ++n;
        return n;
    }
    // Not numeric: the '#' signs after "#." are counted, so "#.###" gives 3; anything else gives
    // 2.
    const int nHash = str.Find("#.");
    if (nHash >= 0) {
        int n = 0;
        while (nHash + 2 + n < str.GetLength() && str[nHash + 2 + n] == '#')
            ++n;
        return n;
    }
    return 2;
}

// The group runs from '[' to its ']' inclusive; the opening bracket is dropped before the tests.
BOOL IsCalculatedGroup(const char* pszGroup, int nLength)
{
    if (nLength < 2 || pszGroup[0] != '[')
        return FALSE;
    const std::string group(pszGroup + 1, static_cast<size_t>(nLength - 1));
    // A script's text ends in a non-breaking space, as written or as the control writes it back.
    for (const char* pszEnd : { "\\'a0]", "\\~]", "\xa0]" }) {
        const size_t n = strlen(pszEnd);
        if (group.size() >= n && group.compare(group.size() - n, n, pszEnd) == 0)
            return TRUE;
    }
    // Groups whose first character is '(', '<' or '>' count as calculated, like the "[(...)]"
    // texts the evaluation writes.
    if (group[0] == '(' || group[0] == '<' || group[0] == '>')
        return TRUE;
    // The word may be written with the raw byte or with its RTF hex escape.
    for (const char* pszChosen : { "gew\xe4hlt", "gew\\'e4hlt" })
        if (group.compare(0, strlen(pszChosen), pszChosen) == 0)
            return TRUE;
    // Leading digits followed by this text, as in "[2-schnittig]"; only the start of the rest is
    // compared.
    size_t k = 0;
    while (k < group.size() && IsDigit(group[k]))
        ++k;
    return k > 0 && group.compare(k, 10, "-schnittig") == 0;
}

BOOL FindBracketGroupBefore(const char* pszText, int nBefore, int& nOpen, int& nClose)
{
    // Searches backwards from nBefore - 1, first for ']' and then for the '[' before it; the
    // outputs are set only on success.
    int c = nBefore - 1;
    while (c >= 0 && pszText[c] != ']')
        --c;
    int o = c - 1;
    while (o >= 0 && pszText[o] != '[')
        --o;
    if (c < 0 || o < 0)
        return FALSE;
    nOpen = o;
    nClose = c;
    return TRUE;
}

void ReadFormulaUnit(CVexaRichEditText::CFormula& formula)
{
    const CString& strText = formula.m_strText;
    const char* psz = strText;
    int o = 0;
    int c = 0;
    // Walks the bracket groups from the end leftwards, each search starting at the previous
    // group's '['. With "6 [m] [(!)]" the "[(!)]" group is passed over as calculated and "m"
    // becomes the unit; without such a group the unit stays as it was.
    for (int nBefore = strText.GetLength(); FindBracketGroupBefore(psz, nBefore, o, c); nBefore = o) {
        if (!IsCalculatedGroup(psz + o, c - o + 1)) {
            // No switches are passed, so Symbol letters are not spelt out in the unit.
            RtfToPlainText(formula.m_strUnit, strText.Mid(o + 1, c - o - 1), 0, NULL);
            formula.m_strUnit.Trim();
            return;
        }
    }
}

namespace
{
// Offset in the fragment and length there of the text found in the plain source after its last
// "=": the source is mapped back to the fragment, so that neither a control word nor a bracket
// group is ever taken for the result.
void LocateResult(CVexaRichEditText::CFormula& f, const CString& strFound)
{
    // Reset first, so every early return leaves the result unlocated.
    f.m_nResultPos = -1;
    f.m_nResultLength = 0;
    const CString& strSource = f.m_strSource;
    const int nEquals = strSource.ReverseFind('=');
    // When there is no '=', ReverseFind gives -1 and the search starts at 0.
    const int nAt = strSource.Find(strFound, nEquals + 1);
    if (nAt < 0 || strFound.IsEmpty())
        return;
    // Without fragment text the position is counted in the source itself.
    if (f.m_strText.IsEmpty()) {
        f.m_nResultPos = nAt;
        f.m_nResultLength = strFound.GetLength();
        return;
    }
    CString strPlain;
    CArray<int, int> offsets;
    RtfToPlainText(strPlain, f.m_strText, f.m_nStart, &f.m_symbolSwitches, &offsets);
    // The offsets fit only when the mapping gives back exactly the source; otherwise the result
    // stays unlocated.
    if (strPlain != strSource)
        return;
    // The length covers whatever lies between the first and last character. For the fragment "x =
    // 1\b 2" the result "12" gets position 4 and length 5.
    const int nFirst = offsets[nAt];
    const int nLast = offsets[nAt + strFound.GetLength() - 1];
    f.m_nResultPos = nFirst;
    f.m_nResultLength = nLast + 1 - nFirst;
}
}

int ParseFormula(CVexaRichEditText::CFormula& f)
{
    InitFormulaTables();
    // Kind and result position are reset, so a failed parse leaves KIND_NONE.
    f.m_nKind = CVexaRichEditText::CFormula::KIND_NONE;
    f.m_nResultPos = -1;
    f.m_nResultLength = -1;
    const CString& strSource = f.m_strSource;
    // Sources longer than kMaxFormulaSource are never parsed.
    if (strSource.GetLength() > kMaxFormulaSource)
        return f.m_nKind;
    std::vector<int> equals;
    for (int i = 0; i < strSource.GetLength(); ++i)
        if (strSource[i] == '=')
            equals.push_back(i);

    // Without any '=', the leading number run makes a number, e.g. " 12,5 m" gives "12,5".
    if (equals.empty()) {
        CString strRun(strSource);
        TakeCharRun(strRun, CHARS_NUMBER, FALSE);
        if (!strRun.IsEmpty()) {
            f.m_nKind = CVexaRichEditText::CFormula::KIND_NUMBER;
            f.m_strResult = strRun;
        }
        return f.m_nKind;
    }
    // The expression is on the left and the result on the right; there is no name.
    auto resultKind = [&](const CString& strLeft, const CString& strRight) {
        CString strExpr(strLeft);
        CString strRes(strRight);
        if (!IsExpressionText(strExpr) || !IsResultText(strRes))
            return false;
        f.m_nKind = CVexaRichEditText::CFormula::KIND_RESULT;
        f.m_strName.Empty();
        f.m_strExpression = strExpr;
        f.m_strResult = strRes;
        f.m_nDigits = CountResultDigits(strRes);
        LocateResult(f, strRes);
        return true;
    };
    if (equals.size() == 1) {
        const int g = equals[0];
        const CString strLeft = strSource.Left(g);
        const CString strRight = strSource.Mid(g + 1);
        CString strName(strLeft);
        CString strValue(strRight);
        // "b = 2,5" is tried as a name with a value first, so that the value's position is
        // located.
        if (IsNameText(strName) && IsResultText(strValue)) {
            f.m_nKind = CVexaRichEditText::CFormula::KIND_ASSIGNMENT;
            f.m_strName = strName;
            f.m_strExpression = strValue;
            f.m_nDigits = CountResultDigits(strValue);
            LocateResult(f, strValue);
            return f.m_nKind;
        }
        strName = strLeft;
        strValue = strRight;
        // "A = 2*b" is a name with an expression and no written result to locate.
        if (IsNameText(strName) && IsExpressionText(strValue)) {
            f.m_nKind = CVexaRichEditText::CFormula::KIND_ASSIGNMENT;
            f.m_strName = strName;
            f.m_strExpression = strValue;
            f.m_nDigits = CountResultDigits(strValue);
            f.m_nResultPos = -1;
            f.m_nResultLength = 0;
            return f.m_nKind;
        }
        // Otherwise, as in "2*b = 10", the source may still be an expression with its result.
        resultKind(strLeft, strRight);
        return f.m_nKind;
    }
    if (equals.size() == 2) {
        const int g = equals[0];
        const int h = equals[1];
        // "==" counts as one separator, so "2*b == 10" is read as an expression with its result.
        if (g + 1 == h) {
            resultKind(strSource.Left(g), strSource.Mid(h + 1));
            return f.m_nKind;
        }
        CString strName = strSource.Left(g);
        CString strExpr = strSource.Mid(g + 1, h - g - 1);
        CString strRes = strSource.Mid(h + 1);
        // "A = 2*b = 10" is a name, an expression and a result; three or more '=' give KIND_NONE.
        if (IsNameText(strName) && IsExpressionText(strExpr) && IsResultText(strRes)) {
            f.m_nKind = CVexaRichEditText::CFormula::KIND_NAMED_RESULT;
            f.m_strName = strName;
            f.m_strExpression = strExpr;
            f.m_strResult = strRes;
            f.m_nDigits = CountResultDigits(strRes);
            LocateResult(f, strRes);
        }
    }
    return f.m_nKind;
}

void FindFormulas(const CRtfStreamBuffer& buffer, CFormulaList& formulas, COLORREF crFormula)
{
    InitFormulaTables();
    // An empty buffer leaves the list untouched.
    if (buffer.GetCount() == 0)
        return;
    // Only the first chunk is scanned; strnlen keeps the length within the chunk.
    const char* pszText = buffer.GetChunk(0);
    const int nLength = static_cast<int>(strnlen(pszText, static_cast<size_t>(buffer.GetChunkSize(0))));

    // Without the formula colour in the table nothing is a formula (the colour table's entry 1
    // is then often the black that un-marked formulas got).
    CArray<COLORREF, COLORREF> colours;
    ReadColourTable(pszText, nLength, colours);
    int nColour = -1;
    // The search runs from the last colour entry down, so the highest index with the colour wins.
    for (int i = static_cast<int>(colours.GetSize()) - 1; i >= 0 && nColour < 0; --i)
        if (colours[i] == crFormula)
            nColour = i;
    if (nColour < 0)
        return;

    CVexaRichEditText::CRtfFontTable fonts;
    int nFontStart = -1;
    int nFontEnd = -1;
    fonts.ParseTable(pszText, nLength, "\\fonttbl", nFontStart, nFontEnd);
    int nSymbol = -1;
    int nArial = -1;
    // Names are compared without underscores and in lower case.
    for (int i = 0; i < fonts.GetCount(); ++i) {
        CString strName = fonts.GetKey(i);
        strName.Remove('_');
        strName.MakeLower();
        if (nSymbol < 0 && strName == "symbol")
            nSymbol = fonts.GetNumber(i);
        if (nArial < 0 && strName == "arial")
            nArial = fonts.GetNumber(i);
    }

    // Symbol switches: -p where the Symbol font starts, p where it ends.
    std::vector<int> switches(1, 0);
    if (nFontStart >= 0) {
        // No font yet: Wine numbers the fonts by first use, so the Symbol font may be font 0.
        int nCurrent = -1;
        // Font switches are searched only after the font table. Words like "\fs20" have no digits
        // straight after "\f" and are passed over, and so is an escaped "\\f".
        for (const char* p = strstr(pszText + nFontEnd, "\\f"); p != nullptr; p = strstr(p + 2, "\\f")) {
            if (p > pszText && p[-1] == '\\')
                continue;
            const char* q = p + 2;
            int nFont = 0;
            int nDigits = 0;
            // At most nine digits are read, so the number stays inside an int.
            while (IsDigit(*q) && nDigits < 9) {
                nFont = nFont * 10 + (*q - '0');
                ++q;
                ++nDigits;
            }
            if (nDigits == 0)
                continue;
            bool bKnown = false;
            // Numbers that are not in the font table are ignored.
            for (int i = 0; i < fonts.GetCount() && !bKnown; ++i)
                bKnown = fonts.GetNumber(i) == nFont;
            if (!bKnown)
                continue;
            const int nAfter = static_cast<int>(q - pszText);
            // Only changes into or out of the Symbol font are recorded, so repeated switches to
            // the same font add nothing.
            if (nFont == nSymbol && nCurrent != nSymbol)
                switches.push_back(-nAfter);
            else if (nFont != nSymbol && nCurrent == nSymbol)
                switches.push_back(nAfter);
            nCurrent = nFont;
        }
    }
    // A closing entry at the last byte, positive like the end of a Symbol run.
    switches.push_back(nLength - 1);

    // Sum ranges; an unbalanced set disables them all.
    std::vector<int> sumStarts = FindAll(pszText, nLength, "/*S+*/");
    std::vector<int> sumEnds = FindAll(pszText, nLength, "/*S-*/");
    if (sumStarts.size() != sumEnds.size()) {
        sumStarts.clear();
        sumEnds.clear();
    }

    const std::string text(pszText, static_cast<size_t>(nLength));
    char szWord[32];
    // For colour index 3 the word is "\cf3".
    snprintf(szWord, sizeof(szWord), "\\cf%d", nColour);
    const size_t nWordLength = strlen(szWord);
    size_t nSearch = 0;
    size_t nSwitch = 0;
    size_t nSumRange = 0;
    // Collected first, each where it is made: the list grows by a fixed step, and adding one by
    // one would copy it again and again in a long document.
    std::deque<CVexaRichEditText::CFormula> found;
    // The pieces are met in text order, so the next paragraph and row end found stay valid until
    // a piece passes them: the text is searched once from start to end.
    size_t nParAt = text.find("\\par\r\n");
    size_t nRowAt = text.find("\\row");
    auto nextFrom = [&text](const char* pszWord, size_t& nAt, size_t nPos) {
        if (nAt != std::string::npos && nAt < nPos)
            nAt = text.find(pszWord, nPos);
        return nAt;
    };
    while (nSearch < text.size()) {
        const size_t nRun = text.find(szWord, nSearch);
        if (nRun == std::string::npos)
            break;
        const size_t nAfterWord = nRun + nWordLength;
        // An escaped "\\cf3" and a longer number such as "\cf31" do not start a run.
        if ((nRun > 0 && text[nRun - 1] == '\\') || (nAfterWord < text.size() && IsDigit(text[nAfterWord]))) {
            nSearch = nRun + 1;
            continue;
        }
        // The run ends at the next colour word of any colour, or at the text's end.
        size_t nRunEnd = text.find("\\cf", nAfterWord);
        if (nRunEnd == std::string::npos)
            nRunEnd = text.size();
        size_t s = nRun;
        // A piece ends at a paragraph end inside the run, else at a row end, else at the run's
        // end; the next piece starts 6 or 4 bytes on. The first piece includes the colour word
        // itself, which the walker skips.
        while (s < nRunEnd) {
            size_t e = nRunEnd;
            size_t nNext = nRunEnd + 1;
            const size_t nPar = nextFrom("\\par\r\n", nParAt, s);
            const size_t nRow = nextFrom("\\row", nRowAt, s);
            if (nPar != std::string::npos && nPar < nRunEnd) {
                e = nPar;
                nNext = nPar + 6;
            } else if (nRow != std::string::npos && nRow < nRunEnd) {
                e = nRow;
                nNext = nRow + 4;
            }
            // A deque does not move its elements when it grows at the end, so f stays valid while
            // the piece is filled.
            found.emplace_back();
            CVexaRichEditText::CFormula& f = found.back();
            f.m_strText = CString(pszText + s, static_cast<int>(e - s));
            f.m_nStart = static_cast<int>(s);
            f.m_nEnd = static_cast<int>(e);
            f.m_nArialFont = nArial;
            f.m_nSymbolFont = nSymbol;
            // From the last switch before the piece (the state at its start) to the first after it.
            while (nSwitch + 1 < switches.size() && abs(switches[nSwitch + 1]) < static_cast<int>(s))
                ++nSwitch;
            // Copies the switches from the last one before the piece through the first one past
            // its end.
            for (size_t k = nSwitch; k < switches.size(); ++k) {
                f.m_symbolSwitches.Add(switches[k]);
                if (abs(switches[k]) > static_cast<int>(e))
                    break;
            }
            // The document offset is passed so that positions match the switches.
            RtfToPlainText(f.m_strSource, f.m_strText, f.m_nStart, &f.m_symbolSwitches);
            CString strTrimmed(f.m_strSource);
            strTrimmed.Trim();
            if (!strTrimmed.IsEmpty()) {
                ReadFormulaUnit(f);
                // Ranges that end before this piece end before every later one too.
                while (nSumRange < sumEnds.size() && sumEnds[nSumRange] <= f.m_nStart)
                    ++nSumRange;
                // A piece lies in a sum range when the range starts before it and ends after its
                // start; the range 100 to 300 holds a piece at 150.
                for (size_t r = nSumRange; r < sumStarts.size() && sumStarts[r] < f.m_nStart; ++r)
                    if (f.m_nStart < sumEnds[r])
                        f.m_bInSumRange = TRUE;
            } else {
                found.pop_back();
            }
            s = nNext;
        }
        // The search resumes at the colour word that ended this run.
        nSearch = nRunEnd;
    }
    // New formulas are appended after the existing ones; the list is not cleared.
    const INT_PTR nOld = formulas.GetSize();
    formulas.SetSize(nOld + static_cast<INT_PTR>(found.size()));
    for (size_t i = 0; i < found.size(); ++i)
        formulas[nOld + static_cast<INT_PTR>(i)] = std::move(found[i]);
}
