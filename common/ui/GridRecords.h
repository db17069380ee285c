#pragma once

// Records through which a grid cell is read or written as a whole and through which the grid
// talks to its owner (WM_NOTIFY).

#include <afx.h>

#include <windows.h>

#include "CCellBlock.h"

// A whole cell: the fields named by the mask are read or written.
struct GridItem
{
    enum Mask : UINT
    {
        MaskText = 0x001,
        MaskImage = 0x002,
        MaskData = 0x004,
        MaskState = 0x008,
        MaskBackColor = 0x010,
        MaskTextColor = 0x020,
        MaskFormat = 0x040,
        MaskFont = 0x080,
        MaskMargin = 0x100,
    };

    int row = -1;
    int col = -1;
    UINT mask = 0;
    UINT state = 0;
    UINT format = 0;          // DrawText flags
    int image = -1;           // index into the grid's image list, -1 none
    COLORREF backColor = 0;
    COLORREF textColor = 0;
    LPARAM lParam = 0;        // the cell's data; the in-place editors put the ending key here
    LOGFONTA font = {};
    UINT margin = 0;
    CString text;
};

// A grid notification about one cell.
struct GridNotify
{
    NMHDR hdr;
    int row;
    int col;
};

// A notification carrying a whole cell (virtual mode requests, end of an in-place edit).
struct GridDispInfo
{
    NMHDR hdr;
    GridItem item;
};

// Virtual mode: the block of cells the grid is about to visit (-1 everywhere: done).
struct GridCacheHint
{
    NMHDR hdr;
    CCellBlock range;
};
