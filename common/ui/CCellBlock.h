#pragma once

#include "CCellID.h"

// A rectangular block of grid cells, both corners included.
class CCellBlock
{
public:
    CCellBlock(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol)
    {
    }

    // All four are 0 or more and the corners are in order (the grid checks the upper limits).
    bool IsValid() const
    {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow &&
               minCol <= maxCol;
    }
    bool InRange(int nRow, int nCol) const
    {
        return IsValid() && nRow >= minRow && nRow <= maxRow && nCol >= minCol && nCol <= maxCol;
    }
    bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
    CCellID GetTopLeft() const { return CCellID(minRow, minCol); }
    bool operator==(const CCellBlock& other) const
    {
        return minRow == other.minRow && minCol == other.minCol && maxRow == other.maxRow &&
               maxCol == other.maxCol;
    }
    bool operator!=(const CCellBlock& other) const { return !(*this == other); }

    int minRow;
    int minCol;
    int maxRow;
    int maxCol;
};
