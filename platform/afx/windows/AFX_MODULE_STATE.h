#pragma once

#include <windows.h>

#include "TrxAfxApi.h"

class CWinApp;

// One module's view of the class library: its instance, its resources and its application object.
struct TRXAFX_API AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle;   // the module itself (window classes, templates)
    HINSTANCE m_hCurrentResourceHandle;   // where resources are looked up
    CWinApp* m_pCurrentWinApp;            // null when the module has no application object
    char m_szAppName[MAX_PATH];           // application title when there is no application object
};

// The module that is current on this thread; the process module when nothing was switched.
TRXAFX_API AFX_MODULE_STATE* AfxGetModuleState();
// The state of the module loaded at `module`, made on first use.
TRXAFX_API AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE module);
// Makes `state` current on this thread; answers the previous one.
TRXAFX_API AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// Each module's own image base: the linker defines it per module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// The state of the module that calls this (compiled into every module, never exported).
inline AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    return AfxGetModuleStateOf(reinterpret_cast<HINSTANCE>(&__ImageBase));
}
