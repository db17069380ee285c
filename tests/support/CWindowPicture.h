#pragma once

#include <windows.h>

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

    // Top-down rows of 32-bit BGRX pixels.
    static bool Capture(HWND hWnd, int& nWidth, int& nHeight, std::vector<BYTE>& pixels, bool bFrame = false);
};
