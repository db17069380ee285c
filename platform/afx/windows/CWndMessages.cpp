// CWnd: commands, notifications and their reflection, pre-translation, data exchange and the
// default message handlers.
#include "CWnd.h"

#include "AFX_THREAD_STATE.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CScrollBar.h"

// ---------------------------------------------------------------------------------------
// Commands, notifications and reflection

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // lParam holds the control's handle when a control sent the command. It is null for a menu
    // item or accelerator. Example: a button click arrives with the button's ID in the low word
    // and BN_CLICKED in the high word.
    const UINT nID = LOWORD(wParam);
    HWND hCtl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hCtl != nullptr) {
        // Controls changed by DoDataExchange send notifications, and those are swallowed so
        // handlers do not react to programmatic updates.
        if (m_bInUpdateData)
            return TRUE;   // dropped while the controls are being exchanged
        // Only a control with a permanent CWnd object gets the first chance through reflection.
        // The check pChild != this prevents a window from reflecting to itself.
        CWnd* pChild = FromHandlePermanent(hCtl);
        if (pChild != nullptr && pChild != this &&
            pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    } else {
        // Menu and accelerator commands match entries registered under CN_COMMAND instead of a
        // notification code.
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
    // The ID is taken from the sender's handle when it exists. idFrom is used only for a sender
    // with no window.
    const UINT nID = hFrom != nullptr ? static_cast<UINT>(::GetDlgCtrlID(hFrom))
                                      : static_cast<UINT>(pNMHDR->idFrom);
    // Bundles the result pointer and the header so DispatchCmdEntry can hand both to notify
    // handlers.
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
        // Reflected command entries are keyed by the notification code, for example BN_CLICKED,
        // and not by the control ID.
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
        // The handler always gets a place to write its result, even when the caller passed no
        // pResult.
        LRESULT dummy = 0;
        (this->*AfxFromPmsg<void (CWnd::*)(NMHDR*, LRESULT*)>(e->pfn))(
            pNMHDR, pResult != nullptr ? pResult : &dummy);
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + AFX_WM_CTLCOLOR, 0, 0);
        if (e == nullptr)
            return FALSE;
        // The offset from WM_CTLCOLORMSGBOX follows the CTLCOLOR_MSGBOX to CTLCOLOR_STATIC order,
        // so the handler receives the control-type index.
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
    // The entry's signature decides the argument list. An unknown signature counts as not handled,
    // and the search goes on.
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
        // Only this signature passes on the handler's own answer. A FALSE return lets the search
        // in OnCmdMsg continue.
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
    // Notifications are matched on their NMHDR code, for example NM_CLICK, instead of CN_NOTIFY.
    if (nCode == CN_NOTIFY) {
        nMessage = WM_NOTIFY;
        nEntryCode = static_cast<AFX_NOTIFY*>(pExtra)->pNMHDR->code;
    }
    // Maps are searched from the most derived class toward its bases. The first match that handles
    // the message wins, so a derived class overrides a base entry for the same ID.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            // An entry covers the ID range [nID, nLastID], so one range entry can serve a block of
            // IDs.
            if (e->nMessage != nMessage || e->nCode != nEntryCode || nID < e->nID || nID > e->nLastID)
                continue;
            // A non-null pHandlerInfo turns the call into a query, and no handler runs.
            if (pHandlerInfo != nullptr)
                return TRUE;   // asked only whether there is a handler
            if (DispatchCmdEntry(e, nID, nCode, pExtra))
                return TRUE;
            // ON_NOTIFY_EX answered FALSE: later entries and bases may take it
        }
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------
// Pre-translation

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Set once some window on the path has relayed the message to its tip. Outer windows are then
    // told to pop their own tips instead of showing one for the same child.
    BOOL bToolTaken = FALSE;
    // The walk starts at the message's target and goes outward, so inner windows get the message
    // before their parents.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->m_bToolTips && pWnd->RelayToolTipMessage(pMsg, bToolTaken))
            bToolTaken = TRUE;
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // The walk stops at hWndStop or at the first top-level window. It also stops when a
        // handler destroyed the window, because ::GetParent on a dead handle is then avoided.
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
    // The previous value is restored rather than FALSE, so a nested UpdateData does not end the
    // outer call's notification suppression.
    const BOOL bPrevious = m_bInUpdateData;
    m_bInUpdateData = TRUE;
    BOOL bOK = FALSE;
    try {
        // Any exception from DoDataExchange is reported here and turned into a FALSE return.
        // Callers only see whether the exchange completed.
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
    // Default runs first, while m_hWnd is still valid. Then the object is detached from the
    // handle. PostNcDestroy comes last because it may delete the object, so no member is touched
    // after it.
    Default();
    // The window is gone: no more routing, the object may delete itself.
    m_pfnSuper = nullptr;
    RemoveFromMaps();
    m_hWnd = nullptr;
    PostNcDestroy();
}
