#pragma once

#include <windows.h>

#include <string>

// A popup menu as one line: "Text=id" per command ("*" before a checked one), "---" for a
// separator, "Text[...]" for a sub-menu, items joined by "|".
inline std::string DumpMenu(HMENU hMenu)
{
    std::string dump;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        if (i > 0)
            dump += "|";
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        char szText[256] = "";
        ::GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
        if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
            dump += std::string(szText) + "[" + DumpMenu(hSub) + "]";
        } else if (nState & MF_SEPARATOR) {
            dump += "---";
        } else {
            dump += std::string((nState & MF_CHECKED) ? "*" : "") + szText + "=" +
                    std::to_string(static_cast<int>(::GetMenuItemID(hMenu, i)));
        }
    }
    return dump;
}
