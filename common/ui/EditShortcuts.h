#pragma once

#include <afxwin.h>

// Keys the system's edit boxes lack: Ctrl+A selects the whole text of the edit box that has the
// key (a dialog's field, a grid cell's editor). The dialogs call it first when translating a
// message; TRUE when it was handled, and the key goes no further (no character is typed).
BOOL HandleEditShortcut(const MSG* pMsg);
