#include "PreviewTestSupport.h"

#include "vistrel.h"

std::vector<std::string>& PreviewTips()
{
    static std::vector<std::string> tips;
    return tips;
}

std::string GraphCalls(HWND hControl)
{
    const int nSize = VistrelGetCalls(hControl, NULL, 0);
    std::string text(static_cast<size_t>(nSize) + 1, '\0');
    VistrelGetCalls(hControl, &text[0], nSize + 1);
    text.resize(static_cast<size_t>(nSize));
    return text;
}

HWND FindDescendantById(HWND hParent, int nId)
{
    struct Search
    {
        int nId;
        HWND hFound;
    } search = { nId, NULL };
    ::EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            if (::GetDlgCtrlID(hWnd) != pSearch->nId)
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

std::string RichBoxText(HWND hBox)
{
    const HWND hEdit = ::FindWindowExA(hBox, NULL, "RICHEDIT50W", NULL);
    const int nLength = ::GetWindowTextLengthA(hEdit);
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    ::GetWindowTextA(hEdit, &text[0], nLength + 1);
    text.resize(static_cast<size_t>(nLength));
    return text;
}

size_t CountOccurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1))
        ++n;
    return n;
}

bool HasNonFiniteNumber(const std::string& calls)
{
    for (const char* pszStart : { "(", ", ", "[", " " }) {
        for (const char* pszNumber : { "nan", "inf", "-inf" }) {
            for (const char* pszEnd : { ")", ",", "]", " " }) {
                if (calls.find(std::string(pszStart) + pszNumber + pszEnd) != std::string::npos)
                    return true;
            }
        }
    }
    return false;
}
