// Test module: its globals are built by the start-up sequence at load, as a plug-in's are, and
// destroyed at unload; each step reports to the loading program.
#include <afxwin.h>

#include <optional>
#include <string>

#include "CModuleGlobals.h"
#include "GlobalsTestDll.h"

namespace {

typedef void (*PFNRECORD)(const char*);

void Record(const std::string& text)
{
    // The loading test program exports the recorder.
    auto pfn = reinterpret_cast<PFNRECORD>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(NULL), "RecordGlobalsEvent")));
    if (pfn)
        pfn(text.c_str());
}

struct CTraced
{
    explicit CTraced(const char* name) : m_name(name) { Record("+" + m_name); }
    ~CTraced() { Record("-" + m_name); }
    std::string m_name;
};

std::optional<CTraced> g_app, g_settings;

// What the steps of a plug-in do while the loader runs them: the rich-edit library, the
// module's own strings, a file.
void LoadRichEdit()
{
    WNDCLASSA wc;
    const bool bLoaded = LoadLibraryA("MSFTEDIT.DLL") != NULL && GetClassInfoA(NULL, "RICHEDIT50W", &wc);
    Record(bLoaded ? "+richedit" : "-richedit");
}

void LoadOwnString()
{
    CString strText;
    strText.LoadString(IDS_GLOBALSTEST_NAME);
    Record("+string " + std::string(strText));
}

void ReadOwnFile()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(AfxGetInstanceHandle(), szPath, sizeof szPath);
    CFile file(szPath, CFile::modeRead | CFile::shareDenyNone);
    char sig[2] = {};
    file.Read(sig, sizeof sig);
    Record(std::string("+file ") + std::string(sig, 2));
}

const CModuleGlobals::Step kSteps[] = {
    { "app",      [] { g_app.emplace("app"); },           [] { g_app.reset(); } },
    { "richedit", LoadRichEdit,                           nullptr },
    { "string",   LoadOwnString,                          nullptr },
    { "file",     ReadOwnFile,                            nullptr },
    { "settings", [] { g_settings.emplace("settings"); }, [] { g_settings.reset(); } },
};
CModuleGlobals g_globals(kSteps);

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}
