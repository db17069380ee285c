// The plug-in library: its globals, built when the host loads it and destroyed when the host
// unloads it, and its only export.
#include <afxwin.h>

#include "CDlgPelkQApp.h"
#include "CPelkQEntry.h"
#include "CPageHandlers.h"
#include "CPlugInGlobals.h"

namespace
{
CPlugInGlobals<CDlgPelkQApp, CPageHandlers> g_globals;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}

// The host's one door into the module.
extern "C" __declspec(dllexport) INT_PTR interfaceFunc(int hParamDoc)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CPlugInEntry::DispatchWith<CPelkQEntry>(hParamDoc);
}
