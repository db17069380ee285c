#pragma once

#include "afx.h"

#include <oaidl.h>
#include <windows.h>

#include "TrxAfxApi.h"

class CWnd;

// Where a window object's automation calls go (CWnd::InvokeHelper). A control window hands out
// its dispatch interface when asked with the message GetDispatchMessage(); a window object can
// instead be bound to a control without a window (a test double), which then also answers
// the object's client rectangle.
class TRXAFX_API COleControlSite
{
public:
    // The registered message a control window answers with its dispatch interface, AddRef'd
    // for the caller (0: not a control).
    static UINT GetDispatchMessage();

    // Binds pWnd to a control without a window until DetachWindowless; pDispatch is not owned
    // and must outlive the binding. A second bind replaces the first.
    static void AttachWindowless(CWnd* pWnd, IDispatch* pDispatch, const RECT& rcClient);
    static void DetachWindowless(CWnd* pWnd);
    // The client rectangle a windowless binding answers; FALSE when pWnd has none.
    static BOOL SetWindowlessRect(CWnd* pWnd, const RECT& rcClient);

    // The control behind pWnd, AddRef'd: the windowless binding, else the window's answer;
    // null when there is neither (an unattached wrapper).
    static IDispatch* GetDispatch(const CWnd* pWnd);
    // The client rectangle of pWnd's window, or of its windowless binding; FALSE (rect
    // emptied) when it has neither.
    static BOOL GetClientRect(const CWnd* pWnd, LPRECT lpRect);
};
