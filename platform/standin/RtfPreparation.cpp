#include "RtfPreparation.h"

#include "CGlyphWidths.h"
#include "CPictureDecoder.h"
#include "HeldGroupBoxes.h"
#include "RtfPictures.h"
#include "RtfScanning.h"
#include "ShownPictures.h"

#include <limits.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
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
    return nPos + n >= nLength || !IsRtfLetter(rtf[nPos + n]);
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
    while (i < nLength && IsRtfLetter(rtf[i]))
        ++i;
    word.nLettersEnd = i;
    if (i + 1 < nLength && rtf[i] == '-' && IsRtfDigit(rtf[i + 1]))
        ++i;
    while (i < nLength && IsRtfDigit(rtf[i]))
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

// The parameter of a control word of at most kMaxRtfParameterDigits digits.
long long ParamValue(const char* rtf, const SWord& word)
{
    long long nValue = 0;
    const bool bNegative = word.HasParam() && rtf[word.nLettersEnd] == '-';
    for (int d = word.nLettersEnd + (bNegative ? 1 : 0); d < word.nParamEnd; ++d)
        nValue = nValue * 10 + (rtf[d] - '0');
    return bNegative ? -nValue : nValue;
}

// Whether the byte c after the text would be read as part of a control word the text ends in:
// a letter, digit or "-" after its letters, a digit after its parameter. The text holds no
// longer words than the format's own limits (they are dropped): nothing before them is read.
bool JoinsControlWord(const std::string& s, char c)
{
    size_t i = s.size();
    while (i > 0 && IsRtfDigit(s[i - 1]) && s.size() - i <= static_cast<size_t>(kMaxRtfParameterDigits))
        --i;
    const bool bParameter = i < s.size();
    if (bParameter && i > 0 && s[i - 1] == '-')
        --i;
    const size_t nLettersEnd = i;
    while (i > 0 && IsRtfLetter(s[i - 1]) && nLettersEnd - i <= static_cast<size_t>(kMaxRtfWordLetters))
        --i;
    if (i == nLettersEnd || (i > 0 && (IsRtfDigit(s[i - 1]) || IsRtfLetter(s[i - 1]))))
        return false;
    // An odd number of backslashes before the letters: the last one is not escaped.
    size_t nBackslashes = 0;
    while (i > nBackslashes && s[i - 1 - nBackslashes] == '\\')
        ++nBackslashes;
    if (nBackslashes % 2 == 0)
        return false;
    return bParameter ? IsRtfDigit(c) : IsRtfLetter(c) || IsRtfDigit(c) || c == '-';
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
    // What is dropped up to nNext leaves the control word before it its delimiter.
    auto drop = [&](int nNext) {
        nCopied = nNext;
        if (nNext < nLength && JoinsControlWord(out, rtf[nNext]))
            out += ' ';
    };
    for (int i = 0; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 >= nLength)
                continue;
            if (!IsRtfLetter(rtf[i + 1])) {
                ++i;   // an escaped character: "\\", "\{", "\}", "\'" ...
                continue;
            }
            if (IsWordAt(rtf, nLength, i, "\\row")) {
                int j = i + 4;
                while (j < nLength && IsRtfBlank(rtf[j]))
                    ++j;
                if (!IsWordAt(rtf, nLength, j, "\\trowd") && !IsWordAt(rtf, nLength, j, "\\pard")) {
                    flush(i + 4);
                    out += "\\pard";
                    if (i + 4 < nLength && !IsRtfBlank(rtf[i + 4]) && rtf[i + 4] != '\\' && rtf[i + 4] != '{'
                        && rtf[i + 4] != '}')
                        out += ' ';
                }
                i += 3;
                continue;
            }
            const SWord word = ReadWord(rtf, nLength, i);
            if (word.Letters() > kMaxRtfWordLetters || ParamDigits(rtf, word) > kMaxRtfParameterDigits) {
                flush(i);
                drop(word.nEnd);
            } else if (word.HasParam()) {
                const long long nValue = ParamValue(rtf, word);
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
                drop(i + 1);
            }
            kept.push_back(bKeep);
            ++nDepth;
        } else if (c == '}' && nDepth > 0) {
            const bool bKept = kept.back();
            kept.pop_back();
            --nDepth;
            if (!bKept) {
                flush(i);
                drop(i + 1);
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
bool IsWordOf(const char* rtf, const SWord& word, const char* const (&words)[N])
{
    for (const char* pszWord : words) {
        if (word.Is(rtf, pszWord))
            return true;
    }
    return false;
}

// A group at s[nOpen] that may be merged: no group inside, it begins with character formats only
// and its text holds no other control words. nBody: where its text begins; nClose: its "}";
// bEndsInWord: its text ends with a control word without delimiter; bAwaitsReplacement: a "\u"
// of its text still waits for some of the nUc replacement characters that follow it.
bool ReadMergeableGroup(const std::string& s, size_t nOpen, int nUc, size_t& nBody, size_t& nClose, bool& bEndsInWord,
                        bool& bAwaitsReplacement)
{
    const int nLength = static_cast<int>(s.size());
    const char* rtf = s.c_str();
    int i = static_cast<int>(nOpen) + 1;
    // The format words at its start.
    while (i + 1 < nLength && rtf[i] == '\\' && IsRtfLetter(rtf[i + 1])) {
        const SWord word = ReadWord(rtf, nLength, i);
        if (!IsWordOf(rtf, word, kCharFormatWords))
            break;
        i = word.nEnd;
    }
    nBody = static_cast<size_t>(i);
    bEndsInWord = false;
    int nReplacement = 0;   // replacement characters still to come
    while (i < nLength) {
        const char c = rtf[i];
        if (c == '}') {
            nClose = static_cast<size_t>(i);
            bAwaitsReplacement = nReplacement > 0;
            return true;
        }
        if (c == '{')
            return false;
        if (c == '\\') {
            if (i + 1 >= nLength)
                return false;
            if (!IsRtfLetter(rtf[i + 1])) {
                if (rtf[i + 1] == '*')
                    return false;
                // A character written "\'hh" is one, like an escaped symbol.
                i += rtf[i + 1] == '\'' ? 4 : 2;
                bEndsInWord = false;
                nReplacement = nReplacement > 0 ? nReplacement - 1 : 0;
                continue;
            }
            const SWord word = ReadWord(rtf, nLength, i);
            if (!IsWordOf(rtf, word, kTextWords))
                return false;
            bEndsInWord = word.nEnd == word.nParamEnd;
            if (word.Is(rtf, "u") && word.HasParam())
                nReplacement = nUc;
            else
                nReplacement = nReplacement > 0 ? nReplacement - 1 : 0;
            i = word.nEnd;
            continue;
        }
        if (c != '\r' && c != '\n') {
            bEndsInWord = false;
            nReplacement = nReplacement > 0 ? nReplacement - 1 : 0;
        }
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
    if (!IsRtfLetter(s[i + 1]))
        return false;
    const SWord word = ReadWord(s.c_str(), static_cast<int>(s.size()), static_cast<int>(i));
    return word.Is(s.c_str(), "rtf") || IsWordOf(s.c_str(), word, kCharFormatWords);
}

// Replacement characters that follow a "\u" at the start: 1 until a "\uc" says otherwise.
const int kDefaultUc = 1;
// The replacement characters of "\ucN": the control takes any number, a negative one as none.
int UcValue(const char* rtf, const SWord& word)
{
    return static_cast<int>(std::min<long long>(std::max<long long>(ParamValue(rtf, word), 0), INT_MAX));
}

// Pass 2: adjacent groups of the same beginning joined.
std::string MergeGroups(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    std::vector<bool> mayMerge;              // per open group that is not merged
    std::vector<int> ucs;                    // per open group that is not merged: "\uc" outside it
    int nUc = kDefaultUc;
    size_t nLastClose = std::string::npos;   // the "}" in out of the last mergeable group
    std::string strLastPrefix;
    bool bLastEndsInWord = false;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '{') {
            size_t nBody = 0, nClose = 0;
            bool bEndsInWord = false;
            bool bAwaitsReplacement = false;
            if ((mayMerge.empty() || mayMerge.back())
                && ReadMergeableGroup(s, i, nUc, nBody, nClose, bEndsInWord, bAwaitsReplacement)) {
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
                out += '}';
                // The next group's text would be taken as the rest of the replacement.
                nLastClose = bAwaitsReplacement ? std::string::npos : out.size() - 1;
                i = nClose + 1;
                continue;
            }
            mayMerge.push_back((mayMerge.empty() || mayMerge.back()) && MayMergeInside(s, i));
            ucs.push_back(nUc);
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
        if (c == '}' && !mayMerge.empty()) {
            mayMerge.pop_back();
            nUc = ucs.back();
            ucs.pop_back();
        }
        if (c == '\\' && i + 1 < s.size()) {
            if (IsRtfLetter(s[i + 1])) {
                const SWord word = ReadWord(s.c_str(), static_cast<int>(s.size()), static_cast<int>(i));
                if (word.Is(s.c_str(), "uc") && word.HasParam())
                    nUc = UcValue(s.c_str(), word);
                out.append(s, i, static_cast<size_t>(word.nEnd) - i);
                i = static_cast<size_t>(word.nEnd);
                continue;
            }
            out.append(s, i, 2);
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Destinations the control skips wherever they stand, marked with "\*" or not: the rest of their
// group is not shown (at the top level, the rest of the document). A picture ("\pict") is shown
// as one character and an object ("\object") shows its result: both are read apart.
const char* const kSkippedDestinations[] = {
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnicn", "atnid", "atnref", "atntime",
    "atrfend", "atrfstart", "author", "bkmkend", "bkmkstart", "colortbl", "comment", "datafield", "do",
    "doccomm", "falt", "field", "file", "filetbl", "fldinst", "fldrslt", "fontfile", "fonttbl", "footer",
    "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
    "headerf", "headerl", "headerr", "info", "keycode", "keywords", "nextfile", "nonesttables", "nonshppict",
    "objalias", "objclass", "objdata", "objitem", "objname", "objsect", "objtopic", "operator", "pn",
    "pnseclvl", "pntext", "pntxta", "pntxtb", "revtbl", "rxe", "stylesheet", "subject", "tc", "template",
    "title", "txe", "version", "xe",
};
// Destinations of newer writers that the control does not know: it skips their groups only when
// "\*" marks them as ignorable, and shows their text otherwise. After "\*" every other word
// counts as shown: the control skips only what it does not know.
const char* const kUnknownDestinations[] = {
    "aenotice", "aftnnotice", "atndate", "atnparent", "background", "blipuid", "category",
    "colorschememapping", "company", "datastore", "defchp", "defpap", "docvar", "ebcend", "ebcstart",
    "factoidname", "fchars", "ffdeftext", "ffentrymcr", "ffexitmcr", "ffformat", "ffhelptext", "ffl", "ffname",
    "ffstattext", "fldtype", "fname", "fnnotice", "fnsep", "fnsepc", "fontemb", "formfield", "ftnnotice", "g",
    "gridtbl", "hl", "hlfr", "hlinkbase", "hlloc", "hlsrc", "hsv", "htmltag", "latentstyles", "lchars",
    "levelnumbers", "leveltext", "lfolevel", "linkval", "list", "listlevel", "listname", "listoverride",
    "listoverridetable", "listpicture", "liststylename", "listtable", "listtext", "lsdlockedexcept", "mf",
    "mmath", "mmathPict", "mmathPr", "moMath", "moMathPara", "mr", "oldcprops", "oldpprops", "oldsprops",
    "oldtprops", "oleclsid", "panose", "password", "passwordhash", "pgdsc", "pgdsctbl", "pgp", "pgptbl",
    "picprop", "private", "propname", "protend", "protstart", "protusertbl", "pxe", "rsidtbl", "shp", "shpgrp",
    "shpinst", "shprslt", "shptxt", "sn", "sp", "staticval", "sv", "svb", "tcn", "themedata", "ud", "upr",
    "userprops", "wgrffmtfilter", "windowcaption", "writereservation", "writereservhash", "xform",
    "xmlattrname", "xmlattrvalue", "xmlclose", "xmlname", "xmlnstbl", "xmlopen",
};
// Words that end a paragraph.
const char* const kParagraphEndWords[] = { "par", "sect", "page" };
// Words that end a stretch of a paragraph: the control lays the stretches out one by one.
const char* const kLineEndWords[] = { "line", "tab" };
// Words that end a cell or a row (and with it a paragraph), inside a table row only.
const char* const kCellEndWords[] = { "cell", "nestcell", "row", "nestrow" };
// Words that are one character of text ("\u" with or without a number).
const char* const kCharacterWords[] = {
    "lquote", "rquote", "ldblquote", "rdblquote", "bullet", "endash", "emdash", "enspace", "emspace",
    "ltrmark", "rtlmark", "zwj", "zwnj", "u",
};

// What the walk through the shown text meets.
enum class EShown
{
    Character,     // a character of text, [nStart, nEnd)
    Blank,         // a blank of text written as itself at nStart
    ParagraphEnd,  // the end of a paragraph (not of a cell or row)
    StretchEnd,    // a line break, a tab, or the end of a cell or row
    Word,          // another control word outside skipped groups
    GroupStart,    // a brace that opens a group (inside the document's own), skipped or not
    GroupEnd,      // a brace that closes one
};

// Whether "\*" at rtf[nStar] hides the rest of its group: when no control word follows it, or
// a destination the control skips or does not know.
bool StarHides(const char* rtf, int nLength, int nStar)
{
    int i = nStar + 1;
    while (i < nLength && (rtf[i] == '\r' || rtf[i] == '\n'))
        ++i;
    if (i >= nLength || rtf[i] == '{' || rtf[i] == '}')
        return false;
    if (rtf[i] != '\\')
        return true;
    if (i + 1 < nLength && rtf[i + 1] == '\'')
        return true;
    if (i + 1 >= nLength || !IsRtfLetter(rtf[i + 1]))
        return false;
    const SWord word = ReadWord(rtf, nLength, i);
    return IsWordOf(rtf, word, kSkippedDestinations) || IsWordOf(rtf, word, kUnknownDestinations);
}

// A row of the rich-edit control's table reading: the borders its definition holds and what
// has been read of it.
struct STableRow
{
    int nBorders;               // "\cellx" since the definition's "\trowd" (kMaxTableCells at most)
    long long nLastBorder;      // the last one's position
    bool bAfterRow;             // level 0: a row ended, the table may go on with the next
    bool bText;                 // text since the row's last cell end, its start or (after it) its end
    std::vector<SWord> cellEnds;
    std::vector<long long> borders;   // the positions of those borders
    long long nLeft;            // "\trleft": where the first cell begins
    long long nGap;             // "\trgaph": the space inside each side of a cell
};

// How the control reads table rows, word by word (probed): a stack of table definitions, one per
// level of nesting, each with the borders its rows get and the row of its level being read.
// - "\intbl" begins a row on level 1 where none is open, "\itapN" the rows of the levels down to
//   N (the deeper ones only, a paragraph each); a cell or row end outside a row does nothing.
// - "\cell" and "\nestcell" end a cell of the innermost row, "\row" and "\nestrow" the row.
//   The row takes as many cells as its definition has borders, and loses the text of any more
//   (more than one more end the program); text after its last cell is a cell too. A definition
//   without borders takes any number of cells.
// - After a row begun by "\intbl" the table goes on: "\intbl" or a cell or row end begins the
//   next row, with the same definition and the text since the row's end in its first cell.
//   "\pard" right after the row ends the table (the definition stays for the next "\intbl").
//   After a row begun by "\itap" (or with an "\itap" inside it) the table ends with its
//   definitions. Text after a row that the table never goes on with is lost at the end.
//   (Text between rows is read as the preparation leaves it: in the next row, with whatever
//   "\itap" stands in it.)
// Groups scope none of this.
class CTableReading
{
public:
    int Level() const { return m_nLevel; }
    // The innermost row (the definition at level 0), when there is one.
    bool HasRow() const { return !m_defs.empty(); }
    const STableRow& Row() const { return m_defs.back(); }
    // A row on level 0 ended and the table may go on with the next.
    bool AfterRow() const { return m_nLevel == 0 && HasRow() && Row().bAfterRow; }

    // Whether the word ends a cell or a row here.
    bool EndsCell(const char* rtf, const SWord& word) const
    {
        return IsWordOf(rtf, word, kCellEndWords) && (m_nLevel > 0 || AfterRow());
    }
    // Whether the word begins rows of deeper levels where the text is: its paragraph ends there
    // ("\intbl" takes the paragraph into the row's first cell).
    bool BeginsLevel(const char* rtf, const SWord& word) const
    {
        return word.Is(rtf, "itap") && NestingLevel(rtf, word) > m_nLevel;
    }
    // Whether the word goes on with the table after a row.
    bool GoesOn(const char* rtf, const SWord& word) const
    {
        return AfterRow() && (word.Is(rtf, "intbl") || IsWordOf(rtf, word, kCellEndWords));
    }

    // Text, a picture, a paragraph or line end, a tab.
    void Text()
    {
        if (m_nLevel > 0 || AfterRow())
            m_defs.back().bText = true;
    }

    void Read(const char* rtf, const SWord& word)
    {
        if (word.Is(rtf, "trowd")) {
            // The row read so far stays as it is.
            STableRow& def = Definition();
            def.nBorders = 0;
            def.nLastBorder = 0;
            def.borders.clear();
            def.nLeft = 0;
            def.nGap = 0;
        } else if (word.Is(rtf, "cellx")) {
            STableRow& def = Definition();
            if (def.nBorders < kMaxTableCells) {
                ++def.nBorders;
                def.nLastBorder = ParamValue(rtf, word);
                def.borders.push_back(def.nLastBorder);
            }
        } else if (word.Is(rtf, "trleft")) {
            Definition().nLeft = ParamValue(rtf, word);
        } else if (word.Is(rtf, "trgaph")) {
            Definition().nGap = ParamValue(rtf, word);
        } else if (word.Is(rtf, "intbl")) {
            if (m_nLevel == 0) {
                STableRow& row = Definition();
                // The text since the row before goes into this row, which the preparation begins
                // right after that row: a level set in that text stands inside this row.
                const bool bLevelInside = row.bAfterRow && row.bText && m_bLevelAfterRow;
                if (!row.bAfterRow)
                    row.bText = false;
                BeginRow();
                m_bKeepsTable = !bLevelInside;
            }
        } else if (word.Is(rtf, "itap")) {
            if (AfterRow())
                m_bLevelAfterRow = true;
            const int nLevel = NestingLevel(rtf, word);
            while (m_nLevel < nLevel) {
                // The nested rows are text of the cell they stand in.
                if (m_nLevel > 0)
                    m_defs.back().bText = true;
                m_defs.push_back(NewRow());
                ++m_nLevel;
            }
            m_bKeepsTable = false;
        } else if (word.Is(rtf, "pard")) {
            if (AfterRow() && !Row().bText) {
                m_defs.back().bAfterRow = false;
                m_bKeepsTable = false;
            }
        } else if (EndsCell(rtf, word)) {
            if (m_nLevel == 0)
                BeginRow();
            if (word.Is(rtf, "row") || word.Is(rtf, "nestrow")) {
                EndRow();
            } else {
                m_defs.back().cellEnds.push_back(word);
                m_defs.back().bText = false;
            }
        }
    }

    // Ends the innermost row.
    void EndRow()
    {
        m_bLevelAfterRow = false;
        if (--m_nLevel > 0) {
            m_defs.pop_back();
            m_defs.back().bText = true;
        } else if (m_bKeepsTable) {
            STableRow& row = m_defs.back();
            row.bAfterRow = true;
            row.bText = false;
            row.cellEnds.clear();
        } else {
            m_defs.clear();
        }
    }

private:
    // The level of "\itapN" (as the preparation leaves it).
    static int NestingLevel(const char* rtf, const SWord& word)
    {
        return word.HasParam() ? static_cast<int>(std::min<long long>(ParamValue(rtf, word), kMaxTableNesting)) : 0;
    }
    static STableRow NewRow() { return STableRow{ 0, 0, false, false, std::vector<SWord>(), std::vector<long long>(), 0, 0 }; }
    // The innermost definition, made when there is none.
    STableRow& Definition()
    {
        if (m_defs.empty())
            m_defs.push_back(NewRow());
        return m_defs.back();
    }
    // A row on level 1 (after a row, with the text since in its first cell).
    void BeginRow()
    {
        STableRow& row = m_defs.back();
        row.bAfterRow = false;
        row.cellEnds.clear();
        m_nLevel = 1;
    }

    std::vector<STableRow> m_defs;
    int m_nLevel = 0;
    bool m_bKeepsTable = false;   // a level 0 row ending goes on into a table
    bool m_bLevelAfterRow = false;   // "\itap" since the last row ended
};

// Where the walk through a document ended: at its group's closing brace or the end of the text,
// with the groups open there (the document's own included).
struct SWalkEnd
{
    int nPos;
    int nDepth;
};

// Where a picture ("\\pict") that stands outside every group but the document's ends for the
// control, from nFrom on: the control reads no further than the next paragraph end outside the
// groups it meets on the way (nor the document's end), and reads on after it, other pictures
// among what follows.
int DocumentPictureEnd(const char* rtf, int nLength, int nFrom)
{
    int nDepth = 0;
    for (int i = nFrom; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nDepth;
        } else if (c == '}') {
            if (--nDepth < 0)
                return i;
        } else if (c == '\\' && i + 1 < nLength) {
            if (!IsRtfLetter(rtf[i + 1])) {
                ++i;
                continue;
            }
            const SWord word = ReadWord(rtf, nLength, i);
            if (nDepth == 0 && IsWordOf(rtf, word, kParagraphEndWords))
                return i;
            i = word.nEnd - 1;
        }
    }
    return nLength;
}

// Walks the text of an RTF document as the control shows it: fn(kind, nStart, nEnd, word) for
// what it meets outside the groups it skips, with the table rows read up to it in tables. The
// control's own rules:
// - a destination it skips hides the rest of its group wherever it stands, and so does "\*"
//   before text or before a destination it does not know; a picture hides the rest of its group,
//   or, outside every group but the document's, the rest of its paragraph (DocumentPictureEnd);
// - "\binN" means nothing to it: the bytes after it are read as RTF;
// - it reads nothing after the document's group;
// - a "\u" is followed by "\ucN" replacement characters (letters, "\'hh", "\\", "\{", "\}"),
//   which are not shown; any other control word or symbol or a brace ends them early;
// - a cell or row ends only inside a table row, and rows of deeper levels begun after text end
//   its paragraph (CTableReading).
template <class F> SWalkEnd WalkShownText(const char* rtf, int nLength, CTableReading& tables, F fn)
{
    std::vector<int> ucs;
    int nUc = kDefaultUc;
    int nReplacement = 0;   // replacement characters still to skip
    int nDepth = 0;
    int nHiddenDepth = -1;  // depth of the group whose rest is skipped, or -1
    const SWord noWord = { 0, 0, 0, 0 };
    auto shown = [&](EShown kind, int nStart, int nEnd, const SWord& word) {
        fn(kind, nStart, nEnd, word);
        tables.Text();
    };
    // One character of text (or a replacement character skipped).
    auto character = [&](int nStart, int nEnd, bool bBlank) {
        if (nReplacement > 0) {
            --nReplacement;
            return;
        }
        shown(bBlank ? EShown::Blank : EShown::Character, nStart, nEnd, noWord);
    };
    for (int i = 0; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ucs.push_back(nUc);
            ++nDepth;
            nReplacement = 0;
            if (nDepth > 1)
                fn(EShown::GroupStart, i, i + 1, noWord);
            continue;
        }
        if (c == '}') {
            if (nDepth > 0) {
                // The control reads nothing after the document's group.
                if (nDepth == 1)
                    return SWalkEnd{ i, nDepth };
                if (nHiddenDepth == nDepth)
                    nHiddenDepth = -1;
                --nDepth;
                nUc = ucs.back();
                ucs.pop_back();
                fn(EShown::GroupEnd, i, i + 1, noWord);
            }
            nReplacement = 0;
            continue;
        }
        if (nHiddenDepth >= 0) {
            // Only braces count here; an escaped one is text.
            if (c == '\\')
                ++i;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c == '\t') {
            // A tab written as itself.
            nReplacement = 0;
            shown(EShown::StretchEnd, i, i + 1, noWord);
            continue;
        }
        if (c != '\\') {
            character(i, i + 1, c == ' ');
            continue;
        }
        if (i + 1 >= nLength)
            return SWalkEnd{ i, nDepth };
        const char cNext = rtf[i + 1];
        if (!IsRtfLetter(cNext)) {
            if (cNext == '\'' || cNext == '\\' || cNext == '{' || cNext == '}') {
                const int nEnd = std::min(nLength, i + (cNext == '\'' ? 4 : 2));
                character(i, nEnd, false);
                i = nEnd - 1;
                continue;
            }
            nReplacement = 0;
            if (cNext == '\r' || cNext == '\n')
                shown(EShown::ParagraphEnd, i, i + 2, noWord);   // the same as "\par"
            else if (cNext == '~' || cNext == '_' || cNext == ':')
                shown(EShown::Character, i, i + 2, noWord);
            else if (cNext == '*' && StarHides(rtf, nLength, i + 1))
                nHiddenDepth = nDepth;
            ++i;
            continue;
        }
        const SWord word = ReadWord(rtf, nLength, i);
        i = word.nEnd - 1;
        if (word.Is(rtf, "pict")) {
            nReplacement = 0;
            shown(EShown::Character, word.nStart, word.nEnd, word);
            if (nDepth == 1)
                i = DocumentPictureEnd(rtf, nLength, word.nEnd) - 1;
            else
                nHiddenDepth = nDepth;
            continue;
        }
        if (IsWordOf(rtf, word, kSkippedDestinations)) {
            nReplacement = 0;
            nHiddenDepth = nDepth;
            continue;
        }
        if (word.Is(rtf, "u")) {
            // Shown even among the replacement characters of the one before.
            nReplacement = 0;
            shown(EShown::Character, word.nStart, word.nEnd, word);
            nReplacement = nUc;
            continue;
        }
        nReplacement = 0;
        if (word.Is(rtf, "uc") && word.HasParam()) {
            nUc = UcValue(rtf, word);
        } else if (IsWordOf(rtf, word, kCharacterWords)) {
            shown(EShown::Character, word.nStart, word.nEnd, word);
        } else if (IsWordOf(rtf, word, kParagraphEndWords)) {
            shown(EShown::ParagraphEnd, word.nStart, word.nEnd, word);
        } else if (IsWordOf(rtf, word, kLineEndWords)) {
            shown(EShown::StretchEnd, word.nStart, word.nEnd, word);
        } else {
            const bool bEnds = tables.EndsCell(rtf, word) || tables.BeginsLevel(rtf, word);
            fn(bEnds ? EShown::StretchEnd : EShown::Word, word.nStart, word.nEnd, word);
            tables.Read(rtf, word);
        }
    }
    return SWalkEnd{ nLength, nDepth };
}

template <class F> SWalkEnd WalkShownText(const char* rtf, int nLength, F fn)
{
    CTableReading tables;
    return WalkShownText(rtf, nLength, tables, fn);
}

// Groups the control does not give back as it read them, by the word they begin with, and what
// they are for the user.
struct SLostDestination
{
    const char* pszWord;
    const char* pszWhat;
};
const SLostDestination kLostDestinations[] = {
    { "pict", "Bild" },           { "shppict", "Bild" },        { "nonshppict", "Bild" },
    { "object", "Objekt" },       { "field", "Feld" },          { "footnote", "Fußnote" },
    { "annotation", "Kommentar" }, { "atnid", "Kommentar" },     { "atnauthor", "Kommentar" },
    { "atndate", "Kommentar" },   { "atnicn", "Kommentar" },    { "atnref", "Kommentar" },
    { "atntime", "Kommentar" },   { "atnparent", "Kommentar" }, { "atrfstart", "Kommentar" },
    { "atrfend", "Kommentar" },   { "header", "Kopf- oder Fußzeile" }, { "headerl", "Kopf- oder Fußzeile" },
    { "headerr", "Kopf- oder Fußzeile" }, { "headerf", "Kopf- oder Fußzeile" },
    { "footer", "Kopf- oder Fußzeile" }, { "footerl", "Kopf- oder Fußzeile" },
    { "footerr", "Kopf- oder Fußzeile" }, { "footerf", "Kopf- oder Fußzeile" },
    { "shp", "Zeichnungsobjekt" }, { "shpgrp", "Zeichnungsobjekt" }, { "do", "Zeichnungsobjekt" },
    { "xe", "Verzeichniseintrag" }, { "txe", "Verzeichniseintrag" }, { "rxe", "Verzeichniseintrag" },
    { "tc", "Verzeichniseintrag" },
};

// After the control at the backslash rtf[nPos], which a character follows: an escaped
// character, or a control word with its delimiting blank. As the control reads it: "\binN"
// is a word like any other, the bytes after it RTF (a picture among them is read as one).
int ControlEnd(const char* rtf, int nLength, int nPos)
{
    if (!IsRtfLetter(rtf[nPos + 1]))
        return nPos + 2;
    return ReadWord(rtf, nLength, nPos).nEnd;
}

// What the editor's box says of "\\binN" and its bytes.
const char* const kBinaryData = "Binärdaten";

// After "\\binN" (N > 0) and its bytes, and after every group the control reads as opening in
// them (it reads the bytes as RTF).
int BinaryEnd(const char* rtf, int nLength, const SWord& word)
{
    const int nBytesEnd = static_cast<int>(std::min<long long>(word.nEnd + ParamValue(rtf, word), nLength));
    int nDepth = 0;
    int i = word.nEnd;
    for (; i < nLength && (i < nBytesEnd || nDepth > 0); ++i) {
        if (rtf[i] == '{')
            ++nDepth;
        else if (rtf[i] == '}')
            nDepth = std::max(nDepth - 1, 0);
        else if (rtf[i] == '\\' && i + 1 < nLength)
            i = ControlEnd(rtf, nLength, i) - 1;
    }
    return std::min(i, nLength);
}

// What the control word is when it begins a destination the control loses; null otherwise.
const char* LostDestination(const char* rtf, const SWord& word)
{
    for (const SLostDestination& lost : kLostDestinations) {
        if (word.Is(rtf, lost.pszWord))
            return lost.pszWhat;
    }
    return nullptr;
}

// What the group at rtf[nOpen] is when the control loses it (its leading words, "\*" and
// character formats among them, name such a destination); null otherwise.
const char* LostGroupAt(const char* rtf, int nLength, int nOpen)
{
    int i = nOpen + 1;
    while (i < nLength) {
        if (rtf[i] == '\r' || rtf[i] == '\n') {
            ++i;
            continue;
        }
        if (rtf[i] != '\\' || i + 1 >= nLength)
            return nullptr;
        if (rtf[i + 1] == '*') {
            i += 2;
            continue;
        }
        if (!IsRtfLetter(rtf[i + 1]))
            return nullptr;
        const SWord word = ReadWord(rtf, nLength, i);
        const char* pszWhat = LostDestination(rtf, word);
        if (pszWhat != nullptr)
            return pszWhat;
        if (!IsWordOf(rtf, word, kCharFormatWords))
            return nullptr;
        i = word.nEnd;
    }
    return nullptr;
}

// The "}" that closes the group opening at rtf[nOpen], or -1 when the text ends before.
int ClosingBrace(const char* rtf, int nLength, int nOpen)
{
    int nDepth = 0;
    for (int i = nOpen; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nDepth;
        } else if (c == '}') {
            if (--nDepth == 0)
                return i;
        } else if (c == '\\' && i + 1 < nLength) {
            i = ControlEnd(rtf, nLength, i) - 1;
        }
    }
    return -1;
}

// After the group that opens at rtf[nOpen]: its "}" passed, or the text's end.
int GroupEnd(const char* rtf, int nLength, int nOpen)
{
    const int nClose = ClosingBrace(rtf, nLength, nOpen);
    return nClose >= 0 ? nClose + 1 : nLength;
}

// Reading on from rtf[nOpen] (a "{"), the first place at or after nAtLeast where the groups
// opened since are closed again (or the text ends): as the control reads it, or with bBinary as
// another reader does, for which the N bytes after "\\binN" are data. -1 when a group opened
// before nOpen closes on the way.
int ClosedAfter(const char* rtf, int nLength, int nOpen, int nAtLeast, bool bBinary)
{
    int nDepth = 0;
    for (int i = nOpen; i < nLength; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nDepth;
        } else if (c == '}') {
            if (--nDepth < 0)
                return -1;
        } else if (c == '\\' && i + 1 < nLength) {
            const SWord word = IsRtfLetter(rtf[i + 1]) ? ReadWord(rtf, nLength, i) : SWord{ i, i, i, i };
            const long long nBytes = bBinary && word.Is(rtf, "bin") ? std::max<long long>(ParamValue(rtf, word), 0) : 0;
            i = static_cast<int>(std::min<long long>(ControlEnd(rtf, nLength, i) + nBytes, nLength)) - 1;
        }
        if (nDepth == 0 && i + 1 >= nAtLeast)
            return i + 1;
    }
    return nLength;
}

// After the group that opens at rtf[nOpen] as both the control and another reader read it (the
// bytes after "\\binN" RTF for the one, data for the other), with every group either reads as
// opening inside it: what a picture's box holds, or a viewer replaces. Where the two readings
// part the groups around it differently, the group as the control reads it: what replaces it
// must leave the control's groups as they were.
int HeldGroupEnd(const char* rtf, int nLength, int nOpen)
{
    const int nControl = GroupEnd(rtf, nLength, nOpen);
    int nEnd = nControl;
    // Each reading in turn goes on from where the other closed the group, until neither goes on.
    for (int nSame = 0, nTurn = 1; nSame < 2; ++nTurn) {
        const int nNext = ClosedAfter(rtf, nLength, nOpen, nEnd, nTurn % 2 == 1);
        if (nNext < 0)
            return nControl;
        nSame = nNext == nEnd ? nSame + 1 : 0;
        nEnd = nNext;
    }
    return nEnd;
}

// What the control's layout of a text takes, measured under Wine: memory, and time that grows
// with it. A stretch takes some bytes for each character and each line it wraps into, and the
// control measures the rest of the stretch again for every line: a long stretch wrapped into
// one character a line (a narrow cell, a large font, wide indents) takes a gigabyte.
const long long kLayoutBytesPerCharacter = 30;
const long long kLayoutBytesPerLine = 2000;
const long long kLayoutBytesPerCell = 1000;   // a cell or row end, beyond its line
const long long kLayoutBytesPerCharacterLine = 11;
const long long kLayoutCharacterPairsPerByte = 8;
// Widths of characters, in tenths of their font's height: the widest of ordinary text (the
// narrowest letters and signs are counted as wide as these) and of the others.
const int kNarrowCharacterTenths = 6;
const int kWideCharacterTenths = 10;
const char* const kNarrowCharacters = "abcdefghijklnopqrstuvxyz0123456789 !\"'()*+,-./:;<=>?[\\]^_`{|}~#$";
// The control's font size without "\fs" (half points), and the least it takes as a size.
const int kDefaultFontHalfPoints = 24;
const int kSmallestFontHalfPoints = 2;

// A stretch of text as the layout takes it: its characters, their widths (twips, at their font
// sizes), the widest of them and of its words, its words, its pictures (each on a line of its
// own, whatever its size) and the indents around it.
struct SLaidStretch
{
    long long nCharacters;
    long long nWidth;
    long long nWidestCharacter;
    long long nLongestWord;
    long long nWords;
    long long nPictures;
    long long nIndent;
    size_t nCell;        // in a table row: the cell it stands in
    bool bCellEnd;
};

// The most lines a stretch wraps into at a width, at least one character a line. Every line but
// the last is full (the next character does not fit) or ends before a word that does not fit
// (not before the first):
// - so it holds more than the room less its widest character, or it is one of those before a
//   word;
// - where every word fits on a line, it holds more than the room less its longest word, and two
//   lines together more than the room.
long long LaidLines(const SLaidStretch& stretch, long long nWidth)
{
    const long long nMost = std::max<long long>(stretch.nCharacters, 1);
    const long long nRoom = nWidth - stretch.nIndent;
    if (nRoom <= 0)
        return nMost;
    auto linesOf = [&](long long nHeld) { return nHeld > 0 ? (stretch.nWidth + nHeld - 1) / nHeld : nMost; };
    long long nLines = linesOf(nRoom - stretch.nWidestCharacter) + std::max<long long>(stretch.nWords - 1, 0);
    if (stretch.nLongestWord < nRoom)
        nLines = std::min(nLines, std::min(linesOf(nRoom - stretch.nLongestWord), linesOf(nRoom / 2) + 1));
    return std::min(std::max<long long>(nLines, 1) + stretch.nPictures, nMost);
}

// The layout's cost of a text walked through (WalkShownText), stretch by stretch: a stretch in a
// table row waits for the end of its row, whose definition gives its cell's width.
class CLayoutCost
{
public:
    // rtf: the whole text walked through, whose font table gives the characters' fonts.
    CLayoutCost(int nLineWidth, const char* rtf, int nLength) : m_nLineWidth(nLineWidth), m_nLength(nLength)
    {
        m_glyphs.ReadFontTable(rtf, nLength);
        m_nFont = m_glyphs.DefaultFont();
        Begin();
    }

    long long Bytes() const { return m_nBytes + m_nPictureBytes; }
    long long Lines() const { return m_nLines; }
    long long PictureBytes() const { return m_nPictureBytes; }
    const std::vector<SRtfPictureCost>& CostliestPictures() const { return m_costliest; }

    void Shown(EShown kind, const char* rtf, int nStart, int nEnd, const SWord& word, const CTableReading& tables)
    {
        switch (kind) {
        case EShown::GroupStart:
            m_formats.push_back(SFormat{ m_nFontSize, m_nFont });
            return;
        case EShown::GroupEnd:
            if (!m_formats.empty()) {
                m_nFontSize = m_formats.back().nSize;
                m_nFont = m_formats.back().nFont;
                m_formats.pop_back();
            }
            return;
        case EShown::Blank:
            Add(Width(kNarrowCharacterTenths, ' ', true), true);
            return;
        case EShown::Character: {
            if (word.nEnd > word.nStart && word.Is(rtf, "pict")) {
                ++m_stretch.nCharacters;
                ++m_stretch.nPictures;
                const SRtfPicture picture = ReadRtfPicture(rtf, m_nLength, word.nStart);
                const long long nBytes = RtfPictureBytes(picture);
                m_nPictureBytes += nBytes;
                KeepIfCostly({ ++m_nPictures, picture, nBytes });
                return;
            }
            unsigned nCode = 0;
            const bool bByte = CharacterCode(rtf, nStart, nEnd, word, nCode);
            const bool bNarrow = nEnd - nStart == 1 && IsNarrow(rtf[nStart]);
            Add(Width(bNarrow ? kNarrowCharacterTenths : kWideCharacterTenths, nCode, bByte), false);
            return;
        }
        case EShown::ParagraphEnd:
        case EShown::StretchEnd:
            End(tables, word.nEnd > word.nStart ? &word : nullptr, rtf);
            return;
        case EShown::Word:
            Format(rtf, word);
            return;
        }
    }

    // The end of the text: rows still open are laid out at no width.
    void Finish(const CTableReading& tables)
    {
        End(tables, nullptr, nullptr);
        for (std::vector<SLaidStretch>& stretches : m_pending) {
            for (const SLaidStretch& stretch : stretches)
                Lay(stretch, 0);
        }
        m_pending.clear();
    }

private:
    // The picture among the costliest, those after it among equals.
    void KeepIfCostly(const SRtfPictureCost& cost)
    {
        auto at = m_costliest.begin();
        while (at != m_costliest.end() && at->nBytes >= cost.nBytes)
            ++at;
        if (at - m_costliest.begin() >= kMaxCostliestPictures)
            return;
        m_costliest.insert(at, cost);
        if (m_costliest.size() > static_cast<size_t>(kMaxCostliestPictures))
            m_costliest.pop_back();
    }

    void Begin()
    {
        m_stretch = SLaidStretch{ 0, 0, 0, 0, 0, 0, m_nIndent, 0, false };
        m_nWord = 0;
    }

    static bool IsNarrow(char c) { return c != '\0' && strchr(kNarrowCharacters, c) != nullptr; }

    // The width a character is counted with, in twips: as wide as the widest of its kind, or as
    // its glyph where that is wider.
    long long Width(int nTenths, unsigned nCode, bool bByte)
    {
        // A tenth of a font's height in twips is its size in half points.
        return std::max(static_cast<long long>(nTenths) * m_nFontSize, m_glyphs.Width(m_nFont, m_nFontSize, nCode, bByte));
    }

    // The character shown at rtf[nStart, nEnd) (word: the control word it is, if any), as a byte
    // of its font's character set (true) or a UTF-16 unit.
    static bool CharacterCode(const char* rtf, int nStart, int nEnd, const SWord& word, unsigned& nCode)
    {
        nCode = static_cast<unsigned char>(rtf[nStart]);
        if (nEnd - nStart == 1)
            return true;
        const char cNext = rtf[nStart + 1];
        if (cNext == '\\' || cNext == '{' || cNext == '}') {
            nCode = static_cast<unsigned char>(cNext);
            return true;
        }
        if (cNext == '\'' && nEnd - nStart == 4) {
            const std::string strHex(rtf + nStart + 2, 2);
            nCode = static_cast<unsigned>(strtoul(strHex.c_str(), nullptr, 16));
            return true;
        }
        if (cNext == '~') {
            nCode = 0xA0;
            return true;
        }
        if (word.nEnd <= word.nStart) {
            nCode = 0x2011;   // "\_", "\:": a hyphen's width
            return false;
        }
        if (word.Is(rtf, "u")) {
            const long long nValue = word.HasParam() ? ParamValue(rtf, word) : 0;
            nCode = static_cast<unsigned>((nValue % 65536 + 65536) % 65536);
            return false;
        }
        static const struct
        {
            const char* pszWord;
            unsigned nCode;
        } kWordCharacters[] = {
            { "lquote", 0x2018 }, { "rquote", 0x2019 }, { "ldblquote", 0x201C }, { "rdblquote", 0x201D },
            { "bullet", 0x2022 }, { "endash", 0x2013 }, { "emdash", 0x2014 },    { "enspace", 0x2002 },
            { "emspace", 0x2003 }, { "ltrmark", 0x200E }, { "rtlmark", 0x200F }, { "zwj", 0x200D },
            { "zwnj", 0x200C },
        };
        nCode = 0x2014;
        for (const auto& character : kWordCharacters) {
            if (word.Is(rtf, character.pszWord))
                nCode = character.nCode;
        }
        return false;
    }

    void Add(long long nWidth, bool bBlank)
    {
        ++m_stretch.nCharacters;
        m_stretch.nWidth += nWidth;
        m_stretch.nWidestCharacter = std::max(m_stretch.nWidestCharacter, nWidth);
        if (bBlank) {
            m_nWord = 0;
            return;
        }
        if (m_nWord == 0)
            ++m_stretch.nWords;
        m_nWord += nWidth;
        m_stretch.nLongestWord = std::max(m_stretch.nLongestWord, m_nWord);
    }

    void Format(const char* rtf, const SWord& word)
    {
        if (word.Is(rtf, "fs")) {
            // The control lays a negative size out at its magnitude (a font that high without its
            // leading, a little smaller), one of less than two half points at its default.
            const long long nSize = word.HasParam() ? std::llabs(ParamValue(rtf, word)) : 0;
            m_nFontSize = nSize >= kSmallestFontHalfPoints ? nSize : kDefaultFontHalfPoints;
            return;
        } else if (word.Is(rtf, "f")) {
            m_nFont = m_glyphs.Font(word.HasParam() ? ParamValue(rtf, word) : 0);
            return;
        } else if (word.Is(rtf, "plain")) {
            m_nFontSize = kDefaultFontHalfPoints;
            m_nFont = m_glyphs.DefaultFont();
            return;
        } else if (word.Is(rtf, "pard")) {
            m_nLeft = 0;
            m_nRight = 0;
        } else if (word.Is(rtf, "li") || word.Is(rtf, "lin")) {
            m_nLeft = std::max<long long>(ParamValue(rtf, word), 0);
        } else if (word.Is(rtf, "ri") || word.Is(rtf, "rin")) {
            m_nRight = std::max<long long>(ParamValue(rtf, word), 0);
        } else {
            return;
        }
        // A paragraph's indents may be set anywhere in it: the widest count, from its first
        // character on.
        m_nIndent = m_nLeft + m_nRight;
        m_stretch.nIndent = m_stretch.nCharacters == 0 ? m_nIndent : std::max(m_stretch.nIndent, m_nIndent);
    }

    // The end of a stretch (at pEnd, a word or none): laid out at once outside table rows, at
    // the end of its row inside one.
    void End(const CTableReading& tables, const SWord* pEnd, const char* rtf)
    {
        const int nLevel = tables.Level();
        if (nLevel == 0) {
            Lay(m_stretch, m_nLineWidth);
        } else {
            if (m_pending.size() < static_cast<size_t>(nLevel))
                m_pending.resize(static_cast<size_t>(nLevel));
            m_stretch.nCell = tables.Row().cellEnds.size();
            m_stretch.bCellEnd = pEnd != nullptr && tables.EndsCell(rtf, *pEnd);
            m_pending[static_cast<size_t>(nLevel - 1)].push_back(m_stretch);
            if (m_stretch.bCellEnd && (pEnd->Is(rtf, "row") || pEnd->Is(rtf, "nestrow"))) {
                // The row's stretches, of this level and any deeper ones left open.
                const STableRow& row = tables.Row();
                for (size_t nDeeper = static_cast<size_t>(nLevel); nDeeper < m_pending.size(); ++nDeeper) {
                    for (const SLaidStretch& stretch : m_pending[nDeeper])
                        Lay(stretch, 0);
                }
                m_pending.resize(static_cast<size_t>(nLevel));
                for (const SLaidStretch& stretch : m_pending.back())
                    Lay(stretch, CellWidth(row, stretch.nCell));
                m_pending.back().clear();
            }
        }
        Begin();
    }

    // A cell's width for its text: none for a cell without a border.
    static long long CellWidth(const STableRow& row, size_t nCell)
    {
        if (nCell >= row.borders.size())
            return 0;
        const long long nLeft = nCell == 0 ? row.nLeft : row.borders[nCell - 1];
        return row.borders[nCell] - nLeft - 2 * std::max<long long>(row.nGap, 0);
    }

    void Lay(const SLaidStretch& stretch, long long nWidth)
    {
        const long long nLines = LaidLines(stretch, nWidth);
        m_nLines += nLines;
        m_nBytes += stretch.nCharacters * kLayoutBytesPerCharacter + nLines * kLayoutBytesPerLine +
                    (stretch.bCellEnd ? kLayoutBytesPerCell : 0) +
                    stretch.nCharacters * nLines * kLayoutBytesPerCharacterLine +
                    stretch.nCharacters * stretch.nCharacters / kLayoutCharacterPairsPerByte;
    }

    struct SFormat
    {
        long long nSize;
        int nFont;
    };

    const long long m_nLineWidth;
    const int m_nLength;
    CGlyphWidths m_glyphs;
    long long m_nBytes = 0;
    long long m_nLines = 0;
    long long m_nPictureBytes = 0;
    int m_nPictures = 0;
    std::vector<SRtfPictureCost> m_costliest;
    long long m_nFontSize = kDefaultFontHalfPoints;
    int m_nFont = 0;
    std::vector<SFormat> m_formats;   // per open group
    long long m_nLeft = 0;
    long long m_nRight = 0;
    long long m_nIndent = 0;
    long long m_nWord = 0;   // width of the word being read
    SLaidStretch m_stretch;
    std::vector<std::vector<SLaidStretch>> m_pending;   // per table level
};

// An insertion or replacement of the viewer's pass: rtf[nStart, nEnd) becomes strText.
struct SEdit
{
    int nStart;
    int nEnd;
    std::string strText;
};

std::string ApplyEdits(const std::string& s, const std::vector<SEdit>& edits)
{
    if (edits.empty())
        return s;
    std::string out;
    out.reserve(s.size() + edits.size() * 8);
    size_t nCopied = 0;
    for (const SEdit& edit : edits) {
        // Inside a part replaced before: gone with it.
        if (static_cast<size_t>(edit.nStart) < nCopied)
            continue;
        out.append(s, nCopied, static_cast<size_t>(edit.nStart) - nCopied);
        out += edit.strText;
        nCopied = static_cast<size_t>(edit.nEnd);
    }
    out.append(s, nCopied, std::string::npos);
    return out;
}

// Space between the borders added to a row: the control's own width of a cell without one.
const int kAddedCellWidth = 2000;

// The borders a row needs for all its cells, for the control to end it (inserted before its
// row end), and the tabs in place of the cell ends beyond kMaxTableCells (into edits): those
// cells join the last one it takes.
std::string FitRow(const STableRow& row, std::vector<SEdit>& edits)
{
    const int nEnds = static_cast<int>(row.cellEnds.size());
    const int nCells = nEnds + (row.bText ? 1 : 0);
    if (row.nBorders == 0 || nCells <= row.nBorders)
        return std::string();
    const int nAdded = std::min(nCells, kMaxTableCells) - row.nBorders;
    std::string strBorders;
    if (nAdded > 0) {
        // Closer together where the page would not hold them.
        const long long nRoom = std::max<long long>(kMaxRtfTwips - row.nLastBorder, 0);
        const long long nStep = std::min<long long>(kAddedCellWidth, nRoom / nAdded);
        for (int i = 1; i <= nAdded; ++i)
            strBorders += "\\cellx" + std::to_string(row.nLastBorder + i * nStep);
    }
    // Text after the last cell end joins the last cell taken, or the last cell end stays.
    const int nLastTab = row.bText ? nEnds - 1 : nEnds - 2;
    for (int i = kMaxTableCells - 1; i <= nLastTab; ++i) {
        const SWord& cellEnd = row.cellEnds[static_cast<size_t>(i)];
        edits.push_back({ cellEnd.nStart, cellEnd.nLettersEnd, "\\tab" });
    }
    return strBorders;
}

// The pictures a viewer draws anew: Wine's control draws a device-independent bitmap from the
// wrong bytes and no PNG or JPEG. Metafiles and device-dependent bitmaps get the editor's box.
bool IsDrawnForViewers(ERtfPictureKind kind)
{
    return kind == ERtfPictureKind::DeviceIndependentBitmap || kind == ERtfPictureKind::Png || kind == ERtfPictureKind::Jpeg;
}

// A paragraph of no height and default format: the rows after it get its format.
const char* const kNeutralParagraph = "{\\pard\\v\\par}";
// Words whose parameter is a horizontal position in a table row.
const char* const kRowPositionWords[] = { "cellx", "trleft", "trgaph" };

// The viewer's pass over prepared RTF: long stretches broken, tables set apart from the
// paragraph before them and narrowed to nWidthTwips.
std::string PrepareForDisplay(const std::string& s, int nWidthTwips)
{
    const char* rtf = s.c_str();
    const int nLength = static_cast<int>(s.size());
    // The widest row, of the borders the control takes.
    long long nRight = 0;
    CTableReading tables;
    WalkShownText(rtf, nLength, tables, [&](EShown kind, int, int, const SWord& word) {
        const bool bTaken = !tables.HasRow() || tables.Row().nBorders < kMaxTableCells;
        if (kind == EShown::Word && word.Is(rtf, "cellx") && bTaken)
            nRight = std::max(nRight, ParamValue(rtf, word));
    });
    const bool bNarrow = nWidthTwips > 0 && nRight > nWidthTwips;

    std::vector<SEdit> edits;
    int nStretch = 0;          // characters since the last stretch end or break
    bool bAfterParagraph = false;
    std::vector<int> groupStarts;   // of the groups open inside the document's
    long long nPictureBytes = 0;
    std::map<std::string, std::string> boxes;   // by caption and size: many pictures are alike
    CPictureDecoder decoder;
    WalkShownText(rtf, nLength, [&](EShown kind, int nStart, int nEnd, const SWord& word) {
        if (kind == EShown::Character && word.nEnd > word.nStart && word.Is(rtf, "pict")) {
            // The control gets a bitmap, of the picture drawn anew where it can be drawn, else of
            // the box the editor shows, never the picture as it is. Those shown before count;
            // a box that does not fit beside them is not shown.
            // The group as the control and every other reader read it: a picture whose data
            // ("\\bin") reaches past the group the control reads, or whose group the control
            // reads on past its data, has no bytes all take alike.
            // One outside every group but the document's, up to where the control ends it: not
            // drawn, as other readers take the rest of the document for its data.
            std::string strData;
            const SRtfPicture picture = ReadRtfPicture(rtf, nLength, word.nStart, &strData);
            const bool bInGroup = !groupStarts.empty();
            const int nGroupStart = bInGroup ? groupStarts.back() : word.nStart;
            const int nGroupEnd = bInGroup ? HeldGroupEnd(rtf, nLength, nGroupStart) : DocumentPictureEnd(rtf, nLength, word.nEnd);
            const long long nLeft = kMaxShownPictureBytes - nPictureBytes;
            std::string strShown;
            long long nBytes = 0;
            if (IsDrawnForViewers(picture.kind) && bInGroup && picture.nEnd == nGroupEnd) {
                long long nWidth = 0, nHeight = 0;
                ShownPictureSize(picture, nWidth, nHeight);
                nBytes = RtfPictureBytes(picture) + ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes;
                if (nBytes <= nLeft)
                    strShown = RtfShownPicture(picture, strData, nWidth, nHeight, decoder);
            }
            // A picture that cannot be drawn, or costs more than is left: its box.
            if (strShown.empty()) {
                long long nWidth = 0, nHeight = 0;
                HeldGroupBoxSize(std::max(picture.nGoalWidth, 1LL), std::max(picture.nGoalHeight, 1LL), nWidth, nHeight);
                nBytes = ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes;
                const std::string strCaption = HeldGroupCaption(RtfPictureKindName(picture.kind));
                std::string& strBox = boxes[strCaption + "|" + std::to_string(nWidth) + "x" + std::to_string(nHeight)];
                if (strBox.empty() && nBytes <= nLeft)
                    strBox = RtfHeldGroupBoxPicture(strCaption.c_str(), nWidth, nHeight);
                if (nBytes <= nLeft)
                    strShown = strBox;
            }
            if (strShown.empty()) {
                edits.push_back({ nGroupStart, nGroupEnd, kPictureNotShown });
            } else {
                edits.push_back({ nGroupStart, nGroupEnd, strShown });
                nPictureBytes += nBytes;
            }
            bAfterParagraph = false;
            ++nStretch;
            return;
        }
        switch (kind) {
        case EShown::ParagraphEnd:
        case EShown::StretchEnd:
            nStretch = 0;
            bAfterParagraph = kind == EShown::ParagraphEnd;
            return;
        case EShown::Word:
            // A font larger than the viewer shows puts a character or two on a line, each line
            // costing the control as much as a long paragraph's.
            if (word.Is(rtf, "fs") && word.HasParam() && std::llabs(ParamValue(rtf, word)) > kMaxViewerFontHalfPoints) {
                std::string strWord(rtf + word.nStart, static_cast<size_t>(word.nLettersEnd - word.nStart));
                edits.push_back({ word.nStart, word.nParamEnd, strWord + std::to_string(kMaxViewerFontHalfPoints) });
            }
            if (word.Is(rtf, "trowd") && bAfterParagraph)
                edits.push_back({ nStart, nStart, kNeutralParagraph });
            if (bNarrow && word.HasParam() && IsWordOf(rtf, word, kRowPositionWords)) {
                const long long nScaled = ParamValue(rtf, word) * nWidthTwips;
                const long long nValue = (nScaled + (nScaled < 0 ? -nRight : nRight) / 2) / nRight;
                std::string strWord(rtf + word.nStart, static_cast<size_t>(word.nLettersEnd - word.nStart));
                edits.push_back({ word.nStart, word.nParamEnd, strWord + std::to_string(nValue) });
            }
            return;
        case EShown::GroupStart:
            groupStarts.push_back(nStart);
            return;
        case EShown::GroupEnd:
            if (!groupStarts.empty())
                groupStarts.pop_back();
            return;
        case EShown::Blank:
        case EShown::Character:
            bAfterParagraph = false;
            // At a blank once the stretch is long, anywhere once it is twice as long.
            if (kind == EShown::Blank && nStretch >= kRtfViewerLineCharacters) {
                edits.push_back({ nEnd, nEnd, "\\line " });
                nStretch = 0;
                return;
            }
            if (nStretch >= 2 * kRtfViewerLineCharacters) {
                edits.push_back({ nStart, nStart, "\\line " });
                nStretch = 0;
            }
            ++nStretch;
            return;
        }
    });
    return ApplyEdits(s, edits);
}
}

