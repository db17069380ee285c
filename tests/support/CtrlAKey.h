#pragma once

#include <afxwin.h>

#include "CHeldKeys.h"
#include "CMessageDriver.h"

// Ctrl+A pressed in the window with the focus, with Ctrl held in the key state; the key goes the
// way of a loop of the class library (the windows' translation first).
inline void PressCtrlA()
{
    CHeldKeys ctrl(false, true);
    const CMessageDriver::PreTranslate previous =
        CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    CMessageDriver::KeyPress(::GetFocus(), 'A');
    CMessageDriver::SetPreTranslate(previous);
}
