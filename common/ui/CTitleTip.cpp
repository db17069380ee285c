/*
 * Shows a top-most, border-framed popup with text that does not fit its cell, and passes input on
 * so the window below behaves as if the tip were absent. Show measures the padded text with the
 * tip's font and shows the popup only when the text is wider than the cell, then captures the
 * mouse. OnMouseMove hides the tip once the pointer leaves the hover rectangle and reposts the
 * move, while PreTranslateMessage reposts presses and keys. A color of 0xFF000000 leaves that
 * color unset.
 */
#include "CTitleTip.h"

#include <cstring>

const char* const CTitleTip::WindowClassName = "ZTitleTip";

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTitleTip::CTitleTip()
    : m_pParentWnd(NULL),
      m_rectHover(0, 0, 0, 0),
      m_dwLastLButtonDown(0xFFFFFFFF),
      m_dwDblClickMsecs(::GetDoubleClickTime()),
      m_bCreated(FALSE),
      m_bHasFont(FALSE),
      m_crText(0xFF000000),
      m_crBack(0xFF000000)
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    WNDCLASSA wndcls;
    // The window class is registered once per instance and found by GetClassInfoA afterwards; its
    // background brush is the system tooltip-background color.
    if (!::GetClassInfoA(hInst, WindowClassName, &wndcls)) {
        std::memset(&wndcls, 0, sizeof(wndcls));
        wndcls.style = CS_SAVEBITS;
        wndcls.lpfnWndProc = ::DefWindowProcA;
        wndcls.hInstance = hInst;
        wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
        wndcls.lpszClassName = WindowClassName;
        if (!::RegisterClassA(&wndcls))
            AfxThrowResourceException();
    }
}

CTitleTip::~CTitleTip()
{
    // The qualified call runs this class's DestroyWindow, so m_bCreated is cleared as well.
    if (m_hWnd != NULL)
        CTitleTip::DestroyWindow();
}

BOOL CTitleTip::Create(CWnd* pParentWnd)
{
    if (::IsWindow(m_hWnd))
        return TRUE;
    m_pParentWnd = pParentWnd;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WindowClassName, NULL, WS_POPUP | WS_BORDER,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL);
    return m_bCreated;
}

BOOL CTitleTip::DestroyWindow()
{
    m_bCreated = FALSE;
    return CWnd::DestroyWindow();
}

void CTitleTip::Show(CRect rectTitle, LPCSTR pszTitleText, int xoffset, LPRECT lpHoverRect,
                     const LOGFONTA* lpLogFont, COLORREF crTextClr, COLORREF crBackClr)
{
    // The window is created here from the stored parent when needed, so a parent must have been
    // set by Create or SetParentWnd first.
    if (!::IsWindow(m_hWnd))
        Create(m_pParentWnd);
    if (!::IsWindow(m_hWnd) || m_pParentWnd == NULL || !::IsWindow(m_pParentWnd->m_hWnd))
        return;
    // A tip already visible keeps its text; Hide must run before other text can be shown.
    if (rectTitle.IsRectEmpty() || IsWindowVisible())
        return;

    m_rectHover = lpHoverRect != NULL ? CRect(*lpHoverRect) : rectTitle;
    // Right and bottom grow by one because PtInRect excludes those edges; the rectangle is then
    // mapped into the tip's client coordinates, where OnMouseMove tests the pointer.
    m_rectHover.right++;
    m_rectHover.bottom++;
    ::MapWindowPoints(m_pParentWnd->m_hWnd, m_hWnd, reinterpret_cast<LPPOINT>(&m_rectHover), 2);

    if (::GetFocus() == NULL)
        return;
    ::MapWindowPoints(m_pParentWnd->m_hWnd, NULL, reinterpret_cast<LPPOINT>(&rectTitle), 2);

    m_strText = " ";
    m_strText += pszTitleText != NULL ? pszTitleText : "";
    m_strText += " ";
    m_bHasFont = lpLogFont != NULL;
    if (m_bHasFont)
        m_logFont = *lpLogFont;
    m_crText = crTextClr;
    m_crBack = crBackClr;

    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return;
    CFont font;
    HGDIOBJ hOld = SelectTipFont(hDC, font);
    SIZE size = {};
    ::GetTextExtentPoint32A(hDC, m_strText, m_strText.GetLength(), &size);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    if (hOld != NULL)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);

    const int nWidth = size.cx + tm.tmOverhang;
    // Example: a cell from 100 to 180 with xoffset 4 and a text 90 wide gives 100 + 8 + 90 = 198 >
    // 176, so the tip goes to x 104, 94 wide and as high as the cell; the capture makes moves
    // outside the tip reach OnMouseMove.
    if (rectTitle.left + 2 * xoffset + nWidth > rectTitle.right - xoffset) {
        ::SetWindowPos(m_hWnd, HWND_TOP, rectTitle.left + xoffset, rectTitle.top, nWidth + xoffset,
                       rectTitle.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
        ::UpdateWindow(m_hWnd);
        ::SetCapture(m_hWnd);
    }
}