namespace
{
// Whether a word that defines a table row stands anywhere in the text: without one no row is
// read (CTableReading), and nothing is mended.
bool MayHoldTableRows(const char* rtf, int nLength)
{
    static const char* const kRowWords[] = { "trowd", "cellx", "trleft", "trgaph", "intbl", "itap" };
    const char* const pEnd = rtf + nLength;
    for (const char* p = static_cast<const char*>(memchr(rtf, '\\', static_cast<size_t>(nLength))); p != nullptr;
         p = static_cast<const char*>(memchr(p + 1, '\\', static_cast<size_t>(pEnd - p - 1)))) {
        for (const char* pszWord : kRowWords) {
            const size_t n = strlen(pszWord);
            if (static_cast<size_t>(pEnd - p - 1) >= n && memcmp(p + 1, pszWord, n) == 0)
                return true;
        }
        if (pEnd - p <= 1)
            break;
    }
    return false;
}
}

std::string RepairRtf(const char* rtf, int nLength)
{
    if (rtf == nullptr || nLength <= 0)
        return std::string();
    return MergeGroups(RepairWords(rtf, nLength));
}

std::string RepairTableRows(const char* rtf, int nLength)
{
    if (rtf == nullptr || nLength <= 0)
        return std::string();
    const std::string s(rtf, static_cast<size_t>(nLength));
    if (!IsRtfDocument(rtf, nLength) || !MayHoldTableRows(rtf, nLength))
        return s;
    std::vector<SEdit> edits;
    CTableReading tables;
    int nRowEnd = 0;   // after the last row end on level 0
    const SWalkEnd end = WalkShownText(rtf, nLength, tables, [&](EShown kind, int nStart, int nEnd, const SWord& word) {
        if (kind != EShown::Word && kind != EShown::StretchEnd)
            return;
        if (word.Is(rtf, "itap") && word.HasParam() && ParamValue(rtf, word) > kMaxTableNesting) {
            edits.push_back({ word.nLettersEnd, word.nParamEnd, std::to_string(kMaxTableNesting) });
            return;
        }
        // The next row begins right after the row before: the control stalls on some text
        // between them.
        if (tables.GoesOn(rtf, word) && tables.Row().bText)
            edits.push_back({ nRowEnd, nRowEnd, "\\intbl " });
        if (tables.EndsCell(rtf, word) && (word.Is(rtf, "row") || word.Is(rtf, "nestrow"))) {
            const std::string strBorders = FitRow(tables.Row(), edits);
            if (!strBorders.empty())
                edits.push_back({ nStart, nStart, strBorders });
            if (tables.Level() <= 1)
                nRowEnd = nEnd;
        }
    });
    if (tables.Level() > 0) {
        // Rows left open end where the document ends, outside the groups a text cut short
        // leaves open, and such a text ends there too.
        const bool bCutShort = end.nPos >= nLength || rtf[end.nPos] != '}';
        std::string strEnd(static_cast<size_t>(std::max(end.nDepth - 1, 0)), '}');
        while (tables.Level() > 0) {
            strEnd += FitRow(tables.Row(), edits) + (tables.Level() > 1 ? "\\nestrow" : "\\row");
            tables.EndRow();
        }
        strEnd += tables.AfterRow() ? "\\pard " : "";
        edits.push_back({ end.nPos, end.nPos, strEnd + (bCutShort ? "}" : "") });
    } else if (tables.AfterRow()) {
        // Text after the last row would be lost with it.
        edits.push_back({ nRowEnd, nRowEnd, "\\pard " });
    }
    std::stable_sort(edits.begin(), edits.end(), [](const SEdit& a, const SEdit& b) { return a.nStart < b.nStart; });
    return ApplyEdits(s, edits);
}

