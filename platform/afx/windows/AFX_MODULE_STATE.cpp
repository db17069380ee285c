#include "AFX_MODULE_STATE.h"

#include "AFX_THREAD_STATE.h"
#include "CWinApp.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// All modules and application objects of the process. Never freed: window objects of the
// library's own statics may still look here while the process ends.
struct Registry
{
    std::mutex lock;
    std::map<HINSTANCE, AFX_MODULE_STATE*> states;
    std::vector<CWinApp*> apps;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

bool LiesInModule(HINSTANCE module, const void* p)
{
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const BYTE* q = static_cast<const BYTE*>(p);
    return q >= base && q < base + nt->OptionalHeader.SizeOfImage;
}

void ModuleFileTitle(HINSTANCE module, char* out, size_t size)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(module, path, sizeof path);
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    }
    lstrcpynA(out, name, static_cast<int>(size));
    if (char* dot = std::strrchr(out, '.'))
        *dot = '\0';
}

}  // namespace

// Application titles need Win32 calls: made when the module is first entered, never while
// the application object is being constructed.
void AfxCompleteAppState(AFX_MODULE_STATE* state)
{
    CWinApp* app = state->m_pCurrentWinApp;
    if (app != nullptr && app->m_hInstance == nullptr) {
        app->m_hInstance = state->m_hCurrentInstanceHandle;
        app->ResolveAppName();
    }
}

void AfxBindApp(CWinApp* app, AFX_MODULE_STATE* state)
{
    state->m_pCurrentWinApp = app;
    app->m_pModuleState = state;
}

AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE module)
{
    AFX_MODULE_STATE* state = nullptr;
    {
        Registry& reg = TheRegistry();
        std::lock_guard<std::mutex> guard(reg.lock);
        auto it = reg.states.find(module);
        if (it != reg.states.end()) {
            state = it->second;
        } else {
            state = new AFX_MODULE_STATE();
            state->m_hCurrentInstanceHandle = module;
            state->m_hCurrentResourceHandle = module;
            state->m_pCurrentWinApp = nullptr;
            ModuleFileTitle(module, state->m_szAppName, sizeof state->m_szAppName);
            for (CWinApp* app : reg.apps) {
                if (LiesInModule(module, app)) {
                    AfxBindApp(app, state);
                }
            }
            reg.states[module] = state;
        }
    }
    AfxCompleteAppState(state);
    return state;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (thread->m_pModuleState == nullptr)
        thread->m_pModuleState = AfxGetModuleStateOf(GetModuleHandleA(nullptr));
    return thread->m_pModuleState;
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state)
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    AFX_MODULE_STATE* previous = thread->m_pModuleState;
    thread->m_pModuleState = state;
    if (state != nullptr)
        AfxCompleteAppState(state);
    return previous;
}

void AfxRegisterApp(CWinApp* app)
{
    Registry& reg = TheRegistry();
    std::lock_guard<std::mutex> guard(reg.lock);
    reg.apps.push_back(app);
    for (auto& entry : reg.states) {
        if (LiesInModule(entry.first, app)) {
            AfxBindApp(app, entry.second);
        }
    }
}

void AfxUnregisterApp(CWinApp* app)
{
    Registry& reg = TheRegistry();
    std::lock_guard<std::mutex> guard(reg.lock);
    for (size_t i = 0; i < reg.apps.size(); ++i) {
        if (reg.apps[i] == app) {
            reg.apps.erase(reg.apps.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    for (auto& entry : reg.states) {
        if (entry.second->m_pCurrentWinApp == app)
            entry.second->m_pCurrentWinApp = nullptr;
    }
}
