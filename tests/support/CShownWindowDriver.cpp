/*
 * Polls every 30 ms from a thread timer for a visible dialog of the standard dialog class with the
 * caption. The first hit kills the timer, marks the run and calls the action once.
 */
#include "CShownWindowDriver.h"

#include <string>

namespace
{
std::string g_strCaption;
std::function<void(HWND)> g_action;
bool g_bRun = false;
UINT_PTR g_nTimer = 0;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hDlg = FindWindowA("#32770", g_strCaption.c_str());
    if (hDlg == nullptr || !IsWindowVisible(hDlg))
        return;
    KillTimer(nullptr, g_nTimer);
    g_nTimer = 0;
    g_bRun = true;
    // The action is swapped out before it runs, so it may call WhenShown again for the next
    // dialog.
    std::function<void(HWND)> action;
    action.swap(g_action);
    if (action)
        action(hDlg);
}
}

void CShownWindowDriver::WhenShown(const char* pszCaption, std::function<void(HWND hDlg)> action)
{
    if (g_nTimer != 0)
        KillTimer(nullptr, g_nTimer);
    g_strCaption = pszCaption;
    g_action = std::move(action);
    g_bRun = false;
    g_nTimer = SetTimer(nullptr, 0, 30, &Tick);
}

bool CShownWindowDriver::HasRun()
{
    return g_bRun;
}
