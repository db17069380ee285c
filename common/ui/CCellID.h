#pragma once

// The address of one grid cell: row and column counted from 0, fixed rows and columns included;
// (-1, -1) is no cell.
class CCellID
{
public:
    CCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}

    // Both parts are 0 or more (the grid decides whether the cell exists).
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
    bool operator!=(const CCellID& other) const { return !(*this == other); }

    int row;
    int col;
};
