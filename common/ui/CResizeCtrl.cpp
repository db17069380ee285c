/*
 * Stores anchor entries in parallel arrays and places the anchored windows when the dialog's
 * client rectangle changes. Each edge is an offset plus a percentage of the client width or
 * height, computed by EdgeAt. Free helper functions measure a child's window rectangle relative to
 * its parent's window rectangle.
 */
#include "CResizeCtrl.h"

namespace
{
// An edge at an offset plus a percentage of the size, computed in single precision and
// truncated towards zero, as the dialogs' layouts were always measured.
int EdgeAt(int nOffset, int nPct, int nSize)
{
    // Adds the percentage share to the offset. For example, offset -10, 100 % and a width of 400
    // give 390, while offset 0, 50 % and a width of 101 give 50.5, truncated to 50.
    const float fShare = static_cast<float>(nPct) / -100.0f * static_cast<float>(nSize);
    return static_cast<int>(static_cast<float>(nOffset) - fShare);
}
}

CResizeCtrl::CResizeCtrl()
{
}

CResizeCtrl::~CResizeCtrl()
{
}

void CResizeCtrl::Add(HWND hWnd, int nLeftPct, int nTopPct, int nRightPct, int nBottomPct, int nLeft, int nTop,
                      int nRight, int nBottom)
{
    // The nine arrays grow together, so index i names the same entry in each of them. Any removal
    // would have to remove from all nine.
    m_windows.Add(hWnd);
    m_left.Add(nLeft);
    m_top.Add(nTop);
    m_right.Add(nRight);
    m_bottom.Add(nBottom);
    m_leftPct.Add(nLeftPct);
    m_topPct.Add(nTopPct);
    m_rightPct.Add(nRightPct);
    m_bottomPct.Add(nBottomPct);
}

void CResizeCtrl::Resize(const RECT& rcClient)
{
    const int nWidth = rcClient.right - rcClient.left;
    const int nHeight = rcClient.bottom - rcClient.top;
    if (nWidth <= 0 || nHeight <= 0)
        return;
    for (int i = 0; i < m_windows.GetSize(); ++i) {
        // For example, a client of 400×300 at (0,0), with a left edge of offset 10 at 0 % and a
        // right edge of offset -10 at 100 %, gives x = 10 and a width of 390 - 10 = 380.
        const int x = rcClient.left + EdgeAt(m_left[i], m_leftPct[i], nWidth);
        const int y = rcClient.top + EdgeAt(m_top[i], m_topPct[i], nHeight);
        const int nRight = EdgeAt(m_right[i], m_rightPct[i], nWidth);
        const int nBottom = EdgeAt(m_bottom[i], m_bottomPct[i], nHeight);
        ::SetWindowPos(m_windows[i], NULL, x, y, nRight - x, nBottom - y, SWP_NOZORDER);
    }
}

void CResizeCtrl::Find(HWND hWnd, int* pLeftPct, int* pTopPct, int* pRightPct, int* pBottomPct, int* pLeft,
                       int* pTop, int* pRight, int* pBottom) const
{
    // The search runs backwards, so the last entry of a window registered more than once is the
    // one returned.
    for (INT_PTR i = m_windows.GetSize() - 1; i >= 0; --i) {
        if (m_windows[i] != hWnd)
            continue;
        *pLeftPct = m_leftPct[i];
        *pTopPct = m_topPct[i];
        *pRightPct = m_rightPct[i];
        *pBottomPct = m_bottomPct[i];
        *pLeft = m_left[i];
        *pTop = m_top[i];
        *pRight = m_right[i];
        *pBottom = m_bottom[i];
        return;
    }
}

void CResizeCtrl::Change(HWND hWnd, int nLeftPct, int nTopPct, int nRightPct, int nBottomPct, int nLeft, int nTop,
                         int nRight, int nBottom)
{
    // There is no break, so every entry of the window is changed.
    for (INT_PTR i = 0; i < m_windows.GetSize(); ++i) {
        if (m_windows[i] != hWnd)
            continue;
        m_leftPct[i] = nLeftPct;
        m_topPct[i] = nTopPct;
        m_rightPct[i] = nRightPct;
        m_bottomPct[i] = nBottomPct;
        m_left[i] = nLeft;
        m_top[i] = nTop;
        m_right[i] = nRight;
        m_bottom[i] = nBottom;
    }
}

BOOL GetChildWindowRect(HWND hParent, HWND hChild, RECT* pOut)
{
    if (!::IsWindow(hParent) || !::IsWindow(hChild))
        return FALSE;
    RECT rcParent;
    RECT rcChild;
    ::GetWindowRect(hParent, &rcParent);
    ::GetWindowRect(hChild, &rcChild);
    ::OffsetRect(&rcChild, -rcParent.left, -rcParent.top);
    *pOut = rcChild;
    return TRUE;
}

void GetChildWindowPos(HWND hParent, HWND hChild, int* pX, int* pY)
{
    // The rectangle starts zeroed, so a failed lookup yields 0 for the position and the sizes.
    RECT rc = {};
    GetChildWindowRect(hParent, hChild, &rc);
    *pX = rc.left;
    *pY = rc.top;
}

int GetChildWindowWidth(HWND hParent, HWND hChild)
{
    RECT rc = {};
    GetChildWindowRect(hParent, hChild, &rc);
    return rc.right - rc.left;
}

int GetChildWindowHeight(HWND hParent, HWND hChild)
{
    RECT rc = {};
    GetChildWindowRect(hParent, hChild, &rc);
    return rc.bottom - rc.top;
}