int FindRtfText(const char* rtf, int nLength, const char* pszWhat, int nFrom)
{
    const int n = static_cast<int>(strlen(pszWhat));
    if (rtf == nullptr || n == 0 || nFrom < 0)
        return -1;
    for (int i = nFrom; i + n <= nLength;) {
        const void* p = memchr(rtf + i, pszWhat[0], static_cast<size_t>(nLength - n + 1 - i));
        if (p == nullptr)
            return -1;
        i = static_cast<int>(static_cast<const char*>(p) - rtf);
        if (memcmp(rtf + i, pszWhat, static_cast<size_t>(n)) == 0)
            return i;
        ++i;
    }
    return -1;
}

bool FindRtfRow(const char* rtf, int nLength, int& nPos, int& nFirstCellEnd)
{
    const int nRow = FindRtfText(rtf, nLength, "\\trowd", nPos);
    if (nRow < 0)
        return false;
    nPos = nRow + 6;
    nFirstCellEnd = FindRtfCellEnd(rtf, nLength, nPos);
    return nFirstCellEnd >= 0;
}

int FindRtfCellEnd(const char* rtf, int nLength, int nFrom)
{
    for (;;) {
        const int e = FindRtfText(rtf, nLength, "\\cell", nFrom);
        if (e < 0 || e + 5 >= nLength || rtf[e + 5] != 'x')
            return e;
        nFrom = e + 5;
    }
}


