/*
 * Builds an RTF document in memory: a fixed header with fonts, colours and page size, plus a body
 * string that the writing methods append to. A table is open while m_strRowDef holds a row
 * definition. The methods that start a new block close an open table first, Row writes nothing
 * outside a table, and Text closes a table that is still open in its output. Text turns each byte
 * at or above 0x80 into an \'hh escape, so RTF fragments may carry such characters raw.
 * ExtractBody strips the header and outer braces of a whole RTF file so that AppendBody can embed
 * it.
 */
#include "CRtfDocument.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "FileHelpers.h"
#include "SymbolFont.h"

namespace {

// Colour 4 is the red that \cf4 selects in the body, and font 1 is Symbol.
const char* const kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman\\fcharset0 Times New Roman;}{\\f3\\fmodern\\fcharset0 Courier New;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red7\\green13\\blue255;"
    "\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\n"
    "{\\stylesheet{\\s0\\f0\\fs20 Normal;}{\\s1\\sb240\\sa120\\keepn\\b\\f0\\fs26 heading 1;}"
    "{\\s2\\sb160\\sa60\\keepn\\b\\f0\\fs21 heading 2;}}\n"
    "\\paperw11906\\paperh16838\\margl1418\\margr1134\\margt1134\\margb1134\\viewkind4\n";

// Resets to the Normal style at the start of each paragraph.
const char* const kNormal = "\\pard\\plain\\s0\\sa60\\f0\\fs20 ";
// Twips per centimetre, rounded: 1440 / 2.54 is about 566.9.
const int kTwipsPerCm = 567;

// Control words that belong to the document's format, not to its body.
const char* const kFormatWords[] = {
    "rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "deflang", "deflangfe", "adeflang", "uc",
    "paperw", "paperh", "margl", "margr", "margt", "margb", "gutter", "viewkind", "viewscale",
    "fet", "ftnbj", "aenddoc", "widowctrl", "htmautsp", "nouicompat", "facingp", "landscape",
};

// Groups of the document's header.
const char* const kHeaderGroups[] = {
    "fonttbl", "colortbl", "stylesheet", "info", "generator", "header", "footer", "headerl", "headerr",
    "headerf", "footerl", "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl",
    "xmlnstbl", "mmathPr", "themedata", "colorschememapping", "latentstyles", "datastore", "pgdsctbl",
};

bool IsIn(const std::string& strWord, const char* const* words, size_t nWords)
{
    for (size_t i = 0; i < nWords; ++i) {
        if (strWord == words[i])
            return true;
    }
    return false;
}

// Control word starting at s[i] == '\\'; returns its letters and moves i past the word, its
// parameter and one delimiting blank. A control symbol ("\'", "\{") gives "".
std::string ReadControlWord(const std::string& s, size_t& i)
{
    // Only letters form the word; an optional minus and digits after them are the parameter. For
    // example, "\fs20 " gives "fs", and i moves past the blank.
    size_t j = i + 1;
    std::string strWord;
    while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z')))
        strWord += s[j++];
    // For a control symbol, i stays at the backslash and "" is returned; ExtractBody then stops
    // there.
    if (strWord.empty())
        return strWord;
    if (j < s.size() && s[j] == '-')
        ++j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j;
    if (j < s.size() && s[j] == ' ')
        ++j;
    i = j;
    return strWord;
}

// First control word of the group that opens at s[i] == '{' (after an optional "\*").
std::string GroupWord(const std::string& s, size_t i)
{
    size_t j = i + 1;
    // The \* destination marker is skipped, so "{\*\generator …}" yields "generator".
    if (s.compare(j, 2, "\\*") == 0)
        j += 2;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\r' || s[j] == '\n'))
        ++j;
    // A group that does not start with a control word yields "", which matches no header group.
    if (j >= s.size() || s[j] != '\\')
        return std::string();
    return ReadControlWord(s, j);
}

// Index after the group that opens at s[i] == '{'; s.size() when it is never closed.
size_t SkipGroup(const std::string& s, size_t i)
{
    int nDepth = 0;
    for (; i < s.size(); ++i) {
        // A backslash skips the character after it, so escaped braces do not change the depth.
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '{') {
            ++nDepth;
        } else if (s[i] == '}' && --nDepth == 0) {
            return i + 1;
        }
    }
    return s.size();
}

