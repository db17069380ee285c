/*
 * Loads a plug-in library from the installation's program folder for the object's lifetime and
 * looks up its interfaceFunc export. Send makes one call: it builds a command document, adds each
 * parameter in order, calls the entry, closes the document and returns the answer.
 * ProcessCounts::Now counts what the process holds.
 */
#include "CLoadedPlugIn.h"

#include <norvik.h>

#include "PlugInTestSupport.h"

CLoadedPlugIn::CLoadedPlugIn(const char* pszLibrary)
    : m_hModule(LoadLibraryExA(InstalledProgDir() + "\\" + pszLibrary, NULL, LOAD_WITH_ALTERED_SEARCH_PATH))
{
    m_pfnEntry = m_hModule != NULL
        ? reinterpret_cast<INTERFACEFUNC>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "interfaceFunc")))
        : NULL;
}

CLoadedPlugIn::~CLoadedPlugIn()
{
    if (m_hModule != NULL)
        FreeLibrary(m_hModule);
}

INT_PTR CLoadedPlugIn::Send(const char* pszAction, const std::vector<std::pair<const char*, INT_PTR>>& params,
                            BOOL bWarn)
{
    const int hCmd = CreateCommandDoc(pszAction, bWarn);
    for (const auto& p : params)
        AddCommandParam(hCmd, p.first, p.second);
    // m_pfnEntry is null when the library or its export was not found, so IsLoaded must be true
    // before any Send.
    const INT_PTR nResult = m_pfnEntry(hCmd);
    NORVIK_CloseDoc(hCmd);
    return nResult;
}

ProcessCounts ProcessCounts::Now()
{
    ProcessCounts c;
    GetProcessHandleCount(GetCurrentProcess(), &c.handles);
    c.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    c.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    // The lambda adds one to the counter for each window of the calling thread; the counter starts
    // at 0.
    EnumThreadWindows(GetCurrentThreadId(), [](HWND, LPARAM l) -> BOOL { ++*reinterpret_cast<int*>(l); return TRUE; },
                      reinterpret_cast<LPARAM>(&c.windows));
    c.documents = NORVIK_GetOpenDocCount();
    return c;
}
