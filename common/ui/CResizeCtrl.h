#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

// Keeps child windows of a dialog in place when the dialog changes its size: each edge of a
// registered window lies at a pixel offset plus a percentage of the parent's client width (left
// and right edge) or height (top and bottom edge). The windows are not owned.
class CResizeCtrl
{
public:
    CResizeCtrl();
    virtual ~CResizeCtrl();

    CResizeCtrl(const CResizeCtrl&) = delete;
    CResizeCtrl& operator=(const CResizeCtrl&) = delete;

    // Appends a window with its anchors (percentages 0 to 100, offsets in pixels). A window
    // added more than once is placed once per entry.
    void Add(HWND hWnd, int nLeftPct, int nTopPct, int nRightPct, int nBottomPct, int nLeft, int nTop,
             int nRight, int nBottom);
    // Places every registered window, in the order of registration, for the parent's client
    // rectangle; nothing when its width or height is 0 or less (a minimised dialog).
    void Resize(const RECT& rcClient);
    // The anchors of the window's last entry; outputs unchanged for a window not registered.
    void Find(HWND hWnd, int* pLeftPct, int* pTopPct, int* pRightPct, int* pBottomPct, int* pLeft, int* pTop,
              int* pRight, int* pBottom) const;
    // Replaces the anchors of every entry of the window.
    void Change(HWND hWnd, int nLeftPct, int nTopPct, int nRightPct, int nBottomPct, int nLeft, int nTop,
                int nRight, int nBottom);
    int GetCount() const { return static_cast<int>(m_windows.GetSize()); }

private:
    // Data, one element per entry.
    CArray<HWND, HWND> m_windows;
    CArray<int, int> m_left;
    CArray<int, int> m_top;
    CArray<int, int> m_right;
    CArray<int, int> m_bottom;
    CArray<int, int> m_leftPct;
    CArray<int, int> m_topPct;
    CArray<int, int> m_rightPct;
    CArray<int, int> m_bottomPct;
};

// A child's window rectangle relative to the top-left corner of its parent's window rectangle
// (frame and caption included); FALSE and *pOut unchanged when either is no window.
BOOL GetChildWindowRect(HWND hParent, HWND hChild, RECT* pOut);
// Top-left corner, width and height of that rectangle; 0 when either is no window.
void GetChildWindowPos(HWND hParent, HWND hChild, int* pX, int* pY);
int GetChildWindowWidth(HWND hParent, HWND hChild);
int GetChildWindowHeight(HWND hParent, HWND hChild);
