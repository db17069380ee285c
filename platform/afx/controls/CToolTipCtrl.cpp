/*
 * Wraps the system tool-tip control. Create makes a topmost popup owned by the parent window.
 * AddTool, DelTool and UpdateTipText all build their TTTOOLINFOA through one helper, so a tool is
 * described the same way in every call and DelTool or UpdateTipText find what AddTool registered.
 * A tool id of zero means the whole window is the tool.
 */
#include "CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::CToolTipCtrl()
{
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // The popup gets default position and size; WS_POPUP is always added to the caller's style.
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
}

namespace {

// Builds the tool description shared by every tool call; uFlags stays zero for an id-numbered tool
// unless AddTool adds to it.
TTTOOLINFOA ToolInfo(CWnd* pWnd, UINT_PTR nIDTool, LPCSTR lpszText)
{
    TTTOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = pWnd->GetSafeHwnd();
    ti.uId = nIDTool;
    ti.lpszText = const_cast<LPSTR>(lpszText);
    if (nIDTool == 0) {
        // A whole window as tool: registered by handle.
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        // For a window tool, uId carries the window's own handle. The describing hwnd becomes its
        // parent, or the window itself when it has no parent. TTF_SUBCLASS lets the control watch
        // that window's mouse messages itself.
        ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
        ti.hwnd = ::GetParent(ti.hwnd) != nullptr ? ::GetParent(ti.hwnd) : ti.hwnd;
    }
    return ti;
}

}  // namespace

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TTTOOLINFOA ti = ToolInfo(pWnd, nIDTool, lpszText);
    if (lpRectTool != nullptr) {
        ti.rect = *lpRectTool;
        // A rectangle tool is also subclassed, so the owner window need not relay its mouse
        // messages.
        ti.uFlags |= TTF_SUBCLASS;
    }
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    // The text is not needed to find the tool, so NULL is passed.
    TTTOOLINFOA ti = ToolInfo(pWnd, nIDTool, nullptr);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOA ti = ToolInfo(pWnd, nIDTool, lpszText);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }
// The control answers the previous maximum width.
int CToolTipCtrl::SetMaxTipWidth(int iWidth) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
