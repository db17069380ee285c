#include <windows.h>

// Entry of the class-library DLL. Nothing is set up here: every library state is made on
// first use, so loading the library runs no code that depends on another module. Thread
// notifications stay on: the run time frees per-thread data on them.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
