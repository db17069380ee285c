// The exports of vistrel.dll: class registration and the call lists of the controls.
#include "vistrel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "CVt2DControl.h"
#include "CVt3DControl.h"
#include "CVtRichTextControl.h"

namespace {

HINSTANCE g_hInstance = nullptr;

struct ControlClass
{
    const char* pszName;
    WNDPROC pfnProc;
};

const ControlClass kClasses[] = {
    { "Vistrel2D", &CVt2DControl::WndProc },
    { "Vistrel3D", &CVt3DControl::WndProc },
    { "TrxRichText", &CVtRichTextControl::WndProc },
};

BOOL RegisterOne(const char* pszClass, WNDPROC pfnProc)
{
    WNDCLASSA existing;
    if (::GetClassInfoA(g_hInstance, pszClass, &existing))
        return TRUE;
    WNDCLASSA wc = {};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = g_hInstance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = pszClass;
    return ::RegisterClassA(&wc) != 0;
}

}  // namespace

// The classes are registered as soon as a module that links the library is loaded, so that no
// dialog naming them can come first, and go again when the library is unloaded: a class left
// behind would point into freed code.
BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_hInstance = hInstance;
        VistrelRegisterClasses();
    } else if (dwReason == DLL_PROCESS_DETACH && pReserved == nullptr) {
        for (const ControlClass& cls : kClasses)
            ::UnregisterClassA(cls.pszName, g_hInstance);
    }
    return TRUE;
}

BOOL VistrelRegisterClasses(void)
{
    BOOL bAll = TRUE;
    for (const ControlClass& cls : kClasses) {
        if (!RegisterOne(cls.pszName, cls.pfnProc))
            bAll = FALSE;
    }
    return bAll;
}

int VistrelGetCalls(HWND hWnd, char* pszBuffer, int nSize)
{
    CVtControlWindow* pControl = CVtControlWindow::FromHandle(hWnd);
    if (pControl == nullptr)
        return -1;
    const std::string text = pControl->Dispatch().CallsText();
    if (pszBuffer != nullptr && nSize > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(nSize - 1));
        std::memcpy(pszBuffer, text.data(), n);
        pszBuffer[n] = '\0';
    }
    return static_cast<int>(text.size());
}

void VistrelClearCalls(HWND hWnd)
{
    if (CVtControlWindow* pControl = CVtControlWindow::FromHandle(hWnd))
        pControl->Dispatch().ClearCalls();
}

BOOL VistrelWorldToClient(HWND hWnd, double x, double y, POINT* pPoint)
{
    auto* pControl = dynamic_cast<CVt2DControl*>(CVtControlWindow::FromHandle(hWnd));
    if (pControl == nullptr || pPoint == nullptr)
        return FALSE;
    *pPoint = pControl->WorldToClient(x, y);
    return TRUE;
}
