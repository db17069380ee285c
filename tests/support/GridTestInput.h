#pragma once

#include <afxwin.h>

#include <string>

#include <gtest/gtest.h>

#include "CGridCtrl.h"
#include "CMessageDriver.h"
#include "CTRXGridCtrl.h"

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

// Picks the item of a list cell as the user does: the list opens, the item is chosen, Enter.
inline void ChooseComboItem(CTRXGridCtrl& grid, int nRow, int nCol, int nIndex)
{
    grid.GoToCell(nRow, nCol);
    ::SendMessageA(grid.m_hWnd, WM_KEYDOWN, VK_F2, 1);
    HWND hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    if (hList == nullptr) {
        ADD_FAILURE() << "no list opened in cell " << nRow << ", " << nCol;
        return;
    }
    ::SendMessageA(hList, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    ::SendMessageA(hList, CB_SHOWDROPDOWN, FALSE, 0);
    CMessageDriver::PumpUntilIdle();
    if (::IsWindow(hList))
        Press(VK_RETURN);
    if (Editor(grid) != nullptr)
        Press(VK_ESCAPE);
    CMessageDriver::PumpUntilIdle();
}
