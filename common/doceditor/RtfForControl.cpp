#include "RtfForControl.h"

#include <limits.h>

#include <string>
#include <vector>

#include "FormulaRecognition.h"
#include "RtfTables.h"

namespace
{
const char* const kMsgTextTooLarge = "Der Text der Position ist größer als %d MB.";
const char* const kMsgTooManyFormulas = "Der Text der Position enthält mehr als %d Formeln.";
const char* const kMsgTooManyGroups = "Der Text der Position enthält mehr als %d Gruppen.";

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// TRUE when the control word pszWord (with its backslash) stands at nPos and is not the start
// of a longer word.
// Compared in place: this runs at every backslash of the text.
bool IsWordAt(const char* rtf, int nLength, int nPos, const char* pszWord)
{
    int n = 0;
    for (; pszWord[n] != '\0'; ++n) {
        if (nPos + n >= nLength || rtf[nPos + n] != pszWord[n])
            return false;
    }
    return nPos + n >= nLength || !IsLetter(rtf[nPos + n]);
}

// A control word read at its backslash: letters [nStart + 1, nLettersEnd), an optional
// parameter [nLettersEnd, nParamEnd) (sign included), and nEnd after its delimiting blank.
struct SWord
{
    int nStart;
    int nLettersEnd;
    int nParamEnd;
    int nEnd;

