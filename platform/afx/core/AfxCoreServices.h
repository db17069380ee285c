#pragma once

// Library-internal: what the core (strings, exceptions, message boxes) needs from the
// window part's module state. The window part installs its functions when its module state
// starts; until then the process module, its file title and the active window serve.
#include "AfxDefs.h"

struct AFX_CORE_SERVICES
{
    HINSTANCE (*pfnGetResourceHandle)();   // current resource module (LoadString)
    LPCSTR (*pfnGetAppName)();             // application title (message-box caption)
    HWND (*pfnGetSafeOwner)();             // owner of a box shown without one
};

// Installs the services; NULL or a NULL member restores the default for it.
void AfxSetCoreServices(const AFX_CORE_SERVICES* pServices);

HINSTANCE AfxCoreGetResourceHandle();
LPCSTR AfxCoreGetAppName();
// The last active popup of the active window's top-level window, NULL when none is active.
HWND AfxCoreGetSafeOwner();
