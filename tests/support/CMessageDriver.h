#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

// Drives real windows from tests: posts clicks, keys and text to them and pumps the thread's
// queue until it is idle, through the same pre-translation a program's loop would use.
class CMessageDriver
{
public:
    typedef std::function<BOOL(MSG*)> PreTranslate;   // TRUE: handled, not dispatched
    typedef std::function<void()> Idle;

    // Installs the pre-translation and idle work of the pump (empty: none); answers the old one.
    static PreTranslate SetPreTranslate(PreTranslate fn);
    static Idle SetIdle(Idle fn);

    // Dispatches until the queue is empty (idle work included); answers the messages handled.
    static int PumpUntilIdle();
    // Pumps until done() answers true or timeoutMs passed (timers run meanwhile).
    static bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
    // Pumps for ms milliseconds.
    static void PumpFor(DWORD ms);

    // A click of the mouse at the screen point as the system delivers it: to whatever window
    // lies there on the screen; the pointer ends in the screen's corner. Sent only (for a
    // thread other than the one that pumps), or followed by pumping for 200 ms.
    static void SendScreenClick(POINT pt);
    static void ClickOnScreen(POINT pt);
    // Input at client coordinates; each pumps until idle afterwards.
    static void Click(HWND hWnd, int x, int y);
    static void RightClick(HWND hWnd, int x, int y);
    static void DoubleClick(HWND hWnd, int x, int y);
    // A click on the item's text in a tree control, scrolled into view first; FALSE when the
    // item has no rectangle.
    static BOOL ClickTreeItem(HWND hTree, HTREEITEM hItem);
    // Key down and up (the pump's translation makes the character).
    static void KeyPress(HWND hWnd, UINT vk);
    // One WM_CHAR per byte (Windows-1252).
    static void TypeText(HWND hWnd, const char* pszText);
};
