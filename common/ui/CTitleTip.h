#pragma once

#include <afxwin.h>

// A top-most popup that shows a cell's full text over a cell too narrow for it, and hands every
// mouse and key event on to the window underneath so that it never gets in the way.
class CTitleTip : public CWnd
{
public:
    static const char* const WindowClassName;

    CTitleTip();
    virtual ~CTitleTip();

    virtual BOOL Create(CWnd* pParentWnd);
    virtual BOOL DestroyWindow() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Shows the text over rectTitle (parent client coordinates) when it does not fit there;
    // the tip stays while the mouse is inside the hover rectangle (rectTitle when null).
    void Show(CRect rectTitle, LPCSTR pszTitleText, int xoffset = 0, LPRECT lpHoverRect = NULL,
              const LOGFONTA* lpLogFont = NULL, COLORREF crTextClr = 0xFF000000,
              COLORREF crBackClr = 0xFF000000);
    void Hide();
    void SetParentWnd(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    BOOL IsCreated() const { return m_bCreated; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // Paints the shown text (the tip keeps it, so a repaint does not lose it).
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Selects the tip's font (its own, else the parent's) into hDC; answers the previous one.
    HGDIOBJ SelectTipFont(HDC hDC, CFont& font);

    CWnd* m_pParentWnd;
    CRect m_rectHover;
    DWORD m_dwLastLButtonDown;
    UINT m_dwDblClickMsecs;
    BOOL m_bCreated;
    CString m_strText;
    BOOL m_bHasFont;
    LOGFONTA m_logFont;
    COLORREF m_crText;
    COLORREF m_crBack;
};
