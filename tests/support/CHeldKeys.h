#pragma once

#include <windows.h>

// Holds Shift and/or Ctrl (and other keys or buttons through Set) in the thread's key state for
// its lifetime: GetKeyState and GetKeyboardState of the thread answer them as pressed.
class CHeldKeys
{
public:
    CHeldKeys(bool bShift, bool bCtrl)
    {
        ::GetKeyboardState(m_saved);
        Set(VK_SHIFT, bShift);
        Set(VK_CONTROL, bCtrl);
    }
    ~CHeldKeys() { ::SetKeyboardState(m_saved); }
    CHeldKeys(const CHeldKeys&) = delete;
    CHeldKeys& operator=(const CHeldKeys&) = delete;

    void Set(int nVirtKey, bool bDown)
    {
        BYTE state[256];
        ::GetKeyboardState(state);
        state[nVirtKey] = bDown ? 0x80 : 0;
        ::SetKeyboardState(state);
    }

private:
    BYTE m_saved[256];
};
