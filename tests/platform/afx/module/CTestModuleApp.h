#pragma once

#include "afxwin.h"

// The test module's application object (constructed with no name, as the plug-ins do).
class CTestModuleApp : public CWinApp
{
public:
    CTestModuleApp();
};

// Entries of the test module; each starts with the module's state guard.
extern "C" {
__declspec(dllexport) LPCSTR TestModuleAppName();
__declspec(dllexport) HINSTANCE TestModuleInstance();
__declspec(dllexport) BOOL TestModuleHasOwnApp();
// Caption of the module's dialog IDD_AFXTEST_EMPTY, made modeless and destroyed again.
__declspec(dllexport) BOOL TestModuleDialogCaption(char* pszCaption, int nSize);
// A window of the module: WM_USER answers the length of the module's string 0xE000 as it
// loads it inside the handler, whatever module called.
__declspec(dllexport) HWND TestModuleCreateWindow();
__declspec(dllexport) void TestModuleDestroyWindow();
// A modeless dialog of the module, for the caller to delete; what its destruction did.
__declspec(dllexport) CWnd* TestModuleCreateDialog();
__declspec(dllexport) LPCSTR TestModuleDestroyLog();
// The module's resource handle, and setting it.
__declspec(dllexport) HINSTANCE TestModuleResourceHandle();
__declspec(dllexport) void TestModuleSetResourceHandle(HINSTANCE hResource);
}
