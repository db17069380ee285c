#pragma once

#include <windows.h>

#include <string>

// Reads and sets the clipboard the way other programs do (plain clipboard functions, CF_TEXT),
// and makes the global memory blocks tests hand to data sources.
class CClipboardProbe
{
public:
    // The clipboard's text; "(none)" without one, "(not opened)" when it cannot be opened.
    static std::string Text();
    // The clipboard's "Rich Text Format", the same way.
    static std::string Rtf();
    // Puts the text with its zero byte on the clipboard.
    static void SetText(const char* pszText);
    // A new movable block of exactly these bytes (no zero byte added); the taker frees it.
    static HGLOBAL GlobalBytes(const char* pData, size_t nBytes);

private:
    static std::string Format(UINT nFormat);
};
