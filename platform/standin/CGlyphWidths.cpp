/*
 * Measures how wide characters are laid out in an RTF text. ReadFontTable turns the text's font
 * table into faces, with face 0 as the default, and maps each "\fN" number to its face. Font looks
 * a number up in that map. Width finds or makes an HFONT for a face at a pixel height through
 * FontSlot, measures single characters on a screen DC and caches each result, then converts pixels
 * to twips. When the bounds on fonts or measurements are reached, or GDI fails, a character counts
 * as the fallback width instead.
 */
#include "CGlyphWidths.h"

#include <string.h>

#include <algorithm>

#include "RtfScanning.h"

namespace
{
// Bounds of the work: a text naming more fonts at more sizes, or more distinct characters, has its
// further characters counted as twice their font's height, the most any glyph measured took.
const size_t kMaxFonts = 64;
// Counts GDI measurements over all fonts together. Once the count is reached, any character not
// yet cached gets the fallback width.
const int kMaxMeasured = 20000;
// In twips per half-point: 12 pt is 24 half-points, so the fallback is 480 twips, twice the
// 240-twip height.
const long long kWidestGlyphTenths = 20;
// Larger heights are measured at this one and scaled: the glyphs' shapes no longer round.
const int kMaxMeasuredPixels = 1000;

// The group of the font table: [nStart, nEnd) inside its braces; false when there is none.
bool FindFontTable(const char* rtf, int nLength, int& nStart, int& nEnd)
{
    static const char kWord[] = "\\fonttbl";
    const int nWord = static_cast<int>(sizeof kWord - 1);
    // Takes the first "\fonttbl" that is not the start of a longer word.
    for (int i = 0; i + nWord <= nLength; ++i) {
        if (rtf[i] != '\\' || strncmp(rtf + i, kWord, static_cast<size_t>(nWord)) != 0
            || (i + nWord < nLength && IsRtfLetter(rtf[i + nWord])))
            continue;
        nStart = i + nWord;
        int nDepth = 0;
        for (int j = nStart; j < nLength; ++j) {
            if (rtf[j] == '\\') {
                // Skips the escaped character, so "\{" and "\}" do not change the depth.
                ++j;
            } else if (rtf[j] == '{') {
                ++nDepth;
            } else if (rtf[j] == '}') {
                // A closing brace at depth 0 is the one that ends the table's own group, so the
                // range stops just inside it.
                if (nDepth == 0) {
                    nEnd = j;
                    return true;
                }
                --nDepth;
            }
        }
        // A table that is never closed runs to the end of the text.
        nEnd = nLength;
        return true;
    }
    return false;
}
}

CGlyphWidths::CGlyphWidths()
    : m_hDC(::CreateCompatibleDC(NULL)), m_nDpi(96), m_nMeasured(0), m_nLastFace(-1), m_nLastPixels(0), m_nLastSlot(-1)
{
    if (m_hDC != NULL) {
        const int nDpi = ::GetDeviceCaps(m_hDC, LOGPIXELSY);
        if (nDpi > 0)
            m_nDpi = nDpi;
    }
    m_faces.push_back(SFace{ "Arial", ANSI_CHARSET });
}

CGlyphWidths::~CGlyphWidths()
{
    for (const SFont& font : m_fonts) {
        if (font.hFont != NULL)
            ::DeleteObject(font.hFont);
    }
    if (m_hDC != NULL)
        ::DeleteDC(m_hDC);
}

