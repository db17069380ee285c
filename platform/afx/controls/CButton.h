#pragma once

#include "CWnd.h"

// A push button, check box or radio button.
class TRXAFX_API CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    CButton();

    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);   // answers the previous one
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
};
