#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CVtDispatch;

// What the two control windows share: their object behind the window, the context menu built
// from entries with "\" paths, and the call-list access of the exported functions.
class CVtControlWindow
{
public:
    struct MenuEntry
    {
        std::string text;
        long id;
        bool bEnabled;
        bool bChecked;
    };

    virtual ~CVtControlWindow() = default;
    virtual CVtDispatch& Dispatch() = 0;

    // The object of a control window, null for other windows.
    static CVtControlWindow* FromHandle(HWND hWnd);

protected:
    // Shows the menu at a client point (through the class library's menu hook); the chosen id,
    // 0 for none or an empty menu.
    static long TrackMenu(HWND hWnd, const std::vector<MenuEntry>& entries, POINT ptClient);
    static void Attach(HWND hWnd, CVtControlWindow* pControl);
};