void CGlyphWidths::ReadFontTable(const char* rtf, int nLength)
{
    int nStart = 0, nEnd = 0;
    if (rtf == NULL || !FindFontTable(rtf, nLength, nStart, nEnd))
        return;
    long long nDefault = -1;
    // "\deff" is looked for only before the table.
    for (int i = 0; i + 5 < nStart; ++i) {
        if (strncmp(rtf + i, "\\deff", 5) == 0 && IsRtfDigit(rtf[i + 5])) {
            nDefault = 0;
            // The digits stop being read once the value reaches 1000000, which keeps the number
            // within range.
            for (int j = i + 5; j < nLength && IsRtfDigit(rtf[j]) && nDefault < 1000000; ++j)
                nDefault = nDefault * 10 + (rtf[j] - '0');
            break;
        }
    }
    // Entries "{\fN ... name;}" or, in older texts, "\fN ... name;" one after another; their
    // groups inside ("\*\panose", "\*\falt") name nothing.
    long long nNumber = -1;
    int nCharset = ANSI_CHARSET;
    std::string strName;
    // Depth 0 holds old-style entries and depth 1 the inside of a "{\fN ...}" entry. Anything
    // deeper is skipped by the check that follows.
    int nDepth = 0;   // inside the table
    for (int i = nStart; i < nEnd; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nDepth;
            continue;
        }
        if (c == '}') {
            --nDepth;
            continue;
        }
        if (nDepth > 1)
            continue;
        if (c == '\\' && i + 1 < nEnd && IsRtfLetter(rtf[i + 1])) {
            int j = i + 1;
            while (j < nEnd && IsRtfLetter(rtf[j]))
                ++j;
            const std::string strWord(rtf + i + 1, static_cast<size_t>(j - i - 1));
            long long nValue = 0;
            const bool bNegative = j < nEnd && rtf[j] == '-';
            if (bNegative)
                ++j;
            // Digits add to the value until it reaches 1000000. The loop after it skips any
            // further digits so they do not become part of the name.
            while (j < nEnd && IsRtfDigit(rtf[j]) && nValue < 1000000)
                nValue = nValue * 10 + (rtf[j++] - '0');
            while (j < nEnd && IsRtfDigit(rtf[j]))
                ++j;
            // Each "\f" starts a new entry, so the charset and the name collected so far are
            // reset.
            if (strWord == "f") {
                nNumber = bNegative ? -nValue : nValue;
                nCharset = ANSI_CHARSET;
                strName.clear();
            } else if (strWord == "fcharset") {
                nCharset = static_cast<int>(nValue);
            }
            // A single space after a control word is its delimiter and is consumed. The assignment
            // is j - 1 because the loop increments i.
            i = (j < nEnd && rtf[j] == ' ' ? j + 1 : j) - 1;
            continue;
        }
        // "\'hh" adds that byte to the name. Bad hex digits add nothing, but all three characters
        // are still skipped.
        if (c == '\\' && i + 3 < nEnd && rtf[i + 1] == '\'') {
            const int nHigh = RtfHexValue(rtf[i + 2]), nLow = RtfHexValue(rtf[i + 3]);
            if (nHigh >= 0 && nLow >= 0)
                strName += static_cast<char>(nHigh * 16 + nLow);
            i += 3;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c == ';') {
            // A ';' ends an entry. The entry is kept only the first time its number appears, and
            // only while there are fewer than kMaxFonts faces, the default counting as one.
            // Leading spaces are dropped, and the name is cut to LF_FACESIZE - 1 so it fits in
            // lfFaceName with its terminator.
            if (nNumber >= 0 && m_numbers.find(nNumber) == m_numbers.end() && m_faces.size() < kMaxFonts) {
                const size_t nFirst = strName.find_first_not_of(' ');
                SFace face{ nFirst == std::string::npos ? std::string() : strName.substr(nFirst), nCharset };
                if (face.strName.size() >= LF_FACESIZE)
                    face.strName.resize(LF_FACESIZE - 1);
                // The index is taken before push_back, so it is the new face's position.
                m_numbers[nNumber] = static_cast<int>(m_faces.size());
                m_faces.push_back(face);
            }
            strName.clear();
            continue;
        }
        strName += c;
    }
    // The default font is the table's when it has it.
    const auto found = m_numbers.find(nDefault);
    // Face 0 becomes a copy of the table's "\deff" entry. With no "\deff", or one the table lacks,
    // it stays Arial.
    if (found != m_numbers.end())
        m_faces[0] = m_faces[static_cast<size_t>(found->second)];
}

int CGlyphWidths::Font(long long nNumber) const
{
    const auto found = m_numbers.find(nNumber);
    return found != m_numbers.end() ? found->second : DefaultFont();
}

