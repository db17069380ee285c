#pragma once

#include <string>

// Converts between the library's Windows-1252 texts and the Unicode of its files, and knows
// which characters XML allows in names and texts.
class CNvCodepage
{
public:
    static unsigned ToUnicode(unsigned char c);
    static int FromUnicode(unsigned cp);                    // -1 when 1252 has no such character
    static void AppendUtf8(std::string& out, unsigned cp);
    // Decodes one UTF-8 sequence at p (p < end) and advances p; false for a malformed sequence.
    static bool DecodeUtf8(const char*& p, const char* end, unsigned& cp);
    static bool IsXmlChar(unsigned cp);
    static bool IsNameStartChar(unsigned cp);
    static bool IsNameChar(unsigned cp);
    // A name as XML allows it, written in 1252 (for names coming in through the interface).
    static bool IsValidName(const char* psz);
};
