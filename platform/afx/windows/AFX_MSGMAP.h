#pragma once

// Message maps: tables of (message, code, id range, signature, member) per class, searched
// from the most derived class to its bases.

#include <windows.h>

class CWnd;

typedef void (CWnd::*AFX_PMSG)();

// Member pointers of every handler signature are stored as AFX_PMSG and called back with
// their own type (all members of CWnd and its single-inheritance descendants have one size).
template <class F>
inline AFX_PMSG AfxToPmsg(F pfn)
{
    static_assert(sizeof(F) == sizeof(AFX_PMSG), "handler pointer size");
    union { F f; AFX_PMSG p; } u;
    u.f = pfn;
    return u.p;
}

template <class F>
inline F AfxFromPmsg(AFX_PMSG pfn)
{
    union { AFX_PMSG p; F f; } u;
    u.p = pfn;
    return u.f;
}

// How a map entry's member is called (see CWnd::OnWndMsg and CWnd::OnCmdMsg).
enum AfxSig
{
    AfxSig_end = 0,
    AfxSig_vv,         // void ()                                   window messages, commands
    AfxSig_is,         // int (LPCREATESTRUCT)                      WM_CREATE
    AfxSig_bD,         // BOOL (CDC*)                               WM_ERASEBKGND
    AfxSig_vwii,       // void (UINT, int, int)                     WM_SIZE
    AfxSig_vbw,        // void (BOOL, UINT)                         WM_SHOWWINDOW
    AfxSig_vTimer,     // void (UINT_PTR)                           WM_TIMER
    AfxSig_vW,         // void (CWnd*)                              focus, capture
    AfxSig_vwww,       // void (UINT, UINT, UINT)                   keys
    AfxSig_wv,         // UINT ()                                   WM_GETDLGCODE
    AfxSig_vwp,        // void (UINT, CPoint)                       mouse
    AfxSig_bwsp,       // BOOL (UINT, short, CPoint)                WM_MOUSEWHEEL
    AfxSig_bWww,       // BOOL (CWnd*, UINT, UINT)                  WM_SETCURSOR
    AfxSig_vwwx,       // void (UINT, UINT, CScrollBar*)            scrolling
    AfxSig_vWp,        // void (CWnd*, CPoint)                      WM_CONTEXTMENU
    AfxSig_bHELPINFO,  // BOOL (HELPINFO*)                          WM_HELP
    AfxSig_hDWw,       // HBRUSH (CDC*, CWnd*, UINT)                WM_CTLCOLOR...
    AfxSig_hDw,        // HBRUSH (CDC*, UINT)                       reflected WM_CTLCOLOR...
    AfxSig_lwl,        // LRESULT (WPARAM, LPARAM)                  ON_MESSAGE
    AfxSig_vw,         // void (UINT)                               command and control ranges
    AfxSig_cmdui,      // void (CCmdUI*)                            ON_UPDATE_COMMAND_UI
    AfxSig_vNMHDRpl,   // void (NMHDR*, LRESULT*)                   ON_NOTIFY, ON_NOTIFY_REFLECT
    AfxSig_vwNMHDRpl,  // void (UINT, NMHDR*, LRESULT*)             ON_NOTIFY_RANGE
    AfxSig_bwNMHDRpl,  // BOOL (UINT, NMHDR*, LRESULT*)             ON_NOTIFY_EX
};

// One entry of a message map.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;   // window message; WM_COMMAND/WM_NOTIFY for commands; reflected: + WM_REFLECT_BASE
    UINT nCode;      // control notification code, or event id
    UINT nID;        // first control or command id
    UINT nLastID;    // last id of a range
    int nSig;        // AfxSig
    AFX_PMSG pfn;
};

// A class's message map and the way to its base class's map.
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Offset of reflected messages (a control's own copy of what its parent receives).
#define WM_REFLECT_BASE 0xBC00
// Stand-in message number of ON_WM_CTLCOLOR entries (all WM_CTLCOLOR... messages).
#define AFX_WM_CTLCOLOR 0x0019

// Codes passed to CWnd::OnCmdMsg.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)
#define CN_NOTIFY 0x004E0000

#define afx_msg

#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const AFX_MSGMAP* GetThisMessageMap();              \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        typedef theClass ThisClass;                                                   \
        typedef baseClass TheBaseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                         \
    { 0, 0, 0, 0, AfxSig_end, nullptr }                                           \
    };                                                                            \
    static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap,      \
                                           &_messageEntries[0] };                 \
    return &messageMap;                                                           \
    }

// A member of type `type` of ThisClass as a map entry's member.
#define AFX_MSG_FN(type, fn) AfxToPmsg<type>(static_cast<type>(&ThisClass::fn))

#define AFX_WM_ENTRY(msg, sig, type, fn) { msg, 0, 0, 0, sig, AFX_MSG_FN(type, fn) },

