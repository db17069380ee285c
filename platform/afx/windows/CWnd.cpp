#include "CWnd.h"

#include "AFX_MAINTAIN_STATE.h"
#include "AFX_THREAD_STATE.h"
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CFont.h"
#include "CMenu.h"
#include "CRgn.h"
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
    return AfxGetThreadState()->m_mapHWND.LookupPermanent(hWnd);
}

// Hides from the optimiser that `this` cannot be null, so the safe getters stay safe.
template <class T>
const T* Opaque(const T* p)
{
    __asm__("" : "+r"(p));
    return p;
}

int g_nWaitCursorCount = 0;
HCURSOR g_hcurWaitRestore = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------
// Exception barrier shared by the window procedure, the modal loops and the hooks

LRESULT AfxReportCaughtException(CException* e)
{
    if (e == nullptr)
        return 0;
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_OK | MB_ICONERROR);
    e->Delete();
    return 0;
}

void AfxReportUnknownException()
{
    AfxMessageBox(kUnexpectedError, MB_OK | MB_ICONERROR);
}

// ---------------------------------------------------------------------------------------
// Objects and handles

IMPLEMENT_DYNCREATE(CWnd, CObject)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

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
    if (m_bPseudo)
        return;
    if (m_hWnd != nullptr && LookupAnyModule(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);   // its messages reach only this class's level of handlers
    if (m_hWnd != nullptr && LookupAnyModule(m_hWnd) == this)
        RemoveFromMaps();
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (thread->m_pWndInit == this)
        thread->m_pWndInit = nullptr;
}

HWND CWnd::GetSafeHwnd() const
{
    const CWnd* self = Opaque(this);
    return self == nullptr ? nullptr : self->m_hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    CWnd* pWnd = LookupAnyModule(hWnd);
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
    CHandleMap<HWND, CWnd>& map = AfxGetThreadState()->m_mapHWND;
    if (CWnd* pWnd = map.LookupTemporary(hWnd))
        return pWnd;
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    return map.AddTemporary(hWnd, pWnd, AfxNextTemporarySerial());
}

void CWnd::AttachToModule(HWND hWnd)
{
    m_hWnd = hWnd;
    m_pModuleState = AfxGetModuleState();
    AfxGetThreadState()->m_mapHWND.SetPermanent(hWnd, this);
}

void CWnd::RemoveFromMaps()
{
    AfxGetThreadState()->m_mapHWND.RemovePermanent(m_hWnd, this);
    DestroyToolTips();
}

BOOL CWnd::Attach(HWND hWnd)
{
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
    AttachToModule(hWnd);
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    m_pfnSuper = old == AfxWndProc ? nullptr : old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hParent = pParent->GetSafeHwnd();
    if (hParent == nullptr)
        return FALSE;
    HWND hCtl = ::GetDlgItem(hParent, static_cast<int>(nID));
    return hCtl != nullptr && SubclassWindow(hCtl);
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

// ---------------------------------------------------------------------------------------
// Creation

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (code == HCBT_CREATEWND && thread->m_pWndInit != nullptr) {
        CWnd* pWnd = thread->m_pWndInit;
        thread->m_pWndInit = nullptr;
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        pWnd->AttachToModule(hWnd);
        try {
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
    return ::CallNextHookEx(thread->m_hHookCbt, code, wParam, lParam);
}

void CWnd::HookWindowCreate()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (thread->m_hHookCbt == nullptr)
        thread->m_hHookCbt = ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, nullptr,
                                                 ::GetCurrentThreadId());
    thread->m_pWndInit = this;
}

