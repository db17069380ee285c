/*
 * Answers questions of window order by walking the Z order upward, and finds the list window that
 * a combo box drops down.
 */
#include "CWindowStack.h"

bool CWindowStack::IsAbove(HWND hUpper, HWND hLower)
{
    if (!::IsWindow(hUpper) || !::IsWindow(hLower))
        return false;
    // Each GW_HWNDPREV step goes one window higher, and the walk ends past the topmost window.
    for (HWND h = ::GetWindow(hLower, GW_HWNDPREV); h != nullptr; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (h == hUpper)
            return true;
    }
    return false;
}

HWND CWindowStack::ListOf(HWND hCombo)
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    return hCombo != nullptr && ::GetComboBoxInfo(hCombo, &info) ? info.hwndList : nullptr;
}
