/*
 * Builds and caches, per font, the widths of the 256 single-byte characters together with the
 * height and overhang. Measure adds up those widths byte by byte to size a text.
 */
#include "CGridTextMeasure.h"

#include <cstring>

const CGridTextMeasure::FontTable* CGridTextMeasure::Table(const LOGFONTA& lf)
{
    for (const FontTable& table : m_tables) {
        // Fonts match only when every byte of LOGFONTA is equal, the face name's bytes after its
        // terminator included.
        if (std::memcmp(&table.lf, &lf, sizeof(LOGFONTA)) == 0)
            return &table;
    }
    HFONT hFont = ::CreateFontIndirectA(&lf);
    if (hFont == NULL)
        return NULL;
    FontTable table;
    table.lf = lf;
    HGDIOBJ hOld = ::SelectObject(m_hDC, hFont);
    TEXTMETRICA tm = {};
    BOOL bOk = ::GetCharWidth32A(m_hDC, 0, 255, table.widths) && ::GetTextMetricsA(m_hDC, &tm);
    ::SelectObject(m_hDC, hOld);
    ::DeleteObject(hFont);
    if (!bOk)
        return NULL;
    table.height = tm.tmHeight;
    table.overhang = tm.tmOverhang;
    m_tables.push_back(table);
    return &m_tables.back();
}

BOOL CGridTextMeasure::Measure(const LOGFONTA& lf, const char* pszText, SIZE& size)
{
    const FontTable* pTable = Table(lf);
    if (pTable == NULL)
        return FALSE;
    int nWidth = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText); *p != '\0'; ++p)
        nWidth += pTable->widths[*p];
    // Overhang is added once per text: widths 7 and 8 with overhang 1 give 16.
    size.cx = nWidth + pTable->overhang;
    size.cy = pTable->height;
    return TRUE;
}
