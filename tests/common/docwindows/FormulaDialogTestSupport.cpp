/*
 * Helpers for the formula dialog tests: a variable definition built from its four fields, the text
 * of a grid cell, a mouse click at the centre of a check cell's box, and text typed into a cell
 * with simulated keys.
 */
#include "FormulaDialogTestSupport.h"

#include <gtest/gtest.h>

#include "CGridCellCheck.h"
#include "CMessageDriver.h"
#include "GridTestInput.h"

CVexaSubData::CVariableDef MakeValue(const char* pszDesc, const char* pszName, double dValue, const char* pszUnit)
{
    CVexaSubData::CVariableDef v;
    v.desc = pszDesc;
    v.varName = pszName;
    v.val = dValue;
    v.unit = pszUnit;
    return v;
}

std::string CellText(CTRXGridCtrl& grid, int nRow, int nCol)
{
    return static_cast<LPCSTR>(grid.GetItemText(nRow, nCol));
}

void ClickBox(CTRXGridCtrl& grid, int nRow, int nCol)
{
    grid.UpdateWindow();
    CGridCellCheck* pCheck = dynamic_cast<CGridCellCheck*>(grid.GetCell(nRow, nCol));
    ASSERT_NE(nullptr, pCheck);
    const CRect box = pCheck->GetCheckPlacement();
    CMessageDriver::Click(grid.m_hWnd, box.CenterPoint().x, box.CenterPoint().y);
}

void TypeInto(CTRXGridCtrl& grid, int nRow, int nCol, const char* pszText)
{
    grid.GoToCell(nRow, nCol);
    Type(pszText);
    Press(VK_RETURN);
    // Return may leave the in-place editor open; Escape then closes it, so the next step starts
    // with no editor.
    if (Editor(grid) != nullptr)
        Press(VK_ESCAPE);
}
