#pragma once

#include <windows.h>

#include <vector>

// Measures single-line texts of a few fonts on one device context from tables of character
// widths, so that sizing thousands of cells to their contents costs no drawing call per cell.
// The extents equal those the context gives for the same text and font.
class CGridTextMeasure
{
public:
    explicit CGridTextMeasure(HDC hDC) : m_hDC(hDC) {}
    CGridTextMeasure(const CGridTextMeasure&) = delete;
    CGridTextMeasure& operator=(const CGridTextMeasure&) = delete;

    HDC GetDC() const { return m_hDC; }
    // Width (overhang included) and height of the text in the font; FALSE when the font's
    // table cannot be made (the caller measures by itself).
    BOOL Measure(const LOGFONTA& lf, const char* pszText, SIZE& size);

private:
    struct FontTable
    {
        LOGFONTA lf;
        int widths[256];
        int height;
        int overhang;
    };
    const FontTable* Table(const LOGFONTA& lf);

    HDC m_hDC;
    std::vector<FontTable> m_tables;
};
