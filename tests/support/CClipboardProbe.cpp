/*
 * Reads a clipboard format as text and puts text on the clipboard with the plain clipboard
 * functions. Text and Rtf both go through Format, which opens and closes the clipboard on each
 * call. SetText hands over a block made by GlobalBytes.
 */
#include "CClipboardProbe.h"

#include <cstring>

std::string CClipboardProbe::Text()
{
    return Format(CF_TEXT);
}

std::string CClipboardProbe::Rtf()
{
    return Format(::RegisterClipboardFormatA("Rich Text Format"));
}

std::string CClipboardProbe::Format(UINT nFormat)
{
    if (!::OpenClipboard(nullptr))
        return "(not opened)";
    std::string text = "(none)";
    if (HANDLE hData = ::GetClipboardData(nFormat)) {
        const char* p = static_cast<const char*>(::GlobalLock(hData));
        if (p != nullptr)
            text.assign(p, strnlen(p, ::GlobalSize(hData)));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return text;
}

void CClipboardProbe::SetText(const char* pszText)
{
    if (!::OpenClipboard(nullptr))
        return;
    ::EmptyClipboard();
    ::SetClipboardData(CF_TEXT, GlobalBytes(pszText, std::strlen(pszText) + 1));
    ::CloseClipboard();
}

HGLOBAL CClipboardProbe::GlobalBytes(const char* pData, size_t nBytes)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    std::memcpy(::GlobalLock(hGlobal), pData, nBytes);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}
