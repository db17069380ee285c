#pragma once

#include <afxwin.h>

#include <string>

#include "DocWindowsTestSupport.h"

#include "CTRXGridCtrl.h"
#include "CVexaSubData.h"

// Input and fixtures of the tests of the formula overview, search, replace and input-value
// dialogs.

CVexaSubData::CVariableDef MakeValue(const char* pszDesc, const char* pszName, double dValue, const char* pszUnit);
// The text a grid cell shows.
std::string CellText(CTRXGridCtrl& grid, int nRow, int nCol);
// A click into the check box of a cell, as the user aims at it.
void ClickBox(CTRXGridCtrl& grid, int nRow, int nCol);
// Types the text into the cell and leaves the editor.
void TypeInto(CTRXGridCtrl& grid, int nRow, int nCol, const char* pszText);