std::string PrepareRtfForControl(const char* rtf, int nLength)
{
    const std::string repaired = RepairRtf(rtf, nLength);
    return RepairTableRows(repaired.c_str(), static_cast<int>(repaired.size()));
}

std::string PrepareRtfForViewer(const char* rtf, int nLength, int nWidthTwips)
{
    return PrepareForDisplay(PrepareRtfForControl(rtf, nLength), nWidthTwips);
}

SRtfStretches MeasureRtfTextStretches(const char* rtf, int nLength, int nLineWidthTwips)
{
    SRtfStretches stretches = { 0, 0, 0, 0, 0, {} };
    if (rtf == nullptr)
        return stretches;
    long long nStretch = 0;
    auto end = [&] {
        stretches.nLongest = std::max(stretches.nLongest, static_cast<int>(nStretch));
        stretches.nSquares += nStretch * nStretch;
        nStretch = 0;
    };
    CTableReading tables;
    const SWord noWord = { 0, 0, 0, 0 };
    const bool bRtf = IsRtfDocument(rtf, nLength);
    const std::string prepared = bRtf ? PrepareRtfForControl(rtf, nLength) : std::string();
    CLayoutCost layout(nLineWidthTwips, prepared.c_str(), static_cast<int>(prepared.size()));
    if (!bRtf) {
        // Text that is no RTF: its lines, cut by tabs.
        for (int i = 0; i < nLength; ++i) {
            if (rtf[i] == '\r' || rtf[i] == '\n' || rtf[i] == '\t') {
                end();
                // A line end of two characters is one for the control.
                if (rtf[i] != '\n' || i == 0 || rtf[i - 1] != '\r')
                    layout.Shown(EShown::StretchEnd, rtf, i, i + 1, noWord, tables);
            } else {
                ++nStretch;
                layout.Shown(rtf[i] == ' ' ? EShown::Blank : EShown::Character, rtf, i, i + 1, noWord, tables);
            }
        }
    } else {
        const char* s = prepared.c_str();
        WalkShownText(s, static_cast<int>(prepared.size()), tables, [&](EShown kind, int nStart, int nEnd, const SWord& word) {
            if (kind == EShown::ParagraphEnd || kind == EShown::StretchEnd)
                end();
            else if (kind == EShown::Character || kind == EShown::Blank)
                ++nStretch;
            layout.Shown(kind, s, nStart, nEnd, word, tables);
        });
    }
    end();
    layout.Finish(tables);
    stretches.nLayoutBytes = layout.Bytes();
    stretches.nLines = layout.Lines();
    stretches.nPictureBytes = layout.PictureBytes();
    stretches.costliestPictures = layout.CostliestPictures();
    return stretches;
}

