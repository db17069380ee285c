/*
 * Declares the tool-tip wrapper. By default a tool is the whole window (id 0) and its text is
 * asked back through the callback notification instead of being stored.
 */
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// A tool-tip control.
class TRXAFX_API CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = LPSTR_TEXTCALLBACKA, LPCRECT lpRectTool = NULL,
                 UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void Activate(BOOL bActivate);
    int GetToolCount() const;
    void RelayEvent(LPMSG lpMsg);
    int SetMaxTipWidth(int iWidth);
};
