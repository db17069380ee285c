#pragma once

#include <windows.h>

// What the main windows of the outside programs do alike: a window class of the program's own
// on the dialog background, child controls in the dialog font, and the message loop with the
// dialog keys.
class CProgramWindow
{
public:
    // Registers the class and makes a hidden, resizable top-level window of it; nullptr when it
    // cannot be made.
    static HWND Create(HINSTANCE hInstance, const char* pszClass, WNDPROC pfnProc, const char* pszTitle, int cx,
                       int cy);
    // A visible child control of hParent in the dialog font.
    static HWND MakeChild(const char* pszClass, const char* pszText, DWORD dwStyle, int nId, HWND hParent,
                          DWORD dwExStyle = 0);
    // Shows the window and runs the messages until it posts WM_QUIT.
    static void Run(HWND hWnd, int nShowCommand);
};
