/*
 * Implements the up-down wrapper. Values travel as 16-bit words packed into messages and are
 * sign-extended on the way back.
 */
#include "CSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl()
{
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}

// The upper bound goes in the low word and the lower bound in the high word, so SetRange(0, 10)
// sends 0x0000000A.
void CSpinButtonCtrl::SetRange(int nLower, int nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    const DWORD dw = static_cast<DWORD>(SendMessage(UDM_GETRANGE));
    // Casting each word to short restores negative bounds; for example, a lower bound of -5 comes
    // back as -5, not 65531.
    lower = static_cast<short>(HIWORD(dw));
    upper = static_cast<short>(LOWORD(dw));
}

int CSpinButtonCtrl::SetPos(int nPos) { return static_cast<short>(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0)))); }
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy->GetSafeHwnd()))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
