#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <vector>

// Saves what a window's client area shows (children included) as a picture for a person to look at;
// with bFrame the whole window, caption bar and borders included.
class CWindowPicture
{
public:
    // FALSE when the window cannot be captured or the file not written. A bare file name is
    // written beside the test program.
    static bool SaveBmp(HWND hWnd, const char* pszPath);
    static bool SavePng(HWND hWnd, const char* pszPath, bool bFrame = false);

    // What the screen shows where the window lies (frame included), whatever lies in front of
    // it: the picture a person sees.
    static bool SaveScreenPng(HWND hWnd, const char* pszPath);

    // Top-down rows of 32-bit BGRX pixels.
    static bool Capture(HWND hWnd, int& nWidth, int& nHeight, std::vector<BYTE>& pixels, bool bFrame = false);
    // The screen's pixels at the window's place (frame included).
    static bool CaptureScreen(HWND hWnd, int& nWidth, int& nHeight, std::vector<BYTE>& pixels);
    // The share (0 to 1) of the window's own pixels that the screen shows at its place: near 1
    // when it lies in front, low when another window covers it.
    static double ShareShownOnScreen(HWND hWnd);
    // The pixels of the window's client area within rc that are red (as failed proofs are
    // drawn); -1 when it cannot be captured.
    static int RedPixels(HWND hWnd, const RECT& rc);
    // The pixels of the window's client area within rc that are of the colour; -1 when it
    // cannot be captured.
    static int PixelsOfColour(HWND hWnd, const RECT& rc, COLORREF colour);
    // The red pixels of a tree item's label; -1 when it is not shown.
    static int RedPixelsOfTreeItem(HWND hTree, HTREEITEM hItem);

private:
    // The pixels of the client area within rc (BGRX) that counts answers true for; -1 when it
    // cannot be captured.
    static int CountPixels(HWND hWnd, const RECT& rc, const std::function<bool(const BYTE*)>& counts);
    static bool WritePng(const char* pszPath, int nWidth, int nHeight, const std::vector<BYTE>& pixels);
};