uint32_t ReadU32(const unsigned char* p)
{
    // Little-endian: byte 0 is the lowest.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

CRtfDocument::CRtfDocument()
    : m_strHeader(kHeader)
{
}

void CRtfDocument::SetPageHeader(const std::string& strName, const std::string& strTitle, const std::string& strVersion)
{
    // Rebuilt from kHeader on each call, so a second call replaces the page header instead of
    // adding another one.
    m_strHeader = kHeader;
    // Name, title and version sit at the left margin, at a centred tab and at a right tab, above a
    // thin bottom border.
    m_strHeader += "{\\header\\pard\\plain\\tqc\\tx4677\\tqr\\tx9354\\brdrb\\brdrs\\brdrw5\\f0\\fs16 " + Esc(strName) +
                   "\\tab " + Esc(strTitle) + "\\tab " + Esc(strVersion) + "\\par}\n";
}

void CRtfDocument::Title(const std::string& strText)
{
    CloseTableIfOpen();
    m_strBody += "\\pard\\plain\\s0\\sa120\\qc\\b\\f0\\fs32 " + Esc(strText) + "\\par\n";
}

void CRtfDocument::Heading(const std::string& strText)
{
    CloseTableIfOpen();
    m_strBody += "\\pard\\plain\\s1\\sb240\\sa120\\keepn\\b\\f0\\fs26 " + Esc(strText) + "\\par\n";
}

void CRtfDocument::SubHeading(const std::string& strText)
{
    CloseTableIfOpen();
    m_strBody += "\\pard\\plain\\s2\\sb160\\sa60\\keepn\\b\\f0\\fs21 " + Esc(strText) + "\\par\n";
}

void CRtfDocument::Paragraph(const std::string& strText)
{
    ParagraphRtf(Esc(strText));
}

void CRtfDocument::ParagraphRtf(const std::string& strRtf)
{
    CloseTableIfOpen();
    m_strBody += kNormal + strRtf + "\\par\n";
}

void CRtfDocument::Warning(const std::string& strText)
{
    ParagraphRtf("\\b\\cf4 " + Esc(strText) + "\\cf0\\b0 ");
}

void CRtfDocument::BeginTable(const std::vector<double>& widthsCm, const std::string& strAlign)
{
    CloseTableIfOpen();
    m_strRowDef = "\\trowd\\trgaph70\\trleft0\\trkeep";
    int nRight = 0;
    for (double dWidth : widthsCm) {
        // Right cell edges accumulate in twips, each width rounded: widths 1.2 cm and 6.0 cm give
        // edges at 680 and 4082.
        nRight += static_cast<int>(dWidth * kTwipsPerCm + 0.5);
        m_strRowDef += "\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5"
                       "\\clbrdrr\\brdrs\\brdrw5\\cellx" + std::to_string(nRight);
    }
    m_strAlign = strAlign;
    // The alignment string is padded with 'l' or cut to one letter per column, so Row writes
    // exactly one cell per column.
    m_strAlign.resize(widthsCm.size(), 'l');
}

void CRtfDocument::HeaderRow(const std::vector<std::string>& cells)
{
    // The unit of a caption ("z [m]") goes on a line of its own in a smaller plain type: in a
    // narrow column its closing bracket broke onto a line of its own.
    std::vector<std::string> bold;
    for (const std::string& strCell : cells) {
        // For "z [m]", the cell becomes bold "z", a line break, and "[m]" in small plain type.
        // Cells are RTF and are not escaped.
        const size_t nUnit = strCell.rfind(" [");
        if (nUnit != std::string::npos && strCell.back() == ']')
            bold.push_back("\\b " + strCell.substr(0, nUnit) + "\\b0\\line{\\fs14 " + strCell.substr(nUnit + 1) + "}");
        else
            bold.push_back("\\b " + strCell + "\\b0 ");
    }
    Row(bold);
}

void CRtfDocument::Row(const std::vector<std::string>& cells)
{
    // A row outside an open table is dropped.
    if (m_strRowDef.empty())
        return;
    m_strBody += m_strRowDef + "\n";
    // Cells beyond the column count are ignored, and missing cells are written empty.
    for (size_t i = 0; i < m_strAlign.size(); ++i) {
        const char c = m_strAlign[i];
        m_strBody += std::string("\\pard\\intbl\\plain") + (c == 'r' ? "\\qr" : c == 'c' ? "\\qc" : "\\ql") +
                     "\\f0\\fs18 " + (i < cells.size() ? cells[i] : std::string()) + "\\cell\n";
    }
    m_strBody += "\\row\n";
}

void CRtfDocument::EndTable()
{
    CloseTableIfOpen();
}

void CRtfDocument::CloseTableIfOpen()
{
    if (m_strRowDef.empty())
        return;
    // Clearing the row definition is what marks the table as closed.
    m_strRowDef.clear();
    m_strBody += "\\pard\n";
}

void CRtfDocument::AppendBody(const std::string& strRtf)
{
    CloseTableIfOpen();
    // After the foreign body, paragraph and font are reset to Normal so that later text does not
    // inherit its formatting.
    m_strBody += ExtractBody(strRtf);
    m_strBody += "\n\\pard\\plain\\s0\\f0\\fs20\n";
}

void CRtfDocument::Picture(const std::vector<unsigned char>& emf, double dWidthCm)
{
    // The frame of an enhanced metafile header, in hundredths of a millimetre.
    if (emf.size() < 88 || ReadU32(emf.data()) != 1 || ReadU32(emf.data() + 40) != 0x464D4520)
        return;
    // The frame bounds are signed. Their differences are taken in long long so that they cannot
    // overflow 32 bits.
    const int32_t nLeft = static_cast<int32_t>(ReadU32(emf.data() + 24));
    const int32_t nTop = static_cast<int32_t>(ReadU32(emf.data() + 28));
    const int32_t nRight = static_cast<int32_t>(ReadU32(emf.data() + 32));
    const int32_t nBottom = static_cast<int32_t>(ReadU32(emf.data() + 36));
    const long long nWidth = static_cast<long long>(nRight) - nLeft;
    const long long nHeight = static_cast<long long>(nBottom) - nTop;
    if (nWidth <= 0 || nHeight <= 0)
        return;
    const long long nGoalW = static_cast<long long>(dWidthCm * kTwipsPerCm + 0.5);
    // The height keeps the frame's aspect ratio: a 2000 × 1000 frame at 16 cm gives a goal of 9072
    // × 4536 twips.
    const long long nGoalH = nGoalW * nHeight / nWidth;

    CloseTableIfOpen();
    std::string strPict = "\\pard\\plain\\qc\\sa120{\\pict\\emfblip\\picw" + std::to_string(nWidth) + "\\pich" +
                          std::to_string(nHeight) + "\\picwgoal" + std::to_string(nGoalW) + "\\pichgoal" +
                          std::to_string(nGoalH) + "\n";
    static const char kHex[] = "0123456789abcdef";
    // The whole file is written as hex, with a line break after every 64 bytes.
    for (size_t i = 0; i < emf.size(); ++i) {
        strPict += kHex[emf[i] >> 4];
        strPict += kHex[emf[i] & 15];
        if (i % 64 == 63)
            strPict += '\n';
    }
    strPict += "}\\par\n";
    m_strBody += strPict;
}

void CRtfDocument::PageBreak()
{
    CloseTableIfOpen();
    m_strBody += "\\pard\\plain\\s0\\f0\\fs20\\page\n";
}

std::string CRtfDocument::Text() const
{
    // Characters beyond ASCII that cell and paragraph fragments carry as they are (units such
    // as "m²") become \'hh, so the file is plain 7-bit RTF; control words are ASCII throughout.
    static const char kHex[] = "0123456789abcdef";
    std::string strText;
    strText.reserve(m_strHeader.size() + m_strBody.size() + 16);
    for (const std::string* pPart : { &m_strHeader, &m_strBody }) {
        const char* p = pPart->data();
        const char* const pEnd = p + pPart->size();
        while (p < pEnd) {
            // Runs of ASCII are copied whole.
            const char* pRun = p;
            while (pRun < pEnd && static_cast<unsigned char>(*pRun) < 0x80)
                ++pRun;
            strText.append(p, static_cast<size_t>(pRun - p));
            if (pRun == pEnd)
                break;
            const unsigned char u = static_cast<unsigned char>(*pRun);
            strText += "\\'";
            strText += kHex[u >> 4];
            strText += kHex[u & 15];
            p = pRun + 1;
        }
    }
    // A table that is still open gets its closing \pard in the output only; the body itself is not
    // changed.
    if (!m_strRowDef.empty())
        strText += "\\pard\n";
    // Closes the group that kHeader opens.
    strText += "}\n";
    return strText;
}

bool CRtfDocument::Save(const std::string& strPath, std::string* pstrNote, std::string* pstrReason) const
{
    // The whole text exists before the old document is touched.
    CString strNote;
    CString strReason;
    const bool bSaved = WriteFileReplacing(strPath.c_str(), Text(), &strNote, &strReason) != FALSE;
    // Both output strings are optional; nullptr skips them.
    if (pstrNote != nullptr)
        *pstrNote = static_cast<LPCSTR>(strNote);
    if (pstrReason != nullptr)
        *pstrReason = static_cast<LPCSTR>(strReason);
    return bSaved;
}

std::string CRtfDocument::Esc(const std::string& strText)
{
    static const char kHex[] = "0123456789abcdef";
    std::string strOut;
    for (const char c : strText) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Control characters other than tab and newline are dropped. For example, "a{b}" plus a
        // newline becomes "a\{b\}\line ".
        if (c == '\\' || c == '{' || c == '}') {
            strOut += '\\';
            strOut += c;
        } else if (c == '\n') {
            strOut += "\\line ";
        } else if (u >= 0x80) {
            strOut += "\\'";
            strOut += kHex[u >> 4];
            strOut += kHex[u & 15];
        } else if (u >= 0x20 || c == '\t') {
            strOut += c == '\t' ? std::string("\\tab ") : std::string(1, c);
        }
    }
    return strOut;
}

