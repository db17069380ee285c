#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CGridCtrl.h"
#include "CMessageDriver.h"

// A 6 x 5 grid with one fixed row and column, columns 70 and rows 20 pixels, at the owner's
// top-left corner with the keyboard focus; each cell's text is text(row, col).
inline void MakeTestGrid(CGridCtrl& grid, CWnd& owner, const std::function<std::string(int, int)>& text)
{
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 200), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.SetRowCount(6);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 0; r < 6; ++r) {
        grid.SetRowHeight(r, 20);
        for (int c = 0; c < 5; ++c)
            grid.SetItemText(r, c, text(r, c).c_str());
    }
    for (int c = 0; c < 5; ++c)
        grid.SetColumnWidth(c, 70);
    owner.SetForegroundWindow();
    grid.SetFocus();
    grid.UpdateWindow();
    CMessageDriver::PumpUntilIdle();
}
