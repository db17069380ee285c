// Test module: three globals built by the start-up sequence at load, destroyed at unload.
#include <windows.h>

#include <optional>
#include <string>

#include "CModuleGlobals.h"

namespace {

typedef void (*PFNRECORD)(const char*);

void Record(const char* text)
{
    // The loading test program exports the recorder.
    auto pfn = reinterpret_cast<PFNRECORD>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(NULL), "RecordGlobalsEvent")));
    if (pfn)
        pfn(text);
}

struct CTraced
{
    explicit CTraced(const char* name) : m_name(name) { Record((std::string("+") + m_name).c_str()); }
    ~CTraced() { Record((std::string("-") + m_name).c_str()); }
    std::string m_name;
};

std::optional<CTraced> g_app, g_parser, g_settings;

const CModuleGlobals::Step kSteps[] = {
    { "app",      [] { g_app.emplace("app"); },           [] { g_app.reset(); } },
    { "parser",   [] { g_parser.emplace("parser"); },     [] { g_parser.reset(); } },
    { "settings", [] { g_settings.emplace("settings"); }, [] { g_settings.reset(); } },
};
CModuleGlobals g_globals(kSteps);

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        return g_globals.Startup();
    if (reason == DLL_PROCESS_DETACH)
        g_globals.Shutdown();
    return TRUE;
}
