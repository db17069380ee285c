// Exported calls of the translation library. Each call takes the library's lock and lets no
// exception out; on any failure the German text is shown.
#include "tervan.h"

#include "CTvTranslator.h"

#include <string>
#include <vector>

namespace {

CRITICAL_SECTION g_lock;
CTvTranslator* g_pTranslator = nullptr;

class CTvLock
{
public:
    CTvLock() { EnterCriticalSection(&g_lock); }
    ~CTvLock() { LeaveCriticalSection(&g_lock); }
    CTvLock(const CTvLock&) = delete;
    CTvLock& operator=(const CTvLock&) = delete;
};

// Called for each child window of the dialog.
BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
{
    try {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

// The lock is held only while translating, never while a window handles its new text, so a
// window of another thread that asks for a translation meanwhile cannot deadlock.
void TranslateWindowText(HWND hWnd, const char* pszFile, const char* pszSection)
{
    const int nLength = GetWindowTextLengthA(hWnd);
    if (nLength <= 0)
        return;
    std::vector<char> buf(static_cast<size_t>(nLength) + 1);
    GetWindowTextA(hWnd, buf.data(), nLength + 1);
    buf.back() = '\0';
    if (!buf[0])
        return;
    std::string strShown;
    {
        CTvLock lock;
        const char* psz = g_pTranslator->Translate(pszFile, pszSection, buf.data());
        if (psz == buf.data())
            return;
        strShown = psz;
    }
    SetWindowTextA(hWnd, strShown.c_str());
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&g_lock);
        g_pTranslator = new CTvTranslator;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        delete g_pTranslator;
        g_pTranslator = nullptr;
        DeleteCriticalSection(&g_lock);
    }
    return TRUE;
}

const char* TERVAN_Translate(const char* pszApp, const char* pszFile, const char* pszSection,
                             const char* pszText)
{
    CTvLock lock;
    try {
        return g_pTranslator->Translate(pszFile, pszSection, pszText);
    } catch (...) {
        return pszText ? pszText : "";
    }
}

void TERVAN_HWNDTranslate(const char* pszApp, const char* pszFile, const char* pszSection, HWND hWnd)
{
    if (!hWnd || !IsWindow(hWnd))
        return;
    try {
        std::vector<HWND> windows(1, hWnd);
        EnumChildWindows(hWnd, CollectChild, reinterpret_cast<LPARAM>(&windows));
        for (HWND h : windows)
            TranslateWindowText(h, pszFile, pszSection);
    } catch (...) {
        // An untranslated control is better than a broken dialog.
    }
}

void TERVAN_SetTestHook(TERVAN_TESTHOOK pfnHook, void* pContext)
{
    CTvLock lock;
    g_pTranslator->SetHook(pfnHook, pContext);
}

void TERVAN_SetTestFolder(const char* pszFolder)
{
    CTvLock lock;
    try {
        g_pTranslator->SetFolder(pszFolder);
    } catch (...) {
    }
}
