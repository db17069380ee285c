// Test module: the settings object is built by the start-up sequence when the module is
// loaded and destroyed when it is unloaded.
#include <windows.h>

#include "CModuleGlobals.h"
#include "CRegSettings.h"

namespace {

const CModuleGlobals::Step kSteps[] = {
    { "settings", CRegSettings::BuildGlobal, CRegSettings::DestroyGlobal },
};
CModuleGlobals g_globals(kSteps);

}  // namespace

// The default norm the module's settings object read at load.
extern "C" __declspec(dllexport) const char* SettingsTestDefaultNorm()
{
    return g_RegSettings.m_strDefaultNorm;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}
