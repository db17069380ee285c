/*
 * Holds a module's application object and the global accessors that read the current module state.
 * Construction only registers the object; ResolveAppName later fills in a missing title from a
 * string resource or from the module state's name. Pre-translation goes through
 * AfxPreTranslateMessage, which has an exception barrier, and idle work frees temporary wrappers.
 * The remaining functions start OLE, the common controls and rich edit once each.
 */
#include "CWinApp.h"

#include "AFX_THREAD_STATE.h"
#include "CWnd.h"

#include <commctrl.h>

#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {

// Resource string id of the title; it is tried before the module state's own name.
const UINT kAppTitleStringId = 0xE000;

// Per thread, because OleInitialize must be called on every thread that uses OLE.
thread_local bool t_bOleInitialised = false;

}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(nullptr), m_hInstance(nullptr), m_pMainWnd(nullptr), m_pModuleState(nullptr)
{
    if (lpszAppName != nullptr) {
        m_strAppName = lpszAppName;
        // The pointer aims into m_strAppName's own buffer, so it stays valid as long as the object
        // lives; ResolveAppName then returns early.
        m_pszAppName = m_strAppName;
    }
    AfxRegisterApp(this);
}

CWinApp::~CWinApp()
{
    AfxUnregisterApp(this);
}

void CWinApp::ResolveAppName()
{
    // Runs its body only once: the pointer is set at the end even when both sources give nothing,
    // and then m_strAppName keeps its default value.
    if (m_pszAppName != nullptr)
        return;
    char szTitle[256] = "";
    // LoadStringA answers the number of characters copied, 0 when the string is missing; longer
    // titles are cut to fit the 256-byte buffer.
    if (::LoadStringA(m_hInstance, kAppTitleStringId, szTitle, sizeof szTitle) > 0) {
        m_strAppName = szTitle;
    } else if (m_pModuleState != nullptr) {
        m_strAppName = m_pModuleState->m_szAppName;
    }
    m_pszAppName = m_strAppName;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // GetSafeHwnd answers NULL for a null m_pMainWnd, which makes the walk go all the way to the
    // top.
    return CWnd::WalkPreTranslateTree(m_pMainWnd->GetSafeHwnd(), pMsg);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // FALSE tells the loop to stop calling for idle work until new messages arrive.
    AfxFreeTemporaryObjects();
    return FALSE;
}

CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

LPCSTR AfxGetAppName()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Without an application object, or before its name is resolved, the module state's name is
    // used.
    if (state->m_pCurrentWinApp != nullptr && state->m_pCurrentWinApp->m_pszAppName != nullptr)
        return state->m_pCurrentWinApp->m_pszAppName;
    return state->m_szAppName;
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

// The name and type are ignored; the answer is the current module's resource handle.
HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR)
{
    // Both plug-ins use the same resource ids: never fall through to another module.
    return AfxGetResourceHandle();
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    try {
        CWinApp* app = AfxGetApp();
        if (app != nullptr)
            return app->PreTranslateMessage(pMsg);
        return CWnd::WalkPreTranslateTree(nullptr, pMsg);
    } catch (CException* e) {
        AfxReportCaughtException(e);
    } catch (...) {
        AfxReportUnknownException();
    }
    return TRUE;   // the failed message is not dispatched as well
}

void AfxFreeTemporaryObjects()
{
    AfxFreeTemporariesSince(AfxCurrentEntryMark());
}

BOOL AfxOleInit()
{
    // The flag is set only after a success, so a failed call is tried again next time; FAILED lets
    // S_FALSE count as success.
    if (t_bOleInitialised)
        return TRUE;
    const HRESULT hr = ::OleInitialize(nullptr);
    if (FAILED(hr))
        return FALSE;
    t_bOleInitialised = true;
    return TRUE;
}

void AfxEnableControlContainer()
{
}

void AfxInitCommonControls()
{
    static bool s_bDone = false;
    // Process-wide flag; it is set whatever InitCommonControlsEx returns, so a failed registration
    // is not retried.
    if (s_bDone)
        return;
    INITCOMMONCONTROLSEX icc = { sizeof icc, ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES |
                                                 ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS |
                                                 ICC_WIN95_CLASSES };
    ::InitCommonControlsEx(&icc);
    s_bDone = true;
}

BOOL AfxInitRichEdit2()
{
    static HMODULE s_hRichEdit = nullptr;
    // MSFTEDIT.DLL is tried first and RICHED20.DLL only when it fails to load; the library that
    // loaded is never freed.
    if (s_hRichEdit == nullptr)
        s_hRichEdit = ::LoadLibraryA("MSFTEDIT.DLL");
    if (s_hRichEdit == nullptr)
        s_hRichEdit = ::LoadLibraryA("RICHED20.DLL");
    WNDCLASSA wc;
    // Success is judged by the registered class, not by the load: a NULL instance looks the class
    // up among the global classes.
    return ::GetClassInfoA(nullptr, "RichEdit20A", &wc);
}
