/*
 * Ties Win32 windows to CWnd objects and routes their messages. A thread-wide handle map holds
 * each permanent object, and the object records the module it was attached in; FromHandle adds
 * temporary wrappers for handles that are not mapped. CreateEx arms a per-thread CBT hook that
 * attaches and subclasses the object before the window's first message, and SubclassWindow does
 * the same for an existing window. AfxWndProc then switches to the owning module, records the
 * message for Default, and calls WindowProc, which tries the message maps through OnWndMsg before
 * default processing. Exceptions from handlers, hooks and control events stop at a shared barrier
 * that reports them.
 */
#include "CWnd.h"

#include "AFX_MAINTAIN_STATE.h"
#include "AFX_THREAD_STATE.h"
#include "AfxMessageBox.h"
#include "CDC.h"
#include "CScrollBar.h"
#include "CWinApp.h"

#include <commctrl.h>

namespace {

// Window texts of the class library (user-visible, German).
const char* const kUnexpectedError =
    "Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.";

// The object of a window of this thread, of any module.
CWnd* LookupAnyModule(HWND hWnd)
{
    // The map is per thread and shared by all modules; FromHandlePermanent is the one that filters
    // by module.
    return AfxGetThreadState()->m_mapHWND.LookupPermanent(hWnd);
}

// Hides from the optimiser that `this` cannot be null, so the safe getters stay safe.
template <class T>
const T* Opaque(const T* p)
{
    // The empty asm emits no instruction, but the "+r" constraint makes the compiler treat p as
    // possibly changed.
    __asm__("" : "+r"(p));
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Exception barrier shared by the window procedure, the modal loops and the hooks

LRESULT AfxReportCaughtException(CException* e)
{
    // A null pointer is tolerated and gives 0.
    if (e == nullptr)
        return 0;
    // User exceptions get no message box, all others show their own error text; every exception is
    // deleted here, so the caller must not use e afterwards.
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_OK | MB_ICONERROR);
    e->Delete();
    // Answers 0 so a caller can hand it on directly as a message result.
    return 0;
}

void AfxReportUnknownException()
{
    // Used for exceptions that are not CException pointers, which carry no error text of their
    // own.
    AfxMessageBox(kUnexpectedError, MB_OK | MB_ICONERROR);
}

// ---------------------------------------------------------------------------------------
// Objects and handles

IMPLEMENT_DYNCREATE(CWnd, CObject)

const CWnd CWnd::wndTop(HWND_TOP);
// These use the pseudo constructor: m_hWnd holds a SetWindowPos insert-after constant, and
// m_bPseudo keeps the destructor from destroying or unmapping it.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// No window and no module until Attach, SubclassWindow or the creation hook attaches the object.
CWnd::CWnd()
    : m_hWnd(nullptr), m_pfnSuper(nullptr), m_pModuleState(nullptr), m_hWndOwner(nullptr),
      m_bInUpdateData(FALSE), m_bToolTips(FALSE), m_hWndToolTip(nullptr), m_hWndTool(nullptr),
      m_bPseudo(FALSE)
{
}

CWnd::CWnd(HWND hWndPseudo)
    : m_hWnd(hWndPseudo), m_pfnSuper(nullptr), m_pModuleState(nullptr), m_hWndOwner(nullptr),
      m_bInUpdateData(FALSE), m_bToolTips(FALSE), m_hWndToolTip(nullptr), m_hWndTool(nullptr),
      m_bPseudo(TRUE)
{
}

CWnd::~CWnd()
{
    // Pseudo objects never own a window, so they are neither destroyed nor unmapped.
    if (m_bPseudo)
        return;
    // Only when this object is the one mapped for the handle, in any module; a window that was
    // detached or belongs to another object is left alone.
    if (m_hWnd != nullptr && LookupAnyModule(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);   // its messages reach only this class's level of handlers
    // Checked again because DestroyWindow normally ends with WM_NCDESTROY in AfxWndProc, which
    // already unmaps the object; this covers a window that failed to die or never routed through
    // AfxWndProc (Attach).
    if (m_hWnd != nullptr && LookupAnyModule(m_hWnd) == this)
        RemoveFromMaps();
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // Clears a creation still pending for this object, so the CBT hook cannot attach a destroyed
    // object.
    if (thread->m_pWndInit == this)
        thread->m_pWndInit = nullptr;
}

HWND CWnd::GetSafeHwnd() const
{
    // Callable through a null pointer: GetSafeHwnd on a null CWnd* answers NULL.
    const CWnd* self = Opaque(this);
    return self == nullptr ? nullptr : self->m_hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    CWnd* pWnd = LookupAnyModule(hWnd);
    // A window whose object belongs to another module is reported as having none; FromHandle then
    // gives a temporary wrapper for it.
    if (pWnd != nullptr && pWnd->m_pModuleState != AfxGetModuleState())
        return nullptr;
    return pWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    // Temporaries are kept apart from permanent entries, so one handle can have both kinds.
    CHandleMap<HWND, CWnd>& map = AfxGetThreadState()->m_mapHWND;
    if (CWnd* pWnd = map.LookupTemporary(hWnd))
        return pWnd;
    // A plain CWnd with the handle set directly: it is not mapped permanently, has no module and
    // routes no messages.
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    // Stamped with the next temporary serial, so AfxFreeTemporaryObjects can free it at the next
    // idle point; callers must not keep it beyond that.
    return map.AddTemporary(hWnd, pWnd, AfxNextTemporarySerial());
}

void CWnd::AttachToModule(HWND hWnd)
{
    m_hWnd = hWnd;
    // Records the module current at attach time; AfxWndProc and DispatchControlEvent switch back
    // to it for every message and event.
    m_pModuleState = AfxGetModuleState();
    AfxGetThreadState()->m_mapHWND.SetPermanent(hWnd, this);
}

void CWnd::RemoveFromMaps()
{
    AfxGetThreadState()->m_mapHWND.RemovePermanent(m_hWnd, this);
    // Any tip window made by EnableToolTips goes with the association.
    DestroyToolTips();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Refuses a null handle, an object that already holds a window, and a window that any module
    // has already mapped.
    if (hWnd == nullptr || m_hWnd != nullptr || LookupAnyModule(hWnd) != nullptr)
        return FALSE;
    AttachToModule(hWnd);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd == nullptr)
        return nullptr;
    // The previous procedure is put back only when AfxWndProc is still the window's procedure; if
    // another subclass was installed on top, the chain is left as it is.
    if (m_pfnSuper != nullptr &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == AfxWndProc)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    RemoveFromMaps();
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (hWnd == nullptr || m_hWnd != nullptr || !::IsWindow(hWnd) || LookupAnyModule(hWnd) != nullptr)
        return FALSE;
    // Mapped before the procedure is swapped, so the first message routed through AfxWndProc finds
    // the object; PreSubclassWindow runs before any such message.
    AttachToModule(hWnd);
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    // When the window's procedure already was AfxWndProc, nothing is chained, so DefWindowProc
    // uses DefWindowProcA instead of calling AfxWndProc again.
    m_pfnSuper = old == AfxWndProc ? nullptr : old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // GetSafeHwnd makes a null pParent fail here instead of crashing.
    HWND hParent = pParent->GetSafeHwnd();
    if (hParent == nullptr)
        return FALSE;
    HWND hCtl = ::GetDlgItem(hParent, static_cast<int>(nID));
    return hCtl != nullptr && SubclassWindow(hCtl);
}

HWND CWnd::UnsubclassWindow()
{
    // Same as Detach: restores the previous procedure where possible and unmaps the object.
    return Detach();
}

// ---------------------------------------------------------------------------------------
// Creation

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // HCBT_CREATEWND arrives before WM_NCCREATE, so the object is mapped and subclassed in time
    // for every creation message; other hook codes, or a creation with no pending object, pass
    // straight on.
    if (code == HCBT_CREATEWND && thread->m_pWndInit != nullptr) {
        CWnd* pWnd = thread->m_pWndInit;
        // Cleared before PreSubclassWindow, so windows it creates are not attached to this object
        // as well.
        thread->m_pWndInit = nullptr;
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        pWnd->AttachToModule(hWnd);
        try {
            // An exception here is reported and subclassing still goes on, so the window routes to
            // its object anyway.
            pWnd->PreSubclassWindow();
        } catch (CException* e) {
            AfxReportCaughtException(e);
        } catch (...) {
            AfxReportUnknownException();
        }
        WNDPROC old = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
        pWnd->m_pfnSuper = old == AfxWndProc ? nullptr : old;
    }
    // The hook stays installed for the thread; only the pending pointer decides whether it acts.
    return ::CallNextHookEx(thread->m_hHookCbt, code, wParam, lParam);
}

