#pragma once

// Library-internal: per-thread state of the class library (not exported, not for users).

#include <windows.h>

#include <map>
#include <set>

struct AFX_MODULE_STATE;
class CWnd;
class CGdiObject;
class CDC;
class CMenu;
class CImageList;

// What the library keeps per thread: current module and message, nesting, temporaries.
struct AFX_THREAD_STATE
{
    AFX_MODULE_STATE* m_pModuleState = nullptr;   // null: the process module
    MSG m_lastSentMsg = {};                       // message being handled (Default)
    int m_nEntryDepth = 0;                        // library entries on the stack
    CWnd* m_pWndInit = nullptr;                   // object waiting for its window
    HHOOK m_hHookCbt = nullptr;                   // creation hook, kept for the thread's life

    std::map<HWND, CWnd*> m_tempWnd;
    std::map<HGDIOBJ, CGdiObject*> m_tempGdi;
    std::map<HDC, CDC*> m_tempDC;
    std::map<HMENU, CMenu*> m_tempMenu;
    std::map<void*, CImageList*> m_tempImageList;
};

AFX_THREAD_STATE* AfxGetThreadState();

// The temporary wrappers that exist at one moment (a modal loop keeps those of its callers).
struct AFX_TEMP_SNAPSHOT
{
    std::set<HGDIOBJ> gdi;
    std::set<HDC> dcs;
    std::set<HMENU> menus;
    std::set<void*> lists;
};
AFX_TEMP_SNAPSHOT AfxSnapshotTemporaryObjects();

// Frees temporary wrappers: GDI, menu and image-list ones (except those in pKeep), and window
// wrappers whose window is gone. Called at idle points only.
void AfxFreeTemporaryObjectsImpl(const AFX_TEMP_SNAPSHOT* pKeep = nullptr);

// Entry bookkeeping of the window procedure and the state guard: leaving the outermost
// entry is an idle point.
void AfxEnterLibrary();
void AfxLeaveLibrary();

// Application objects register with the module their object lies in.
class CWinApp;
void AfxRegisterApp(CWinApp* app);
void AfxUnregisterApp(CWinApp* app);
void AfxBindApp(CWinApp* app, AFX_MODULE_STATE* state);
// Fills in what needs Win32 calls (instance, title) when the module is first entered.
void AfxCompleteAppState(AFX_MODULE_STATE* state);

// Exception barrier: reports (a user exception silently) and frees the exception.
class CException;
LRESULT AfxReportCaughtException(CException* e);
void AfxReportUnknownException();
