#pragma once

// Page layout of a printed grid: its state while printing and the page arithmetic on plain
// size lists, so that it can be checked without a printer.

#include <afxwin.h>

#include <vector>

// What a grid keeps while it prints; sizes in the logical units of the page mapping (screen
// pixels of the grid), margins in lines or characters of the print font.
struct GridPrintState
{
    CSize charSize{ 0, 0 };          // character width and height of the print font
    CSize logicalPageSize{ 0, 0 };   // window extent of the page
    CSize paperSize{ 0, 0 };         // viewport extent: the printer page in device pixels
    int nPageHeight = 0;             // height of the page body (below header and fixed rows)
    int nPageWidth = 0;              // width of the page body (right of the fixed columns)
    int nPrintColumn = 0;            // first column of the page being printed
    int nLastPrintColumn = -1;       // its last column
    int nCurrPrintRow = 0;           // row being printed
    int nLastPrintRow = -1;          // last row of the page being printed
    int nNumPages = 0;
    int nPageMultiplier = 0;         // pages across
    std::vector<int> rowPageStarts;  // first row of each page down
    std::vector<int> colPageStarts;  // first column of each page across

    BOOL bPrintAsOnScreen = FALSE;   // measure the page at the screen's scale
    int nHeaderHeight = 2;           // lines
    int nFooterHeight = 2;           // lines
    int nLeftMargin = 4;             // characters
    int nRightMargin = 4;            // characters
    int nTopMargin = 1;              // lines; takes no part in the layout
    int nBottomMargin = 1;           // lines; takes no part in the layout
    int nGap = 1;                    // lines between header, body and footer
};

// The index each page starts at when the sizes in [nFirst, nEnd) are laid out on pages nLimit
// long: sizes are added while they fit; one that does not fit starts a new page (one longer
// than a page stands alone on its page). Always at least one page, starting at nFirst.
std::vector<int> GridPageStarts(const std::vector<UINT>& sizes, int nFirst, int nEnd, int nLimit);