void CWnd::HookWindowCreate()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // Installed once per thread and kept; later creations only set the pending object.
    if (thread->m_hHookCbt == nullptr)
        thread->m_hHookCbt = ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, nullptr,
                                                 ::GetCurrentThreadId());
    thread->m_pWndInit = this;
}

BOOL CWnd::UnhookWindowCreate()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // A pointer still set means the hook never fired, so no window was made for it; FALSE reports
    // that, TRUE means the hook consumed it.
    if (thread->m_pWndInit != nullptr) {
        thread->m_pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The default accepts the creation parameters unchanged.
    return TRUE;
}

void CWnd::PreSubclassWindow()
{
}

void CWnd::PostNcDestroy()
{
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is always added; pContext is not used and no creation parameter is passed.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Width and height come from the rectangle: {10, 20, 110, 70} gives x 10, y 20, cx 100, cy 50.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    // One window per object; an object that already holds a window creates nothing.
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    // The window belongs to the current module's instance.
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // PreCreateWindow may change any field, so the call below reads everything back from cs.
    if (!PreCreateWindow(cs))
        return FALSE;
    // Registered before creation, so common control class names resolve.
    AfxInitCommonControls();
    // Armed immediately before CreateWindowExA, so the hook attaches this object to the window
    // being created.
    HookWindowCreate();
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    // Clears the pending object when the hook never fired, so a later unrelated window is not
    // attached to it.
    UnhookWindowCreate();
    // Success is judged by the handle alone; the object was attached inside the call by the hook.
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // The WM_NCDESTROY this causes is what unmaps the object in AfxWndProc.
    return ::DestroyWindow(m_hWnd);
}