    int Letters() const { return nLettersEnd - nStart - 1; }
    bool HasParam() const { return nParamEnd > nLettersEnd; }
    // Compared in place: words are matched against whole lists of names.
    bool Is(const char* rtf, const char* pszLetters) const
    {
        const int n = Letters();
        const char* pLetters = rtf + nStart + 1;
        int i = 0;
        while (i < n && pszLetters[i] == pLetters[i])
            ++i;
        return i == n && pszLetters[n] == '\0';
    }
};

// rtf[nPos] is a backslash followed by a letter.
SWord ReadWord(const char* rtf, int nLength, int nPos)
{
    SWord word;
    word.nStart = nPos;
    int i = nPos + 1;
    while (i < nLength && IsLetter(rtf[i]))
        ++i;
    word.nLettersEnd = i;
    if (i + 1 < nLength && rtf[i] == '-' && IsDigit(rtf[i + 1]))
        ++i;
    while (i < nLength && IsDigit(rtf[i]))
        ++i;
    word.nParamEnd = i;
    word.nEnd = i < nLength && rtf[i] == ' ' ? i + 1 : i;
    return word;
}

int ParamDigits(const char* rtf, const SWord& word)
{
    const int n = word.nParamEnd - word.nLettersEnd;
    return n > 0 && rtf[word.nLettersEnd] == '-' ? n - 1 : n;
}

// Range of the parameters the control computes positions and indices with.
struct SParamRange
{
    const char* pszWord;
    int nMin;
    int nMax;
};

const SParamRange kParamRanges[] = {
    { "tx", 0, kMaxRtfTwips },      { "tb", 0, kMaxRtfTwips },      { "li", -kMaxRtfTwips, kMaxRtfTwips },
    { "ri", -kMaxRtfTwips, kMaxRtfTwips },  { "fi", -kMaxRtfTwips, kMaxRtfTwips },
    { "lin", -kMaxRtfTwips, kMaxRtfTwips }, { "rin", -kMaxRtfTwips, kMaxRtfTwips },
    { "sb", -kMaxRtfTwips, kMaxRtfTwips },  { "sa", -kMaxRtfTwips, kMaxRtfTwips },
    { "sl", -kMaxRtfTwips, kMaxRtfTwips },  { "cellx", -kMaxRtfTwips, kMaxRtfTwips },
    { "trleft", -kMaxRtfTwips, kMaxRtfTwips }, { "trgaph", -kMaxRtfTwips, kMaxRtfTwips },
    { "trrh", -kMaxRtfTwips, kMaxRtfTwips },   { "pnindent", -kMaxRtfTwips, kMaxRtfTwips },
    { "paperw", 0, kMaxRtfTwips },  { "paperh", 0, kMaxRtfTwips },  { "margl", 0, kMaxRtfTwips },
    { "margr", 0, kMaxRtfTwips },   { "margt", 0, kMaxRtfTwips },   { "margb", 0, kMaxRtfTwips },
    { "ilvl", 0, 8 },
};

void ParamRange(const char* rtf, const SWord& word, long long& nMin, long long& nMax)
{
    for (const SParamRange& range : kParamRanges) {
        if (word.Is(rtf, range.pszWord)) {
            nMin = range.nMin;
            nMax = range.nMax;
            return;
        }
    }
    nMin = -INT_MAX;
    nMax = INT_MAX;
}

// Pass 1: paragraphs after rows, deep groups, over-long words, parameters out of range.
std::string RepairWords(const char* rtf, int nLength)
{
    std::string out;
    out.reserve(static_cast<size_t>(nLength) + 64);
    std::vector<bool> kept;   // per open group: whether its brace was written
    int nDepth = 0;
    int nCopied = 0;          // rtf[nCopied..i) is still to be written
    auto flush = [&](int nUpTo) {
        if (nUpTo > nCopied)
            out.append(rtf + nCopied, static_cast<size_t>(nUpTo - nCopied));
        nCopied = nUpTo;
    };
    for (int i = 0; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 >= nLength)
                continue;
            if (!IsLetter(rtf[i + 1])) {
                ++i;   // an escaped character: "\\", "\{", "\}", "\'" ...
                continue;
            }
            if (IsWordAt(rtf, nLength, i, "\\row")) {
                int j = i + 4;
                while (j < nLength && IsBlank(rtf[j]))
                    ++j;
                if (!IsWordAt(rtf, nLength, j, "\\trowd") && !IsWordAt(rtf, nLength, j, "\\pard")) {
                    flush(i + 4);
                    out += "\\pard";
                    if (i + 4 < nLength && !IsBlank(rtf[i + 4]) && rtf[i + 4] != '\\' && rtf[i + 4] != '{'
                        && rtf[i + 4] != '}')
                        out += ' ';
                }
                i += 3;
                continue;
            }
            const SWord word = ReadWord(rtf, nLength, i);
            if (word.Letters() > kMaxRtfWordLetters || ParamDigits(rtf, word) > kMaxRtfParameterDigits) {
                flush(i);
                nCopied = word.nEnd;
            } else if (word.HasParam()) {
                long long nValue = 0;
                const bool bNegative = rtf[word.nLettersEnd] == '-';
                for (int d = word.nLettersEnd + (bNegative ? 1 : 0); d < word.nParamEnd; ++d)
                    nValue = nValue * 10 + (rtf[d] - '0');
                if (bNegative)
                    nValue = -nValue;
                long long nMin = 0, nMax = 0;
                ParamRange(rtf, word, nMin, nMax);
                if (nValue < nMin || nValue > nMax) {
                    flush(i);
                    out.append(rtf + i, static_cast<size_t>(word.nLettersEnd - i));
                    out += std::to_string(nValue < nMin ? nMin : nMax);
                    nCopied = word.nParamEnd;
                }
            }
            i = word.nEnd - 1;
            continue;
        }
        if (c == '{') {
            const bool bKeep = nDepth < kMaxRtfGroupDepth;
            if (!bKeep) {
                flush(i);
                nCopied = i + 1;
            }
            kept.push_back(bKeep);
            ++nDepth;
        } else if (c == '}' && nDepth > 0) {
            const bool bKept = kept.back();
            kept.pop_back();
            --nDepth;
            if (!bKept) {
                flush(i);
                nCopied = i + 1;
            }
        }
    }
    flush(nLength);
    return out;
}