#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, AfxSig_vv, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_SHOWWINDOW() \
    AFX_WM_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, AfxSig_vTimer, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_CAPTURECHANGED() \
    AFX_WM_ENTRY(WM_CAPTURECHANGED, AfxSig_vW, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SYSKEYDOWN() \
    AFX_WM_ENTRY(WM_SYSKEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCHAR() AFX_WM_ENTRY(WM_SYSCHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnSysChar)
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, AfxSig_wv, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_LBUTTONDOWN() \
    AFX_WM_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_WM_ENTRY(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
    AFX_WM_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MBUTTONDOWN() \
    AFX_WM_ENTRY(WM_MBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSEWHEEL() \
    AFX_WM_ENTRY(WM_MOUSEWHEEL, AfxSig_bwsp, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_SETCURSOR() \
    AFX_WM_ENTRY(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_HSCROLL() \
    AFX_WM_ENTRY(WM_HSCROLL, AfxSig_vwwx, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
    AFX_WM_ENTRY(WM_VSCROLL, AfxSig_vwwx, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_SYSCOLORCHANGE() \
    AFX_WM_ENTRY(WM_SYSCOLORCHANGE, AfxSig_vv, void (CWnd::*)(), OnSysColorChange)
#define ON_WM_CONTEXTMENU() \
    AFX_WM_ENTRY(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_HELPINFO() AFX_WM_ENTRY(WM_HELP, AfxSig_bHELPINFO, BOOL (CWnd::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_CTLCOLOR() \
    AFX_WM_ENTRY(AFX_WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_CTLCOLOR_REFLECT()                                                   \
    AFX_WM_ENTRY(WM_REFLECT_BASE + AFX_WM_CTLCOLOR, AfxSig_hDw, HBRUSH (CWnd::*)(CDC*, UINT), \
                 CtlColor)
#define ON_MESSAGE(msg, fn) AFX_WM_ENTRY(msg, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), fn)

#define ON_COMMAND(id, fn) { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_vv, \
                             AFX_MSG_FN(void (CWnd::*)(), fn) },
#define ON_COMMAND_RANGE(id, idLast, fn) { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), \
                                           AfxSig_vw, AFX_MSG_FN(void (CWnd::*)(UINT), fn) },
#define ON_UPDATE_COMMAND_UI(id, fn) { WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), \
                                       (UINT)(id), AfxSig_cmdui,                             \
                                       AFX_MSG_FN(void (CWnd::*)(CCmdUI*), fn) },
#define ON_CONTROL(code, id, fn) { WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AfxSig_vv, \
                                   AFX_MSG_FN(void (CWnd::*)(), fn) },
#define ON_CONTROL_RANGE(code, id, idLast, fn) { WM_COMMAND, (UINT)(code), (UINT)(id),        \
                                                 (UINT)(idLast), AfxSig_vw,                    \
                                                 AFX_MSG_FN(void (CWnd::*)(UINT), fn) },
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)

#define ON_NOTIFY(code, id, fn) { WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),             \
                                  AfxSig_vNMHDRpl,                                             \
                                  AFX_MSG_FN(void (CWnd::*)(NMHDR*, LRESULT*), fn) },
#define ON_NOTIFY_RANGE(code, id, idLast, fn) { WM_NOTIFY, (UINT)(code), (UINT)(id),            \
                                                (UINT)(idLast), AfxSig_vwNMHDRpl,               \
                                                AFX_MSG_FN(void (CWnd::*)(UINT, NMHDR*, LRESULT*), fn) },
#define ON_NOTIFY_EX(code, id, fn) { WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),           \
                                     AfxSig_bwNMHDRpl,                                          \
                                     AFX_MSG_FN(BOOL (CWnd::*)(UINT, NMHDR*, LRESULT*), fn) },
#define ON_NOTIFY_EX_RANGE(code, id, idLast, fn) { WM_NOTIFY, (UINT)(code), (UINT)(id),         \
                                                   (UINT)(idLast), AfxSig_bwNMHDRpl,            \
                                                   AFX_MSG_FN(BOOL (CWnd::*)(UINT, NMHDR*, LRESULT*), fn) },

#define ON_CONTROL_REFLECT(code, fn) { WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, AfxSig_vv, \
                                       AFX_MSG_FN(void (CWnd::*)(), fn) },
#define ON_NOTIFY_REFLECT(code, fn) { WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0,            \
                                      AfxSig_vNMHDRpl,                                            \
                                      AFX_MSG_FN(void (CWnd::*)(NMHDR*, LRESULT*), fn) },
#define ON_BN_CLICKED_REFLECT(fn) ON_CONTROL_REFLECT(BN_CLICKED, fn)

// What CWnd::OnCmdMsg gets with CN_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};
