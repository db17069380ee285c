/*
 * Registers a window class and creates top-level windows and child controls on it, then runs the
 * message loop. Create comes first, MakeChild is called for each control while the window is being
 * built, and Run runs until WM_QUIT arrives.
 */
#include "CProgramWindow.h"

HWND CProgramWindow::Create(HINSTANCE hInstance, const char* pszClass, WNDPROC pfnProc, const char* pszTitle, int cx,
                            int cy)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    // System colour brushes are given as the colour index plus one, so this paints the background
    // in the dialog face colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = pszClass;
    RegisterClassA(&wc);
    return CreateWindowExA(0, pszClass, pszTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           cx, cy, nullptr, nullptr, hInstance, nullptr);
}

HWND CProgramWindow::MakeChild(const char* pszClass, const char* pszText, DWORD dwStyle, int nId, HWND hParent,
                               DWORD dwExStyle)
{
    // The child is made with the same module instance as its parent, so callers need not pass one.
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hParent, GWLP_HINSTANCE));
    // The 10 x 10 size at 0, 0 only holds a place; the parent's WM_SIZE handler gives each child
    // its real size.
    HWND hChild = CreateWindowExA(dwExStyle, pszClass, pszText, WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 10, 10, hParent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), hInstance, nullptr);
    // FALSE means the font is set without a repaint, because the control is not placed yet.
    SendMessageA(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hChild;
}

void CProgramWindow::Run(HWND hWnd, int nShowCommand)
{
    // The children get their places from the first WM_SIZE.
    RECT rc;
    GetClientRect(hWnd, &rc);
    SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    ShowWindow(hWnd, nShowCommand);
    UpdateWindow(hWnd);
    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 on an error, and both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageA handles Tab, arrow keys and Enter across the children; any message it
        // takes is not translated or dispatched again.
        if (!IsDialogMessageA(hWnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}