std::vector<SRtfLostGroup> FindRtfGroupsTheControlLoses(const char* rtf, int nLength)
{
    std::vector<SRtfLostGroup> groups;
    if (rtf == nullptr || !IsRtfDocument(rtf, nLength))
        return groups;
    std::vector<int> opens;   // the groups open where the text is read, by their "{"
    int nStar = -1;           // the last "\*"
    for (int i = 0; i < nLength; ++i) {
        const char c = rtf[i];
        const char* pszWhat = nullptr;
        int nStart = i;
        int nEnd = i;
        if (c == '\\' && i + 1 < nLength) {
            const SWord word = IsRtfLetter(rtf[i + 1]) ? ReadWord(rtf, nLength, i) : SWord{ i, i, i, i };
            if (word.Is(rtf, "bin") && ParamValue(rtf, word) > 0) {
                // Bytes that another reader takes as data and the control as RTF: they stay as they
                // are, with the groups the control reads in them.
                pszWhat = kBinaryData;
                nEnd = BinaryEnd(rtf, nLength, word);
            } else if (opens.size() >= 2 && word.nEnd > word.nStart) {
                // Such a destination after other words or text of its group (inside the
                // document's): the control reads the rest of the group as it.
                pszWhat = LostDestination(rtf, word);
                const int nClose = pszWhat != nullptr ? ClosingBrace(rtf, nLength, opens.back()) : -1;
                nEnd = nClose >= 0 ? nClose : nLength;
            } else if (word.Is(rtf, "pict")) {
                // A picture outside every group but the document's, up to where the control ends it.
                pszWhat = "Bild";
                nEnd = DocumentPictureEnd(rtf, nLength, word.nEnd);
            }
            if (pszWhat == nullptr) {
                if (rtf[i + 1] == '*')
                    nStar = i;
                i = ControlEnd(rtf, nLength, i) - 1;
                continue;
            }
            // "\*" before it goes with it.
            if (nStar == i - 2)
                nStart = nStar;
        } else if (c == '{') {
            pszWhat = LostGroupAt(rtf, nLength, i);
            if (pszWhat == nullptr) {
                opens.push_back(i);
                continue;
            }
            nEnd = HeldGroupEnd(rtf, nLength, i);
        } else {
            if (c == '}' && !opens.empty())
                opens.pop_back();
            continue;
        }
        // The size and kind of its first picture.
        SRtfPicture picture = { ERtfPictureKind::Other, 0, 0, 0, 0, 0, 0, nEnd };
        bool bPicture = false;
        for (int p = FindRtfText(rtf, nEnd, "\\pict", nStart); p >= 0 && !bPicture; p = FindRtfText(rtf, nEnd, "\\pict", p + 5)) {
            if (IsWordAt(rtf, nEnd, p, "\\pict")) {
                picture = ReadRtfPicture(rtf, nEnd, p);
                bPicture = true;
            }
        }
        if (bPicture && strcmp(pszWhat, "Bild") == 0)
            pszWhat = RtfPictureKindName(picture.kind);
        // Joined with the one before when only line breaks part them, or the mark of a comment
        // or footnote (which the control leaves out too).
        int nBetween = groups.empty() ? -1 : groups.back().nEnd;
        while (nBetween >= 0 && nBetween < nStart) {
            if (rtf[nBetween] == '\r' || rtf[nBetween] == '\n') {
                ++nBetween;
            } else if (IsWordAt(rtf, nLength, nBetween, "\\chatn") || IsWordAt(rtf, nLength, nBetween, "\\chftn")) {
                nBetween = ReadWord(rtf, nLength, nBetween).nEnd;
            } else {
                break;
            }
        }
        if (nBetween == nStart) {
            groups.back().nEnd = nEnd;
        } else {
            groups.push_back(SRtfLostGroup{ nStart, nEnd, pszWhat, bPicture ? picture.nGoalWidth : 0,
                                            bPicture ? picture.nGoalHeight : 0 });
        }
        i = nEnd - 1;
    }
    return groups;
}

bool IsWholeRtfDocument(const char* rtf, int nLength)
{
    if (rtf == nullptr)
        return false;
    int nStart = 0;
    while (nStart < nLength && IsRtfBlank(rtf[nStart]))
        ++nStart;
    int nEnd = nLength;
    while (nEnd > nStart && IsRtfBlank(rtf[nEnd - 1]))
        --nEnd;
    return IsRtfDocument(rtf + nStart, nEnd - nStart) && ClosingBrace(rtf, nEnd, nStart) == nEnd - 1;
}

int CountRtfPictures(const char* rtf, int nLength)
{
    int nPictures = 0;
    for (int i = FindRtfText(rtf, nLength, "\\pict", 0); i >= 0; i = FindRtfText(rtf, nLength, "\\pict", i + 5)) {
        if (IsWordAt(rtf, nLength, i, "\\pict"))
            ++nPictures;
    }
    return nPictures;
}

std::vector<std::string> RtfSkippedDestinations()
{
    return std::vector<std::string>(std::begin(kSkippedDestinations), std::end(kSkippedDestinations));
}

std::vector<std::string> RtfUnknownDestinations()
{
    return std::vector<std::string>(std::begin(kUnknownDestinations), std::end(kUnknownDestinations));
}