// ---------------------------------------------------------------------------------------
// Window procedure

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows with no mapped object, for example after Detach, get plain default processing.
    CWnd* pWnd = LookupAnyModule(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // The library entry, module switch and recorded message are all undone in reverse order at the
    // end, so nested sends leave the outer message's state intact.
    AfxEnterLibrary();
    AFX_MODULE_STATE* previousState = AfxSetModuleState(pWnd->m_pModuleState);
    // Saved so that a message sent from inside a handler does not leave Default replaying the
    // wrong message afterwards.
    const MSG previousMsg = thread->m_lastSentMsg;
    thread->m_lastSentMsg.hwnd = hWnd;
    thread->m_lastSentMsg.message = message;
    thread->m_lastSentMsg.wParam = wParam;
    thread->m_lastSentMsg.lParam = lParam;

    LRESULT lResult = 0;
    bool failed = false;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        failed = true;
        AfxReportCaughtException(e);
    } catch (...) {
        failed = true;
        AfxReportUnknownException();
    }
    if (failed) {
        lResult = 0;
        if (message == WM_CREATE)
            lResult = -1;   // creation fails
        else if (message == WM_PAINT)
            ::ValidateRect(hWnd, nullptr);   // no endless repainting
    }

    // A handler that did not reach CWnd::OnNcDestroy: the object still lets the window go.
    if (message == WM_NCDESTROY) {
        // Looked up again because the handler may already have unmapped the object; m_hWnd is
        // cleared before PostNcDestroy, so PostNcDestroy may delete the object and its destructor
        // finds no window.
        CWnd* pStill = LookupAnyModule(hWnd);
        if (pStill != nullptr) {
            pStill->m_pfnSuper = nullptr;
            pStill->RemoveFromMaps();
            pStill->m_hWnd = nullptr;
            try {
                pStill->PostNcDestroy();
            } catch (CException* e) {
                AfxReportCaughtException(e);
            } catch (...) {
                AfxReportUnknownException();
            }
        }
    }

    thread->m_lastSentMsg = previousMsg;
    AfxSetModuleState(previousState);
    AfxLeaveLibrary();
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // OnWndMsg answers FALSE for messages that no map entry handles; those get default processing.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window passes the message to the procedure it had before; otherwise
    // DefWindowProcA handles it.
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Replays the message AfxWndProc recorded for this thread, so it is meaningful only inside a
    // handler called from there.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &AfxGetThreadState()->m_lastSentMsg;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    typedef CWnd ThisClass;
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_NCDESTROY()
        { 0, 0, 0, 0, AfxSig_end, nullptr }
    };
    // The null base map ends FindEntry's walk at CWnd.
    static const AFX_MSGMAP map = { nullptr, &entries[0] };
    return &map;
}

