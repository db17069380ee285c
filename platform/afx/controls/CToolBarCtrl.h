#pragma once

#include "CWnd.h"

#include <commctrl.h>

class CToolTipCtrl;

// The system toolbar control: check, enable and query buttons by command id.
class TRXAFX_API CToolBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolBarCtrl)

public:
    CToolBarCtrl();
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL HideButton(int nID, BOOL bHide = TRUE);
    BOOL IsButtonChecked(int nID) const;
    BOOL IsButtonEnabled(int nID) const;
    int GetButtonCount() const;
    BOOL GetButton(int nIndex, LPTBBUTTON lpButton) const;
    int CommandToIndex(UINT nID) const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    CToolTipCtrl* GetToolTips() const;   // temporary wrapper; null without tool tips
    void AutoSize();
};
