// CWnd: relatives, state, texts, geometry, painting, timers and cursor, scrolling, tool tips,
// control bars and menus.
#include "CWnd.h"

#include "AFX_THREAD_STATE.h"
#include "AfxMessageBox.h"
#include "CDC.h"
#include "CFont.h"
#include "CMenu.h"
#include "CRgn.h"
#include "CWinApp.h"

#include <commctrl.h>

namespace {

// Nesting depth of BeginWaitCursor and EndWaitCursor calls. It is one file-scope counter shared by
// every CWnd, not kept per window. Only the outermost Begin swaps the cursor, and only the
// matching last End restores it.
int g_nWaitCursorCount = 0;
// The cursor that was current when the outermost BeginWaitCursor ran. EndWaitCursor falls back to
// the arrow cursor when this is null.
HCURSOR g_hcurWaitRestore = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------
// Relatives

CWnd* CWnd::GetOwner() const
{
    // An owner stored by SetOwner wins. Otherwise the parent stands in as owner, so a window with
    // no stored owner reports its parent.
    if (m_hWndOwner != nullptr)
        return FromHandle(m_hWndOwner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // Only the handle is kept, and GetOwner maps it back through FromHandle on each call. Storing
    // a null handle makes GetOwner fall back to the parent again.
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
    // Climbs only while the current window carries WS_CHILD. It stops at the first popup or
    // overlapped window. Example: an edit control inside a child pane of a popup dialog climbs
    // edit, then pane, then dialog, and returns the dialog.
    while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) {
        HWND hParent = ::GetParent(hWnd);
        // A child with no parent ends the climb and is itself returned rather than null.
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
    // With a parent given, the code leaves the child chain for its first non-child window. It then
    // reports that window's root owner, taken through both the parent and owner chains, as the
    // top.
    if (hWnd != nullptr) {
        while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            hWnd = ::GetParent(hWnd);
        hTop = hWnd != nullptr ? ::GetAncestor(hWnd, GA_ROOTOWNER) : nullptr;
    } else {
        // With no parent, the top is the root of the active window. The owner returned is that
        // root's last active popup, so a new box is owned by an already open modal popup rather
        // than hidden behind it. With no active window, both results stay null.
        HWND hActive = ::GetActiveWindow();
        if (hActive != nullptr) {
            hTop = ::GetAncestor(hActive, GA_ROOT);
            if (hTop == nullptr)
                hTop = hActive;
            // GetLastActivePopup returns hTop itself when it has no active popup.
            hWnd = ::GetLastActivePopup(hTop);
        }
    }
    // phWndTop is optional and is written even when the result is null.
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
    // Setting GWLP_ID returns the previous ID, which is narrowed to int here.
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
    // Example: if dwStyle already has WS_BORDER, then removing and adding WS_BORDER gives dwNew ==
    // dwStyle. The call then returns FALSE and neither sets the long nor repositions.
    const DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNew)
        return FALSE;
    ::SetWindowLongA(hWnd, nIndex, static_cast<LONG>(dwNew));
    // SWP_FRAMECHANGED is sent only when the caller passes nonzero flags. With 0, the new bits are
    // stored but the non-client frame is not recalculated here.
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
    // The buffer is sized from the reported length, and nLen + 1 leaves room for the terminator
    // GetWindowTextA writes. ReleaseBuffer then settles the CString length after the copy.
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
    // Cleared first, so a missing control yields an empty string and a return of 0.
    rString.Empty();
    HWND hCtl = ::GetDlgItem(m_hWnd, nID);
    if (hCtl == nullptr)
        return 0;
    const int nLen = ::GetWindowTextLengthA(hCtl);
    ::GetWindowTextA(hCtl, rString.GetBufferSetLength(nLen), nLen + 1);
    rString.ReleaseBuffer();
    // Returns the length after ReleaseBuffer rather than nLen.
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
    // WM_GETFONT returns null while the control uses the system font. In that case this returns
    // null instead of wrapping a handle.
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
    // ::GetParent yields the owner for a popup. A top-level window is centred over the owner's
    // window rectangle, which is in screen coordinates. A child window is centred over its
    // parent's client rectangle, in the client coordinates SetWindowPos expects for children. With
    // no owner, the window is centred in the desktop work area.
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
    // Only the window's size is taken from rc, so its own screen position does not matter.
    // Example: an area from 0 to 1000 and a window 300 wide give x = (0 + 1000 - 300) / 2 = 350.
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
    // The region is optional and is passed as a null HRGN when absent.
    return ::RedrawWindow(m_hWnd, lpRectUpdate,
                          prgnUpdate != nullptr ? static_cast<HRGN>(prgnUpdate->GetSafeHandle()) : nullptr,
                          flags);
}

// WM_SETREDRAW with FALSE stops repainting until it is sent again with TRUE. The caller then
// normally invalidates the window so the skipped changes appear.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }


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
    // Post-increment: only the 0 to 1 step loads the wait cursor and saves the previous one. Inner
    // calls just count.
    if (g_nWaitCursorCount++ == 0)
        g_hcurWaitRestore = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

void CWnd::EndWaitCursor()
{
    // Unbalanced End calls cannot drive the count below zero. The saved cursor comes back only
    // when the count returns to 0.
    if (g_nWaitCursorCount > 0 && --g_nWaitCursorCount == 0)
        ::SetCursor(g_hcurWaitRestore != nullptr ? g_hcurWaitRestore : ::LoadCursorA(nullptr, IDC_ARROW));
}

void CWnd::RestoreWaitCursor()
{
    // Puts the hourglass back while a wait is active, for example after a dialog changed the
    // cursor. The count is left unchanged.
    if (g_nWaitCursorCount > 0)
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

// ---------------------------------------------------------------------------------------
// Scrolling

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    // cbSize and fMask are filled here, so callers pass an otherwise uninitialised SCROLLINFO.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // The new position returned by ::SetScrollInfo is discarded, and this always reports TRUE.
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
    // The limit is the highest position at which a whole page still fits. Example: nMin 0, nMax
    // 99, nPage 10 give 99 - 9 = 90. With nPage 0 the limit is nMax.
    int nLimit = info.nMax - (info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0);
    // Clamped to nMin when the page is larger than the range. Example: nMax 5 with nPage 10 gives
    // -4, which becomes nMin 0.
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
    // The old flag is returned. WalkPreTranslateTree reads m_bToolTips before relaying any message
    // to this window.
    const BOOL bOld = m_bToolTips;
    m_bToolTips = bEnable;
    if (m_hWndToolTip != nullptr) {
        // A tip that is currently shown is popped before deactivation, so it does not stay on
        // screen.
        if (!bEnable)
            ::SendMessageA(m_hWndToolTip, TTM_POP, 0, 0);
        ::SendMessageA(m_hWndToolTip, TTM_ACTIVATE, bEnable, 0);
    }
    return bOld;
}

BOOL CWnd::RelayToolTipMessage(const MSG* pMsg, BOOL bTaken)
{
    // Only mouse and keyboard messages are relayed. Any other message leaves the tip untouched.
    const bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    if ((!bMouse && !bKey) || m_hWnd == nullptr)
        return FALSE;
    // The tool is the window under the mouse itself, as the tip window checks it again by
    // the cursor's position before it shows.
    HWND hTool = nullptr;
    // A tool is picked only for a mouse message aimed at a descendant of this window, never at
    // this window itself. bTaken is set when an inner window already relayed the message, so only
    // the innermost enabled window shows a tip.
    if (bMouse && !bTaken && pMsg->hwnd != m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd))
        hTool = pMsg->hwnd;
    if (hTool == nullptr) {
        // Keyboard input, or a move off the children, hides any shown tip.
        if (m_hWndToolTip != nullptr)
            ::SendMessageA(m_hWndToolTip, TTM_POP, 0, 0);
        return FALSE;
    }
    if (m_hWndToolTip == nullptr) {
        // The tip window is created lazily on the first hover over a child. Its owner is this
        // window, so Windows destroys it with this window. A maximum width enables wrapping onto
        // several lines.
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
    // Only one tool is registered at a time. When the hovered child changes, the old child is
    // removed and the new one added. TTF_IDISHWND makes the tool cover the child's whole area, and
    // the callback text is requested each time the tip shows.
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
            // By this point the old tool is already deleted, so clearing m_hWndTool keeps it in
            // step with the tip control's empty tool list.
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
    // The tip may already be gone, since it is destroyed along with its owner. Both fields are
    // reset either way, so a later hover starts fresh.
    if (m_hWndToolTip != nullptr && ::IsWindow(m_hWndToolTip))
        ::DestroyWindow(m_hWndToolTip);
    m_hWndToolTip = nullptr;
    m_hWndTool = nullptr;
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver)
{
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    // Visible children with IDs in [nIDFirst, nIDLast] are stacked from the top in child-list
    // order. Each takes the full client width and keeps its own height. The nIDLeftOver child
    // fills what remains. Example: a client 400 high with bars of 30 and 20 places them at y 0 and
    // 30, and the leftover at y 50 with height 350.
    int y = rcClient.top;
    HWND hLeftOver = nullptr;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        const UINT nID = static_cast<UINT>(::GetDlgCtrlID(hChild));
        // The leftover window is noted before the range test, so it is found even when its ID
        // falls inside the bar range.
        if (nID == nIDLeftOver)
            hLeftOver = hChild;
        // Hidden bars take no space, and the windows after them move up.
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
