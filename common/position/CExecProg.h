#pragma once

#include <afx.h>
#include <afxtempl.h>

// Starts an outside program and watches its top-level windows: Run returns when the program
// has shown its main window (or ended) and, with bWait, waits for its end, calling OnIdle
// between the wait steps. Unless it waited, the object closes the program's windows when it
// is destroyed.
class CExecProg
{
public:
    // nTimeOut: milliseconds of one wait step. pBlock: four ints kept for derived classes (NULL: zeros).
    CExecProg(const char* pszCommandLine, int bWait, int nTimeOut, const int* pBlock);
    virtual ~CExecProg();

    CExecProg(const CExecProg&) = delete;
    CExecProg& operator=(const CExecProg&) = delete;

    // 1 when the program was started; 0 after the system's error text was shown.
    virtual int Run();
    // Called after each wait step that ended without the program's end.
    virtual void OnIdle();
    // Called when the waited-for program has ended.
    virtual void OnFinished();

    // Whether any window of the program still exists.
    bool HasOpenWindow() const;
    // Copies the program's windows into *pWindows; their number.
    int GetWindows(CArray<HWND, HWND>* pWindows) const;

private:
    // Appends the top-level windows of the program's main thread.
    void CollectWindows();
    // Whether one collected window is a main window: shown, no parent, a title, a real size (the
    // system's hidden helper windows of the thread have titles too).
    bool HasMainWindow() const;

    CString m_strCommandLine;
    int m_bWait;
    int m_nTimeOut;
    int m_block[4];
    CArray<HWND, HWND> m_windows;
    DWORD m_dwThreadId;
};
