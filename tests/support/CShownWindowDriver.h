#pragma once

#include <windows.h>

#include <functional>

// Acts in a window that a modal loop of someone else's code shows: once a visible top-level
// dialog of the caption exists, the action runs with it (from a timer of the thread, so inside
// that loop). One action at a time.
class CShownWindowDriver
{
public:
    static void WhenShown(const char* pszCaption, std::function<void(HWND hDlg)> action);
    // The action has run since WhenShown.
    static bool HasRun();
};
