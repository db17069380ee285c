#include "AFX_MODULE_STATE.h"

#include "AFX_THREAD_STATE.h"
#include "CWinApp.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// All modules and application objects of the process. A module's state goes when the module
// is unloaded, so that a module loaded later at the same address starts afresh; the state's
// memory stays (a window or a thread of the old module may still point to it).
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

// What the loader tells about a module that comes or goes.
struct LoaderNotification
{
    ULONG Flags;
    const void* pFullDllName;
    const void* pBaseDllName;
    PVOID DllBase;
    ULONG SizeOfImage;
};
const ULONG kModuleUnloaded = 2;
typedef VOID(CALLBACK* PFN_LOADER_NOTIFY)(ULONG nReason, const LoaderNotification* pData, PVOID pContext);
typedef LONG(NTAPI* PFN_REGISTER_NOTIFY)(ULONG nFlags, PFN_LOADER_NOTIFY pfn, PVOID pContext, PVOID* ppCookie);

// Runs under the loader's lock, after the module's DllMain and its globals are done.
VOID CALLBACK OnLoaderNotification(ULONG nReason, const LoaderNotification* pData, PVOID)
{
    if (nReason != kModuleUnloaded || pData == nullptr)
        return;
    Registry& reg = TheRegistry();
    std::lock_guard<std::mutex> guard(reg.lock);
    auto it = reg.states.find(static_cast<HINSTANCE>(pData->DllBase));
    if (it == reg.states.end())
        return;
    it->second->m_pCurrentWinApp = nullptr;
    reg.states.erase(it);
}

// Asks the loader once for unload notifications, when the first module state is made (the
// class library's own DllMain does nothing).
void WatchUnloads()
{
    static const bool s_bWatching = [] {
        const auto pfnRegister = reinterpret_cast<PFN_REGISTER_NOTIFY>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification")));
        PVOID pCookie = nullptr;
        return pfnRegister != nullptr && pfnRegister(0, &OnLoaderNotification, nullptr, &pCookie) == 0;
    }();
    (void)s_bWatching;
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
    Registry& reg = TheRegistry();
    AFX_MODULE_STATE* state = nullptr;
    {
        std::lock_guard<std::mutex> guard(reg.lock);
        auto it = reg.states.find(module);
        if (it != reg.states.end())
            state = it->second;
    }
    if (state == nullptr) {
        // Made outside the lock: the loader calls take the loader's lock, which the unload
        // notification holds while it waits for ours.
        AFX_MODULE_STATE* fresh = new AFX_MODULE_STATE();
        fresh->m_hCurrentInstanceHandle = module;
        fresh->m_hCurrentResourceHandle = module;
        fresh->m_pCurrentWinApp = nullptr;
        ModuleFileTitle(module, fresh->m_szAppName, sizeof fresh->m_szAppName);
        WatchUnloads();
        std::lock_guard<std::mutex> guard(reg.lock);
        auto it = reg.states.find(module);
        if (it != reg.states.end()) {
            delete fresh;   // another thread was first
            state = it->second;
        } else {
            state = fresh;
            for (CWinApp* app : reg.apps) {
                if (LiesInModule(module, app))
                    AfxBindApp(app, state);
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
