#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "CVtDispatch.h"
#include "afxdisp.h"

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
    // The window procedure of control class T (made by T(hWnd) on WM_NCCREATE, deleted on
    // WM_NCDESTROY): hands out the dispatch interface, passes the rest to OnMessage and lets no
    // exception out.
    template <class T>
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // The drawing area: the size SetWindowRect gave, else the client area.
    static SIZE Area(HWND hWnd, const SIZE& drawingArea);
    // Shows the menu at a client point (through the class library's menu hook); the chosen id,
    // 0 for none or an empty menu.
    static long TrackMenu(HWND hWnd, const std::vector<MenuEntry>& entries, POINT ptClient);
    static void Attach(HWND hWnd, CVtControlWindow* pControl);
};

template <class T>
LRESULT CALLBACK CVtControlWindow::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_NCCREATE)
            Attach(hWnd, new T(hWnd));
        CVtControlWindow* pControl = FromHandle(hWnd);
        if (pControl == nullptr)
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            Attach(hWnd, nullptr);
            delete pControl;
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        }
        if (message == COleControlSite::GetDispatchMessage()) {
            pControl->Dispatch().AddRef();
            return reinterpret_cast<LRESULT>(static_cast<IDispatch*>(&pControl->Dispatch()));
        }
        return pControl->OnMessage(message, wParam, lParam);
    } catch (...) {
        return message == WM_NCCREATE ? FALSE : 0;
    }
}