int CGlyphWidths::FontSlot(int nFace, int nPixels)
{
    // Characters arrive in runs of one font, so repeating the last request skips the search.
    if (nFace == m_nLastFace && nPixels == m_nLastPixels)
        return m_nLastSlot;
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i].nFace == nFace && m_fonts[i].nPixels == nPixels) {
            m_nLastFace = nFace;
            m_nLastPixels = nPixels;
            m_nLastSlot = static_cast<int>(i);
            return m_nLastSlot;
        }
    }
    // Past kMaxFonts HFONTs, or with no DC, -1 tells Width to use the fallback.
    if (m_hDC == NULL || m_fonts.size() >= kMaxFonts)
        return -1;
    const SFace& face = m_faces[static_cast<size_t>(nFace)];
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    // A negative height asks for that character height (the em), not the cell height.
    lf.lfHeight = -nPixels;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = static_cast<BYTE>(face.nCharset);
    lstrcpynA(lf.lfFaceName, face.strName.c_str(), LF_FACESIZE);
    const HFONT hFont = ::CreateFontIndirectA(&lf);
    if (hFont == NULL)
        return -1;
    // All 256 byte widths start at -2, meaning not measured yet.
    m_fonts.push_back(SFont{ nFace, nPixels, hFont, std::vector<int>(256, -2) });
    m_nLastFace = nFace;
    m_nLastPixels = nPixels;
    m_nLastSlot = static_cast<int>(m_fonts.size() - 1);
    return m_nLastSlot;
}

long long CGlyphWidths::Width(int nFont, long long nHalfPoints, unsigned c, bool bByte)
{
    const long long nFallback = kWidestGlyphTenths * nHalfPoints;
    if (nFont < 0 || static_cast<size_t>(nFont) >= m_faces.size())
        nFont = DefaultFont();
    // The control's height in pixels: the size in twips at the screen's resolution.
    const long long nPixels = std::max<long long>((nHalfPoints * 10 * m_nDpi + 719) / 1440, 1);
    const int nMeasuredPixels = static_cast<int>(std::min<long long>(nPixels, kMaxMeasuredPixels));
    const int nSlot = FontSlot(nFont, nMeasuredPixels);
    if (nSlot < 0)
        return nFallback;
    SFont& font = m_fonts[static_cast<size_t>(nSlot)];
    // The slot goes in the high 32 bits and the UTF-16 unit in the low bits, so each font keeps
    // its own units.
    const unsigned long long nKey = static_cast<unsigned long long>(nSlot) << 32 | c;
    // Both caches hold -2 for not measured and -1 for a measurement GDI failed. The failure is
    // cached too, so it is not retried.
    int nWidth = bByte ? font.bytes[c & 0xFF] : -2;
    if (nWidth == -2 && !bByte) {
        const auto found = m_widths.find(nKey);
        if (found != m_widths.end())
            nWidth = found->second;
    }
    if (nWidth == -2) {
        if (m_nMeasured >= kMaxMeasured)
            return nFallback;
        ++m_nMeasured;
        // The font is selected only for the measurement, and the previous object is put back
        // afterwards.
        const HGDIOBJ hOld = ::SelectObject(m_hDC, font.hFont);
        SIZE size = { 0, 0 };
        BOOL bMeasured = FALSE;
        if (bByte) {
            const char b = static_cast<char>(c);
            bMeasured = ::GetTextExtentPoint32A(m_hDC, &b, 1, &size);
        } else {
            const wchar_t w = static_cast<wchar_t>(c);
            bMeasured = ::GetTextExtentPoint32W(m_hDC, &w, 1, &size);
        }
        ::SelectObject(m_hDC, hOld);
        nWidth = bMeasured ? static_cast<int>(size.cx) : -1;
        if (bByte)
            font.bytes[c & 0xFF] = nWidth;
        else
            m_widths[nKey] = nWidth;
    }
    if (nWidth < 0)
        return nFallback;
    // Scaled from the measured height, a pixel more for the rounding at the real one.
    const long long nScaled = nPixels > nMeasuredPixels ? (nWidth * nPixels + nMeasuredPixels - 1) / nMeasuredPixels + 1 : nWidth;
    // Pixels to twips, rounded up: 16 pixels at 96 dpi is 240 twips.
    return (nScaled * 1440 + m_nDpi - 1) / m_nDpi;
}
