#pragma once

#include "afx.h"

#include <windows.h>

#include "TrxAfxApi.h"

class CMenu;
class CWnd;

// State of one user-interface item (menu item or control) asked from ON_UPDATE_COMMAND_UI.
class TRXAFX_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI();

    UINT m_nID;
    UINT m_nIndex;      // menu position
    CMenu* m_pMenu;     // the item's menu, or null
    CWnd* m_pOther;     // the item's control, or null
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    // Asks pTarget's map; disables the item when nobody handles it and bDisableIfNoHndler.
    BOOL DoUpdate(CWnd* pTarget, BOOL bDisableIfNoHndler);
};
