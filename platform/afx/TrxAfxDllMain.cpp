#include <windows.h>

// Entry of the class-library DLL. Nothing is set up here: every library state is made on
// first use, so loading the library runs no code that depends on another module.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        ::DisableThreadLibraryCalls(hInstance);
    return TRUE;
}