BOOL CWnd::UnhookWindowCreate()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (thread->m_pWndInit != nullptr) {
        thread->m_pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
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
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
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
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
        return FALSE;
    AfxInitCommonControls();
    HookWindowCreate();
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    UnhookWindowCreate();
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// ---------------------------------------------------------------------------------------
// Window procedure

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = LookupAnyModule(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

    AFX_THREAD_STATE* thread = AfxGetThreadState();
    AfxEnterLibrary();
    AFX_MODULE_STATE* previousState = AfxSetModuleState(pWnd->m_pModuleState);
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
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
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
    static const AFX_MSGMAP map = { nullptr, &entries[0] };
    return &map;
}

const AFX_MSGMAP_ENTRY* CWnd::FindEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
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
        if (pNMHDR == nullptr || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        HWND hCtl = reinterpret_cast<HWND>(lParam);
        CWnd* pChild = FromHandlePermanent(hCtl);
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
// Commands, notifications and reflection

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    HWND hCtl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hCtl != nullptr) {
        if (m_bInUpdateData)
            return TRUE;   // dropped while the controls are being exchanged
        CWnd* pChild = FromHandlePermanent(hCtl);
        if (pChild != nullptr && pChild != this &&
            pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    } else {
        nCode = CN_COMMAND;   // menu or accelerator
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (m_bInUpdateData) {
        *pResult = 0;
        return TRUE;
    }
    HWND hFrom = pNMHDR->hwndFrom;
    CWnd* pChild = FromHandlePermanent(hFrom);
    if (pChild != nullptr && pChild != this &&
        pChild->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    const UINT nID = hFrom != nullptr ? static_cast<UINT>(::GetDlgCtrlID(hFrom))
                                      : static_cast<UINT>(pNMHDR->idFrom);
    AFX_NOTIFY notify = { pResult, pNMHDR };
    return OnCmdMsg(nID, CN_NOTIFY, &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (e == nullptr)
            return FALSE;
        (this->*e->pfn)();
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_NOTIFY, pNMHDR->code, 0);
        if (e == nullptr)
            return FALSE;
        LRESULT dummy = 0;
        (this->*AfxFromPmsg<void (CWnd::*)(NMHDR*, LRESULT*)>(e->pfn))(
            pNMHDR, pResult != nullptr ? pResult : &dummy);
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + AFX_WM_CTLCOLOR, 0, 0);
        if (e == nullptr)
            return FALSE;
        HBRUSH hbr = (this->*AfxFromPmsg<HBRUSH (CWnd::*)(CDC*, UINT)>(e->pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message - WM_CTLCOLORMSGBOX);
        if (hbr == nullptr)
            return FALSE;   // the parent decides
        if (pResult != nullptr)
            *pResult = reinterpret_cast<LRESULT>(hbr);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::DispatchCmdEntry(const AFX_MSGMAP_ENTRY* e, UINT nID, int nCode, void* pExtra)
{
    switch (e->nSig) {
    case AfxSig_vv:
        (this->*e->pfn)();
        return TRUE;
    case AfxSig_vw:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT)>(e->pfn))(nID);
        return TRUE;
    case AfxSig_cmdui:
        (this->*AfxFromPmsg<void (CWnd::*)(CCmdUI*)>(e->pfn))(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    case AfxSig_vNMHDRpl: {
        AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(pExtra);
        (this->*AfxFromPmsg<void (CWnd::*)(NMHDR*, LRESULT*)>(e->pfn))(n->pNMHDR, n->pResult);
        return TRUE;
    }
    case AfxSig_vwNMHDRpl: {
        AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(pExtra);
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, NMHDR*, LRESULT*)>(e->pfn))(nID, n->pNMHDR,
                                                                                 n->pResult);
        return TRUE;
    }
    case AfxSig_bwNMHDRpl: {
        AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(pExtra);
        return (this->*AfxFromPmsg<BOOL (CWnd::*)(UINT, NMHDR*, LRESULT*)>(e->pfn))(
            nID, n->pNMHDR, n->pResult);
    }
    default:
        return FALSE;
    }
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    UINT nMessage = WM_COMMAND;
    UINT nEntryCode = static_cast<UINT>(nCode);
    if (nCode == CN_NOTIFY) {
        nMessage = WM_NOTIFY;
        nEntryCode = static_cast<AFX_NOTIFY*>(pExtra)->pNMHDR->code;
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != nMessage || e->nCode != nEntryCode || nID < e->nID || nID > e->nLastID)
                continue;
            if (pHandlerInfo != nullptr)
                return TRUE;   // asked only whether there is a handler
            if (DispatchCmdEntry(e, nID, nCode, pExtra))
                return TRUE;
            // ON_NOTIFY_EX answered FALSE: later entries and bases may take it
        }
    }
    return FALSE;
}

const AFX_EVENTSINKMAP* CWnd::GetEventSinkMap() const
{
    return GetThisEventSinkMap();
}

const AFX_EVENTSINKMAP* CWnd::GetThisEventSinkMap()
{
    return nullptr;
}

