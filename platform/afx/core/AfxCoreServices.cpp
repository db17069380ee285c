/*
 * Keeps the installed core services in one file-local record. Each query answers from the
 * installed function when it is set, else from a process default. For the application name, the
 * default is the module's file title, worked out once and cached. The record starts empty, so
 * queries made before AfxSetCoreServices use the defaults.
 */
#include "AfxCoreServices.h"

#include <string.h>

namespace {

AFX_CORE_SERVICES g_services = { NULL, NULL, NULL };

// Title of the process module, made on first use (never from a static constructor).
char g_szProcessTitle[MAX_PATH];
bool g_bProcessTitle = false;

}

void AfxSetCoreServices(const AFX_CORE_SERVICES* pServices)
{
    // NULL clears all three functions at once.
    if (pServices == NULL)
        g_services = AFX_CORE_SERVICES{ NULL, NULL, NULL };
    else
        g_services = *pServices;
}

HINSTANCE AfxCoreGetResourceHandle()
{
    if (g_services.pfnGetResourceHandle != NULL)
        return g_services.pfnGetResourceHandle();
    return ::GetModuleHandleA(NULL);
}

LPCSTR AfxCoreGetAppName()
{
    if (g_services.pfnGetAppName != NULL)
        return g_services.pfnGetAppName();
    // The title is worked out once and then answered from the static buffer.
    if (!g_bProcessTitle) {
        char szPath[MAX_PATH] = "";
        ::GetModuleFileNameA(NULL, szPath, sizeof(szPath));
        const char* pszName = szPath;
        // The name starts after the last backslash, slash or drive colon. For example,
        // "C:\apps\tool.exe" leaves "tool.exe".
        for (const char* p = szPath; *p != '\0'; ++p) {
            if (*p == '\\' || *p == '/' || *p == ':')
                pszName = p + 1;
        }
        lstrcpynA(g_szProcessTitle, pszName, sizeof(g_szProcessTitle));
        // Only the last dot is cut, so "a.b.exe" becomes "a.b"; a name without a dot stays whole.
        if (char* pDot = strrchr(g_szProcessTitle, '.'))
            *pDot = '\0';
        g_bProcessTitle = true;
    }
    return g_szProcessTitle;
}

HWND AfxCoreGetSafeOwner()
{
    if (g_services.pfnGetSafeOwner != NULL)
        return g_services.pfnGetSafeOwner();
    HWND hWnd = ::GetActiveWindow();
    if (hWnd == NULL)
        return NULL;
    HWND hTop = ::GetAncestor(hWnd, GA_ROOT);
    if (hTop == NULL)
        hTop = hWnd;
    // GetLastActivePopup answers hTop itself when it has no active popup.
    return ::GetLastActivePopup(hTop);
}