// Character formats: a group that begins with these only and whose text changes no format
// may join its neighbour of the same beginning.
const char* const kCharFormatWords[] = {
    "plain", "b", "i", "ul", "ulnone", "ulw", "uld", "uldb", "ulwave", "ulth", "strike", "striked", "f", "fs",
    "cf", "cb", "chcbpat", "highlight", "sub", "super", "nosupersub", "v", "lang", "langfe", "langnp",
    "langfenp", "loch", "hich", "dbch", "up", "dn", "caps", "scaps", "outl", "shad", "expnd", "expndtw",
    "kerning", "charscalex", "rtlch", "ltrch", "insrsid", "charrsid", "noproof", "cs", "af", "afs", "ab",
    "ai", "alang",
};
// Words that are text, not format.
const char* const kTextWords[] = {
    "par", "line", "tab", "lquote", "rquote", "ldblquote", "rdblquote", "bullet", "endash", "emdash",
    "enspace", "emspace", "qmspace", "u",
};

template <size_t N>
bool IsWordOf(const std::string& s, const SWord& word, const char* const (&words)[N])
{
    for (const char* pszWord : words) {
        if (word.Is(s.c_str(), pszWord))
            return true;
    }
    return false;
}

// A group at s[nOpen] that may be merged: no group inside, it begins with character formats only
// and its text holds no other control words. nBody: where its text begins; nClose: its "}";
// bEndsInWord: its text ends with a control word without delimiter.
bool ReadMergeableGroup(const std::string& s, size_t nOpen, size_t& nBody, size_t& nClose, bool& bEndsInWord)
{
    const int nLength = static_cast<int>(s.size());
    const char* rtf = s.c_str();
    int i = static_cast<int>(nOpen) + 1;
    // The format words at its start.
    while (i + 1 < nLength && rtf[i] == '\\' && IsLetter(rtf[i + 1])) {
        const SWord word = ReadWord(rtf, nLength, i);
        if (!IsWordOf(s, word, kCharFormatWords))
            break;
        i = word.nEnd;
    }
    nBody = static_cast<size_t>(i);
    bEndsInWord = false;
    while (i < nLength) {
        const char c = rtf[i];
        if (c == '}') {
            nClose = static_cast<size_t>(i);
            return true;
        }
        if (c == '{')
            return false;
        if (c == '\\') {
            if (i + 1 >= nLength)
                return false;
            if (!IsLetter(rtf[i + 1])) {
                if (rtf[i + 1] == '*')
                    return false;
                i += 2;
                bEndsInWord = false;
                continue;
            }
            const SWord word = ReadWord(rtf, nLength, i);
            if (!IsWordOf(s, word, kTextWords))
                return false;
            bEndsInWord = word.nEnd == word.nParamEnd;
            i = word.nEnd;
            continue;
        }
        bEndsInWord = false;
        ++i;
    }
    return false;
}

// Whether groups inside the group at s[nOpen] may be merged: not inside destinations (font and
// colour tables, fields, pictures ...), whose entries are groups of their own.
bool MayMergeInside(const std::string& s, size_t nOpen)
{
    const size_t i = nOpen + 1;
    if (i + 1 >= s.size() || s[i] != '\\')
        return true;
    if (!IsLetter(s[i + 1]))
        return false;
    const SWord word = ReadWord(s.c_str(), static_cast<int>(s.size()), static_cast<int>(i));
    return word.Is(s.c_str(), "rtf") || IsWordOf(s, word, kCharFormatWords);
}