BOOL CWnd::OnControlEvent(UINT nCtlID, DISPID dispid, const AFX_EVENT_PARAM* pParams, int nCount)
{
    for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_EVENTSINKMAP_ENTRY* e = map->lpEntries; e->nArgs >= 0; ++e) {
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
    CWnd* pContainer = hContainer != nullptr ? LookupAnyModule(hContainer) : nullptr;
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
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Pre-translation

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    BOOL bToolTaken = FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->m_bToolTips && pWnd->RelayToolTipMessage(pMsg, bToolTaken))
            bToolTaken = TRUE;
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop || !::IsWindow(hWnd) || !(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            break;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------
// Data exchange

void CWnd::DoDataExchange(CDataExchange* pDX)
{
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    const BOOL bPrevious = m_bInUpdateData;
    m_bInUpdateData = TRUE;
    BOOL bOK = FALSE;
    try {
        DoDataExchange(&dx);
        bOK = TRUE;
    } catch (CException* e) {
        AfxReportCaughtException(e);   // a user exception was told already
    } catch (...) {
        AfxReportUnknownException();
    }
    m_bInUpdateData = bPrevious;
    return bOK;
}

// ---------------------------------------------------------------------------------------
// Default handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

void CWnd::OnNcDestroy()
{
    Default();
    // The window is gone: no more routing, the object may delete itself.
    m_pfnSuper = nullptr;
    RemoveFromMaps();
    m_hWnd = nullptr;
    PostNcDestroy();
}

// ---------------------------------------------------------------------------------------
// Relatives

CWnd* CWnd::GetOwner() const
{
    if (m_hWndOwner != nullptr)
        return FromHandle(m_hWndOwner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    m_hWndOwner = pOwnerWnd->GetSafeHwnd();
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) {
        HWND hParent = ::GetParent(hWnd);
        if (hParent == nullptr)
            break;
        hWnd = hParent;
    }
    return FromHandle(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}

CWnd* CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    return FromHandle(AfxGetSafeOwnerHandle(pParent->GetSafeHwnd(), pWndTop));
}

HWND AfxGetSafeOwnerHandle(HWND hParent, HWND* phWndTop)
{
    HWND hWnd = hParent;
    HWND hTop = nullptr;
    if (hWnd != nullptr) {
        while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            hWnd = ::GetParent(hWnd);
        hTop = hWnd != nullptr ? ::GetAncestor(hWnd, GA_ROOTOWNER) : nullptr;
    } else {
        HWND hActive = ::GetActiveWindow();
        if (hActive != nullptr) {
            hTop = ::GetAncestor(hActive, GA_ROOT);
            if (hTop == nullptr)
                hTop = hActive;
            hWnd = ::GetLastActivePopup(hTop);
        }
    }
    if (phWndTop != nullptr)
        *phWndTop = hTop;
    return hWnd;
}

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID));
}

BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }

// ---------------------------------------------------------------------------------------
// State

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }

namespace {

BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongA(hWnd, nIndex));
    const DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNew)
        return FALSE;
    ::SetWindowLongA(hWnd, nIndex, static_cast<LONG>(dwNew));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | nFlags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

// ---------------------------------------------------------------------------------------
// Texts

