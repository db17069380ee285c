#pragma once

#include <afxwin.h>

#include <string>

#include "CGridCtrl.h"
#include "CMessageDriver.h"

// Input for the grid tests: cells by their centre, the open in-place editor, typing and keys
// to the window that has the focus.

inline CPoint CellCentre(CGridCtrl& grid, int nRow, int nCol)
{
    CRect rect;
    grid.GetCellRect(nRow, nCol, rect);
    return rect.CenterPoint();
}

inline HWND Editor(CGridCtrl& grid)
{
    return ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr);
}

inline std::string EditorText(CGridCtrl& grid)
{
    char sz[256] = {};
    ::GetWindowTextA(Editor(grid), sz, sizeof(sz));
    return sz;
}

inline void Type(const char* pszText)
{
    CMessageDriver::TypeText(::GetFocus(), pszText);
}

inline void Press(UINT vk)
{
    CMessageDriver::KeyPress(::GetFocus(), vk);
}
