/*
 * Routes a window object's automation calls to a control. One map shared by the whole process
 * binds window objects to windowless controls and their client rectangles. GetDispatch and
 * GetClientRect consult that map first and fall back to the real window only when the object has
 * no binding. InvokeHelper builds a dispatch driver from GetDispatch and forwards its variable
 * arguments to it.
 */
#include "COleControlSite.h"

#include <map>

#include "COleDispatchDriver.h"
#include "CWnd.h"

namespace {

struct WindowlessBinding
{
    IDispatch* pDispatch;
    RECT rcClient;
};

// A function-local static is made on first use, so any caller sees a constructed map whatever the
// initialization order.
std::map<const CWnd*, WindowlessBinding>& Bindings()
{
    static std::map<const CWnd*, WindowlessBinding> bindings;
    return bindings;
}

}  // namespace

UINT COleControlSite::GetDispatchMessage()
{
    // Registered once, on the first call; 0 when registration fails.
    static const UINT nMessage = ::RegisterWindowMessageA("TrxControlDispatch");
    return nMessage;
}

void COleControlSite::AttachWindowless(CWnd* pWnd, IDispatch* pDispatch, const RECT& rcClient)
{
    if (pWnd == nullptr)
        return;
    // Binding a null dispatch interface is the same as detaching.
    if (pDispatch == nullptr) {
        DetachWindowless(pWnd);
        return;
    }
    // Inserts a new binding, or overwrites an existing one for the same object.
    Bindings()[pWnd] = WindowlessBinding{ pDispatch, rcClient };
}

void COleControlSite::DetachWindowless(CWnd* pWnd)
{
    Bindings().erase(pWnd);
}

BOOL COleControlSite::SetWindowlessRect(CWnd* pWnd, const RECT& rcClient)
{
    auto it = Bindings().find(pWnd);
    if (it == Bindings().end())
        return FALSE;
    it->second.rcClient = rcClient;
    return TRUE;
}

IDispatch* COleControlSite::GetDispatch(const CWnd* pWnd)
{
    if (pWnd == nullptr)
        return nullptr;
    auto it = Bindings().find(pWnd);
    if (it != Bindings().end()) {
        // The binding does not own the interface, so the caller's reference is added here.
        it->second.pDispatch->AddRef();
        return it->second.pDispatch;
    }
    // A window that is destroyed or missing, or a message that was never registered, gives null
    // without sending anything.
    if (pWnd->m_hWnd == nullptr || !::IsWindow(pWnd->m_hWnd) || GetDispatchMessage() == 0)
        return nullptr;
    // A window that does not handle the message answers 0, which becomes null.
    return reinterpret_cast<IDispatch*>(::SendMessageA(pWnd->m_hWnd, GetDispatchMessage(), 0, 0));
}

BOOL COleControlSite::GetClientRect(const CWnd* pWnd, LPRECT lpRect)
{
    if (lpRect == nullptr)
        return FALSE;
    ::SetRectEmpty(lpRect);
    if (pWnd == nullptr)
        return FALSE;
    auto it = Bindings().find(pWnd);
    if (it != Bindings().end()) {
        *lpRect = it->second.rcClient;
        return TRUE;
    }
    // With no binding, the real window's rectangle is used; the rectangle stays empty when that
    // fails.
    return pWnd->m_hWnd != nullptr && ::GetClientRect(pWnd->m_hWnd, lpRect);
}

// CWnd's automation call lives here, with the rest of the automation plumbing.
void CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...)
{
    COleDispatchDriver driver(COleControlSite::GetDispatch(this));
    va_list argList;
    va_start(argList, pbParamInfo);
    try {
        driver.InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        // va_end runs before the rethrow, so va_start is matched on both paths.
        va_end(argList);
        throw;
    }
    va_end(argList);
}