// Greek letters go in as Unicode characters of the running font: viewers that lack a font with
// the Symbol font's encoding (Wine's rich edit, for one) showed boxes for "{\\f1 g}".
std::string CRtfDocument::Greek(const char* pszSymbolLetters)
{
    std::string strOut;
    // A null pointer is treated as an empty string.
    for (const char* p = pszSymbolLetters ? pszSymbolLetters : ""; *p != '\0'; ++p) {
        // A sign of the Symbol font given by its code ("\\'a3"): its letters are no Greek ones.
        unsigned int nSymbolCode = 0;
        if (p[0] == '\\' && p[1] == '\'' && std::isxdigit(static_cast<unsigned char>(p[2])) &&
            std::isxdigit(static_cast<unsigned char>(p[3])) && std::sscanf(p + 2, "%2x", &nSymbolCode) == 1) {
            const int nSign = SymbolFontSignToUnicode(static_cast<unsigned char>(nSymbolCode));
            // For a sign with no Unicode mapping, its four characters are copied as they stand. p
            // += 3, together with the loop's ++p, steps past them.
            strOut += nSign != 0 ? "\\u" + std::to_string(nSign) + "?" : std::string(p, 4);
            p += 3;
            continue;
        }
        // Characters with no Greek mapping are escaped as plain text.
        const int nCode = SymbolFontLetterToUnicode(*p);
        if (nCode != 0)
            strOut += "\\u" + std::to_string(nCode) + "?";
        else
            strOut += Esc(std::string(1, *p));
    }
    return strOut;
}