const AFX_MSGMAP_ENTRY* CWnd::FindEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    // The most derived map comes first and the first match wins, so derived entries override base
    // ones.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        // Every entry table must end with an AfxSig_end entry, which is what stops this loop.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            // The id range is inclusive: an entry for ids 100 to 105 matches 103.
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // A null header is not handled, so default processing gets it.
        if (pNMHDR == nullptr || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    // The control-colour messages form one contiguous range, which a single AFX_WM_CTLCOLOR entry
    // serves.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        HWND hCtl = reinterpret_cast<HWND>(lParam);
        CWnd* pChild = FromHandlePermanent(hCtl);
        // The control itself gets the first chance (reflection); pChild != this keeps a control
        // from reflecting its own message to itself.
        if (pChild != nullptr && pChild != this &&
            pChild->OnChildNotify(message, wParam, lParam, pResult))
            return TRUE;
        const AFX_MSGMAP_ENTRY* e = FindEntry(AFX_WM_CTLCOLOR, 0, 0);
        if (e == nullptr)
            return FALSE;
        typedef HBRUSH (CWnd::*Fn)(CDC*, CWnd*, UINT);
        HBRUSH hbr = (this->*AfxFromPmsg<Fn>(e->pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(hCtl),
            message - WM_CTLCOLORMSGBOX);
        *pResult = reinterpret_cast<LRESULT>(hbr);
        return TRUE;
    }

    const AFX_MSGMAP_ENTRY* e = FindEntry(message, 0, 0);
    if (e == nullptr)
        return FALSE;
    const AFX_PMSG pfn = e->pfn;
    // Sign-extended: negative while the mouse is captured above or left of the window.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    // The entry's signature decides how wParam and lParam are unpacked; an unknown signature
    // counts as unhandled.
    switch (e->nSig) {
    case AfxSig_vv:
        (this->*pfn)();
        break;
    case AfxSig_is:
        lResult = (this->*AfxFromPmsg<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bD:
        lResult = (this->*AfxFromPmsg<BOOL (CWnd::*)(CDC*)>(pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_vwii:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, int, int)>(pfn))(
            static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vbw:
        (this->*AfxFromPmsg<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam),
                                                                   static_cast<UINT>(lParam));
        break;
    case AfxSig_vTimer:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT_PTR)>(pfn))(static_cast<UINT_PTR>(wParam));
        break;
    case AfxSig_vW:
        (this->*AfxFromPmsg<void (CWnd::*)(CWnd*)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(message == WM_CAPTURECHANGED ? lParam
                                                                           : static_cast<LPARAM>(wParam))));
        break;
    case AfxSig_vwww:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(
            static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_wv:
        lResult = (this->*AfxFromPmsg<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_vwp:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), point);
        break;
    case AfxSig_bwsp:
        lResult = (this->*AfxFromPmsg<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
            LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point);
        break;
    case AfxSig_bWww:
        lResult = (this->*AfxFromPmsg<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwwx:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), static_cast<UINT>(static_cast<short>(HIWORD(wParam))),
            static_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vWp:
        (this->*AfxFromPmsg<void (CWnd::*)(CWnd*, CPoint)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), point);
        break;
    case AfxSig_bHELPINFO:
        lResult = (this->*AfxFromPmsg<BOOL (CWnd::*)(HELPINFO*)>(pfn))(
            reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_lwl:
        lResult = (this->*AfxFromPmsg<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    default:
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Control events

const AFX_EVENTSINKMAP* CWnd::GetEventSinkMap() const
{
    return GetThisEventSinkMap();
}

const AFX_EVENTSINKMAP* CWnd::GetThisEventSinkMap()
{
    // CWnd has no sink map, so the walk in OnControlEvent ends here.
    return nullptr;
}

BOOL CWnd::OnControlEvent(UINT nCtlID, DISPID dispid, const AFX_EVENT_PARAM* pParams, int nCount)
{
    for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        // A negative nArgs marks the end of an entry table.
        for (const AFX_EVENTSINKMAP_ENTRY* e = map->lpEntries; e->nArgs >= 0; ++e) {
            // Id, dispid and argument count must all match; an entry for the same event with
            // another count is skipped.
            if (e->nCtlID == nCtlID && e->dispid == dispid && e->nArgs == nCount) {
                e->pfnInvoke(this, e->pfn, pParams);
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL AfxDispatchControlEvent(HWND hControl, DISPID dispid, const AFX_EVENT_PARAM* pParams, int nCount)
{
    return CWnd::DispatchControlEvent(hControl, dispid, pParams, nCount);
}

BOOL CWnd::DispatchControlEvent(HWND hControl, DISPID dispid, const AFX_EVENT_PARAM* pParams, int nCount)
{
    HWND hContainer = ::GetParent(hControl);
    // The container is the control's parent, looked up in any module; the scope below then runs in
    // the container's module and restores the previous one on every exit, exceptions included.
    CWnd* pContainer = hContainer != nullptr ? LookupAnyModule(hContainer) : nullptr;
    // Without a mapped container the event is not handled.
    if (pContainer == nullptr)
        return FALSE;
    AFX_MAINTAIN_STATE state(pContainer->m_pModuleState);
    try {
        return pContainer->OnControlEvent(static_cast<UINT>(::GetDlgCtrlID(hControl)), dispid, pParams, nCount);
    } catch (CException* e) {
        AfxReportCaughtException(e);
    } catch (...) {
        AfxReportUnknownException();
    }
    // After a reported exception the event counts as handled.
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Device contexts

CDC* CWnd::GetDC()
{
    const CWnd* self = Opaque(this);
    // Null-safe like GetSafeHwnd; a window-less object has no DC to give.
    if (self == nullptr || self->m_hWnd == nullptr)
        return nullptr;
    HDC hDC = ::GetDC(m_hWnd);
    // The DC must be given back through ReleaseDC.
    return hDC != nullptr ? CDC::FromHandle(hDC) : nullptr;
}

CDC* CWnd::GetWindowDC()
{
    // Covers the whole window, non-client area included.
    if (m_hWnd == nullptr)
        return nullptr;
    HDC hDC = ::GetWindowDC(m_hWnd);
    return hDC != nullptr ? CDC::FromHandle(hDC) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (pDC == nullptr)
        return 0;
    // Released against this object's own window; a null pointer gives 0.
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}
