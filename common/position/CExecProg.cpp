#include "CExecProg.h"

#include <windows.h>

#include "ProcessStart.h"

namespace
{
// Polling of the start: the process is tested for its end, then the thread sleeps.
const DWORD kEndTest = 1;
const DWORD kPollInterval = 250;

// Called by the system for each top-level window of the watched thread.
BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<CArray<HWND, HWND>*>(lParam)->Add(hWnd);
    return TRUE;
}
}

CExecProg::CExecProg(const char* pszCommandLine, int bWait, int nTimeOut, const int* pBlock)
    : m_strCommandLine(pszCommandLine), m_bWait(bWait), m_nTimeOut(nTimeOut), m_block{ 0, 0, 0, 0 },
      m_dwThreadId(0)
{
    if (pBlock != NULL) {
        for (int i = 0; i < 4; ++i)
            m_block[i] = pBlock[i];
    }
}

CExecProg::~CExecProg()
{
    if (m_bWait)
        return;
    // Closed with the object: posted, so a program that does not answer cannot hold us.
    for (INT_PTR i = 0; i < m_windows.GetSize(); ++i) {
        if (IsWindow(m_windows[i]))
            PostMessageA(m_windows[i], WM_CLOSE, 0, 0);
    }
}

int CExecProg::Run()
{
    PROCESS_INFORMATION pi;
    if (!StartProcess(m_strCommandLine, SW_SHOWNORMAL, pi))
        return 0;
    m_dwThreadId = pi.dwThreadId;

    for (;;) {
        // A program without a process handle (a Linux program under Wine) cannot be watched:
        // it counts as ended, as nothing could tell otherwise.
        const bool bEnded = WaitForSingleObject(pi.hProcess, kEndTest) != WAIT_TIMEOUT;
        Sleep(kPollInterval);
        CollectWindows();
        if (bEnded || HasMainWindow())
            break;
    }

    if (m_bWait) {
        const DWORD dwStep = m_nTimeOut > 0 ? static_cast<DWORD>(m_nTimeOut) : 0;
        while (WaitForSingleObject(pi.hProcess, dwStep) == WAIT_TIMEOUT)
            OnIdle();
        OnFinished();
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 1;
}

void CExecProg::OnIdle()
{
}

void CExecProg::OnFinished()
{
}

bool CExecProg::HasOpenWindow() const
{
    for (INT_PTR i = 0; i < m_windows.GetSize(); ++i) {
        if (IsWindow(m_windows[i]))
            return true;
    }
    return false;
}

int CExecProg::GetWindows(CArray<HWND, HWND>* pWindows) const
{
    pWindows->Copy(m_windows);
    return static_cast<int>(m_windows.GetSize());
}

void CExecProg::CollectWindows()
{
    // Thread 0 would be every top-level window there is: a program started without one (a
    // Linux program under Wine) has no windows to watch or close.
    if (m_dwThreadId == 0)
        return;
    EnumThreadWindows(m_dwThreadId, &CollectWindow, reinterpret_cast<LPARAM>(&m_windows));
}

bool CExecProg::HasMainWindow() const
{
    for (INT_PTR i = 0; i < m_windows.GetSize(); ++i) {
        const HWND hWnd = m_windows[i];
        RECT rc = {};
        if (IsWindow(hWnd) && IsWindowVisible(hWnd) && GetParent(hWnd) == NULL && GetWindowTextLengthA(hWnd) > 0 &&
            GetWindowRect(hWnd, &rc) && rc.right > rc.left && rc.bottom > rc.top)
            return true;
    }
    return false;
}
