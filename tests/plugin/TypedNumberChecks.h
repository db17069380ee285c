#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CTRXGridCtrl.h"

class CWnd;

// Mistyped numbers through the real cells of a module's pages: every kind of numeric cell takes
// a number only as a whole, a value cell also a formula the parser evaluates, and refuses the
// rest with a message, the cell and the position as they were.

// An editable numeric cell of a page's grid.
struct NumericCell
{
    CTRXGridCtrl* pGrid;
    int nRow;
    int nCol;
    std::string strName;    // "page grid id: row, column (kind)"
};

// Of every grid on the page, the first editable cell of each numeric kind (integer, double,
// number-only formula cell, value), in the order of the grids.
std::vector<NumericCell> NumericCellsOf(CWnd& page, const char* pszPage);

// Types each text of the table ("0.9.5", "1,2,3", "12abc", "1e", "--1", "1e400", "", " 3 ",
// "0,9") into the cell as a user replaces its value (F2, the whole text selected, the keys,
// Enter); snapshot gives the position as stored, which a refused text must leave as it was.
// Returns one line per text that did not come out as the cell's kind asks.
std::vector<std::string> TypeNumberTable(const NumericCell& cell, const std::function<std::string()>& snapshot);
