#pragma once

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CTRXGridCtrl.h"
#include "NorvikTreeDump.h"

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

// The table through the numeric cells of a module's input pages (control values, geometry, soil,
// loads: tabs 1 to 4 of both modules), each page shown by showPage as the user shows it; the
// cells tried go to cells, what did not come out as the table says to problems.
void TypeNumberTableIntoPages(const std::function<CWnd&(int nTab)>& showPage,
                              const std::function<std::string()>& snapshot, std::vector<std::string>& cells,
                              std::vector<std::string>& problems);

// The same for a module's input dialog fixture (CInputDlgFixture): tabs clicked, the position
// as "GetData" writes its input; pageOf(dialog, tab) gives the page of a tab.
template <class TFixture, class TPageOf>
void TypeNumberTableIntoModule(TFixture& f, TPageOf pageOf, std::vector<std::string>& cells,
                               std::vector<std::string>& problems)
{
    TypeNumberTableIntoPages(
        [&](int nTab) -> CWnd& {
            f.ClickTab(nTab);
            return *pageOf(*f.m_pDlg, nTab);
        },
        [&f]() {
            f.GetData();
            return DumpTree(NORVIK_FindFirstChild(f.Root(), "input"));
        },
        cells, problems);
}