// Pass 2: adjacent groups of the same beginning joined.
std::string MergeGroups(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    std::vector<bool> mayMerge;              // per open group that is not merged
    size_t nLastClose = std::string::npos;   // the "}" in out of the last mergeable group
    std::string strLastPrefix;
    bool bLastEndsInWord = false;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '{') {
            size_t nBody = 0, nClose = 0;
            bool bEndsInWord = false;
            if ((mayMerge.empty() || mayMerge.back()) && ReadMergeableGroup(s, i, nBody, nClose, bEndsInWord)) {
                const size_t nPrefix = nBody - i - 1;
                const bool bText = nClose > nBody;
                if (nLastClose != std::string::npos && strLastPrefix.size() == nPrefix
                    && s.compare(i + 1, nPrefix, strLastPrefix) == 0) {
                    // Its "}" and the line breaks after it go.
                    out.resize(nLastClose);
                    if (bLastEndsInWord && bText)
                        out += ' ';
                } else {
                    out.append(s, i, nBody - i);
                    strLastPrefix.assign(s, i + 1, nPrefix);
                    bLastEndsInWord = nPrefix > 0 && s[nBody - 1] != ' ';
                }
                out.append(s, nBody, nClose - nBody);
                if (bText)
                    bLastEndsInWord = bEndsInWord;
                nLastClose = out.size();
                out += '}';
                i = nClose + 1;
                continue;
            }
            mayMerge.push_back((mayMerge.empty() || mayMerge.back()) && MayMergeInside(s, i));
            nLastClose = std::string::npos;
            out += c;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // Line breaks are no text in RTF: groups on lines of their own are still adjacent.
            out += c;
            ++i;
            continue;
        }
        nLastClose = std::string::npos;
        if (c == '}' && !mayMerge.empty())
            mayMerge.pop_back();
        if (c == '\\' && i + 1 < s.size()) {
            out.append(s, i, 2);
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
}

CString RepairRtfForControl(const char* rtf, int nLength)
{
    if (rtf == NULL || nLength <= 0)
        return CString();
    const std::string merged = MergeGroups(RepairWords(rtf, nLength));
    return CString(merged.data(), static_cast<int>(merged.size()));
}

namespace
{
// Runs in the formula colour ("\cf" with its index) and groups of the text.
void CountFormulasAndGroups(const char* rtf, int nLength, int& nFormulas, int& nGroups)
{
    nFormulas = 0;
    nGroups = 0;
    CArray<COLORREF, COLORREF> colours;
    ReadColourTable(rtf, nLength, colours);
    int nColour = -1;
    for (int i = static_cast<int>(colours.GetSize()) - 1; i >= 0 && nColour < 0; --i) {
        if (colours[i] == kVexaFormulaColour)
            nColour = i;
    }
    for (int i = 0; i < nLength; ++i) {
        if (rtf[i] == '{') {
            ++nGroups;
        } else if (rtf[i] == '\\' && i + 1 < nLength) {
            if (nColour >= 0 && rtf[i + 1] == 'c' && i + 2 < nLength && rtf[i + 2] == 'f') {
                long long nNumber = 0;
                int j = i + 3;
                while (j < nLength && IsDigit(rtf[j]) && nNumber <= nColour)
                    nNumber = nNumber * 10 + (rtf[j++] - '0');
                if (j > i + 3 && nNumber == nColour && (j >= nLength || !IsDigit(rtf[j])))
                    ++nFormulas;
            }
            ++i;   // an escaped backslash or brace is text
        }
    }
}
}

CString ExceededRtfTextBound(const char* rtf, int nLength)
{
    CString strWhy;
    if (static_cast<long long>(nLength) > static_cast<long long>(kMaxRtfTextMegabytes) * 1024 * 1024) {
        strWhy.Format(kMsgTextTooLarge, kMaxRtfTextMegabytes);
        return strWhy;
    }
    int nFormulas = 0, nGroups = 0;
    CountFormulasAndGroups(rtf, nLength, nFormulas, nGroups);
    if (nFormulas > kMaxRtfTextFormulas)
        strWhy.Format(kMsgTooManyFormulas, kMaxRtfTextFormulas);
    else if (nGroups > kMaxRtfTextGroups)
        strWhy.Format(kMsgTooManyGroups, kMaxRtfTextGroups);
    return strWhy;
}
