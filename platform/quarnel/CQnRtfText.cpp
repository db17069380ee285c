/*
 * Reads RTF with a small tokenizer that sees braces, control words with their number, control
 * symbols and single text characters, and passes over line breaks, \'hh escapes and \binN data.
 * Split walks the top level of a document once and marks the first body token. Once the body has
 * begun, it skips nested groups whole, so only the document's own closing brace ends it.
 * HighestColour and CutColourTable use the same tokens to find the colour indexes a text uses and
 * to shorten the header's colour table.
 */
#include "CQnRtfText.h"

#include <algorithm>
#include <cstring>

namespace {

// One token of RTF text.
struct SToken
{
    // nStart is the offset of the token's first character (the brace or backslash), so callers can
    // cut the text there.
    enum Kind { Open, Close, Word, Symbol, Text, End } kind;
    size_t nStart;
    std::string strWord;   // Word: the letters; Symbol: the character
    bool bParam;
    long nParam;
};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class CTokenizer
{
public:
    explicit CTokenizer(const std::string& str, size_t nPos = 0) : m_str(str), m_nPos(nPos) {}

    SToken Next()
    {
        while (m_nPos < m_str.size() && (m_str[m_nPos] == '\r' || m_str[m_nPos] == '\n'))
            ++m_nPos;
        // Line breaks are not RTF content, so they are skipped before the token's start is taken;
        // at the end of the text the token is End.
        SToken token = { SToken::End, m_nPos, std::string(), false, 0 };
        if (m_nPos >= m_str.size())
            return token;
        const char c = m_str[m_nPos++];
        if (c == '{') {
            token.kind = SToken::Open;
        } else if (c == '}') {
            token.kind = SToken::Close;
        } else if (c != '\\') {
            token.kind = SToken::Text;
        } else if (m_nPos < m_str.size() && IsLetter(m_str[m_nPos])) {
            ReadWord(token);
        } else if (m_nPos < m_str.size() && m_str[m_nPos] == '\'') {
            token.kind = SToken::Text;
            // \'hh is one character of text: the quote and two hex digits are consumed, fewer at
            // the end of the text.
            m_nPos = std::min(m_str.size(), m_nPos + 3);
        } else {
            token.kind = SToken::Symbol;
            if (m_nPos < m_str.size())
                token.strWord = m_str[m_nPos++];
        }
        return token;
    }

    size_t Position() const { return m_nPos; }

private:
    void ReadWord(SToken& token)
    {
        token.kind = SToken::Word;
        while (m_nPos < m_str.size() && IsLetter(m_str[m_nPos]))
            token.strWord += m_str[m_nPos++];
        const bool bNegative = m_nPos < m_str.size() && m_str[m_nPos] == '-';
        size_t n = m_nPos + (bNegative ? 1 : 0);
        long nValue = 0;
        const size_t nDigits = n;
        // At most 9 digits are read, so the value fits a long; a 10th digit is left behind and
        // becomes a text token. Example: "\fs24 " gives word fs with parameter 24, and the space
        // after it is consumed as the delimiter.
        for (; n < m_str.size() && IsDigit(m_str[n]) && n - nDigits < 9; ++n)
            nValue = nValue * 10 + (m_str[n] - '0');
        if (n > nDigits) {
            token.bParam = true;
            token.nParam = bNegative ? -nValue : nValue;
            m_nPos = n;
        }
        if (m_nPos < m_str.size() && m_str[m_nPos] == ' ')
            ++m_nPos;
        // Binary data follows \binN directly.
        if (token.strWord == "bin" && token.nParam > 0)
            m_nPos = std::min(m_str.size(), m_nPos + static_cast<size_t>(token.nParam));
    }

    const std::string& m_str;
    size_t m_nPos;
};

bool IsOneOf(const std::string& str, std::initializer_list<const char*> words)
{
    for (const char* psz : words) {
        if (str == psz)
            return true;
    }
    return false;
}

// Groups that belong to a document's header.
bool IsHeaderGroup(const SToken& first)
{
    if (first.kind == SToken::Symbol)
        return first.strWord == "*";
    return first.kind == SToken::Word &&
           IsOneOf(first.strWord, { "fonttbl", "colortbl", "stylesheet", "info", "listtable", "listoverridetable",
                                    "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "latentstyles" });
}

// Control words that begin a body.
bool StartsBody(const SToken& token)
{
    return token.kind == SToken::Word &&
           IsOneOf(token.strWord, { "pard", "plain", "sectd", "par", "trowd", "page", "sect", "ltrpar", "rtlpar",
                                    "intbl", "line", "tab", "s" });
}

// Skips the rest of a group whose opening brace was read; false when the text ends first.
bool SkipGroup(CTokenizer& tokens)
{
    for (int nDepth = 1; nDepth > 0;) {
        const SToken token = tokens.Next();
        if (token.kind == SToken::End)
            return false;
        if (token.kind == SToken::Open)
            ++nDepth;
        else if (token.kind == SToken::Close)
            --nDepth;
    }
    return true;
}

} // namespace

bool CQnRtfText::IsDocument(const std::string& strRtf)
{
    const size_t nStart = strRtf.find_first_not_of(" \t\r\n");
    return nStart != std::string::npos && strRtf.compare(nStart, 5, "{\\rtf") == 0;
}

bool CQnRtfText::Split(const std::string& strDocument, std::string& strHeader, std::string& strBody)
{
    if (!IsDocument(strDocument))
        return false;
    // Starts after the document's own opening brace, so a Close at this level is the brace that
    // ends the document.
    CTokenizer tokens(strDocument, strDocument.find('{') + 1);
    size_t nBody = std::string::npos;
    size_t nEnd = strDocument.size();
    for (;;) {
        const SToken token = tokens.Next();
        if (token.kind == SToken::End)
            break;
        if (token.kind == SToken::Close) {
            nEnd = token.nStart;
            break;
        }
        // Once the body has begun, groups are skipped whole so that a closing brace inside them is
        // not taken for the document's end.
        if (nBody != std::string::npos) {
            if (token.kind == SToken::Open && !SkipGroup(tokens))
                break;
            continue;
        }
        if (token.kind == SToken::Open) {
            // A second tokenizer peeks at the group's first token without moving the main one.
            // Example: in "{\rtf1\ansi{\fonttbl...}{\colortbl;...}\pard Hi\par}" both groups stay
            // in the header and \pard starts the body.
            CTokenizer ahead(strDocument, tokens.Position());
            if (!IsHeaderGroup(ahead.Next()))
                nBody = token.nStart;
            if (!SkipGroup(tokens))
                break;
        } else if ((token.kind == SToken::Text && strDocument[token.nStart] != ' ') || StartsBody(token)) {
            nBody = token.nStart;
        }
    }
    // Without a body token the body is empty and the header runs up to the closing brace; a text
    // without that brace runs to its end.
    if (nBody == std::string::npos || nBody > nEnd)
        nBody = nEnd;
    strHeader = strDocument.substr(0, nBody);
    strBody = strDocument.substr(nBody, nEnd - nBody);
    return true;
}

int CQnRtfText::HighestColour(const std::string& strRtf)
{
    int nHighest = 0;
    CTokenizer tokens(strRtf);
    for (SToken token = tokens.Next(); token.kind != SToken::End; token = tokens.Next()) {
        // Only positive parameters raise the result, so \cf0 and negative values leave 0.
        if (token.kind == SToken::Word && token.bParam && token.nParam > nHighest &&
            IsOneOf(token.strWord, { "cf", "cb", "highlight", "chcfpat", "chcbpat", "cfpat", "cbpat", "clcfpat",
                                     "clcbpat", "brdrcf", "trcfpat", "trcbpat" }))
            nHighest = static_cast<int>(token.nParam);
    }
    return nHighest;
}

std::string CQnRtfText::CutColourTable(const std::string& strHeader, int nLast)
{
    CTokenizer tokens(strHeader);
    for (SToken token = tokens.Next(); token.kind != SToken::End; token = tokens.Next()) {
        if (token.kind != SToken::Word || token.strWord != "colortbl")
            continue;
        int nEntry = 0;
        for (SToken entry = tokens.Next(); entry.kind != SToken::End; entry = tokens.Next()) {
            // A table with no more than nLast + 1 entries is returned unchanged.
            if (entry.kind == SToken::Close)
                return strHeader;
            // Each ';' ends one entry, counted from 0. Example: with
            // ";\red255\green0\blue0;\red0\green0\blue255;" and nLast 1, the second ';' is entry
            // 1, and everything after it up to the table's '}' is cut.
            if (entry.kind == SToken::Text && strHeader[entry.nStart] == ';' && nEntry++ == nLast) {
                const size_t nCut = entry.nStart + 1;
                const size_t nClose = strHeader.find('}', nCut);
                if (nClose == std::string::npos)
                    return strHeader;
                return strHeader.substr(0, nCut) + strHeader.substr(nClose);
            }
        }
        // The text ended inside the table, so the header is returned unchanged.
        break;
    }
    return strHeader;
}