std::string CRtfDocument::Sub(const std::string& strRtf)
{
    return "{\\sub " + strRtf + "}";
}

std::string CRtfDocument::Num(double d, int nDigits)
{
    char buf[64];
    snprintf(buf, sizeof(buf), "%.*f", nDigits, d);
    std::string str = buf;
    // A negative zero after rounding loses its sign: -0.001 with 2 digits prints "-0.00" and
    // becomes "0.00".
    if (str[0] == '-' && str.find_first_not_of("-0.") == std::string::npos)
        str.erase(0, 1);
    return str;
}

std::string CRtfDocument::ExtractBody(const std::string& strRtf)
{
    // Text that does not start with {\rtf is returned unchanged, as a body fragment.
    size_t i = strRtf.find_first_not_of(" \t\r\n");
    if (i == std::string::npos || strRtf.compare(i, 5, "{\\rtf") != 0)
        return strRtf;
    // Steps past the opening brace so that the loop reads the header's words and groups.
    ++i;
    while (i < strRtf.size()) {
        const char c = strRtf[i];
        if (c == '\r' || c == '\n' || c == ' ') {
            ++i;
        } else if (c == '{') {
            // Header groups are skipped whole. The first group of any other kind starts the body.
            if (!IsIn(GroupWord(strRtf, i), kHeaderGroups, sizeof(kHeaderGroups) / sizeof(kHeaderGroups[0])))
                break;
            i = SkipGroup(strRtf, i);
        } else if (c == '\\') {
            size_t j = i;
            if (!IsIn(ReadControlWord(strRtf, j), kFormatWords, sizeof(kFormatWords) / sizeof(kFormatWords[0])))
                break;
            i = j;
        } else {
            break;
        }
    }
    // Trailing whitespace and NUL bytes are ignored; the length of 5 keeps the NUL in the set.
    size_t nEnd = strRtf.find_last_not_of(std::string(" \t\r\n\0", 5));
    // The result is empty when nothing is left after the header.
    if (nEnd == std::string::npos || nEnd < i)
        return std::string();
    // Drops the closing brace of the outer group.
    if (strRtf[nEnd] == '}')
        --nEnd;
    return strRtf.substr(i, nEnd + 1 - i);
}
