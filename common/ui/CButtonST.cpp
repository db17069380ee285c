#include "CButtonST.h"

namespace
{
// The picture's distance from the button's left edge, in pixels.
const int kPictureMargin = 4;
}

BEGIN_MESSAGE_MAP(CButtonST, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CButtonST::~CButtonST()
{
}

void CButtonST::SetPicture(HBITMAP hBitmap)
{
    m_hPicture = hBitmap;
    if (::IsWindow(m_hWnd))
        Invalidate(TRUE);
}

void CButtonST::OnPaint()
{
    // The system's button with its text; a plain push button shows no picture beside a text.
    Default();
    if (m_hPicture == NULL)
        return;
    BITMAP bm = {};
    if (::GetObjectA(m_hPicture, sizeof(bm), &bm) == 0)
        return;
    RECT rc = {};
    ::GetClientRect(m_hWnd, &rc);
    const HDC hdc = ::GetDC(m_hWnd);
    const HDC hMem = ::CreateCompatibleDC(hdc);
    const HGDIOBJ hOld = ::SelectObject(hMem, m_hPicture);
    const int nHeight = bm.bmHeight < rc.bottom - 4 ? bm.bmHeight : rc.bottom - 4;
    ::BitBlt(hdc, kPictureMargin, (rc.bottom - nHeight) / 2, bm.bmWidth, nHeight, hMem, 0, (bm.bmHeight - nHeight) / 2,
             SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::ReleaseDC(m_hWnd, hdc);
}
