/*
 * Declares the up-down wrapper: range and position getters and setters, and the buddy window the
 * control is attached to, answered as CWnd pointers.
 */
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// An up-down control (16-bit range).
class TRXAFX_API CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nLower, int nUpper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int nPos);
    int GetPos() const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
};
