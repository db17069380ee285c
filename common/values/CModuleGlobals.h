#pragma once

#include <windows.h>

// Builds a module's globals in a fixed order when the module is loaded and destroys them in
// reverse order when it is unloaded. The steps run from the module's DllMain, never from C++
// static constructors, so no global depends on the order the linker happened to choose. They
// run under the module's own state of the class library, so resources, titles and windows
// are the module's, not the loading program's.
class CModuleGlobals
{
public:
    struct Step
    {
        const char* pszName;     // names the global in failure reports
        void (*pfnBuild)();      // constructs it; may throw
        void (*pfnDestroy)();    // destroys it; NULL when nothing is to be freed
    };

    // Constant-initialised: a global CModuleGlobals runs no code before Startup().
    template <int N>
    constexpr explicit CModuleGlobals(const Step (&steps)[N]) : m_pSteps(steps), m_nSteps(N) {}

    CModuleGlobals(const CModuleGlobals&) = delete;
    CModuleGlobals& operator=(const CModuleGlobals&) = delete;

    // Builds every global in order. Stops at the first step that throws, writes its name and
    // the reason to the start-up trace file and returns FALSE; the steps built before it stay
    // built, so Shutdown() still frees them. A second call without Shutdown() in between does
    // nothing and returns the first result.
    BOOL Startup();

    // Destroys what Startup() built, last first. Safe to call more than once.
    void Shutdown();

    // The module's DllMain in one call: Startup() when the module is loaded, Shutdown() when
    // it is unloaded, nothing when the process ends (lpReserved set): the process's memory,
    // files and libraries go with it, and the libraries the globals would call may be gone.
    BOOL OnDllMain(DWORD dwReason, LPVOID lpReserved);

    int GetBuiltCount() const { return m_nBuilt; }
    // Name of the step that failed in Startup(), NULL when none did.
    const char* GetFailedStep() const { return m_pszFailed; }

private:
    const Step* m_pSteps;
    int m_nSteps;
    int m_nBuilt = 0;
    bool m_bStarted = false;
    const char* m_pszFailed = nullptr;
};