HGDIOBJ CTitleTip::SelectTipFont(HDC hDC, CFont& font)
{
    HGDIOBJ hFont = NULL;
    // A given font is created anew on each call and owned by the caller's CFont, which deletes it
    // after the caller has selected the old font back.
    if (m_bHasFont && font.CreateFontIndirect(&m_logFont))
        hFont = font.m_hObject;
    else if (m_pParentWnd != NULL && ::IsWindow(m_pParentWnd->m_hWnd))
        hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(m_pParentWnd->m_hWnd, WM_GETFONT, 0, 0));
    return hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
}

void CTitleTip::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    if (hDC == NULL)
        return;
    CFont font;
    HGDIOBJ hOld = SelectTipFont(hDC, font);
    // Only a given background color fills the clip box, by an opaque ExtTextOut with no text.
    if (m_crBack != 0xFF000000) {
        RECT clip;
        ::GetClipBox(hDC, &clip);
        ::SetBkColor(hDC, m_crBack);
        ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &clip, NULL, 0, NULL);
    }
    if (m_crText != 0xFF000000)
        ::SetTextColor(hDC, m_crText);
    ::SetBkMode(hDC, TRANSPARENT);
    ::TextOutA(hDC, 0, 0, m_strText, m_strText.GetLength());
    if (hOld != NULL)
        ::SelectObject(hDC, hOld);
    ::EndPaint(m_hWnd, &ps);
}

void CTitleTip::Hide()
{
    if (!::IsWindow(m_hWnd))
        return;
    // Capture is released only when the tip holds it, so hiding takes it from no other window.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CTitleTip::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_rectHover.PtInRect(point))
        return;
    Hide();
    ::ClientToScreen(m_hWnd, &point);
    HWND hTarget = ::WindowFromPoint(point);
    if (hTarget == m_hWnd || hTarget == NULL)
        hTarget = m_pParentWnd != NULL ? m_pParentWnd->m_hWnd : NULL;
    if (hTarget == NULL || !::IsWindow(hTarget))
        return;
    // The hit test chooses between a client move in the target's client coordinates and a
    // non-client move carrying the hit-test code and screen coordinates.
    const LRESULT hitTest = ::SendMessageA(hTarget, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (hitTest == HTCLIENT) {
        ::ScreenToClient(hTarget, &point);
        ::PostMessageA(hTarget, WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    } else {
        ::PostMessageA(hTarget, WM_NCMOUSEMOVE, static_cast<WPARAM>(hitTest), MAKELPARAM(point.x, point.y));
    }
}

BOOL CTitleTip::PreTranslateMessage(MSG* pMsg)
{
    if (m_pParentWnd == NULL || !::IsWindow(m_pParentWnd->m_hWnd))
        return CWnd::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        bool bDoubleClick = false;
        if (pMsg->message == WM_LBUTTONDOWN) {
            const DWORD dwNow = ::GetTickCount();
            // Unsigned subtraction keeps the interval right across a tick-count wrap; the first
            // press, while the start value 0xFFFFFFFF stands, is never a double click.
            bDoubleClick = m_dwLastLButtonDown != 0xFFFFFFFF && dwNow - m_dwLastLButtonDown <= m_dwDblClickMsecs;
            m_dwLastLButtonDown = dwNow;
        }
        // Read as signed shorts so points left of or above the window stay negative.
        POINT pt = { static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)) };
        ::ClientToScreen(pMsg->hwnd, &pt);
        Hide();
        HWND hTarget = ::WindowFromPoint(pt);
        if (hTarget == NULL)
            return CWnd::PreTranslateMessage(pMsg);
        if (hTarget == m_hWnd)
            hTarget = m_pParentWnd->m_hWnd;
        const LRESULT hitTest = ::SendMessageA(hTarget, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        if (hitTest == HTCLIENT) {
            ::ScreenToClient(hTarget, &pt);
            const UINT nMessage = bDoubleClick ? WM_LBUTTONDBLCLK : pMsg->message;
            ::PostMessageA(hTarget, nMessage, pMsg->wParam, MAKELPARAM(pt.x, pt.y));
        } else {
            UINT nMessage = WM_NCLBUTTONDOWN;
            if (pMsg->message == WM_RBUTTONDOWN)
                nMessage = WM_NCRBUTTONDOWN;
            else if (pMsg->message == WM_MBUTTONDOWN)
                nMessage = WM_NCMBUTTONDOWN;
            ::PostMessageA(hTarget, nMessage, static_cast<WPARAM>(hitTest), MAKELPARAM(pt.x, pt.y));
        }
        // Answering TRUE keeps the original press from being dispatched.
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        ::PostMessageA(m_pParentWnd->m_hWnd, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        break;
    }
    // Any other message while this thread has no focus window hides the tip and is swallowed.
    if (::GetFocus() == NULL) {
        Hide();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}
