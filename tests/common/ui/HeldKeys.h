#pragma once

#include <windows.h>

#include <algorithm>

// Holds Shift and/or Ctrl in the thread's key state for its lifetime.
class CHeldKeys
{
public:
    CHeldKeys(bool bShift, bool bCtrl)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        std::copy(m_saved, m_saved + 256, state);
        state[VK_SHIFT] = bShift ? 0x80 : 0;
        state[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    ~CHeldKeys() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};
