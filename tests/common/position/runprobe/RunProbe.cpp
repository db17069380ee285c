// runprobe <exit code> [file]: writes its own command line into the file, then ends with the
// given exit code.
// runprobe window <title> <milliseconds>: shows a top-level window with the title (may be
// empty) until it is closed (exit code 42) or the time is over (exit code 0).
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace
{
const UINT_PTR kTimerId = 1;
const int kClosedExitCode = 42;

// Called for the probe window's messages.
LRESULT CALLBACK ProbeWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_TIMER:
        DestroyWindow(hWnd);
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        PostQuitMessage(kClosedExitCode);
        return 0;
    default:
        return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
}

int ShowWindowFor(const char* pszTitle, UINT nMilliseconds)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProbeWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "RunProbeWindow";
    RegisterClassA(&wc);
    const HWND hWnd = CreateWindowExA(0, "RunProbeWindow", pszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                      200, 100, NULL, NULL, wc.hInstance, NULL);
    SetTimer(hWnd, kTimerId, nMilliseconds, NULL);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    return static_cast<int>(msg.wParam);
}
}

int main(int argc, char** argv)
{
    if (argc > 3 && strcmp(argv[1], "window") == 0)
        return ShowWindowFor(argv[2], static_cast<UINT>(atoi(argv[3])));
    if (argc > 2) {
        if (FILE* pFile = fopen(argv[2], "wb")) {
            fputs(GetCommandLineA(), pFile);
            fclose(pFile);
        }
    }
    return argc > 1 ? atoi(argv[1]) : 0;
}
