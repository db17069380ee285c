/*
 * Maps between Windows-1252 bytes and Unicode code points, encodes and decodes UTF-8, and tests
 * code points against XML's rules for characters and names. Only bytes 0x80..0x9F differ from
 * their code points, so kHigh carries the whole mapping in both directions. IsValidName runs a
 * 1252 string through ToUnicode and then through the name tests.
 */
#include "CNvCodepage.h"

namespace {

// Code points of 0x80..0x9F in Windows-1252; the five unused bytes map to themselves, as
// Windows' own conversion does.
const unsigned short kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

unsigned CNvCodepage::ToUnicode(unsigned char c)
{
    // Bytes below 0x80 and from 0xA0 up equal their code point.
    return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : c;
}

int CNvCodepage::FromUnicode(unsigned cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // A linear search of the 32 entries: 0x20AC is found at index 0 and gives byte 0x80.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp)
            return 0x80 + i;
    }
    return -1;
}

void CNvCodepage::AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Code points 0x80..0x7FF take two bytes; 0xE9 gives 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool CNvCodepage::DecodeUtf8(const char*& p, const char* end, unsigned& cp)
{
    // The lead byte decides the length; a continuation byte (10xxxxxx) or a byte from 0xF8 up in
    // lead position fails.
    const unsigned char c = static_cast<unsigned char>(*p);
    int nMore;
    unsigned minimum;
    if (c < 0x80) {
        cp = c;
        ++p;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        nMore = 1; minimum = 0x80; cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        nMore = 2; minimum = 0x800; cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        nMore = 3; minimum = 0x10000; cp = c & 0x07;
    } else {
        return false;
    }
    // The nMore continuation bytes must lie before end, so at least nMore + 1 bytes are needed
    // from p.
    if (end - p <= nMore)
        return false;
    for (int i = 1; i <= nMore; ++i) {
        const unsigned char d = static_cast<unsigned char>(p[i]);
        if ((d & 0xC0) != 0x80)
            return false;
        // For E2 82 AC, cp goes 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    // p moves only on success, so after a failure it still points at the bad lead byte.
    p += nMore + 1;
    return true;
}

bool CNvCodepage::IsXmlChar(unsigned cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF)
        || (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// No ":" first: Windows' reader takes names as qualified names, whose prefix cannot be empty.
bool CNvCodepage::IsNameStartChar(unsigned cp)
{
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '_'
        || (cp >= 0xC0 && cp <= 0xD6) || (cp >= 0xD8 && cp <= 0xF6) || (cp >= 0xF8 && cp <= 0x2FF)
        || (cp >= 0x370 && cp <= 0x37D) || (cp >= 0x37F && cp <= 0x1FFF)
        || (cp >= 0x200C && cp <= 0x200D) || (cp >= 0x2070 && cp <= 0x218F)
        || (cp >= 0x2C00 && cp <= 0x2FEF) || (cp >= 0x3001 && cp <= 0xD7FF)
        || (cp >= 0xF900 && cp <= 0xFDCF) || (cp >= 0xFDF0 && cp <= 0xFFFD)
        || (cp >= 0x10000 && cp <= 0xEFFFF);
}

bool CNvCodepage::IsNameChar(unsigned cp)
{
    // Adds digits, '-', '.', ':', the middle dot and combining marks to the start characters;
    // these may follow but never begin a name.
    return IsNameStartChar(cp) || cp == ':' || cp == '-' || cp == '.' || (cp >= '0' && cp <= '9') || cp == 0xB7
        || (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x203F && cp <= 0x2040);
}

bool CNvCodepage::IsValidName(const char* psz)
{
    // Null and empty names fail. Each byte is converted from 1252 before its test, and the first
    // byte gets the stricter test.
    if (!psz || !*psz)
        return false;
    if (!IsNameStartChar(ToUnicode(static_cast<unsigned char>(*psz))))
        return false;
    for (const char* p = psz + 1; *p; ++p) {
        if (!IsNameChar(ToUnicode(static_cast<unsigned char>(*p))))
            return false;
    }
    return true;
}
