#pragma once

// Library-internal: per-thread state of the class library (not exported, not for users).

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "CHandleMap.h"

struct AFX_MODULE_STATE;
class CWnd;
class CGdiObject;
class CDC;
class CMenu;
class CImageList;

// What the library keeps per thread: current module and message, the library entries on the
// stack and the objects of every kind of handle.
struct AFX_THREAD_STATE
{
    AFX_MODULE_STATE* m_pModuleState = nullptr;   // null: the process module
    MSG m_lastSentMsg = {};                       // message being handled (Default)
    CWnd* m_pWndInit = nullptr;                   // object waiting for its window
    HHOOK m_hHookCbt = nullptr;                   // creation hook, kept for the thread's life

    // Library entries on the stack: for each, the last wrapper number when it began.
    std::vector<ULONGLONG> m_entryMarks;
    ULONGLONG m_nLastTemporary = 0;               // number of the newest temporary wrapper

    CHandleMap<HWND, CWnd> m_mapHWND;
    CHandleMap<HGDIOBJ, CGdiObject> m_mapHGDIOBJ;
    CHandleMap<HDC, CDC> m_mapHDC;
    CHandleMap<HMENU, CMenu> m_mapHMENU;
    CHandleMap<HIMAGELIST, CImageList> m_mapHIMAGELIST;
};

AFX_THREAD_STATE* AfxGetThreadState();

// The number for a new temporary wrapper.
ULONGLONG AfxNextTemporarySerial();
// The wrapper number at which the innermost library entry began (0 outside every entry).
ULONGLONG AfxCurrentEntryMark();

// Frees the temporary wrappers made after nMark: GDI, DC, menu and image-list wrappers, and
// window wrappers whose window is gone (a window wrapper lives as long as its window).
void AfxFreeTemporariesSince(ULONGLONG nMark);

// Entry bookkeeping of the window procedure and the state guard: leaving an entry frees the
// wrappers made inside it; the caller's wrappers stay valid.
void AfxEnterLibrary();
void AfxLeaveLibrary();

// Application objects register with the module their object lies in.
class CWinApp;
void AfxRegisterApp(CWinApp* app);
void AfxUnregisterApp(CWinApp* app);
void AfxBindApp(CWinApp* app, AFX_MODULE_STATE* state);
// Fills in what needs Win32 calls (instance, title) when the module is first entered.
void AfxCompleteAppState(AFX_MODULE_STATE* state);

// The window a box or a modal dialog without an owner of its own is owned by: the first
// non-child window at or above hParent; without a parent the last active popup of the active
// window's top-level window. *phWndTop (when given) receives that top-level window.
HWND AfxGetSafeOwnerHandle(HWND hParent, HWND* phWndTop);

// Exception barrier: reports (a user exception silently) and frees the exception.
class CException;
LRESULT AfxReportCaughtException(CException* e);
void AfxReportUnknownException();
