/*
 * Acts only on a plain Ctrl+A key-down aimed at an Edit window, selecting all of its text;
 * anything else is passed on untouched.
 */
#include "EditShortcuts.h"

BOOL HandleEditShortcut(const MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_KEYDOWN || pMsg->wParam != 'A' || ::GetKeyState(VK_CONTROL) >= 0 ||
        ::GetKeyState(VK_MENU) < 0 || ::GetKeyState(VK_SHIFT) < 0)
        return FALSE;
    char szClass[16] = "";
    if (::GetClassNameA(pMsg->hwnd, szClass, sizeof szClass) == 0 || ::lstrcmpiA(szClass, "Edit") != 0)
        return FALSE;
    ::SendMessageA(pMsg->hwnd, EM_SETSEL, 0, -1);
    return TRUE;
}
