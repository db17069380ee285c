#pragma once

#include <windows.h>

// The order in which the screen stacks the desktop's windows, for tests of what lies in front.
class CWindowStack
{
public:
    // hUpper lies above hLower in the window order (both top-level windows).
    static bool IsAbove(HWND hUpper, HWND hLower);
    // The drop-down list of a combo box (NULL without one).
    static HWND ListOf(HWND hCombo);
};
