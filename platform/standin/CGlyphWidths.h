#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

// The widths a rich-edit control lays the characters of an RTF text out with: each glyph's
// advance in its font at its size, measured on a device context of the screen as the control
// measures it. Under Wine a glyph reaches almost twice its font's height (U+2031 of DejaVu
// Sans), and a font the text names may have wider letters and signs than the one the control
// takes by default (a text in D050000L wrapped into half as many lines again as in Arial).
// The fonts come from the text's font table; one the table lacks is the control's default, Arial.
class CGlyphWidths
{
public:
    CGlyphWidths();
    ~CGlyphWidths();
    CGlyphWidths(const CGlyphWidths&) = delete;
    CGlyphWidths& operator=(const CGlyphWidths&) = delete;

    // Takes the fonts of the RTF text's table ("\fonttbl") and its default font ("\deff").
    void ReadFontTable(const char* rtf, int nLength);
    // The font "\fN" selects, as an index for Width; DefaultFont for a number the table lacks.
    int Font(long long nNumber) const;
    int DefaultFont() const { return 0; }

    // Twips the character takes in the font at nHalfPoints (2 or more): c is a byte of the font's
    // character set when bByte, else a UTF-16 unit. Beyond as many fonts and characters as a
    // text of the bounds could reasonably hold, a character counts as twice its font's height.
    long long Width(int nFont, long long nHalfPoints, unsigned c, bool bByte);

private:
    struct SFace
    {
        std::string strName;
        int nCharset;
    };
    struct SFont
    {
        int nFace;
        int nPixels;   // the height measured at (the em of the font)
        HFONT hFont;
        std::vector<int> bytes;   // pixels of each byte character, -2 while not measured
    };
    // The slot of the face at that height, made when it is new; -1 when no more can be made.
    int FontSlot(int nFace, int nPixels);

    HDC m_hDC;
    int m_nDpi;
    std::vector<SFace> m_faces;                       // [0]: the default font
    std::unordered_map<long long, int> m_numbers;     // "\fN" -> face
    std::vector<SFont> m_fonts;
    std::unordered_map<unsigned long long, int> m_widths;   // slot and UTF-16 unit -> pixels
    int m_nMeasured;
    // The slot asked for last: a text's characters come in runs of one font.
    int m_nLastFace;
    int m_nLastPixels;
    int m_nLastSlot;
};