int CWnd::GetWindowText(LPSTR lpszString, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszString, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    const int nLen = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

void CWnd::SetWindowText(LPCSTR lpszString)
{
    ::SetWindowTextA(m_hWnd, lpszString);
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND hCtl = ::GetDlgItem(m_hWnd, nID);
    if (hCtl == nullptr)
        return 0;
    const int nLen = ::GetWindowTextLengthA(hCtl);
    ::GetWindowTextA(hCtl, rString.GetBufferSetLength(nLen), nLen + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const
{
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    return hFont != nullptr ? CFont::FromHandle(hFont) : nullptr;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// ---------------------------------------------------------------------------------------
// Geometry

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

int CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    return ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                 lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    HWND hOwner = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    RECT rcArea;
    if (hOwner != nullptr && (GetStyle() & WS_CHILD) == 0)
        ::GetWindowRect(hOwner, &rcArea);
    else if (hOwner != nullptr)
        ::GetClientRect(hOwner, &rcArea);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    const int x = (rcArea.left + rcArea.right - (rc.right - rc.left)) / 2;
    const int y = (rcArea.top + rcArea.bottom - (rc.bottom - rc.top)) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------------------------------
// Painting

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate,
                          prgnUpdate != nullptr ? static_cast<HRGN>(prgnUpdate->GetSafeHandle()) : nullptr,
                          flags);
}

void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

CDC* CWnd::GetDC()
{
    const CWnd* self = Opaque(this);
    if (self == nullptr || self->m_hWnd == nullptr)
        return nullptr;
    HDC hDC = ::GetDC(m_hWnd);
    return hDC != nullptr ? CDC::FromHandle(hDC) : nullptr;
}

CDC* CWnd::GetWindowDC()
{
    if (m_hWnd == nullptr)
        return nullptr;
    HDC hDC = ::GetWindowDC(m_hWnd);
    return hDC != nullptr ? CDC::FromHandle(hDC) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (pDC == nullptr)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// ---------------------------------------------------------------------------------------
// Messages, timers, cursor

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessageA(m_hWnd, lpMsg); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

void CWnd::BeginWaitCursor()
{
    if (g_nWaitCursorCount++ == 0)
        g_hcurWaitRestore = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

void CWnd::EndWaitCursor()
{
    if (g_nWaitCursorCount > 0 && --g_nWaitCursorCount == 0)
        ::SetCursor(g_hcurWaitRestore != nullptr ? g_hcurWaitRestore : ::LoadCursorA(nullptr, IDC_ARROW));
}

void CWnd::RestoreWaitCursor()
{
    if (g_nWaitCursorCount > 0)
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

// ---------------------------------------------------------------------------------------
// Scrolling

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax - (info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0);
    return nLimit < info.nMin ? info.nMin : nLimit;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    ::ShowScrollBar(m_hWnd, nBar, bEnable);
    ::EnableScrollBar(m_hWnd, static_cast<UINT>(nBar), bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// ---------------------------------------------------------------------------------------
// Tool tips, bars, menus

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    const BOOL bOld = m_bToolTips;
    m_bToolTips = bEnable;
    if (m_hWndToolTip != nullptr) {
        if (!bEnable)
            ::SendMessageA(m_hWndToolTip, TTM_POP, 0, 0);
        ::SendMessageA(m_hWndToolTip, TTM_ACTIVATE, bEnable, 0);
    }
    return bOld;
}

BOOL CWnd::RelayToolTipMessage(const MSG* pMsg, BOOL bTaken)
{
    const bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    if ((!bMouse && !bKey) || m_hWnd == nullptr)
        return FALSE;
    // The tool is the window under the mouse itself, as the tip window checks it again by
    // the cursor's position before it shows.
    HWND hTool = nullptr;
    if (bMouse && !bTaken && pMsg->hwnd != m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd))
        hTool = pMsg->hwnd;
    if (hTool == nullptr) {
        if (m_hWndToolTip != nullptr)
            ::SendMessageA(m_hWndToolTip, TTM_POP, 0, 0);
        return FALSE;
    }
    if (m_hWndToolTip == nullptr) {
        AfxInitCommonControls();
        // Owned by this window's top-level window; destroyed with this window's object.
        m_hWndToolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                          AfxGetInstanceHandle(), nullptr);
        if (m_hWndToolTip == nullptr)
            return FALSE;
        ::SendMessageA(m_hWndToolTip, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    if (hTool != m_hWndTool) {
        TTTOOLINFOA ti = {};
        ti.cbSize = sizeof ti;
        ti.hwnd = m_hWnd;
        if (m_hWndTool != nullptr) {
            ti.uId = reinterpret_cast<UINT_PTR>(m_hWndTool);
            ::SendMessageA(m_hWndToolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
        }
        ti.uFlags = TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(hTool);
        ti.lpszText = LPSTR_TEXTCALLBACKA;
        if (!::SendMessageA(m_hWndToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti))) {
            m_hWndTool = nullptr;
            return FALSE;
        }
        m_hWndTool = hTool;
    }
    ::SendMessageA(m_hWndToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
    return TRUE;
}

void CWnd::DestroyToolTips()
{
    if (m_hWndToolTip != nullptr && ::IsWindow(m_hWndToolTip))
        ::DestroyWindow(m_hWndToolTip);
    m_hWndToolTip = nullptr;
    m_hWndTool = nullptr;
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver)
{
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    int y = rcClient.top;
    HWND hLeftOver = nullptr;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        const UINT nID = static_cast<UINT>(::GetDlgCtrlID(hChild));
        if (nID == nIDLeftOver)
            hLeftOver = hChild;
        if (nID < nIDFirst || nID > nIDLast || !::IsWindowVisible(hChild))
            continue;
        RECT rc;
        ::GetWindowRect(hChild, &rc);
        const int cy = rc.bottom - rc.top;
        ::SetWindowPos(hChild, nullptr, rcClient.left, y, rcClient.right - rcClient.left, cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        y += cy;
    }
    if (hLeftOver != nullptr)
        ::SetWindowPos(hLeftOver, nullptr, rcClient.left, y, rcClient.right - rcClient.left,
                       rcClient.bottom - y, SWP_NOZORDER | SWP_NOACTIVATE);
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu()); }
