#pragma once

// Arithmetic of grid rows and columns, on plain size lists (pixels, 0 = hidden), so that it
// can be checked without a window. Rows and columns are handled alike.

#include <windows.h>

#include <vector>

// Spreads nSpare pixels (negative: takes them) over the visible sizes from nFirst on: each gets
// nSpare / n (truncated toward 0), then the first |remainder| entries counted from nFirst one
// pixel more (or less); a hidden entry among those keeps 0 but uses up its pixel. FALSE (sizes
// untouched) when nothing from nFirst on is visible.
bool GridStretchSizes(std::vector<UINT>& sizes, int nFirst, int nSpare);

// The index in [nFirst, nEnd) whose span holds nOffset, the spans laid end to end from nFirst
// at 0; -1 for a negative offset or one past the last span.
int GridIndexAtOffset(const std::vector<UINT>& sizes, int nFirst, int nEnd, int nOffset);

// The first index shown at scroll position nPos (pixels scrolled out past nFirst): from nFirst
// on, while the sizes passed are below nPos and the index is before the last one.
int GridScrollStartIndex(const std::vector<UINT>& sizes, int nFirst, int nPos);

// Walks from nFirst starting at coordinate nStart until an end reaches nLimit: the last index
// reached (limited to the last index; -1 without entries) and, in nEnd, the end coordinate of
// that index before any limiting.
int GridLastReachedIndex(const std::vector<UINT>& sizes, int nFirst, int nStart, int nLimit, int& nEnd);

// Shares nWidth pixels among columns by their weights (all weights 0: equal shares), each
// column at least its need: a column whose share is below its need gets its need and the
// others share what is left. When the needs alone exceed nWidth every column gets its need
// (the grid scrolls). Widths rounded to whole pixels.
std::vector<int> GridWeightedWidths(const std::vector<double>& weights, const std::vector<int>& needs, int nWidth);

// Lets the columns marked in gives narrow their needs towards their floors (a need below its
// floor stays) until all needs fit nWidth, or the floors are reached: each gives in proportion
// to what it could give. Needs that fit already stay as they are.
void GridGiveWayToWidth(std::vector<int>& needs, const std::vector<int>& floors, const std::vector<bool>& gives,
                        int nWidth);

// Sum of the sizes in [nFrom, nTo).
int GridSumSizes(const std::vector<UINT>& sizes, int nFrom, int nTo);

// The square of side nSize that check-box and radio cells draw their mark in: its top-left
// corner at the cell's top-left corner moved by (nMargin - 1, nMargin - 1), centred
// horizontally when the cell is wider than the square.
RECT GridCellMarkRect(const RECT& cell, int nMargin, int nSize);

// A cell's text rectangle past its mark: the left edge moved right by 2 x nMargin + nSize, but
// not beyond the right edge.
void GridTextPastMark(RECT& rect, int nMargin, int nSize);
